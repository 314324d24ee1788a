/*
 * Finds a pattern in the document's titles and pages, lists the matches in a tree under their
 * nodes, and can replace them. Both runSearch and replaceAll go through searchInto, which hands
 * noteProgress to DocumentSearch::search; that callback lets window events through and carries a
 * stop request back as its return value. Because events run in the middle of a search, m_searching
 * refuses a second one, and m_listing keeps the emptying and filling of the list from opening
 * pages. listResults stores on each row where its match leads, and showResult works that out again
 * against the page as it stands when the row is chosen.
 */
#include "DocumentSearchPane.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "editing/widgets/RichEditor.h"
#include "manuscript/PageTextIndex.h"
#include "platform/Host.h"
#include "platform/Prompter.h"
#include "shell/widgets/WindowContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

// Where a result item leads: its node, line (0 for the title), column and length.
enum ResultRole {
    // The roles down to LengthRole are stored in column 0 of a row, the two context roles in
    // column 1, the column MatchDelegate paints. A reader has to ask the right column for each.
    NodeIdRole = Qt::UserRole + 1,
    LineRole,
    ColumnRole,
    LengthRole,
    // Where the match stands in the shown context (column 1): start and length.
    ContextStartRole,
    ContextLengthRole
};

constexpr int kContextChars = 40;

// matchStart counts in `text` as it is shown, a leading ellipsis included, so it can be used
// directly as a format position.
struct Context {
    QString text;
    int matchStart = 0;
};

// Tabs and other spaces become plain spaces, one for one, so the match keeps its place.
QString withPlainSpaces(QString text) {
    for (QChar& c : text)
        if (c.isSpace())
            c = u' ';
    return text;
}

// The match in the middle of at most kContextChars characters on either side, with where the
// match stands in it: two matches on one line each show their own.
Context contextOf(const DocumentSearch::Match& match) {
    const QString& line = match.lineText;
    // For a match of 5 characters at column 100 of a line of 200, from is 60 and to is 145: 85
    // characters are cut out and the match starts at 40 in them. Near either end of the line the
    // limits stop at 0 and at the line's size.
    const int from = std::max(0, match.column - kContextChars);
    const int to = std::min(int(line.size()), match.column + match.length + kContextChars);
    Context context{withPlainSpaces(line.mid(from, to - from)), match.column - from};
    if (from > 0) {
        context.text.prepend(QStringLiteral("…"));
        // The ellipsis in front is one character, so the match moves one to the right: 40 becomes
        // 41 in the example above. The one appended below moves nothing.
        ++context.matchStart;
    }
    if (to < line.size())
        context.text.append(QStringLiteral("…"));
    return context;
}

// Paints a result's context with its match in bold on a marked background.
class MatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant start = index.data(ContextStartRole);
        // A node's row has no context role and shows only its count of matches, so the standard
        // painting is enough.
        if (!start.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        // With its text taken out, the item still gets its background, selection and focus from
        // the style; the text saved above is then drawn over them by the layout, which can mark a
        // part of it.
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        // The same margin Qt's common style leaves beside an item's text, so these rows line up
        // with those painted the standard way.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                               .adjusted(margin, 0, -margin, 0);
        const bool selected = item.state & QStyle::State_Selected;
        QTextCharFormat marked;
        marked.setFontWeight(QFont::Bold);
        // On a selected row the yellow would hide the selection colour behind the match, so there
        // bold type alone marks it.
        if (!selected)
            marked.setBackground(QColor(255, 230, 120));
        QTextLayout layout(text, item.font);
        layout.setFormats({QTextLayout::FormatRange{
            start.toInt(), index.data(ContextLengthRole).toInt(), marked}});
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Only one line is created, so its width must exceed that of any context: text wrapped
        // past it would not be laid out at all. What does not fit the cell is cut off by the clip
        // rectangle below.
        line.setLineWidth(1e6);
        layout.endLayout();

        painter->save();
        painter->setClipRect(area);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const qreal top = area.top() + (area.height() - line.height()) / 2;
        layout.draw(painter, QPointF(area.left(), top));
        painter->restore();
    }
};

