/*
 * The button shows its current colour as a swatch and opens a popup of fixed and custom colours
 * when clicked. A click on a swatch goes straight to choose(), while the other-colour button first
 * asks the prompter and stores the answer as a custom colour. Both ways end in choose(), which
 * updates the button and emits colorChosen; setColorValue() changes the button without the signal.
 * The popup is built on first use and kept until a new custom colour makes it out of date.
 */
#include "ColorButton.h"

#include "editing/ColorValue.h"
#include "platform/Prompter.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPaletteColumns = 4;
constexpr int kCustomPlaces = 16;
constexpr int kCustomColumns = 8;
constexpr qint32 kWhite = 16777215;

QIcon swatch(const QColor& color, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the adjustment its right and bottom sides would fall outside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColorButton::ColorButton(const QString& objectName, const QString& text, Prompter* prompter,
                         QWidget* parent)
    : QToolButton(parent), m_prompter(prompter), m_custom(kCustomPlaces, kWhite) {
    setObjectName(objectName);
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The size must be set before updateSwatch(), which draws the pixmap at iconSize().
    setIconSize(QSize(32, 14));
    connect(this, &QToolButton::clicked, this, &ColorButton::showPalette);
    updateSwatch();
}

const QList<qint32>& ColorButton::paletteColors() {
    // The order fixes both place and object name: in four columns, entry 5 is "palette5" in the
    // second row, second column.
    static const QList<qint32> colors = {
        16777215, 255,   65280,    16711680, 12572607, 0,       127,   32512,   8323072, 15712159,
        12566463, 65535, 16776960, 16711935, 15726591, 8355711, 32639, 8355584, 8323199, 10461087};
    return colors;
}

void ColorButton::setColorValue(qint32 value) {
    m_value = value;
    updateSwatch();
}

QColor ColorButton::shownColor(qint32 value) const {
    if (ColorValue::isRgb(value))
        return ColorValue::toColor(value);
    // Values that are not RGB follow the widget's palette; any of them other than the window
    // background is shown in the text colour.
    return palette().color(value == ColorValue::kWindowBackground ? QPalette::Base
                                                                  : QPalette::Text);
}

void ColorButton::updateSwatch() {
    setIcon(swatch(shownColor(m_value), iconSize()));
    setToolTip(ColorValue::isRgb(m_value) ? QString() : tr("Automatic"));
}

void ColorButton::choose(qint32 value) {
    if (m_palette != nullptr)
        m_palette->hide();
    // The value is stored before the signal goes out, so a connected slot already finds the button
    // updated.
    setColorValue(value);
    Q_EMIT colorChosen(value);
}

void ColorButton::chooseOther() {
    if (m_palette != nullptr)
        m_palette->hide();
    if (m_prompter == nullptr)
        return;
    const std::optional<QColor> chosen = m_prompter->chooseColor(shownColor(m_value));
    // A cancelled or invalid choice leaves the colour and the custom places as they were.
    if (!chosen || !chosen->isValid())
        return;
    const qint32 value = ColorValue::fromColor(*chosen);
    m_custom[m_nextCustom] = value;
    // The places are filled in a ring: after place 15 comes 0, overwriting what was there.
    m_nextCustom = (m_nextCustom + 1) % kCustomPlaces;
    // This runs inside the click of a button that the popup owns, so deletion has to wait until
    // control is back in the event loop.
    if (m_palette != nullptr)
        m_palette->deleteLater(); // rebuilt with the new custom colour next time
    m_palette = nullptr;
    choose(value);
}

QFrame* ColorButton::buildPalette() {
    // The button is the parent and so owns the popup; the Popup flag makes it a window of its own
    // that closes on a click outside it.
    auto* frame = new QFrame(this, Qt::Popup);
    frame->setObjectName(QStringLiteral("colorPalette"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    const auto addSwatches = [this, frame](const QList<qint32>& values, int columns,
                                           const QString& namePrefix) {
        auto* grid = new QGridLayout;
        grid->setSpacing(2);
        for (int i = 0; i < values.size(); ++i) {
            auto* cell = new QToolButton(frame);
            cell->setObjectName(namePrefix + QString::number(i));
            cell->setAutoRaise(true);
            cell->setIconSize(QSize(18, 18));
            cell->setIcon(swatch(ColorValue::toColor(values[i]), cell->iconSize()));
            // The lambda outlives this loop, so it captures a copy. A cell therefore keeps the
            // colour it was built with, even if m_custom changes later.
            const qint32 value = values[i];
            connect(cell, &QToolButton::clicked, this, [this, value] { choose(value); });
            grid->addWidget(cell, i / columns, i % columns);
        }
        return grid;
    };
    layout->addLayout(addSwatches(paletteColors(), kPaletteColumns, QStringLiteral("palette")));
    auto* other = new QPushButton(tr("&Other"), frame);
    other->setObjectName(QStringLiteral("btnOther"));
    connect(other, &QPushButton::clicked, this, &ColorButton::chooseOther);
    layout->addWidget(other);
    layout->addLayout(addSwatches(m_custom, kCustomColumns, QStringLiteral("custom")));
    return frame;
}

QFrame* ColorButton::showPalette() {
    if (m_palette == nullptr)
        m_palette = buildPalette();
    m_palette->adjustSize();
    // A popup is placed in screen coordinates, hence the mapping of the button's lower left
    // corner.
    m_palette->move(mapToGlobal(QPoint(0, height())));
    m_palette->show();
    return m_palette;
}
