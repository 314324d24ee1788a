#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DocumentSession;
class QStandardItem;

// Prepared structures for the node tree: a whole story skeleton (plan, cast list, targets,
// overview, reviews, research and numbered chapters) and single template nodes whose text page
// starts as a copy of a rich-text template from the templates folder.
//
// A template node's text page is its node file `<id>.rtf` in the document workspace, so adding
// one means adding the tree node with a fresh id and copying the template file to that node file.
namespace StoryTemplates {

// Icons of the skeleton's nodes (indexes into the tree's icon list).
namespace Icon {
inline constexpr int Chapter = 0; // chapters, cast list, targets and template nodes
inline constexpr int Overview = 3;
inline constexpr int Story = 4; // the story node and "Chapters"
inline constexpr int Plan = 5;
inline constexpr int Research = 9;
inline constexpr int Reviews = 27;
} // namespace Icon

// What the Add Story dialog asks for.
struct StoryOptions {
    QString name;
    int chapterCount = 0;
    bool plan = true;
    bool castList = true; // only with plan
    bool targets = true;  // only with plan
    bool reviews = true;  // story level and under each chapter
    bool research = true;
};

// The keys of the template node commands, in menu order; each names its template file, the key
// followed by ".rtf".
QStringList templateKeys();
QString templateFileOf(const QString& key);

// The number of chapter `k` of `chapterCount`: zero-padded to one digit more than the largest
// number needs, so 10 chapters are 01 .. 10, 12 are 001 .. 012 and 100 are 001 .. 100.
QString chapterNumber(int k, int chapterCount);

// Adds template nodes to a document and remembers which template files could not be read.
class TemplateNodeMaker {
public:
    // `templatesDir` ends with '/'.
    TemplateNodeMaker(DocumentSession& session, QString templatesDir);

    // Adds a node under `parent` (the top level when null) as its last child, with the next free
    // id and `icon`, and copies `templateFile` from the templates folder to the node's text page
    // file, replacing any file of that id. When the template cannot be read the node keeps an
    // empty page and the file is noted for report().
    QStandardItem* addTemplateNode(QStandardItem* parent, const QString& caption, int icon,
                                   const QString& templateFile);
    // Adds a node with the next free id and no template.
    QStandardItem* addPlainNode(QStandardItem* parent, const QString& caption, int icon);

    // Marks `node` as part of the manuscript or not, with `status` (its property file's
    // "[Manuscript]" section); a file that cannot be written is noted like an unread template.
    void markManuscript(QStandardItem* node, bool include, const QString& status = {});

    // Template files that could not be read so far, each once, in the order met.
    const QStringList& unreadTemplates() const { return m_unread; }
    // Tells the person which template files could not be read (through the session's prompter);
    // nothing when all were read.
    void report() const;
    // The text of that message; empty when all were read.
    QString reportText() const;

private:
    bool copyTemplate(const QString& templateFile, int nodeId) const;

    DocumentSession& m_session;
    QString m_templatesDir;
    QStringList m_unread;
};

// The template node command for `key`: asks for the caption (title "Varnel", prompt "Name"). With
// an answer, `storeShownPage` runs first when a node is selected (the editor's page is written to
// its file), then the template node is added under the selected node, or as the last top-level
// node when none is selected, with the template `key` + ".rtf", and an unread template is
// reported. Returns the new node; null after a cancel or an empty answer.
QStandardItem* addTemplateNodeFor(DocumentSession& session, const QString& templatesDir,
                                  const QString& key, QStandardItem* selected,
                                  const std::function<void()>& storeShownPage = {});

// Builds the skeleton of a story named `options.name` as the last top-level node; nothing when
// the name is empty. `afterChapter` runs after each chapter (the window lets its events through).
// Returns the story node, or null.
QStandardItem* buildStory(TemplateNodeMaker& maker, const StoryOptions& options,
                          const std::function<void()>& afterChapter = {});

} // namespace StoryTemplates
