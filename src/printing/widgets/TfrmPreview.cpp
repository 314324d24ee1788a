#include "TfrmPreview.h"

#include "PagePrinting.h"
#include "shell/widgets/CommandIcons.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// A number box whose value takes effect only through its up-down buttons (or the arrow keys
// that work them): typing changes the text and nothing else.
class UpDownBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    std::function<void(int)> onStep;

    void stepBy(int steps) override {
        // The up-down button moves from the position it holds, not from what was typed.
        const int position = qBound(minimum(), m_position + steps * singleStep(), maximum());
        setValue(position);
        if (onStep)
            onStep(position);
    }
    QLineEdit* edit() const { return lineEdit(); }
    void setPosition(int value) {
        m_position = value;
        setValue(value);
    }

protected:
    StepEnabled stepEnabled() const override {
        StepEnabled enabled = StepNone;
        if (m_position > minimum())
            enabled |= StepDownEnabled;
        if (m_position < maximum())
            enabled |= StepUpEnabled;
        return enabled;
    }

private:
    int m_position = 0;
};

UpDownBox* upDown(QSpinBox* box) {
    return static_cast<UpDownBox*>(box);
}

// The pages of the preview's scene in reading order: top to bottom, left to right.
QList<QGraphicsItem*> pageItems(QGraphicsScene* scene) {
    QList<QGraphicsItem*> pages;
    if (!scene)
        return pages;
    for (QGraphicsItem* item : scene->items())
        if (!item->parentItem())
            pages << item;
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        const QPoint pa = a->pos().toPoint();
        const QPoint pb = b->pos().toPoint();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return pages;
}

// The place of each distinct coordinate in ascending order: the column of an x, the row of a y.
std::map<int, int> placesOf(const QList<int>& coordinates) {
    std::map<int, int> places;
    for (const int value : coordinates)
        places.emplace(value, 0);
    int place = 0;
    for (auto& entry : places)
        entry.second = place++;
    return places;
}

} // namespace

TfrmPreview::TfrmPreview(const QTextDocument& page, QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_page(page), m_printer(printer) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Print Preview"));
    setSizeGripEnabled(true);
    // 800 by 600, or less where the screen (at its scale) has less room.
    if (const QScreen* shown = screen())
        resize(QSize(800, 600).boundedTo(shown->availableSize() * 9 / 10));
    else
        resize(800, 600);
    m_runPrintDialog = [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

    m_pd = new QPrintPreviewWidget(&m_printer, this);
    m_pd->setObjectName(QStringLiteral("pd"));
    connect(m_pd, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { PagePrinting::printText(m_page, *target); });
    // The preview control lays its pages out anew when it makes them or changes its view.
    connect(m_pd, &QPrintPreviewWidget::previewChanged, this, &TfrmPreview::spacePages);
    if (QGraphicsView* view = pageView()) {
        view->setAccessibleName(tr("Pages"));
        view->setAccessibleDescription(tr("The pages of the text as they will print"));
        m_watchedViewport = view->viewport();
        m_watchedViewport->installEventFilter(this);
    }

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlBottom"));
    // The number boxes in one row, the scale mode with Setup and Print in the next: both fit a
    // narrow screen.
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* boxesRow = new QWidget(panel);
    auto* row = new QHBoxLayout(boxesRow);
    auto* modeRow = new QHBoxLayout;
    rows->addWidget(boxesRow);
    rows->addLayout(modeRow);
    m_udCols = addNumberBox(row, tr("Col&umns:"), "edCols", "udCols", 1, 100, 1,
                            &TfrmPreview::applyColumns);
    m_udRows =
        addNumberBox(row, tr("&Rows:"), "edRows", "udRows", 1, 100, 1, &TfrmPreview::applyRows);
    m_udZoom =
        addNumberBox(row, tr("Sc&ale:"), "edScale", "udZoom", 1, 500, 100, &TfrmPreview::applyZoom);
    m_udVertSpacing = addNumberBox(row, tr("&Vert:"), "edVert", "udVertSpacing", 0, 500, 8,
                                   &TfrmPreview::applyVerticalSpacing);
    m_udHorzSpacing = addNumberBox(row, tr("&Horz:"), "edHorz", "udHorzSpacing", 0, 500, 8,
                                   &TfrmPreview::applyHorizontalSpacing);

    auto* modeLabel = new QLabel(tr("Scale &Mode:"), panel);
    m_cbScaleMode = new QComboBox(panel);
    m_cbScaleMode->setObjectName(QStringLiteral("cbScaleMode"));
    m_cbScaleMode->addItems({tr("Full Page"), tr("Page Width"), tr("Use Scale"),
                             tr("Use Auto Scale"), tr("Use Cols and Rows")});
    modeLabel->setBuddy(m_cbScaleMode);
    row->addStretch();
    modeRow->setContentsMargins(row->contentsMargins());
    modeRow->addWidget(modeLabel);
    modeRow->addWidget(m_cbScaleMode);
    connect(m_cbScaleMode, &QComboBox::activated, this, &TfrmPreview::applyScaleMode);

    auto* setup = new QPushButton(tr("&Setup"), panel);
    setup->setObjectName(QStringLiteral("btnSetup"));
    connect(setup, &QPushButton::clicked, this, [this] {
        if (m_setup)
            m_setup(); // the pages are not laid out again afterwards
    });
    auto* print = new QPushButton(tr("&Print"), panel);
    print->setObjectName(QStringLiteral("btnPrint"));
    connect(print, &QPushButton::clicked, this, &TfrmPreview::printFromPreview);
    modeRow->addStretch();
    modeRow->addWidget(setup);
    modeRow->addWidget(print);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pd, 1);
    // Below the settings, so that Tab meets them in the order they are seen.
    layout->addWidget(panel);
    layout->addWidget(buildNavigationBar());
    connect(m_pd, &QPrintPreviewWidget::previewChanged, this, &TfrmPreview::showCurrentPage);

    m_cbScaleMode->setCurrentIndex(PageWidth);
    applyScaleMode(PageWidth);
}

