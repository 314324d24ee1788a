/*
 * Reads the font table, colour table and style sheet of an RTF header into one shared
 * RtfHeaderTables. Fonts and styles are cut into entries by matching braces, colours at their
 * semicolons, and each entry is searched for the control words that matter. Fonts and colours can
 * also hand the line writer patterns of FONT tags to optimize. Styles build on one another through
 * the codes already stored in the tables, so the order of entries matters. A number that cannot be
 * read falls back to a default, while a bad hex escape in a style name throws.
 */
#include "RtfHeaderTables.h"

#include "ConversionError.h"
#include "HtmlLineWriter.h"
#include "formats/RtfCodePages.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace RtfText {

// The fallback also covers empty text and a number too large for an int.
int toInt(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// Digits and the minus sign count, so a control word is read together with its parameter, as in
// "fi-200".
bool isWordChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// `from` is the index just after the opening brace, and the result is the index of the brace that
// closes it, or the text's size when none does. From 0 in "a{b}c}d" the result is 5: the brace at
// 3 only closes the inner group.
qsizetype groupEnd(const QString& text, qsizetype from) {
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            ++i; // an escaped brace or backslash does not count
        else if (c == u'{')
            ++depth;
        else if (c == u'}') {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return text.size();
}

} // namespace RtfText

using namespace RtfText;

namespace RtfHeader {

namespace {

// The entries of a table: each top-level group's contents, and each run of text outside groups
// that ends with ';' (tables that do not brace their entries).
QStringList tableEntries(const QString& text) {
    // Both "{\f0 Arial;}{\f1 Courier New;}" and "\f0 Arial;\f1 Courier New;" give two entries.
    // Loose text after the last semicolon is dropped.
    QStringList entries;
    QString loose;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            const qsizetype end = groupEnd(text, i + 1);
            entries << text.mid(i + 1, end - i - 1);
            // Stands on the closing brace; the loop's own step moves past it.
            i = end;
        } else if (c == u'\\' && i + 1 < text.size()) {
            // An escaped character is taken together with its backslash, so an escaped brace or
            // semicolon cannot start or end an entry.
            loose += c;
            loose += text[++i];
        } else {
            loose += c;
            if (c == u';') {
                if (!loose.trimmed().isEmpty() && loose.trimmed() != u";")
                    entries << loose;
                loose.clear();
            }
        }
    }
    return entries;
}

struct FontEntry {
    int number = 0;
    QString name;
    int codePage = 0; // 0 when the entry names none
};

// The number after the control word `key` (as "\\fcharset") in `words`; -1 when it is missing.
int wordParameter(QStringView words, QStringView key) {
    qsizetype at = 0;
    while ((at = words.indexOf(key, at)) >= 0) {
        qsizetype i = at + key.size();
        const qsizetype start = i;
        while (i < words.size() && words[i].isDigit())
            ++i;
        if (i > start)
            return toInt(words.mid(start, i - start).toString());
        // A match with no digits after it is passed over and the search goes on behind it.
        at = i;
    }
    return -1;
}

// "\f1\fswiss\fcharset0 Arial;" gives number 1, the words "\fswiss\fcharset0" and the name
// "Arial". False means the entry does not start with a font number, and the caller then skips it.
bool parseFontEntry(const QString& entry, FontEntry& out) {
    qsizetype i = 0;
    while (i < entry.size() && entry[i] == u' ')
        ++i;
    if (!entry.mid(i).startsWith(u"\\f") || i + 2 >= entry.size() || !entry[i + 2].isDigit())
        return false;
    i += 2;
    const qsizetype digitsStart = i;
    while (i < entry.size() && entry[i].isDigit())
        ++i;
    out.number = toInt(entry.mid(digitsStart, i - digitsStart));
    // Pass over the rest of the control words, taking the code page they name.
    const qsizetype wordsStart = i;
    while (i < entry.size() && entry[i] != u' ' && entry[i] != u'{' && entry[i] != u'}')
        ++i;
    const QStringView words = QStringView(entry).mid(wordsStart, i - wordsStart);
    const int cpg = wordParameter(words, u"\\cpg");
    // A code page named outright by \cpg wins over the one derived from the character set.
    out.codePage =
        cpg > 0 ? cpg : RtfCodePages::codePageForCharset(wordParameter(words, u"\\fcharset"));
    if (i < entry.size() && entry[i] == u'{')
        i = groupEnd(entry, i + 1); // a group such as {\*\panose ...}
    // Steps over the space that ends the control words, or over the closing brace of the group
    // just skipped.
    ++i;
    qsizetype end = i;
    while (end < entry.size() && entry[end] != u';' && entry[end] != u'{' && entry[end] != u'\\')
        ++end;
    out.name = entry.mid(i, qMax<qsizetype>(0, end - i));
    // An alternative name replaces the first one: "Foo{\*\falt Arial}" yields "Arial".
    static const QString altMark = QStringLiteral("{\\*\\falt ");
    if (end < entry.size() && entry[end] == u'{' &&
        QStringView(entry).mid(end).startsWith(altMark)) {
        const qsizetype altStart = end + altMark.size();
        const qsizetype altEnd = entry.indexOf(u'}', altStart);
        out.name = entry.mid(altStart, (altEnd < 0 ? entry.size() : altEnd) - altStart);
    }
    return true;
}

// The decimal number after `key` in `entry`; 0 when missing or not valid. Written as two hex
// digits, so it is kept within 0 to 255.
int colorComponent(const QString& entry, const QString& key) {
    const qsizetype at = entry.indexOf(key);
    if (at < 0)
        return 0;
    qsizetype i = at + key.size();
    const qsizetype start = i;
    if (i < entry.size() && entry[i] == u'-')
        ++i;
    while (i < entry.size() && entry[i].isDigit())
        ++i;
    // Values out of range move to the nearest limit: 300 becomes 255 and -5 becomes 0.
    return std::clamp(toInt(entry.mid(start, i - start)), 0, 255);
}

// The level of a TOC or heading style name: the last digit 1 to 9 from `from` on; 0 when none.
int styleLevel(const QString& name, qsizetype from) {
    // `from` skips the word itself, so "heading 2" searched from 7 gives 2. Later digits replace
    // earlier ones: "heading 12" also gives 2.
    int level = 0;
    for (qsizetype i = from; i < name.size(); ++i)
        if (name[i] >= u'1' && name[i] <= u'9')
            level = name[i].unicode() - u'0';
    return level;
}

// Removes every word that begins with `prefix`, with the characters after it up to the next
// backslash or space; one pass, so long codes cost linear time.
void removeWordsStartingWith(QString& codes, const QString& prefix) {
    if (!codes.contains(prefix))
        return;
    QString kept;
    kept.reserve(codes.size());
    qsizetype i = 0;
    while (i < codes.size()) {
        // Matching is by the beginning of the word, and its number goes with it: removing "\sb"
        // from "\li200\sb120\b" leaves "\li200\b". A space that ends the word is kept.
        if (QStringView(codes).mid(i).startsWith(prefix)) {
            i += prefix.size();
            while (i < codes.size() && codes[i] != u'\\' && codes[i] != u' ')
                ++i;
        } else {
            kept += codes[i++];
        }
    }
    codes = kept;
}

void removeAll(QString& text, const char* what) {
    text.replace(QString::fromLatin1(what), QString());
}

// Reads one style entry and is used once: read() finds the slot, readBody() gathers codes and name
// in one pass, and the result is then stored. It keeps references, so the entry and the tables
// must outlive it.
class StyleEntryReader {
public:
    StyleEntryReader(const QString& entry, RtfHeaderTables& tables) : E(entry), T(tables) {}

    void read() {
        qsizetype i = 0;
        // Section styles and starred entries are not stored.
        if (E.startsWith(u"\\ds") || E.startsWith(u"\\*\\"))
            return;
        if (E.startsWith(u"\\s") && E.size() > 2 && E[2].isDigit()) {
            i = 2;
            while (i < E.size() && E[i].isDigit())
                ++i;
            m_number = toInt(E.mid(2, i - 2), 300);
            m_numbered = true;
            if (i < E.size() && E[i] == u' ')
                ++i;
        }
        // An entry without \s keeps number 0 and is stored there. This check also guards the
        // indexing of the table below and in basedOn().
        if (m_number < 0 || m_number >= RtfHeaderTables::kStyleSlots)
            return; // beyond the style table
        ss& slot = T.styles[size_t(m_number)];
        m_codes = slot.Codes;
        readBody(i);
        // Style 0 takes no base. The merge is still needed without one, because it also strips the
        // words that are not kept.
        slot.Codes = MergeStyleCodes(m_numbered && m_number != 0 ? m_basedOn : QString(), m_codes);
        slot.Name = m_name;
    }

private:
    void readBody(qsizetype i) {
        while (i < E.size()) {
            const QChar c = E[i];
            if (c == u'{') {
                // Nested groups add neither codes nor name. An unclosed one moves the index past
                // the end, which stops the loop.
                i = groupEnd(E, i + 1) + 1;
            } else if (c == u'\\') {
                i = readEscape(i + 1);
            } else if (c == u';' && !m_nameDone) {
                // The first semicolon ends the name. Text after it is ignored, but control words
                // are still collected.
                m_nameDone = true;
                markLevels();
                ++i;
            } else {
                if (!m_nameDone)
                    m_name += c;
                ++i;
            }
        }
    }

    // Reads what follows a backslash at `i`; returns the index after it.
    qsizetype readEscape(qsizetype i) {
        if (i >= E.size())
            return i;
        const QChar c = E[i];
        if (c == u'\'') {
            const QString hex = E.mid(i + 1, 2);
            if (hex.size() != 2 || !isHexDigit(hex[0]) || !isHexDigit(hex[1]))
                throw ConversionError(
                    QCoreApplication::translate("RtfHeaderTables",
                                                "Bad character escape \\'%1 in a style name.")
                        .arg(hex));
            if (!m_nameDone)
                m_name += TextEncoding::cp1252ToChar(uchar(hex.toInt(nullptr, 16)));
            // Passes the quote and its two digits.
            return i + 3;
        }
        if (c >= u'a' && c <= u'z') {
            qsizetype end = i;
            while (end < E.size() && isWordChar(E[end]))
                ++end;
            const QString word = E.mid(i, end - i);
            m_codes += u'\\' + word;
            // In "\s1\b heading 1;" the name is "heading 1" and the codes are "\b".
            if (!m_nameDone)
                m_name.clear(); // the name is the text after the last control word
            const QChar after = end < E.size() ? E[end] : QChar();
            if (word.startsWith(u"sbasedon"))
                basedOn(toInt(word.mid(8), -1), after);
            return after == u' ' ? end + 1 : end;
        }
        if ((c == u'\\' || c == u'{' || c == u'}') && !m_nameDone)
            m_name += c;
        return i + 1;
    }

    // The character that ended the word decides how the base is taken. After a space, a base with
    // a lower number is merged into the codes at once; before another control word it is only
    // remembered, and read() merges it at the end. Either way it is the base's codes as stored at
    // that moment that count.
    void basedOn(int m, QChar endedBy) {
        if (!m_numbered)
            return;
        const bool known = m >= 0 && m < RtfHeaderTables::kStyleSlots;
        if (endedBy == u' ' && m >= 0 && m < m_number) {
            m_basedOn = T.styles[size_t(m)].Codes;
            m_codes = MergeStyleCodes(m_basedOn, m_codes);
        } else if (endedBy == u'\\' && m >= 0) {
            m_basedOn = known ? T.styles[size_t(m)].Codes : QString();
        }
    }

    // A name without a level digit changes nothing, and a later style of the same level replaces
    // an earlier one. Entries without \s are left out, since their number 0 was not given by the
    // entry.
    void markLevels() {
        if (!m_numbered)
            return;
        if (m_name.contains(u"toc")) {
            if (const int level = styleLevel(m_name, 3))
                T.tocStyle[size_t(level)] = m_number;
        } else if (m_name.contains(u"heading")) {
            if (const int level = styleLevel(m_name, 7))
                T.headingStyle[size_t(level)] = m_number;
        }
    }

    const QString& E;
    RtfHeaderTables& T;
    int m_number = 0;
    bool m_numbered = false;
    QString m_codes;
    QString m_name;
    bool m_nameDone = false;
    QString m_basedOn;
};

} // namespace

