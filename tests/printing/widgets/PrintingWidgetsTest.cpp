/*
 * Checks printing end to end: a test prints to a PDF file or drives a dialog, then compares what
 * came out. For paper output the path runs from a printer bound to a PDF path, through the
 * printing call, to pdftotext, whose words and boxes are read back, so the print has to be
 * finished before the file is read. The preview tests share a fixture in which the dialog works on
 * the fixture's own document and printer. The compile tests mostly build a dialog twice, to see
 * what the second one remembers of the first. Widgets are found by object name, so renaming one in
 * a dialog breaks the tests that look for it.
 */
#include "printing/widgets/PagePrinting.h"
#include "printing/widgets/PrintingInstall.h"
#include "printing/widgets/TfrmCompile.h"
#include "printing/widgets/TfrmPreview.h"

#include "document/NodeTreeModel.h"
#include "document/widgets/THETreeView.h"
#include "platform/StartFolder.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "shell/widgets/ShellTestWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A printer that writes a PDF file, so the tests need no printer of the system.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    // The paper is fixed to A4, so that page breaks and line widths do not follow the default size
    // of the machine.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// Gives one string per page. pdftotext ends each page with a form feed, so "A\fB\f" splits into
// "A", "B" and an empty rest, and the rest is dropped to leave two pages. Output without text
// gives an empty list. A missing tool gives a single entry that tells how to install it, so that
// the hint shows up where a test prints the page text.
QStringList pdfPages(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {QStringLiteral("<pdftotext is missing: scripts/setup.sh installs poppler-utils>")};
    QProcess process;
    // "-layout" keeps the place of the words on the page, which the line counts need, and the
    // final "-" sends the text to standard output instead of a file beside the PDF.
    process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         path, QStringLiteral("-")});
    process.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words pdftotext finds on the pages of `path`, with their boxes (in points).
struct PdfWord {
    QString text;
    double left = 0, top = 0, right = 0;
};
// Runs pdftotext in its box mode, which writes one word element per word with the corners as
// attributes, and picks them out with a pattern. The words come in the order in which the tool
// lists them, which the tests take as the reading order. Escaped characters of the markup are not
// decoded, so a word with an ampersand would not compare equal to its source.
QList<PdfWord> pdfWords(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    // The groups are left, top, right and the text. The bottom edge lies between the right edge
    // and the closing bracket and is skipped there.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)"[^>]*>([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        // The text is the last group of the pattern but the first field of PdfWord, hence the
        // order 4, 1, 2, 3.
        words.append({match.captured(4), match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble()});
    }
    return words;
}

// A text of `paragraphs` numbered paragraphs.
void fillText(QTextDocument& document, int paragraphs) {
    // Each paragraph ends in a line break, so the document gets one more, empty, paragraph at its
    // end. The old text is replaced, which lets a test call this again with a larger number to get
    // more pages.
    QString text;
    for (int i = 1; i <= paragraphs; ++i)
        text += QStringLiteral("Paragraph number %1 of the story.\n").arg(i);
    document.setPlainText(text);
}

} // namespace

// Only the root is handed to expandNode, yet the grandchild has to reach the paper too. The
// expected title is the base name of the document path, "Saga" for "/books/Saga.bnl".
TEST(TreePrint, PrintsTheTitleInBoldThenTheIndentedTreeAndLeavesItCollapsed) {
    NodeTreeModel model;
    QStandardItem* root = model.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* first = model.addNode(root, QStringLiteral("First"), 1);
    model.addNode(first, QStringLiteral("Grandchild"), 2);
    model.addNode(root, QStringLiteral("Second"), 3);
    THETreeView tree;
    tree.setModel(&model);
    tree.expandNode(root);

    const QString pdf = TestEnvironment::freshDir() + QStringLiteral("tree.pdf");
    auto printer = pdfPrinter(pdf);
    ScriptedPrompter prompter;
    PrintingCommands::printTreeLayout(tree, QStringLiteral("/books/Saga.bnl"), *printer, prompter);

    EXPECT_EQ(tree.printOutTitle(), QStringLiteral("Saga"));
    ASSERT_EQ(pdfPages(pdf).size(), 1);
    // Measured on the page, not in pdftotext's text layout: how that lays out empty lines and
    // indents depends on the fonts installed.
    const QList<PdfWord> words = pdfWords(pdf);
    QStringList texts;
    for (const PdfWord& word : words)
        texts << word.text;
    // This has to stop the test on failure: the checks below take words by index, and the table of
    // indents has exactly one entry for each of the four words after the title.
    ASSERT_EQ(texts,
              (QStringList{QStringLiteral("Saga"), QStringLiteral("Root"), QStringLiteral("First"),
                           QStringLiteral("Grandchild"), QStringLiteral("Second")}));
    const PdfWord& rootWord = words.at(1);
    // "Root" has four letters, so a quarter of its width is one character. If it is 24 points
    // wide, a character is 6, and a node indented by two characters has to start 12 points to the
    // right of it.
    const double charWidth = (rootWord.right - rootWord.left) / 4; // a monospaced font
    const double lineStep = words.at(2).top - rootWord.top;
    EXPECT_GT(lineStep, 0);
    // With an empty line between them, title and root lie about two line steps apart, without it
    // about one. One and a half tells the two cases apart and leaves room for the title's
    // different font.
    EXPECT_GT(rootWord.top - words.at(0).top, 1.5 * lineStep) << "no empty line after the title";
    // Two characters for each level below the root, in printing order: Root, First, Grandchild,
    // Second. The loop starts at word 1, because word 0 is the title, so it reads the entry i - 1.
    const int indents[] = {0, 2, 4, 2}; // in characters, from Root on
    for (int i = 1; i < words.size(); ++i) {
        EXPECT_NEAR((words.at(i).left - rootWord.left) / charWidth, indents[i - 1], 0.25)
            << texts.at(i).toStdString();
        // The step from the title to the root is left out, as it includes the empty line.
        if (i > 1) {
            EXPECT_NEAR(words.at(i).top - words.at(i - 1).top, lineStep, 0.5); // one line each
        }
    }
    EXPECT_FALSE(tree.isNodeExpanded(root));
    EXPECT_FALSE(tree.isNodeExpanded(first));
}

