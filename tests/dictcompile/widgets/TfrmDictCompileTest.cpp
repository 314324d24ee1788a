/*
 * Drives the dictionary compile window through simulated clicks, keys and drops, then checks what
 * its widgets show and what lands on disk. Apart from the layout test, each test builds a Fixture,
 * which shows the window with a scripted prompter answering in place of real dialogs. A compile
 * test fills the three file boxes, presses Go and reads back the hash and table files; a browse
 * test scripts the dialog answers first and clicks afterwards. PaintWatcher samples the progress
 * bar from inside a run, which a check made after the click could not see.
 */
#include "TfrmDictCompile.h"
#include "FileNameEdit.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using TestFiles::readBytes;
using TestFiles::writeBytes;

// The lookup matches both the widget type and the object name. EXPECT_NE records a missing child
// but does not stop the test, so null can come back; the layout loops therefore test the pointer
// before using it.
template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The comparison is exact and includes the mnemonic marker, so a search for "Go" would not find
// the button captioned "&Go".
QPushButton* buttonWithText(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// Callers read the output files as soon as this returns, so they rely on the whole compile run
// finishing inside the click.
void pressGo(QWidget& window) {
    QTest::mouseClick(buttonWithText(window, QStringLiteral("&Go")), Qt::LeftButton);
}

struct Fixture {
    // Must stay declared before the window, which takes it by reference: members are built in this
    // order and destroyed in reverse, so the prompter outlives its user.
    ScriptedPrompter prompter;
    TfrmDictCompile window{prompter};
    QString dir = TestEnvironment::freshDir();
    Fixture() {
        window.show();
        // Paint events reach only an exposed window, and the repaint test counts them. EXPECT is
        // used because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void setBoxes(const QString& dict, const QString& hash, const QString& table) {
        window.dictFileEdit()->setText(dict);
        window.hashFileEdit()->setText(hash);
        window.tableFileEdit()->setText(table);
    }
};

TEST(DictCompileWindow, HasTheControlsInTheirPlaces) {
    ScriptedPrompter prompter;
    TfrmDictCompile window(prompter);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dict Compile"));
    EXPECT_EQ(window.size(), QSize(193, 105));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()); // fixed size

    struct Place {
        const char* name;
        QRect geometry;
    };
    // Each rectangle is x, y, width, height within the parent. The Close button ends at 118 + 75 =
    // 193 and 80 + 25 = 105, exactly the window's lower right corner.
    for (const Place& place :
         {Place{"lblDictFile", {28, 5, 38, 13}}, Place{"edtDictFile", {70, 0, 121, 21}},
          Place{"lblHashFile", {22, 23, 44, 13}}, Place{"edtHashFile", {70, 21, 121, 21}},
          Place{"lblTableFile", {20, 45, 46, 13}}, Place{"edtTableFile", {70, 44, 121, 21}},
          Place{"pbProgress", {2, 65, 189, 13}}, Place{"btnGo", {0, 80, 75, 25}},
          Place{"btnClose", {118, 80, 75, 25}}}) {
        if (QWidget* widget = child<QWidget>(window, place.name)) {
            EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        }
    }

    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption& label :
         {Caption{"lblDictFile", "Dict File"}, Caption{"lblHashFile", "Hash File"},
          Caption{"lblTableFile", "Table File"}}) {
        if (auto* widget = child<QLabel>(window, label.name)) {
            EXPECT_EQ(widget->text(), QLatin1String(label.text));
            EXPECT_TRUE(widget->alignment() & Qt::AlignRight) << label.name;
        }
    }
    EXPECT_EQ(child<QPushButton>(window, "btnGo")->text(), QStringLiteral("&Go"));
    EXPECT_EQ(child<QPushButton>(window, "btnClose")->text(), QStringLiteral("&Close"));
    EXPECT_EQ(window.progressBar()->minimum(), 0);
    EXPECT_EQ(window.progressBar()->maximum(), 100);
    for (FileNameEdit* edit :
         {window.dictFileEdit(), window.hashFileEdit(), window.tableFileEdit()}) {
        EXPECT_TRUE(edit->text().isEmpty());
        // This window is never shown, so isVisible() would be false for every child. isVisibleTo()
        // asks instead whether the button would appear once its edit box does.
        EXPECT_TRUE(edit->browseButton()->isVisibleTo(edit));
    }
}

