/*
 * Drives the spelling dialog, the spell-check commands and the live marks through real widgets. A
 * command blocks in its modal dialog, so a script object polls from inside that dialog's event
 * loop and plays the user, one prepared step for each stop. The marks are checked twice, as
 * reported positions and as red pixels in the viewport. Fixtures bring lists, service, prompter
 * and editor together, and one of the closing tests holds the run and the marks to the same words.
 */
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/SpellingMarks.h"
#include "formats/RtfFile.h"
#include "spelling/SpellingService.h"
#include "spelling/widgets/SpellCheckCommands.h"
#include "spelling/widgets/TfrmSpell.h"

#include "ScriptedPrompter.h"
#include "spelling/SpellingTestLists.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Lists where "teh" and "the" share the code T and "cat" is known.
SpellingTestLists makeLists() {
    // toe is a suggestion word that the dictionary does not have, so a suggestion need not be a
    // dictionary word.
    return SpellingTestLists({"a", "cat", "dog", "mat", "on", "sat", "the", "tea"},
                             {"the", "tea", "toe"});
}

QPushButton* button(QDialog& dialog, const char* name) {
    auto* found = dialog.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Answers each spelling dialog that shows, in turn, and remembers what each stop showed.
class DialogScript : public QObject {
public:
    using Step = std::function<void(TfrmSpell&)>;

    DialogScript(RichEditor& editor, std::deque<Step> steps)
        : m_editor(editor), m_steps(std::move(steps)) {
        // The script has to exist before the command is started: the command does not return while
        // a dialog is open, and this timer then fires from the dialog's own event loop.
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
        m_timer.start();
    }
    // A step left over means that the run stopped at fewer words than the test expected. The check
    // comes when the script goes out of scope, so a test need not ask for it.
    ~DialogScript() override { EXPECT_TRUE(m_steps.empty()) << "dialogs that never showed"; }

    // These three lists grow together, one entry for each stop, taken before the step acts on the
    // dialog. They can still be read after the run.
    QStringList words;
    QList<QStringList> suggestions;
    QStringList highlighted;

private:
    void poll() {
        // With no modal window, or with another kind on top, the poll does nothing and tries again
        // at the next tick.
        auto* dialog = qobject_cast<TfrmSpell*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        words.append(dialog->notFound());
        suggestions.append(dialog->suggestions());
        // The run selects the word in the editor while the dialog is open, so the selection shows
        // what the user sees highlighted.
        highlighted.append(m_editor.textCursor().selectedText());
        // A stop nobody planned is cancelled, because an unanswered dialog would keep the test
        // waiting for good.
        if (m_steps.empty()) {
            ADD_FAILURE() << "unexpected stop at " << dialog->notFound().toStdString();
            button(*dialog, "btnCancel")->click();
            return;
        }
        // The step leaves the queue before it runs. Should it run an event loop itself, a poll in
        // between would find the next step and not the same one again.
        Step step = m_steps.front();
        m_steps.pop_front();
        step(*dialog);
    }

    RichEditor& m_editor;
    std::deque<Step> m_steps;
    QTimer m_timer;
};

// The step keeps the bare pointer, so the name must live as long as the script; the string
// literals used here do.
DialogScript::Step press(const char* name) {
    return [name](TfrmSpell& dialog) { button(dialog, name)->click(); };
}

// An editor with the spell-check commands around it, as the window connects them.
struct SpellCommandFixture {
    SpellingTestLists test = makeLists();
    SpellingService spelling;
    ScriptedPrompter prompter;
    RichEditor editor;
    // The window's callbacks in the order they were called. Tests look for single entries, count
    // them, or compare the end of the list.
    QStringList steps;
    // Declared last because it is given the service, the prompter and the editor, and its
    // callbacks write to steps. Members are destroyed in reverse order, so those outlive it.
    SpellCheckCommands commands{SpellCheckCommands::Window{
        spelling, prompter, &editor, [this] { return &editor; },
        [this] { steps.append(QStringLiteral("focus")); },
        [this] { steps.append(QStringLiteral("changed")); },
        [this] { steps.append(QStringLiteral("modified")); },
        [this](int percent) { steps.append(QStringLiteral("progress %1").arg(percent)); },
        [this] { steps.append(QStringLiteral("idle")); }}};

    explicit SpellCommandFixture(const QString& text) {
        // Reads the lists at once, so a run finds them ready unless the test starts another load.
        spelling.loadNow(test.dir);
        editor.setPlainText(text);
    }
};

} // namespace

