/*
 * Fills a given QStatusBar with fixed panels and turns clicks on its picture buttons into signals.
 * The setters write into the panel widgets and the getters read from them, except for two values
 * the widgets can't give back: the uncut word note and the gauge's percentage. Both gauge setters
 * end in one drawing method, which picks between empty, moving and percentage. The object is a
 * child of the bar it fills, so the two end together.
 */
#include "StatusBar.h"

#include "shell/widgets/CommandIcons.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int kPictureWidth = 18;

// A panel that keeps its width while the window has room and gives up to three quarters of it
// when the window is narrower, so the status bar never holds the window wider than a small
// screen (1024 pixels at scale factor 2).
template <class Panel> class ShrinkablePanel : public Panel {
public:
    // The bounds come from one number: a width of 240 may shrink to 60, one of 150 to 37, as the
    // division drops the remainder. The Preferred policy lets the layout use that span, and the
    // panel's own vertical policy is kept.
    ShrinkablePanel(int width, QWidget* parent) : Panel(parent), m_width(width) {
        this->setMaximumWidth(width);
        this->setMinimumWidth(width / 4);
        this->setSizePolicy(QSizePolicy::Preferred, this->sizePolicy().verticalPolicy());
    }
    // The width is fixed here, so a longer or shorter text never shifts the neighbouring panels;
    // only the height comes from the content.
    QSize sizeHint() const override { return {m_width, Panel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {this->minimumWidth(), Panel::minimumSizeHint().height()};
    }

private:
    int m_width;
};

// The label belongs to the bar from the start but has no place in it until the constructor adds
// it.
QLabel* textPanel(QStatusBar& bar, const QString& name, int width, Qt::Alignment alignment) {
    auto* label = new ShrinkablePanel<QLabel>(width, &bar);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

// If the named family is missing, the style hint asks for another serif font. The size is in
// pixels, so it does not follow the screen's points-to-pixels ratio.
QFont StatusBar::panelFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(11);
    return font;
}

StatusBar::StatusBar(QStatusBar& sbar) : QObject(&sbar), m_bar(sbar) {
    // Set before the panels are made: the gauge's height below is measured from this font.
    m_bar.setFont(panelFont());
    m_bar.setSizeGripEnabled(true);

    m_moveUp = pictureButton(QStringLiteral("sbarMoveUp"), QStringLiteral("PanelMoveUp"),
                             tr("Move Up"), tr("Move the selected node up"));
    m_moveDown = pictureButton(QStringLiteral("sbarMoveDown"), QStringLiteral("PanelMoveDown"),
                               tr("Move Down"), tr("Move the selected node down"));
    m_position = textPanel(m_bar, QStringLiteral("sbarPosition"), 240, Qt::AlignHCenter);
    m_position->setText(tr("Line: 0 Col: 0 Node Count: 0"));
    m_save = pictureButton(QStringLiteral("sbarSave"), QStringLiteral("PanelSave"), tr("Save"),
                           tr("The document has unsaved changes: click to save"));
    m_related = pictureButton(QStringLiteral("sbarRelated"), QStringLiteral("PanelRelated"),
                              tr("Related Articles"), tr("Related articles"));
    m_gauge = new ShrinkablePanel<QProgressBar>(150, &m_bar);
    m_gauge->setObjectName(QStringLiteral("sbarGauge"));
    // Room for one line of the percentage text plus 6 pixels.
    m_gauge->setMaximumHeight(QFontMetrics(m_bar.font()).height() + 6);
    m_gauge->setAlignment(Qt::AlignCenter);
    m_gauge->setFormat(QStringLiteral("%p%"));
    QPalette palette = m_gauge->palette();
    // The filled part takes the palette's Mid colour in place of the selection colour.
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Mid));
    m_gauge->setPalette(palette);
    m_wordNote = textPanel(m_bar, QStringLiteral("sbarWordNote"), 150, Qt::AlignHCenter);
    m_export = textPanel(m_bar, QStringLiteral("sbarExport"), 50, Qt::AlignLeft);

    // The order of this list is the order on screen, and panel() numbers the widgets the same way;
    // change both together.
    for (QWidget* panel : {static_cast<QWidget*>(m_moveUp), static_cast<QWidget*>(m_moveDown),
                           static_cast<QWidget*>(m_position), static_cast<QWidget*>(m_save),
                           static_cast<QWidget*>(m_related), static_cast<QWidget*>(m_gauge),
                           static_cast<QWidget*>(m_wordNote), static_cast<QWidget*>(m_export)})
        m_bar.addPermanentWidget(panel);

    connect(m_moveUp, &QToolButton::clicked, this, &StatusBar::moveUpClicked);
    connect(m_moveDown, &QToolButton::clicked, this, &StatusBar::moveDownClicked);
    // A disabled button emits nothing: clicking a disabled indicator does nothing.
    connect(m_save, &QToolButton::clicked, this, &StatusBar::saveClicked);
    connect(m_related, &QToolButton::clicked, this, &StatusBar::relatedClicked);

    // The buttons start out enabled, as widgets do, so the resting state is set here. The gauge
    // call also draws the empty bar.
    setSaveIndicatorEnabled(false);
    setRelatedIndicatorEnabled(false);
    setGaugeEnabled(false);
}

