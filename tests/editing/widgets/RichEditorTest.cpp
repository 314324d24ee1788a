/*
 * Drives a RichEditor with keys, clicks, input events and direct calls, then checks its text,
 * layout, signals and undo steps. Most tests build a page with fill(), which turns marked strings
 * into protected, hidden or disabled runs, place the caret with caretAt(), act, and compare.
 * Protected text is tested by a table of edits that run against the same page and must leave it as
 * it was. The last test sends pictures through RTF bytes and the editor's own clipboard data, so
 * pages are compared by what a saved copy would hold.
 */
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/PasteFormatDialog.h"
#include "formats/RtfFile.h"
#include "formats/RtfPictures.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "formats/TextAttributes.h"

#include "TestEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace TextAttributes;

// GoogleTest builds a new fixture for each test, so text, zoom, undo history and settings do not
// carry over from one test to the next.
class RichEditorTest : public ::testing::Test {
protected:
    // The fixed size matters: LinesAsLaidOut needs its long paragraph to wrap, and the long-page
    // test needs the last paragraphs to lie well below the visible part. Clicks are aimed at
    // positions on the shown viewport.
    void SetUp() override {
        editor.resize(500, 300);
        editor.show();
        editor.setFocus();
    }

    // Fills the editor with runs of text; a run whose text starts with '#' is protected
    // (the '#' is dropped), one starting with '~' is hidden, one starting with '!' disabled.
    void fill(const QStringList& runs) {
        // Text goes in through a cursor of the document instead of the keyboard, so protected runs
        // can be laid down without passing the editor's own key handling.
        editor.clear();
        QTextCursor cursor(editor.document());
        for (QString run : runs) {
            QTextCharFormat format;
            format.setFontPointSize(12);
            if (run.startsWith(QLatin1Char('#')))
                setProtected(format, true);
            else if (run.startsWith(QLatin1Char('~')))
                setHidden(format, true);
            else if (run.startsWith(QLatin1Char('!')))
                setDisabled(format, true);
            else
                run.prepend(QLatin1Char(' '));
            // One character is dropped from every run, which is why an unmarked run first gets a
            // space in front: "free " becomes " free " and then "free " again, and an empty run
            // becomes " " and then empty.
            run.remove(0, 1);
            // The comparison comes after the marker is dropped, so a lone newline starts a new
            // paragraph instead of being inserted as a character.
            if (run == QLatin1String("\n"))
                cursor.insertBlock();
            else
                cursor.insertText(run, format);
        }
        // Without this, canUndo() and the count of undo steps would include the insertions made
        // here.
        editor.document()->clearUndoRedoStacks();
        // Lets queued events run first, so a test that measures lines or visibility straight after
        // fill() does not see a half-updated page.
        QCoreApplication::processEvents();
    }

    // Without an anchor both calls set the same position and nothing is selected. caretAt(7, 3)
    // selects positions 3 to 7 with the caret at 7. Note that the caret comes first and the anchor
    // second.
    void caretAt(int position, int anchor = -1) {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }

    RichEditor editor;
};

TEST_F(RichEditorTest, StartsWithTheNotebookSettings) {
    EXPECT_EQ(editor.objectName(), QStringLiteral("editor"));
    EXPECT_TRUE(editor.wordWrap());
    EXPECT_FALSE(editor.autoWordSelection());
    EXPECT_FALSE(editor.tabChangesFocus());
    EXPECT_TRUE(editor.detectAddresses());
    EXPECT_EQ(editor.zoomPercent(), 100);
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.text(), QStringLiteral("\t")) << "tab keys are typed into the text";
}

// Text "free LOCKED free": the protected run covers positions 5 to 10.
struct ProtectedEdit {
    // Becomes the last part of the test's name, so it must be unique in the table and use just
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Anchor and position count the gaps between characters, and equal values mean a caret without
    // a selection.
    int anchor;
    int position;
    std::function<void(RichEditor&)> edit;
};

