/*
 * Keeps an INI file in memory as ordered sections of raw lines and writes the whole file back on
 * closing if something changed. Names are looked up through an index from the lower-cased section
 * name to its position, so index and section list must change together. Reads take the value out
 * of its line on each call, while writes replace or append lines and set the modified flag. The
 * destructor closes the file unless close() was called before, so changes made after close() need
 * another call to be saved.
 */
#include "IniFile.h"

#include "platform/TextEncoding.h"

#include <QFile>
#include <QSet>

namespace {
// Counts characters for text that fits Windows-1252 and UTF-8 bytes for other text.
constexpr int kMaxLineLength = 255;
const QString kCount = QStringLiteral("Count");
} // namespace

// A file that cannot be opened leaves the store empty and reports nothing.
IniFile::IniFile(const QString& path, FileWrite::Sync sync) : m_path(path), m_sync(sync) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        parse(TextEncoding::decode(file.readAll()));
}

// A failed write goes unnoticed here; a caller that needs the result calls close() itself.
IniFile::~IniFile() {
    if (!m_closed)
        close();
}

// A Windows-1252 line of 300 characters keeps its first 255. A line of 200 Cyrillic letters is
// short enough in characters but takes 400 bytes in UTF-8, so it is cut through encodeTruncated.
QString IniFile::cutLine(const QString& line) {
    if (line.size() <= kMaxLineLength && TextEncoding::fitsCp1252(line))
        return line;
    if (TextEncoding::fitsCp1252(line))
        return line.left(kMaxLineLength);
    const QByteArray utf8 = line.toUtf8();
    if (utf8.size() <= kMaxLineLength)
        return line;
    return QString::fromUtf8(TextEncoding::encodeTruncated(line, kMaxLineLength));
}

// Lines before the first header are dropped. A header that repeats an earlier name, in any letter
// case, continues that section. Lines without an equals sign are kept, so they survive a rewrite.
void IniFile::parse(const QString& text) {
    Section* current = nullptr;
    for (const QString& raw : TextEncoding::splitLines(text)) {
        const QString line = cutLine(raw);
        // A line with only Ctrl+Z, the DOS end-of-file mark, carries no content.
        if (line.isEmpty() || line == QStringView(u"\x1A"))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            current = &findOrAdd(line.mid(1, line.size() - 2));
            continue;
        }
        if (current)
            current->lines.append(line);
    }
}

// Use the pointer only until a section is added or erased.
const IniFile::Section* IniFile::find(const QString& section) const {
    const auto it = m_index.constFind(section.toLower());
    return it == m_index.constEnd() ? nullptr : &m_sections[it.value()];
}

IniFile::Section& IniFile::findOrAdd(const QString& section) {
    const QString lowered = section.toLower();
    const auto it = m_index.constFind(lowered);
    if (it != m_index.constEnd())
        return m_sections[it.value()];
    // The size before the push is the new section's position, so the index entry goes in first.
    m_index.insert(lowered, m_sections.size());
    m_sections.push_back({section, {}});
    return m_sections.back();
}

QString IniFile::lineKey(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.left(eq);
}

