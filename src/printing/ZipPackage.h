#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <vector>

// A ZIP package built in memory member by member (DOCX, EPUB) and written in the order the
// members were added.
class ZipPackage {
public:
    enum class Compression { Deflate, Store };

    void add(const QString& name, const QByteArray& bytes,
             Compression compression = Compression::Deflate);
    // A member made of parts one after the other, so a large part goes in without a copy.
    void add(const QString& name, std::vector<QByteArray> parts,
             Compression compression = Compression::Deflate);
    // Writes the package beside `path` and puts it in its place once complete.
    bool write(const QString& path, QString* error = nullptr) const;

private:
    struct Member {
        QString name;
        std::vector<QByteArray> parts;
        Compression compression;
    };
    std::deque<Member> m_members; // libzip reads the bytes only when the archive is closed
};
