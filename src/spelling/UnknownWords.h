#pragma once

#include "spelling/PageWords.h"

#include <QList>
#include <QStringView>

class SpellingLists;

// The words of a piece of page text (a paragraph) that the spelling lists do not know: in
// neither the dictionary nor the custom words, letter case ignored. Words without a letter
// (numbers, dashes) are never reported. Positions are those within `text`.
QList<PageWords::Match> findUnknownWords(const SpellingLists& lists, QStringView text);
