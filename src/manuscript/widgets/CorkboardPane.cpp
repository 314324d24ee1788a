/*
 * Shows the children of one node as a board of cards and lets them be opened, edited, added and
 * moved. The view knows nothing of the session: it turns keys into calls of the handlers the pane
 * gave it, and hands drops to the card model. The pane holds the dialogs and decides which board
 * is shown; the model's signals then bring label, buttons and empty text up to date. Rows shift
 * when the tree changes, so a card is remembered by its node id across a change and its row is
 * looked up again afterwards.
 */
#include "CorkboardPane.h"

#include "TfrmCard.h"
#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "manuscript/CardModel.h"

#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace {

// A card's size in average characters and lines of the view's font.
constexpr int kCardChars = 24;
constexpr int kCardLines = 8;
constexpr int kSpacing = 6;
constexpr int kPadding = 6;
constexpr int kStatusBand = 6;
constexpr qreal kCorner = 4;
// How strongly a selected card takes the highlight colour.
constexpr int kSelectedTint = 60;

// `text` broken into lines of at most `width` at spaces (its own line breaks kept), at most
// `maxLines` of them, the last one cut short with an ellipsis when more would follow.
QStringList wrappedLines(const QString& text, const QFontMetrics& metrics, int width,
                         int maxLines) {
    // `lines` stays below `maxLines` until the last line is due: `lines.size() + 1 == maxLines`
    // means the line being built is the last one allowed. With three lines allowed, "a\nb\nc\nd"
    // gives "a", "b" and "c …".
    QStringList lines;
    // A card too low for any synopsis line asks for zero or fewer lines and gets none.
    if (maxLines <= 0 || width <= 0)
        return lines;
    const QStringList paragraphs = text.split(u'\n');
    bool more = false;
    for (qsizetype p = 0; p < paragraphs.size() && !more; ++p) {
        QString line;
        const QStringList words = paragraphs.at(p).split(u' ', Qt::SkipEmptyParts);
        for (qsizetype w = 0; w < words.size(); ++w) {
            const QString tried = line.isEmpty() ? words.at(w) : line + u' ' + words.at(w);
            // The first word of a line is taken whatever its width; otherwise a word wider than
            // the card would leave an empty line in front of it.
            if (line.isEmpty() || metrics.horizontalAdvance(tried) <= width) {
                line = tried;
                continue;
            }
            if (lines.size() + 1 == maxLines) {
                line = tried; // the rest goes into the last line, elided below
                more = true;
                // `tried` holds the word at `w` already, so the rest starts one further on.
                for (++w; w < words.size(); ++w)
                    line += u' ' + words.at(w);
                break;
            }
            lines.append(line);
            line = words.at(w);
        }
        // The last line is used up while paragraphs still follow, so it needs the ellipsis even
        // though its own words all fit.
        if (lines.size() + 1 == maxLines && p + 1 < paragraphs.size())
            more = true;
        if (more) {
            // The added "…" shows that text is missing when the line itself fits; when it does
            // not, elidedText() cuts the line and puts its own ellipsis at the cut.
            lines.append(metrics.elidedText(line + QStringLiteral(" …"), Qt::ElideRight, width));
            break;
        }
        // An empty paragraph gets here with an empty line, which keeps blank lines of the synopsis
        // as gaps on the card.
        lines.append(line);
    }
    return lines;
}

