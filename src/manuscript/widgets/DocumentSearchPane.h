#pragma once

#include "manuscript/DocumentSearch.h"

#include <QDockWidget>
#include <QElapsedTimer>

class DocumentSession;
class EditorContext;
class NodePages;
class PageTextIndex;
class Prompter;
class QCheckBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The dockable pane of Search in Document: a pattern with its options (whole word, match case,
// regular expression, the selected branch only), the results listed by node with their line
// and the match in its context, and Replace All. Choosing a result opens its node and selects
// the match.
//
// The first search of a big document reads every page: while it runs, the gauge follows it, the
// window keeps painting, the tree and the editor wait, and it can be stopped (stopSearch). A
// second search is refused until the first has ended.
class DocumentSearchPane : public QDockWidget {
    Q_OBJECT
public:
    // Taken before Replace All changes a page: the page as it still is.
    using BeforeReplace = DocumentSearch::BeforeReplace;

    DocumentSearchPane(DocumentSession& session, NodePages& pages, PageTextIndex& index,
                       Prompter& prompter, EditorContext& editor, QWidget* parent = nullptr);

    // Shows the pane with the focus in the pattern box, which holds `pattern` when one is given.
    void showAndFocus(const QString& pattern);
    // Runs the search and lists the results; false (the reason shown) when it cannot run or
    // another search is still running.
    bool runSearch();
    // Ends the running search after the node it is in; what it found so far is listed.
    void stopSearch();
    bool isSearching() const { return m_searching; }
    // Counts the matches, asks, and replaces them in every title and page, in one undo step.
    void replaceAll();
    // Opens the node of the result and selects the match (a title match selects the node); the
    // focus stays where it is. False when the node cannot be opened.
    bool showResult(const QTreeWidgetItem* item);
    // Shows the result and moves the focus into the page.
    void openResult(const QTreeWidgetItem* item);
    void setBeforeReplace(BeforeReplace beforeReplace) {
        m_beforeReplace = std::move(beforeReplace);
    }

    QLineEdit* patternBox() const { return m_pattern; }
    QLineEdit* replacementBox() const { return m_replacement; }
    QTreeWidget* results() const { return m_results; }
    QCheckBox* wholeWordBox() const { return m_wholeWord; }
    QCheckBox* caseBox() const { return m_case; }
    QCheckBox* regularExpressionBox() const { return m_regex; }
    QCheckBox* branchBox() const { return m_branchOnly; }
    QString summary() const;

    // Where a result's match stands in its shown context: (start, length); (-1, 0) for a node.
    static std::pair<int, int> markedMatch(const QTreeWidgetItem* item);

    // "1 match", "2 matches" and the like.
    static QString matchCount(int count);
    static QString nodeCount(int count);
    static QString pageCount(int count);
    static QString titleCount(int count);

Q_SIGNALS:
    // A search started (true) or ended (false).
    void searchingChanged(bool searching);
    // A search has gone through `done` of its `total` nodes.
    void searchProgress(int done, int total);

protected:
    // Return in one of the option boxes searches, as it does in the pattern box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Outcome { Failed, Completed, Stopped };

    DocumentSearch::Options currentOptions() const;
    // Runs the search with its progress shown; Failed (the reason shown) when it cannot run.
    Outcome searchInto(QList<DocumentSearch::Match>& matches);
    bool noteProgress(int done, int total);
    void setSearching(bool searching);
    void listResults(const QList<DocumentSearch::Match>& matches);

    DocumentSession& m_session;
    NodePages& m_pages;
    PageTextIndex& m_index;
    Prompter& m_prompter;
    EditorContext& m_editor;
    BeforeReplace m_beforeReplace;
    QLineEdit* m_pattern = nullptr;
    QLineEdit* m_replacement = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_case = nullptr;
    QCheckBox* m_regex = nullptr;
    QCheckBox* m_branchOnly = nullptr;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_results = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_replaceButton = nullptr;
    bool m_listing = false;
    bool m_searching = false;
    bool m_stopRequested = false;
    int m_percent = -1;
    int m_nodesDone = 0;
    int m_nodesTotal = 0;
    // Since window events were last let through.
    QElapsedTimer m_sinceEvents;
};
