/*
 * Opens the Properties dialog through the window's commands and checks what it leaves in the
 * property files, the session, the undo history and the tree. A command does not return while its
 * dialog is open, so a zero timer is set first and works on the dialog from inside its event loop;
 * `withDialog` wraps this for the commands. Files are mostly compared as whole text, which fixes
 * the order of sections and the line ends. The later tests share a small tree of book and cast
 * whose history is emptied before they start. Where no command is needed, the dialog is built
 * directly.
 */
#include "ShellTestWindow.h"

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "document/NodePages.h"
#include "document/StructureHistory.h"
#include "document/widgets/THETreeView.h"
#include "editing/widgets/ColorButton.h"
#include "editing/widgets/TfrmTopicProp.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/OutlineModel.h"
#include "manuscript/widgets/OutlinePane.h"
#include "platform/AppSettings.h"
#include "platform/widgets/DialogPrompter.h"
#include "shell/MainWindowSettings.h"
#include "shell/widgets/StatusBar.h"
#include "spelling/SpellingLanguages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A missing file gives the same empty result as an empty one, so a file that was not written fails
// the comparison with the expected text.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings are loaded before four of them are changed, so that saving does not reset the
// others. They belong to the application, not to one window, and must be stored before the dialog
// that shows them opens.
void storeDefaults() {
    MainWindowSettings settings;
    settings.load(*AppSettings::general());
    settings.defaultAuthor = u"Ann"_qs;
    settings.defaultEMail = u"ann@example.com"_qs;
    settings.defaultHomePage = u"https://ann.example"_qs;
    settings.defaultSource = u"Notebook"_qs;
    settings.save(*AppSettings::general());
}

// Runs `command` and hands the modal Properties dialog it opens to `use`, which closes it.
void withDialog(ShellTestWindow& w, const char* command,
                const std::function<void(TfrmTopicProp&)>& use) {
    // An ASSERT inside the timer's function leaves only that function, so the flag tells the outer
    // function whether the dialog was really reached.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmTopicProp*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        use(*dialog);
        // If `use` left the dialog open, for example after a failed ASSERT of its own, it is
        // closed here; otherwise the command below would never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    w.table().run(QString::fromLatin1(command));
    EXPECT_TRUE(seen) << command;
}

QString propertyFile(ShellTestWindow& w, int id) {
    return w.session.nodeFilePath(id, u".ini"_qs);
}

} // namespace

TEST(PropertiesDialog, ANodeWithoutAFileShowsTheDefaultsAndOkWritesThemAll) {
    storeDefaults();
    ShellTestWindow w;
    withDialog(w, "EditProperties", [](TfrmTopicProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Properties"_qs);
        EXPECT_EQ(dialog.tabs()->count(), 5);
        EXPECT_EQ(dialog.txtAuthor->text(), u"Ann"_qs);
        EXPECT_EQ(dialog.txtEMail->text(), u"ann@example.com"_qs);
        // 16777215 is 0xFFFFFF, white, and reaches the file as 255 for each of bgR, bgG and bgB.
        EXPECT_EQ(dialog.btnBgColor->colorValue(), 16777215);
        // The table does not count its header as a row: four rows, matching Count=4 under
        // [MoreProps].
        EXPECT_EQ(dialog.sgProps->rowCount() + 1, 5) << "five rows with the header";
        dialog.btnOK->click();
    });
    // Count does not mean the same in each section: under [Notes] it is the number of lines, 0
    // here, while under [Related] it is the last index, so an empty list gives -1.
    EXPECT_EQ(bytesOf(propertyFile(w, 0)).toStdString(),
              "[Properties]\r\nTitle=\r\nAuthor=Ann\r\nEmail=ann@example.com\r\n"
              "Home=https://ann.example\r\nSource=Notebook\r\n\r\n"
              "[Options]\r\nbgR=255\r\nbgG=255\r\nbgB=255\r\n\r\n"
              "[Notes]\r\nCount=0\r\n\r\n"
              "[Related]\r\nCount=-1\r\n\r\n"
              "[MoreProps]\r\nCount=4\r\n1=\r\n2=\r\n3=\r\n4=\r\n\r\n");
    EXPECT_TRUE(w.session.isModified());
    // The indicator is on although the list just written has no article in it.
    EXPECT_TRUE(w.shell->statusBar().relatedIndicatorEnabled());
}

