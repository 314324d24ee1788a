#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringMatcher>

#include <functional>

class DocumentSession;
class PageTextIndex;
class QTextDocument;

// Search across the titles and text pages of every node of a document (or of one branch).
namespace DocumentSearch {

// Searching the whole document instead of one branch.
inline constexpr int kWholeDocument = -1;

struct Options {
    QString pattern;
    bool regularExpression = false;
    bool caseSensitive = false;
    // The match is neither preceded nor followed by a letter or digit.
    bool wholeWord = false;
    // The node whose branch (the node and everything under it) is searched.
    int branchNodeId = kWholeDocument;
};

struct Match {
    int nodeId = 0;
    QString title;
    // 0 for a match in the title; the text page's lines (paragraphs and line breaks) count
    // from 1.
    int line = 0;
    int column = 0; // in the line, from 0
    int length = 0;
    QString lineText; // the title, or the whole line of the page
};

// One pattern ready to find its matches in plain texts.
class Matcher {
public:
    // False, with the reason, for an empty pattern or a regular expression that is not valid.
    bool compile(const Options& options, QString* error = nullptr);
    // The matches in `text` as (start, length), in order; none spans a line end.
    QList<std::pair<qsizetype, qsizetype>> findAll(QStringView text) const;

private:
    bool isWholeWord(QStringView text, qsizetype start, qsizetype length) const;
    void findPlain(QStringView text, QList<std::pair<qsizetype, qsizetype>>& found) const;
    void findRegular(QStringView text, QList<std::pair<qsizetype, qsizetype>>& found) const;

    Options m_options;
    QStringMatcher m_plain; // its tables are made once for all pages
    QRegularExpression m_expression;
};

// Told after each node is searched, with how many of how many nodes are done; returning false
// stops the search there, keeping the matches found so far.
using Progress = std::function<bool(int done, int total)>;

// Every match, node by node in tree order (a node before its children): the title's matches
// first, then the page's. False with the reason when the pattern cannot be used or the branch
// node does not exist; a search its progress stopped is not a failure.
bool search(DocumentSession& session, PageTextIndex& index, const Options& options,
            QList<Match>* matches, QString* error = nullptr, const Progress& progress = {});

// Gives the plain texts of the pages of `nodeIds` (empty for a node without one), in that order;
// false with the reason when a page cannot be read.
using PageTexts =
    std::function<bool(const QList<int>& nodeIds, QList<QString>* texts, QString* error)>;
// Is told of the matches of each batch of nodes searched, in order.
using FoundMatches = std::function<void(const QList<Match>& matches)>;

// The same search over pages that `pageTexts` reads a batch at a time (a document read straight
// from its file), handing each batch's matches to `found` instead of keeping them: memory holds
// one batch. False with the reason when the pattern cannot be used, the branch node does not
// exist or a page cannot be read.
bool searchPages(DocumentSession& session, const PageTexts& pageTexts, const Options& options,
                 const FoundMatches& found, QString* error = nullptr);

// The position in `page` of `column` in `line` (from 1) of its plain text; -1 when the page has
// no such place.
int pagePosition(const QTextDocument& page, int line, int column);

// Replaces the matches of one page in one undoable step, keeping the format of each replaced
// text; returns how many were replaced.
int replaceInPage(QTextDocument& page, const QList<Match>& matches, const QString& replacement);

// Is told of a page about to be replaced in, with the page as it still is.
using BeforeReplace = std::function<void(int nodeId, const QTextDocument& page)>;

// How many matches a Replace All replaced, in pages and in node titles.
struct Replaced {
    int inPages = 0;
    int inTitles = 0;
    int total() const { return inPages + inTitles; }
};

// The title with its matches (of `matches`, those in the title of `nodeId`) replaced.
QString replacedTitle(const QString& title, int nodeId, const QList<Match>& matches,
                      const QString& replacement);

// Replaces every match of a search, in the node titles and in the pages: the page in the editor
// and every other page in its file. The whole replacement is one step of the document's
// structure history, whose undo takes back the titles and the pages together. The document is
// then modified. A page file that cannot be read or written is left as it was and named in
// `error`, and the others are still replaced.
Replaced replaceAll(DocumentSession& session, PageTextIndex& index, const QList<Match>& matches,
                    const QString& replacement, const BeforeReplace& beforeReplace,
                    QString* error = nullptr);

} // namespace DocumentSearch

// A search may list hundreds of thousands of matches: the list moves them without copying.
Q_DECLARE_TYPEINFO(DocumentSearch::Match, Q_RELOCATABLE_TYPE);