// hallo, Hello and hollow share the code H4, so they form one table row, and cat gets its own row
// under C3; rows of the two files correspond by position. Four input lines give the bar a maximum
// of 3, the last line index, and a successful run sets it back to 0.
TEST(DictCompileWindow, GoCompilesTheWordListIntoHashAndTable) {
    Fixture f;
    writeBytes(f.dir + "words.txt", "hallo\r\nHello\r\nhollow\r\ncat\r\n");
    f.setBoxes(f.dir + "words.txt", f.dir + "out.hash", f.dir + "out.table");
    pressGo(f.window);
    EXPECT_EQ(readBytes(f.dir + "out.hash"), "H4\r\nC3\r\n");
    EXPECT_EQ(readBytes(f.dir + "out.table"), "hallo,Hello,hollow,\r\ncat,\r\n");
    EXPECT_EQ(f.window.progressBar()->value(), 0);
    EXPECT_EQ(f.window.progressBar()->maximum(), 3);
    // The boxes keep their contents and the window is ready for another run.
    EXPECT_EQ(f.window.dictFileEdit()->text(), f.dir + "words.txt");
    // The second, shorter list must replace the earlier output: an H4 line left in the hash file
    // would mean the run had appended.
    writeBytes(f.dir + "words.txt", "cat\r\n");
    pressGo(f.window);
    EXPECT_EQ(readBytes(f.dir + "out.hash"), "C3\r\n");
    EXPECT_TRUE(f.prompter.seen().isEmpty());
}

TEST(DictCompileWindow, GoWithoutAWordListDoesNothing) {
    Fixture f;
    f.setBoxes(f.dir + "missing.dict", f.dir + "out.hash", f.dir + "out.table");
    pressGo(f.window);
    EXPECT_FALSE(QFileInfo::exists(f.dir + "out.hash"));
    EXPECT_FALSE(QFileInfo::exists(f.dir + "out.table"));
    EXPECT_TRUE(f.prompter.seen().isEmpty());
}

// The two outputs fail independently: the hash file is complete although the table's directory
// does not exist. With two input lines the last index is 1, which is where the bar stops.
TEST(DictCompileWindow, AnOutputThatCannotBeWrittenIsReportedByName) {
    Fixture f;
    writeBytes(f.dir + "words.txt", "hallo\r\ncat\r\n");
    const QString badTable = f.dir + "no/such/dir/out.table";
    f.setBoxes(f.dir + "words.txt", f.dir + "out.hash", badTable);
    f.prompter.expectMessage(ScriptedPrompter::Kind::Error, badTable);
    pressGo(f.window);
    EXPECT_TRUE(f.prompter.done());
    EXPECT_EQ(readBytes(f.dir + "out.hash"), "H4\r\nC3\r\n");
    // The bar keeps its last position after a failed run.
    EXPECT_EQ(f.window.progressBar()->value(), 1);
    EXPECT_TRUE(child<QPushButton>(f.window, "btnGo")->isEnabled());
}

// The output names are derived only when the word list is chosen through the browse button. That
// overwrites even a hash name set by hand, whereas typed text leaves both outputs alone.
TEST(DictCompileWindow, OutputNamesFollowTheChosenWordList) {
    Fixture f;
    f.prompter.expectOpenFile(QStringLiteral("/lists/words.txt"));
    f.window.dictFileEdit()->browseButton()->click();
    EXPECT_EQ(f.window.dictFileEdit()->text(), QStringLiteral("/lists/words.txt"));
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/lists/words.hash"));
    EXPECT_EQ(f.window.tableFileEdit()->text(), QStringLiteral("/lists/words.table"));

    // A cancelled dialog hands back the old name, and the outputs follow that one.
    f.window.hashFileEdit()->setText(QStringLiteral("/elsewhere/x.hash"));
    f.prompter.expectOpenFile(QString());
    f.window.dictFileEdit()->browseButton()->click();
    EXPECT_EQ(f.window.dictFileEdit()->text(), QStringLiteral("/lists/words.txt"));
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/lists/words.hash"));

    // Typing a word-list name changes nothing else.
    f.window.dictFileEdit()->clear();
    QTest::keyClicks(f.window.dictFileEdit(), QStringLiteral("/other/english.dict"));
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/lists/words.hash"));
    EXPECT_TRUE(f.prompter.done());
}