// Draws a card: the colour of its status as a band at the top, the title in bold, as much of the
// synopsis as fits and the status at the bottom. A card left out of the manuscript is dimmed.
class CardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics& metrics = option.fontMetrics;
        // Depends on the font alone and not on the card, which the view's uniform item sizes
        // require: one hint stands for every row.
        return {metrics.averageCharWidth() * kCardChars, metrics.lineSpacing() * kCardLines};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette& palette = option.palette;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const bool included = index.data(CardModel::IncludedRole).toBool();
        // The inset leaves room for the border, which is drawn centred on the outline: the
        // selected pen of 2.5 reaches 1.25 outwards, less than the 1.5 left free, so nothing is
        // painted outside the item's rectangle.
        const QRectF card = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath outline;
        outline.addRoundedRect(card, kCorner, kCorner);

        QColor paper = palette.color(QPalette::Base);
        if (selected) {
            const QColor tint = palette.color(QPalette::Highlight);
            // Each channel moves 60/255, about 24 %, of the way from the paper to the highlight. A
            // channel of 1.0 with a highlight of 0.2 becomes about 0.81, so the text colour, which
            // does not change with the selection, still has a pale ground.
            paper = QColor::fromRgbF(
                paper.redF() + (tint.redF() - paper.redF()) * kSelectedTint / 255.0,
                paper.greenF() + (tint.greenF() - paper.greenF()) * kSelectedTint / 255.0,
                paper.blueF() + (tint.blueF() - paper.blueF()) * kSelectedTint / 255.0);
        }
        painter->fillPath(outline, paper);
        const QColor status = index.data(CardModel::StatusColorRole).value<QColor>();
        if (status.isValid()) {
            // The band is a plain rectangle; the clip gives it the card's rounded top corners. It
            // must be off again before the border is drawn, or the outer half of the pen would be
            // cut away.
            painter->setClipPath(outline);
            painter->fillRect(QRectF(card.left(), card.top(), card.width(), kStatusBand), status);
            painter->setClipping(false);
        }
        painter->setPen(selected ? QPen(palette.color(QPalette::Highlight), 2.5)
                                 : QPen(palette.color(QPalette::Mid), 1));
        // Drawn after paper and band so that neither covers the inner half of the border.
        painter->drawPath(outline);

        const QColor ink = included ? palette.color(QPalette::Text)
                                    : palette.color(QPalette::Disabled, QPalette::Text);
        // The band's height is kept free whether or not the card has a status colour, so titles
        // line up across a row of cards.
        const QRect text =
            card.toRect().adjusted(kPadding, kStatusBand + kPadding / 2, -kPadding, -kPadding / 2);
        QFont titleFont = option.font;
        titleFont.setBold(true);
        titleFont.setItalic(!included);
        // Measured with the bold font itself: bold text runs wider than the view's font, and a
        // title elided by the plain metrics could pass the edge.
        const QFontMetrics titleMetrics(titleFont);
        painter->setFont(titleFont);
        painter->setPen(ink);
        const QString title =
            titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width());
        painter->drawText(QRect(text.left(), text.top(), text.width(), titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, title);

        QFont small = option.font;
        small.setItalic(!included);
        const QFontMetrics metrics(small);
        painter->setFont(small);
        QString footer = index.data(CardModel::StatusRole).toString();
        if (!included)
            footer = footer.isEmpty() ? CorkboardPane::tr("left out")
                                      : CorkboardPane::tr("%1, left out").arg(footer);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: with a bottom of 99
        // and a height of 15 the footer starts at 85 and fills rows 85 to 99.
        const int footerTop = text.bottom() - metrics.height() + 1;
        const int synopsisTop = text.top() + titleMetrics.lineSpacing() + kPadding / 2;
        // Whole lines between title and footer: 80 pixels at a line spacing of 15 give 5 lines.
        // The division rounds down, so the synopsis does not run into the footer.
        const QStringList lines =
            wrappedLines(index.data(CardModel::SynopsisRole).toString(), metrics, text.width(),
                         (footerTop - synopsisTop) / metrics.lineSpacing());
        // drawText() with a point takes the baseline, so the ascent is added to the top of each
        // line.
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter->drawText(QPoint(text.left(), synopsisTop + int(i) * metrics.lineSpacing() +
                                                      metrics.ascent()),
                              lines.at(i));
        painter->setPen(palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(QRect(text.left(), footerTop, text.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(footer, Qt::ElideRight, text.width()));
        painter->restore();
    }
};

// The cards in rows that wrap with the pane's width. Only the cards in sight are drawn, each
// from the same size, so a board of thousands of cards lays out and paints as fast as a few.
// Cards are dragged between cards (a line shows where one lands) and worked by keys.
class CardBoardView : public QListView {
public:
    // What the keys ask of the pane. All of them must be set, since they are called without a
    // check. The rows passed to `open` and `into` are the current card's; `moveTo` gets the row
    // the current card is to take.
    struct Handlers {
        std::function<void(int row)> open;
        std::function<void()> edit;
        std::function<void()> add;
        std::function<void(int row)> moveTo;
        std::function<void()> up;
        std::function<void(int row)> into;
    };

    explicit CardBoardView(Handlers handlers) : m_handlers(std::move(handlers)) {
        setViewMode(QListView::ListMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setSpacing(kSpacing);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setItemDelegate(new CardDelegate(this));
        // Must stay ahead of the drag and drop calls below: setting the movement to Static also
        // switches dragging and the viewport's drops off, and the following lines switch them on
        // again.
        setMovement(QListView::Static); // cards are placed by the tree's order, not by hand
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setDropIndicatorShown(false); // drawn here, between cards
    }

    void setEmptyText(const QString& text) {
        m_emptyText = text;
        viewport()->update();
    }

    // The cast holds because the pane sets a CardModel on this view and no other model.
    CardModel* cards() const { return static_cast<CardModel*>(model()); }

    // The card a drop at `pos` goes in front of (rowCount(): behind the last).
    int dropRowAt(const QPoint& pos) const {
        // A point in the gap between cards hits none, so the places 7 pixels to the left, to the
        // right and above are tried as well. The half of the card found decides: just right of
        // card 2 the left probe finds it, and the point lies past its centre, so the result is 3.
        // A point with no card that near goes behind the last one.
        const int count = model()->rowCount();
        for (const QPoint& probe : {pos, pos - QPoint(kSpacing + 1, 0),
                                    pos + QPoint(kSpacing + 1, 0), pos - QPoint(0, kSpacing + 1)}) {
            const QModelIndex at = indexAt(probe);
            if (at.isValid())
                return pos.x() < visualRect(at).center().x() ? at.row() : at.row() + 1;
        }
        return count;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int row = currentIndex().isValid() ? currentIndex().row() : -1;
        // Enter and the arrows of the number pad carry the keypad modifier; without it they
        // compare equal to the main keys.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is accepted in every case, even with no current card or with other
            // modifiers, so it does not reach the list view's own handling.
            if (modifiers == Qt::AltModifier)
                m_handlers.edit();
            else if (modifiers == Qt::NoModifier && row >= 0)
                m_handlers.open(row);
            event->accept();
            return;
        }
        if (key == Qt::Key_Insert && modifiers == Qt::NoModifier) {
            m_handlers.add();
            event->accept();
            return;
        }
        if ((key == Qt::Key_Backspace && modifiers == Qt::NoModifier) ||
            (key == Qt::Key_Up && modifiers == Qt::AltModifier)) {
            m_handlers.up();
            event->accept();
            return;
        }
        if (key == Qt::Key_Down && modifiers == Qt::AltModifier) {
            if (row >= 0)
                m_handlers.into(row);
            event->accept();
            return;
        }
        // Moves the current card. `to` is the row of an existing card, 0 to rowCount() - 1, unlike
        // a drop, whose target may also be rowCount().
        if (modifiers == Qt::ControlModifier && row >= 0) {
            int to = -1;
            switch (key) {
            case Qt::Key_Left:
                to = row - 1;
                break;
            case Qt::Key_Right:
                to = row + 1;
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = model()->rowCount() - 1;
                break;
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // The place of the card above or below.
                const QModelIndex next =
                    moveCursor(key == Qt::Key_Up ? MoveUp : MoveDown, Qt::NoModifier);
                to = next.isValid() ? next.row() : -1;
                break;
            }
            default:
                break;
            }
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End) {
                // Ctrl+Left on the first card gives -1 and Ctrl+Right on the last gives
                // rowCount(): nothing moves, yet the key is accepted so that the list view does
                // not act on it.
                if (to >= 0 && to < model()->rowCount() && to != row)
                    m_handlers.moveTo(to);
                event->accept();
                return;
            }
        }
        QListView::keyPressEvent(event);
    }

    void dragEnterEvent(QDragEnterEvent* event) override {
        // A negative row means that the data is no card this board can place. The same test stands
        // in the move and drop handlers, so each refuses such data by itself.
        if (cards()->draggedRow(event->mimeData()) < 0) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }

    void dragMoveEvent(QDragMoveEvent* event) override {
        if (cards()->draggedRow(event->mimeData()) < 0) {
            event->ignore();
            return;
        }
        showDropLine(dropRowAt(event->position().toPoint()));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }

    void dragLeaveEvent(QDragLeaveEvent* event) override {
        showDropLine(-1);
        QListView::dragLeaveEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        // Comes before the check, so that the line goes away for a refused drop too.
        showDropLine(-1);
        const int from = cards()->draggedRow(event->mimeData());
        if (from < 0) {
            event->ignore();
            return;
        }
        // Read before the move, because afterwards row `from` may hold another card; the id then
        // finds the moved card to make it current.
        const int id = model()->index(from, 0).data(CardModel::NodeIdRole).toInt();
        cards()->dropMimeData(event->mimeData(), Qt::MoveAction,
                              dropRowAt(event->position().toPoint()), 0, {});
        // The move is done: the drag's source must remove nothing.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        const int moved = cards()->rowOf(id);
        if (moved >= 0)
            setCurrentIndex(model()->index(moved, 0));
    }

    void paintEvent(QPaintEvent* event) override {
        // The base class paints first, so the hint and the drop line lie on top of the cards.
        QListView::paintEvent(event);
        QPainter painter(viewport());
        if (model() && model()->rowCount() == 0 && !m_emptyText.isEmpty()) {
            painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
            painter.drawText(viewport()->rect().adjusted(20, 20, -20, -20),
                             Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        }
        if (!m_dropLine.isNull())
            painter.fillRect(m_dropLine, palette().color(QPalette::Highlight));
    }

private:
    // Shows the line in front of card `before`, or behind the last card when `before` is the row
    // count; -1 takes it away. With a spacing of 6 and a card starting at x = 100, the line covers
    // 95 to 97, the middle of the gap.
    void showDropLine(int before) {
        QRect line;
        const int count = model()->rowCount();
        if (before >= 0 && count > 0) {
            const QRect card = visualRect(model()->index(before < count ? before : count - 1, 0));
            const int x =
                before < count ? card.left() - kSpacing / 2 - 2 : card.right() + kSpacing / 2 - 1;
            line = QRect(x, card.top(), 3, card.height());
        }
        // Drag moves arrive for every few pixels; only a changed line costs a repaint, of its old
        // place and its new one.
        if (line == m_dropLine)
            return;
        viewport()->update(m_dropLine);
        m_dropLine = line;
        viewport()->update(m_dropLine);
    }

    Handlers m_handlers;
    QString m_emptyText;
    // In viewport coordinates; null while no line is shown.
    QRect m_dropLine;
};

} // namespace

