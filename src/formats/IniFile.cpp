/*
 * Holds an INI file in memory as an ordered list of sections, each with its raw text lines, and an
 * index from lower-cased section name to position. The constructor loads the file, reads search
 * the lines, and writes edit them and set the modified flag only when a line really changes.
 * Nothing reaches the disk until close or the destructor, which replace the whole file if the flag
 * is set. Section names and keys ignore case, and the first line of a repeated key is the one that
 * counts.
 */
#include "IniFile.h"

#include "platform/TextEncoding.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {
constexpr int kMaxLineLength = 255;
const QString kCount = QStringLiteral("Count");
} // namespace

// A file that cannot be opened leaves no sections, so reads return their defaults and a later
// write can create it.
IniFile::IniFile(const QString& path, FileWrite::Sync sync) : m_path(path), m_sync(sync) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        parse(TextEncoding::decode(file.readAll()));
}

// Saves changes when close was not called, but has no way to report a failure. Callers that need
// the result must call close themselves.
IniFile::~IniFile() {
    if (!m_closed)
        close();
}

QString IniFile::cutLine(const QString& line) {
    if (line.size() <= kMaxLineLength && TextEncoding::fitsCp1252(line))
        return line;
    if (TextEncoding::fitsCp1252(line))
        return line.left(kMaxLineLength);
    // Text outside Windows-1252 is measured in UTF-8 bytes instead of characters. Cyrillic letters
    // take two bytes each, so 127 of them (254 bytes) stay whole and 128 are cut.
    const QByteArray utf8 = line.toUtf8();
    if (utf8.size() <= kMaxLineLength)
        return line;
    return QString::fromUtf8(TextEncoding::encodeTruncated(line, kMaxLineLength));
}

void IniFile::parse(const QString& text) {
    Section* current = nullptr;
    for (const QString& raw : TextEncoding::splitLines(text)) {
        // Lines are cut on loading by the same rule as on writing, so a stored value compares
        // equal to the same value written again.
        const QString line = cutLine(raw);
        // The lone 0x1A is the old DOS end-of-file mark, not data.
        if (line.isEmpty() || line == QStringView(u"\x1A"))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            // A repeated header continues the section found first. Adding a section may move the
            // others in memory, so `current` is replaced in the same step and no older pointer is
            // used afterwards.
            current = &findOrAdd(line.mid(1, line.size() - 2));
            continue;
        }
        // Lines before the first header belong to no section and are dropped, so they are gone
        // once the file is rewritten.
        if (current)
            current->lines.append(line);
    }
}

const IniFile::Section* IniFile::find(const QString& section) const {
    const auto it = m_index.constFind(section.toLower());
    return it == m_index.constEnd() ? nullptr : &m_sections[it.value()];
}

// The returned reference holds only until a section is added or erased. A new section keeps the
// spelling given here; only the index is lower-cased.
IniFile::Section& IniFile::findOrAdd(const QString& section) {
    const QString lowered = section.toLower();
    const auto it = m_index.constFind(lowered);
    if (it != m_index.constEnd())
        return m_sections[it.value()];
    // The size before the push is the position the new section will have, so this line must come
    // first.
    m_index.insert(lowered, m_sections.size());
    m_sections.push_back({section, {}});
    return m_sections.back();
}

QString IniFile::lineKey(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.left(eq);
}

// Nothing is trimmed: a line "Title =x" has the key "Title " and does not match "Title". Lines
// without '=' do not match either.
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
    const QString& line = s->lines.at(i);
    // Only the first '=' separates, so "a=b=c" gives "b=c". A key stored with nothing after the
    // '=' gives an empty string, not the default.
    return line.mid(line.indexOf(u'=') + 1);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    // A missing key and an empty value both arrive as empty text and give the default.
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
        // Hex is read as unsigned 32 bits and then reinterpreted, so 0xFFFFFFFF gives -1. More
        // than 32 bits, or "0x" without digits, gives the default.
        const uint value = allHex ? digits.toUInt(&ok, 16) : 0;
        return ok ? static_cast<int>(value) : defaultValue;
    }
    // toInt would accept surrounding spaces, so they are refused first. A misplaced sign such as
    // "5-" passes this loop but fails in toInt.
    for (QChar c : text) // no spaces or other decoration around the number
        if (!c.isDigit() && c != u'-' && c != u'+')
            return defaultValue;
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    // Any number but 0 counts as true; words such as "yes" are not numbers and give the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section& s = findOrAdd(section);
    // Cutting before the comparison keeps an overlong value that is already stored in its cut form
    // from counting as a change.
    const QString line = cutLine(key + u'=' + value);
    const qsizetype i = keyLine(s, key);
    if (i < 0) {
        s.lines.append(line);
        m_modified = true;
    } else if (s.lines.at(i) != line) {
        // The line is replaced in place, so the order of keys stays; the key takes the spelling of
        // this call.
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

// Gives in one pass what repeated readString calls would find. Keys come back in lower case, so
// callers must lower theirs before looking them up.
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

// Replaces all lines of the section, including those without '='. Writing no values to an absent
// section adds an empty one in memory, which does not count as a change because toBytes leaves it
// out.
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

void IniFile::deleteKey(const QString& section, const QString& key) {
    // Looks in the index instead of using findOrAdd, so deleting from an absent section does not
    // create it.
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
    if (!m_sections[position].lines.isEmpty())
        m_modified = true;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(position));
    // Sections after the erased one move down by one, so the stored positions are rebuilt: with
    // three sections, erasing position 1 turns position 2 into 1.
    m_index.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_index.insert(m_sections[i].name.toLower(), i);
}