TEST(DictCompileWindow, OutputBoxesBrowseWithASaveDialog) {
    Fixture f;
    f.window.hashFileEdit()->setText(QStringLiteral("/keep.hash"));
    f.prompter.expectSaveFile(QStringLiteral("/out/new.hash"))
        .expectSaveFile(QString())
        .expectSaveFile(QStringLiteral("/out/new.table"));
    f.window.hashFileEdit()->browseButton()->click();
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/out/new.hash"));
    f.window.hashFileEdit()->browseButton()->click(); // cancelled: unchanged
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/out/new.hash"));
    f.window.tableFileEdit()->browseButton()->click();
    EXPECT_EQ(f.window.tableFileEdit()->text(), QStringLiteral("/out/new.table"));
    EXPECT_TRUE(f.prompter.done());
}

TEST(DictCompileWindow, OnlyTheDictBoxTakesDroppedFiles) {
    Fixture f;
    f.window.hashFileEdit()->setText(QStringLiteral("/keep.hash"));
    // Both events keep only a pointer to this object, so it has to outlive them. They are sent
    // straight to the edit box, the enter event first as in a real drag. Unlike browsing, a drop
    // leaves the hash name as it was.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/lists/dropped.dict"))});
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.dictFileEdit(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.dictFileEdit(), &drop);
    EXPECT_EQ(f.window.dictFileEdit()->text(), QStringLiteral("/lists/dropped.dict"));
    EXPECT_EQ(f.window.hashFileEdit()->text(), QStringLiteral("/keep.hash"));
    EXPECT_FALSE(f.window.hashFileEdit()->acceptDrops());
    EXPECT_FALSE(f.window.tableFileEdit()->acceptDrops());
}

// Records what the progress bar shows each time it paints, while Go is disabled (a run is on).
class PaintWatcher : public QObject {
public:
    PaintWatcher(QProgressBar* bar, QPushButton* go) : m_bar(bar), m_go(go) {}
    std::vector<int> valuesDuringRun;

protected:
    // A filter sees the event before the bar does, so the value recorded is the one about to be
    // painted. Returning false lets the paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_bar && event->type() == QEvent::Paint && !m_go->isEnabled())
            valuesDuringRun.push_back(m_bar->value());
        return false;
    }

private:
    QProgressBar* m_bar;
    QPushButton* m_go;
};

// With 20000 lines the maximum is 19999. More than 20 paints must occur while Go is disabled,
// their values never falling and the last one above 10000, so a bar that jumps only at the end
// fails. The table holds one comma per word, hence 20000 commas.
TEST(DictCompileWindow, ProgressBarRepaintsDuringALongRun) {
    Fixture f;
    QByteArray words;
    const int lineCount = 20000;
    for (int i = 0; i < lineCount; ++i)
        words += "word" + QByteArray::number(i) + "\r\n";
    writeBytes(f.dir + "long.dict", words);
    f.setBoxes(f.dir + "long.dict", f.dir + "long.hash", f.dir + "long.table");
    QApplication::processEvents();
    PaintWatcher watcher(f.window.progressBar(), child<QPushButton>(f.window, "btnGo"));
    f.window.progressBar()->installEventFilter(&watcher);
    pressGo(f.window);
    f.window.progressBar()->removeEventFilter(&watcher);

    EXPECT_EQ(f.window.progressBar()->maximum(), lineCount - 1);
    const std::vector<int>& values = watcher.valuesDuringRun;
    EXPECT_GT(values.size(), 20u);
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), lineCount / 2);
    EXPECT_EQ(f.window.progressBar()->value(), 0);
    EXPECT_TRUE(child<QPushButton>(f.window, "btnGo")->isEnabled());
    // Digits add nothing to a code: every line stands under W63.
    EXPECT_EQ(readBytes(f.dir + "long.hash"), "W63\r\n");
    EXPECT_EQ(readBytes(f.dir + "long.table").count(','), lineCount);
}

TEST(DictCompileWindow, CloseClosesTheWindow) {
    Fixture f;
    // The window is a member of the fixture, so closing may only hide it. Deleting itself on close
    // would destroy it twice and make the next check read a dead object.
    QTest::mouseClick(buttonWithText(f.window, QStringLiteral("&Close")), Qt::LeftButton);
    EXPECT_FALSE(f.window.isVisible());
}

} // namespace