CorkboardPane::CorkboardPane(DocumentSession& session, QWidget* parent)
    : QDockWidget(tr("Corkboard"), parent), m_session(session),
      m_model(new CardModel(session, this)), m_label(new QLabel), m_up(new QPushButton(tr("&Up"))),
      m_edit(new QPushButton(tr("E&dit Card..."))), m_opening(DocumentSession::kNoCurrentNode) {
    setObjectName(QStringLiteral("dockCorkboard"));
    // The handlers capture the pane, which owns the view through its dock widget. They run on key
    // presses, after construction.
    auto* view =
        new CardBoardView({[this](int row) { openCard(row); }, [this] { editCard(); },
                           [this] { newCard(); }, [this](int row) { moveCurrentCard(row); },
                           [this] { showParentBoard(); }, [this](int row) { showBoardOf(row); }});
    m_view = view;
    m_view->setObjectName(QStringLiteral("lvCards"));
    m_view->setAccessibleName(tr("Cards"));
    // Must come before the connection to the selection model further down: setModel() gives the
    // view a new selection model.
    m_view->setModel(m_model);
    connect(m_view, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openCard(index.row()); });
    // What the keys do, on a right click too.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The card under the pointer becomes current first, because editing and adding work on the
        // current card, not on a row. A click beside the cards leaves the current card alone, and
        // the actions that need a card are disabled.
        const QModelIndex at = m_view->indexAt(pos);
        if (at.isValid())
            setCurrentRow(at.row());
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("popCard"));
        const int row = at.isValid() ? at.row() : -1;
        menu.addAction(tr("&Open Page"), this, [this, row] { openCard(row); })
            ->setEnabled(row >= 0);
        menu.addAction(tr("&Edit Card..."), this, &CorkboardPane::editCard)->setEnabled(row >= 0);
        menu.addAction(tr("&New Card..."), this, &CorkboardPane::newCard)
            ->setEnabled(m_model->boardNode() != nullptr);
        menu.addSeparator();
        menu.addAction(tr("Show Its &Cards"), this, [this, row] { showBoardOf(row); })
            ->setEnabled(row >= 0);
        // The button's state, set in boardChanged(), is the one place that decides whether there
        // is a board above.
        menu.addAction(tr("Show the Cards &Above"), this, &CorkboardPane::showParentBoard)
            ->setEnabled(m_up->isEnabled());
        menu.exec(m_view->viewport()->mapToGlobal(pos));
    });

    m_label->setObjectName(QStringLiteral("lblBoard"));
    m_label->setBuddy(m_view);
    m_up->setObjectName(QStringLiteral("btnBoardUp"));
    m_up->setToolTip(tr("Show the cards of the node above (Backspace or Alt+Up; Alt+Down shows "
                        "the cards of the current card)"));
    auto* add = new QPushButton(tr("New &Card..."));
    add->setObjectName(QStringLiteral("btnNewCard"));
    add->setToolTip(tr("Add a child as a card behind the current one (Insert)"));
    m_edit->setObjectName(QStringLiteral("btnEditCard"));
    m_edit->setToolTip(tr("Edit the title, status and synopsis of the card (Alt+Enter)"));
    // A click leaves the keyboard focus where it was, so the cards keep it.
    for (QPushButton* button : {m_up, add, m_edit})
        button->setFocusPolicy(Qt::TabFocus);
    connect(m_up, &QPushButton::clicked, this, &CorkboardPane::showParentBoard);
    connect(add, &QPushButton::clicked, this, &CorkboardPane::newCard);
    connect(m_edit, &QPushButton::clicked, this, &CorkboardPane::editCard);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_label, 1);
    bar->addWidget(m_up);
    bar->addWidget(add);
    bar->addWidget(m_edit);
    // The label, view and buttons were made without a parent; adding their layouts to this
    // widget's layout makes them its children, and setWidget() hands the whole to the dock.
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bar);
    layout->addWidget(m_view);
    setWidget(body);
    setFocusProxy(m_view);

    connect(m_model, &QAbstractItemModel::modelReset, this, &CorkboardPane::boardChanged);
    connect(m_model, &CardModel::boardRenamed, this, &CorkboardPane::boardChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CorkboardPane::boardChanged);
    // The page shown moved in the tree (Move Up, a drop): its card stays the current one.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    if (m_model->index(row).data(CardModel::NodeIdRole).toInt() ==
                        m_session.currentNodeId())
                        setCurrentRow(row);
            });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CorkboardPane::boardChanged);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_edit->setEnabled(currentRow() >= 0); });
    // No signal has come from the model yet, so the first label, empty text and button states are
    // set here.
    boardChanged();
}