// --- The dialog ------------------------------------------------------------------------------

TEST(TfrmSpell, HasItsControlsAndShowsALookup) {
    SpellingTestLists test = makeLists();
    ScriptedPrompter prompter;
    TfrmSpell dialog(test.lists, prompter);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Spell Checker"));
    const std::pair<const char*, const char*> captions[] = {
        {"btnReplace", "&Replace"}, {"btnReplaceAll", "&Replace All"}, {"btnAdd", "&Add"},
        {"btnIgnore", "&Ignore"},   {"btnIgnoreAll", "Ignore A&ll"},   {"btnCancel", "&Cancel"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(dialog, name)->text(), QString::fromUtf8(caption));
    QStringList labels;
    // Each label is paired with its buddy, the control that gets the focus when the label's
    // mnemonic key is pressed. The expected order is the one in which findChildren meets the
    // labels.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text() + u"->" + (label->buddy() ? label->buddy()->objectName() : ""));
    EXPECT_EQ(labels, QStringList({"&Not Found->txtNotFound", "Replace &With->txtReplace",
                                   "S&uggestions->lbSuggest"}));

    // showLookup leaves Replace With empty, unlike Enter in the Not Found box, which puts the
    // closest suggestion there.
    dialog.showLookup(test.lists.CheckWord(QStringLiteral(" teh")));
    EXPECT_EQ(dialog.notFound(), QStringLiteral(" teh")); // as it was passed
    EXPECT_EQ(dialog.replacement(), QString());
    EXPECT_EQ(dialog.suggestions(), QStringList({"the", "tea", "toe"}));

    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbSuggest"));
    dialog.lbSuggestDblClick(list->item(1));
    EXPECT_EQ(dialog.replacement(), QStringLiteral("tea"));
    dialog.lbSuggestDblClick(nullptr); // a click on no entry
    EXPECT_EQ(dialog.replacement(), QStringLiteral("tea"));
}

TEST(TfrmSpell, EnterInNotFoundLooksUpTheTypedWord) {
    SpellingTestLists test = makeLists();
    ScriptedPrompter prompter;
    TfrmSpell dialog(test.lists, prompter);
    dialog.show();
    auto* notFound = dialog.findChild<QLineEdit*>(QStringLiteral("txtNotFound"));
    notFound->setText(QStringLiteral("Teh"));
    QTest::keyClick(notFound, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()); // the key is swallowed: no button was pressed
    // The capital of Teh is carried over to the suggestions. Toe is absent here, though showLookup
    // and the menu of the marks list all three words.
    EXPECT_EQ(dialog.suggestions(), QStringList({"The", "Tea"})); // closest first
    EXPECT_EQ(dialog.replacement(), QStringLiteral("The"));
    // A known word empties the suggestions and the replacement.
    notFound->setText(QStringLiteral("cat"));
    // Key_Return above is the main key and Key_Enter the one on the number pad; both have to start
    // the look-up.
    QTest::keyClick(notFound, Qt::Key_Enter);
    EXPECT_TRUE(dialog.suggestions().isEmpty());
    EXPECT_TRUE(dialog.replacement().isEmpty());
}

TEST(TfrmSpell, ButtonsCloseWithTheirResultCodes) {
    SpellingTestLists test = makeLists();
    ScriptedPrompter prompter;
    // Cancel and Escape share the code Stop, while the close box gives Close, the code that Add
    // ends with too. The caller can therefore tell Cancel from a closed window, but not a closed
    // window from Add by the code alone.
    const std::pair<const char*, SpellAnswer> cases[] = {
        {"btnReplace", SpellAnswer::Replace}, {"btnReplaceAll", SpellAnswer::ReplaceAll},
        {"btnIgnore", SpellAnswer::Ignore},   {"btnIgnoreAll", SpellAnswer::IgnoreAll},
        {"btnCancel", SpellAnswer::Stop},     {"close box", SpellAnswer::Close},
        {"Escape", SpellAnswer::Stop}};
    for (const auto& [name, answer] : cases) {
        TfrmSpell dialog(test.lists, prompter);
        const QString control = QString::fromUtf8(name);
        // exec does not return until the dialog closes, so the action is queued beforehand and
        // runs once the dialog's event loop does. The name is copied into the lambda.
        QTimer::singleShot(0, &dialog, [&dialog, control] {
            if (control == u"close box")
                dialog.close();
            else if (control == u"Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton*>(control)->click();
        });
        EXPECT_EQ(dialog.exec(), int(answer)) << name;
    }
}

TEST(TfrmSpell, AddWritesTheCustomWordsAndClosesUnlessSavingFails) {
    SpellingTestLists test = makeLists();
    ScriptedPrompter prompter;
    {
        TfrmSpell dialog(test.lists, prompter);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtNotFound"))
            ->setText(QStringLiteral(" Zorb"));
        QTimer::singleShot(0, &dialog, [&dialog] { button(dialog, "btnAdd")->click(); });
        EXPECT_EQ(dialog.exec(), int(SpellAnswer::Close));
        // " Zorb" is stored without its space, in lower case, with CR LF at the end of the line.
        EXPECT_EQ(TestFiles::readBytes(test.dir + u"english.cust"), QByteArray("zorb\r\n"));
    }
    // The custom file cannot be written: the error is shown and the dialog stays open.
    QFile::remove(test.dir + u"english.cust");
    // A folder under the file's name makes opening it for writing fail whatever rights the tests
    // run with.
    ASSERT_TRUE(QDir().mkpath(test.dir + u"english.cust"));
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("english.cust"));
    TfrmSpell dialog(test.lists, prompter);
    // All of this happens inside exec. The click on Add returns after the prompter has taken the
    // error, the dialog is found still open, and Cancel then ends exec with Stop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        button(dialog, "btnAdd")->click();
        EXPECT_TRUE(dialog.isVisible());
        button(dialog, "btnCancel")->click();
    });
    EXPECT_EQ(dialog.exec(), int(SpellAnswer::Stop));
    EXPECT_TRUE(prompter.done());
    EXPECT_TRUE(test.lists.isCustomWord(u"zorb")); // kept in memory
}

