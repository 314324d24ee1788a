/*
 * Draws a red zigzag under unknown words on top of the editor's viewport and puts a spelling menu
 * in front of the editor's own on such words. Painting runs from paintOverlay through
 * forEachVisibleBlock, which starts at firstVisibleBlock and hands the marks of marksOfBlock to
 * drawMark. A right-click runs from eventFilter through markAt to menuFor, whose entries replace,
 * ignore or add the word. No marks are stored: they are worked out on each call from the text, the
 * spelling lists, the ignored words and the end of the last edit, so a change needs no more than a
 * repaint.
 */
#include "SpellingMarks.h"

#include "platform/Prompter.h"
#include "spelling/SpellingService.h"
#include "spelling/UnknownWords.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

const QColor kMarkColor(220, 0, 0);

// Where a block's layout coordinates start in the viewport. The bounding rectangle starts at the
// layout's position, whatever margins and indents the paragraph has: its lines carry those in
// their own positions.
QPointF blockOrigin(const QTextEdit& editor, const QTextBlock& block) {
    const QRectF bounds = editor.document()->documentLayout()->blockBoundingRect(block);
    const QPointF scroll(editor.horizontalScrollBar()->value(),
                         editor.verticalScrollBar()->value());
    return bounds.topLeft() - scroll;
}

// A small zigzag from x1 to x2 just below the baseline at y.
QPainterPath wave(qreal x1, qreal x2, qreal y) {
    constexpr qreal kStep = 2.0;
    constexpr qreal kHeight = 1.5;
    QPainterPath path(QPointF(x1, y));
    bool up = true;
    // The loop runs one step past x2 and the point is cut back to x2, so the line ends exactly
    // there. From 0 to 5 the points lie at 2, 4 and 5.
    for (qreal x = x1 + kStep; x < x2 + kStep; x += kStep) {
        path.lineTo(std::min(x, x2), up ? y - kHeight : y);
        up = !up;
    }
    return path;
}

} // namespace

SpellingMarks::SpellingMarks(RichEditor& editor, SpellingService& spelling, Prompter& prompter,
                             QObject* parent)
    : QObject(parent), m_editor(editor), m_editorAlive(&editor), m_spelling(spelling),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("spellingMarks"));
    // Qt delivers the context menu events of a scroll area to its viewport, so the filter sits
    // there and not on the editor.
    m_editor.viewport()->installEventFilter(this);
    m_editor.setOverlay(this);
    // Nothing is marked while the lists load, so their arrival has to cause a repaint.
    connect(&m_spelling, &SpellingService::listsLoaded, this, &SpellingMarks::refresh);
    watchDocument();
}

// Takes the overlay back so the editor is not left with a pointer to a destroyed object. The
// QPointer is asked first because the m_editor reference cannot tell whether the editor still
// exists, and an overlay set by someone else stays.
SpellingMarks::~SpellingMarks() {
    if (m_editorAlive && m_editor.overlay() == this)
        m_editor.setOverlay(nullptr);
}

void SpellingMarks::setEnabled(bool on) {
    if (m_enabled == on)
        return;
    m_enabled = on;
    refresh();
}

// Schedules a repaint; the marks themselves are worked out while painting.
void SpellingMarks::refresh() {
    if (m_editorAlive)
        m_editor.viewport()->update();
}

bool SpellingMarks::canMark() const {
    // Painting never waits for the lists: until they are read nothing is marked.
    return m_enabled && m_editorAlive && m_spelling.isLoaded() && !m_spelling.isLoading();
}

// Follows the editor to another document. It runs in the constructor and at each paint, returns at
// once if the document is the same, and otherwise moves the connection over.
void SpellingMarks::watchDocument() {
    if (m_watched == m_editor.document())
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = m_editor.document();
    // No caret position equals -1, so no word of the new document counts as being typed.
    m_lastEditEnd = -1;
    // Only typing counts: a format change (a paragraph style, an indent) reports its paragraph
    // as removed and added again, and must not hide the mark of the paragraph's last word.
    connect(m_watched, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                // A letter typed at 7 reports 0 removed and 1 added, which sets the end to 8. A
                // format change of a paragraph of 12 characters reports 12 and 12 and is passed
                // over. Equal counts of 1 still pass, as when one letter is typed over another.
                if (added != removed || added == 1)
                    m_lastEditEnd = position + added;
            });
}

