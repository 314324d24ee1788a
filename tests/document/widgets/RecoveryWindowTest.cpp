/*
 * Starts the main window on a workspace left behind by a killed program and checks both answers to
 * the recovery question. A scripted prompter answers for the user, so the answer has to be queued
 * before the window is created. Yes must bring back the unsaved text under its own document path,
 * and No must open the document given on the command line.
 */
#include "app/MainWindowParts.h"
#include "document/DocumentFile.h"
#include "shell/widgets/TfrmBrindle.h"

#include "document/RecoveryTestSupport.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kQuestion =
    QStringLiteral("Varnel was closed unexpectedly while editing story.bnl. Recover the unsaved "
                   "changes?");

} // namespace

// The start asks about the work a killed program left; Recover shows it in place of the
// document named on the command line, and saving writes the original file.
TEST(RecoveryWindow, TheStartOffersTheUnsavedWorkOfAKilledProgram) {
    for (const bool recover : {true, false}) {
        SCOPED_TRACE(recover ? "recover" : "discard");
        const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
        const QString other = savedDocument(TestEnvironment::freshDir(), QStringLiteral("other"));
        const QString root = workspaceOfAKilledProgram(path, QStringLiteral("typed, then killed"));
        ScriptedPrompter prompter;
        prompter.expectConfirmOrCancel(kQuestion,
                                       recover ? Prompter::Answer::Yes : Prompter::Answer::No);
        auto window = createMainWindow({other}, &prompter);
        // The old workspace is gone after the start whichever answer was given, so a later start
        // finds nothing there to offer again.
        EXPECT_FALSE(QFileInfo::exists(root));
        DocumentSession& session = window->session();
        if (!recover) {
            EXPECT_EQ(session.documentPath(), other);
            EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("other"));
            continue;
        }
        EXPECT_EQ(session.documentPath(), path);
        // The recovered text is not in story.bnl yet, so the session has to count as modified
        // until the save below.
        EXPECT_TRUE(session.isModified());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("story.bnl - Varnel"));
        EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("typed, then killed"));
        window->startAndClose().fileSave();
        EXPECT_FALSE(session.isModified());
        EXPECT_EQ(rootText(path), QStringLiteral("typed, then killed"));
    }
}