// --- The commands ----------------------------------------------------------------------------

TEST(SpellCheckCommands, DocumentRunHighlightsEachWordAndEndsWithTheMessage) {
    SpellCommandFixture f(QStringLiteral("Teh cat sat on teh mat"));
    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("Spell Check Complete"));
    DialogScript script(f.editor, {[](TfrmSpell& dialog) {
                                       auto* list = dialog.findChild<QListWidget*>(
                                           QStringLiteral("lbSuggest"));
                                       // The double click copies The into Replace With, which
                                       // Replace then puts on the page.
                                       dialog.lbSuggestDblClick(list->item(0));
                                       button(dialog, "btnReplace")->click();
                                   },
                                   press("btnReplaceAll")});
    f.commands.ToolsSpellCheckExecute();
    // Replace changes the one place it stopped at, so the later teh gets a stop of its own.
    EXPECT_EQ(script.words, QStringList({"Teh", "teh"}));
    EXPECT_EQ(script.highlighted, QStringList({"Teh", "teh"}));
    EXPECT_TRUE(script.suggestions.at(0).contains(QStringLiteral("The")));
    // Replace All with an empty Replace With box deletes the word.
    EXPECT_EQ(f.editor.toPlainText(), QStringLiteral("The cat sat on  mat"));
    EXPECT_TRUE(f.prompter.done());
    // One call for each of the two replacements.
    EXPECT_EQ(f.steps.count(QStringLiteral("modified")), 2);
    // A run that reaches its end and one that is cancelled both close with changed and then idle.
    EXPECT_EQ(f.steps.mid(f.steps.size() - 2), QStringList({"changed", "idle"}));
    EXPECT_TRUE(f.steps.contains(QStringLiteral("progress 50")));
}

