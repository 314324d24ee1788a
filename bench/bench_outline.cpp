// The outline of a large branch: a document of 20,000 nodes whose "Chapters" branch has 2,000
// children, each with a page and a property file (status, POV, synopsis). Measured: showing the
// branch (the rows over the tree) and the first screenful of 40 rows, every column as a view asks
// for it (text, colour, check state), read from the files; then one screenful further down, and
// a status edit (one undo step). Goal: each under a frame (16 ms).
//
// Figures of 3 January 2027, 15 cores at load average 47 (other builds): showing the branch and
// its first screenful 1.76 ms, a screenful further down 1.69 ms, a status edit with its undo step
// 13.9 ms (most of it the snapshot of the node's files the undo step keeps). Again on 4 January,
// with the filters' values read only when a filter is opened: 1.78 ms, 1.70 ms and 14.9 ms.
#include "support/LargeBranch.h"
#include "support/OpenSession.h"

#include "document/NodeTreeModel.h"
#include "manuscript/OutlineModel.h"
#include "manuscript/PageTextIndex.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kChildren = 2000;
constexpr int kNodes = 20000;
constexpr int kScreenful = 40;

struct OutlineDocument {
    OpenSession open;
    int branch = LargeBranch::fill(open.session, kChildren, kNodes, false);
};

OutlineDocument& document() {
    static OutlineDocument d;
    return d;
}

void readScreenful(const OutlineModel& model, int first) {
    for (int row = first; row < first + kScreenful && row < model.rowCount(); ++row)
        for (int column = 0; column < OutlineModel::ColumnCount; ++column) {
            const QModelIndex index = model.index(row, column);
            benchmark::DoNotOptimize(index.data(Qt::DisplayRole));
            benchmark::DoNotOptimize(index.data(Qt::ForegroundRole));
            benchmark::DoNotOptimize(index.data(Qt::CheckStateRole));
        }
}

void BM_OutlineOpenFirstScreenful(benchmark::State& state) {
    OutlineDocument& d = document();
    PageTextIndex index(d.open.session);
    OutlineModel model(d.open.session, index);
    for (auto _ : state) {
        model.setBranch(d.branch); // forgets what it read
        index.clear();
        readScreenful(model, 0);
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_OutlineOpenFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_OutlineScreenfulFurtherDown(benchmark::State& state) {
    OutlineDocument& d = document();
    PageTextIndex index(d.open.session);
    OutlineModel model(d.open.session, index);
    model.setBranch(d.branch);
    int first = 0;
    for (auto _ : state) {
        first = (first + kScreenful) % kChildren;
        readScreenful(model, first);
        state.PauseTiming();
        model.reloadFields();
        index.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OutlineScreenfulFurtherDown)->Unit(benchmark::kMillisecond);

void BM_OutlineEditStatus(benchmark::State& state) {
    OutlineDocument& d = document();
    PageTextIndex index(d.open.session);
    OutlineModel model(d.open.session, index);
    model.setBranch(d.branch);
    bool revised = false;
    for (auto _ : state) {
        revised = !revised;
        model.setData(model.index(1000, OutlineModel::Status),
                      revised ? QStringLiteral("Revised") : QStringLiteral("First draft"));
    }
}
BENCHMARK(BM_OutlineEditStatus)->Unit(benchmark::kMillisecond);

} // namespace