// The row of page turning and zoom buttons, the page number box and "&Close".
QWidget* TfrmPreview::buildNavigationBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlNavigation"));
    auto* row = new QHBoxLayout(bar);
    // Pictures of the desktop's theme, or drawn ones that stand out on a dark ground too.
    const auto button = [bar, row](const char* name, const QString& hint,
                                   const CommandIcons::Picture& picture, const QKeySequence& key,
                                   auto&& action) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setIcon(CommandIcons::fromPicture(picture));
        b->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
        b->setAccessibleName(hint);
        b->setShortcut(key);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, bar, action);
        row->addWidget(b);
        return b;
    };
    button("btnFirstPage", tr("First Page"), {"go-first", "\u00ab", CommandIcons::kBlue},
           QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
    button("btnPreviousPage", tr("Previous Page"), {"go-previous", "\u2039", CommandIcons::kBlue},
           QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { goToPage(m_pd->currentPage() - 1); });

    auto* pageLabel = new QLabel(tr("Pa&ge:"), bar);
    m_sePage = new QSpinBox(bar);
    m_sePage->setObjectName(QStringLiteral("sePage"));
    m_sePage->setKeyboardTracking(false);
    m_sePage->setRange(1, 1);
    pageLabel->setBuddy(m_sePage);
    m_lblPageCount = new QLabel(bar);
    m_lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
    row->addWidget(pageLabel);
    row->addWidget(m_sePage);
    row->addWidget(m_lblPageCount);
    connect(m_sePage, &QSpinBox::valueChanged, this, [this](int page) {
        if (!m_showingPage)
            goToPage(page);
    });

    button("btnNextPage", tr("Next Page"), {"go-next", "\u203a", CommandIcons::kBlue},
           QKeySequence(Qt::CTRL | Qt::Key_PageDown),
           [this] { goToPage(m_pd->currentPage() + 1); });
    button("btnLastPage", tr("Last Page"), {"go-last", "\u00bb", CommandIcons::kBlue},
           QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goToPage(pageCount()); });
    row->addSpacing(16);
    // Keys besides the mnemonic: Ctrl++ and Ctrl+- as the platform spells them, and Ctrl+= for
    // keyboards where + needs Shift.
    const auto zoomButton = [this, bar](const char* name, const QString& caption, bool in,
                                        const QList<QKeySequence>& keys) {
        auto* b = new QPushButton(caption, bar);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, in] { stepZoom(in); });
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QAction(b);
            shortcut->setShortcut(key);
            connect(shortcut, &QAction::triggered, b, &QPushButton::click);
            addAction(shortcut);
        }
        return b;
    };
    QPushButton* zoomOut =
        zoomButton("btnZoomOut", tr("Zoom &Out"), false, {QKeySequence(QKeySequence::ZoomOut)});
    QPushButton* zoomIn =
        zoomButton("btnZoomIn", tr("Zoom &In"), true,
                   {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    row->addWidget(zoomOut);
    row->addWidget(zoomIn);
    row->addStretch();
    auto* close = new QPushButton(tr("&Close"), bar);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return bar;
}

void TfrmPreview::goToPage(int page) {
    const int count = pageCount();
    if (count < 1)
        return;
    m_pd->setCurrentPage(qBound(1, page, count));
    showCurrentPage();
}

int TfrmPreview::currentPage() const {
    return m_pd->currentPage();
}

void TfrmPreview::showCurrentPage() {
    const int count = qMax(1, pageCount());
    m_showingPage = true;
    m_sePage->setRange(1, count);
    m_sePage->setValue(qBound(1, m_pd->currentPage(), count));
    m_showingPage = false;
    m_lblPageCount->setText(tr("of %1").arg(pageCount()));
}

// One step of the zoom to the next of the usual percentages, in or out, as the "Use Scale"
// mode.
void TfrmPreview::stepZoom(bool in) {
    static constexpr int kSteps[] = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 500};
    const int now = zoomPercent();
    int next = in ? kSteps[std::size(kSteps) - 1] : kSteps[0];
    if (in) {
        for (const int step : kSteps)
            if (step > now) {
                next = step;
                break;
            }
    } else {
        for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
            if (*it < now) {
                next = *it;
                break;
            }
    }
    applyZoom(next);
}

