/*
 * Drives spelling through a whole shell window: the F7 spell check dialog, and the live marks with
 * the option that turns them off. The fixture points the program directory at small word lists
 * before the window is built, then waits until the spelling service has loaded them. The dialog is
 * modal, so its answer is handed to a polling timer before the key is pressed and runs while that
 * key press is still being handled.
 */
#include "shell/widgets/ShellTestWindow.h"

#include "editing/widgets/SpellingMarks.h"
#include "platform/AppSettings.h"
#include "platform/ProgramDir.h"
#include "spelling/SpellingService.h"
#include "spelling/SpellingTestLists.h"
#include "spelling/widgets/TfrmSpell.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A window whose program directory holds small spelling lists, read as at start-up.
struct SpellingWindow {
    SpellingTestLists lists{{"a", "cat", "the"}, {"the", "tea"}};
    // Member order matters here: the lists exist before the override names their directory, and
    // the override is set before the window is built. Destruction runs the other way, so the
    // window is gone before the directory is put back.
    struct UseListsDir {
        explicit UseListsDir(const QString& dir) { ProgramDir::setOverride(dir); }
        ~UseListsDir() { ProgramDir::setOverride(TestEnvironment::programDir()); }
    } useDir{lists.dir};
    ShellTestWindow w;

    SpellingWindow() {
        auto* service = w.window->findChild<SpellingService*>(QStringLiteral("spellingService"));
        EXPECT_NE(service, nullptr);
        if (service && !service->isLoaded()) {
            // Waiting runs the event loop for up to 10000 ms. A timeout fails the test but does
            // not stop it.
            QSignalSpy loaded(service, &SpellingService::listsLoaded);
            EXPECT_TRUE(loaded.wait(10000));
        }
    }
    SpellingMarks* marks() {
        return w.window->findChild<SpellingMarks*>(QStringLiteral("spellingMarks"));
    }
};

// Runs `answer` on the spelling dialog once it shows (the run lets events through before it).
void whenSpellDialogShows(const std::function<void(TfrmSpell&)>& answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    // The lambda holds its own copies, because this function returns before the first tick.
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<TfrmSpell*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the answer runs, so that events handled during the answer cannot start it
        // a second time. The timer is deleted later because its own signal is still being
        // delivered.
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

} // namespace

TEST(SpellingWindow, F7OpensTheSpellCheckerWithSuggestionsAndEndsWithTheMessage) {
    SpellingWindow s;
    s.w.setText(QStringLiteral("Teh cat"));
    QStringList suggestions;
    QString highlighted;
    whenSpellDialogShows([&](TfrmSpell& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Spell Checker"));
        suggestions = dialog.suggestions();
        highlighted = s.w.editor->textCursor().selectedText();
        dialog.findChild<QPushButton*>(QStringLiteral("btnIgnore"))->click();
    });
    s.w.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                               QStringLiteral("Spell Check Complete"));
    // Returns only after the dialog and the closing message are done, so the captured variables
    // are filled by the checks below.
    QTest::keyClick(s.w.editor, Qt::Key_F7);
    // The list holds "the" in lower case; the suggestion takes over the capital of "Teh".
    EXPECT_TRUE(suggestions.contains(QStringLiteral("The")));
    EXPECT_EQ(highlighted, QStringLiteral("Teh"));
    EXPECT_TRUE(s.w.prompter.done());
}

TEST(SpellingWindow, LiveMarksAreOnByDefaultAndTheOptionIsKept) {
    {
        SpellingWindow s;
        s.w.setText(QStringLiteral("Teh cat"));
        ASSERT_NE(s.marks(), nullptr);
        QAction* option = s.w.action("ToolsLiveSpelling");
        EXPECT_TRUE(option->isChecked());
        // "cat" is in the list and "Teh" is not, which leaves one mark.
        EXPECT_EQ(s.marks()->visibleMarks().size(), 1);
        option->trigger();
        EXPECT_FALSE(option->isChecked());
        EXPECT_TRUE(s.marks()->visibleMarks().isEmpty());
        s.w.window->close();
    }
    auto settings = AppSettings::general();
    // The fallback is true, so only a stored false passes.
    EXPECT_FALSE(settings->value(QStringLiteral("LiveSpelling"), true).toBool());
    SpellingWindow again;
    EXPECT_FALSE(again.w.action("ToolsLiveSpelling")->isChecked());
    EXPECT_FALSE(again.marks()->isEnabled());
    // Turns the option back on, since the setting outlives the window and would reach later tests.
    again.w.action("ToolsLiveSpelling")->trigger();
    again.w.window->close();
}