// Joins the shared editor and fill() with one row of the table per test.
class ProtectedTextTest : public RichEditorTest,
                          public ::testing::WithParamInterface<ProtectedEdit> {};

// The table lists the anchor before the position while caretAt() takes them the other way round,
// hence the swapped arguments. Events are processed before the check, so an edit that arrives late
// would still be caught.
TEST_P(ProtectedTextTest, RefusesTheEdit) {
    fill({QStringLiteral("free "), QStringLiteral("#LOCKED"), QStringLiteral(" free")});
    caretAt(GetParam().position, GetParam().anchor);
    GetParam().edit(editor);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.text(), QStringLiteral("free LOCKED free"));
}

// The rows probe the edges of the run as well as its inside. Backspace at 11 would remove the D
// and Delete at 5 the L, although the caret stands outside the word in both cases. Ctrl+Backspace
// at 12 starts behind the space and would reach back into the word. The selection 4 to 6 holds one
// free space and one protected letter, which is enough to refuse the whole cut. The calls from
// code must also return false.
INSTANTIATE_TEST_SUITE_P(
    Edits, ProtectedTextTest,
    ::testing::Values(
        ProtectedEdit{"typing_inside", 7, 7, [](RichEditor& e) { QTest::keyClicks(&e, "x"); }},
        ProtectedEdit{"typing_over_a_selection", 3, 7,
                      [](RichEditor& e) { QTest::keyClicks(&e, "x"); }},
        ProtectedEdit{"enter_inside", 8, 8,
                      [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_Return); }},
        ProtectedEdit{"backspace_at_its_end", 11, 11,
                      [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_Backspace); }},
        ProtectedEdit{"delete_at_its_start", 5, 5,
                      [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_Delete); }},
        ProtectedEdit{
            "word_delete_into_it", 12, 12,
            [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_Backspace, Qt::ControlModifier); }},
        ProtectedEdit{"delete_selection", 0, 16,
                      [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_Delete); }},
        ProtectedEdit{"cut", 4, 6, [](RichEditor& e) { e.cut(); }},
        ProtectedEdit{"cut_key", 4, 6,
                      [](RichEditor& e) { QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier); }},
        ProtectedEdit{"replace_from_code", 6, 9,
                      [](RichEditor& e) { EXPECT_FALSE(e.replaceSelection(QStringLiteral("y"))); }},
        ProtectedEdit{"delete_from_code", 6, 9,
                      [](RichEditor& e) { EXPECT_FALSE(e.deleteSelection()); }},
        ProtectedEdit{"input_method", 7, 7,
                      [](RichEditor& e) {
                          // An input method delivers its text as a commit string in an event of
                          // its own, without a key press, so a check made just for keys would let
                          // it through.
                          QInputMethodEvent event;
                          event.setCommitString(QStringLiteral("z"));
                          QCoreApplication::sendEvent(&e, &event);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// At 11 the caret stands right behind the protected D, whose format newly typed text would
// normally take over. A cursor's charFormat() describes the character before it, so the probe at
// 12 reads the typed "a". The final Delete at 2 shows that free text elsewhere on the page can
// still be removed.
TEST_F(RichEditorTest, TypingBesideProtectedTextIsAllowedAndStaysFree) {
    fill({QStringLiteral("free "), QStringLiteral("#LOCKED"), QStringLiteral(" free")});
    caretAt(11);
    QTest::keyClicks(&editor, "ab");
    EXPECT_EQ(editor.text(), QStringLiteral("free LOCKEDab free"));
    QTextCursor probe(editor.document());
    probe.setPosition(12);
    EXPECT_FALSE(isProtected(probe.charFormat())) << "new text must not become protected";
    caretAt(2);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.text(), QStringLiteral("fre LOCKEDab free"));
}

TEST_F(RichEditorTest, UndoKeepsAtMostOneHundredSteps) {
    fill({QStringLiteral("")});
    for (int i = 0; i < 150; ++i) {
        // Going back to the start puts each x in front of the one before, so the insertions do not
        // run on like continuous typing, which Qt may merge into a single undo step.
        caretAt(0);
        ASSERT_TRUE(editor.replaceSelection(QStringLiteral("x")));
    }
    ASSERT_EQ(editor.textLength(), 150);
    int undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++undone;
    }
    // Of 150 insertions the oldest 50 can no longer be taken back, so 150 - 100 = 50 characters
    // remain. One redo by key gives 51 and one undo by key gives 50 again.
    EXPECT_EQ(undone, RichEditor::kUndoLimit);
    EXPECT_EQ(editor.textLength(), 50);
    EXPECT_TRUE(editor.canRedo());
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor.textLength(), 51);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.textLength(), 50);
}

