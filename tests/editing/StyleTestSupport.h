/*
 * Gives GoogleTest readable forms of the strings and styles that the style tests compare, and
 * supplies a sample style. GoogleTest finds a PrintTo overload through the namespace of the
 * argument's type, so these stand in the global one beside the Qt types.
 */
#pragma once

#include "editing/ParagraphStyle.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for the style tests.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// Flags appear only when set. Colours are printed as decimal numbers, so 0x0000FF shows as 255.
inline void PrintTo(const ParagraphStyle& s, std::ostream* os) {
    *os << "{align " << s.alignment.toStdString() << ", first " << s.firstIndent << ", spacing "
        << s.lineSpacing << ", " << s.fontName.toStdString() << ' ' << s.fontSize
        << (s.bold ? ", bold" : "") << (s.italic ? ", italic" : "")
        << (s.underline ? ", underline" : "") << (s.strikeOut ? ", strike" : "")
        << (s.hidden ? ", hidden" : "") << (s.disabled ? ", disabled" : "")
        << (s.protect ? ", protected" : "") << ", text " << s.textColor << ", back " << s.background
        << '}';
}

// A style with every attribute away from the defaults.
inline ParagraphStyle unusualStyle() {
    // An attribute added to ParagraphStyle needs a value here too, or the tests built on this
    // style will not cover it.
    ParagraphStyle style;
    style.alignment = QStringLiteral("Center");
    style.firstIndent = 18;
    style.lineSpacing = 14;
    style.fontName = QStringLiteral("DejaVu Serif");
    style.fontSize = 16;
    style.disabled = true;
    style.hidden = true;
    style.protect = true;
    style.bold = true;
    style.italic = true;
    style.underline = true;
    style.strikeOut = true;
    style.textColor = 0x0000FF;  // red
    style.background = 0xC0FFFF; // pale yellow
    return style;
}