TEST(PropertiesDialog, EveryTabIsWrittenInItsOrderAndCancelWritesNothing) {
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    // Id 3 belongs to a real node, so the related article chosen below has something to point to.
    tree.addNode(tree.item(0), u"Scene"_qs, 3);
    withDialog(w, "EditProperties", [](TfrmTopicProp& dialog) {
        // The test sets the five text fields itself, so author, address and source do not depend
        // on defaults that another test may have stored.
        dialog.txtTitle->setText(u"Root"_qs);
        dialog.txtAuthor->setText(u"A"_qs);
        dialog.txtEMail->setText(u"a@b"_qs);
        dialog.txtHomepage->setText(QString());
        dialog.txtSource->setText(u"s"_qs);
        dialog.memNotes->setPlainText(u"one\ntwo"_qs);
        // The lowest byte is red: 0x0000FF becomes bgR=255, bgG=0, bgB=0.
        dialog.btnBgColor->setColorValue(0x0000FF);
        // Takes the place of the chooser, so that no second modal dialog opens and waits for an
        // answer.
        dialog.pickArticle = [] { return std::pair<int, QString>(3, u"Scene"_qs); };
        // The same article is added twice and both entries are kept: indexes 0 and 1, hence
        // Count=1 in the file.
        dialog.addRelatedArticle();
        dialog.addRelatedArticle();
        // The rows cover the four cases: name and value, nothing, a name without a value, and a
        // value without a name. Names are kept by row, so the gaps stay as `2=` and `4=`. Values
        // are stored under their names, so Place is written empty and the last value has no key to
        // go under.
        dialog.sgProps->setItem(0, 0, new QTableWidgetItem(u"Mood"_qs));
        dialog.sgProps->setItem(0, 1, new QTableWidgetItem(u"dark"_qs));
        dialog.sgProps->setItem(2, 0, new QTableWidgetItem(u"Place"_qs));
        dialog.sgProps->setItem(3, 1, new QTableWidgetItem(u"lost without a name"_qs));
        dialog.btnOK->click();
    });
    const QString path = propertyFile(w, 0);
    EXPECT_EQ(bytesOf(path).toStdString(),
              "[Properties]\r\nTitle=Root\r\nAuthor=A\r\nEmail=a@b\r\nHome=\r\nSource=s\r\n\r\n"
              "[Options]\r\nbgR=255\r\nbgG=0\r\nbgB=0\r\n\r\n"
              "[Notes]\r\nCount=2\r\n1=one\r\n2=two\r\n\r\n"
              "[Related]\r\nCount=1\r\n\r\n"
              "[RelatedText]\r\n0=Scene\r\n1=Scene\r\n\r\n"
              "[RelatedID]\r\n0=3\r\n1=3\r\n\r\n"
              "[MoreProps]\r\nCount=4\r\n1=Mood\r\n2=\r\n3=Place\r\n4=\r\n\r\n"
              "[TopicValues]\r\nMood=dark\r\nPlace=\r\n\r\n");
    // The page takes the new background at once, without the node being shown again.
    EXPECT_EQ(w.editor->palette().color(QPalette::Base), QColor(255, 0, 0));

    const QByteArray before = bytesOf(path);
    withDialog(w, "EditProperties", [](TfrmTopicProp& dialog) {
        EXPECT_EQ(dialog.txtTitle->text(), u"Root"_qs);
        // Both entries for the same article come back from the file; reading does not merge them
        // either.
        EXPECT_EQ(dialog.lvRelated->topLevelItemCount(), 2);
        dialog.txtTitle->setText(u"changed"_qs);
        dialog.reject();
    });
    // Only the title was changed before the dialog was rejected, so a single byte of difference
    // would mean that cancelling wrote something.
    EXPECT_EQ(bytesOf(path), before);
}

