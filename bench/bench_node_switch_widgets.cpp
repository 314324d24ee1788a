// A click from one node to another in the editor: storing the pages of the node left (text,
// picture and grid into the workspace), loading the other's, laying out what the editor shows and
// painting it. Two pages of about 100 KB of formatted RTF each. Goal: one switch within a frame
// (16 ms); the ratio printed is the switch time over 16 ms, for pages of 50 and 100 KB.
//
// The frame is timed from the switch to the painted editor: the switch itself, the events it
// posted (scroll bar range, update requests) and a synchronous paint of the viewport, which lays
// out as much of the page as it shows. The page below the view is laid out afterwards in steps
// while the program is idle (as Qt does for pages set with setHtml()); that work is run after each
// timed switch, outside the frame, and shown as idle_ms.
//
// Measured on the shared 2-core machine (wall time; CPU time per switch in brackets):
//   before (the whole page laid out as it was read; load 10): 49 ms at 50 KB, 68 ms at 100 KB
//   (18 and 27 ms), growing with the page;
//   after (load 3-6): 14-17 ms at 50 KB, 16-21 ms at 100 KB (12-17 and 14-18 ms); doubling the
//   page adds only its reading, the layout of what shows stays the same. Under load 8-10 the same
//   switch takes 46-48 ms of wall time for 14-15 ms of processor time. Not yet reliably within a
//   frame.
//   on a quiet machine (load 0.04): 11.4 ms at 50 KB and 11.2 ms at 100 KB (ratios 0.71 and 0.70),
//   within the frame.
#include "support/SideBySide.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "editing/widgets/RichEditor.h"
#include "formats/RtfWriter.h"
#include "platform/Host.h"
#include "platform/TerminalPrompter.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTextCursor>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameSeconds = 0.016;

// Paragraphs of runs in three fonts and several sizes, some bold, italic, underlined or coloured,
// until the page's RTF reaches `bytes`.
QByteArray formattedPage(int bytes, quint32 seed) {
    static const char* const words[] = {"river",  "lantern", "Ölberg",   "café",  "whisper",
                                        "north",  "château", "storm",    "quiet", "Жук",
                                        "letter", "garden",  "midnight", "the"};
    static const char* const fonts[] = {"Arial", "Times New Roman", "Courier New"};
    QRandomGenerator random(seed);
    QTextDocument document;
    QTextCursor cursor(&document);
    QByteArray rtf;
    while (rtf.size() < bytes) {
        for (int paragraph = 0; paragraph < 20; ++paragraph) {
            cursor.insertBlock();
            for (int run = 0; run < 12; ++run) {
                QTextCharFormat format;
                format.setFontFamilies({QLatin1String(fonts[random.bounded(3)])});
                format.setFontPointSize(10 + 2 * random.bounded(4));
                format.setFontWeight(random.bounded(6) == 0 ? QFont::Bold : QFont::Normal);
                format.setFontItalic(random.bounded(7) == 0);
                format.setFontUnderline(random.bounded(9) == 0);
                if (random.bounded(8) == 0)
                    format.setForeground(QColor(180, 0, 0));
                QString text;
                for (int word = 0; word < 6; ++word)
                    text += QString::fromUtf8(words[random.bounded(14)]) + u' ';
                cursor.insertText(text, format);
            }
        }
        rtf = RtfWriter::write(document);
    }
    return rtf;
}

// An open document of two nodes with formatted pages, shown in an editor as the window shows it.
struct TwoPages {
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};
    NodePages pages{session};
    RichEditor editor;
    QStandardItem* first = nullptr;
    QStandardItem* second = nullptr;

    explicit TwoPages(int pageBytes) {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        first = Workspace::AddNewNode(session, nullptr, QStringLiteral("First"));
        second = Workspace::AddNewNode(session, nullptr, QStringLiteral("Second"));
        int seed = 1;
        for (QStandardItem* node : {first, second}) {
            QFile page(session.nodeFilePath(NodeTreeModel::nodeId(node), QStringLiteral(".rtf")));
            if (page.open(QIODevice::WriteOnly))
                page.write(formattedPage(pageBytes, quint32(seed++)));
        }
        editor.setDocument(&session.textPage());
        editor.resize(900, 700);
        editor.show();
        pages.SwitchNode(first);
        showChanges();
        QApplication::processEvents();
    }
    ~TwoPages() { Workspace::RemoveWorkspaceRoot(session); }

    // Lays out and paints what the editor shows, as the next frame would.
    void showChanges() {
        QCoreApplication::sendPostedEvents();
        editor.viewport()->repaint();
    }
};

void BM_NodeSwitchInTheEditor(benchmark::State& state) {
    TwoPages document(int(state.range(0)) * 1024);
    bool toSecond = true;
    SideBySide::Totals totals;
    double idleSeconds = 0;
    for (auto _ : state) {
        const double seconds = SideBySide::secondsOf([&] {
            document.pages.SwitchNode(toSecond ? document.second : document.first);
            document.showChanges();
        });
        // The layout of the rest of the page, in the idle steps that follow the frame.
        idleSeconds += SideBySide::secondsOf([] { QApplication::processEvents(); });
        toSecond = !toSecond;
        state.SetIterationTime(seconds);
        totals.ours += seconds;
        totals.reference += kFrameSeconds;
    }
    state.counters["idle_ms"] =
        1000 * idleSeconds / double(std::max<int64_t>(1, state.iterations()));
    if (document.session.textPage().characterCount() < 1000)
        state.SkipWithError("no page was loaded");
    SideBySide::reportRatio(state, totals, 1.0);
}
// Pages of 50 KB, then of 100 KB: the time should double with them.
BENCHMARK(BM_NodeSwitchInTheEditor)
    ->Arg(50)
    ->Arg(100)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

} // namespace
