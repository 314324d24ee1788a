#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Turns a FreeDict English-to-X dictionary (the dictd files of Debian's dict-freedict-eng-*
// packages: an index of "headword TAB offset TAB length" lines with base-64 numbers, and the
// entry texts) into a word-pair list of the word translation tool: one line per usable
// headword, the word of the other language first, the English word second.
namespace FreeDictPairs {

// The first translation of an entry text (its first line is the headword with its
// pronunciation): numbering, bracketed notes ([Br.], <fem>, (fig.)) and everything after the
// first comma or semicolon are dropped. Empty when the entry offers none.
QString firstTranslation(const QString& entry);

// A dictd index number (base 64, digits A-Z a-z 0-9 + /); -1 for a bad digit.
qint64 decodeBase64Number(const QByteArray& text);

// One field of a list line, in double quotes when it holds a comma, a space, a quote or a
// control character.
QString quoteField(const QString& field);

// The list lines from a dictd index and the dictionary text it points into. Only one-word
// English headwords are kept (the tool translates word by word), each once, in index order.
QStringList pairLines(const QByteArray& index, const QByteArray& dictionary);

} // namespace FreeDictPairs
