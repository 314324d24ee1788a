/*
 * Runs the insert commands by name through the window's command table and checks the page and the
 * modified mark afterwards. Answers have to be in place before a command runs: file names and
 * expected messages go to the scripted prompter, and the icon choice is a function set on the
 * insert part. The two real dialogs are modal and hold up the command, so a timer started
 * beforehand fills them in and accepts them. Inserted pictures are then read back from the text
 * fragments of the page.
 */
#include "ShellTestWindow.h"

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "editing/widgets/InsertCommands.h"
#include "formats/TextAttributes.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Adds the insert part to the test window, found by its object name. The base class is built
// first, so its window exists when the search runs; the pointer is null if no such object is
// there.
struct InsertWindow : ShellTestWindow {
    InsertCommands* insert = window->findChild<InsertCommands*>(QStringLiteral("insertCommands"));

    // The picture formats on the page, in text order.
    QList<QTextImageFormat> pictures() const {
        // Neighbouring pictures with equal formats share one fragment, so the format is added once
        // per character: three equal icons in a row give three entries, not one.
        QList<QTextImageFormat> found;
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    for (int i = 0; i < it.fragment().length(); ++i)
                        found.append(it.fragment().charFormat().toImageFormat());
        return found;
    }
};

// Encodes a small picture in memory in the named format. Its width of 7 is easy to recognise again
// after the insertion.
QByteArray encoded(const char* format) {
    QImage image(7, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

TEST(InsertCommands, PicturesOfEveryReadableFormatAreInsertedAndJpegKeepsItsBytes) {
    InsertWindow w;
    ASSERT_NE(w.insert, nullptr);
    const QString dir = TestEnvironment::freshDir();
    struct Case {
        const char* file;
        QByteArray bytes;
        bool keepsJpeg;
    };
    // A JPEG must be stored with the very bytes of its file, while for the other formats the
    // stored bytes must differ from the file or be absent.
    const Case cases[] = {
        {"a.png", encoded("PNG"), false},
        {"b.jpg", encoded("JPEG"), true},
        {"c.bmp", encoded("BMP"), false},
        // The content decides, not the name.
        {"d.gif", encoded("PNG"), false},
    };
    w.setText(QString());
    // Each picture goes in behind the one before, so the order on the page matches the order of
    // the cases and one index serves both lists.
    for (const Case& c : cases) {
        const QString path = dir + QString::fromLatin1(c.file);
        TestFiles::writeBytes(path, c.bytes);
        w.prompter.expectOpenFile(path);
        w.table().run(u"InsertPicture"_qs);
    }
    EXPECT_TRUE(w.prompter.done());
    const QList<QTextImageFormat> pictures = w.pictures();
    ASSERT_EQ(pictures.size(), 4);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].width(), 7) << cases[i].file;
        // Compares the outcome of the comparison with the flag, so a PNG that kept its file bytes
        // would fail just as a JPEG that lost them.
        EXPECT_EQ(pictures[i].property(TextAttributes::PictureBytes).toByteArray() ==
                      cases[i].bytes,
                  cases[i].keepsJpeg)
            << cases[i].file;
    }
    EXPECT_TRUE(w.session.isModified());
}

TEST(InsertCommands, AFileThatIsNoPictureIsReportedAndNothingInserted) {
    InsertWindow w;
    const QString path = TestEnvironment::freshDir() + u"note.png"_qs;
    // The name promises a picture but the bytes are text, so the refusal has to come from reading
    // the content.
    TestFiles::writeBytes(path, "just some text");
    w.setText(u"text"_qs);
    w.prompter.expectOpenFile(path);
    w.prompter.expectMessage(ScriptedPrompter::Kind::Error, u"note.png"_qs);
    w.table().run(u"InsertPicture"_qs);
    EXPECT_TRUE(w.prompter.done());
    EXPECT_EQ(w.editor->toPlainText(), u"text"_qs);
    EXPECT_FALSE(w.session.isModified());
}