RtfHeaderTables::RtfHeaderTables() {
    // -1 marks a level with no style, because 0 is a valid style number.
    tocStyle.fill(-1);
    headingStyle.fill(-1);
}

QString RtfHeaderTables::fontName(int number) const {
    for (const font& f : fonts)
        if (f.Number == number)
            return f.Name;
    // An unknown number gets the name in the last slot.
    return fonts.back().Name;
}

void ParseFontTable(const QString& text, RtfHeaderTables& tables, const RtfHtmlOptions& options,
                    HtmlLineWriter* writer) {
    int entryIndex = 0;
    for (const QString& entry : tableEntries(text)) {
        FontEntry parsed;
        if (!parseFontEntry(entry, parsed))
            continue;
        // Recorded even when font names are turned off or the slots are full.
        if (parsed.codePage > 0)
            tables.fontCodePages.insert(parsed.number, parsed.codePage);
        if (!options.noFonts && tables.fontCount < RtfHeaderTables::kFontSlots)
            tables.fonts[size_t(tables.fontCount++)] = {parsed.name, parsed.number};
        // Only the first three entries that could be read supply patterns; skipped entries do not
        // count.
        if (options.optimize && writer && entryIndex < 3) {
            writer->AddPattern(QStringLiteral("<FONT FACE=\"%1\"></FONT>").arg(parsed.name));
            if (!options.onlyDefiniteOpt)
                writer->AddPattern(QStringLiteral("</FONT><FONT FACE=\"%1\">").arg(parsed.name));
        }
        ++entryIndex;
    }
}