// The box is created without a parent; adding it to the grid gives it to the widget the grid lies
// on, which then owns it.
QCheckBox* addOption(QGridLayout* grid, const QString& caption, int row, int column,
                     const char* name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    grid->addWidget(box, row, column);
    return box;
}

} // namespace

DocumentSearchPane::DocumentSearchPane(DocumentSession& session, NodePages& pages,
                                       PageTextIndex& index, Prompter& prompter,
                                       EditorContext& editor, QWidget* parent)
    : QDockWidget(tr("Search in Document"), parent), m_session(session), m_pages(pages),
      m_index(index), m_prompter(prompter), m_editor(editor) {
    // QMainWindow saves and restores the place of a dock under its object name, so a changed name
    // loses the place saved for it.
    setObjectName(QStringLiteral("dockSearchResults"));
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    m_pattern = new QLineEdit;
    m_pattern->setObjectName(QStringLiteral("edSearchPattern"));
    m_pattern->setPlaceholderText(tr("Search for"));
    m_pattern->setAccessibleName(tr("Search for"));
    m_pattern->setAccessibleDescription(tr("Text to find in the titles and pages of every node"));
    m_searchButton = new QPushButton(tr("&Search"));
    m_searchButton->setObjectName(QStringLiteral("btnSearchDocument"));
    m_replacement = new QLineEdit;
    m_replacement->setObjectName(QStringLiteral("edReplaceWith"));
    m_replacement->setPlaceholderText(tr("Replace with"));
    m_replacement->setAccessibleName(tr("Replace with"));
    // Escape leaves the pane and goes back to the page.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), body);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        hide();
        m_editor.focusEditor();
    });
    m_replaceButton = new QPushButton(tr("Replace &All"));
    m_replaceButton->setObjectName(QStringLiteral("btnReplaceAll"));
    grid->addWidget(m_pattern, 0, 0, 1, 2);
    grid->addWidget(m_searchButton, 0, 2);
    grid->addWidget(m_replacement, 1, 0, 1, 2);
    grid->addWidget(m_replaceButton, 1, 2);
    m_wholeWord = addOption(grid, tr("&Whole word"), 2, 0, "cbWholeWord");
    m_case = addOption(grid, tr("Match &case"), 2, 1, "cbMatchCase");
    m_regex = addOption(grid, tr("Regular e&xpression"), 3, 0, "cbRegularExpression");
    m_branchOnly = addOption(grid, tr("Selected &branch only"), 3, 1, "cbBranchOnly");
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblSearchSummary"));
    grid->addWidget(m_summary, 4, 0, 1, 3);
    m_results = new QTreeWidget;
    m_results->setObjectName(QStringLiteral("tvSearchResults"));
    m_results->setHeaderLabels({tr("Node / Line"), tr("Text")});
    m_results->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_results->setUniformRowHeights(true);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    m_results->setItemDelegateForColumn(1, new MatchDelegate(m_results));
    grid->addWidget(m_results, 5, 0, 1, 3);
    grid->setRowStretch(5, 1);
    setWidget(body);

    connect(m_pattern, &QLineEdit::returnPressed, this, &DocumentSearchPane::runSearch);
    // A check box does nothing on Return by itself, so eventFilter catches the key for these four.
    for (QCheckBox* option : {m_wholeWord, m_case, m_regex, m_branchOnly})
        option->installEventFilter(this);
    connect(m_searchButton, &QPushButton::clicked, this, &DocumentSearchPane::runSearch);
    connect(m_replaceButton, &QPushButton::clicked, this, &DocumentSearchPane::replaceAll);
    // Going through the results (a click, the arrow keys) shows each match in its page; Enter
    // or a double click also moves into the page.
    connect(m_results, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Clearing and filling the tree can change its current item too; m_listing is set
        // meanwhile so that this opens no page.
        if (!m_listing)
            showResult(item);
    });
    connect(m_results, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openResult(item); });
}