// A property file keeps a value of at most 255 characters a line (fewer bytes with accents):
// OK refuses a longer one with a warning that names it, instead of cutting it off unseen.
TEST(PropertiesDialog, OkRefusesValuesTooLongToBeKeptWhole) {
    ShellTestWindow w;
    // 22 characters and 260 more make 282, over the limit by length alone.
    const QString longSource = u"https://example.org/a?"_qs + QString(260, u's');
    // 7 characters repeated 30 times are only 210, below 255, yet this is refused too: the letters
    // take more than one byte each, so in UTF-8 the text has 30 * 13 = 390 bytes. A check of the
    // character count would let it through.
    const QString longSummary = u"Привет "_qs.repeated(30);
    withDialog(w, "EditProperties", [&](TfrmTopicProp& dialog) {
        dialog.txtTitle->setText(u"Kept"_qs);
        dialog.txtSource->setText(longSource);
        dialog.sgProps->setItem(0, 0, new QTableWidgetItem(u"Summary"_qs));
        dialog.sgProps->setItem(0, 1, new QTableWidgetItem(longSummary));
        // One warning has to name both values, the field and the row of the table, instead of
        // stopping at the first. It is announced before the click because the click asks it.
        w.prompter.expectMessage(ScriptedPrompter::Kind::Warning, u"Source, Summary"_qs);
        dialog.btnOK->click();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open with the values";
        EXPECT_EQ(dialog.txtSource->text(), longSource);
        dialog.txtSource->setText(u"short"_qs);
        // Ten repetitions without the last space are 69 characters, or 129 bytes in UTF-8, and
        // fit.
        dialog.sgProps->item(0, 1)->setText(u"Привет "_qs.repeated(10).trimmed());
        dialog.btnOK->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Empty defaults are passed, so a value read here can only come from the file and not from a
    // default that fills a gap.
    const PropertyDefaults none;
    const ArticleProperties written = PropertyFiles::readArticle(propertyFile(w, 0), none);
    EXPECT_EQ(written.title, u"Kept"_qs);
    EXPECT_EQ(written.source, u"short"_qs);
    ASSERT_FALSE(written.fields.isEmpty());
    EXPECT_EQ(written.fields.first().value, u"Привет "_qs.repeated(10).trimmed());
}

// The Properties dialog stays on top of the main window: a message asked from it shows over the
// dialog, not over the main window behind it, out of sight.
TEST(PropertiesDialog, AMessageAskedFromTheDialogShowsOverIt) {
    // Plain widgets and a real prompter are used here, because the scripted one shows no window
    // whose owner could be checked.
    QWidget mainWindow;
    mainWindow.show();
    DialogPrompter prompter(&mainWindow);
    QStandardItemModel tree;
    TfrmTopicProp dialog(TfrmTopicProp::Use::Article, tree, &prompter, &mainWindow);
    // 300 characters are too long to be kept, which is a simple way to make OK ask a message.
    dialog.txtTitle->setText(QString(300, u't'));
    // open() returns at once, unlike exec(), so the test can go on to click OK itself.
    dialog.open();
    QWidget* owner = nullptr;
    // Set before the click, since the warning runs its own event loop and the click returns only
    // after it is closed. The parent is noted before the box is rejected.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        box->reject();
    });
    dialog.btnOK->click(); // the warning waits until the timer closes it
    // The prompter was made for the main window, so the dialog must have named itself as the owner
    // for this message.
    EXPECT_EQ(owner, &dialog);
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
}

TEST(PropertiesDialog, StatisticsOfTheTextAndTheTree) {
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* last = tree.item(0);
    // Each node goes under the one before it, a chain of four. The root thus has one direct child
    // but four nodes below it, which tells the two ways of counting apart.
    for (int id = 1; id < 5; ++id)
        last = tree.addNode(last, u"n%1"_qs.arg(id), id);
    // Words are split at white space, so the lone bar is the third of five words on the page's
    // count of one, two, three, bar and four. It is not among the characters, though: 3 + 3 + 5 +
    // 4 = 15, without spaces, line break or bar.
    w.setText(u"one two\nthree | four"_qs);
    w.select(0, 7);
    withDialog(w, "EditProperties", [](TfrmTopicProp& dialog) {
        // A box is found by the exact text of its label, including the blanks around the colon.
        const auto box = [&dialog](const char* label) {
            return dialog.statisticsBox(QString::fromLatin1(label))->text();
        };
        EXPECT_EQ(box("Total Lines : "), u"2"_qs);
        EXPECT_EQ(box("Total Words : "), u"5"_qs);
        EXPECT_EQ(box("Total Characters : "), u"15"_qs);
        EXPECT_EQ(box("Words In Selection : "), u"2"_qs);
        EXPECT_EQ(box("Characters In Selection : "), u"6"_qs);
        EXPECT_EQ(box("Lines In Selection : "), u"1"_qs);
        // Two of five words and six of fifteen characters both come to 40 percent.
        EXPECT_EQ(dialog.percentSelected->value(), 40);
        EXPECT_TRUE(dialog.gbNode->isEnabled());
        EXPECT_EQ(box("Node Title : "), u"Root"_qs);
        EXPECT_EQ(box("Node Index : "), u"0"_qs);
        // The whole branch below the root is counted, not only its direct child. The tree's total
        // leaves the root out as well, so the share is 4 of 4, or 100 percent.
        EXPECT_EQ(box("Node Subnode Count : "), u"4"_qs);
        EXPECT_EQ(box("Total Nodes In Tree : "), u"4"_qs);
        EXPECT_EQ(dialog.percentOfTree->value(), 100);
    });
}

