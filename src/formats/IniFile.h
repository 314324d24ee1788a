#pragma once

#include "platform/FileWrite.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The INI files of the program (the style store, the node and document property files).
// The file is read whole when opened; a missing file reads as empty. Lines hold at most 255
// characters; section names and keys compare without regard to letter case; nothing is trimmed
// and nothing is a comment. Changes are written back once, when the file is closed, and only
// when something changed.
class IniFile {
public:
    // `sync`: whether close() waits until the file is on the disk (a file of the user's) or leaves
    // it to the system's cache (a file in a workspace).
    explicit IniFile(const QString& path, FileWrite::Sync sync = FileWrite::Sync::ToDisk);
    // Closes the file (writing changes back); a write error here is lost, so callers that care
    // call close() themselves.
    ~IniFile();

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return m_path; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A value as readInteger reads it.
    static int toInteger(const QString& text, int defaultValue);
    // An integer; any value other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // Section names in file order.
    QStringList sectionNames() const;
    // The keys of a section in line order.
    QStringList keys(const QString& section) const;
    // Every value of a section by lower-cased key (the first line of a key wins, as for
    // readString), read in one pass.
    QHash<QString, QString> sectionValues(const QString& section) const;
    // Makes `values` (each key once) the whole section, in their order, in one pass.
    void writeSection(const QString& section, const QList<std::pair<QString, QString>>& values);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // A numbered list: "Count", then the keys "1" to Count, a missing one read as empty. A count
    // the section cannot hold (more items than it has lines) is damage: the list is then the
    // numbered keys the section has, in order. Linear in the section's lines.
    QStringList readList(const QString& section) const;
    // Writes "Count", removes the keys "1" up to the old count (and up to the new one), then adds
    // the keys "1" to n at the end of the section.
    void writeList(const QString& section, const QStringList& items);

    bool isModified() const { return m_modified; }
    // The file as close() writes it.
    QByteArray toBytes() const;
    // Writes the file back when it changed; false (and `error`) when it cannot be written.
    bool close(QString* error = nullptr);

    // A line as it is kept: cut to at most 255 characters (bytes in the written form, never
    // splitting a character).
    static QString cutLine(const QString& line);

private:
    struct Section {
        QString name;
        QStringList lines;
    };
    void parse(const QString& text);
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);
    // Index of the line holding `key` in `s`, or -1.
    static qsizetype keyLine(const Section& s, const QString& key);
    static QString lineKey(const QString& line);
    static int listNumber(QStringView key);

    QString m_path;
    FileWrite::Sync m_sync = FileWrite::Sync::ToDisk;
    std::vector<Section> m_sections;
    QHash<QString, size_t> m_index; // lower-cased name -> position in m_sections
    bool m_modified = false;
    bool m_closed = false;
};