bool DocumentSearchPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runSearch();
            // The key is used up here. Others, such as Space to toggle the box, go on to the base
            // class.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void DocumentSearchPane::showAndFocus(const QString& pattern) {
    // An empty pattern leaves the last one in the box; it is selected below, so typing replaces
    // it.
    if (!pattern.isEmpty())
        m_pattern->setText(pattern);
    show();
    raise();
    m_pattern->setFocus();
    m_pattern->selectAll();
}

DocumentSearch::Options DocumentSearchPane::currentOptions() const {
    DocumentSearch::Options options;
    options.pattern = m_pattern->text();
    options.wholeWord = m_wholeWord->isChecked();
    options.caseSensitive = m_case->isChecked();
    options.regularExpression = m_regex->isChecked();
    // With no current node there is no branch to search, and branchNodeId keeps its default
    // although the box is checked.
    if (m_branchOnly->isChecked() && m_session.currentNodeId() != DocumentSession::kNoCurrentNode)
        options.branchNodeId = m_session.currentNodeId();
    return options;
}

namespace {

// How often a running search lets window events through: the window keeps painting and a stop
// arrives, and a search of pages already read is not slowed by it.
constexpr int kEventsEveryMs = 50;

} // namespace

// Called in pairs around a search. The stop request and the node counts are reset at the start
// only, since searchInto and runSearch still read them after the end.
void DocumentSearchPane::setSearching(bool searching) {
    m_searching = searching;
    m_searchButton->setEnabled(!searching);
    m_replaceButton->setEnabled(!searching);
    Host& host = m_session.host();
    if (searching) {
        m_stopRequested = false;
        // No real percentage equals -1, so the first report reaches the host even when it is 0.
        m_percent = -1;
        m_nodesDone = 0;
        m_nodesTotal = 0;
        m_sinceEvents.start();
        host.setBusy(true);
        host.setProgress(0);
    } else {
        host.setProgress(-1);
        host.setBusy(false);
    }
    // Sent last, so that a receiver finds isSearching() and the buttons already in their new
    // state.
    Q_EMIT searchingChanged(searching);
}

// Called by the running search as it advances; returning false asks it to end.
bool DocumentSearchPane::noteProgress(int done, int total) {
    m_nodesDone = done;
    m_nodesTotal = total;
    // 3 of 8 nodes give 37. The product is taken in 64 bits, as done * 100 would overflow an int
    // above some 21 million, and a total of 0 counts as finished instead of dividing by zero.
    const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
    Host& host = m_session.host();
    // The host hears only of a changed whole percent, while searchProgress goes out on every call.
    if (percent != m_percent) {
        m_percent = percent;
        host.setProgress(percent);
    }
    Q_EMIT searchProgress(done, total);
    // A press of Stop is handled inside processEvents, so m_stopRequested has to be read after it.
    // The clock restarts once the events are done, so their own time does not count towards the
    // next interval.
    if (m_sinceEvents.elapsed() >= kEventsEveryMs) {
        host.processEvents();
        m_sinceEvents.restart();
    }
    return !m_stopRequested;
}

// Only sets a flag, which the search learns of from the next noteProgress.
void DocumentSearchPane::stopSearch() {
    if (m_searching)
        m_stopRequested = true;
}

// The common first half of runSearch and replaceAll. It empties the list but does not fill it
// again; a caller that wants the matches shown calls listResults.
DocumentSearchPane::Outcome DocumentSearchPane::searchInto(QList<DocumentSearch::Match>& matches) {
    if (m_searching)
        return Outcome::Failed; // the running search shows its own progress
    // The page in the editor is searched as it is now.
    const DocumentSearch::Options options = currentOptions();
    QString error;
    bool searched = false;
    {
        // Events let through during the search must not start another one or open another
        // node: the buttons, the tree and the editor wait until it has ended.
        setSearching(true);
        // Emptying the tree changes its current item; without this flag that would go through
        // showResult.
        const QScopedValueRollback listing(m_listing, true);
        m_results->clear();
        m_summary->setText(tr("Searching..."));
        searched = DocumentSearch::search(
            m_session, m_index, options, &matches, &error,
            [this](int done, int total) { return noteProgress(done, total); });
        // Reached whether the search succeeded or not, and before the warning below, so the
        // message does not appear while the window is still marked busy.
        setSearching(false);
    }
    if (!searched) {
        m_summary->clear();
        m_prompter.warning(error);
        return Outcome::Failed;
    }
    // A stop that arrives when the last node is done has cut nothing off: 10 of 10 is Completed, 7
    // of 10 is Stopped.
    return m_stopRequested && m_nodesDone < m_nodesTotal ? Outcome::Stopped : Outcome::Completed;
}