// Gives the width the first line's text really takes, not the width available to it. The block
// must have been laid out with at least one line.
qreal lineWidth(RichEditor& editor, int block) {
    // The result is not needed. Asking for the last block's rectangle makes Qt's lazy layout work
    // through the whole page, so that lineAt(0) exists for the block in question.
    editor.document()->documentLayout()->blockBoundingRect(editor.document()->lastBlock());
    return editor.document()->findBlockByNumber(block).layout()->lineAt(0).naturalTextWidth();
}

TEST_F(RichEditorTest, HiddenTextIsNotShownAndTakesNoRoom) {
    fill({QStringLiteral("abcd")});
    const qreal plainWidth = lineWidth(editor, 0);
    fill({QStringLiteral("ab"), QStringLiteral("~WWWWWWWWWWWWWWWWWWWW"), QStringLiteral("cd")});
    // Twenty wide letters would widen the line many times over if they took room. The two pixels
    // allow for small differences where the text is split into runs.
    EXPECT_NEAR(lineWidth(editor, 0), plainWidth, 2.0);
    EXPECT_EQ(editor.text(), QStringLiteral("abWWWWWWWWWWWWWWWWWWWWcd")) << "the text is kept";

    fill({QStringLiteral("one"), QStringLiteral("\n"), QStringLiteral("~hidden paragraph"),
          QStringLiteral("\n"), QStringLiteral("three")});
    // A paragraph that is hidden as a whole takes no line at all: three paragraphs are in the
    // document, and two lines are counted.
    EXPECT_EQ(editor.lineCount(), 2);
    EXPECT_FALSE(editor.document()->findBlockByNumber(1).isVisible());
}

TEST_F(RichEditorTest, DisabledTextIsDrawnGreyed) {
    fill({QStringLiteral("normal "), QStringLiteral("!disabled")});
    const QTextLayout* layout = editor.document()->firstBlock().layout();
    bool greyed = false;
    // The grey lives in the layout's extra formats and is looked for there, not in the document's
    // character formats. "normal " has seven characters, so the disabled run starts at 7.
    for (const QTextLayout::FormatRange& range : layout->formats())
        if (range.start == 7 && range.format.foreground().color() ==
                                    editor.palette().color(QPalette::Disabled, QPalette::Text))
            greyed = true;
    EXPECT_TRUE(greyed);
    EXPECT_FALSE(isDisabled(editor.document()->firstBlock().begin().fragment().charFormat()));
}

