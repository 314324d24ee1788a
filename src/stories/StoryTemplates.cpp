/*
 * Adds nodes to the document tree and fills their text pages by copying template files. Both entry
 * points, one for a single node and one for a whole story, work through a TemplateNodeMaker, which
 * creates the node first because the page file is named after the node's id. Where a node gets
 * manuscript fields, a separate call writes them afterwards. A file that fails does not stop the
 * work: its name is collected in the maker, and the list is shown once the tree is complete.
 */
#include "StoryTemplates.h"

#include "document/DocumentSession.h"
#include "document/TreeCommands.h"
#include "document/Workspace.h"
#include "manuscript/ManuscriptFields.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StoryTemplates {

// Each key is also the stem of a file name, so its spelling, the capital in "Scifi" included, has
// to match the template file wherever the file system tells case apart.
QStringList templateKeys() {
    return {QStringLiteral("scene"),     QStringLiteral("plotline"), QStringLiteral("sketch"),
            QStringLiteral("biography"), QStringLiteral("fantasy"),  QStringLiteral("Scifi"),
            QStringLiteral("review")};
}

QString templateFileOf(const QString& key) {
    return key + QStringLiteral(".rtf");
}

QString chapterNumber(int k, int chapterCount) {
    // One digit more than the largest number below the count needs: 1..10 -> 2, 11..100 -> 3.
    const int width = int(QString::number(std::max(chapterCount - 1, 0)).size()) + 1;
    // Twelve chapters give 11, which has two digits, so the width is 3 and chapter 7 becomes
    // "007". A count of 0 or less is measured as 0 and gives width 2.
    return QStringLiteral("%1").arg(k, width, 10, QLatin1Char('0'));
}

TemplateNodeMaker::TemplateNodeMaker(DocumentSession& session, QString templatesDir)
    : m_session(session), m_templatesDir(std::move(templatesDir)) {}

QStandardItem* TemplateNodeMaker::addPlainNode(QStandardItem* parent, const QString& caption,
                                               int icon) {
    // A new node's id may have belonged to a deleted node: its page file goes with the id.
    return Workspace::AddNewNode(m_session, parent, caption, icon);
}

QStandardItem* TemplateNodeMaker::addTemplateNode(QStandardItem* parent, const QString& caption,
                                                  int icon, const QString& templateFile) {
    QStandardItem* node = addPlainNode(parent, caption, icon);
    // The copy is tried for every node and the list is searched only after a failure. A missing
    // Reviews.rtf in a story with 50 chapters is therefore named once, while all those nodes are
    // still created.
    if (!copyTemplate(templateFile, NodeTreeModel::nodeId(node)) &&
        !m_unread.contains(templateFile))
        m_unread.append(templateFile);
    return node;
}

void TemplateNodeMaker::markManuscript(QStandardItem* node, bool include, const QString& status) {
    const int id = NodeTreeModel::nodeId(node);
    // The stored fields are read first and two of them replaced, so the others are written back as
    // they were read. A call without a status passes an empty string, which replaces the earlier
    // status.
    ManuscriptFields fields = ManuscriptFieldFiles::readNode(m_session, id);
    fields.include = include;
    fields.status = status;
    const QString file = QString::number(id) + QStringLiteral(".ini");
    if (!ManuscriptFieldFiles::writeNode(m_session, id, fields) && !m_unread.contains(file))
        m_unread.append(file);
}

bool TemplateNodeMaker::copyTemplate(const QString& templateFile, int nodeId) const {
    const QString source = m_templatesDir + templateFile;
    // The work folder is created on demand; mkpath also succeeds when the folder is already there.
    if (!QFileInfo(source).isFile() || m_session.workDir().isEmpty() ||
        !QDir().mkpath(m_session.workDir()))
        return false;
    const QString target = m_session.nodeFilePath(nodeId, QStringLiteral(".rtf"));
    // QFile::copy never overwrites, so a file left under this id would make the copy fail.
    QFile::remove(target);
    if (QFile::copy(source, target))
        return true;
    QFile::remove(target); // no half-copied page
    return false;
}

QString TemplateNodeMaker::reportText() const {
    if (m_unread.isEmpty())
        return {};
    const QString dir = QDir::toNativeSeparators(m_templatesDir);
    if (m_unread.size() == 1)
        return QCoreApplication::translate(
                   "StoryTemplates",
                   "The template file \"%1\" could not be read from \"%2\"; the new node "
                   "starts with an empty page.")
            .arg(m_unread.constFirst(), dir);
    // The separator closes one quotation mark and opens the next, so each name stands in its own
    // pair. Both values go into a single arg() call, so a "%2" inside a file name is not taken for
    // a place marker.
    return QCoreApplication::translate(
               "StoryTemplates",
               "The template files \"%1\" could not be read from \"%2\"; their nodes "
               "start with an empty page.")
        .arg(m_unread.join(QStringLiteral("\", \"")), dir);
}

void TemplateNodeMaker::report() const {
    const QString text = reportText();
    if (!text.isEmpty())
        m_session.prompter().warning(text);
}