bool DocumentSearchPane::runSearch() {
    QList<DocumentSearch::Match> matches;
    const Outcome outcome = searchInto(matches);
    if (outcome == Outcome::Failed)
        return false;
    listResults(matches);
    // listResults has just written its own summary, which is wrapped here: "Search stopped after 7
    // of 10 nodes: 3 matches in 2 nodes so far".
    if (outcome == Outcome::Stopped)
        m_summary->setText(tr("Search stopped after %1 of %2: %3 so far")
                               .arg(m_nodesDone)
                               .arg(nodeCount(m_nodesTotal), m_summary->text()));
    return true;
}

std::pair<int, int> DocumentSearchPane::markedMatch(const QTreeWidgetItem* item) {
    const QVariant start = item->data(1, ContextStartRole);
    if (!start.isValid())
        return {-1, 0};
    return {start.toInt(), item->data(1, ContextLengthRole).toInt()};
}

QString DocumentSearchPane::matchCount(int count) {
    // Singular and plural are separate source texts, so the wording is right even with no
    // translation loaded; tr puts the count in place of %n. The three methods below work the same
    // way.
    return count == 1 ? tr("%n match", nullptr, count) : tr("%n matches", nullptr, count);
}

QString DocumentSearchPane::nodeCount(int count) {
    return count == 1 ? tr("%n node", nullptr, count) : tr("%n nodes", nullptr, count);
}

QString DocumentSearchPane::pageCount(int count) {
    return count == 1 ? tr("%n page", nullptr, count) : tr("%n pages", nullptr, count);
}

QString DocumentSearchPane::titleCount(int count) {
    return count == 1 ? tr("%n title", nullptr, count) : tr("%n titles", nullptr, count);
}

void DocumentSearchPane::listResults(const QList<DocumentSearch::Match>& matches) {
    // Filling the list moves no page: only the person's choice does.
    const QScopedValueRollback listing(m_listing, true);
    m_results->clear();
    QTreeWidgetItem* nodeItem = nullptr;
    int nodes = 0;
    for (const DocumentSearch::Match& match : matches) {
        // A new node row starts whenever the node differs from that of the match before, so this
        // relies on the matches of one node following each other. Scattered ones would give the
        // node several rows and count it more than once.
        if (!nodeItem || nodeItem->data(0, NodeIdRole).toInt() != match.nodeId) {
            nodeItem = new QTreeWidgetItem(m_results, {match.title});
            nodeItem->setData(0, NodeIdRole, match.nodeId);
            nodeItem->setData(0, LineRole, 0);
            nodeItem->setData(0, LengthRole, 0);
            nodeItem->setExpanded(true);
            ++nodes;
        }
        const QString where = match.line == 0 ? tr("title") : tr("line %1").arg(match.line);
        const Context context = contextOf(match);
        auto* item = new QTreeWidgetItem(nodeItem, {where, context.text});
        item->setData(0, NodeIdRole, match.nodeId);
        item->setData(0, LineRole, match.line);
        item->setData(0, ColumnRole, match.column);
        item->setData(0, LengthRole, match.length);
        item->setData(1, ContextStartRole, context.matchStart);
        item->setData(1, ContextLengthRole, match.length);
        item->setToolTip(1, match.lineText.left(500));
    }
    // The counts are filled in afterwards, when each node has all its rows.
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_results->topLevelItem(i);
        top->setText(1, matchCount(top->childCount()));
    }
    m_summary->setText(tr("%1 in %2").arg(matchCount(int(matches.size())), nodeCount(nodes)));
}

