#include "PageTextIndex.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "editing/RtfFile.h"
#include "texttools/StringUtils.h"

#include <QFile>
#include <QTextDocument>

#include <vector>

#include <sys/stat.h>

PageTextIndex::PageTextIndex(DocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_shownNode(session.currentNodeId()) {
    connect(&m_session, &DocumentSession::currentNodeChanged, this,
            &PageTextIndex::noteCurrentNode);
    NodeTreeModel& tree = m_session.tree();
    // Nodes added are counted when the total is next asked for; their ids may be given after
    // they join the tree.
    connect(&tree, &QAbstractItemModel::rowsInserted, this, [this] { m_storedTotalValid = false; });
    connect(&tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                const QStandardItem* parentItem =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    forgetBranch(parentItem->child(row));
            });
    connect(&tree, &QAbstractItemModel::modelReset, this, [this] {
        m_storedWords.clear();
        m_storedAgain.clear();
        m_storedTotalValid = false;
    });
}

void PageTextIndex::noteCurrentNode(int nodeId) {
    // The page left was stored into its file, perhaps within the same clock tick as it was read.
    invalidate(m_shownNode);
    m_shownNode = nodeId;
}

void PageTextIndex::invalidate(int nodeId) {
    m_entries.remove(nodeId);
    m_storedAgain.insert(nodeId);
}

void PageTextIndex::clear() {
    m_entries.clear();
    m_storedWords.clear();
    m_storedAgain.clear();
    m_storedTotalValid = false;
}

void PageTextIndex::followWorkspace() {
    if (m_workDir == m_session.workDir())
        return;
    clear();
    m_workDir = m_session.workDir();
}

int PageTextIndex::storedWords(int nodeId) {
    Entry* entry = fileEntry(nodeId);
    if (!entry)
        return 0;
    if (entry->words < 0)
        entry->words = StringUtils::CountWords(entry->text);
    return entry->words;
}

void PageTextIndex::forgetBranch(const QStandardItem* node) {
    std::vector<const QStandardItem*> stack{node};
    while (!stack.empty()) {
        const QStandardItem* item = stack.back();
        stack.pop_back();
        const int id = NodeTreeModel::nodeId(item);
        m_storedTotal -= m_storedWords.take(id);
        m_storedAgain.remove(id);
        m_entries.remove(id);
        for (int row = 0; row < item->rowCount(); ++row)
            stack.push_back(item->child(row));
    }
}

void PageTextIndex::sumStoredWords() {
    QHash<int, int> words;
    words.reserve(m_storedWords.size());
    qint64 total = 0;
    m_session.tree().forEachNode([&](QStandardItem* node) {
        const int id = NodeTreeModel::nodeId(node);
        const auto known = m_storedWords.constFind(id);
        const int count = known != m_storedWords.cend() ? *known : storedWords(id);
        words.insert(id, count);
        total += count;
    });
    m_storedWords = std::move(words);
    m_storedTotal = total;
    m_storedTotalValid = true;
}

int PageTextIndex::documentWords() {
    followWorkspace();
    for (const int id : std::as_const(m_storedAgain)) {
        const auto known = m_storedWords.find(id);
        if (known == m_storedWords.end())
            continue; // not counted yet: the sum below reads it
        m_storedTotal -= *known;
        *known = storedWords(id);
        m_storedTotal += *known;
    }
    m_storedAgain.clear();
    if (!m_storedTotalValid)
        sumStoredWords();
    qint64 total = m_storedTotal;
    const int shown = m_session.currentNodeId();
    if (isShown(shown))
        total += pageWords(shown) - m_storedWords.value(shown);
    return int(total);
}

int PageTextIndex::recountDocumentWords() {
    followWorkspace();
    m_storedWords.clear();
    m_storedAgain.clear();
    m_storedTotalValid = false;
    return documentWords();
}

bool PageTextIndex::isShown(int nodeId) const {
    return nodeId == m_session.currentNodeId() && nodeId != DocumentSession::kNoCurrentNode;
}

QString PageTextIndex::pageText(int nodeId) {
    if (isShown(nodeId))
        return plainTextOf(m_session.textPage());
    const Entry* entry = fileEntry(nodeId);
    return entry ? entry->text : QString();
}

int PageTextIndex::pageWords(int nodeId) {
    if (isShown(nodeId))
        return StringUtils::CountWords(plainTextOf(m_session.textPage()));
    return storedWords(nodeId);
}

PageTextIndex::Entry* PageTextIndex::fileEntry(int nodeId) {
    followWorkspace();
    // One stat call per page: a search of a large document looks at every page.
    const QString path = m_session.nodeFilePath(nodeId, QStringLiteral(".rtf"));
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode)) {
        m_entries.remove(nodeId);
        return nullptr;
    }
    const qint64 modified = qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
    const qint64 size = file.st_size;
    auto found = m_entries.find(nodeId);
    if (found != m_entries.end() && found->size == size && found->modified == modified)
        return &*found;
    QTextDocument page;
    Entry entry;
    entry.modified = modified;
    entry.size = size;
    // An unreadable page is searched as empty, as the editor would show it.
    if (RtfFile::load(path, page))
        entry.text = plainTextOf(page);
    ++m_filesRead;
    return &*m_entries.insert(nodeId, entry);
}