// The first of several equal keys wins. Spaces count as part of the key, and a line without an
// equals sign never matches.
qsizetype IniFile::keyLine(const Section& s, const QString& key) {
    for (qsizetype i = 0; i < s.lines.size(); ++i) {
        const QString& line = s.lines.at(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const Section* s = find(section);
    if (!s)
        return defaultValue;
    const qsizetype i = keyLine(*s, key);
    if (i < 0)
        return defaultValue;
    // The first equals sign ends the key, so "a=b=c" gives "b=c". A key with nothing behind the
    // sign gives an empty string, not the default.
    const QString& line = s->lines.at(i);
    return line.mid(line.indexOf(u'=') + 1);
}

// A missing key reaches toInteger as an empty string, so it gives the default just as an empty
// value does.
int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    return toInteger(readString(section, key, QString()), defaultValue);
}

int IniFile::toInteger(const QString& text, int defaultValue) {
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QStringView digits = QStringView(text).mid(2);
        bool allHex = !digits.isEmpty();
        for (QChar c : digits)
            allHex = allHex && (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'));
        // Hex covers all 32 bits: "0xFFFFFFFF" becomes -1. More than 32 bits makes toUInt fail,
        // which gives the default.
        const uint value = allHex ? digits.toUInt(&ok, 16) : 0;
        return ok ? static_cast<int>(value) : defaultValue;
    }
    for (QChar c : text) // no spaces or other decoration around the number
        if (!c.isDigit() && c != u'-' && c != u'+')
            return defaultValue;
    // Text such as "5-3" passes the loop, but toInt refuses it, as it does a number outside the
    // range of int.
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

// Any number except 0 is true; a word such as "True" is no number and gives the default.
bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section& s = findOrAdd(section);
    // Compare the line as cut, or an overlong value would count as a change each time it is
    // written.
    const QString line = cutLine(key + u'=' + value);
    const qsizetype i = keyLine(s, key);
    if (i < 0) {
        s.lines.append(line);
        m_modified = true;
    } else if (s.lines.at(i) != line) {
        s.lines[i] = line;
        m_modified = true;
    }
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const {
    return find(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    const Section* s = find(section);
    return s && keyLine(*s, key) >= 0;
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    if (const Section* s = find(section))
        for (const QString& line : s->lines)
            if (line.contains(u'='))
                result.append(lineKey(line));
    return result;
}

// Keys come back in lower case, and the first duplicate wins as in keyLine.
QHash<QString, QString> IniFile::sectionValues(const QString& section) const {
    QHash<QString, QString> values;
    if (const Section* s = find(section))
        for (const QString& line : s->lines) {
            const qsizetype eq = line.indexOf(u'=');
            const QString key = eq >= 0 ? line.left(eq).toLower() : QString();
            if (eq >= 0 && !values.contains(key))
                values.insert(key, line.mid(eq + 1));
        }
    return values;
}

// Replaces all lines of the section, including those without an equals sign. The same pairs in
// another order count as a change.
void IniFile::writeSection(const QString& section,
                           const QList<std::pair<QString, QString>>& values) {
    QStringList lines;
    lines.reserve(values.size());
    for (const auto& [key, value] : values)
        lines.append(cutLine(key + u'=' + value));
    Section& s = findOrAdd(section);
    if (lines != s.lines) {
        s.lines = std::move(lines);
        m_modified = true;
    }
}

// Only the first matching line goes; a later duplicate then becomes the one that is read.
void IniFile::deleteKey(const QString& section, const QString& key) {
    const auto it = m_index.constFind(section.toLower());
    if (it == m_index.constEnd())
        return;
    Section& s = m_sections[it.value()];
    const qsizetype i = keyLine(s, key);
    if (i >= 0) {
        s.lines.removeAt(i);
        m_modified = true;
    }
}

void IniFile::eraseSection(const QString& section) {
    const auto it = m_index.constFind(section.toLower());
    if (it == m_index.constEnd())
        return;
    const size_t position = it.value();
    // An empty section is not written by toBytes, so erasing it does not change the output.
    if (!m_sections[position].lines.isEmpty())
        m_modified = true;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(position));
    // Erasing moves the later sections down by one, so their positions in the index must be built
    // anew.
    m_index.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_index.insert(m_sections[i].name.toLower(), i);
}

QStringList IniFile::readList(const QString& section) const {
    const int count = readInteger(section, kCount, 0);
    QStringList items;
    // A missing number gives an empty item, so the list keeps the length Count states; a count of
    // 0 or less gives an empty list.
    for (int i = 1; i <= count; ++i)
        items.append(readString(section, QString::number(i), QString()));
    return items;
}

void IniFile::writeList(const QString& section, const QStringList& items) {
    const bool wasModified = m_modified;
    const bool existed = sectionExists(section);
    const QStringList before = existed ? find(section)->lines : QStringList();
    // Must be read before Count is overwritten below. Going from three items to two, it makes sure
    // that key "3" is removed too.
    const int oldCount = readInteger(section, kCount, 0);

    writeInteger(section, kCount, static_cast<int>(items.size()));
    Section& s = findOrAdd(section);
    // Remove the keys "1" up to the old count in one pass, then add the new items at the end.
    QSet<QString> stale;
    for (int i = 1; i <= oldCount; ++i)
        stale.insert(QString::number(i));
    if (!stale.isEmpty()) {
        QStringList kept;
        kept.reserve(s.lines.size());
        for (const QString& line : std::as_const(s.lines))
            if (!line.contains(u'=') || !stale.contains(lineKey(line)))
                kept.append(line);
        s.lines = std::move(kept);
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        s.lines.append(cutLine(QString::number(i + 1) + u'=' + items.at(i)));
    // Writing Count may already have set the flag. The comparison with the earlier lines decides
    // instead, so a list written back unchanged causes no file write.
    m_modified = wasModified || s.lines != before;
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Section& s : m_sections) {
        if (s.lines.isEmpty())
            continue;
        text += u'[' + s.name + u"]\r\n";
        for (const QString& line : s.lines)
            text += line + u"\r\n";
        text += u"\r\n";
    }
    return TextEncoding::encode(text);
}

bool IniFile::close(QString* error) {
    // Set before writing, so the destructor does not try again after a failure. The modified flag
    // stays set then, and another close() repeats the write.
    m_closed = true;
    if (!m_modified)
        return true;
    if (!FileWrite::replaceWhole(m_path, toBytes(), m_sync, error))
        return false;
    m_modified = false;
    return true;
}