void ParseColorTable(const QString& text, RtfHeaderTables& tables, const RtfHtmlOptions& options,
                     HtmlLineWriter* writer) {
    // ";\red255\green0\blue0;" splits into an empty piece, the red entry and an empty rest, and
    // gives "#000000" and "#FF0000". A colour's position in the list is its number in the
    // document.
    const QStringList pieces = text.split(u';');
    for (qsizetype k = 0; k + 1 < pieces.size(); ++k) { // the text after the last ';' is no entry
        const QString& piece = pieces[k];
        const qsizetype slash = piece.indexOf(u'\\');
        if (slash < 0) {
            if (k == 0 && piece.isEmpty())
                tables.colors << QStringLiteral("#000000"); // the automatic colour
            continue;
        }
        const QString entry = piece.mid(slash);
        const QString colour =
            QStringLiteral("#%1%2%3")
                .arg(colorComponent(entry, QStringLiteral("red")), 2, 16, QChar(u'0'))
                .arg(colorComponent(entry, QStringLiteral("green")), 2, 16, QChar(u'0'))
                .arg(colorComponent(entry, QStringLiteral("blue")), 2, 16, QChar(u'0'))
                .toUpper();
        tables.colors << colour;
        if (options.optimize && writer)
            writer->AddPattern(QStringLiteral("<FONT COLOR=\"%1\"></FONT>").arg(colour));
    }
}