TEST(PropertiesDialog, DocumentPropertiesShowOneTabAndWriteFileIni) {
    storeDefaults();
    ShellTestWindow w;
    w.session.setDocumentPath(TestEnvironment::freshDir() + u"story.bnl"_qs);
    // Sent by hand so that the states of the commands are brought up to date with the new path
    // before the command is run.
    Q_EMIT w.session.commandStatesChanged();
    withDialog(w, "FileProperties", [](TfrmTopicProp& dialog) {
        EXPECT_EQ(dialog.tabs()->count(), 1);
        EXPECT_EQ(dialog.txtSource->text(), u"Notebook"_qs);
        dialog.txtTitle->setText(u"Novel"_qs);
        dialog.btnOK->click();
    });
    // The document's properties go to the working directory, not beside the document, and have
    // neither colours, related articles nor further properties: those sections are absent rather
    // than empty.
    EXPECT_EQ(bytesOf(w.session.workDir() + u"File.ini"_qs).toStdString(),
              "[Properties]\r\nTitle=Novel\r\nAuthor=Ann\r\nEmail=ann@example.com\r\n"
              "Home=https://ann.example\r\nSource=Notebook\r\n\r\n[Notes]\r\nCount=0\r\n\r\n");
    EXPECT_TRUE(w.session.isModified());
}

TEST(PropertiesDialog, DocumentPropertiesChooseTheSpellingLanguage) {
    if (!SpellingLanguages::findDictionary(u"de_DE"_qs).found())
        GTEST_SKIP() << "hunspell-de-de is not installed (scripts/setup.sh installs it)";
    ShellTestWindow w;
    w.session.setDocumentPath(TestEnvironment::freshDir() + u"roman.bnl"_qs);
    Q_EMIT w.session.commandStatesChanged();
    // Counts the signal instead of only noting it, so that telling the listeners twice for one OK
    // would fail.
    int told = 0;
    QObject::connect(&w.session, &DocumentSession::documentPropertiesChanged, [&told] { ++told; });
    withDialog(w, "FileProperties", [](TfrmTopicProp& dialog) {
        ASSERT_TRUE(dialog.cboLanguage->isVisibleTo(&dialog));
        // The entry is looked up by its code because the shown name may have more after the
        // language, which is why only its beginning is checked.
        const int german = dialog.cboLanguage->findData(u"de_DE"_qs);
        ASSERT_GE(german, 0);
        EXPECT_TRUE(dialog.cboLanguage->itemText(german).startsWith(u"Deutsch"_qs));
        dialog.cboLanguage->setCurrentIndex(german);
        dialog.btnOK->click();
    });
    EXPECT_EQ(SpellingLanguages::documentLanguage(w.session.workDir()), u"de_DE"_qs);
    EXPECT_TRUE(
        bytesOf(w.session.workDir() + u"File.ini"_qs).contains("[Language]\r\nSpelling=de_DE"));
    // Checked before the second dialog opens, so the count belongs to the document's properties
    // alone.
    EXPECT_EQ(told, 1);
    // The article dialog has no language box.
    withDialog(w, "EditProperties", [](TfrmTopicProp& dialog) {
        EXPECT_FALSE(dialog.cboLanguage->isVisibleTo(&dialog));
        dialog.btnOK->click();
    });
}