TEST_F(RichEditorTest, LinesAsLaidOut) {
    // The long paragraph has 80 times 5, that is 400 characters, too many for one line of a 500
    // pixel wide editor.
    fill({QStringLiteral("short line"), QStringLiteral("\n"),
          QString(QStringLiteral("word ")).repeated(80)});
    const int lines = editor.lineCount();
    ASSERT_GT(lines, 3) << "the long paragraph wraps";
    QString joined;
    for (int line = 0; line < lines; ++line) {
        // lineStart() and lineOfChar() must undo each other, also for lines that come from
        // wrapping and not from a paragraph break.
        EXPECT_EQ(editor.lineOfChar(editor.lineStart(line)), line);
        if (line > 0) {
            EXPECT_GT(editor.lineStart(line), editor.lineStart(line - 1));
        }
        joined += editor.lineText(line);
    }
    // Line texts carry no line ends, so the joined text is compared with the page's text after its
    // newlines are taken out. This shows that no character is lost or repeated where a line wraps.
    EXPECT_EQ(joined, editor.document()->toPlainText().remove(QLatin1Char('\n')));
    // Line numbers run from 0 to lines - 1, and the first one past the end gives -1.
    EXPECT_EQ(editor.lineStart(lines), -1);
    EXPECT_EQ(editor.lineText(0), QStringLiteral("short line"));

    caretAt(editor.lineStart(2) + 3);
    EXPECT_EQ(editor.caretLine(), 2);
    EXPECT_EQ(editor.caretColumn(), 3);
    const QRect rect = editor.cursorRect();
    EXPECT_EQ(editor.lineOfChar(editor.charAt(rect.center())), 2);

    // Without wrapping there is one line for each of the two paragraphs.
    editor.setWordWrap(false);
    EXPECT_EQ(editor.lineCount(), 2);
}

TEST_F(RichEditorTest, ZoomScalesTheShownText) {
    fill({QStringLiteral("zoom me")});
    const qreal normal = lineWidth(editor, 0);
    editor.setZoomPercent(200);
    // Glyph widths do not grow in exact proportion to the font size, so the doubled width may be
    // off by 15 percent of the normal one.
    EXPECT_NEAR(lineWidth(editor, 0), 2 * normal, normal * 0.15);
    EXPECT_EQ(editor.document()->firstBlock().begin().fragment().charFormat().fontPointSize(), 12)
        << "the page keeps its sizes";
}

