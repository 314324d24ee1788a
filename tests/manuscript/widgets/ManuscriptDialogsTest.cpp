/*
 * Exercises the snapshot, name check and writing progress dialogs, and the name warning in the
 * status bar, against a document session held by a fake window. A test that needs a document
 * builds its own ManuscriptWindow, puts text or nodes into the session, then opens a dialog on
 * that session or runs a command. Answers to prompts are queued on the fake prompter before the
 * call that asks for them. What a dialog should keep is read back from the session, not from its
 * widgets. The last two tests need no window, as they call static functions of the progress
 * dialog.
 */
#include "../../shell/widgets/FakeWindowContext.h"

#include "document/NodePages.h"
#include "document/Workspace.h"
#include "manuscript/NameCheck.h"
#include "manuscript/PageTextIndex.h"
#include "manuscript/Snapshots.h"
#include "manuscript/WritingHistory.h"
#include "manuscript/widgets/ManuscriptInstall.h"
#include "manuscript/widgets/TfrmCheckNames.h"
#include "manuscript/widgets/TfrmSnapshots.h"
#include "manuscript/widgets/TfrmWritingProgress.h"
#include "shell/widgets/StatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Fixed times keep the results independent of the day the tests run; the progress test also takes
// kMonday's date as its "today".
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 0));
const QDateTime kTuesday(QDate(2026, 3, 3), QTime(9, 0));

// The manuscript part in a window on Root (0) and "Scène" (1), showing node 1.
struct ManuscriptWindow {
    // The order of the members matters: session refers into fake, and pages and index are built on
    // session, so fake has to be constructed first and destroyed last.
    FakeWindowContext fake;
    DocumentSession& session = fake.window.session();
    NodePages pages{session};
    PageTextIndex index{session};

    // Node 1 has to be in the tree before SelectNodeById(1) can show it, and the manuscript part
    // is installed before that selection.
    ManuscriptWindow() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        session.tree().addNode(session.tree().item(0), QStringLiteral("Scène"), 1);
        installManuscript(fake.context, pages);
        pages.SelectNodeById(1);
    }
    // The body of a destructor runs before the members are destroyed, so the session is still
    // alive here.
    ~ManuscriptWindow() { Workspace::RemoveWorkspaceRoot(session); }

    // Stores a snapshot of node 1 from a temporary document, so its text can differ from the page
    // the session shows. The check is an EXPECT because a gtest ASSERT can't be used in a function
    // that returns a value.
    Snapshots::Snapshot snapshotOf(const QString& text, const QDateTime& when) {
        QTextDocument page;
        page.setPlainText(text);
        Snapshots::Snapshot taken;
        EXPECT_TRUE(Snapshots::take(session, 1, page, QStringLiteral("note ✓"), when, &taken));
        return taken;
    }
};

// The lines of a view with the marked ones in brackets.
QStringList markedLines(const QTextEdit& view) {
    // A line counts as marked when its block format has a background set at all; the colour is not
    // compared.
    QStringList lines;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        lines.append(b.blockFormat().hasProperty(QTextFormat::BackgroundBrush)
                         ? u'[' + b.text() + u']'
                         : b.text());
    return lines;
}

} // namespace

