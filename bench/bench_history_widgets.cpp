// The main window on a document with a long writing history ("History.ini" of 30,000 and 300,000
// days): the time from building the window to its first paint, and one click from one node to
// the other in the tree (the switch and the status refresh it runs), each with the events it
// posted. The window reads the history once; the status bar's word counts and targets must not
// read it again, so neither figure may grow with the history beyond that one reading.
//
// Measured on the shared machine under a load of about 50 (wall time; peak memory of the run):
//   before (the history read again, key by key, and written key by key, on each status refresh
//   and after each node switch): 30,000 days: first paint 42.4 s, a node switch 44.3 s, 54 MB;
//   300,000 days: no window within 15 minutes;
//   after (read once in one pass, asked through a cache that stats the file): no history: first
//   paint 0.14 s, a switch 20-58 ms, 44 MB; 30,000 days: 0.17 s, 21 ms, 59 MB; 300,000 days (a
//   6 MB file): 1.5-1.9 s, 21-27 ms, 177 MB. A switch no longer depends on the history.
#include "support/OpenSession.h"

#include "app/MainWindowParts.h"
#include "document/DocumentFile.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSwitches = 20;

// A document of two nodes with a page each and a writing history of `days` days.
QString documentWithHistory(const QString& dir, int days) {
    OpenSession open;
    DocumentSession& session = open.session;
    for (int id = 1; id <= 2; ++id) {
        session.tree().addNode(session.tree().item(0), QStringLiteral("node %1").arg(id), id);
        QFile page(session.nodeFilePath(id, QStringLiteral(".rtf")));
        if (page.open(QIODevice::WriteOnly))
            page.write("{\\rtf1 a few words on this page}");
    }
    QByteArray history = "[Targets]\r\nDocument=90000\r\n1=500\r\n\r\n[Totals]\r\n";
    const QDate first = QDate::currentDate().addDays(-days);
    for (int day = 0; day < days; ++day)
        history += first.addDays(day).toString(Qt::ISODate).toLatin1() + '=' +
                   QByteArray::number(day * 7) + "\r\n";
    QFile file(session.workDir() + QStringLiteral("History.ini"));
    if (file.open(QIODevice::WriteOnly))
        file.write(history);
    file.close();
    const QString path = dir + QStringLiteral("/history.bnl");
    open.file.SaveDocument(path);
    return path;
}

// Notes when the widget it watches is first painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void BM_WindowWithLongHistory(benchmark::State& state) {
    const int days = int(state.range(0));
    QTemporaryDir dir;
    const QString path = documentWithHistory(dir.path(), days);
    double firstPaintSeconds = 0;
    double switchSeconds = 0;
    int switches = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<TfrmBrindle> window = createMainWindow({path});
        PaintWatch watch;
        window->installEventFilter(&watch);
        window->show();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        firstPaintSeconds = clock.nsecsElapsed() / 1e9;
        // The document's words are counted on a second thread meanwhile; the switches are timed
        // once that count (and the note of today's total it leads to) is done.
        const QLabel* counts = window->findChild<QLabel*>(QStringLiteral("lblWordCounts"));
        while (counts && counts->text().contains(u"counting"))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QApplication::processEvents();
        QTreeView* tree = window->tvBrowser();
        const QModelIndex root = tree->model()->index(0, 0);
        QElapsedTimer switching;
        switching.start();
        for (int i = 0; i < kSwitches; ++i) {
            tree->setCurrentIndex(tree->model()->index(i % 2, 0, root));
            QApplication::processEvents();
            ++switches;
        }
        switchSeconds = switching.nsecsElapsed() / 1e9;
        state.SetIterationTime(firstPaintSeconds);
        window->session().setModified(false);
        window->close();
    }
    state.counters["first_paint_ms"] = firstPaintSeconds * 1e3;
    state.counters["switch_ms"] =
        switchSeconds * 1e3 / std::max(1, switches / int(state.iterations()));
}

} // namespace

BENCHMARK(BM_WindowWithLongHistory)
    ->Arg(0)
    ->Arg(30000)
    ->Arg(300000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
