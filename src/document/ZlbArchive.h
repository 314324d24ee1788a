#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UnpackBudget;

// One entry of a legacy archive's directory (532 bytes on disk).
struct TZLBEntry {
    QString fileName;    // as stored; may hold anything, see ExtractAll
    QString directory;   // the stored directory path
    qint32 size = 0;     // uncompressed size in bytes
    qint32 offset = 0;   // of the data block from the file start
    quint32 crc = 0;     // CRC-32 of the uncompressed bytes
    bool stored = false; // true: the bytes are stored as they are; false: one zlib stream
};

// The 36-byte trailer at the end of a legacy archive.
struct TZLBTrailer {
    quint32 crc = 0; // of every byte before the trailer
    qint32 count = 0;
    qint32 directoryOffset = 0;
    bool directoryCompressed = false;
};

enum class TFileCompressionLevel { fcNone, fcFastest, fcDefault, fcMaximum };

// Reader of the program's older archive format (".vrl"): entries' data blocks, a directory
// (plain or one zlib stream) and a trailer whose CRC covers the rest of the file. Operations
// that fail return false (or nothing) and leave their message in errorString().
class TZLBArchive {
public:
    using TReplaceFileEvent = std::function<void(const QString& fileName, bool& replace)>;
    using TFileExtractedEvent = std::function<void(const QString& fileName)>;
    using TErrorLogEvent = std::function<void(const QString& message)>;
    using TProgressEvent = std::function<void(const QString& message, int percentage)>;

    static constexpr int kTrailerSize = 36;
    static constexpr int kEntrySize = 532;

    TFileCompressionLevel CompressionLevel = TFileCompressionLevel::fcDefault;
    bool ExtractWithPath = false;
    bool CheckCRC = false;
    bool SavePaths = false;
    bool RecursePaths = false;
    TReplaceFileEvent OnReplaceFile;
    TFileExtractedEvent OnFileExtracted;
    std::function<void()> OnArchiveOpened;
    TFileExtractedEvent OnStreamExtracted;
    TErrorLogEvent OnErrorLogged;
    TProgressEvent OnProgress;

    // Opens the archive and reads its directory. An empty path gives false and opens nothing. A
    // compressed directory is unpacked from the same budget as the entries (UnpackBudget).
    bool Open(const QString& path);
    std::optional<int> Count();
    std::optional<TZLBEntry> GetEntry(int index);
    // Writes every entry into `dir`. Stored names are outside input: directory parts in a file
    // name are dropped, and an entry whose name is not a plain file name is skipped. Sizes are
    // checked while unpacking (UnpackBudget); an archive that passes the budget stops at once
    // and the files this extraction wrote are removed.
    bool ExtractAll(const QString& dir);
    void Close();

    bool isOpen() const { return !m_path.isEmpty(); }
    const TZLBTrailer& trailer() const { return m_trailer; }
    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& message);
    bool readDirectory(QFile& file, qint64 dataEnd, QString& reason);
    bool readRecords(qint64 count, const std::function<bool(char*, qint64)>& next);
    bool extractEntry(QFile& archive, int index, const QString& dir, UnpackBudget& budget,
                      QStringList& written);
    bool copyEntryData(QFile& archive, const TZLBEntry& entry, QFile& out, UnpackBudget& budget);
    QString targetDirectory(const QString& dir, const TZLBEntry& entry) const;
    void progress(const QString& message, int percentage);

    QString m_path;
    TZLBTrailer m_trailer;
    QList<TZLBEntry> m_entries;
    qint64 m_directoryBytes = 0; // unpacked from a compressed directory
    QString m_error;
    bool m_overBudget = false;
};
