// Every control of the dialogs is reached from the keyboard: an underlined letter of its own or
// of its label, or a key of its own, and no letter twice in one dialog, in English and in the
// shipped German and French.
#include "KeyboardReach.h"
#include "ScriptedPrompter.h"
#include "ShellTestWindow.h"
#include "TestEnvironment.h"
#include "editing/widgets/TfrmAdvFormat.h"
#include "editing/widgets/TfrmTopicProp.h"
#include "printing/widgets/TfrmCompile.h"
#include "printing/widgets/TfrmPreview.h"
#include "reference/widgets/TfrmSearchTool.h"
#include "stories/widgets/TfrmAddStory.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Installs the shipped translation of `language` ("" keeps English) for the case.
bool installShipped(const char* language) {
    // The empty name leaves the translators as they are, which is why the language loops below
    // have it first: those added later in a loop stay installed.
    if (!*language)
        return true;
    // Owned by the application object, because installing a translator does not take ownership and
    // it has to outlive this function.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString qm = TestEnvironment::buildBinDir() + QStringLiteral("/translations/varnel_") +
                       QLatin1String(language) + QStringLiteral(".qm");
    // Loaded before it is installed, so a file that cannot be read adds nothing and the caller
    // gets false. Qt asks the translator installed last first, so French texts win although the
    // German ones are still there.
    return translator->load(qm) && QCoreApplication::installTranslator(translator);
}

struct Dialog {
    const char* name;
    // A factory and not a finished dialog: each run of a loop calls it after the language is
    // installed and gets a fresh window of its own.
    std::function<std::unique_ptr<QWidget>()> make;
};

const QList<Dialog>& dialogs() {
    static const QList<Dialog> list = {
        {"Add Story", [] { return std::make_unique<TfrmAddStory>(); }},
        {"Format Text", [] { return std::make_unique<TfrmAdvFormat>(nullptr); }},
        {"Print Preview",
         [] {
             // The preview keeps the page and the printer it shows; they live as long as it.
             struct Preview : TfrmPreview {
                 // The base class takes references while the members take ownership of the same
                 // two objects, so the caller has a single pointer to look after.
                 Preview(QTextDocument* page, QPrinter* printer)
                     : TfrmPreview(*page, *printer), m_page(page), m_printer(printer) {}
                 std::unique_ptr<QTextDocument> m_page;
                 std::unique_ptr<QPrinter> m_printer;
             };
             auto* page = new QTextDocument;
             // The text is repeated so that it does not fit on one page. Buttons for turning pages
             // matter to the walk, which passes over disabled controls.
             page->setPlainText(QStringLiteral("A page of the story.\n").repeated(200));
             auto* printer = new QPrinter(QPrinter::HighResolution);
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(TestEnvironment::freshDir() +
                                        QStringLiteral("preview.pdf"));
             return std::make_unique<Preview>(page, printer);
         }},
        {"Compile Manuscript",
         [] {
             struct Compile : TfrmCompile {
                 explicit Compile(ScriptedPrompter* prompter)
                     : TfrmCompile(*prompter, QStringLiteral("Chapter One"),
                                   TestEnvironment::freshDir() + QStringLiteral("story.bnl")),
                       m_prompter(prompter) {}
                 std::unique_ptr<ScriptedPrompter> m_prompter;
             };
             return std::make_unique<Compile>(new ScriptedPrompter);
         }},
    };
    return list;
}

TEST(KeyboardReach, EveryControlOfTheDialogsHasAKeyAndNoLetterServesTwo) {
    for (const char* language : {"", "de", "fr"}) {
        // Stops the test when a translation cannot be loaded; going on would check the texts of
        // the language before it under the wrong name.
        ASSERT_TRUE(installShipped(language)) << language;
        for (const Dialog& dialog : dialogs()) {
            SCOPED_TRACE(std::string(dialog.name) + " " + language);
            std::unique_ptr<QWidget> window = dialog.make();
            window->show();
            QApplication::processEvents();
            const KeyboardReach::Walk walk = KeyboardReach::walk(window.get());
            // A walk that found nothing would report no problems either. The map is keyed by
            // letter, so this asks for five different letters, not five controls.
            EXPECT_GE(walk.users.size(), 5) << "the walk found the controls";
            EXPECT_TRUE(walk.problems().isEmpty()) << walk.problems().join(u'\n').toStdString();
        }
    }
}

