#include "DocumentSearch.h"

#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/StructureHistory.h"
#include "formats/RtfFile.h"
#include "platform/Errors.h"
#include "platform/ParallelFor.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QMap>
#include <QSet>

#include <algorithm>

namespace DocumentSearch {

namespace {

// A combining mark belongs to the word, so a letter followed by a separate accent does not end
// there. An underscore is neither letter nor number and does separate words.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

// A match is described by one line, a column and a length, so one that runs over a line end could
// not be expressed and is turned down by the callers.
bool spansLineEnd(QStringView text, qsizetype start, qsizetype length) {
    const QStringView part = text.mid(start, length);
    return part.contains(u'\r') || part.contains(u'\n');
}

// Walks a plain text's lines alongside matches given in increasing order.
class LineCursor {
public:
    explicit LineCursor(QStringView text) : m_text(text) {}

    // Moves to the line holding `position`.
    void moveTo(qsizetype position) {
        for (;;) {
            const qsizetype end = lineEnd();
            // A position right at the line's end still belongs to that line, and the last line has
            // nothing behind it to move to.
            if (position <= end || end >= m_text.size())
                return;
            m_start = end + 2; // past CR LF
            // Marks the end of the new line as not looked for yet.
            m_end = -1;
            ++m_line;
        }
    }
    int line() const { return m_line; }
    qsizetype start() const { return m_start; }
    // The line's text, made once for all the matches on it.
    QString text() {
        // m_madeLine starts at 0, which is no line's number, so the first call makes the text.
        if (m_madeLine != m_line) {
            m_lineText = m_text.mid(m_start, lineEnd() - m_start).toString();
            m_madeLine = m_line;
        }
        return m_lineText;
    }

private:
    // Where the line ends, looked for once per line (a long paragraph holds many matches).
    qsizetype lineEnd() {
        if (m_end < 0) {
            const qsizetype end = m_text.indexOf(u"\r\n", m_start);
            m_end = end < 0 ? m_text.size() : end;
        }
        return m_end;
    }

    QStringView m_text;
    qsizetype m_start = 0;
    qsizetype m_end = -1;
    int m_line = 1;
    QString m_lineText;
    int m_madeLine = 0;
};

void addPageMatches(const Matcher& matcher, int nodeId, const QString& title, const QString& text,
                    QList<Match>& matches) {
    const auto found = matcher.findAll(text);
    // The cursor keeps only a view, so the text has to outlive it.
    LineCursor lines(text);
    for (const auto& [start, length] : found) {
        lines.moveTo(start);
        matches.append(
            {nodeId, title, lines.line(), int(start - lines.start()), int(length), lines.text()});
    }
}

void addTitleMatches(const Matcher& matcher, int nodeId, const QString& title,
                     QList<Match>& matches) {
    for (const auto& [start, length] : matcher.findAll(title))
        matches.append({nodeId, title, 0, int(start), int(length), title});
}

void collectNodes(const QStandardItem* item, QList<const QStandardItem*>& nodes) {
    nodes.append(item);
    for (int row = 0; row < item->rowCount(); ++row)
        collectNodes(item->child(row), nodes);
}

} // namespace

// Has to succeed before findAll() is used, since it prepares either the plain matcher or the
// expression, and findAll() picks between them by the same options.
bool Matcher::compile(const Options& options, QString* error) {
    m_options = options;
    if (options.pattern.isEmpty())
        return Errors::fail(error, QCoreApplication::translate("DocumentSearch",
                                                               "There is nothing to search for."));
    if (!options.regularExpression) {
        m_plain = QStringMatcher(options.pattern,
                                 options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        return true;
    }
    // Lets classes such as \w and \d, and the boundary \b, cover letters and digits beyond ASCII.
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.caseSensitive)
        flags |= QRegularExpression::CaseInsensitiveOption;
    m_expression = QRegularExpression(options.pattern, flags);
    if (!m_expression.isValid())
        return Errors::fail(error, QCoreApplication::translate(
                                       "DocumentSearch", "The regular expression is not valid: %1")
                                       .arg(m_expression.errorString()));
    m_expression.optimize();
    return true;
}

// Looks only at the characters on either side of the match, not at the match itself. In "cat,
// concat" the "cat" at 0 passes, while the one at 8 fails because an "n" stands before it.
bool Matcher::isWholeWord(QStringView text, qsizetype start, qsizetype length) const {
    if (!m_options.wholeWord)
        return true;
    const qsizetype end = start + length;
    return (start == 0 || !isWordCharacter(text.at(start - 1))) &&
           (end >= text.size() || !isWordCharacter(text.at(end)));
}

// The pairs are start and length, in increasing order and without overlap, which LineCursor and
// the replacing code depend on.
QList<std::pair<qsizetype, qsizetype>> Matcher::findAll(QStringView text) const {
    QList<std::pair<qsizetype, qsizetype>> found;
    if (m_options.regularExpression)
        findRegular(text, found);
    else
        findPlain(text, found);
    return found;
}

void Matcher::findPlain(QStringView text, QList<std::pair<qsizetype, qsizetype>>& found) const {
    const QStringView pattern = m_options.pattern;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = m_plain.indexIn(text, from);
        if (at < 0)
            return;
        if (isWholeWord(text, at, pattern.size()) && !spansLineEnd(text, at, pattern.size())) {
            found.append({at, pattern.size()});
            // Continuing behind the match keeps matches apart: "aa" in "aaaa" is found at 0 and 2,
            // not at 1.
            from = at + pattern.size();
        } else {
            // A rejected place moves on by a single character, so an acceptable match that
            // overlaps it is still found.
            from = at + 1;
        }
    }
}