TEST_F(RichEditorTest, ClicksOnAddressesAndLinksAreReported) {
    fill({QStringLiteral("see https://example.org/x, mail me@example.com or ")});
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("file://Scene+2/17"));
    cursor.insertText(QStringLiteral("Scene 2"), link);
    // Records the address and the mouse button of each report, as arguments 0 and 1.
    QSignalSpy spy(&editor, &RichEditor::linkClicked);
    // The cursor is a separate one, so the editor's caret does not move before the click. Its
    // rectangle marks the gap before the character, and two pixels to the right lands on the
    // character itself. Positions are in viewport coordinates, so the viewport gets the click.
    const auto clickAt = [&](int position, Qt::MouseButton button) {
        QTextCursor at(editor.document());
        at.setPosition(position);
        const QPoint point = editor.cursorRect(at).center() + QPoint(2, 0);
        QTest::mouseClick(editor.viewport(), button, {}, point);
    };
    // Position 8 lies within the web address, which starts at 4, and 35 within the mail address,
    // which starts at 32. The comma after the web address must not become part of what is
    // reported.
    clickAt(8, Qt::LeftButton);
    clickAt(35, Qt::RightButton);
    clickAt(int(editor.text().indexOf(QLatin1String("Scene"))) + 2, Qt::LeftButton);
    clickAt(1, Qt::LeftButton); // plain text: nothing
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("https://example.org/x"));
    EXPECT_EQ(spy.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("me@example.com"));
    EXPECT_EQ(spy.at(1).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("file://Scene+2/17"));

    // The same click that was reported above now adds nothing, since that address is plain text
    // and was found by detection alone.
    editor.setDetectAddresses(false);
    clickAt(8, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(RichEditorTest, LoadsAndSavesPagesAndTheirBackground) {
    const QString dir = TestEnvironment::freshDir();
    fill({QStringLiteral("kept "), QStringLiteral("#safe")});
    const QString path = dir + QStringLiteral("/3.rtf");
    ASSERT_TRUE(editor.saveFile(path));
    editor.clear();
    // Typing leaves undo steps behind, which the load below has to drop.
    QTest::keyClicks(&editor, "typed");
    ASSERT_TRUE(editor.loadFile(path));
    EXPECT_EQ(editor.text(), QStringLiteral("kept safe"));
    EXPECT_FALSE(editor.canUndo()) << "a loaded page starts without undo history";
    // A failed load does not keep the page shown before: the editor is left empty, and the
    // appendLines() check further down starts from that empty page.
    EXPECT_FALSE(editor.loadFile(dir + QStringLiteral("/none.rtf")));
    EXPECT_EQ(editor.textLength(), 0);

    editor.setBackgroundColor(QColor(10, 20, 30));
    EXPECT_EQ(editor.backgroundColor(), QColor(10, 20, 30));

    editor.appendLines({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(editor.text(), QStringLiteral("a\r\nb"));
    // A paragraph break counts as one position although text() writes it as two characters.
    // Selecting 3 positions therefore covers "a", the break and "b", and gives the four characters
    // "a\r\nb".
    editor.setSelection(0, 3);
    EXPECT_EQ(editor.selectionStart(), 0);
    EXPECT_EQ(editor.selectionLength(), 3);
    EXPECT_EQ(editor.selectedPlainText(), QStringLiteral("a\r\nb"));
}

// None of the checks before the wait may ask the document layout for sizes or rectangles, because
// that would lay the page out to its end and hide what is tested. They read the line counts of
// single blocks instead, which shows just what is there already.
TEST_F(RichEditorTest, ALongPageShowsItsTopFirstAndIsLaidOutFullyWhenIdle) {
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}";
    for (int paragraph = 0; paragraph < 600; ++paragraph)
        rtf += "\\f" + QByteArray::number(paragraph % 2) + " paragraph " +
               QByteArray::number(paragraph) + " with {\\b some} words that fill a line\\par\n";
    rtf += "}";
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/long.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    // A Qt cursor standing where text is inserted moves along with it, so this caret could be
    // carried to the end of the loaded page. The check below expects it at 0.
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);

    ASSERT_TRUE(editor.loadFile(path));
    const QTextDocument& page = *editor.document();
    // Each of the 600 paragraphs ends with \par, which leaves an empty block behind the last one.
    // That is why the tests look at the block before the last to find paragraph 599.
    ASSERT_EQ(page.blockCount(), 601);
    EXPECT_TRUE(page.lastBlock().previous().text().startsWith(QStringLiteral("paragraph 599")));
    EXPECT_GT(page.firstBlock().layout()->lineCount(), 0) << "the top is laid out at once";
    EXPECT_EQ(page.lastBlock().previous().layout()->lineCount(), 0)
        << "the end waits until the program is idle";
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_EQ(editor.caretLine(), 0);
    // Asked again after caretLine(), to show that this call did not bring on the full layout.
    EXPECT_EQ(page.lastBlock().previous().layout()->lineCount(), 0)
        << "the caret's line is known from the top alone";
    const QTextBlock last = page.lastBlock().previous();
    // The condition reads a line count and forces nothing, so it can turn true just through work
    // the editor does while events are processed. Ten seconds is the upper limit, not the expected
    // time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return last.layout()->lineCount() > 0; }, 10000));
    EXPECT_GT(page.documentLayout()->documentSize().height(),
              page.documentLayout()->blockBoundingRect(last).top());
}

TEST_F(RichEditorTest, AnotherPageDocumentKeepsTheDisplayAndTheUndoLimit) {
    QTextDocument page;
    QTextCursor cursor(&page);
    QTextCharFormat hidden;
    setHidden(hidden, true);
    cursor.insertText(QStringLiteral("shown"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("gone"), hidden);
    editor.setDocument(&page);
    QCoreApplication::processEvents();
    // The second paragraph is hidden in a document the editor did not create, and it still takes
    // no line.
    EXPECT_EQ(editor.lineCount(), 1);
    caretAt(5);
    QTest::keyClicks(&editor, "!");
    EXPECT_TRUE(editor.canUndo());
    editor.undo();
    // Undo takes back the typed "!" and leaves the hidden paragraph in the text, although it is
    // not shown.
    EXPECT_EQ(RtfFile::plainTextOf(page), QStringLiteral("shown\r\ngone"));
    // The page is local to the test and is destroyed before the fixture's editor, which must not
    // be left pointing at it.
    editor.setDocument(nullptr); // the page goes before the editor
}

// The editor's own copy and paste, reached without the system clipboard.
class ClipboardFreeEditor : public RichEditor {
public:
    using RichEditor::createMimeDataFromSelection;
    using RichEditor::insertFromMimeData;
};

// A page of `text` and one picture of one colour, read the way pages are loaded.
QByteArray pageWithPicture(const QString& text, QColor colour) {
    QTextDocument page;
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    // The image format below holds just a name. The pixels are found through this resource, so
    // both must use the same name.
    page.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:1")), image);
    QTextCursor cursor(&page);
    cursor.insertText(text);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("mem:1"));
    picture.setWidth(6);
    picture.setHeight(4);
    cursor.insertImage(picture);
    return RtfWriter::write(page);
}

// The colours of the page's pictures, in order, as the saved page holds them.
QList<QRgb> savedPictureColours(const QTextDocument& shown) {
    QTextDocument saved;
    // The page is written and read back because the shown document could display a picture that a
    // saved page would not hold. A failed read is recorded, and the walk goes on over whatever was
    // read.
    EXPECT_TRUE(RtfReader::read(RtfWriter::write(shown), saved));
    QList<QRgb> colours;
    for (QTextBlock block = saved.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A picture is a character with an image format, so pictures turn up among the text
            // fragments. They are filled with one colour, so a single pixel inside the 6 by 4 area
            // tells them apart.
            if (format.isImageFormat())
                colours.append(
                    RtfPictures::imageResource(saved, format.toImageFormat().name()).pixel(1, 1));
        }
    }
    return colours;
}