TEST(PropertiesDialog, TheRelatedArticlesViewShowsTheListAndLeadsToARow) {
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* scene = tree.addNode(tree.item(0), u"Scene"_qs, 3);
    // Count=2 is the last index, so three rows follow: an existing node, an id without a node, and
    // text that is no number. The file is written before the node is selected, so that the
    // indicator finds it.
    TestFiles::writeBytes(propertyFile(w, 3),
                          "[Related]\r\nCount=2\r\n[RelatedText]\r\n0=Root\r\n1=Gone\r\n"
                          "2=Odd\r\n[RelatedID]\r\n0=0\r\n1=99\r\n2=x\r\n");
    w.tree->setCurrentIndex(tree.indexFromItem(scene));
    ASSERT_EQ(w.session.currentNodeId(), 3);
    ASSERT_TRUE(w.shell->statusBar().relatedIndicatorEnabled());
    bool seen = false;
    // The view opens from the status bar and not from a command, so `withDialog` cannot be used
    // and its steps are repeated here.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmTopicProp*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), u"Related Articles"_qs);
        EXPECT_EQ(dialog->tabs()->count(), 1);
        // The list is for looking and jumping only; changing it is left to the full dialog.
        EXPECT_FALSE(dialog->btnOK->isEnabled());
        EXPECT_FALSE(dialog->btnAdd->isEnabled());
        ASSERT_EQ(dialog->lvRelated->topLevelItemCount(), 3);
        // A deleted node: nothing happens. A row that is no number: an error.
        Q_EMIT dialog->lvRelated->itemDoubleClicked(dialog->lvRelated->topLevelItem(1), 0);
        EXPECT_EQ(w.session.currentNodeId(), 3);
        w.prompter.expectMessage(ScriptedPrompter::Kind::Error, u"not a valid node id"_qs);
        Q_EMIT dialog->lvRelated->itemDoubleClicked(dialog->lvRelated->topLevelItem(2), 0);
        // Row 0 leads to the root, id 0, and the current node changes while the view is still
        // open.
        Q_EMIT dialog->lvRelated->itemDoubleClicked(dialog->lvRelated->topLevelItem(0), 0);
        EXPECT_EQ(w.session.currentNodeId(), 0);
        dialog->reject();
    });
    Q_EMIT w.shell->statusBar().relatedClicked();
    EXPECT_TRUE(seen);
    // Shows that the announced error was really asked; an expectation left over would otherwise go
    // unnoticed here.
    EXPECT_TRUE(w.prompter.done());
}

TEST(PropertiesDialog, CountingCommandsCountTheSelectionOrTheWholeText) {
    ShellTestWindow w;
    w.setText(u"one two\na | b"_qs);
    w.select(0, 7);
    // The two messages are queued in the order in which the commands below ask them. The space in
    // "one two" is not counted, which makes 6 characters out of 7.
    w.prompter.expectMessage(ScriptedPrompter::Kind::Information, u"2 words counted"_qs);
    w.prompter.expectMessage(ScriptedPrompter::Kind::Information, u"6 characters counted"_qs);
    w.table().run(u"EditCountWords"_qs);
    w.table().run(u"EditCountChars"_qs);
    // With nothing selected the whole text is counted: 6 letters in the first line and a and b in
    // the second give 8, again without the bar.
    w.select(0, 0);
    w.prompter.expectMessage(ScriptedPrompter::Kind::Information, u"8 characters counted"_qs);
    w.table().run(u"EditCountChars"_qs);
    EXPECT_TRUE(w.prompter.done());
}

namespace {

// Root > Book (1) > Chapter (2) > Scene (3); Root > Cast (4) > Mara (5).
struct ManuscriptTree {
    // Members are initialised in the order they are declared: the window first, then its tree,
    // then the nodes from parent to child. Moving a line up would use a member before it exists.
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* book = tree.addNode(tree.item(0), u"Book"_qs, 1);
    QStandardItem* chapter = tree.addNode(book, u"Chapter"_qs, 2);
    QStandardItem* scene = tree.addNode(chapter, u"Scene"_qs, 3);
    QStandardItem* cast = tree.addNode(tree.item(0), u"Cast"_qs, 4);
    QStandardItem* mara = tree.addNode(cast, u"Mara"_qs, 5);
    THETreeView* view = qobject_cast<THETreeView*>(w.tree);