// The properties dialog, page by page: the controls of a page and those below the pages.
TEST(KeyboardReach, EveryPageOfThePropertiesHasItsKeysAndNamesAndNoLetterServesTwo) {
    for (const char* language : {"", "de", "fr"}) {
        ASSERT_TRUE(installShipped(language)) << language;
        for (const TfrmTopicProp::Use use :
             {TfrmTopicProp::Use::Article, TfrmTopicProp::Use::Document}) {
            // The dialog is given this model by reference, so the model is declared first and
            // destroyed last.
            QStandardItemModel tree;
            TfrmTopicProp dialog(use, tree, nullptr);
            if (use == TfrmTopicProp::Use::Document)
                dialog.setLanguages({{QStringLiteral("en_GB"), QStringLiteral("English")}},
                                    QStringLiteral("en_GB"));
            dialog.show();
            auto* pages = dialog.findChild<QTabWidget*>();
            ASSERT_NE(pages, nullptr);
            for (int page = 0; page < pages->count(); ++page) {
                SCOPED_TRACE(pages->tabText(page).toStdString() + " " + language);
                // The walk skips what is hidden, so the controls of the current page are checked
                // together with those below the pages. Two pages may use the same letter, but a
                // page may not share one with the buttons or the tabs.
                pages->setCurrentIndex(page);
                QApplication::processEvents();
                const KeyboardReach::Walk walk = KeyboardReach::walk(&dialog);
                EXPECT_TRUE(walk.problems().isEmpty()) << walk.problems().join(u'\n').toStdString();
                // This looks at more than the walk does: disabled controls, read-only fields,
                // scroll areas and tab bars need a name too, if they can take the focus.
                const QStringList unnamed = KeyboardReach::unnamedControls(&dialog);
                EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
            }
        }
    }
}

