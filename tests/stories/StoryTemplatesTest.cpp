/*
 * Checks how a story skeleton and single template nodes are built into a document: the tree, the
 * page files and the manuscript marks. Most tests start from a fresh StoryFixture whose tree holds
 * only Root, add nodes through buildStory or addTemplateNodeFor, and then compare the tree and the
 * files in the work directory. Page files are named by node id, so the expected ids tie the tree
 * to the disk and follow the order of creation. Answers and messages are queued on the scripted
 * prompter before the call that needs them. The test of the shipped templates reads the real files
 * from the build directory instead.
 */
#include "stories/StoryTemplates.h"

#include "document/DocumentSession.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"
#include "manuscript/ManuscriptFields.h"

#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TreeShape.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace StoryTemplates;

namespace {

// Every node in depth-first order as "caption:id:icon".
QStringList nodesOf(const NodeTreeModel& tree) {
    QStringList nodes;
    tree.forEachNode([&](QStandardItem* item) {
        nodes.append(QStringLiteral("%1:%2:%3")
                         .arg(item->text())
                         .arg(NodeTreeModel::nodeId(item))
                         .arg(NodeTreeModel::iconIndex(item)));
    });
    return nodes;
}

// Returns the first match in depth-first order, or null if there is none. Captions can repeat: in
// a full story "Reviews" is found at story level, not under a chapter. The walk goes on after a
// match, so the check on `found` is what keeps the first one.
QStandardItem* byCaption(const NodeTreeModel& tree, const QString& caption) {
    QStandardItem* found = nullptr;
    tree.forEachNode([&](QStandardItem* item) {
        if (!found && item->text() == caption)
            found = item;
    });
    return found;
}

// A document holding "Root" (id 0) in a fresh workspace, and a templates folder where each
// template file holds its own name, so a copied page shows where it came from.
struct StoryFixture {
    // The session is constructed from the prompter and the host, so both are declared before it
    // and outlive it.
    ScriptedPrompter prompter;
    RecordingHost host;
    DocumentSession session{prompter, host};
    QString templatesDir = TestEnvironment::freshDir(QStringLiteral("templates")) + u'/';

    StoryFixture() {
        // Directories end in a slash because file paths are made by plain joining, as in
        // `templatesDir + name`.
        session.setWorkDir(TestEnvironment::freshDir(QStringLiteral("work")) + u'/');
        session.setWorkspaceRoot(session.workDir());
        session.tree().addNode(nullptr, QStringLiteral("Root"), 0, 0);
        for (const char* name : {"Plan.rtf", "Cast List.rtf", "Targets.rtf", "OverView.rtf",
                                 "Reviews.rtf", "Research.rtf", "scene.rtf", "Scifi.rtf"})
            putTemplate(QString::fromUtf8(name));
    }

    void putTemplate(const QString& name) {
        TestFiles::writeBytes(templatesDir + name, name.toUtf8());
    }
    // A missing node gives a marker text that equals no template name, so a comparison fails with
    // a clear reason instead of passing a null node on.
    QByteArray pageOf(const QString& caption) {
        QStandardItem* node = byCaption(session.tree(), caption);
        if (!node)
            return "<no node>";
        return TestFiles::readBytes(
            session.nodeFilePath(NodeTreeModel::nodeId(node), QStringLiteral(".rtf")));
    }
    // For stories whose templates are all present: the empty report text means that no template
    // failed to be read. Tests that take templates away make their own maker instead. The result
    // is null when the story has no name.
    QStandardItem* build(const StoryOptions& options) {
        TemplateNodeMaker maker(session, templatesDir);
        QStandardItem* story = buildStory(maker, options);
        EXPECT_EQ(maker.reportText(), QString());
        return story;
    }
};

// Sets only the name and the chapter count. The other options keep their defaults, which give a
// story with all its optional nodes, as the full skeleton test shows.
StoryOptions storyNamed(const QString& name, int chapters) {
    StoryOptions options;
    options.name = name;
    options.chapterCount = chapters;
    return options;
}

} // namespace

