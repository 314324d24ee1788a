// The spelling lists of the shipped dictionary: loading them against reading the same four files
// into string lists, and compiling the dictionary against reading the word list and writing the
// two output files. The lists must load within three times the reading (the ratio is printed),
// also from a dictionary that is not in order and from one twice as long, the compile within three
// times the reading and writing.
//
// Measured on the shared 2-core machine (wall time; medians of three to nine runs of five
// repetitions, before and after taking turns, load 3 to 5 throughout, so the times are up to twice
// those of a quiet machine). Times the reading, before -> now, with a run at the lower loads:
//   in order                  2.0 -> 2.0 (23 ms against 11 ms)
//   not in order              3.9 -> 2.2 (24 ms against 11 ms; before, 44 ms against 10 ms)
//   twice the words, in order 2.5 -> 2.0 (40 ms against 19 ms)
//   twice, not in order       4.1 -> 2.3 (44 ms against 18 ms; before, 167 ms against 42 ms)
// Twice the words: in order, the load grows about as the reading does (1.7 times); out of order it
// grows 1.6 to 1.7 times against 1.5, so that ratio goes from 2.2 to 2.3.
#include "DictCompiler.h"
#include "platform/TextEncoding.h"
#include "spelling/SpellingLists.h"
#include "spelling/soundex/WordOrder.h"
#include "support/SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The program directory of the build, with the shipped dictionary.
QString shippedDir() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() +
           u'/';
}

const QStringList kListFiles = {QStringLiteral("english.dict"), QStringLiteral("english.hash"),
                                QStringLiteral("english.table"), QStringLiteral("english.cust")};

// A copy of the shipped lists with a custom file, optionally with the dictionary shuffled and
// with every word a second time with "s" added (twice the words, put in order unless shuffled).
QString makeListDir(QTemporaryDir& dir, bool shuffled, bool doubled = false) {
    const QString target = dir.path() + u'/';
    for (const QString& name : {kListFiles[0], kListFiles[1], kListFiles[2]})
        QFile::copy(shippedDir() + name, target + name);
    TextEncoding::writeFile(target + kListFiles[3], QStringLiteral("varnel\r\nbrindle\r\n"));
    if (shuffled || doubled) {
        QStringList words =
            TextEncoding::splitLines(TextEncoding::readFile(target + kListFiles[0]));
        if (doubled) {
            const qsizetype count = words.size();
            for (qsizetype i = 0; i < count; ++i)
                words.append(words.at(i) + u's');
        }
        if (shuffled)
            std::shuffle(words.begin(), words.end(), *QRandomGenerator::global());
        else
            std::stable_sort(words.begin(), words.end(), WordOrder::WordLessIgnoringCase);
        QFile::remove(target + kListFiles[0]);
        TextEncoding::writeFile(target + kListFiles[0], words.join(QStringLiteral("\r\n")));
    }
    return target;
}

void checkShipped(benchmark::State& state) {
    if (!QFile::exists(shippedDir() + kListFiles[0]))
        state.SkipWithError("english.dict is not built beside the programs");
}

void BM_ReadListFiles(benchmark::State& state) {
    checkShipped(state);
    QTemporaryDir dir;
    const QString path = makeListDir(dir, false);
    for (auto _ : state) {
        QStringList lists[4];
        for (int i = 0; i < 4; ++i)
            lists[i] = TextEncoding::splitLines(TextEncoding::readFile(path + kListFiles[i]));
        benchmark::DoNotOptimize(lists);
    }
}
BENCHMARK(BM_ReadListFiles)->Unit(benchmark::kMillisecond);

// Loading the lists against reading the same four files, in the same run; the ratio is printed.
void BM_LoadSpellingLists(benchmark::State& state) {
    checkShipped(state);
    QTemporaryDir dir;
    const QString path = makeListDir(dir, state.range(0) != 0, state.range(1) != 0);
    SideBySide::Totals totals;
    for (auto _ : state) {
        const double load = SideBySide::secondsOf([&] {
            SpellingLists lists;
            lists.LoadSpellingLists(path);
            benchmark::DoNotOptimize(lists.dictCodes().size());
        });
        const double read = SideBySide::secondsOf([&] {
            QStringList lists[4];
            for (int i = 0; i < 4; ++i)
                lists[i] = TextEncoding::splitLines(TextEncoding::readFile(path + kListFiles[i]));
            benchmark::DoNotOptimize(lists);
        });
        state.SetIterationTime(load);
        totals.ours += load;
        totals.reference += read;
    }
    SideBySide::reportRatio(state, totals, 3.0);
}
// {0, 0}: the shipped dictionary, already in order; {1, 0}: the same words shuffled; {0, 1} and
// {1, 1}: twice the words, in order and shuffled.
BENCHMARK(BM_LoadSpellingLists)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReadWordListWriteOutputs(benchmark::State& state) {
    checkShipped(state);
    QTemporaryDir dir;
    QStringList codes;
    QStringList table;
    QString error;
    DictCompile::readLineFile(shippedDir() + QStringLiteral("english.hash"), &codes, &error);
    DictCompile::readLineFile(shippedDir() + QStringLiteral("english.table"), &table, &error);
    for (auto _ : state) {
        QStringList words;
        DictCompile::readLineFile(shippedDir() + kListFiles[0], &words, &error);
        DictCompile::writeLineFile(dir.path() + QStringLiteral("/out.hash"), codes, &error);
        DictCompile::writeLineFile(dir.path() + QStringLiteral("/out.table"), table, &error);
        benchmark::DoNotOptimize(words.size());
    }
}
BENCHMARK(BM_ReadWordListWriteOutputs)->Unit(benchmark::kMillisecond);

void BM_CompileDictionary(benchmark::State& state) {
    checkShipped(state);
    QTemporaryDir dir;
    for (auto _ : state) {
        if (!DictCompile::compileDictFiles(shippedDir() + kListFiles[0],
                                           dir.path() + QStringLiteral("/out.hash"),
                                           dir.path() + QStringLiteral("/out.table")))
            state.SkipWithError("the compile failed");
    }
}
BENCHMARK(BM_CompileDictionary)->Unit(benchmark::kMillisecond);

} // namespace