// Brings everything around the cards in line with the model's board. It changes neither board nor
// current card, so it may run after any model signal.
void CorkboardPane::boardChanged() {
    const QStandardItem* board = m_model->boardNode();
    auto* view = static_cast<CardBoardView*>(m_view);
    if (!board) {
        m_label->setText(tr("No board"));
        view->setEmptyText(tr("Choose a node in the tree: its children show here as cards."));
    } else {
        // The raw title goes into the empty text, which is painted without shortcut letters; the
        // label needs "A & B" as "A && B" to show it unchanged.
        const QString title = NodeTreeModel::caption(board);
        // The label's letter leads to the cards; an ampersand of the title is no letter.
        m_label->setText(
            tr("Ca&rds of \"%1\"")
                .arg(QString(title).replace(QStringLiteral("&"), QStringLiteral("&&"))));
        view->setEmptyText(
            tr("\"%1\" has no children yet. New Card (Insert) adds one.").arg(title));
    }
    // A node at the top of the tree has no parent() in a QStandardItemModel, so there is no way up
    // from its board.
    m_up->setEnabled(board && board->parent());
    m_edit->setEnabled(currentRow() >= 0);
}

int CorkboardPane::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A row without a valid index, such as the -1 for a node not on the board, leaves the current card
// as it is, so results of rowOf() can be passed on unchecked.
void CorkboardPane::setCurrentRow(int row) {
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid())
        return;
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