QSpinBox* TfrmPreview::addNumberBox(QHBoxLayout* row, const QString& label, const char* editName,
                                    const char* upDownName, int minimum, int maximum, int start,
                                    void (TfrmPreview::*apply)(int)) {
    auto* box = new UpDownBox(row->parentWidget());
    box->setObjectName(QLatin1String(upDownName));
    box->edit()->setObjectName(QLatin1String(editName));
    box->setRange(minimum, maximum);
    box->setKeyboardTracking(false);
    box->setPosition(start);
    box->onStep = [this, apply](int value) { (this->*apply)(value); };
    auto* caption = new QLabel(label, row->parentWidget());
    caption->setBuddy(box);
    row->addWidget(caption);
    row->addWidget(box);
    return box;
}

int TfrmPreview::zoomPercent() const {
    return qRound(m_pd->zoomFactor() * 100);
}

int TfrmPreview::pageCount() const {
    return m_pd->pageCount();
}

void TfrmPreview::applyScaleMode(int mode) {
    m_scaleMode = static_cast<ScaleMode>(qBound(0, mode, static_cast<int>(UseColsRows)));
    showPages();
    showTakenValues();
}

void TfrmPreview::applyColumns(int value) {
    m_columns = value;
    showPages();
    showTakenValues();
}

void TfrmPreview::applyRows(int value) {
    m_rows = value;
    showPages();
    showTakenValues();
}

void TfrmPreview::applyZoom(int value) {
    // A zoom of its own takes the preview to the "Use Scale" mode.
    m_scaleMode = UseScale;
    m_pd->setSinglePageViewMode();
    m_pd->setZoomFactor(value / 100.0);
    showTakenValues();
}

void TfrmPreview::applyVerticalSpacing(int value) {
    m_verticalSpacing = value;
    spacePages();
    showTakenValues();
}

void TfrmPreview::applyHorizontalSpacing(int value) {
    m_horizontalSpacing = value;
    spacePages();
    showTakenValues();
}

QGraphicsView* TfrmPreview::pageView() const {
    return m_pd->findChild<QGraphicsView*>();
}

QGraphicsScene* TfrmPreview::pageScene() const {
    const QGraphicsView* view = pageView();
    return view ? view->scene() : nullptr;
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    // The chosen columns and rows of pages keep filling the view as it changes size.
    if (watched == m_watchedViewport && event->type() == QEvent::Resize &&
        m_scaleMode == UseColsRows && !m_spacingPages) {
        m_spacingPages = true;
        fitColumnsAndRows();
        m_spacingPages = false;
        showTakenValues();
    }
    return QDialog::eventFilter(watched, event);
}

QList<QPointF> TfrmPreview::pagePositions() const {
    QList<QPointF> positions;
    for (const QGraphicsItem* page : pageItems(pageScene()))
        positions << page->pos();
    return positions;
}

// Puts the pages of the preview the chosen spaces apart. The preview control keeps the
// columns and rows of its view mode; each page keeps its column and row, and the gaps between
// them become the page's own border plus the spacing.
void TfrmPreview::spacePages() {
    if (m_scaleMode == UseColsRows) {
        spacePagesInGrid();
        return;
    }
    QGraphicsScene* scene = pageScene();
    const QList<QGraphicsItem*> pages = pageItems(scene);
    if (m_spacingPages || pages.isEmpty())
        return;
    m_spacingPages = true;
    QList<int> xs;
    QList<int> ys;
    for (const QGraphicsItem* page : pages) {
        xs << qRound(page->pos().x());
        ys << qRound(page->pos().y());
    }
    const std::map<int, int> columns = placesOf(xs);
    const std::map<int, int> rows = placesOf(ys);
    const QSizeF pageSize = pages.first()->boundingRect().size();
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages.at(i)->setPos(columns.at(xs.at(i)) * (pageSize.width() + m_horizontalSpacing),
                            rows.at(ys.at(i)) * (pageSize.height() + m_verticalSpacing));
    scene->setSceneRect(scene->itemsBoundingRect());
    // The fitted zooms follow the new size of the whole.
    if (m_pd->zoomMode() == QPrintPreviewWidget::FitInView)
        m_pd->fitInView();
    else if (m_pd->zoomMode() == QPrintPreviewWidget::FitToWidth)
        m_pd->fitToWidth();
    m_spacingPages = false;
}

