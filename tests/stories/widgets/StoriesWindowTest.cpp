/*
 * Runs the story commands through a whole window, from a key or an action to the tree, the
 * selection, the shown page and the files on disk. Tests that need templates copy them into the
 * program directory before the window is made. The modal Add Story dialog is answered by a timer
 * queued ahead of the command, while name prompts and warnings go through the window's scripted
 * prompter, which is also set up first.
 */
#include "shell/widgets/ShellTestWindow.h"

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TreeShape.h"
#include "platform/ProgramDir.h"
#include "stories/widgets/TfrmAddStory.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The shipped templates in the program directory the window sees.
void shipTemplates() {
    const QString target = ProgramDir::path() + QStringLiteral("Templates/");
    // Copying a file does not create its folder, so the folder has to be there first.
    QDir().mkpath(target);
    const QString source = TestEnvironment::buildBinDir() + QStringLiteral("/Templates/");
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + name, target + name);
}

QString treeOf(ShellTestWindow& w) {
    return TreeShape::describe(w.session.tree().invisibleRootItem());
}

} // namespace

TEST(StoriesWindow, AltJOpensAddStoryAndBuildsTheSkeleton) {
    shipTemplates();
    ShellTestWindow w;
    w.setText(QStringLiteral("Root page"));
    bool dialogSeen = false;
    // Queued before the key click, which does not return until the dialog has closed; the timer
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&dialogSeen] {
        auto* dialog = qobject_cast<TfrmAddStory*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test, so `dialogSeen` is checked again
        // outside.
        ASSERT_NE(dialog, nullptr);
        dialogSeen = dialog->windowTitle() == u"Add Story";
        dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Tide"));
        dialog->findChild<QSpinBox*>(QStringLiteral("seChapterCount"))->setValue(2);
        // Only Research is switched off; the other boxes keep the state the dialog opens with, so
        // the expected tree has all the other nodes.
        dialog->findChild<QCheckBox*>(QStringLiteral("chkResearch"))->setChecked(false);
        dialog->accept();
    });
    QTest::keyClick(w.editor, Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(treeOf(w), QStringLiteral("Root,Tide(Plan(Cast List,Targets),Overview,Reviews,"
                                        "Chapters(Chapter 01(Reviews),Chapter 02(Reviews)))"));
    EXPECT_TRUE(w.session.isModified());
    // The story's top node is selected and shown.
    QStandardItem* story = w.session.tree().item(1);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(w.tree->currentIndex(), w.session.tree().indexFromItem(story));
    EXPECT_EQ(w.session.currentNodeId(), NodeTreeModel::nodeId(story));
    EXPECT_FALSE(w.window->isBusy());
    EXPECT_TRUE(w.editor->isEnabled());
    // Plan (id 2) starts as a copy of its template.
    EXPECT_EQ(TestFiles::readBytes(w.session.nodeFilePath(2, QStringLiteral(".rtf"))),
              TestFiles::readBytes(ProgramDir::path() + QStringLiteral("Templates/Plan.rtf")));
}

TEST(StoriesWindow, CancelledAddStoryAddsNothingButMarksTheDocument) {
    ShellTestWindow w;
    w.setText(QString());
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmAddStory*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    // Returns only once the queued lambda has rejected the dialog.
    w.action("AA_Story_Add")->trigger();
    EXPECT_EQ(treeOf(w), QStringLiteral("Root"));
    EXPECT_TRUE(w.session.isModified());
}

TEST(StoriesWindow, TemplateNodeGoesUnderTheSelectedNodeAfterItsPageIsStored) {
    shipTemplates();
    ShellTestWindow w;
    // Makes Root current before typing, so the text belongs to page 0 and the new node gets Root
    // as its parent.
    w.tree->setCurrentIndex(w.session.tree().index(0, 0)); // Root, whose page is shown
    w.setText(QStringLiteral("Notes typed on Root"));
    w.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Dockside"));
    w.action("AddScene")->trigger();
    EXPECT_EQ(treeOf(w), QStringLiteral("Root(Dockside)"));
    // The stored page is RTF with markup around the text, so the check looks for the typed words
    // inside it.
    EXPECT_TRUE(TestFiles::readBytes(w.session.nodeFilePath(0, QStringLiteral(".rtf")))
                    .contains("Notes typed on Root"));
    // Compared byte for byte: showing the new page must not have rewritten the copied file.
    EXPECT_EQ(TestFiles::readBytes(w.session.nodeFilePath(1, QStringLiteral(".rtf"))),
              TestFiles::readBytes(ProgramDir::path() + QStringLiteral("Templates/scene.rtf")));
    EXPECT_TRUE(w.session.isModified());
    EXPECT_TRUE(w.prompter.done());
    // The new node is selected, shown in the open branch, and its page is loaded.
    const QModelIndex added = w.session.tree().indexFromItem(w.session.tree().findById(1));
    EXPECT_EQ(w.tree->currentIndex(), added);
    EXPECT_TRUE(w.tree->selectionModel()->isSelected(added));
    EXPECT_TRUE(w.tree->isExpanded(added.parent()));
    EXPECT_EQ(w.session.currentNodeId(), 1);
    EXPECT_FALSE(w.session.textPage().isEmpty()) << "the scene template is shown";
    // Undo takes the node back, with the page of Root shown again.
    w.action("EditUndo1")->trigger();
    EXPECT_EQ(treeOf(w), QStringLiteral("Root"));
    EXPECT_EQ(w.session.currentNodeId(), 0);
    // The text typed before the command must survive the step to the new node and back.
    EXPECT_EQ(w.session.textPage().toPlainText(), QStringLiteral("Notes typed on Root"));
}

TEST(StoriesWindow, TemplateNodeWithItsTemplateMissingTellsWhichFile) {
    shipTemplates();
    // Removed after the copy and before the command, so just this one template is missing.
    QFile::remove(ProgramDir::path() + QStringLiteral("Templates/review.rtf"));
    ShellTestWindow w;
    // With nothing selected the node goes to the top level, beside Root and not under it.
    w.tree->clearSelection();
    w.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Second look"))
        .expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("\"review.rtf\""));
    w.action("AddReview")->trigger();
    EXPECT_EQ(treeOf(w), QStringLiteral("Root,Second look"));
    // The node is added all the same, but no page file is written for it.
    EXPECT_FALSE(QFileInfo::exists(w.session.nodeFilePath(1, QStringLiteral(".rtf"))));
    EXPECT_TRUE(w.prompter.done());
}