QString DocumentSearchPane::summary() const {
    return m_summary->text();
}

bool DocumentSearchPane::showResult(const QTreeWidgetItem* item) {
    // Selecting the node comes last, as it is the one test with an effect: it brings the node's
    // page into the editor, and the text page read below has to be that one.
    if (!item || m_searching || !m_pages.SelectNodeById(item->data(0, NodeIdRole).toInt()))
        return false;
    const int line = item->data(0, LineRole).toInt();
    RichEditor* editor = m_editor.editor();
    if (line == 0 || !editor)
        return true;
    const int column = item->data(0, ColumnRole).toInt();
    const int length = item->data(0, LengthRole).toInt();
    QTextDocument& page = m_session.textPage();
    // Both ends are looked up in the page as it is now, since it may have been edited after the
    // search. A negative start, or an end before the start, means the stored place no longer fits.
    const int start = DocumentSearch::pagePosition(page, line, column);
    const int end = DocumentSearch::pagePosition(page, line, column + length);
    if (start < 0 || end < start)
        return true; // the page changed since the search
    QTextCursor cursor(&page);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    return true;
}

void DocumentSearchPane::openResult(const QTreeWidgetItem* item) {
    if (showResult(item))
        m_editor.focusEditor();
}

// Searches afresh instead of using the rows on show, so that edits and options changed since then
// are taken into account before anything is replaced.
void DocumentSearchPane::replaceAll() {
    QList<DocumentSearch::Match> matches;
    const Outcome outcome = searchInto(matches);
    if (outcome == Outcome::Failed)
        return;
    if (outcome == Outcome::Stopped) {
        // Replacing in part of the document is not what was asked for.
        m_summary->setText(tr("Replace All stopped: nothing was replaced."));
        return;
    }
    QSet<int> pages;
    QSet<int> titles;
    // A node with matches in both its title and its page goes into both sets, once in each. Three
    // matches in a page and one in its title are asked about as 4 matches in 1 page and 1 title.
    for (const DocumentSearch::Match& match : matches)
        (match.line > 0 ? pages : titles).insert(match.nodeId);
    const int count = int(matches.size());
    if (count == 0) {
        m_prompter.information(tr("There is nothing to replace."));
        return;
    }
    QString places;
    if (pages.isEmpty())
        places = titleCount(int(titles.size()));
    else if (titles.isEmpty())
        places = pageCount(int(pages.size()));
    else
        places = tr("%1 and %2").arg(pageCount(int(pages.size())), titleCount(int(titles.size())));
    // All three texts go into one arg call, which fills the places in a single pass: a replacement
    // that itself contains %1 is shown as typed.
    QString question =
        tr("Replace %1 in %2 with \"%3\"?").arg(matchCount(count), places, m_replacement->text());
    // Snapshots are promised only when a callback is set to take them and a page is affected; a
    // replacement in titles alone takes none.
    if (m_beforeReplace && !pages.isEmpty())
        question += tr("\nEach page changed keeps a snapshot of how it was.");
    question += tr("\nUndo takes the whole replacement back.");
    if (!m_prompter.confirm(question))
        return;
    QString error;
    const DocumentSearch::Replaced replaced = DocumentSearch::replaceAll(
        m_session, m_index, matches, m_replacement->text(), m_beforeReplace, &error);
    // An error does not end the method: whatever was replaced still marks the document modified
    // and is counted in the summary.
    if (!error.isEmpty())
        m_prompter.error(tr("Some pages could not be changed:\n%1").arg(error));
    if (replaced.total() > 0)
        m_editor.markModified();
    // Lists what still matches, for instance after "cat" became "cats" without whole words. It has
    // to run before the summary is set, because its own summary becomes the last part: "Replaced 3
    // matches (2 in pages, 1 in titles); left: 0 matches in 0 nodes".
    runSearch();
    m_summary->setText(tr("Replaced %1 (%2 in pages, %3 in titles); left: %4")
                           .arg(matchCount(replaced.total()))
                           .arg(replaced.inPages)
                           .arg(replaced.inTitles)
                           .arg(m_summary->text()));
}
