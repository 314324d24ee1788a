#pragma once

#include <QStringList>

// Turns a system word list (Debian's wbritish: one word per line, possessives such as "Aachen's"
// and contractions such as "don't") into the spell checker's dictionary. The checker splits text
// at word delimiters, the apostrophe among them, so every entry is split the same way and each
// part becomes a word of its own: "don't" gives "don" and "t". Words that differ only in case are
// kept once; an all-lower-case spelling wins, since the
// checker ignores case and suggestions then read as common words. The result is sorted in the
// dictionary's own order (WordOrder.h).
namespace WordListImport {

QStringList dictionaryFromWordList(const QStringList& lines);

} // namespace WordListImport