// Tab meets the controls in the order they are read: down the fields, then the buttons.
TEST(KeyboardReach, TabFollowsTheOrderOfTheDialogs) {
    const struct {
        const char* dialog;
        QStringList order;
    } cases[] = {
        {"Add Story",
         {"txtName", "seChapterCount", "chkPlan", "chkCastList", "chkTargets", "chkReviews",
          "chkResearch", "btnOK", "btnCancel"}},
        {"Print Preview",
         {"udCols", "udRows", "udZoom", "udVertSpacing", "udHorzSpacing", "cbScaleMode", "btnSetup",
          "btnPrint", "btnFirstPage", "btnPreviousPage", "sePage", "btnNextPage", "btnLastPage",
          "btnZoomOut", "btnZoomIn", "btnClose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QWidget> window;
        for (const Dialog& dialog : dialogs())
            if (qstrcmp(dialog.name, c.dialog) == 0)
                window = dialog.make();
        // A name in the table above that matches no entry of dialogs() leaves the pointer null and
        // ends the test here.
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::processEvents();
        QStringList met;
        QWidget* at = window.get();
        // The focus chain is a ring that starts and ends at the window, so the step comes before
        // the test. It also runs through labels and inner parts such as a spin box's line edit;
        // those are passed over because their names are not in the expected list.
        do {
            at = at->nextInFocusChain();
            if (c.order.contains(at->objectName()) && !met.contains(at->objectName()))
                met << at->objectName();
        } while (at != window.get());
        // Joined into one string, so a failure shows both orders whole. A control that is missing
        // from the chain makes the strings differ as well.
        EXPECT_EQ(met.join(u' ').toStdString(), c.order.join(u' ').toStdString());
    }
}

// The walk itself finds what it is there to find.
TEST(KeyboardReach, FindsAControlWithoutKeyAndASharedLetter) {
    QWidget window;
    // The letters come out as n for this label and for the button, and k for the group, so n has
    // two users and k has one. The field without a label is what stays unreached.
    auto* label = new QLabel(QStringLiteral("&Name"), &window);
    auto* name = new QLineEdit(&window);
    label->setBuddy(name);
    new QLineEdit(&window); // no label
    auto* button = new QPushButton(QStringLiteral("&Next"), &window);
    auto* group = new QGroupBox(QStringLiteral("&Kind"), &window);
    new QRadioButton(QStringLiteral("One"), group); // reached through the group's letter
    window.show();
    const KeyboardReach::Walk walk = KeyboardReach::walk(&window);
    EXPECT_EQ(walk.unreached.size(), 1);
    ASSERT_EQ(walk.duplicates().size(), 1);
    // The letter is the last part of the mnemonic's key in lower case: "&Name" gives Alt+N and
    // then "n".
    EXPECT_TRUE(walk.duplicates().first().startsWith(u"n:"));
    EXPECT_EQ(walk.users.value(QStringLiteral("k")).size(), 1);
    // Moves the button from n to x. Now n, x and k have one user each, and a second walk finds no
    // shared letter.
    button->setText(QStringLiteral("Ne&xt"));
    EXPECT_TRUE(KeyboardReach::walk(&window).duplicates().isEmpty());
}

} // namespace

namespace {

// Every control of the main window has a name a screen reader can say, on each of its pages.
TEST(Accessibility, EveryControlOfTheMainWindowHasAName) {
    ShellTestWindow w;
    auto* pages = w.window->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        // Pages other than the current one are hidden and would be skipped, so they are brought to
        // the front one after another.
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        const QStringList unnamed = KeyboardReach::unnamedControls(w.window.get());
        EXPECT_TRUE(unnamed.isEmpty()) << "page " << page << ":\n"
                                       << unnamed.join(u'\n').toStdString();
    }
    // The main regions also say what they are for.
    for (const char* name :
         {"tvBrowser", "editor", "sgMatrix", "imgScroll", "cboStyles", "seFontSize", "cboZoom"}) {
        auto* control = w.window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // The description is a text apart from the name checked above, so a control can pass there
        // and still fail here.
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << name;
    }
}

TEST(Accessibility, EveryControlOfTheDialogsHasAName) {
    // A copy, so the search form joins this test without being added to the list the keyboard
    // tests walk.
    QList<Dialog> all = dialogs();
    all.append({"Search Form", [] { return std::make_unique<TfrmSearchTool>(); }});
    for (const Dialog& dialog : all) {
        SCOPED_TRACE(dialog.name);
        std::unique_ptr<QWidget> window = dialog.make();
        window->show();
        QApplication::processEvents();
        const QStringList unnamed = KeyboardReach::unnamedControls(window.get());
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
    }
}

// Tab goes from the tree to the page tabs and into the page, then over the tool-bar boxes.
TEST(Accessibility, TabLeadsFromTheTreeToThePageAndThenToTheToolBarBoxes) {
    ShellTestWindow w;
    QWidget* start = w.window->findChild<QWidget*>(QStringLiteral("tvBrowser"));
    QStringList order;
    for (QWidget* at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain()) {
        // Keeps the widgets where Tab really stops. The focus policy is a set of bits: a strong
        // policy contains the Tab bit, while one that takes the focus by click alone does not.
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) &&
            !at->objectName().isEmpty())
            order << at->objectName();
    }
    // The first name is the one Qt gives to the tab bar inside a tab widget.
    const QStringList expected = {QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("editor"),
                                  QStringLiteral("cboStyles"),           QStringLiteral("cboFonts"),
                                  QStringLiteral("seFontSize"),          QStringLiteral("cboZoom")};
    // Positions have to rise, but other widgets may lie between them: 0, 1, 5 passes. A name that
    // is not found has position -1, which is not greater than the last one, so it fails too.
    qsizetype last = -1;
    for (const QString& name : expected) {
        const qsizetype at = order.indexOf(name);
        EXPECT_GT(at, last) << name.toStdString() << " in " << order.join(u' ').toStdString();
        last = at;
    }
}

} // namespace
