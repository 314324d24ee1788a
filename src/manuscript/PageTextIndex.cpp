#include "PageTextIndex.h"

#include "document/DocumentSession.h"
#include "editing/RtfFile.h"
#include "texttools/StringUtils.h"

#include <QFileInfo>
#include <QTextDocument>

PageTextIndex::PageTextIndex(DocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_shownNode(session.currentNodeId()) {
    connect(&m_session, &DocumentSession::currentNodeChanged, this,
            &PageTextIndex::noteCurrentNode);
}

void PageTextIndex::noteCurrentNode(int nodeId) {
    // The page left was stored into its file, perhaps within the same clock tick as it was read.
    invalidate(m_shownNode);
    m_shownNode = nodeId;
}

void PageTextIndex::invalidate(int nodeId) {
    m_entries.remove(nodeId);
}

void PageTextIndex::clear() {
    m_entries.clear();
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
    Entry* entry = fileEntry(nodeId);
    if (!entry)
        return 0;
    if (entry->words < 0)
        entry->words = StringUtils::CountWords(entry->text);
    return entry->words;
}

PageTextIndex::Entry* PageTextIndex::fileEntry(int nodeId) {
    if (m_workDir != m_session.workDir()) {
        m_entries.clear();
        m_workDir = m_session.workDir();
    }
    const QFileInfo file(m_session.nodeFilePath(nodeId, QStringLiteral(".rtf")));
    if (!file.exists()) {
        m_entries.remove(nodeId);
        return nullptr;
    }
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    auto found = m_entries.find(nodeId);
    if (found != m_entries.end() && found->size == size && found->modified == modified)
        return &*found;
    QTextDocument page;
    Entry entry;
    entry.modified = modified;
    entry.size = size;
    // An unreadable page is searched as empty, as the editor would show it.
    if (RtfFile::load(file.filePath(), page))
        entry.text = plainTextOf(page);
    ++m_filesRead;
    return &*m_entries.insert(nodeId, entry);
}