// Brings the board to the node now shown. Say A has the children B and D, and B has the child C.
// On A's board, choosing D selects its card, choosing B in the tree switches to B's board, and
// opening B's card stays on A. Choosing C from there switches to B's board with C selected.
void CorkboardPane::followNode(int nodeId) {
    m_model->refreshNow();
    const bool opened = nodeId == m_opening;
    const int row = m_model->rowOf(nodeId);
    // A card opened from the board, or one without cards of its own, stays on the board.
    if (row >= 0 && (opened || !m_model->nodeAt(row)->hasChildren())) {
        setCurrentRow(row);
        return;
    }
    // A node without children shows among its siblings; any other shows its children.
    const QStandardItem* node =
        nodeId == DocumentSession::kNoCurrentNode ? nullptr : m_session.tree().findById(nodeId);
    // A leaf at the top of the tree has no parent to show it in, so it becomes a board itself,
    // with the hint for an empty one.
    const QStandardItem* board =
        node && !node->hasChildren() && node->parent() ? node->parent() : node;
    const int boardId = board ? NodeTreeModel::nodeId(board) : nodeId;
    // Setting the board is skipped when it is shown already, but not when its id matches and the
    // model has no node for it.
    if (boardId != m_model->board() || !m_model->boardNode())
        m_model->setBoard(boardId);
    // The two differ just when a leaf is shown among its siblings; then its own card becomes
    // current.
    if (board != node)
        setCurrentRow(m_model->rowOf(nodeId));
}