// The number a key of a numbered list stands for: 1 or more, written in decimal without sign or
// leading zeros; 0 for any other key.
int IniFile::listNumber(QStringView key) {
    // The largest int has ten digits. Longer keys are refused here, so the sum below cannot
    // overflow 64 bits, and the final check refuses ten-digit numbers beyond int.
    if (key.isEmpty() || key.size() > 10 || key.front() == u'0')
        return 0;
    qint64 number = 0;
    for (const QChar c : key) {
        if (c < u'0' || c > u'9')
            return 0;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= std::numeric_limits<int>::max() ? int(number) : 0;
}

QStringList IniFile::readList(const QString& section) const {
    const Section* s = find(section);
    const int count = readInteger(section, kCount, 0);
    if (!s || count <= 0)
        return {};
    // The numbered keys the section holds, in line order, read in one pass.
    std::vector<std::pair<int, QString>> numbered;
    for (const QString& line : s->lines) {
        const qsizetype eq = line.indexOf(u'=');
        const int number = eq > 0 ? listNumber(QStringView(line).left(eq)) : 0;
        if (number > 0 && number <= count)
            numbered.emplace_back(number, line.mid(eq + 1));
    }
    // The section's size limits how many items are allocated, whatever Count claims. Lines
    // Count=3, 1=a, 3=c give "a", "", "c"; with Count=1000 and only keys 1 and 7 the result is
    // just those two items.
    if (count <= s->lines.size()) {
        // The keys "1" to Count, a missing one empty; the first line of a key wins.
        QStringList items(count);
        // An empty item may be a real stored value, so the keys already met are tracked
        // separately.
        std::vector<bool> seen(size_t(count), false);
        for (auto& [number, value] : numbered) {
            if (!seen[size_t(number - 1)]) {
                seen[size_t(number - 1)] = true;
                items[number - 1] = std::move(value);
            }
        }
        return items;
    }
    // A count the section cannot hold (a damaged or hostile file): only the keys it has.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList items;
    // Keys start at 1, so 0 equals none of them. The stable sort left equal numbers in line order,
    // so the first line of a key wins here too.
    int previous = 0;
    for (auto& [number, value] : numbered) {
        if (number != previous)
            items.append(std::move(value));
        previous = number;
    }
    return items;
}

void IniFile::writeList(const QString& section, const QStringList& items) {
    // The old state is kept because the steps below may set the flag even when the result is the
    // same. The flag is decided at the end by comparing the lines.
    const bool wasModified = m_modified;
    const bool existed = sectionExists(section);
    const QStringList before = existed ? find(section)->lines : QStringList();
    // Must be read before the new Count overwrites it, or keys of a longer old list would stay
    // behind.
    const int oldCount = readInteger(section, kCount, 0);

    writeInteger(section, kCount, static_cast<int>(items.size()));
    Section& s = findOrAdd(section);
    // Remove the keys "1" up to the old count, and any the new items take (a key left beyond an
    // old count would hide the new item), in one pass; then add the new items at the end.
    const qint64 lastStale = std::max<qint64>(oldCount, items.size());
    QStringList kept;
    kept.reserve(s.lines.size());
    for (const QString& line : std::as_const(s.lines)) {
        const qsizetype eq = line.indexOf(u'=');
        const int number = eq > 0 ? listNumber(QStringView(line).left(eq)) : 0;
        // Going from 5 items to 2 removes keys 1 to 5, not just 1 and 2. Count and other keys that
        // are not list numbers have number 0 and stay.
        if (number == 0 || number > lastStale)
            kept.append(line);
    }
    s.lines = std::move(kept);
    for (qsizetype i = 0; i < items.size(); ++i)
        s.lines.append(cutLine(QString::number(i + 1) + u'=' + items.at(i)));
    m_modified = wasModified || s.lines != before;
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Section& s : m_sections) {
        // Sections without lines are not written, so one whose last key was deleted disappears
        // from the file.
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
    // Set before writing, so the destructor does not try again after a failure. Changes made after
    // this call are saved only by another call to close.
    m_closed = true;
    // Without changes the file is neither touched nor created.
    if (!m_modified)
        return true;
    if (!FileWrite::replaceWhole(m_path, toBytes(), m_sync, error))
        return false;
    // Cleared only after success; after a failure another close still has the changes to write.
    m_modified = false;
    return true;
}
