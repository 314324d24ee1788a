// Cost of walking and emptying a workspace: one flat folder of node files, as a document with
// many nodes leaves it.
#include "document/TreeScanner.h"
#include "document/Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillFolder(const QString& dir, int files) {
    for (int i = 0; i < files; ++i) {
        QFile file(dir + QString::number(i) + QStringLiteral(".rtf"));
        if (file.open(QIODevice::WriteOnly))
            file.write("{\\rtf1}");
    }
}

void BM_ScanFolder(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    fillFolder(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TTreeScanner scanner;
        scanner.setInitialDirectory(path);
        scanner.setFileMask(QStringLiteral("*.rtf"));
        qint64 bytes = 0;
        scanner.OnFileFound = [&](TTreeScanner& s) { bytes += s.FileSize(); };
        scanner.Scan();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanFolder)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_DeleteWorkspaceFiles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.path() + u'/';
        fillFolder(path, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        Workspace::DeleteFilesIn(path);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteWorkspaceFiles)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