void CorkboardPane::showAndFocus() {
    show();
    raise();
    m_view->setFocus();
    // Keys such as Enter and Alt+Down need a current card, so the first one is chosen when there
    // is none.
    if (currentRow() < 0 && m_model->rowCount() > 0)
        setCurrentRow(0);
}

void CorkboardPane::showParentBoard() {
    const QStandardItem* board = m_model->boardNode();
    if (!board || !board->parent())
        return;
    // Noted before the switch, as boardNode() is another node afterwards. The card of the board
    // just left becomes current, so Alt+Down leads straight back.
    const int left = NodeTreeModel::nodeId(board);
    m_model->setBoard(NodeTreeModel::nodeId(board->parent()));
    setCurrentRow(m_model->rowOf(left));
}

void CorkboardPane::newCard() {
    if (!m_model->boardNode())
        return;
    const int current = currentRow();
    const QStringList& statuses = m_model->statuses();
    // The first status is offered to begin with; value(0) gives an empty string when the list has
    // none.
    TfrmCard dialog(TfrmCard::Use::New, {QString(), statuses.value(0), QString()}, statuses, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // Behind the current card, or at the end when there is none: with card 2 current the new one
    // is asked for at row 3. A negative result means nothing was added, and `error` goes out with
    // the signal.
    const int row =
        m_model->addCard(current < 0 ? m_model->rowCount() : current + 1, dialog.card(), &error);
    if (row < 0) {
        Q_EMIT failed(error);
        return;
    }
    setCurrentRow(row);
    m_view->setFocus();
}

void CorkboardPane::editCard() {
    const int row = currentRow();
    if (row < 0)
        return;
    // The id finds the card again after the dialog. If another card came in ahead of row 2
    // meanwhile, the edit goes to row 3.
    const int id = m_model->index(row, 0).data(CardModel::NodeIdRole).toInt();
    TfrmCard dialog(TfrmCard::Use::Edit, m_model->cardAt(row), m_model->statuses(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tree may have changed while the dialog was open.
    const int now = m_model->rowOf(id);
    QString error;
    if (now < 0 || !m_model->editCard(now, dialog.card(), &error)) {
        Q_EMIT failed(now < 0 ? tr("The card is no longer on the board.") : error);
        return;
    }
    m_view->setFocus();
}

// Returns false, with the selection unchanged, when no card is current or the model declines the
// move. Otherwise the moved card is looked up by its id and stays current, so a repeated
// Ctrl+arrow keeps moving the same card.
bool CorkboardPane::moveCurrentCard(int row) {
    const int from = currentRow();
    if (from < 0)
        return false;
    const int id = m_model->index(from, 0).data(CardModel::NodeIdRole).toInt();
    if (!m_model->moveCard(from, row))
        return false;
    setCurrentRow(m_model->rowOf(id));
    return true;
}

void CorkboardPane::openCard(int row) {
    QStandardItem* node = m_model->nodeAt(row);
    if (!node)
        return;
    // Set just for the length of the signal: a followNode() call made while it is handled sees
    // that the node was opened from its card and keeps the board. Cleared afterwards, so that
    // choosing the same node in the tree later shows its children. This works only while the
    // signal's receivers run directly, not queued.
    m_opening = NodeTreeModel::nodeId(node);
    Q_EMIT openRequested(node);
    m_opening = DocumentSession::kNoCurrentNode;
}

// A card without children leads to an empty board, where the hint text tells how to add one;
// otherwise the first card becomes current so that the keys work at once.
void CorkboardPane::showBoardOf(int row) {
    if (const QStandardItem* node = m_model->nodeAt(row)) {
        m_model->setBoard(NodeTreeModel::nodeId(node));
        if (m_model->rowCount() > 0)
            setCurrentRow(0);
    }
}