// Lays the pages out row by row in the chosen number of columns, the chosen spaces apart, and
// fits a block of the chosen columns and rows of pages into the view.
void TfrmPreview::spacePagesInGrid() {
    QGraphicsScene* scene = pageScene();
    const QList<QGraphicsItem*> pages = pageItems(scene);
    if (m_spacingPages || pages.isEmpty())
        return;
    m_spacingPages = true;
    const QSizeF pageSize = pages.first()->boundingRect().size();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const auto column = static_cast<int>(i % m_columns);
        const auto row = static_cast<int>(i / m_columns);
        pages.at(i)->setPos(column * (pageSize.width() + m_horizontalSpacing),
                            row * (pageSize.height() + m_verticalSpacing));
    }
    scene->setSceneRect(scene->itemsBoundingRect());
    fitColumnsAndRows();
    m_spacingPages = false;
}

// Zooms so that the chosen columns and rows of pages, with the spaces between them, just fit
// the view, and centres the block whose first row is the one nearest the top of the view.
void TfrmPreview::fitColumnsAndRows() {
    QGraphicsView* view = pageView();
    const QList<QGraphicsItem*> pages = pageItems(pageScene());
    if (!view || pages.isEmpty())
        return;
    const QRectF first = pages.first()->sceneBoundingRect();
    const qreal rowPitch = first.height() + m_verticalSpacing;
    const auto lastRow = static_cast<int>((pages.size() - 1) / m_columns);
    const qreal topShown = view->mapToScene(0, 0).y();
    const int topRow = qBound(0, qRound((topShown - first.top()) / rowPitch), lastRow);
    const QRectF block(first.left(), first.top() + topRow * rowPitch,
                       m_columns * first.width() + (m_columns - 1) * m_horizontalSpacing,
                       m_rows * first.height() + (m_rows - 1) * m_verticalSpacing);

    // A pixel to spare on each side, so that rounding brings up no scroll bar.
    const QSizeF room = QSizeF(view->viewport()->size()) - QSizeF(2, 2);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const qreal scale = qMin(room.width() / block.width(), room.height() / block.height());
    // The preview control's zoom counts printer dots against screen dots.
    const qreal dotsRatio = qreal(m_printer.logicalDpiY()) / m_pd->logicalDpiY();
    m_pd->setZoomFactor(scale * dotsRatio);
    view->centerOn(block.center());
}

// Sizes the pages for the scale mode.
void TfrmPreview::showPages() {
    switch (m_scaleMode) {
    case FullPage:
        m_pd->setSinglePageViewMode();
        m_pd->fitInView();
        break;
    case PageWidth:
        m_pd->setSinglePageViewMode();
        m_pd->fitToWidth();
        break;
    case UseScale:
        m_pd->setSinglePageViewMode();
        m_pd->setZoomFactor(m_udZoom->value() / 100.0);
        break;
    case UseAutoScale:
        // Whole pages when the text has one page, else the page width, so the text can be read.
        m_pd->setSinglePageViewMode();
        if (pageCount() <= 1)
            m_pd->fitInView();
        else
            m_pd->fitToWidth();
        break;
    case UseColsRows:
        // The control shows every page; spacePages puts them in the chosen columns and fits
        // the chosen rows.
        m_pd->setAllPagesViewMode();
        break;
    }
    spacePages();
}

void TfrmPreview::showTakenValues() {
    m_cbScaleMode->setCurrentIndex(m_scaleMode);
    upDown(m_udCols)->setPosition(m_columns);
    upDown(m_udRows)->setPosition(m_rows);
    upDown(m_udZoom)->setPosition(qBound(1, zoomPercent(), 500));
    upDown(m_udVertSpacing)->setPosition(m_verticalSpacing);
    upDown(m_udHorzSpacing)->setPosition(m_horizontalSpacing);
}

void TfrmPreview::preparePrintDialog(QPrintDialog& dialog, int pageCount) {
    dialog.printer()->setPrintRange(QPrinter::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
}

void TfrmPreview::printFromPreview() {
    QPrintDialog dialog(&m_printer, this);
    preparePrintDialog(dialog, pageCount());
    if (!m_runPrintDialog(dialog))
        return;
    // The whole text prints, whatever range was entered.
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setFromTo(0, 0);
    m_printer.setDocName(QStringLiteral("Varnel"));
    QString error;
    if (!PagePrinting::printText(m_page, m_printer, &error) && m_failed)
        m_failed(error);
}
