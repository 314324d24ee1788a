// Text tools on big selections: several megabytes of text must transform in well under a second.
#include "texttools/StringUtils.h"
#include "texttools/TextCommands.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// About `lines` lines of mixed words, some blank, with accented and Greek letters.
QString makeText(int lines) {
    // Fixed pool the generator draws from; an entry may carry punctuation, an apostrophe or a
    // hyphen, so word splitting and casing meet more than plain letters.
    static const QString words[] = {
        QStringLiteral("alpha"),      QStringLiteral("Bravo"),
        QStringLiteral("caf\u00e9"),  QStringLiteral("\u03b4\u03ad\u03bb\u03c4\u03b1"),
        QStringLiteral("echo,"),      QStringLiteral("don't"),
        QStringLiteral("well-known"), QStringLiteral("42.")};
    // The fixed seed yields the same text for a given line count, so timings of separate runs stay
    // comparable.
    QRandomGenerator random(7);
    QString text;
    for (int line = 0; line < lines; ++line) {
        // On average one line in eight is blank; it still gets its line break, so the text has
        // exactly `lines` breaks.
        if (random.bounded(8) == 0) {
            text += QStringLiteral("\r\n");
            continue;
        }
        // Between 3 and 12 words, since bounded(10) gives 0 to 9.
        const int count = 3 + random.bounded(10);
        for (int w = 0; w < count; ++w) {
            text += words[random.bounded(8)];
            text += u' ';
        }
        // The last word's space stays before the break, so non-blank lines end in trailing white
        // space.
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The text is built once, outside the timed loop, and DoNotOptimize keeps the compiler from
// dropping a call whose result nobody reads.
template <typename Function> void runOnText(benchmark::State& state, Function function) {
    const QString text = makeText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(function(text));
    // size() counts UTF-16 units of two bytes, so the rate is over memory, not characters or UTF-8
    // bytes: "café" counts as 8 bytes.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_SortLines(benchmark::State& state) {
    runOnText(state, [](const QString& t) { return TextCommands::SortLines(t); });
}
void BM_ReformatLines(benchmark::State& state) {
    runOnText(state, TextCommands::ReformatLines);
}
void BM_JoinLines(benchmark::State& state) {
    runOnText(state, TextCommands::JoinLines);
}
void BM_ScrambleText(benchmark::State& state) {
    runOnText(state, [](const QString& t) {
        return TextCommands::ScrambleText(t, TextCommands::kDefaultScrambleKey);
    });
}
void BM_TitleCase(benchmark::State& state) {
    runOnText(state, StringUtils::TitleCase);
}
void BM_CountWords(benchmark::State& state) {
    runOnText(state, StringUtils::CountWords);
}
// The words go into an output list, so each iteration starts with a new one; building and freeing
// it is part of the time.
void BM_SplitWords(benchmark::State& state) {
    runOnText(state, [](const QString& t) {
        QStringList words;
        StringUtils::SplitWords(t, words);
        return words.size();
    });
}
// The text holds the word only as lower-case "echo,", so "ECHO" can match only where case is
// ignored.
void BM_ReplaceTextAll(benchmark::State& state) {
    runOnText(state, [](const QString& t) {
        return StringUtils::ReplaceText(t, QStringLiteral("ECHO"), QStringLiteral("x"), true);
    });
}

} // namespace

// 50,000 lines average about 6.6 words of 6.25 units with their space, roughly 2.1 million units
// or 4.3 MB.
BENCHMARK(BM_SortLines)->Arg(50000);
BENCHMARK(BM_ReformatLines)->Arg(50000);
BENCHMARK(BM_JoinLines)->Arg(50000);
BENCHMARK(BM_ScrambleText)->Arg(50000);
BENCHMARK(BM_TitleCase)->Arg(50000);
BENCHMARK(BM_CountWords)->Arg(50000);
BENCHMARK(BM_SplitWords)->Arg(50000);
BENCHMARK(BM_ReplaceTextAll)->Arg(50000);
