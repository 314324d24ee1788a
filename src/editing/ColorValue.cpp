/*
 * Converts between QColor, the stored 32-bit number and the brushes of a character format, where a
 * missing brush stands for the automatic colour in both directions.
 */
#include "editing/ColorValue.h"

#include <QTextCharFormat>

namespace ColorValue {

bool isRgb(qint32 value) {
    return value >= 0 && value <= 0xFFFFFF;
}

qint32 fromColor(const QColor& color) {
    // The channels are read from an RGB copy, as the colour may use another model; alpha is
    // dropped.
    const QColor rgb = color.toRgb();
    return rgb.red() + rgb.green() * 256 + rgb.blue() * 65536;
}

QColor toColor(qint32 value) {
    if (!isRgb(value))
        return {};
    // Red is the lowest byte: 33023 (0x80FF) gives red 255, green 128, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 textColor(const QTextCharFormat& format) {
    if (format.foreground().style() == Qt::NoBrush)
        return kWindowText;
    return fromColor(format.foreground().color());
}

qint32 background(const QTextCharFormat& format) {
    if (format.background().style() == Qt::NoBrush)
        return kWindowBackground;
    return fromColor(format.background().color());
}

void setTextColor(QTextCharFormat& format, qint32 value) {
    if (isRgb(value))
        format.setForeground(toColor(value));
    else
        format.clearForeground();
}

void setBackground(QTextCharFormat& format, qint32 value) {
    if (isRgb(value))
        format.setBackground(toColor(value));
    else
        format.clearBackground();
}

} // namespace ColorValue