    ManuscriptTree() {
        // Building the tree may leave undo steps and a modified mark behind. Both are cleared so
        // that the tests count only what they do themselves.
        w.session.history().clear();
        w.session.setModified(false);
        QCoreApplication::processEvents();
    }
    // Makes the node current, which is what EditProperties works on, and lets the updates that
    // follow the selection finish.
    void show(QStandardItem* node) {
        w.tree->setCurrentIndex(tree.indexFromItem(node));
        QCoreApplication::processEvents();
    }
    // By id: an undo rebuilds the tree's items.
    bool dimmed(int id) const { return view->isDimmed(tree.indexFromItem(tree.findById(id))); }
};

} // namespace

TEST(PropertiesDialog, TheManuscriptGroupShowsAndWritesTheNodesFields) {
    ManuscriptTree t;
    // The fields are stored before the node is shown, so the dialog has something other than
    // defaults to read.
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(
        t.w.session, 2, {true, u"Revised"_qs, u"She leaves.\nHe stays."_qs, u"Mara"_qs}));
    t.show(t.chapter);
    withDialog(t.w, "EditProperties", [](TfrmTopicProp& dialog) {
        EXPECT_TRUE(dialog.gbManuscript->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.chkInclude->isChecked());
        EXPECT_EQ(dialog.cboStatus->currentText(), u"Revised"_qs);
        QStringList statuses;
        for (int i = 0; i < dialog.cboStatus->count(); ++i)
            statuses.append(dialog.cboStatus->itemText(i));
        EXPECT_EQ(statuses, ManuscriptFieldFiles::defaultStatuses());
        // Mara is both the stored value and a node of the cast, but is offered only once.
        EXPECT_EQ(dialog.cboPov->count(), 1);
        EXPECT_EQ(dialog.cboPov->itemText(0), u"Mara"_qs); // the cast, not its branch
        EXPECT_EQ(dialog.memSynopsis->toPlainText(), u"She leaves.\nHe stays."_qs);
        dialog.chkInclude->setChecked(false);
        // The text is typed without choosing an entry, so the dialog has to take what stands in
        // the box and not the selected entry.
        dialog.cboStatus->setEditText(u"Cut"_qs); // typed anew
        dialog.cboPov->setEditText(u"Jon"_qs);
        dialog.memSynopsis->setPlainText(u"Gone."_qs);
        dialog.btnOK->click();
    });
    const ManuscriptFields written{false, u"Cut"_qs, u"Gone."_qs, u"Jon"_qs};
    EXPECT_EQ(ManuscriptFieldFiles::readNode(t.w.session, 2), written);
    EXPECT_TRUE(t.w.session.isModified());
    // A status typed once is from then on among those offered in this document.
    EXPECT_TRUE(ManuscriptFieldFiles::documentStatuses(t.w.session).contains(u"Cut"_qs));
    // One step Undo takes back.
    ASSERT_EQ(t.w.session.history().count(), 1);
    ASSERT_TRUE(t.w.session.history().undo());
    EXPECT_EQ(ManuscriptFieldFiles::readNode(t.w.session, 2).status, u"Revised"_qs);
    // Redo has to bring all four fields back together, just as undo took them back in one step.
    ASSERT_TRUE(t.w.session.history().redo());
    EXPECT_EQ(ManuscriptFieldFiles::readNode(t.w.session, 2), written);
}

TEST(PropertiesDialog, FieldsLeftAsTheyWereWriteNoManuscriptSection) {
    ManuscriptTree t;
    t.show(t.scene);
    withDialog(t.w, "EditProperties", [](TfrmTopicProp& dialog) { dialog.btnOK->click(); });
    // OK alone must not turn the defaults the dialog shows into stored fields, nor add an undo
    // step that changes nothing.
    EXPECT_FALSE(bytesOf(propertyFile(t.w, 3)).contains("[Manuscript]"));
    EXPECT_EQ(t.w.session.history().count(), 0);
    // The document has no manuscript fields of its own.
    TfrmTopicProp document(TfrmTopicProp::Use::Document, t.tree, &t.w.prompter);
    EXPECT_FALSE(document.gbManuscript->isVisibleTo(&document));
}