// A title wider than the paper goes on over the next lines, indented like its node: every
// word reaches the page, in order.
TEST(TreePrint, ATitleWiderThanThePageGoesOnOverMoreLines) {
    // The forty words joined by spaces make 150 characters, which can be broken between words. The
    // other title has 153 characters without a space, so it can only be broken inside the word.
    // "END" at its tail shows that the last piece was printed too.
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << QStringLiteral("w%1").arg(i);
    const QString longTitle = words.join(u' ');
    const QString unbroken = QString(150, u'x') + QStringLiteral("END");
    const QString pdf = TestEnvironment::freshDir() + QStringLiteral("wide.pdf");
    auto printer = pdfPrinter(pdf);
    QString error;
    ASSERT_TRUE(
        PagePrinting::printTreeLayout(*printer, QStringLiteral("Wide"),
                                      {QStringLiteral("Root"), QStringLiteral("  ") + longTitle,
                                       QStringLiteral("    ") + unbroken},
                                      &error))
        << error.toStdString();
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // simplified() turns line breaks and indents into single spaces, so a title broken between
    // words reads like the original again.
    const QString printed = pages.first().simplified();
    EXPECT_TRUE(printed.contains(longTitle)) << printed.toStdString();
    // A break inside a word leaves white space where the original has none, so here all white
    // space is taken out before the comparison.
    QString joined = pages.first();
    joined.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(joined.contains(unbroken)) << "a word wider than the page is cut, not lost";
    // The title, the empty line, the root and two unbroken lines would make about five line ends,
    // so a count above five means that something was wrapped.
    EXPECT_GT(pages.first().count(u'\n'), 5) << "the wide lines took more than one line each";
}

// The message has to be announced to the prompter before the call. done() then shows that it came,
// and the missing file shows that the printer was not started for an empty tree.
TEST(TreePrint, AnEmptyTreeHasNothingToPrint) {
    NodeTreeModel model;
    THETreeView tree;
    tree.setModel(&model);
    const QString pdf = TestEnvironment::freshDir() + QStringLiteral("empty.pdf");
    auto printer = pdfPrinter(pdf);
    ScriptedPrompter prompter;
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("Nothing to print"));
    PrintingCommands::printTreeLayout(tree, QStringLiteral("/books/Saga.bnl"), *printer, prompter);
    EXPECT_TRUE(prompter.done());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Asks for native output, which needs a printer of the system. Where there is one, the call would
// really print a page, so the test is skipped there before it gets that far.
TEST(TreePrint, WithoutAPrinterOfTheSystemOnlyAFileCanBePrinted) {
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::NativeFormat);
    QString error;
    if (PagePrinting::hasDefaultPrinter())
        GTEST_SKIP() << "this machine has a printer";
    EXPECT_FALSE(PagePrinting::printTreeLayout(*printer, QStringLiteral("T"),
                                               {QStringLiteral("line")}, &error));
    EXPECT_EQ(error, QStringLiteral("No default printer selected"));
}

// The text has to be long enough for a second page, as a layout that stops after the first would
// pass otherwise. The words after the number matter as well: "number 1" alone would also be found
// in paragraph 10 or 150.
TEST(PrintText, TheWholeTextIsLaidOutOnThePrintersPages) {
    QTextDocument document;
    fillText(document, 150);
    const QString pdf = TestEnvironment::freshDir() + QStringLiteral("text.pdf");
    auto printer = pdfPrinter(pdf);
    PagePrinting::printText(document, *printer);
    const QStringList pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Paragraph number 1 of the story.")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Paragraph number 150 of the story.")));
}