TEST(SpellCheckCommands, EmptyPageOrSelectionDoesNothing) {
    // No script is set up, since no dialog may open here. The missing idle shows that no run was
    // started, as a run would report it at its end.
    SpellCommandFixture f{QString()};
    f.commands.ToolsSpellCheckExecute();
    f.editor.setPlainText(QStringLiteral("teh"));
    f.commands.ToolsSpellSelectionExecute(); // nothing selected
    EXPECT_TRUE(f.prompter.seen().isEmpty());
    EXPECT_FALSE(f.steps.contains(QStringLiteral("idle")));
}

TEST(SpellCheckCommands, SelectionRunChecksOnlyTheSelection) {
    SpellCommandFixture f(QStringLiteral("teh cat teh"));
    // Characters 8 to 10 are the second teh. The first one lies outside the selection, so it must
    // neither cause a stop nor be changed by Replace All.
    f.editor.setSelection(8, 3);
    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("Spell Check Complete"));
    DialogScript script(f.editor, {[](TfrmSpell& dialog) {
                            dialog.findChild<QLineEdit*>(QStringLiteral("txtReplace"))
                                ->setText(QStringLiteral("the"));
                            button(dialog, "btnReplaceAll")->click();
                        }});
    f.commands.ToolsSpellSelectionExecute();
    EXPECT_EQ(script.words, QStringList({"teh"}));
    EXPECT_EQ(f.editor.toPlainText(), QStringLiteral("teh cat the"));
}

TEST(SpellCheckCommands, CancelEndsQuietlyAndAFailedLookUpWithTheError) {
    {
        // The word stands here twice, so a run that went on after Cancel would stop again and the
        // script would report it.
        SpellCommandFixture f(QStringLiteral("teh teh"));
        DialogScript script(f.editor, {press("btnCancel")});
        f.commands.ToolsSpellCheckExecute();
        EXPECT_EQ(script.words.size(), 1);
        EXPECT_TRUE(f.prompter.seen().isEmpty()) << "no Spell Check Complete after Cancel";
        EXPECT_EQ(f.steps.mid(f.steps.size() - 2), QStringList({"changed", "idle"}));
    }
    SpellCommandFixture f(QStringLiteral("cat teh"));
    // The hash file still lists the code of teh, but its line in the table is gone. The fixture
    // has already read the lists, so they must be loaded again for the run to meet this.
    f.test.write(QStringLiteral("english.table"), {});
    f.spelling.loadNow(f.test.dir);
    f.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("english.table"));
    f.commands.ToolsSpellCheckExecute();
    EXPECT_TRUE(f.prompter.done());
    EXPECT_FALSE(f.steps.contains(QStringLiteral("idle")));
}

// A close of the window ends a running check before its next word, without the closing message.
TEST(SpellCheckCommands, AStopAskedByTheWindowEndsTheRunQuietly) {
    SpellCommandFixture f(QStringLiteral("teh cat teh"));
    // The result tells whether there was a run to stop: false before it, true from inside its
    // dialog, and false again afterwards.
    EXPECT_FALSE(f.commands.stopRunning()) << "nothing runs";
    DialogScript script(f.editor, {[&f](TfrmSpell& dialog) {
                            EXPECT_TRUE(f.commands.stopRunning());
                            // The dialog is open when the stop is asked for, so the step answers
                            // it like any other. The second teh would be the next stop.
                            button(dialog, "btnIgnore")->click();
                        }});
    f.commands.ToolsSpellCheckExecute();
    EXPECT_EQ(script.words, QStringList({"teh"})) << "no second stop";
    EXPECT_TRUE(f.prompter.seen().isEmpty()) << "no Spell Check Complete";
    EXPECT_EQ(f.steps.constLast(), QStringLiteral("idle"));
    EXPECT_FALSE(f.commands.stopRunning()) << "the run has ended";
}

TEST(SpellCheckCommands, WaitsForListsStillBeingRead) {
    SpellCommandFixture f(QStringLiteral("teh"));
    SpellingTestLists other({"cat"}, {"the"});
    // The fixture's own lists are loaded by now, and this starts a second read. teh is unknown in
    // both sets, so it is the dictionary compared at the end that shows which one the run left in
    // place.
    f.spelling.startLoading(other.dir);
    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("Spell Check Complete"));
    DialogScript script(f.editor, {press("btnIgnore")});
    f.commands.ToolsSpellCheckExecute();
    EXPECT_EQ(script.words, QStringList({"teh"}));
    EXPECT_EQ(f.spelling.lists().dictWords(), QStringList({"cat"}));
}

