// The corkboard of a large branch and the tree's words column on a large document: 20,000 nodes,
// whose "Chapters" branch has 2,000 children, each with a page and a property file (status,
// synopsis). Measured:
// - showing the board of the 2,000 children: the cards laid out and the first screenful painted,
//   every card's fields read from its file; then a screenful in the middle; a card moved (one
//   undo step). Goal: each under a frame (16 ms), the move under a tenth of a second.
// - the words column: the document's total worked out with nothing kept (after an undo), after
//   one page changed, and after a node moved; and a screenful of the tree painted with the column.
//   Goal: under a frame, but for the first, which reads the figure of every page once.
//
// Figures of 4 January 2027, 15 cores at load average 12 (other builds): the board of 2,000
// cards shown with its first screenful 5.0 ms, a screenful in the middle 5.8 ms, a card moved
// with its undo step and the board painted again 14.9 ms; the words column with nothing kept
// 48.8 ms (20,000 page figures), after a page changed 0.74 ms, after a node moved 2.3 ms, a
// screenful of the tree painted with the column 1.8 ms.
#include "support/LargeBranch.h"
#include "support/OpenSession.h"

#include "document/NodeTreeModel.h"
#include "document/TreeCommands.h"
#include "document/widgets/THETreeView.h"
#include "manuscript/CardModel.h"
#include "manuscript/PageTextIndex.h"
#include "manuscript/TreeWordCounts.h"
#include "manuscript/widgets/CorkboardPane.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QListView>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

constexpr int kChildren = 2000;
constexpr int kNodes = 20000;

struct BoardDocument {
    OpenSession open;
    int branch = LargeBranch::fill(open.session, kChildren, kNodes, true);
    BoardDocument() { QCoreApplication::processEvents(); }
};

BoardDocument& document() {
    static BoardDocument d;
    return d;
}

// A board beside the editor of a window 900 pixels high.
struct Board {
    CorkboardPane pane{document().open.session};
    Board() {
        pane.resize(520, 900);
        pane.show();
        QCoreApplication::processEvents();
    }
    void paint() {
        QListView& view = pane.view();
        view.doItemsLayout();
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
};

void BM_CorkboardShowBranch(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.pane.model().setBoard(DocumentSession::kNoCurrentNode);
        board.pane.model().setBoard(document().branch); // forgets the fields read
        board.paint();
    }
    state.counters["cards"] = board.pane.model().rowCount();
}
BENCHMARK(BM_CorkboardShowBranch)->Unit(benchmark::kMillisecond);

void BM_CorkboardScreenfulInTheMiddle(benchmark::State& state) {
    Board board;
    board.pane.model().setBoard(document().branch);
    board.paint();
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % kChildren;
        board.pane.model().reloadFields();
        board.pane.view().scrollTo(board.pane.model().index(row));
        board.paint();
    }
}
BENCHMARK(BM_CorkboardScreenfulInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_CorkboardMoveCard(benchmark::State& state) {
    Board board;
    CardModel& cards = board.pane.model();
    cards.setBoard(document().branch);
    bool forth = true;
    for (auto _ : state) {
        cards.moveCard(forth ? 1000 : 1001, forth ? 1001 : 1000);
        forth = !forth;
        board.paint();
    }
}
BENCHMARK(BM_CorkboardMoveCard)->Unit(benchmark::kMillisecond);

// The words column's figures over the whole tree, the document counted first.
struct Counts {
    PageTextIndex index{document().open.session};
    TreeWordCounts counts{document().open.session, index};
    Counts() { index.recountDocumentWords(); }
    QStandardItem* root() const { return document().open.session.tree().item(0); }
};

void BM_WordsColumnNothingKept(benchmark::State& state) {
    Counts c;
    for (auto _ : state) {
        c.counts.clear();
        benchmark::DoNotOptimize(c.counts.branchWords(c.root()));
    }
    state.counters["pages"] = c.counts.pagesAsked() / double(state.iterations());
}
BENCHMARK(BM_WordsColumnNothingKept)->Unit(benchmark::kMillisecond);

void BM_WordsColumnAfterAPageChanged(benchmark::State& state) {
    Counts c;
    benchmark::DoNotOptimize(c.counts.branchWords(c.root()));
    int id = 1;
    for (auto _ : state) {
        id = id % (kNodes - 2) + 2;
        c.counts.pageChanged(id);
        benchmark::DoNotOptimize(c.counts.branchWords(c.root()));
    }
}
BENCHMARK(BM_WordsColumnAfterAPageChanged)->Unit(benchmark::kMillisecond);

void BM_WordsColumnAfterANodeMoved(benchmark::State& state) {
    Counts c;
    benchmark::DoNotOptimize(c.counts.branchWords(c.root()));
    NodeTreeModel& tree = document().open.session.tree();
    QStandardItem* chapters = tree.findById(document().branch);
    for (auto _ : state) {
        TreeOps::moveNode(tree, chapters->child(0), chapters); // to the end
        benchmark::DoNotOptimize(c.counts.branchWords(c.root()));
    }
}
BENCHMARK(BM_WordsColumnAfterANodeMoved)->Unit(benchmark::kMillisecond);

void BM_WordsColumnPaintScreenful(benchmark::State& state) {
    Counts c;
    THETreeView view;
    view.setModel(&document().open.session.tree());
    view.expandAll();
    view.resize(300, 900);
    view.setSideText([&view, &c](const QModelIndex& at) {
        const QStandardItem* node = view.nodeModel()->itemFromIndex(at);
        return QString::number(node->hasChildren() ? c.counts.branchWords(node).value_or(-1)
                                                   : c.counts.nodeWords(node));
    });
    view.show();
    QCoreApplication::processEvents();
    int id = 1;
    for (auto _ : state) {
        id = id % (kNodes - 2) + 2;
        c.counts.pageChanged(id); // the figures above the page are worked out again
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
}
BENCHMARK(BM_WordsColumnPaintScreenful)->Unit(benchmark::kMillisecond);

} // namespace