TEST_F(RichEditorTest, APictureCopiedFromOnePageIsPastedIntoAnotherUnchanged) {
    ClipboardFreeEditor from;
    ASSERT_TRUE(
        RtfReader::read(pageWithPicture(QStringLiteral("red "), Qt::red), *from.document()));
    from.selectAll();
    // The caller owns the returned data. Pasting just reads it, so the same copy serves for all
    // three pastes below.
    const std::unique_ptr<QMimeData> copied(from.createMimeDataFromSelection());

    // The other page has a picture of its own, loaded under the same name.
    ClipboardFreeEditor into;
    ASSERT_TRUE(
        RtfReader::read(pageWithPicture(QStringLiteral("blue "), Qt::blue), *into.document()));
    into.moveCursor(QTextCursor::End);
    into.insertFromMimeData(copied.get());
    EXPECT_EQ(into.toPlainText(), QStringLiteral("blue \uFFFCred \uFFFC"));
    // If the pasted picture were looked up by its name in the receiving page, the result would be
    // blue twice.
    EXPECT_EQ(savedPictureColours(*into.document()),
              (QList<QRgb>{qRgb(0, 0, 255), qRgb(255, 0, 0)}));

    // Into an empty page, the picture comes along too; one undo takes the paste back.
    ClipboardFreeEditor empty;
    empty.insertFromMimeData(copied.get());
    EXPECT_EQ(savedPictureColours(*empty.document()), QList<QRgb>{qRgb(255, 0, 0)});
    empty.document()->undo();
    EXPECT_TRUE(empty.toPlainText().isEmpty());

    // Paste Special as HTML brings it along as well.
    ClipboardFreeEditor special;
    ASSERT_TRUE(
        RtfReader::read(pageWithPicture(QStringLiteral("blue "), Qt::blue), *special.document()));
    special.moveCursor(QTextCursor::End);
    PasteFormatDialog::paste(special, *copied, PasteFormatDialog::Format::Html);
    EXPECT_EQ(savedPictureColours(*special.document()),
              (QList<QRgb>{qRgb(0, 0, 255), qRgb(255, 0, 0)}));
}

} // namespace