TEST(InsertCommands, ATextFileIsAppendedAtTheEndWhateverTheCaret) {
    InsertWindow w;
    const QString path = TestEnvironment::freshDir() + u"notes.txt"_qs;
    // The byte e9 alone is not valid UTF-8 and must be read as a single-byte é. Each CR LF pair
    // becomes one paragraph break, and the break at the end of the file adds no empty paragraph.
    TestFiles::writeBytes(path, "caf\xe9\r\nsecond line\r\n");
    w.setText(u"existing"_qs);
    // Puts the caret at the very start, where the text would land if the command followed it.
    w.select(0, 0);
    w.prompter.expectOpenFile(path);
    w.table().run(u"InsertFromFile"_qs);
    EXPECT_EQ(w.editor->toPlainText(), u"existing\ncaf\u00e9\nsecond line"_qs);

    // Cancelled: the document is marked all the same.
    w.setText(u"kept"_qs);
    w.prompter.expectOpenFile(QString());
    w.table().run(u"InsertFromFile"_qs);
    EXPECT_EQ(w.editor->toPlainText(), u"kept"_qs);
    EXPECT_TRUE(w.session.isModified());
}

TEST(InsertCommands, AnIconAndEveryIconGoToTheSelection) {
    InsertWindow w;
    w.setText(u"ab"_qs);
    w.select(1, 1);
    // Replaces the icon dialog by a fixed answer; an empty optional, used further down, stands for
    // Cancel.
    w.insert->chooseIcon = [] { return std::optional<int>(12); };
    w.table().run(u"InsertIcon"_qs);
    ASSERT_EQ(w.pictures().size(), 1);
    EXPECT_EQ(w.pictures().first().width(), 16);
    EXPECT_TRUE(w.session.isModified());

    w.insert->chooseIcon = [] { return std::optional<int>(); };
    w.table().run(u"InsertIcon"_qs);
    EXPECT_EQ(w.pictures().size(), 1) << "cancelled";

    w.table().run(u"InsertAll"_qs);
    // One icon is there already, so inserting every icon adds 150.
    EXPECT_EQ(w.pictures().size(), 151);
}

TEST(InsertCommands, ObjectPropertiesResizeTheSelectedPicture) {
    InsertWindow w;
    w.setText(u"ab"_qs);
    w.select(1, 1);
    w.insert->chooseIcon = [] { return std::optional<int>(3); };
    w.table().run(u"InsertIcon"_qs);
    // The icon went in at position 1 and takes up one character, so 1 to 2 selects just the icon.
    w.select(1, 2);
    // The timer fires inside the dialog's own event loop. Started after the command it would come
    // too late, because the command does not return until the dialog is closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), u"Object Properties"_qs);
        dialog->findChild<QSpinBox*>(u"seWidth"_qs)->setValue(40);
        dialog->findChild<QSpinBox*>(u"seHeight"_qs)->setValue(30);
        dialog->accept();
    });
    w.table().run(u"InsertObjectProperties"_qs);
    ASSERT_EQ(w.pictures().size(), 1);
    EXPECT_EQ(w.pictures().first().width(), 40);
    EXPECT_EQ(w.pictures().first().height(), 30);

    // Without a picture selected, nothing opens.
    w.select(0, 1);
    // Here the selection holds the letter a, and no timer is waiting to close a dialog.
    w.table().run(u"InsertObjectProperties"_qs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(InsertCommands, InsertObjectOffersPicturesFromAFile) {
    InsertWindow w;
    const QString path = TestEnvironment::freshDir() + u"p.png"_qs;
    TestFiles::writeBytes(path, encoded("PNG"));
    w.setText(QString());
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), u"Insert Object"_qs);
        // Accepts the dialog with its preset choice, which must lead on to the file prompt
        // scripted below.
        dialog->accept();
    });
    w.prompter.expectOpenFile(path);
    w.table().run(u"InsertObject"_qs);
    EXPECT_EQ(w.pictures().size(), 1);
}