QStandardItem* addTemplateNodeFor(DocumentSession& session, const QString& templatesDir,
                                  const QString& key, QStandardItem* selected,
                                  const std::function<void()>& storeShownPage) {
    const std::optional<QString> caption =
        session.prompter().inputText(TreeCommands::inputTitle(), TreeCommands::namePrompt());
    // A cancel gives no value and an empty answer an empty string; both end here, before anything
    // has changed. The answer is not trimmed, so a name made of spaces counts as a name.
    if (!caption || caption->isEmpty())
        return nullptr;
    // The shown page is stored before the tree grows. The callback may be left out, and calling an
    // empty std::function would throw.
    if (selected && storeShownPage)
        storeShownPage();
    // The change object is made before the node is added and committed after its manuscript fields
    // are written, so it spans both steps. The report follows the commit.
    StructureChange change(
        session, QCoreApplication::translate("StoryTemplates", "Add \"%1\"").arg(*caption));
    TemplateNodeMaker maker(session, templatesDir);
    QStandardItem* node =
        maker.addTemplateNode(selected, *caption, Icon::Chapter, templateFileOf(key));
    // A scene is part of the book; sketches, plotlines, world-building and reviews are notes.
    if (key == u"scene")
        maker.markManuscript(node, true, ManuscriptFieldFiles::defaultStatuses().constFirst());
    else
        maker.markManuscript(node, false);
    change.commit();
    maker.report();
    return node;
}

namespace {

void addChapters(TemplateNodeMaker& maker, QStandardItem* chapters, const StoryOptions& options,
                 const std::function<void()>& afterChapter) {
    // A count of zero or less never enters the loop, so "Chapters" then stays without children.
    for (int k = 1; k <= options.chapterCount; ++k) {
        QStandardItem* chapter = maker.addPlainNode(
            chapters, QStringLiteral("Chapter ") + chapterNumber(k, options.chapterCount),
            Icon::Chapter);
        maker.markManuscript(chapter, true, ManuscriptFieldFiles::defaultStatuses().constFirst());
        // The Reviews node hangs below a chapter that is in the manuscript, so it needs its own
        // mark to be left out.
        if (options.reviews)
            maker.markManuscript(maker.addTemplateNode(chapter, QStringLiteral("Reviews"),
                                                       Icon::Reviews,
                                                       QStringLiteral("Reviews.rtf")),
                                 false);
        // The callback runs once the chapter and its Reviews node are complete, so events handled
        // in it do not meet a half-made chapter.
        if (afterChapter)
            afterChapter();
    }
}

} // namespace

// Nodes are appended, so the order of the calls is the order in the tree. With every part chosen
// and 3 chapters this makes 14 nodes: eight for the skeleton and two for each chapter. The maker
// belongs to the caller, who can ask it for the report afterwards.
QStandardItem* buildStory(TemplateNodeMaker& maker, const StoryOptions& options,
                          const std::function<void()>& afterChapter) {
    if (options.name.isEmpty())
        return nullptr;
    QStandardItem* story = maker.addPlainNode(nullptr, options.name, Icon::Story);
    // Cast List and Targets are children of the Plan node, so without a plan their options have no
    // effect.
    if (options.plan) {
        // The planning nodes are left out of the manuscript, the chapters go into it.
        QStandardItem* plan = maker.addTemplateNode(story, QStringLiteral("Plan"), Icon::Plan,
                                                    QStringLiteral("Plan.rtf"));
        maker.markManuscript(plan, false);
        if (options.castList)
            maker.markManuscript(maker.addTemplateNode(plan, QStringLiteral("Cast List"),
                                                       Icon::Chapter,
                                                       QStringLiteral("Cast List.rtf")),
                                 false);
        if (options.targets)
            maker.markManuscript(maker.addTemplateNode(plan, QStringLiteral("Targets"),
                                                       Icon::Chapter,
                                                       QStringLiteral("Targets.rtf")),
                                 false);
    }
    // This node has no option and is made for every story. Its caption and its file name are
    // spelled differently, so one can't be derived from the other.
    maker.markManuscript(maker.addTemplateNode(story, QStringLiteral("Overview"), Icon::Overview,
                                               QStringLiteral("OverView.rtf")),
                         false);
    if (options.reviews)
        maker.markManuscript(maker.addTemplateNode(story, QStringLiteral("Reviews"), Icon::Reviews,
                                                   QStringLiteral("Reviews.rtf")),
                             false);
    if (options.research)
        maker.markManuscript(maker.addTemplateNode(story, QStringLiteral("Research"),
                                                   Icon::Research, QStringLiteral("Research.rtf")),
                             false);
    // Like the story node, this one only groups others: it gets no template and no manuscript
    // mark.
    QStandardItem* chapters = maker.addPlainNode(story, QStringLiteral("Chapters"), Icon::Story);
    addChapters(maker, chapters, options, afterChapter);
    return story;
}

} // namespace StoryTemplates
