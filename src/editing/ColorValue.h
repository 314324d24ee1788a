#pragma once

#include <QColor>
#include <QtGlobal>

class QTextCharFormat;

// Colour values as the style store, the property files and the format dialogs keep them: a
// signed 32-bit number, red + green * 256 + blue * 65536 for 0 to 16777215, plus three values
// with a fixed meaning (the window-text colour, the window background and the default colour).
// The two system colours stand for the automatic colours: text in the theme's text colour, and
// no highlight behind it.
namespace ColorValue {

constexpr qint32 kWindowText = static_cast<qint32>(0x80000008u);
constexpr qint32 kWindowBackground = static_cast<qint32>(0x80000005u);
constexpr qint32 kDefault = 0x20000000;

bool isRgb(qint32 value);
qint32 fromColor(const QColor& color);
// The colour of an RGB value; invalid for any other value (the automatic colours).
QColor toColor(qint32 value);

// The text colour of a format; kWindowText when it is automatic.
qint32 textColor(const QTextCharFormat& format);
// The background of a format; kWindowBackground when it has no highlight.
qint32 background(const QTextCharFormat& format);
// Any value that is not an RGB colour (the system colours, the default colour) makes the text
// colour automatic or removes the highlight.
void setTextColor(QTextCharFormat& format, qint32 value);
void setBackground(QTextCharFormat& format, qint32 value);

} // namespace ColorValue