// The width is one digit more than count - 1 has, so it grows just after a power of ten and not at
// it. For 10 chapters, 9 has one digit and the width is 2: "01" to "10". For 11 chapters, 10 has
// two digits and the width is 3: "001" to "011". The cases sit on both sides of these steps.
TEST(StoryTemplates, ChapterNumbersArePaddedToOneDigitMoreThanTheCountNeeds) {
    struct Case {
        int k;
        int count;
        const char* number;
    };
    const Case cases[] = {
        {1, 1, "01"},
        {9, 9, "09"},
        {1, 10, "01"},
        {10, 10, "10"},
        {1, 11, "001"},
        {11, 11, "011"},
        {12, 12, "012"},
        {99, 99, "099"},
        {100, 100, "100"},
        {1, 101, "0001"},
        {1000, 1000, "1000"},
        {1, 1001, "00001"},
        {10000, 10000, "10000"},
        {1, 10001, "000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chapterNumber(c.k, c.count), QString::fromLatin1(c.number))
            << c.k << " of " << c.count;
}

TEST(StoryTemplates, FullSkeletonHasItsCaptionsIdsAndIconsInCreationOrder) {
    StoryFixture f;
    QStandardItem* story = f.build(storyNamed("Moon Harbour", 2));
    ASSERT_NE(story, nullptr);
    // Root holds id 0, so the story gets 1 and each later node the next number. Nodes are created
    // parent first and branch by branch, which is why the ids also rise without a gap in
    // depth-first order.
    EXPECT_EQ(
        nodesOf(f.session.tree()),
        QStringList({"Root:0:0", "Moon Harbour:1:4", "Plan:2:5", "Cast List:3:0", "Targets:4:0",
                     "Overview:5:3", "Reviews:6:27", "Research:7:9", "Chapters:8:4",
                     "Chapter 01:9:0", "Reviews:10:27", "Chapter 02:11:0", "Reviews:12:27"}));
    // The flat list above cannot show nesting; here the children of a node stand in parentheses
    // after it.
    EXPECT_EQ(TreeShape::describe(f.session.tree().invisibleRootItem()),
              QStringLiteral("Root,Moon Harbour(Plan(Cast List,Targets),Overview,Reviews,Research,"
                             "Chapters(Chapter 01(Reviews),Chapter 02(Reviews)))"));
    // Each template node's page is a copy of its template; the others have no page file.
    const QString work = f.session.workDir();
    // Each entry is a page file, a colon and the template it must equal. The file "OverView.rtf"
    // and the caption "Overview" differ in one capital, which matters where file names are
    // case-sensitive. The Reviews template serves three nodes: 6 at story level, 10 and 12 under
    // the chapters.
    const QStringList pages = {"2.rtf:Plan.rtf",     "3.rtf:Cast List.rtf", "4.rtf:Targets.rtf",
                               "5.rtf:OverView.rtf", "6.rtf:Reviews.rtf",   "7.rtf:Research.rtf",
                               "10.rtf:Reviews.rtf", "12.rtf:Reviews.rtf"};
    for (const QString& page : pages)
        EXPECT_EQ(TestFiles::readBytes(work + page.section(u':', 0, 0)),
                  page.section(u':', 1).toUtf8())
            << page.toStdString();
    // The story, Chapters and the two chapters are made without a template.
    for (const char* plain : {"1.rtf", "8.rtf", "9.rtf", "11.rtf"})
        EXPECT_FALSE(QFileInfo::exists(work + QString::fromLatin1(plain))) << plain;
}

TEST(StoryTemplates, OptionsLeaveOutTheirNodes) {
    struct Case {
        const char* name;
        bool plan, castList, targets, reviews, research;
        int chapters;
        const char* shape;
    };
    // Overview and Chapters stay in each case, whatever is switched off. The reviews option covers
    // both the story-level node and the one under each chapter. A chapter count of zero or below
    // leaves Chapters empty, so -3 gives the same shape as 0.
    const Case cases[] = {
        // Cast List and Targets exist only under a plan.
        {"no plan", false, true, true, true, true, 1,
         "no plan(Overview,Reviews,Research,Chapters(Chapter 01(Reviews)))"},
        {"plan only", true, false, false, false, false, 1,
         "plan only(Plan,Overview,Chapters(Chapter 01))"},
        {"targets", true, false, true, true, false, 0,
         "targets(Plan(Targets),Overview,Reviews,"
         "Chapters)"},
        {"none", false, false, false, false, false, 0, "none(Overview,Chapters)"},
        {"below zero", false, false, false, false, false, -3, "below zero(Overview,Chapters)"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that the tree starts from Root alone.
        StoryFixture f;
        StoryOptions options = storyNamed(QString::fromUtf8(c.name), c.chapters);
        options.plan = c.plan;
        options.castList = c.castList;
        options.targets = c.targets;
        options.reviews = c.reviews;
        options.research = c.research;
        f.build(options);
        EXPECT_EQ(TreeShape::describe(f.session.tree().invisibleRootItem()),
                  u"Root," + QString::fromUtf8(c.shape))
            << c.name;
    }
}

TEST(StoryTemplates, ChapterCaptionsAroundTheWidthSteps) {
    // Counts just below, at and just above the steps at 10 and 100.
    for (int count : {9, 10, 11, 99, 100, 101}) {
        StoryFixture f;
        f.build(storyNamed(QStringLiteral("S"), count));
        QStandardItem* chapters = byCaption(f.session.tree(), QStringLiteral("Chapters"));
        ASSERT_NE(chapters, nullptr);
        // Stops the test here on a wrong count, because the children at both ends are used below.
        ASSERT_EQ(chapters->rowCount(), count);
        // A count of 10 still gives "Chapter 01" and "Chapter 10", while 11 gives "Chapter 001"
        // and "Chapter 011".
        const int width = count <= 10 ? 2 : count <= 100 ? 3 : 4;
        EXPECT_EQ(chapters->child(0)->text(),
                  u"Chapter " + QStringLiteral("1").rightJustified(width, u'0'));
        EXPECT_EQ(chapters->child(count - 1)->text(),
                  u"Chapter " + QString::number(count).rightJustified(width, u'0'));
        // Ids stay consecutive: each chapter and its Reviews follow one another.
        const int firstId = NodeTreeModel::nodeId(chapters) + 1;
        // Each chapter takes two ids, its own and that of its Reviews. With 9 chapters, Chapters
        // has id 8, the first chapter 9 and the last 9 + 2 * 8 = 25.
        EXPECT_EQ(NodeTreeModel::nodeId(chapters->child(count - 1)), firstId + 2 * (count - 1));
    }
}

TEST(StoryTemplates, EmptyNameBuildsNothing) {
    StoryFixture f;
    // The three chapters asked for do not matter: without a name the tree stays as it was and no
    // template is reported.
    EXPECT_EQ(f.build(storyNamed(QString(), 3)), nullptr);
    EXPECT_EQ(nodesOf(f.session.tree()), QStringList({"Root:0:0"}));
}

TEST(StoryTemplates, StoryGoesLastAmongTopLevelNodesAndChaptersRunTheCallback) {
    StoryFixture f;
    // Id 7 leaves a gap after Root. The story must be numbered from the highest id in the tree,
    // not from the first free one or the node count.
    f.session.tree().addNode(nullptr, QStringLiteral("Notes"), 7, 2);
    int calls = 0;
    TemplateNodeMaker maker(f.session, f.templatesDir);
    // The callback runs once per chapter, not for the other nodes of the story.
    QStandardItem* built =
        buildStory(maker, storyNamed(QStringLiteral("Tale"), 3), [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    // Rows 0 and 1 are Root and Notes.
    EXPECT_EQ(built->row(), 2);
    EXPECT_EQ(built->parent(), nullptr);
    EXPECT_EQ(NodeTreeModel::nodeId(built), 8); // the highest id + 1
}

TEST(StoryTemplates, NewNodeReplacesAPageLeftByADeletedNodeOfTheSameId) {
    StoryFixture f;
    // Root has the highest id, 0, so the new story gets 1 and its Plan 2, the ids of these
    // leftover files. The story node has no template, so its old page must be removed or it would
    // show up as the story's text; the Plan page is overwritten by the copy.
    TestFiles::writeBytes(f.session.workDir() + u"1.rtf", "old story page");
    TestFiles::writeBytes(f.session.workDir() + u"2.rtf", "old plan page");
    f.build(storyNamed(QStringLiteral("Tale"), 0));
    EXPECT_FALSE(QFileInfo::exists(f.session.workDir() + u"1.rtf"));
    EXPECT_EQ(TestFiles::readBytes(f.session.workDir() + u"2.rtf"), QByteArray("Plan.rtf"));
}

TEST(StoryTemplates, MissingTemplatesLeaveEmptyPagesAndAreNamedOnce) {
    StoryFixture f;
    QFile::remove(f.templatesDir + u"Reviews.rtf");
    QFile::remove(f.templatesDir + u"Research.rtf");
    // Made here and not through `build`, which expects an empty report.
    TemplateNodeMaker maker(f.session, f.templatesDir);
    buildStory(maker, storyNamed(QStringLiteral("Tale"), 2));
    // With two chapters Reviews.rtf is needed three times but listed once. The names stand in the
    // order in which they were first needed.
    EXPECT_EQ(maker.unreadTemplates(), QStringList({"Reviews.rtf", "Research.rtf"}));
    EXPECT_FALSE(QFileInfo::exists(f.session.workDir() + u"6.rtf")); // story-level Reviews
    // A template that cannot be read does not keep the later or earlier ones from being copied.
    EXPECT_EQ(f.pageOf(QStringLiteral("Overview")), QByteArray("OverView.rtf"));

    f.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("\"Reviews.rtf\", "
                                                                             "\"Research.rtf\""));
    maker.report();
    EXPECT_TRUE(f.prompter.done());
    // The text also names the folder, so the user can tell where the files were looked for.
    EXPECT_TRUE(maker.reportText().contains(f.templatesDir));
}

TEST(StoryTemplates, MissingTemplatesFolderStillBuildsTheWholeTree) {
    StoryFixture f;
    TemplateNodeMaker maker(f.session, f.templatesDir + u"absent/");
    buildStory(maker, storyNamed(QStringLiteral("Tale"), 1));
    // Root and ten story nodes: Tale, Plan, Cast List, Targets, Overview, Reviews, Research,
    // Chapters, Chapter 01 and its Reviews.
    EXPECT_EQ(f.session.tree().nodeCount(), 11);
    // Seven nodes want a template, but the two Reviews share one file, which leaves six names.
    EXPECT_EQ(maker.unreadTemplates().size(), 6);
    // No pages; only the property files that mark what goes into the manuscript.
    EXPECT_TRUE(
        QDir(f.session.workDir()).entryList({QStringLiteral("*.rtf")}, QDir::Files).isEmpty());
}

// The template node command: caption asked for, page stored, node under the selection or at
// the top level.
TEST(StoryTemplates, TemplateNodeGoesUnderTheSelectedNodeAfterTheShownPageIsStored) {
    StoryFixture f;
    QStandardItem* root = f.session.tree().item(0);
    QStringList steps;
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Harbour at night"));
    QStandardItem* node =
        addTemplateNodeFor(f.session, f.templatesDir, QStringLiteral("scene"), root, [&] {
            // Records the node count at the time of the call, which a plain flag could not show: 1
            // means that Root was still alone.
            steps.append(QStringLiteral("store page, nodes: ") +
                         QString::number(f.session.tree().nodeCount()));
        });
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(steps, QStringList({"store page, nodes: 1"})); // stored before the node is added
    EXPECT_EQ(node->parent(), root);
    EXPECT_EQ(NodeTreeModel::nodeId(node), 1);
    EXPECT_EQ(NodeTreeModel::iconIndex(node), 0);
    EXPECT_EQ(f.pageOf(QStringLiteral("Harbour at night")), QByteArray("scene.rtf"));
    EXPECT_EQ(f.prompter.seen(), QStringList({"Varnel\nName"})); // title and prompt
}

TEST(StoryTemplates, TemplateNodeWithNothingSelectedIsTopLevelAndKeysNameTheirFiles) {
    StoryFixture f;
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Far Worlds"));
    bool stored = false;
    // With no node selected the new one goes after Root at the top level, and the callback that
    // stores the shown page is not run.
    QStandardItem* node = addTemplateNodeFor(f.session, f.templatesDir, QStringLiteral("Scifi"),
                                             nullptr, [&] { stored = true; });
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(stored);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(node->row(), 1);
    // The key is used with its own capitals to name the file: "Scifi" gives "Scifi.rtf".
    EXPECT_EQ(f.pageOf(QStringLiteral("Far Worlds")), QByteArray("Scifi.rtf"));
    EXPECT_EQ(templateKeys(), QStringList({"scene", "plotline", "sketch", "biography", "fantasy",
                                           "Scifi", "review"}));
}

TEST(StoryTemplates, TemplateNodeCancelledOrEmptyAddsNothing) {
    // No value stands for a cancelled prompt, an empty string for one accepted without text. Both
    // must end before the page is stored or a node is added.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional(QString())}) {
        StoryFixture f;
        f.prompter.expectInput(QStringLiteral("Name"), answer);
        bool stored = false;
        EXPECT_EQ(addTemplateNodeFor(f.session, f.templatesDir, QStringLiteral("scene"),
                                     f.session.tree().item(0), [&] { stored = true; }),
                  nullptr);
        EXPECT_FALSE(stored);
        EXPECT_EQ(f.session.tree().nodeCount(), 1);
    }
}

TEST(StoryTemplates, TemplateNodeWithAMissingTemplateHasAnEmptyPageAndAMessage) {
    StoryFixture f;
    // The fixture writes no fantasy.rtf, so nothing has to be removed to make this template
    // missing. The name is asked for first and the warning follows.
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Elves"))
        .expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("\"fantasy.rtf\""));
    QStandardItem* node =
        addTemplateNodeFor(f.session, f.templatesDir, QStringLiteral("fantasy"), nullptr);
    // The node is kept although its template could not be read.
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(QFileInfo::exists(f.session.nodeFilePath(1, QStringLiteral(".rtf"))));
    EXPECT_TRUE(f.prompter.done());
}

// The shipped templates: every file the commands name is there, reads as a formatted page with
// a title, and holds prompts to fill in.
TEST(StoryTemplates, ShippedTemplatesAreReadableFormattedPages) {
    const QString dir = TestEnvironment::buildBinDir() + QStringLiteral("/Templates/");
    QStringList files = {"Plan.rtf",     "Cast List.rtf", "Targets.rtf",
                         "OverView.rtf", "Reviews.rtf",   "Research.rtf"};
    // Adds one file per template key to the six that a story uses, so a new key without a shipped
    // file fails here.
    for (const QString& key : templateKeys())
        files.append(templateFileOf(key));
    for (const QString& file : files) {
        // Adds the file name to each failure message in this pass of the loop.
        SCOPED_TRACE(file.toStdString());
        QTextDocument page;
        QString error;
        ASSERT_TRUE(RtfFile::load(dir + file, page, &error)) << error.toStdString();
        const QTextBlock title = page.firstBlock();
        EXPECT_FALSE(title.text().isEmpty());
        // A cursor moved one character into the title reports the format of the title's first
        // character.
        QTextCursor inTitle(title);
        inTitle.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(inTitle.charFormat().fontWeight(), QFont::Bold);
        EXPECT_GT(inTitle.charFormat().fontPointSize(), 14);
        EXPECT_GE(page.blockCount(), 10);
        EXPECT_TRUE(RtfFile::plainTextOf(page).contains(u':'));   // prompts such as "Goal:"
        EXPECT_FALSE(RtfFile::plainTextOf(page).contains(u'\\')); // no RTF leaked into the text
    }
    // The sheets ask what a writer needs to settle for them.
    const std::pair<const char*, QStringList> sections[] = {
        {"biography.rtf", {"Physical Description", "Background", "Wants and Fears", "Arc"}},
        {"scene.rtf", {"Point of View", "Goal", "Conflict", "Outcome"}},
        {"Cast List.rtf", {"Protagonist:", "Antagonist:"}},
        {"Plan.rtf", {"Premise", "Theme", "Climax"}},
    };
    for (const auto& [file, headings] : sections) {
        QTextDocument page;
        // Stops at a file that cannot be loaded, as the headings would otherwise be looked up in
        // an empty page.
        ASSERT_TRUE(RtfFile::load(dir + QString::fromUtf8(file), page));
        for (const QString& heading : headings)
            EXPECT_TRUE(RtfFile::plainTextOf(page).contains(heading))
                << file << " " << heading.toStdString();
    }
}

TEST(StoryTemplates, TheStoryMarksWhatGoesIntoTheManuscript) {
    StoryFixture f;
    ASSERT_NE(f.build(storyNamed("Moon Harbour", 2)), nullptr);
    // Per node in depth-first order: caption, the node's own Include, its status, whether it is
    // in the manuscript with the nodes above it.
    QStringList marks;
    // Reads the fields back through the session by node id, so the check covers what was stored
    // and not just what the tree holds.
    f.session.tree().forEachNode([&](QStandardItem* item) {
        const ManuscriptFields fields =
            ManuscriptFieldFiles::readNode(f.session, NodeTreeModel::nodeId(item));
        marks.append(QStringLiteral("%1:%2:%3:%4")
                         .arg(item->text())
                         .arg(fields.include)
                         .arg(fields.status)
                         .arg(ManuscriptFieldFiles::isIncluded(f.session, item)));
    });
    // Root was put straight into the tree by the fixture and reads as included with no status. In
    // the story only the top node, Chapters and the chapters are included, and only chapters start
    // as "To do". The Reviews under a chapter stay out although the chapter above them is in.
    EXPECT_EQ(marks, QStringList({"Root:1::1", "Moon Harbour:1::1", "Plan:0::0", "Cast List:0::0",
                                  "Targets:0::0", "Overview:0::0", "Reviews:0::0", "Research:0::0",
                                  "Chapters:1::1", "Chapter 01:1:To do:1", "Reviews:0::0",
                                  "Chapter 02:1:To do:1", "Reviews:0::0"}));
    // Template nodes follow their purpose: only a scene is part of the book.
    for (const QString& key : templateKeys()) {
        // Writes an empty template for each key, because a missing one would bring up a warning
        // that the prompter has not been told to expect.
        QFile page(f.templatesDir + templateFileOf(key));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.close();
        f.prompter.expectInput(QStringLiteral("Name"), key);
        // No selection and an empty callback, so the nodes line up at the top level after the
        // story.
        QStandardItem* node = addTemplateNodeFor(f.session, f.templatesDir, key, nullptr, {});
        ASSERT_NE(node, nullptr);
        const ManuscriptFields fields =
            ManuscriptFieldFiles::readNode(f.session, NodeTreeModel::nodeId(node));
        EXPECT_EQ(fields.include, key == u"scene") << key.toStdString();
        EXPECT_EQ(fields.status, key == u"scene" ? QStringLiteral("To do") : QString());
    }
}