void Matcher::findRegular(QStringView text, QList<std::pair<qsizetype, qsizetype>>& found) const {
    qsizetype from = 0;
    while (from <= text.size()) {
        // Searching from an offset instead of in a shortened text keeps the characters before it
        // visible to lookbehinds and \b.
        const QRegularExpressionMatch match = m_expression.match(text, from);
        if (!match.hasMatch())
            return;
        const qsizetype at = match.capturedStart();
        const qsizetype length = match.capturedLength();
        // Empty matches are dropped, and the step of one below keeps them from looping forever.
        // With x* in "axx", the empty match at 0 leads to 1, where two characters are found; the
        // empty match at 3 then moves to 4, past the end, and the loop stops.
        if (length > 0 && isWholeWord(text, at, length) && !spansLineEnd(text, at, length)) {
            found.append({at, length});
            from = at + length;
        } else {
            from = at + 1;
        }
    }
}

namespace {

// How many pages a search reads at once.
constexpr int kReadAhead = 1024;

// The pattern compiled, and the ids and titles of the nodes searched in tree order (a node before
// its children); false with the reason when the pattern cannot be used or the branch node does
// not exist.
bool prepareSearch(DocumentSession& session, const Options& options, Matcher& matcher,
                   QList<std::pair<int, QString>>& nodes, QString* error) {
    if (!matcher.compile(options, error))
        return false;
    QList<const QStandardItem*> items;
    // Either the whole tree or one branch with its root; an unknown branch id is an error and not
    // an empty result.
    if (options.branchNodeId == kWholeDocument) {
        session.tree().forEachNode([&](QStandardItem* item) { items.append(item); });
    } else if (const QStandardItem* branch = session.tree().findById(options.branchNodeId)) {
        collectNodes(branch, items);
    } else {
        return Errors::fail(error,
                            QCoreApplication::translate("DocumentSearch", "There is no node %1.")
                                .arg(options.branchNodeId));
    }
    nodes.reserve(items.size());
    // Ids and titles are copied out so that nothing kept for the search points into the tree.
    for (const QStandardItem* item : std::as_const(items))
        nodes.append({NodeTreeModel::nodeId(item), NodeTreeModel::caption(item)});
    return true;
}

// The ids of nodes [from, from + kReadAhead).
QList<int> idsAhead(const QList<std::pair<int, QString>>& nodes, int from) {
    QList<int> ids;
    // The last batch is cut at the end of the list: 2500 nodes are read as 1024, 1024 and 452.
    for (int next = from; next < std::min(int(nodes.size()), from + kReadAhead); ++next)
        ids.append(nodes.at(next).first);
    return ids;
}

// The matches of the titles and page texts of nodes [from, from + texts' count), node by node,
// found on several processors.
QList<QList<Match>> matchesOfBatch(const Matcher& matcher,
                                   const QList<std::pair<int, QString>>& nodes, int from,
                                   const QList<QString>& texts) {
    const qsizetype count = std::min<qsizetype>(kReadAhead, nodes.size() - from);
    // The list gets its full size before the work starts. Each task then writes only to its own
    // entry, so no lock is needed and the node order holds whichever task ends first.
    QList<QList<Match>> found(count);
    ParallelFor::run(count, [&](qsizetype i) {
        const auto& [id, title] = nodes.at(from + i);
        addTitleMatches(matcher, id, title, found[i]);
        // If fewer texts than nodes arrive, the rest count as empty pages and their titles are
        // still searched.
        addPageMatches(matcher, id, title, i < texts.size() ? texts.at(i) : QString(), found[i]);
    });
    return found;
}

} // namespace