QList<PageWords::Match> SpellingMarks::marksOfBlock(const QTextBlock& block, int from,
                                                    int to) const {
    const QString text = block.text();
    // The second clamp uses the corrected start, so the range can be empty but never reversed.
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    const SpellChecker& checker = m_spelling.checker();
    const PageWords::WordRules rules = checker.wordRules();
    // Widens both ends to whole words, since a word cut by the range would be checked as a
    // fragment. In "the qick fox" the empty range at 6 grows to 4 to 8, given that the spaces end
    // words; markAt relies on this to get the word around one position.
    while (from > 0 && !PageWords::endsWordAt(text, from - 1, rules))
        --from;
    while (to < text.size() && !PageWords::endsWordAt(text, to, rules))
        ++to;
    QList<PageWords::Match> marks;
    const QStringView part = QStringView(text).mid(from, to - from);
    for (const PageWords::Match& found : UnknownWords::findUnknownWords(checker, part)) {
        // Turns an offset within the part into a page position. With the block at 100 and the part
        // starting at 4, a word found at 0 starts at 104.
        const PageWords::Match mark{block.position() + from + found.start, found.length};
        const QString word = part.mid(found.start, found.length).toString();
        if (!m_ignored.contains(word.toCaseFolded()) && !isBeingTyped(mark))
            marks.append(mark);
    }
    return marks;
}

// True while the caret stands where the last edit ended and the word ends there too. After "qick"
// is typed up to 8 the word stays unmarked; a space moves the edit end to 9 while the word still
// ends at 8, so it gets its mark.
bool SpellingMarks::isBeingTyped(const PageWords::Match& mark) const {
    const QTextCursor caret = m_editor.textCursor();
    return !caret.hasSelection() && caret.position() == m_lastEditEnd &&
           mark.end() == m_lastEditEnd;
}

std::pair<int, int> SpellingMarks::visibleRange(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    const qreal top = blockOrigin(m_editor, block).y();
    const int height = m_editor.viewport()->height();
    int from = -1;
    int to = -1;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal lineTop = top + line.y();
        if (lineTop + line.height() < 0)
            continue;
        // Lines follow each other downwards, so the rest of the block lies below the view too.
        if (lineTop > height)
            break;
        if (from < 0)
            from = line.textStart();
        to = line.textStart() + line.textLength();
    }
    return {from, to};
}

QTextBlock SpellingMarks::firstVisibleBlock() const {
    // The page is laid out from the top down, at least as far as the viewport shows, so blocks not
    // laid out yet lie below the top of the view. (A hit test at the top of the view is no help:
    // in the page's top margin it answers any position.)
    const auto reachesTop = [this](const QTextBlock& block) {
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return true;
        return blockOrigin(m_editor, block).y() + layout->boundingRect().bottom() >= 0;
    };
    const QTextDocument* page = m_editor.document();
    int low = 0;
    int high = page->blockCount() - 1;
    // Binary search for the first block that reaches the top of the view. With 8 blocks and the
    // sixth (number 5) the first to reach it, the range goes from 0-7 to 4-7, 4-5 and 5-5. If no
    // block reaches it, the last one is returned.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reachesTop(page->findBlockByNumber(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    QTextBlock block = page->findBlockByNumber(low);
    // The cells of a table row share their lines: earlier cells of the row may show too.
    while (block.previous().isValid() && reachesTop(block.previous()))
        block = block.previous();
    return block;
}

template <typename Visit> void SpellingMarks::forEachVisibleBlock(Visit&& visit) const {
    const int height = m_editor.viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // A hidden block is passed over without ending the walk; a block that starts below the
        // viewport ends it.
        if (!block.isVisible() || !block.layout())
            continue;
        if (blockOrigin(m_editor, block).y() > height)
            break;
        const auto [from, to] = visibleRange(block);
        // A negative start means that no line shows, so the block is not checked at all.
        if (from >= 0)
            visit(block, marksOfBlock(block, from, to));
    }
}

QList<PageWords::Match> SpellingMarks::visibleMarks() const {
    QList<PageWords::Match> marks;
    if (!canMark())
        return marks;
    forEachVisibleBlock(
        [&marks](const QTextBlock&, const QList<PageWords::Match>& found) { marks += found; });
    return marks;
}

// Searches just the word around the position, using an empty range that marksOfBlock widens. Both
// ends count as hits, so a position directly behind the last letter still finds the word. A
// default match means there is none.
PageWords::Match SpellingMarks::markAt(int position) const {
    if (!canMark())
        return {};
    const QTextBlock block = m_editor.document()->findBlock(position);
    if (!block.isValid())
        return {};
    const int local = position - block.position();
    for (const PageWords::Match& mark : marksOfBlock(block, local, local)) {
        if (mark.start <= position && position <= mark.end())
            return mark;
    }
    return {};
}