void ParseStyleSheet(const QString& text, RtfHeaderTables& tables) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == u'{') {
            const qsizetype end = groupEnd(text, i + 1);
            const QString entry = text.mid(i + 1, end - i - 1);
            StyleEntryReader(entry, tables).read();
            // Going straight to the closing brace keeps groups nested in an entry from being read
            // as styles.
            i = end;
        }
    }
}

// The base's codes go first and the style's own after them, with the style's indents replacing the
// base's: base "\li200\b" and own "\li400\i" give "\b\li400\i".
QString MergeStyleCodes(const QString& base, const QString& own) {
    QString mine = own;
    // "\widctlpar" must go before "\widctl", whose removal would otherwise leave "par" behind as
    // text.
    for (const char* word :
         {"\\widctlpar", "\\adjustright", "\\nowidctlpar", "\\keepn", "\\cgrid", "\\widctl"})
        removeAll(mine, word);
    // These words carry numbers, so they are removed up to the next backslash or space.
    for (const char* prefix :
         {"\\sbasedon", "\\snext", "\\sa", "\\sb", "\\lang", "\\slmult", "\\sl", "\\outlinelevel",
          "\\kerning", "\\expndtw", "\\expnd", "\\tx"})
        removeWordsStartingWith(mine, QString::fromLatin1(prefix));
    QString theirs = base;
    // A base that already stands whole in the style's own codes, as after a merge in basedOn(), is
    // not added twice.
    if (mine.contains(theirs))
        theirs.clear();
    const auto hasIndent = [](const QString& s) {
        return s.contains(u"\\fi") || s.contains(u"\\li");
    };
    if (hasIndent(mine) && hasIndent(theirs)) {
        removeWordsStartingWith(theirs, QStringLiteral("\\fi"));
        removeWordsStartingWith(theirs, QStringLiteral("\\li"));
    }
    return theirs + mine;
}

} // namespace RtfHeader