bool search(DocumentSession& session, PageTextIndex& index, const Options& options,
            QList<Match>* matches, QString* error, const Progress& progress) {
    // The progress lets window events through, which may change the tree: the search goes on
    // with the ids and titles it started with.
    Matcher matcher;
    QList<std::pair<int, QString>> nodes;
    if (!prepareSearch(session, options, matcher, nodes, error))
        return false;
    QList<Match> result;
    const int total = int(nodes.size());
    bool stopped = false;
    for (int from = 0; from < total && !stopped; from += kReadAhead) {
        // Read together, and searched together, on several processors.
        const QList<int> ids = idsAhead(nodes, from);
        const QList<QString> texts = index.pageTexts(ids);
        const QList<QList<Match>> found = matchesOfBatch(matcher, nodes, from, texts);
        for (qsizetype i = 0; i < found.size(); ++i) {
            result.append(found.at(i));
            // Reports the nodes done, counting from 1. When the callback returns false, the
            // matches up to and including this node are kept and the search still returns true, so
            // a stopped search is not an error.
            if (progress && !progress(from + int(i) + 1, total)) {
                stopped = true;
                break;
            }
        }
    }
    // Written only at the end, so the caller's list stays as it was when the search cannot start;
    // a null pointer discards the matches.
    if (matches)
        *matches = std::move(result);
    return true;
}

bool searchPages(DocumentSession& session, const PageTexts& pageTexts, const Options& options,
                 const FoundMatches& found, QString* error) {
    Matcher matcher;
    QList<std::pair<int, QString>> nodes;
    if (!prepareSearch(session, options, matcher, nodes, error))
        return false;
    for (int from = 0; from < int(nodes.size()); from += kReadAhead) {
        const QList<int> ids = idsAhead(nodes, from);
        QList<QString> texts;
        // A failed read ends the search, but the batches already handed to found stay with the
        // caller.
        if (!pageTexts(ids, &texts, error))
            return false;
        QList<Match> batch;
        for (const QList<Match>& page : matchesOfBatch(matcher, nodes, from, texts))
            batch.append(page);
        // Called once per batch, even when the batch holds no match.
        found(batch);
    }
    return true;
}

int pagePosition(const QTextDocument& page, int line, int column) {
    int currentLine = 1;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next(), ++currentLine) {
        const QString text = block.text();
        int currentColumn = 0;
        for (qsizetype i = 0;; ++i) {
            // Tested before the end of the text is, so a column just behind the last character is
            // found too; the end of a match that closes a line needs this.
            if (currentLine == line && currentColumn == column)
                return block.position() + int(i);
            if (i == text.size())
                break;
            if (text.at(i) == QChar::LineSeparator) {
                // The wanted line ends here, so the column lies beyond it.
                if (currentLine == line)
                    return -1;
                ++currentLine;
                currentColumn = 0;
            } else if (text.at(i) != QChar::ObjectReplacementCharacter) {
                ++currentColumn;
            }
        }
        if (currentLine >= line)
            return -1;
    }
    return -1;
}

