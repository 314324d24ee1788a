// The built-in English lists against a Hunspell dictionary (en_GB, the same language, so the two
// check the same prose): the live marks of the visible lines of a 1 MB page scrolled to its
// middle, and a whole spell check (F7) of every page of a 20,000-node document, answering Ignore
// at each stop (each stop computes its suggestions, as the dialog shows them). Each engine
// prints its time; "hunspell/built-in" is the ratio of the two in the same run.
//
// Measured (load 18-22 on 15 cores): visible marks 0.42 ms built-in, 1.42 ms Hunspell (3.4x);
// the check of 20,000 nodes (1.2 million words, 2,047 stops) 0.97 s built-in, 60 s Hunspell,
// nearly all of it Hunspell's suggestions (about 29 ms a stop; the word test itself is fast).
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/SpellingMarks.h"
#include "platform/TerminalPrompter.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/SpellingLists.h"
#include "spelling/SpellingService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPageBytes = 1 << 20;
constexpr int kNodes = 20000;
constexpr int kWordsPerNode = 60;
const QString kHunspellLanguage = QStringLiteral("en_GB");

QString shippedDir() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() +
           u'/';
}

// Prose from the dictionary's own words; one word in `typoEvery` has two letters swapped.
QString prose(const QStringList& words, int length, int typoEvery, quint32 seed) {
    QRandomGenerator random(seed);
    QString text;
    qsizetype paragraph = 0;
    while (text.size() < length) {
        QString word = words.at(random.bounded(int(words.size())));
        if (random.bounded(typoEvery) == 0 && word.size() > 3)
            std::swap(word[1], word[2]);
        text += word;
        text += random.bounded(12) == 0 ? QStringLiteral(". ") : QStringLiteral(" ");
        if (text.size() - paragraph > 600) {
            text += u'\n';
            paragraph = text.size();
        }
    }
    return text;
}

// Plain lower-case words both engines know, so that the engines are timed on the same words.
const QStringList& commonWords() {
    static const QStringList words = [] {
        SpellingLists lists;
        lists.LoadSpellingLists(shippedDir());
        auto hunspell = HunspellChecker::open(kHunspellLanguage, {});
        QStringList common;
        for (const QString& word : lists.dictWords()) {
            if (word.size() < 3 || !word.front().isLower() || word.contains(u'\''))
                continue;
            if (!hunspell || hunspell->isKnownWord(word))
                common.append(word);
            if (common.size() >= 20000)
                break;
        }
        return common;
    }();
    return words;
}

struct Engines {
    SpellingService service;
    bool ready = false;
    Engines() {
        service.loadNow(shippedDir());
        ready = !service.lists().dictWords().isEmpty() && service.setLanguage(kHunspellLanguage);
        service.setLanguage(SpellingLanguages::kBuiltIn);
    }
};

Engines& engines() {
    static Engines e;
    return e;
}

bool skipWithoutEngines(benchmark::State& state) {
    if (engines().ready && !commonWords().isEmpty())
        return false;
    state.SkipWithError("english.dict beside the programs and hunspell-en-gb are needed");
    return true;
}

// What both engines measured: nanoseconds summed over the iterations and a count of each.
struct Measured {
    qint64 builtIn;
    qint64 hunspell;
    double perUnit; // nanoseconds in the unit shown
    const char* unit;
    const char* counted;
    int builtInCount;
    int hunspellCount;
};

void report(benchmark::State& state, const Measured& m) {
    const double n = double(state.iterations()) * m.perUnit;
    const std::string unit = std::string(" ") + m.unit;
    state.counters["built-in" + unit] = double(m.builtIn) / n;
    state.counters["hunspell" + unit] = double(m.hunspell) / n;
    state.counters["hunspell/built-in"] =
        m.builtIn > 0 ? double(m.hunspell) / double(m.builtIn) : 0;
    state.counters[std::string(m.counted) + " built-in"] = m.builtInCount;
    state.counters[std::string(m.counted) + " hunspell"] = m.hunspellCount;
}

// Marks of the visible lines in the middle of a 1 MB page, with the checker of `language`.
qint64 markVisible(const QString& language, int* marks) {
    static const QString text = prose(commonWords(), kPageBytes, 20, 20270103);
    engines().service.setLanguage(language);
    TerminalPrompter prompter;
    RichEditor editor;
    editor.resize(900, 700);
    editor.setPlainText(text);
    SpellingMarks marking(editor, engines().service, prompter);
    editor.show();
    QApplication::processEvents();
    editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    *marks = int(marking.visibleMarks().size());
    return timer.nsecsElapsed();
}

void BM_VisibleMarksOfAOneMegabytePage(benchmark::State& state) {
    if (skipWithoutEngines(state))
        return;
    qint64 builtIn = 0;
    qint64 hunspell = 0;
    int builtInMarks = 0;
    int hunspellMarks = 0;
    for (auto _ : state) {
        builtIn += markVisible(SpellingLanguages::kBuiltIn, &builtInMarks);
        hunspell += markVisible(kHunspellLanguage, &hunspellMarks);
    }
    report(state, {builtIn, hunspell, 1e6, "ms", "marks", builtInMarks, hunspellMarks});
}
BENCHMARK(BM_VisibleMarksOfAOneMegabytePage)->Unit(benchmark::kMillisecond)->Iterations(3);

// A spell check of every page of the document, answering Ignore at each stop.
qint64 checkDocument(const SpellChecker& checker, int* stops) {
    static const QList<QString> pages = [] {
        QList<QString> texts;
        for (int node = 0; node < kNodes; ++node)
            texts.append(prose(commonWords(), kWordsPerNode * 7, 400, quint32(node)));
        return texts;
    }();
    *stops = 0;
    QElapsedTimer timer;
    timer.start();
    QTextDocument page;
    for (const QString& text : pages) {
        page.setPlainText(text);
        SpellCheckRun::Hooks hooks;
        hooks.ask = [stops](const SpellStop&) {
            ++*stops;
            return SpellDecision{SpellAnswer::Ignore, {}};
        };
        SpellCheckRun run(checker, page, std::move(hooks));
        run.checkPage();
    }
    return timer.nsecsElapsed();
}

void BM_SpellCheckOfTwentyThousandNodes(benchmark::State& state) {
    if (skipWithoutEngines(state))
        return;
    qint64 builtIn = 0;
    qint64 hunspell = 0;
    int builtInStops = 0;
    int hunspellStops = 0;
    for (auto _ : state) {
        engines().service.setLanguage(SpellingLanguages::kBuiltIn);
        builtIn += checkDocument(engines().service.checker(), &builtInStops);
        engines().service.setLanguage(kHunspellLanguage);
        hunspell += checkDocument(engines().service.checker(), &hunspellStops);
    }
    report(state, {builtIn, hunspell, 1e9, "s", "stops", builtInStops, hunspellStops});
}
BENCHMARK(BM_SpellCheckOfTwentyThousandNodes)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
