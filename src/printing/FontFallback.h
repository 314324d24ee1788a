#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// Fonts for the characters a page's own fonts lack, found through fontconfig, one character at a
// time: laid-out output (PDF) then embeds a font for every character it draws.
namespace FontFallback {

// Whether an installed font of `family` (as fontconfig matches the name) has `character`.
bool familyHas(const QString& family, char32_t character);
// The family of an installed font that has `character`, the one fontconfig ranks first for
// `family`; empty when no installed font has it.
QString familyFor(const QString& family, char32_t character);

// Gives each run of `document` whose font lacks some of its characters the family of a font
// that has them, character by character (marks keep the font of the letter they sit on).
// `missing` receives the characters no installed font has, once each, in the order met.
void applyFallback(QTextDocument& document, QList<char32_t>* missing);

// "U+F0001, U+1F9FF": the code points of `characters`.
QString codePoints(const QList<char32_t>& characters);

} // namespace FontFallback