// --- The live marks ---------------------------------------------------------------------------

namespace {

struct MarksFixture {
    SpellingTestLists test = makeLists();
    SpellingService spelling;
    ScriptedPrompter prompter;
    RichEditor editor;
    // Declared last so that it is destroyed before the editor, the service and the prompter it was
    // given.
    std::unique_ptr<SpellingMarks> marks =
        std::make_unique<SpellingMarks>(editor, spelling, prompter);

    explicit MarksFixture(const QString& text, bool load = true) {
        if (load)
            spelling.loadNow(test.dir);
        // Marks cover the visible lines, so the view needs its size and the page must be shown and
        // laid out before a test asks for them.
        editor.resize(400, 200);
        editor.setPlainText(text);
        editor.show();
        QApplication::processEvents();
    }

    // Red pixels of the viewport inside the columns of [start, end) of the first line.
    int redPixelsUnder(int start, int end) {
        const QImage image = editor.viewport()->grab().toImage();
        QTextCursor cursor(editor.document());
        cursor.setPosition(start);
        // The left edge of the caret's rectangle turns a text position into a pixel column. The
        // rows come from the rectangle at end, so both positions must stand on the same line.
        const int x1 = editor.cursorRect(cursor).left();
        cursor.setPosition(end);
        const QRect line = editor.cursorRect(cursor);
        const int x2 = line.left();
        int red = 0;
        // Four more rows below the line take in the wave under the letters, and the image height
        // keeps the loop inside the picture.
        for (int y = line.top(); y < std::min(image.height(), line.bottom() + 4); ++y)
            for (int x = x1; x < x2; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Thresholds rather than one exact colour, because smoothing blends the wave into
                // the background: (200, 80, 80) counts, (255, 200, 200) does not.
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                    ++red;
            }
        return red;
    }
};

QList<std::pair<int, int>> spans(const QList<PageWords::Match>& marks) {
    QList<std::pair<int, int>> result;
    for (const PageWords::Match& m : marks)
        result.append({m.start, m.length});
    return result;
}

} // namespace

TEST(SpellingMarks, UnknownWordsAreMarkedAndKnownOnesAreNot) {
    MarksFixture f(QStringLiteral("Teh cat sat\nthe dog zorb"));
    // Positions run through the whole document, with one for the line break: "Teh cat sat" and its
    // break take 12, "the dog " takes 8, so zorb starts at 20.
    EXPECT_EQ(spans(f.marks->visibleMarks()), (QList<std::pair<int, int>>{{0, 3}, {20, 4}}));
    EXPECT_GT(f.redPixelsUnder(0, 3), 3);
    EXPECT_EQ(f.redPixelsUnder(4, 11), 0);

    f.marks->setEnabled(false);
    EXPECT_TRUE(f.marks->visibleMarks().isEmpty());
    EXPECT_EQ(f.redPixelsUnder(0, 3), 0);
}

TEST(SpellingMarks, NothingIsMarkedBeforeTheListsAreRead) {
    MarksFixture f(QStringLiteral("Teh cat"), false);
    EXPECT_TRUE(f.marks->visibleMarks().isEmpty());
    // Neither the text nor the view changes after this; reading the lists is enough to bring the
    // mark.
    f.spelling.loadNow(f.test.dir);
    EXPECT_EQ(f.marks->visibleMarks().size(), 1);
}

TEST(SpellingMarks, TheWordBeingTypedWaitsUntilTheWriterMovesOn) {
    MarksFixture f{QString()};
    f.editor.setFocus();
    QTest::keyClicks(&f.editor, QStringLiteral("Teh"));
    // The caret still stands at the end of Teh, so the word counts as unfinished. The space typed
    // next moves it on, and the mark appears.
    EXPECT_TRUE(f.marks->visibleMarks().isEmpty());
    QTest::keyClicks(&f.editor, QStringLiteral(" cat"));
    EXPECT_EQ(spans(f.marks->visibleMarks()), (QList<std::pair<int, int>>{{0, 3}}));
}

