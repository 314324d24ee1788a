// Reading and writing text pages as RTF against QTextDocument's own HTML import and export of
// the same content. Pages grow in steps up to about 2 MB of RTF to show that costs stay linear.
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A page of mixed formatting: runs in three fonts and four sizes, bold, italic, underline,
// colours and highlights, non-ASCII letters, lists and small tables; about `paragraphs` * 1 KB.
void buildPage(QTextDocument& document, int paragraphs) {
    // The fixed seed gives the same page on every run. The draws are made in paragraph order, so
    // the page of 500 paragraphs is also the beginning of the page of 1000.
    QRandomGenerator random(42);
    static const char* words[] = {"river",  "lantern", "Ölberg",   "café",  "whisper", "north",
                                  "der",    "and",     "château",  "storm", "quiet",   "Жук",
                                  "letter", "garden",  "midnight", "the"};
    static const char* fonts[] = {"Arial", "Times New Roman", "Courier New"};
    static const QColor colors[] = {QColor(200, 0, 0), QColor(0, 100, 0), QColor(0, 0, 180)};
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    for (int p = 0; p < paragraphs; ++p) {
        // A new document already holds one empty block, which paragraph 0 fills.
        if (p > 0)
            cursor.insertBlock();
        if (p % 25 == 10) {
            QTextTable* table = cursor.insertTable(2, 3);
            for (int cell = 0; cell < 6; ++cell)
                table->cellAt(cell / 3, cell % 3)
                    .firstCursorPosition()
                    .insertText(QStringLiteral("cell %1").arg(cell));
            // insertTable() leaves the cursor in the first cell. One past the table's last
            // position is the block after it, so the paragraph's text goes below the table and not
            // into a cell.
            cursor.setPosition(table->lastPosition() + 1);
        }
        // Paragraphs 0 to 3 of every 20 share one list object: bullets from paragraph 0, numbers
        // from 20, bullets again from 40. Resetting `list` in between is what makes paragraph 20
        // start a new one.
        if (p % 20 < 4) {
            if (!list) {
                QTextListFormat format;
                format.setStyle(p % 40 < 20 ? QTextListFormat::ListDisc
                                            : QTextListFormat::ListDecimal);
                list = cursor.createList(format);
            } else {
                list->add(cursor.block());
            }
        } else {
            list = nullptr;
        }
        // Each run counts as its text plus 40 for its formatting codes: a run of 35 characters
        // adds 75, so twelve such runs fill a paragraph.
        int written = 0;
        while (written < 900) {
            QTextCharFormat format;
            format.setFontFamilies({QLatin1String(fonts[random.bounded(3)])});
            format.setFontPointSize(10 + 2 * random.bounded(4));
            // A single draw picks at most one style per run: 1 to 5 select one, while 0 and 6 to
            // 11 leave the run with just its font and size.
            const int style = int(random.bounded(12));
            if (style == 1)
                format.setFontWeight(QFont::Bold);
            if (style == 2)
                format.setFontItalic(true);
            if (style == 3)
                format.setFontUnderline(true);
            if (style == 4)
                format.setForeground(colors[random.bounded(3)]);
            if (style == 5)
                format.setBackground(QColor(255, 255, 0));
            QString run;
            const int count = 3 + int(random.bounded(8));
            // The bound must match the length of `words`, and likewise 3 for `fonts` and `colors`.
            for (int w = 0; w < count; ++w)
                run += QString::fromUtf8(words[random.bounded(16)]) + QLatin1Char(' ');
            cursor.insertText(run, format);
            written += int(run.size()) + 40;
        }
    }
}

// One content in three forms; `rtf` and `html` are both written from `document`, so the two
// formats are compared on equal input.
struct Page {
    QByteArray rtf;
    QString html;
    std::unique_ptr<QTextDocument> document;
};

// Builds the page on the first request for a size and keeps it. The benchmarks call this before
// their timed loop, and references into a std::map stay valid when other sizes are added.
Page& page(int paragraphs) {
    static std::map<int, Page> pages;
    Page& p = pages[paragraphs];
    if (!p.document) {
        p.document = std::make_unique<QTextDocument>();
        buildPage(*p.document, paragraphs);
        p.rtf = RtfWriter::write(*p.document);
        p.html = p.document->toHtml();
    }
    return p;
}

void BM_RtfRead(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    for (auto _ : state) {
        // A fresh document each time, its construction and destruction timed too, just as in the
        // HTML counterpart.
        QTextDocument document;
        RtfReader::read(p.rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    // With linear cost, the bytes per second stay level as the page grows.
    state.SetBytesProcessed(state.iterations() * p.rtf.size());
    state.counters["rtf_kb"] = double(p.rtf.size()) / 1024;
}

void BM_HtmlSetHtml(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(p.html);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["html_kb"] = double(p.html.size()) / 1024;
}

void BM_RtfWrite(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfWriter::write(*p.document));
    // The rate counts RTF produced, since the input here is the document.
    state.SetBytesProcessed(state.iterations() * p.rtf.size());
}

void BM_HtmlToHtml(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(p.document->toHtml());
}

// 500, 1000 and 2000 paragraphs: about 0.5, 1 and 2 MB of RTF.
#define PAGE_SIZES ->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)
// Each Arg arrives as state.range(0), the paragraph count.
BENCHMARK(BM_RtfRead) PAGE_SIZES;
BENCHMARK(BM_HtmlSetHtml) PAGE_SIZES;
BENCHMARK(BM_RtfWrite) PAGE_SIZES;
BENCHMARK(BM_HtmlToHtml) PAGE_SIZES;

} // namespace