TEST(ManuscriptDialogs, SnapshotsShowTheDifferencesAndRestore) {
    ManuscriptWindow w;
    w.snapshotOf(QStringLiteral("Über alles\nsame line\nold ending"), kMonday);
    // Only the third line differs from the snapshot, so each view should mark that line and leave
    // the first two plain.
    w.session.textPage().setPlainText(QStringLiteral("Über alles\nsame line\nnew ending ✓"));
    // The dialog gets its time from this function, not from the system clock.
    TfrmSnapshots dialog(w.session, w.fake.prompter, 1, [] { return kTuesday; });
    ASSERT_EQ(dialog.snapshotList()->count(), 1);
    EXPECT_TRUE(dialog.snapshotList()->item(0)->text().contains(QStringLiteral("note ✓")));
    EXPECT_EQ(markedLines(*dialog.snapshotView()),
              (QStringList{QStringLiteral("Über alles"), QStringLiteral("same line"),
                           QStringLiteral("[old ending]")}));
    EXPECT_EQ(markedLines(*dialog.currentView()),
              (QStringList{QStringLiteral("Über alles"), QStringLiteral("same line"),
                           QStringLiteral("[new ending ✓]")}));

    w.fake.prompter.expectConfirm(QStringLiteral("Restore the snapshot"), true);
    EXPECT_TRUE(dialog.restoreChosen());
    EXPECT_EQ(w.session.textPage().toPlainText(),
              QStringLiteral("Über alles\nsame line\nold ending"));
    EXPECT_EQ(dialog.snapshotList()->count(), 2) << "the text replaced became a snapshot";

    // Restoring left two snapshots, so deleting the chosen one leaves one.
    w.fake.prompter.expectConfirm(QStringLiteral("Delete the snapshot"), true);
    dialog.deleteChosen();
    EXPECT_EQ(dialog.snapshotList()->count(), 1);
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(ManuscriptDialogs, TakeSnapshotAsksForANote) {
    ManuscriptWindow w;
    w.session.textPage().setPlainText(QStringLiteral("Draft"));
    // The spaces around the note are deliberate: the stored note is expected without them.
    w.fake.prompter.expectInput(QStringLiteral("Note"), QStringLiteral("  before the edit "));
    w.fake.commands().run(QStringLiteral("TreeTakeSnapshot"));
    // An empty optional plays the part of a cancelled prompt, so the second run must not add to
    // the list.
    w.fake.prompter.expectInput(QStringLiteral("Note"), std::nullopt);
    w.fake.commands().run(QStringLiteral("TreeTakeSnapshot"));
    const QList<Snapshots::Snapshot> listed = Snapshots::list(w.session, 1);
    ASSERT_EQ(listed.size(), 1) << "a cancelled note takes none";
    EXPECT_EQ(listed[0].note, QStringLiteral("before the edit"));
    EXPECT_TRUE(w.session.isModified());
}

TEST(ManuscriptDialogs, CheckNamesListsThePairsAndKeepsFurtherNames) {
    ManuscriptWindow w;
    QStandardItem* cast =
        w.session.tree().addNode(w.session.tree().item(0), QStringLiteral("Cast List"), 2);
    w.session.tree().addNode(cast, QStringLiteral("Jon"), 3);
    w.session.tree().addNode(cast, QStringLiteral("Anna"), 4);
    {
        TfrmCheckNames dialog(w.session, w.index);
        // Jon and Anna are not alike, and the list then holds one row saying so instead of staying
        // empty.
        EXPECT_EQ(dialog.pairList()->topLevelItemCount(), 1);
        EXPECT_TRUE(dialog.pairList()->topLevelItem(0)->text(0).startsWith(u"No names"));
        // The blank line between the names must not become a name: the list read back at the end
        // holds just John and Hannah.
        dialog.nameListBox()->setPlainText(QStringLiteral("John\n\nHannah"));
        dialog.checkAgain();
        ASSERT_EQ(dialog.pairList()->topLevelItemCount(), 2);
        EXPECT_EQ(dialog.pairList()->topLevelItem(0)->text(0) + u'/' +
                      dialog.pairList()->topLevelItem(0)->text(1),
                  QStringLiteral("Jon/John"));
        // Column 3 tells where each name of the pair comes from: Anna from the cast, Hannah from
        // the typed list.
        EXPECT_EQ(dialog.pairList()->topLevelItem(1)->text(3),
                  QStringLiteral("Anna: Cast List; Hannah: name list"));
    }
    // The dialog is already destroyed here, so the names can only come from the session.
    EXPECT_EQ(NameCheck::nameList(w.session),
              (QStringList{QStringLiteral("John"), QStringLiteral("Hannah")}));
}

TEST(ManuscriptDialogs, ACastNameLikeAnotherIsNotedInTheStatusBar) {
    ManuscriptWindow w;
    QStandardItem* cast =
        w.session.tree().addNode(w.session.tree().item(0), QStringLiteral("Cast List"), 2);
    w.session.tree().addNode(cast, QStringLiteral("Mara"), 3);
    // The node starts under a neutral name and the bar is cleared afterwards, so the message
    // checked below comes from the renaming alone.
    QStandardItem* added = w.session.tree().addNode(cast, QStringLiteral("New Node"), 4);
    QStatusBar& bar = w.fake.window.shell().statusBar().bar();
    bar.clearMessage();
    added->setText(QStringLiteral("Maria"));
    EXPECT_EQ(bar.currentMessage(),
              QStringLiteral("\"Maria\" may be confused with \"Mara\" (same sound, same first "
                             "letter (5 and 4 letters), one letter apart (i added))."));
    bar.clearMessage();
    // "Marian" is one letter away from "Maria", yet the root lies outside the cast list, so no
    // message may appear.
    w.session.tree().item(0)->setText(QStringLiteral("Marian")); // not in the cast
    EXPECT_TRUE(bar.currentMessage().isEmpty());
}

TEST(ManuscriptDialogs, WritingProgressShowsTargetsHistoryAndStreak) {
    ManuscriptWindow w;
    w.session.textPage().setPlainText(QStringLiteral("one two three four"));
    WritingHistory history;
    // The records are running totals, not words per day: 0 two days ago and 2 yesterday. With the
    // 4 words now on the page, yesterday and today each gain 2, which gives the chart's last two
    // values and a streak of 2 days.
    history.record(kMonday.date().addDays(-2), 0);
    history.record(kMonday.date().addDays(-1), 2);
    history.setTarget(1, 8);
    // Saved before the dialog is built, since the dialog is handed only the session and not this
    // object.
    ASSERT_TRUE(history.save(w.session));
    {
        TfrmWritingProgress dialog(w.session, w.index, kMonday.date());
        EXPECT_EQ(dialog.nodeTargetBox()->value(), 8);
        EXPECT_EQ(dialog.nodeProgress()->value(), 4);
        EXPECT_EQ(dialog.nodeProgress()->text(), QStringLiteral("4 of 8 words (50%)"));
        EXPECT_EQ(dialog.documentProgress()->text(), QStringLiteral("4 words, no target"));
        const QList<int> words = dialog.chart()->words();
        ASSERT_EQ(words.size(), TfrmWritingProgress::kChartDays);
        EXPECT_EQ(words.mid(words.size() - 2), (QList<int>{2, 2}));
        EXPECT_EQ(dialog.streakLabel()->text(), QStringLiteral("Streak: 2 days. Today: 2 words."));
        dialog.documentTargetBox()->setValue(1000);
        dialog.keepTargets();
    }
    EXPECT_EQ(WritingHistory::load(w.session).target(WritingHistory::kDocument), 1000);
}

TEST(ManuscriptDialogs, TheChartsDaysAreNamedInTheUsersLanguage) {
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back at the end for the tests that follow.
    const QLocale kept;
    const QDate day(2026, 12, 6);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TfrmWritingProgress::chartDayText(day), QStringLiteral("Dec 6"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Only the start is compared, as the rest of the German form depends on Qt's locale data.
    EXPECT_TRUE(TfrmWritingProgress::chartDayText(day).startsWith(QStringLiteral("Dez")))
        << TfrmWritingProgress::chartDayText(day).toStdString();
    QLocale::setDefault(kept);
}

TEST(ManuscriptDialogs, TheStreakLineSaysOneDayAndOneWordInTheSingular) {
    // Days and words choose their singular separately, and zero takes the plural.
    const struct {
        int days, words;
        const char* text;
    } cases[] = {
        {1, 1, "Streak: 1 day. Today: 1 word."},
        {1, 25, "Streak: 1 day. Today: 25 words."},
        {0, 0, "Streak: 0 days. Today: 0 words."},
        {3, 1, "Streak: 3 days. Today: 1 word."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmWritingProgress::streakText(c.days, c.words), QString::fromLatin1(c.text))
            << c.days << " " << c.words;
}