void SpellingMarks::paintOverlay(QPainter& painter, const QRect& exposed) {
    // The editor may have been given another document since the last paint, so this comes before
    // the marks are worked out.
    watchDocument();
    if (!canMark())
        return;
    painter.save();
    painter.setClipRect(exposed);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColor, 1.0));
    painter.setBrush(Qt::NoBrush);
    forEachVisibleBlock([&](const QTextBlock& block, const QList<PageWords::Match>& marks) {
        for (const PageWords::Match& mark : marks)
            drawMark(painter, block, mark);
    });
    painter.restore();
}

// A word that wraps gets one zigzag per line, from the part it shares with that line. For a word
// at 10 to 18 and a line break at 14, these are 10 to 14 and 14 to 18.
void SpellingMarks::drawMark(QPainter& painter, const QTextBlock& block,
                             const PageWords::Match& mark) const {
    const QTextLayout* layout = block.layout();
    const QPointF origin = blockOrigin(m_editor, block);
    const int start = mark.start - block.position();
    const int end = start + mark.length;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int from = std::max(start, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        const qreal x1 = origin.x() + line.cursorToX(from);
        const qreal x2 = origin.x() + line.cursorToX(to);
        if (x2 - x1 < 1.0)
            continue; // hidden text takes no room
        // Two units below the baseline, or less if the line's descent is smaller: an ascent of 12
        // and a descent of 1.5 put it 13.5 below the top of the line.
        const qreal y = origin.y() + line.y() + line.ascent() + std::min(2.0, line.descent());
        painter.drawPath(wave(x1, x2, y));
    }
}

QMenu* SpellingMarks::menuFor(const PageWords::Match& word, QWidget* parent) {
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(word.start);
    cursor.setPosition(word.end(), QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText();

    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("popSpelling"));
    const SpellChecker& checker = m_spelling.checker();
    QStringList candidates = checker.CheckWord(text).suggestions;
    candidates += checker.LookupSuggestions(text).suggestions;
    const QStringList closest =
        UnknownWords::closestSuggestions(text, candidates, kMenuSuggestions);
    for (const QString& suggestion : closest) {
        QAction* action = menu->addAction(suggestion);
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
        // The word and the suggestion are captured by value because the action fires after this
        // method has returned. The positions in the word hold as long as the page is not edited
        // while the menu is open.
        connect(action, &QAction::triggered, this,
                [this, word, suggestion] { replaceWord(word, suggestion); });
    }
    if (closest.isEmpty())
        menu->addAction(tr("(no suggestions)"))->setEnabled(false);
    menu->addSeparator();
    connect(menu->addAction(tr("Ignore")), &QAction::triggered, this,
            [this, text] { ignoreWord(text); });
    connect(menu->addAction(tr("Add to Dictionary")), &QAction::triggered, this,
            [this, text] { addWord(text); });
    if (m_editorMenu && !m_editorMenu->actions().isEmpty()) {
        menu->addSeparator();
        // Adding actions to a second menu does not hand over ownership, so deleting this menu
        // leaves the editor's entries alive.
        menu->addActions(m_editorMenu->actions());
    }
    return menu;
}

void SpellingMarks::replaceWord(const PageWords::Match& word, const QString& text) {
    QTextCursor cursor = m_editor.textCursor();
    cursor.setPosition(word.start);
    cursor.setPosition(word.end(), QTextCursor::KeepAnchor);
    // replaceSelection takes no positions, so the word first has to become the editor's own
    // selection.
    m_editor.setTextCursor(cursor);
    m_editor.replaceSelection(text); // protected text stays as it is
}

void SpellingMarks::ignoreWord(const QString& word) {
    // Folded here and again at the lookup in marksOfBlock, so ignoring "Qick" also hides "qick".
    m_ignored.insert(word.toCaseFolded());
    refresh();
}

void SpellingMarks::addWord(const QString& word) {
    QString error;
    // A failed add is reported and the word keeps its mark; the repaint happens either way.
    if (!m_spelling.checker().AddCustomWord(word, &error))
        m_prompter.error(error);
    refresh();
}

bool SpellingMarks::eventFilter(QObject* watched, QEvent* event) {
    // The type comes first: the viewport also sends events while the editor is being destroyed,
    // when the editor may no longer be asked for anything.
    if (event->type() != QEvent::ContextMenu || watched != m_editor.viewport())
        return QObject::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    const PageWords::Match word = markAt(m_editor.cursorForPosition(request->pos()).position());
    if (!word.found())
        return false; // the editor's own menu
    QMenu* menu = menuFor(word, &m_editor);
    // exec returns after the menu has closed and the chosen entry has run, so the menu can be
    // deleted right away. Returning true keeps the editor's own menu from opening as well.
    menu->exec(request->globalPos());
    delete menu;
    return true;
}
