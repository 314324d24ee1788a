#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>

// Writing a new document file in one pass: each member is either a file's content deflated here
// (on any thread, so many can be packed at once) or the stored data of a member of another
// archive, taken as it is. The archive is written under a private name beside its target and
// takes the target's name only when it is complete; a writer that does not finish removes it.
// Archives past 65,535 members or 4 GB get the ZIP64 end records.
namespace ZipWriter {

// One member ready to be written: its name (UTF-8), the data as stored and what the directory
// says of it.
struct PackedMember {
    QByteArray name;
    quint16 method = 0; // 0 stored, 8 deflated
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    quint32 crc = 0;
    qint64 size = 0; // of the content
    QByteArray packed;
};

// The content `content` of a member `name` last changed at `modified`, deflated at level 6 (or
// stored when that does not make it smaller). Safe to call from several threads at once.
PackedMember pack(const QByteArray& name, const QByteArray& content, std::time_t modified);

// The largest member content a writer takes (members beyond it would need ZIP64 sizes).
constexpr qint64 kMostMemberBytes = 0xFFFFFFFELL;

class Writer {
public:
    explicit Writer(const QString& archivePath);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Creates the private file beside the target; false (with the reason) when it cannot.
    bool open(QString* error);
    // Appends one member; false when writing fails or the member is too large.
    bool add(const PackedMember& member, QString* error);
    // Writes the directory, closes the file and gives it the target's name.
    bool finish(QString* error);

private:
    bool writeOut(const char* data, qint64 length, QString* error);
    bool flush(QString* error);
    bool writeAll(const char* data, qint64 length, QString* error);
    void discard();

    QString m_target;
    QString m_partial;
    int m_handle = -1;
    qint64 m_offset = 0;
    QByteArray m_buffer;
    QByteArray m_directory;
    qint64 m_count = 0;
};

} // namespace ZipWriter
