#pragma once

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/LegacyImport.h"
#include "document/NodePages.h"
#include "document/Workspace.h"

#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "SessionRecorder.h"

#include <QFile>
#include <QProcess>

#include <zip.h>
#include <zlib.h>

#include <ctime>

// One open document as the window holds it, with scripted answers and a recording host.
struct OpenDocumentFixture {
    // The order of the members matters: later ones take references to earlier ones, so they are
    // built after them and destroyed before them.
    ScriptedPrompter prompter;
    RecordingHost host;
    DocumentSession session{prompter, host};
    SessionRecorder shown{session};
    NodePages pages{session};
    DocumentFile file{session, pages};
    LegacyImport legacy{session, file};
    QStringList recent;

    OpenDocumentFixture() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        QObject::connect(&file, &DocumentFile::documentFileUsed,
                         [this](const QString& path) { recent.append(path); });
    }
    // Runs before the members are destroyed, so the session is still usable here.
    ~OpenDocumentFixture() { Workspace::RemoveWorkspaceRoot(session); }
};

// A missing file and an empty one both give an empty array.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Member names of a ZIP archive as `unzip -Z1` lists them, sorted.
inline QStringList unzipList(const QString& archive) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    p.waitForFinished(60000);
    QStringList names =
        QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// True when `unzip -t` finds no error.
inline bool unzipTestPasses(const QString& archive) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    p.waitForFinished(60000);
    // An exit code means nothing after a crash, so the exit status is checked as well.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Lowest byte first: 0x1040 becomes 40 10 00 00. The four bytes from `at` must already exist.
inline void putLe32(QByteArray& out, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// compressBound gives the worst-case size; compress2 replaces it with the length really used, and
// the buffer is cut to that.
inline QByteArray deflated(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

inline quint32 crcOf(const QByteArray& data) {
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

// One directory record of a legacy archive.
inline QByteArray legacyRecord(const QByteArray& name, quint32 size, quint32 offset, quint32 crc) {
    QByteArray record(532, '\0');
    record[0] = char(name.size());
    // Replaces as many bytes as it puts in, so the record stays 532 bytes long and the fixed
    // offsets below hold.
    record.replace(1, name.size(), name);
    putLe32(record, 512, size);
    putLe32(record, 520, offset);
    putLe32(record, 524, crc);
    return record;
}

// `body` followed by the compressed directory of `count` records and the archive's trailer.
inline QByteArray legacyWithDirectory(QByteArray body, const QByteArray& directory, int count) {
    // Taken before the directory is appended, so it is where the directory starts. The checksum is
    // computed after the append and covers members and directory, but not the trailer.
    const quint32 directoryOffset = quint32(body.size());
    body += deflated(directory);
    QByteArray trailer(36, '\0');
    putLe32(trailer, 0, crcOf(body));
    putLe32(trailer, 4, quint32(count));
    putLe32(trailer, 16, directoryOffset);
    trailer[20] = 1;
    return body + trailer;
}

// A legacy archive with compressed entries and a compressed directory.
inline QByteArray legacyArchive(const QList<QPair<QByteArray, QByteArray>>& members) {
    QByteArray file;
    QByteArray directory;
    for (const auto& [name, data] : members) {
        // The offset is read before the data is appended: 0 for the first member, the packed
        // length of the first for the second. Size and checksum describe the unpacked bytes.
        directory += legacyRecord(name, quint32(data.size()), quint32(file.size()), crcOf(data));
        file += deflated(data);
    }
    return legacyWithDirectory(file, directory, int(members.size()));
}

// Gives every member of the archive the time `when`, as in a document saved long ago.
inline bool ageMembers(const QString& archive, std::time_t when) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), 0, &code);
    if (!z)
        return false;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        zip_file_set_mtime(z, zip_uint64_t(i), when, 0);
    return zip_close(z) == 0;
}
