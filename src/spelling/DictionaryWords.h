#pragma once

#include <QString>
#include <QStringList>

namespace DictionaryWords {

// The words of a dictionary file's text (one a line) in the dictionary order of WordOrder.h, with
// one entry for the words that are equal ignoring case: the one read first. A text already in
// that order is only checked; any other is sorted.
QStringList DictionaryWordsInOrder(const QString& text);

} // namespace DictionaryWords
