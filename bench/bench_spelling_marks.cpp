// The live spelling marks on a 1 MB page: finding the unknown words of every paragraph against
// reading the page's plain text and splitting it into words, in the same run. Finding the unknown
// words must take no longer than three times the reading and splitting; BM_MarksAgainstSplitting
// prints the ratio of the two as "ratio".
#include "formats/RtfFile.h"
#include "spelling/SpellingLists.h"
#include "spelling/UnknownWords.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPageBytes = 1 << 20;

QString shippedDir() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() +
           u'/';
}

const SpellingLists& shippedLists() {
    static const SpellingLists lists = [] {
        SpellingLists read;
        read.LoadSpellingLists(shippedDir());
        read.BuildWordIndex(); // as the program's spelling service does
        return read;
    }();
    return lists;
}

// About 1 MB of prose in paragraphs of some 600 characters: dictionary words, a few capitalised,
// with punctuation, and one word in twenty misspelt by swapping two letters.
const QTextDocument& page() {
    static QTextDocument document;
    if (!document.isEmpty())
        return document;
    const QStringList& words = shippedLists().dictWords();
    QRandomGenerator random(20261215);
    QString text;
    text.reserve(kPageBytes + 1024);
    qsizetype paragraphStart = 0;
    while (text.size() < kPageBytes) {
        QString word =
            words.isEmpty() ? QStringLiteral("word") : words.at(random.bounded(int(words.size())));
        if (random.bounded(20) == 0 && word.size() > 3)
            std::swap(word[1], word[2]);
        text += word;
        const int mark = random.bounded(12);
        text += mark == 0   ? QStringLiteral(", ")
                : mark == 1 ? QStringLiteral(". ")
                            : QStringLiteral(" ");
        if (text.size() - paragraphStart > 600) {
            text += u'\n';
            paragraphStart = text.size();
        }
    }
    document.setPlainText(text);
    return document;
}

void checkShipped(benchmark::State& state) {
    if (shippedLists().dictWords().isEmpty())
        state.SkipWithError("english.dict is not built beside the programs");
}

qsizetype splitPage(const QTextDocument& document) {
    QStringList words;
    StringUtils::SplitWords(RtfFile::plainTextOf(document), words);
    return words.size();
}

qsizetype markPage(const QTextDocument& document) {
    qsizetype unknown = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        unknown += UnknownWords::findUnknownWords(shippedLists(), block.text()).size();
    return unknown;
}

void BM_PlainTextAndSplit(benchmark::State& state) {
    checkShipped(state);
    const QTextDocument& document = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(splitPage(document));
    state.SetBytesProcessed(state.iterations() * document.characterCount() * 2);
}
BENCHMARK(BM_PlainTextAndSplit)->Unit(benchmark::kMillisecond);

void BM_FindUnknownWords(benchmark::State& state) {
    checkShipped(state);
    const QTextDocument& document = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(markPage(document));
    state.SetBytesProcessed(state.iterations() * document.characterCount() * 2);
    state.counters["unknown"] = double(markPage(document));
}
BENCHMARK(BM_FindUnknownWords)->Unit(benchmark::kMillisecond);

// Both in each iteration; "ratio" = marking time / reading and splitting time (goal: <= 3).
void BM_MarksAgainstSplitting(benchmark::State& state) {
    checkShipped(state);
    const QTextDocument& document = page();
    qint64 splitNs = 0;
    qint64 markNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        benchmark::DoNotOptimize(splitPage(document));
        splitNs += timer.nsecsElapsed();
        timer.start();
        benchmark::DoNotOptimize(markPage(document));
        markNs += timer.nsecsElapsed();
    }
    state.counters["ratio"] = splitNs > 0 ? double(markNs) / double(splitNs) : 0.0;
}
BENCHMARK(BM_MarksAgainstSplitting)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
