// Saves of a large document (20,000 nodes, about 30 MB of RTF; VARNEL_BENCH_NODES for another
// size) killed with SIGKILL at random moments, twenty times. Each save runs in a child process;
// afterwards the document file must be the complete old document (the same bytes) or the complete
// new one (opened and compared member by member). Reported: how many kills left the old and how
// many the new document, how many left a temporary file beside it (a later save clears it: the
// ordinary test suite proves that on a smaller document), and the time of one save.
//
// Figures of 15 December 2026 (20,000 nodes, 10.6 MB archive, 2 cores shared with three builds,
// load average about 12): one save 9.1 s; of the 20 saves 11 were killed and 9 finished before
// their moment came; 11 left the old document byte for byte, 9 the complete new one, none
// anything else; 9 of the 11 killed saves left their ".~bnl" temporary file; 202 s in all.
#include "support/ChildProcess.h"
#include "support/DocumentGenerator.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDefaultNodes = 20000;
constexpr int kBytesPerPage = 1500;
constexpr int kKills = 20;

// Member name -> SHA-1 of its bytes.
using Members = QMap<QString, QByteArray>;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Members membersOf(const QString& archive, const QString& scratch) {
    const QString out = PrivateTempDir::create(QStringLiteral("members-"), scratch);
    Members members;
    if (ZipDocument::extractAll(archive, out)) {
        for (const QString& name : QDir(out).entryList(QDir::Files))
            members.insert(name, QCryptographicHash::hash(fileBytes(out + u'/' + name),
                                                          QCryptographicHash::Sha1));
    }
    QDir(out).removeRecursively();
    return members;
}

// The generated document opened from its own folder, then changed in its workspace: every tenth
// page rewritten and one node more.
struct ChangedDocument {
    QString dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    QString documentDir = dir + QStringLiteral("/doc/");
    QString path = documentDir + QStringLiteral("doc.bnl");
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};
    NodePages pages{session};
    DocumentFile file{session, pages};
    QByteArray oldBytes;
    QDateTime oldModified;
    Members newMembers;
    bool ready = false;

    explicit ChangedDocument(int nodes) {
        const DocumentGenerator::Generated generated =
            DocumentGenerator::generate(dir + QStringLiteral("/generated"), nodes, kBytesPerPage);
        QDir().mkpath(documentDir);
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        if (!QFile::copy(generated.document, path) || !file.OpenDocument(path))
            return;
        oldBytes = fileBytes(path);
        oldModified = QFileInfo(path).lastModified();
        for (int id = 0; id < nodes; id += 10)
            putFile(session.nodeFilePath(id, QStringLiteral(".rtf")),
                    "{\\rtf1\\ansi changed page " + QByteArray::number(id) + "}");
        session.tree().addNode(session.tree().item(0), QStringLiteral("added"), nodes);
        session.setModified(true);
        const QString reference = dir + QStringLiteral("/new.bnl");
        if (runInChild([&] { return file.SaveDocument(reference) ? 0 : 1; }) != 0)
            return;
        newMembers = membersOf(reference, dir);
        ready = !newMembers.isEmpty();
    }
    ~ChangedDocument() {
        Workspace::RemoveWorkspaceRoot(session);
        QDir(dir).removeRecursively();
    }

    // The old document as it was opened, its time too, and nothing beside it.
    void restoreOldDocument() {
        removeTemporaryFiles();
        putFile(path, oldBytes);
        QFile stamped(path);
        if (stamped.open(QIODevice::Append))
            stamped.setFileTime(oldModified, QFileDevice::FileModificationTime);
    }

    // Whether the killed save left a temporary file beside the document.
    bool temporaryFilesLeft() const {
        const QStringList names = QDir(documentDir).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names)
            if (name != QStringLiteral("doc.bnl") && !name.startsWith(QStringLiteral(".~lock.")))
                return true;
        return false;
    }

    void removeTemporaryFiles() {
        const QString temporary = DocumentFile::temporaryPathFor(path);
        QFile::remove(temporary);
        DocumentFile::removeInterruptedSaveLeftovers(temporary);
    }
};

void BM_SaveKilledAtRandomMoments(benchmark::State& state) {
    const int nodes = DocumentGenerator::nodeCount(kDefaultNodes);
    ChangedDocument doc(nodes);
    if (!doc.ready) {
        state.SkipWithError("the document could not be made, opened or saved");
        return;
    }
    int leftOld = 0;
    int leftNew = 0;
    int leftNeither = 0;
    int temporaryLeft = 0;
    int finished = 0;
    double saveSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        doc.restoreOldDocument();
        runInChild([&] { return doc.file.SaveDocument(doc.path) ? 0 : 1; });
        const qint64 saveMicroseconds = timer.nsecsElapsed() / 1000;
        saveSeconds = saveMicroseconds / 1e6;
        QRandomGenerator random(23);
        for (int round = 0; round < kKills; ++round) {
            doc.restoreOldDocument();
            const qint64 at = random.bounded(saveMicroseconds * 6 / 5 + 1);
            const int result =
                runInChild([&] { return doc.file.SaveDocument(doc.path) ? 0 : 1; }, at);
            if (result != 128 + SIGKILL)
                ++finished;
            if (doc.temporaryFilesLeft())
                ++temporaryLeft;
            if (fileBytes(doc.path) == doc.oldBytes)
                ++leftOld;
            else if (membersOf(doc.path, doc.dir) == doc.newMembers)
                ++leftNew;
            else
                ++leftNeither;
        }
    }
    state.counters["nodes"] = nodes;
    state.counters["kills"] = kKills - finished;
    state.counters["old_document"] = leftOld;
    state.counters["new_document"] = leftNew;
    state.counters["neither"] = leftNeither;
    state.counters["temporary_left"] = temporaryLeft;
    state.counters["save_s"] = saveSeconds;
    if (leftNeither > 0)
        state.SkipWithError("a killed save left neither the old nor the new document");
}

} // namespace

BENCHMARK(BM_SaveKilledAtRandomMoments)->Unit(benchmark::kSecond)->Iterations(1);