TEST(SpellingMarks, MarksNeverReachThePageOrItsRtf) {
    MarksFixture f(QStringLiteral("Teh cat zorb"));
    ASSERT_EQ(f.marks->visibleMarks().size(), 2);
    const QString withMarks = TestEnvironment::freshDir() + u"/marked.rtf";
    ASSERT_TRUE(RtfFile::save(withMarks, *f.editor.document()));
    f.marks->setEnabled(false);
    const QString without = TestEnvironment::freshDir() + u"/plain.rtf";
    ASSERT_TRUE(RtfFile::save(without, *f.editor.document()));
    const QByteArray rtf = TestFiles::readBytes(withMarks);
    // The two files must match byte for byte. The search for the underline code also catches an
    // underline that both of them might hold.
    EXPECT_EQ(rtf, TestFiles::readBytes(without));
    EXPECT_FALSE(rtf.contains("\\ul"));
    QTextCursor cursor(f.editor.document());
    // charFormat describes the character before the position, so 1 asks about the T of Teh.
    cursor.setPosition(1);
    EXPECT_FALSE(cursor.charFormat().fontUnderline());
    // Showing marks or switching them off is not an edit, so the document must not count as
    // changed.
    EXPECT_FALSE(f.editor.document()->isModified());
}

TEST(SpellingMarks, MenuOffersSuggestionsIgnoreAndAdd) {
    MarksFixture f(QStringLiteral("Teh cat teh"));
    QMenu editorMenu;
    editorMenu.addAction(QStringLiteral("Cu&t"));
    f.marks->setEditorMenu(&editorMenu);

    const PageWords::Match word = f.marks->markAt(1);
    ASSERT_TRUE(word.found());
    EXPECT_FALSE(f.marks->markAt(5).found()); // "cat"
    // The test owns the menu and destroys it before the editor that is passed along, because the
    // fixture was declared earlier.
    std::unique_ptr<QMenu> menu(f.marks->menuFor(word, &f.editor));
    QStringList entries;
    for (QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(entries,
              QStringList({"The", "Tea", "Toe", "|", "Ignore", "Add to Dictionary", "|", "Cu&t"}));
    // Replaces just the word the menu was opened for; the teh at the end stays for the second
    // menu.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(f.editor.toPlainText(), QStringLiteral("The cat teh"));

    // The replacement kept the length, so the second teh still covers 8 to 10 and position 9 lies
    // inside it. Counted from the end, the entries are Cut, a separator and then Add, so size - 3
    // finds Add however many suggestions come first.
    std::unique_ptr<QMenu> second(f.marks->menuFor(f.marks->markAt(9), &f.editor));
    second->actions().at(second->actions().size() - 3)->trigger(); // Add to Dictionary
    EXPECT_EQ(TestFiles::readBytes(f.test.dir + u"english.cust"), QByteArray("teh\r\n"));
    EXPECT_TRUE(f.marks->visibleMarks().isEmpty());
}

TEST(SpellingMarks, IgnoreUnmarksTheWordEverywhereInThisRun) {
    MarksFixture f(QStringLiteral("zorb cat Zorb"));
    ASSERT_EQ(f.marks->visibleMarks().size(), 2);
    std::unique_ptr<QMenu> menu(f.marks->menuFor(f.marks->markAt(0), &f.editor));
    for (QAction* action : menu->actions())
        if (action->text() == u"Ignore")
            action->trigger();
    // Ignoring zorb covers Zorb as well, as letter case does not count.
    EXPECT_TRUE(f.marks->visibleMarks().isEmpty());
    // The ignored word is kept in memory alone; nothing goes into the custom word file.
    EXPECT_FALSE(QFile::exists(f.test.dir + u"english.cust"));
}

TEST(SpellingMarks, OnlyTheVisibleLinesOfALongPageAreChecked) {
    QString text;
    // Each line holds one unknown word after the eight characters of "cat sat ", so the number of
    // marks is the number of lines checked and the first mark starts at 8.
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("cat sat zorb%1\n").arg(i);
    MarksFixture f(text);
    const QList<PageWords::Match> marks = f.marks->visibleMarks();
    ASSERT_GT(marks.size(), 0);
    EXPECT_LT(marks.size(), 40); // a 200-pixel view holds a few lines, not 2000
    EXPECT_EQ(marks.first().start, 8);
    // Scrolled down, the marks follow the view.
    f.editor.verticalScrollBar()->setValue(f.editor.verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    const QList<PageWords::Match> middle = f.marks->visibleMarks();
    ASSERT_GT(middle.size(), 0);
    // The first 1000 lines take 15890 characters, so the middle of the page lies well past 10000,
    // where marks left from the top could not be.
    EXPECT_GT(middle.first().start, 10000);
    EXPECT_LT(middle.size(), 40);
}

TEST(SpellingMarks, MarksFollowAParagraphFormatChangeAndTheLastWordStaysMarked) {
    MarksFixture f(QStringLiteral("the cat zorb"));
    // The caret stands at the end of zorb as it would after typing, but the text was set and not
    // typed, so the mark must stay.
    f.editor.moveCursor(QTextCursor::End); // the caret after the paragraph's last word
    ASSERT_GT(f.redPixelsUnder(8, 12), 3);
    QTextCursor cursor = f.editor.textCursor();
    QTextBlockFormat indented;
    indented.setLeftMargin(80);
    // The margin moves the words 80 pixels to the right without changing the text. The reported
    // span stays at 8 and 4, while the painted wave has to move along.
    cursor.mergeBlockFormat(indented); // as a paragraph style or the indent commands do
    QApplication::processEvents();
    EXPECT_EQ(spans(f.marks->visibleMarks()), (QList<std::pair<int, int>>{{8, 4}}));
    EXPECT_GT(f.redPixelsUnder(8, 12), 3) << "the wave lies under the word where it now stands";
    EXPECT_EQ(f.redPixelsUnder(0, 7), 0);
}

// --- The run and the marks together ------------------------------------------------------------

TEST(SpellCheckCommands, TheRunStopsAtExactlyTheWordsTheMarksShow) {
    // marker-ch33-b stays one word and 1984 has no letter to check. The apostrophe leaves the s of
    // cat's as a word, and the long dash parts qqq from a, which is known.
    SpellCommandFixture f(QString::fromUtf8(
        "\u201cTeh\u201d cat\u2019s \u2018dog\u2019 \u00c9mile [marker-ch33-b] zorb\u2026 1984 "
        "qqq\u2014a mat"));
    // visibleMarks covers the visible lines while the run covers the page, so the view must hold
    // all the text for the two to match.
    f.editor.resize(600, 200);
    f.editor.show();
    SpellingMarks marks(f.editor, f.spelling, f.prompter);
    QApplication::processEvents();
    QStringList marked;
    for (const PageWords::Match& m : marks.visibleMarks())
        marked.append(f.editor.toPlainText().mid(m.start, m.length));
    EXPECT_EQ(marked, QStringList({"Teh", "s", "\u00c9mile", "marker-ch33-b", "zorb", "qqq"}));
    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("Spell Check Complete"));
    // One Ignore for each marked word: a stop too few leaves a step for the destructor to report,
    // and a stop too many finds the queue empty.
    std::deque<DialogScript::Step> ignoreEach(marked.size(), press("btnIgnore"));
    DialogScript script(f.editor, ignoreEach);
    f.commands.ToolsSpellCheckExecute();
    EXPECT_EQ(script.words, marked);
    EXPECT_EQ(script.highlighted, marked);
}

TEST(SpellCheckCommands, AddSavesTheWordAndTheRunGoesOnToTheNextOne) {
    SpellCommandFixture f(QString::fromUtf8("Zo\u00eb cat recieve Zo\u00eb"));
    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("Spell Check Complete"));
    DialogScript script(f.editor, {press("btnAdd"), press("btnIgnore")});
    f.commands.ToolsSpellCheckExecute();
    // The second Zoë causes no stop, since Add made the word known at once. The dialog closes with
    // the same code as its close box, yet the run goes on to recieve.
    EXPECT_EQ(script.words, QStringList({QString::fromUtf8("Zo\u00eb"), "recieve"}));
    EXPECT_TRUE(f.prompter.done());
    // The letter ë is written as the single byte EB; UTF-8 would take two.
    EXPECT_EQ(TestFiles::readBytes(f.test.dir + u"english.cust"), QByteArray("zo\xeb\r\n"));
}
