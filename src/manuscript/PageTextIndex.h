#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class DocumentSession;

// The plain texts of the text pages of a document, kept between searches. A page is read from
// its file once and read again only when the file changed (another size or time) or the page was
// left in the editor (its file was just written); the page in the editor is always taken as it
// is now. Opening another document starts afresh.
class PageTextIndex : public QObject {
    Q_OBJECT
public:
    explicit PageTextIndex(DocumentSession& session, QObject* parent = nullptr);

    // The plain text of the node's text page, lines joined by CR LF; empty when it has none.
    QString pageText(int nodeId);
    // The words of the node's text page (the rules of Count Words), kept with its text.
    int pageWords(int nodeId);
    // The node's page changed outside the editor: it is read again next time.
    void invalidate(int nodeId);
    void clear();
    // How many pages were read from their files so far (for tests and benchmarks).
    int filesRead() const { return m_filesRead; }

private:
    struct Entry {
        QString text;
        int words = -1; // not counted yet
        QDateTime modified;
        qint64 size = -1;
    };

    void noteCurrentNode(int nodeId);
    bool isShown(int nodeId) const;
    // The entry of a page not in the editor, read again when its file changed; null when the
    // node has no page file.
    Entry* fileEntry(int nodeId);

    DocumentSession& m_session;
    QHash<int, Entry> m_entries;
    QString m_workDir;
    int m_shownNode;
    int m_filesRead = 0;
};