// A PDF file that cannot be made (its folder is a file) prints nothing: the caller is told,
// and a good target afterwards prints again.
TEST(PrintText, APdfFileThatCannotBeWrittenIsReported) {
    QTextDocument document;
    fillText(document, 3);
    const QString dir = TestEnvironment::freshDir();
    // A plain file takes the name of the folder, so no file can be made below it. Unlike a folder
    // without write permission, this also holds for a user with administrator rights.
    QFile blocker(dir + QStringLiteral("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = dir + QStringLiteral("not-a-folder/page.pdf");
    auto printer = pdfPrinter(unwritable);
    QString error;
    EXPECT_FALSE(PagePrinting::printText(document, *printer, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be printed"))) << error.toStdString();
    EXPECT_TRUE(error.contains(unwritable)) << error.toStdString();

    // The same printer is used again with a new file name, which shows that a failed print leaves
    // it usable. The error text is emptied first, so that a message shown below belongs to the
    // second print.
    printer->setOutputFileName(dir + QStringLiteral("page.pdf"));
    error.clear();
    EXPECT_TRUE(PagePrinting::printText(document, *printer, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("page.pdf")));
}

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        // 150 paragraphs give at least two pages, which the tests of page count and page range
        // rely on.
        fillText(document, 150);
        printer = pdfPrinter(TestEnvironment::freshDir() + QStringLiteral("preview.pdf"));
        preview = std::make_unique<TfrmPreview>(document, *printer);
        preview->show();
        // The pending events give the window its real size before the pages are made.
        // updatePreview() then lays them out at once, so pageCount() holds when a test begins.
        QApplication::processEvents();
        preview->previewControl()->updatePreview();
    }
    // Finds a widget of the preview by type and object name. A missing one is reported with its
    // name but does not end the test, and the result is then null, so a caller that goes on to use
    // it depends on the name being right or on an ASSERT of its own.
    template <typename T> T* child(const char* name) {
        T* found = preview->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The preview is built on the document and the printer and goes on using them, so it is
    // declared last: members are destroyed in reverse order, and it goes before the two it needs.
    QTextDocument document;
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<TfrmPreview> preview;
};

TEST_F(PreviewTest, StartsInPageWidthWithTheControlsOfTheWindow) {
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_NE(child<QPrintPreviewWidget>("pd"), nullptr);
    auto* mode = child<QComboBox>("cbScaleMode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->currentText(), QStringLiteral("Page Width"));
    EXPECT_EQ(mode->count(), 5);
    EXPECT_EQ(preview->previewControl()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Each number box is named twice, as the box with its arrows and as the text field in it. A
    // start of -1 means that the value is not compared: the first zoom comes from the page width
    // and so depends on the window and the screen.
    const struct {
        const char* upDown;
        const char* edit;
        int minimum, maximum, start;
    } boxes[] = {{"udCols", "edCols", 1, 100, 1},
                 {"udRows", "edRows", 1, 100, 1},
                 {"udZoom", "edScale", 1, 500, -1},
                 {"udVertSpacing", "edVert", 0, 500, 8},
                 {"udHorzSpacing", "edHorz", 0, 500, 8}};
    for (const auto& box : boxes) {
        auto* spin = child<QSpinBox>(box.upDown);
        ASSERT_NE(spin, nullptr);
        EXPECT_NE(child<QLineEdit>(box.edit), nullptr);
        EXPECT_EQ(spin->minimum(), box.minimum) << box.upDown;
        EXPECT_EQ(spin->maximum(), box.maximum) << box.upDown;
        if (box.start >= 0) {
            EXPECT_EQ(spin->value(), box.start) << box.upDown;
        }
    }
    EXPECT_GE(preview->pageCount(), 2);
}

TEST_F(PreviewTest, UpDownButtonsApplyTheirPositionTypingDoesNot) {
    auto* zoom = child<QSpinBox>("udZoom");
    ASSERT_NE(zoom, nullptr);
    // The zoom at the start depends on the window, so the test works from what it finds instead of
    // a fixed number.
    const int before = zoom->value();
    auto* zoomText = child<QLineEdit>("edScale");
    ASSERT_NE(zoomText, nullptr);
    zoomText->selectAll();
    QTest::keyClicks(zoomText, QStringLiteral("250"));
    EXPECT_EQ(preview->scaleMode(), TfrmPreview::PageWidth) << "typing changes nothing";
    // The step counts from the applied zoom, not from the typed text: with 80 before and "250"
    // typed, the result is 81 and not 251. It also switches the mode from page width to a fixed
    // scale.
    QTest::keyClick(zoom, Qt::Key_Up);
    EXPECT_EQ(preview->zoomPercent(), before + 1);
    EXPECT_EQ(zoom->value(), before + 1);
    EXPECT_EQ(preview->scaleMode(), TfrmPreview::UseScale);
    EXPECT_EQ(child<QComboBox>("cbScaleMode")->currentText(), QStringLiteral("Use Scale"));

    auto* columns = child<QSpinBox>("udCols");
    QTest::keyClick(columns, Qt::Key_Up);
    EXPECT_EQ(preview->columns(), 2);
    auto* vertical = child<QSpinBox>("udVertSpacing");
    // The spacing starts at 8, so one step down gives 7.
    QTest::keyClick(vertical, Qt::Key_Down);
    EXPECT_EQ(preview->verticalSpacing(), 7);
    EXPECT_EQ(vertical->value(), 7);
}

TEST_F(PreviewTest, ScaleModesSizeThePages) {
    auto* mode = child<QComboBox>("cbScaleMode");
    ASSERT_NE(mode, nullptr);
    // A scale mode is a pair of settings of the Qt widget, and only the mode of columns and rows
    // shows all pages in a grid. The value of the enum is also used as the index in the combo box,
    // so a new mode has to go to the same place in both.
    const struct {
        TfrmPreview::ScaleMode mode;
        QPrintPreviewWidget::ZoomMode zoom;
        QPrintPreviewWidget::ViewMode view;
    } cases[] = {
        {TfrmPreview::FullPage, QPrintPreviewWidget::FitInView,
         QPrintPreviewWidget::SinglePageView},
        {TfrmPreview::PageWidth, QPrintPreviewWidget::FitToWidth,
         QPrintPreviewWidget::SinglePageView},
        {TfrmPreview::UseScale, QPrintPreviewWidget::CustomZoom,
         QPrintPreviewWidget::SinglePageView},
        {TfrmPreview::UseAutoScale, QPrintPreviewWidget::FitToWidth,
         QPrintPreviewWidget::SinglePageView},
        {TfrmPreview::UseColsRows, QPrintPreviewWidget::CustomZoom,
         QPrintPreviewWidget::AllPagesView},
    };
    QTest::keyClick(child<QSpinBox>("udCols"), Qt::Key_Up); // two columns, one row
    for (const auto& c : cases) {
        mode->setCurrentIndex(c.mode);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test sends it by hand.
        Q_EMIT mode->activated(c.mode);
        EXPECT_EQ(preview->scaleMode(), c.mode);
        EXPECT_EQ(mode->currentIndex(), int(c.mode));
        EXPECT_EQ(preview->previewControl()->zoomMode(), c.zoom) << int(c.mode);
        EXPECT_EQ(preview->previewControl()->viewMode(), c.view) << int(c.mode);
    }
}

TEST_F(PreviewTest, PrintOffersThePageRangeButPrintsTheWholeText) {
    // The dialog is prepared but not opened, and its settings are read directly. With three pages
    // it offers the range 1 to 3 while the printer stays on all pages; with no pages the choice of
    // a range is not offered.
    QPrintDialog offered(printer.get());
    TfrmPreview::preparePrintDialog(offered, 3);
    EXPECT_TRUE(offered.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(offered.minPage(), 1);
    EXPECT_EQ(offered.maxPage(), 3);
    EXPECT_EQ(printer->printRange(), QPrinter::AllPages);
    QPrintDialog none(printer.get());
    TfrmPreview::preparePrintDialog(none, 0);
    EXPECT_FALSE(none.testOption(QAbstractPrintDialog::PrintPageRange));

    // The person enters pages 2 to 3; every page still prints.
    const QString pdf = TestEnvironment::freshDir() + QStringLiteral("printed.pdf");
    int shownPages = 0;
    // Takes the place of opening the dialog, which would wait for a person. It sets what the
    // person would have entered, and returning true stands for "Print". It refers to local
    // variables, so printing has to happen before this test ends.
    preview->setPrintDialogRunner([&](QPrintDialog& dialog) {
        shownPages = dialog.maxPage();
        dialog.printer()->setOutputFileName(pdf);
        dialog.printer()->setPrintRange(QPrinter::PageRange);
        dialog.printer()->setFromTo(2, 3);
        return true;
    });
    preview->printFromPreview();
    EXPECT_EQ(shownPages, preview->pageCount());
    EXPECT_EQ(printer->docName(), QStringLiteral("Varnel"));
    const QStringList pages = pdfPages(pdf);
    // A range of 2 to 3 that took effect would give two pages starting after the first. Compared
    // are both the number of pages and the text of the first one.
    EXPECT_EQ(pages.size(), preview->pageCount());
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Paragraph number 1 of")));
}

// "&Print" of the preview into a file that cannot be written tells the failure handler.
TEST_F(PreviewTest, PrintingIntoAnUnwritableFileIsReported) {
    const QString dir = TestEnvironment::freshDir();
    QFile blocker(dir + QStringLiteral("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    preview->setPrintDialogRunner([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(dir + QStringLiteral("not-a-folder/printed.pdf"));
        return true;
    });
    // Both handlers are set before printing, and exactly one report is expected, so a failure
    // passed on twice would be noticed too.
    QStringList failures;
    preview->setFailureHandler([&](const QString& error) { failures << error; });
    preview->printFromPreview();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QStringLiteral("not-a-folder/printed.pdf")));
}

// The spaces between pages take effect: a step of "Vert:" moves every later row of pages, a
// step of "Horz:" every later column.
TEST_F(PreviewTest, SpacingBoxesMoveThePagesApart) {
    fillText(document, 400);
    // The pages do not follow the changed text until the preview is updated, so this comes before
    // the count is read.
    preview->previewControl()->updatePreview();
    ASSERT_GE(preview->pageCount(), 4);
    auto spansOf = [&] {
        const QList<QPointF> positions = preview->pagePositions();
        EXPECT_GE(positions.size(), 3);
        // A lambda that returns a value cannot use ASSERT, so too few pages are reported by
        // EXPECT, and zeros are returned instead of reading past the end of the list.
        return positions.size() >= 3 ? std::pair{positions.at(1).y() - positions.at(0).y(),
                                                 positions.at(2).x() - positions.at(1).x()}
                                     : std::pair{0.0, 0.0};
    };
    // One column: the second page lies below the first.
    const qreal rowStep = spansOf().first;
    EXPECT_GT(rowStep, 0);
    // Page Up moves a Qt number box by ten steps, here from 8 to 18, so the rows have to lie 10
    // further apart. The step down after it leaves 17, which is 9 more than at the start.
    QTest::keyClick(child<QSpinBox>("udVertSpacing"), Qt::Key_PageUp);
    EXPECT_EQ(preview->verticalSpacing(), 18);
    EXPECT_DOUBLE_EQ(spansOf().first, rowStep + 10);
    QTest::keyClick(child<QSpinBox>("udVertSpacing"), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(spansOf().first, rowStep + 9);

    // Two columns: the first and second page side by side, the third below the first.
    QTest::keyClick(child<QSpinBox>("udCols"), Qt::Key_Up);
    auto* mode = child<QComboBox>("cbScaleMode");
    mode->setCurrentIndex(TfrmPreview::UseColsRows);
    Q_EMIT mode->activated(TfrmPreview::UseColsRows);
    auto columnStep = [&] {
        const QList<QPointF> positions = preview->pagePositions();
        EXPECT_GE(positions.size(), 2);
        return positions.size() >= 2 ? positions.at(1).x() - positions.at(0).x() : 0.0;
    };
    // The column step is measured after the switch to two columns, because in a single column the
    // second page lies below the first and their left edges do not differ.
    const qreal before = columnStep();
    EXPECT_GT(before, 0);
    QTest::keyClick(child<QSpinBox>("udHorzSpacing"), Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(columnStep(), before + 10);
    EXPECT_EQ(preview->previewControl()->zoomMode(), QPrintPreviewWidget::CustomZoom);
}

// "Use Cols and Rows" lays the pages out in the chosen columns and zooms so that exactly the
// chosen columns and rows of pages fit the view, also after the window changes size.
TEST_F(PreviewTest, ColumnsAndRowsModeFitsTheChosenBlockOfPages) {
    fillText(document, 900);
    preview->previewControl()->updatePreview();
    // The largest block has four pages, so ten leave some outside it. Without those, the count of
    // wholly visible pages at the end could not show a zoom that is too small.
    ASSERT_GE(preview->pageCount(), 10);
    auto* view = preview->previewControl()->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    // The same blocks come back with windows of another shape, so that sometimes the width and
    // sometimes the height may limit the zoom.
    const struct {
        int columns, rows;
        QSize window;
    } cases[] = {{2, 2, {900, 700}}, {3, 1, {900, 700}}, {2, 2, {600, 900}}, {3, 1, {1000, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " in "
                                        << c.window.width() << " x " << c.window.height());
        // Setting the mode first and the sizes after it shows that they apply at once.
        auto* mode = child<QComboBox>("cbScaleMode");
        mode->setCurrentIndex(TfrmPreview::UseColsRows);
        Q_EMIT mode->activated(TfrmPreview::UseColsRows);
        for (const auto& [box, target] : {std::pair{"udCols", c.columns}, {"udRows", c.rows}}) {
            auto* spin = child<QSpinBox>(box);
            // Goes to the target one key at a time, as a user would, and ends only if each key
            // moves the value by one. From two columns to three it takes one Up, back again one
            // Down.
            while (spin->value() != target)
                QTest::keyClick(spin, spin->value() < target ? Qt::Key_Up : Qt::Key_Down);
        }
        preview->resize(c.window);
        // The window's new size has to reach the view before positions and zoom are read.
        QApplication::processEvents();
        EXPECT_EQ(preview->columns(), c.columns);
        EXPECT_EQ(preview->rows(), c.rows);

        // Positions: row by row, the page's own size plus 8 apart.
        const QList<QPointF> positions = preview->pagePositions();
        ASSERT_EQ(positions.size(), preview->pageCount());
        // One page stands for all of them, as they have the same paper size. This counts on the
        // scene holding nothing but pages.
        const QSizeF page = view->scene()->items().first()->boundingRect().size();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            // The remainder gives the column and the whole-number quotient the row. With two
            // columns the sixth page (i = 5) is in column 1 and row 2, so it lies one page width
            // plus 8 to the right and two page heights plus 16 down.
            const QPointF expected((i % c.columns) * (page.width() + 8),
                                   (i / c.columns) * (page.height() + 8));
            EXPECT_NEAR(positions.at(i).x(), expected.x(), 0.01) << "page " << i + 1;
            EXPECT_NEAR(positions.at(i).y(), expected.y(), 0.01) << "page " << i + 1;
        }

        // Zoom: the block of pages with its gaps just fits the view, less a pixel each side.
        const QSizeF block(c.columns * page.width() + (c.columns - 1) * 8,
                           c.rows * page.height() + (c.rows - 1) * 8);
        const QSize room = view->viewport()->size() - QSize(2, 2);
        // The smaller of the two ratios is the one at which both width and height fit.
        const qreal scale = qMin(room.width() / block.width(), room.height() / block.height());
        EXPECT_NEAR(view->transform().m11(), scale, 1e-6);
        // The scene is measured in printer dots, so the scale is converted to screen size. A scale
        // of 0.04 at 1200 dots per inch on a screen of 96 gives 0.04 * 1200 / 96 = 0.5, shown as
        // 50 percent.
        EXPECT_EQ(preview->zoomPercent(),
                  qRound(scale * printer->logicalDpiY() / preview->logicalDpiY() * 100));
        EXPECT_EQ(child<QSpinBox>("udZoom")->value(), preview->zoomPercent());

        // And so exactly the chosen pages are seen whole: the first rows, the first pages.
        int seenWhole = 0;
        // Maps each page into the view and counts those that lie wholly inside it. Pages cut off
        // at the edge do not count, so too large a zoom gives too few and too small a zoom too
        // many.
        for (QGraphicsItem* item : view->scene()->items()) {
            const QRect shown = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
            if (view->viewport()->rect().contains(shown))
                ++seenWhole;
        }
        EXPECT_EQ(seenWhole, c.columns * c.rows);
    }
}

// The row below the pages turns them by buttons, keys and the page box, zooms and closes.
TEST_F(PreviewTest, PagesTurnByButtonsKeysAndThePageBoxAndTheZoomSteps) {
    fillText(document, 400);
    preview->previewControl()->updatePreview();
    const int count = preview->pageCount();
    ASSERT_GE(count, 4);
    // The keys reach the page turning also from a number box, which keeps its own Page Up.
    QApplication::setActiveWindow(preview.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    child<QSpinBox>("udCols")->setFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    auto* pageBox = child<QSpinBox>("sePage");
    EXPECT_EQ(pageBox->maximum(), count);
    EXPECT_EQ(child<QLabel>("lblPageCount")->text(), QStringLiteral("of %1").arg(count));
    EXPECT_EQ(preview->currentPage(), 1);

    // The steps build on each other: each expected page follows from the one before, 1, 2, 3,
    // last, last, last but one, 1, 1, 3. A step put in or taken out changes what the later ones
    // have to expect.
    const struct {
        const char* what;
        std::function<void()> act;
        int page;
    } steps[] = {
        {"Next Page", [this] { child<QAbstractButton>("btnNextPage")->click(); }, 2},
        {"Ctrl+Page Down",
         [this] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
         },
         3},
        {"Last Page", [this] { child<QAbstractButton>("btnLastPage")->click(); }, count},
        {"Next at the end", [this] { child<QAbstractButton>("btnNextPage")->click(); }, count},
        {"Ctrl+Page Up",
         [this] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
         },
         count - 1},
        {"Ctrl+Home on the pages",
         [this] {
             // A number box keeps Ctrl+Home for its own text.
             auto* view = preview->previewControl()->findChild<QGraphicsView*>();
             // The view needs the focus for this key. Afterwards it goes back to the number box,
             // which the later keys are sent to.
             view->setFocus();
             QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
             child<QSpinBox>("udCols")->setFocus();
         },
         1},
        {"Previous at the start", [this] { child<QAbstractButton>("btnPreviousPage")->click(); },
         1},
        {"the page box",
         [pageBox] {
             // Selecting the old number first makes the typed 3 replace it instead of being added
             // to it, and Return takes the number over.
             pageBox->findChild<QLineEdit*>()->selectAll();
             QTest::keyClicks(pageBox->findChild<QLineEdit*>(), QStringLiteral("3"));
             QTest::keyClick(pageBox, Qt::Key_Return);
         },
         3},
    };
    for (const auto& step : steps) {
        step.act();
        // A button's key clicks it as a person would see it: pressed for a moment.
        (void)QTest::qWaitFor([&] { return preview->currentPage() == step.page; }, 2000);
        EXPECT_EQ(preview->currentPage(), step.page) << step.what;
        EXPECT_EQ(pageBox->value(), step.page) << step.what;
    }
    EXPECT_EQ(preview->columns(), 1) << "the keys went to the pages, not to the box";

    // The zoom steps through the usual percentages, from wherever the page width put it.
    const QList<int> usual = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 500};
    auto* scale = child<QSpinBox>("udZoom");
    const int before = preview->zoomPercent();
    qsizetype up = 0;
    // Finds the first usual percentage above the present zoom. At 87 percent that is 100: zooming
    // in gives 100, two steps out give 75 and 50, and one step in gives 75 again. A zoom that is
    // already a usual one goes on to the next.
    while (up < usual.size() - 1 && usual.at(up) <= before)
        ++up;
    ASSERT_GE(up, 2) << "room for two steps down";
    child<QPushButton>("btnZoomIn")->click();
    EXPECT_EQ(preview->zoomPercent(), usual.at(up));
    EXPECT_EQ(preview->scaleMode(), TfrmPreview::UseScale);
    EXPECT_EQ(scale->value(), usual.at(up));
    for (const qsizetype expected : {up - 1, up - 2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(preview->zoomPercent(), usual.at(expected)) << "Ctrl+-";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), usual.at(up - 1)) << "Ctrl+=";

    // Closing hides the window and counts as rejected, even after other controls were used.
    child<QPushButton>("btnClose")->click();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->result(), QDialog::Rejected);
}

// The compile dialog: every label with a mnemonic leads to its box, a new format gives the file
// its extension, and the choices taken with "Compile" are there the next time.
TEST(CompileDialog, RemembersItsChoicesAndItsLabelsLeadToTheirBoxes) {
    ScriptedPrompter prompter;
    const QString document = TestEnvironment::freshDir() + QStringLiteral("tale.bnl");
    {
        TfrmCompile dialog(prompter, QStringLiteral("Chapter One"), document);
        // An ampersand in a label marks a shortcut letter, and Qt needs a buddy widget to know
        // where that shortcut leads.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().contains(u'&')) {
                EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            }
        dialog.findChild<QComboBox*>(QStringLiteral("cboFormat"))->setCurrentIndex(1);
        EXPECT_EQ(dialog.format(), Manuscript::Format::Docx);
        // The file name follows the format: the base name of the document stays and the extension
        // becomes that of the chosen format.
        EXPECT_EQ(QFileInfo(dialog.outputPath()).fileName(), QStringLiteral("tale.docx"));
        dialog.findChild<QComboBox*>(QStringLiteral("cboBreak"))->setCurrentIndex(1);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkHeadings"))->setChecked(false);
        dialog.findChild<QRadioButton*>(QStringLiteral("rbBranch"))->setChecked(true);
        // The order counts: the levels come after the preset, so that levels brought by the preset
        // cannot replace them, and the scene level comes last, since a change of the chapter level
        // can move it.
        dialog.findChild<QComboBox*>(QStringLiteral("cboPreset"))->setCurrentIndex(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("spnChapterLevel"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("spnSceneLevel"))->setValue(0);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The first dialog is gone by now, so what this one shows must have been stored outside of it
    // when "Compile" was pressed.
    TfrmCompile again(prompter, QStringLiteral("Chapter One"), document);
    EXPECT_EQ(again.format(), Manuscript::Format::Docx);
    EXPECT_TRUE(again.branch());
    EXPECT_FALSE(again.options().headings);
    EXPECT_EQ(again.options().nodeBreak, Manuscript::NodeBreak::Scene);
    EXPECT_EQ(again.options().preset, Manuscript::Preset::Reading);
    EXPECT_EQ(again.options().chapterLevel, 2);
    EXPECT_EQ(again.options().sceneLevel, 0);
    EXPECT_EQ(again.outputPath(),
              QFileInfo(document).absoluteDir().filePath(QStringLiteral("tale.docx")));
}

// The levels of chapters and scenes are the presets' own (the draft gives every node a heading
// and the chosen break), and the scenes stay below the chapters.
TEST(CompileDialog, ChapterAndSceneLevelsFollowThePresetAndEachOther) {
    ScriptedPrompter prompter;
    TfrmCompile dialog(prompter, QString(), TestEnvironment::freshDir() + QStringLiteral("a.bnl"));
    auto* preset = dialog.findChild<QComboBox*>(QStringLiteral("cboPreset"));
    auto* chapter = dialog.findChild<QSpinBox*>(QStringLiteral("spnChapterLevel"));
    auto* scene = dialog.findChild<QSpinBox*>(QStringLiteral("spnSceneLevel"));
    ASSERT_TRUE(preset && chapter && scene);
    preset->setCurrentIndex(0);
    EXPECT_EQ(dialog.options().preset, Manuscript::Preset::Draft);
    // The draft does not use the levels, so their boxes are disabled. The next preset enables them
    // and starts with chapters at level 1 and scenes at level 2.
    EXPECT_FALSE(chapter->isEnabled());
    EXPECT_FALSE(scene->isEnabled());
    preset->setCurrentIndex(1);
    EXPECT_TRUE(chapter->isEnabled());
    EXPECT_TRUE(scene->isEnabled());
    EXPECT_EQ(dialog.options().chapterLevel, 1);
    EXPECT_EQ(dialog.options().sceneLevel, 2);
    // Scenes at level 2 would now lie above chapters at level 3, so they move to the level right
    // below, 4.
    chapter->setValue(3); // the scenes go down with the chapters
    EXPECT_EQ(dialog.options().chapterLevel, 3);
    EXPECT_EQ(dialog.options().sceneLevel, 4);
    // A scene level of 2 with chapters at 3 is not kept: the options give 0, which means no scene
    // breaks and passes validLevels(). The box shows that value as "none".
    scene->setValue(2); // above the chapters: no scene breaks rather than a layout that fails
    EXPECT_EQ(dialog.options().sceneLevel, 0);
    EXPECT_TRUE(
        Manuscript::validLevels(dialog.options().chapterLevel, dialog.options().sceneLevel));
    scene->setValue(0);
    EXPECT_EQ(scene->text(), QStringLiteral("none"));
}

namespace {

// Every text of the compile dialog in another language.
class CompileDialogTranslator : public QTranslator {
public:
    // Changes only texts of the compile dialog. For others it returns a null string, which tells
    // Qt to go on to the next translator or to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "TfrmCompile") == 0 ? QStringLiteral("Ü-") + QLatin1String(source)
                                                    : QString();
    }
    // No translation file is loaded, so the base class would call this translator empty, and
    // installTranslator() treats an empty one as failed.
    bool isEmpty() const override { return false; }
};

} // namespace

// The choices are kept under a name of their own, not under a translated text: taken in one
// language, they are there in another.
TEST(CompileDialog, ItsChoicesOutliveAChangeOfLanguage) {
    ScriptedPrompter prompter;
    const QString document = TestEnvironment::freshDir() + QStringLiteral("tale.bnl");
    {
        CompileDialogTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TfrmCompile dialog(prompter, QString(), document);
        EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Ü-"))); // it is translated
        dialog.findChild<QComboBox*>(QStringLiteral("cboPreset"))->setCurrentIndex(1);
        dialog.findChild<QSpinBox*>(QStringLiteral("spnChapterLevel"))->setValue(2);
        // Stores the choices directly, without pressing "Compile", while the translated texts are
        // still in use.
        dialog.saveChoices();
        // Taken out before the second dialog is made, so that one is built in the source language,
        // and before the translator itself is destroyed.
        QCoreApplication::removeTranslator(&translator);
    }
    TfrmCompile again(prompter, QString(), document);
    EXPECT_EQ(again.options().preset, Manuscript::Preset::Manuscript);
    EXPECT_EQ(again.options().chapterLevel, 2);
}

// A first compile of a document goes next to it, not where another document's manuscript went;
// a document without a file compiles to where the last file dialog ended, else to home.
TEST(CompileDialog, AFirstCompileGoesNextToTheDocument) {
    ScriptedPrompter prompter;
    const QString first = TestEnvironment::freshDir() + QStringLiteral("first/tale.bnl");
    const QString second = TestEnvironment::freshDir() + QStringLiteral("second/saga.bnl");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(first).path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(second).path()));
    {
        TfrmCompile dialog(prompter, QString(), first);
        // Accepting stores the choices of the first document, so that the second dialog has a
        // stored folder it could wrongly take over.
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    TfrmCompile dialog(prompter, QString(), second);
    EXPECT_EQ(QFileInfo(dialog.outputPath()).absolutePath(), QFileInfo(second).absolutePath());
    EXPECT_EQ(QFileInfo(dialog.outputPath()).completeBaseName(), QStringLiteral("saga"));

    // Not the working folder, which the writer never chose.
    const QString working = QDir::currentPath();
    // A folder other than home becomes the working folder, so the two cannot be confused in the
    // check below.
    QDir::setCurrent(TestEnvironment::freshDir());
    EXPECT_EQ(QFileInfo(TfrmCompile(prompter, QString(), QString()).outputPath()).absolutePath(),
              QDir::homePath());
    // remember() is given a file, and the folder of that file is what the dialog should then use.
    // This comes after the check for home, which would no longer hold once a folder is remembered.
    StartFolder::remember(second);
    EXPECT_EQ(QFileInfo(TfrmCompile(prompter, QString(), QString()).outputPath()).absolutePath(),
              QFileInfo(second).absolutePath());
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QDir::setCurrent(working);
}

// Compile Manuscript into the document's own file would put the manuscript in the place of the
// whole document: the window refuses and the document file stays as it was.
TEST(CompileWindow, TheDocumentFileIsNoTargetForTheManuscript) {
    ShellTestWindow w;
    w.tree->setCurrentIndex(w.session.tree().index(0, 0));
    w.setText(QStringLiteral("Words of the root"));
    const QString document = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    // Known bytes are written first, so that the comparison at the end shows whether the file was
    // touched.
    TestFiles::writeBytes(document, "the saved document");
    w.session.setDocumentPath(document);
    w.shell->updateCommandStates();

    // The command opens a modal dialog and does not return while that is open, so the steps inside
    // the dialog are left to a timer that fires in the dialog's own event loop.
    auto* timer = new QTimer;
    int waited = 0;
    QObject::connect(timer, &QTimer::timeout, [timer, &waited, document] {
        auto* dialog = qobject_cast<TfrmCompile*>(QApplication::activeModalWidget());
        // Looks every 10 milliseconds for the dialog and gives up after 500 rounds, about five
        // seconds. A missing dialog is then reported by the ASSERT, which leaves just this
        // callback.
        if (!dialog && ++waited < 500)
            return;
        // The timer stops before the dialog is used, as accepting it can open a message, and a
        // further tick during that would run these steps again.
        timer->stop();
        timer->deleteLater();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edFile"))->setText(document);
        // Sends what a click on "Compile" would send, after the document's own path was put in as
        // the target.
        Q_EMIT dialog->findChild<QDialogButtonBox*>()->accepted();
    });
    timer->start(10);
    // The expected refusal and the timer both have to be in place before the command is triggered,
    // since everything else happens inside that call.
    w.prompter.expectMessage(ScriptedPrompter::Kind::Error, "is the document itself");
    w.action("FileCompile")->trigger();

    EXPECT_TRUE(w.prompter.done());
    EXPECT_EQ(TestFiles::readBytes(document), "the saved document");
}