TEST(PropertiesDialog, TheTreeDimsWhatIsLeftOutAndFollowsEachChange) {
    ManuscriptTree t;
    EXPECT_TRUE(t.view->dimmedNodes().isEmpty());
    // Left out in the Properties dialog: the node and its branch dim.
    t.show(t.book);
    withDialog(t.w, "EditProperties", [](TfrmTopicProp& dialog) {
        dialog.chkInclude->setChecked(false);
        dialog.btnOK->click();
    });
    // The dimming follows a change through the event loop, so the events have to run before the
    // tree is asked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.dimmed(1));
    EXPECT_TRUE(t.dimmed(2));
    EXPECT_TRUE(t.dimmed(3));
    // Only what lies below the node dims: the cast beside it and the root above it stay as they
    // were.
    EXPECT_FALSE(t.dimmed(4));
    EXPECT_FALSE(t.dimmed(0));
    // Undone, nothing is dimmed.
    ASSERT_TRUE(t.w.session.history().undo());
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.view->dimmedNodes().isEmpty());
    // Left out in the outline.
    t.w.table().run(u"ToolsOutline"_qs);
    QCoreApplication::processEvents();
    auto* outline = t.w.window->findChild<OutlinePane*>();
    ASSERT_NE(outline, nullptr);
    // The root as branch gives the cast a row in the outline; refreshing now saves waiting for the
    // model's own update.
    outline->model().setBranch(0);
    outline->model().refreshNow();
    const int row = outline->model().rowOf(4);
    ASSERT_GE(row, 0);
    // Sets the check state through the model, as a click on the box would.
    ASSERT_TRUE(outline->model().setData(outline->model().index(row, OutlineModel::Include),
                                         Qt::Unchecked, Qt::CheckStateRole));
    QCoreApplication::processEvents();
    // Only the cast was unchecked; Mara dims because she is below it.
    EXPECT_EQ(t.view->dimmedNodes(), (QSet<int>{4, 5}));
    // A node moved under a node left out is left out with it.
    QStandardItem* scene = t.tree.findById(3);
    // The node is looked up again by its id, because the undo above rebuilt the items and the
    // pointers kept in `t` no longer hold. takeRow hands the item over without deleting it, and
    // appendRow gives it a new owner.
    QStandardItem* moved = scene->parent()->takeRow(scene->row()).first();
    t.tree.findById(4)->appendRow(moved);
    QCoreApplication::processEvents();
    // The scene dims through its new place alone; its own fields were not touched, and the book it
    // left stays undimmed.
    EXPECT_EQ(t.view->dimmedNodes(), (QSet<int>{3, 4, 5}));
}

TEST(PropertiesDialog, TheArticleDialogFitsAScreenTooLowForIt) {
    // A laptop's screen, or a large one scaled twice: the fixed-size dialog still fits in it, so
    // that OK and Cancel can be reached; the notes box gives up the height, not its use.
    QStandardItemModel tree;
    TfrmTopicProp dialog(TfrmTopicProp::Use::Article, tree, nullptr);
    // The height the dialog wants when nothing limits it; the cases are measured from this, so
    // they hold with other fonts and styles.
    const int tall = dialog.sizeHint().height();
    const auto* notes = dialog.findChild<QPlainTextEdit*>(u"memNotes"_qs);
    const int lines = notes->fontMetrics().lineSpacing() * 3;
    // Room to spare, a little too low so that the notes can make up for it, and so low that even
    // the smallest notes box is not enough.
    const struct {
        int screenHeight;
        bool fits;
    } cases[] = {{tall + 200, true}, {tall - 40, true}, {tall - 400, false}};
    for (const auto& c : cases) {
        dialog.fitInto(QSize(1000, c.screenHeight));
        dialog.show();
        QCoreApplication::processEvents();
        // The window's frame takes height too, so the allowance for it is added before comparing
        // with the screen.
        if (c.fits)
            EXPECT_LE(dialog.height() + TfrmTopicProp::kFrameAllowance, c.screenHeight)
                << c.screenHeight;
        else // as low as it goes: the notes keep three lines
            EXPECT_EQ(notes->height(), lines);
        EXPECT_GE(notes->height(), lines) << c.screenHeight;
        dialog.hide();
    }
    // Given room again, the dialog takes its full height back.
    dialog.fitInto(QSize(1000, tall + 200));
    // Checks that the limits set for the low screens do not stay: each call starts again from the
    // full height.
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.height(), tall);
    dialog.reject();
}