int replaceInPage(QTextDocument& page, const QList<Match>& matches, const QString& replacement) {
    // From the last match back, so the places of the earlier ones stay where they were.
    QList<Match> pageMatches;
    for (const Match& match : matches)
        if (match.line > 0)
            pageMatches.append(match);
    std::sort(pageMatches.begin(), pageMatches.end(), [](const Match& a, const Match& b) {
        return a.line != b.line ? a.line > b.line : a.column > b.column;
    });
    QTextCursor cursor(&page);
    // Groups all the replacements of the page into one undo step.
    cursor.beginEditBlock();
    int replaced = 0;
    for (const Match& match : pageMatches) {
        const int start = pagePosition(page, match.line, match.column);
        const int end = pagePosition(page, match.line, match.column + match.length);
        // A match whose place is no longer in the page is skipped and not counted.
        if (start < 0 || end < start)
            continue;
        // A cursor reports the format of the character before it, so it has to stand one past the
        // start to give the replacement the format of the match's first character.
        cursor.setPosition(start + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(replacement, format);
        ++replaced;
    }
    cursor.endEditBlock();
    return replaced;
}

namespace {

// The page matches of each node, in node id order.
QMap<int, QList<Match>> pageMatchesByNode(const QList<Match>& matches) {
    QMap<int, QList<Match>> byNode;
    for (const Match& match : matches)
        if (match.line > 0)
            byNode[match.nodeId].append(match);
    return byNode;
}

} // namespace

// Works on a copy and leaves the tree alone. In "a cat, a cat" the match at column 9 is replaced
// before the one at 2, whose column therefore still holds when its turn comes.
QString replacedTitle(const QString& title, int nodeId, const QList<Match>& matches,
                      const QString& replacement) {
    QList<Match> titleMatches;
    for (const Match& match : matches)
        if (match.line == 0 && match.nodeId == nodeId)
            titleMatches.append(match);
    // From the last match back, so the places of the earlier ones stay where they were.
    std::sort(titleMatches.begin(), titleMatches.end(),
              [](const Match& a, const Match& b) { return a.column > b.column; });
    QString result = title;
    for (const Match& match : std::as_const(titleMatches))
        if (match.column >= 0 && match.column + match.length <= result.size())
            result.replace(match.column, match.length, replacement);
    return result;
}

Replaced replaceAll(DocumentSession& session, PageTextIndex& index, const QList<Match>& matches,
                    const QString& replacement, const BeforeReplace& beforeReplace,
                    QString* error) {
    const QMap<int, QList<Match>> byNode = pageMatchesByNode(matches);
    QSet<int> titled;
    for (const Match& match : matches)
        if (match.line == 0)
            titled.insert(match.nodeId);
    const QList<int> pageNodes = byNode.keys();
    // Opened before the first title or page is changed, with the ids of the nodes whose pages have
    // matches.
    StructureChange change(session, QCoreApplication::translate("DocumentSearch", "Replace All"),
                           QSet<int>(pageNodes.cbegin(), pageNodes.cend()));
    Replaced replaced;
    // Titles first: a title that no longer reads as it did when searched is left alone.
    for (const int nodeId : std::as_const(titled)) {
        QStandardItem* item = session.tree().findById(nodeId);
        if (!item)
            continue;
        const QString title = NodeTreeModel::caption(item);
        int count = 0;
        // Counts the matches made against exactly this title; with none left, the title is not
        // touched.
        for (const Match& match : matches)
            if (match.line == 0 && match.nodeId == nodeId && match.title == title)
                ++count;
        if (count == 0)
            continue;
        item->setText(replacedTitle(title, nodeId, matches, replacement));
        replaced.inTitles += count;
        if (nodeId == session.currentNodeId())
            Q_EMIT session.captionChanged(
                NodePages::nodeCaption(session.documentPath(), item->text()));
    }
    QStringList failed;
    for (auto it = byNode.begin(); it != byNode.end(); ++it) {
        const int nodeId = it.key();
        // The page being shown is changed in the session's own text document and not through its
        // file, so the editor shows the result and text not yet saved is kept.
        if (nodeId == session.currentNodeId()) {
            if (beforeReplace)
                beforeReplace(nodeId, session.textPage());
            replaced.inPages += replaceInPage(session.textPage(), it.value(), replacement);
            continue;
        }
        const QString path = session.nodeFilePath(nodeId, QStringLiteral(".rtf"));
        QTextDocument page;
        QString reason;
        if (!RtfFile::load(path, page, &reason)) {
            failed.append(QStringLiteral("%1: %2").arg(path, reason));
            continue;
        }
        // Runs once per page that has loaded, while the page still holds its old text.
        if (beforeReplace)
            beforeReplace(nodeId, page);
        const int count = replaceInPage(page, it.value(), replacement);
        // A page counts only once it is saved. A failure to load or save is noted with its path,
        // and the remaining pages are still done.
        if (!RtfFile::save(path, page, FileWrite::Sync::Cache, &reason)) {
            failed.append(QStringLiteral("%1: %2").arg(path, reason));
            continue;
        }
        // The index must not go on answering with the text from before the replacement.
        index.invalidate(nodeId);
        replaced.inPages += count;
    }
    // Committed even when some pages failed, so that the replacements that did succeed form one
    // step.
    change.commit();
    if (replaced.total() > 0)
        session.setModified(true);
    // The counts are returned along with the error, so a caller has to look at both: some pages
    // may be replaced while others are listed here, one per line.
    if (!failed.isEmpty())
        Errors::fail(error, failed.join(u'\n'));
    return replaced;
}

} // namespace DocumentSearch