// The button shows no text, so its name and description for screen readers are set apart from the
// tool tip.
QToolButton* StatusBar::pictureButton(const QString& name, const QString& picture,
                                      const QString& spokenName, const QString& tip) {
    auto* button = new QToolButton(&m_bar);
    button->setObjectName(name);
    button->setAccessibleName(spokenName);
    button->setAccessibleDescription(tip);
    button->setAutoRaise(true);
    button->setIcon(CommandIcons::forControl(picture));
    button->setIconSize(QSize(14, 14));
    // An 18-pixel button around a 14-pixel picture leaves 2 pixels on each side.
    button->setFixedSize(kPictureWidth, kPictureWidth);
    button->setToolTip(tip);
    return button;
}

// An index outside 0 to 7 gives null.
QWidget* StatusBar::panel(int index) const {
    switch (index) {
    case 0:
        return m_moveUp;
    case 1:
        return m_moveDown;
    case 2:
        return m_position;
    case 3:
        return m_save;
    case 4:
        return m_related;
    case 5:
        return m_gauge;
    case 6:
        return m_wordNote;
    case 7:
        return m_export;
    default:
        return nullptr;
    }
}

void StatusBar::setPositionText(const QString& text) {
    m_position->setText(text);
}

QString StatusBar::positionText() const {
    return m_position->text();
}

void StatusBar::setSaveIndicatorEnabled(bool enabled) {
    m_save->setEnabled(enabled);
}

// The button's own state is the indicator, with no flag beside it. Qt counts the parent too, so
// this is false while the whole bar is disabled.
bool StatusBar::saveIndicatorEnabled() const {
    return m_save->isEnabled();
}

void StatusBar::setRelatedIndicatorEnabled(bool enabled) {
    m_related->setEnabled(enabled);
}

bool StatusBar::relatedIndicatorEnabled() const {
    return m_related->isEnabled();
}

// Disabling forgets the percentage, so the next start shows the moving bar. Enabling a gauge that
// already runs keeps its percentage.
void StatusBar::setGaugeEnabled(bool enabled) {
    m_gauge->setEnabled(enabled);
    if (!enabled)
        m_percent = -1;
    showGauge();
}

bool StatusBar::gaugeEnabled() const {
    return m_gauge->isEnabled();
}

// Examples: -5 is kept as -1, 40 as 40, and 130 as 100. While the gauge is disabled the value is
// stored but not drawn, and enabling it then shows that value at once.
void StatusBar::setGaugePercent(int percent) {
    m_percent = percent < 0 ? -1 : qMin(percent, 100);
    showGauge();
}

int StatusBar::gaugePercent() const {
    return m_percent;
}

// The disabled state is tested first, so it wins over any percentage.
void StatusBar::showGauge() {
    if (!m_gauge->isEnabled()) {
        m_gauge->setRange(0, 100);
        m_gauge->setValue(0);
        m_gauge->setTextVisible(false);
    } else if (m_percent < 0) {
        m_gauge->setRange(0, 0); // the moving "working" bar
        m_gauge->setTextVisible(false);
    } else {
        // The moving bar left the range at 0 to 0; a percentage needs the full range back.
        m_gauge->setRange(0, 100);
        m_gauge->setValue(m_percent);
        m_gauge->setTextVisible(true);
    }
}

void StatusBar::setWordNote(const QString& text) {
    m_wordNoteFull = text;
    // The space inside the frame less 4 pixels: a panel 150 wide with a 1-pixel frame leaves 144.
    // The text is cut for the width the panel has at this call; the tool tip carries all of it.
    const int room = m_wordNote->width() - 2 * m_wordNote->frameWidth() - 4;
    m_wordNote->setText(m_wordNote->fontMetrics().elidedText(text, Qt::ElideRight, room));
    m_wordNote->setToolTip(text);
}

QString StatusBar::wordNote() const {
    return m_wordNoteFull;
}

void StatusBar::setExportProgress(const QString& text) {
    m_export->setText(text);
}

QString StatusBar::exportProgress() const {
    return m_export->text();
}

// The message has no time limit and stays until it is replaced or cleared; an empty text clears
// it.
void StatusBar::setSimpleText(const QString& text) {
    if (text.isEmpty())
        m_bar.clearMessage();
    else
        m_bar.showMessage(text);
}

// Reads whatever message the bar shows now, including one that other code put there.
QString StatusBar::simpleText() const {
    return m_bar.currentMessage();
}
