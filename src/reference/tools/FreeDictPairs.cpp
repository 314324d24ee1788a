/*
 * Builds the lines of a word-pair list from a dictionary index and its entry texts. pairLines
 * drives the work: for each index row it decodes the byte range, cuts out the entry, checks that
 * the entry really describes the headword, takes the first translation and quotes both fields.
 * Rows that fail a check are skipped silently. A headword counts as seen only once it has produced
 * a line, so a later row can still supply a word whose earlier entry was unusable.
 */
#include "FreeDictPairs.h"

#include <QRegularExpression>
#include <QSet>

namespace FreeDictPairs {

namespace {

// Matches the start of the line and respects case, so "Synonyms: ..." is a note as well.
bool isNoteLine(const QString& line) {
    static const QStringList notes{QStringLiteral("Synonym"), QStringLiteral("see:"),
                                   QStringLiteral("Note:"), QStringLiteral("Antonym"),
                                   QStringLiteral("\"")};
    for (const QString& note : notes) {
        if (line.startsWith(note))
            return true;
    }
    return false;
}

QString stripNotes(QString text) {
    static const QRegularExpression numbering(QStringLiteral("^\\d+\\.\\s*"));
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\]]*\\]|<[^>]*>|\\([^)]*\\)"));
    // The pattern is anchored to the start of the text. "1. [Br.] Haus" loses "1. " here and
    // "[Br.]" next; the blank left over is removed by simplified() in firstTranslation.
    text.remove(numbering);
    text.remove(bracketed);
    // Gaps for the rest of a phrase ("il y a ...") are no part of a translation.
    text.remove(QStringLiteral("..."));
    text.remove(QChar(0x2026));
    return text;
}

// The headword an entry describes: its first line without the pronunciation.
QString entryHeadword(const QString& entry) {
    const QString first = entry.section(u'\n', 0, 0);
    // The slash must follow a space, so a headword such as "and/or" stays whole.
    const qsizetype slash = first.indexOf(QStringLiteral(" /"));
    return (slash < 0 ? first : first.left(slash)).trimmed();
}

} // namespace

QString firstTranslation(const QString& entry) {
    const QStringList lines = entry.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || isNoteLine(line))
            continue;
        const QString text = stripNotes(line);
        // Cutting after the notes are gone keeps their commas from ending the text: "(a, b) Haus;
        // Heim" gives "Haus".
        const QString first = text.section(QRegularExpression(QStringLiteral("[,;]")), 0, 0);
        const QString word = first.simplified();
        // A line made up of notes alone leaves nothing, and the next line gets its turn.
        if (!word.isEmpty())
            return word;
    }
    return {};
}

qint64 decodeBase64Number(const QByteArray& text) {
    static const QByteArray digits =
        QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    qint64 value = 0;
    for (char c : text) {
        const qsizetype digit = digits.indexOf(c);
        // The limit is tested before multiplying, so the result stays below 2^57 and the sum of an
        // offset and a length cannot overflow in pairLines. A number beyond the limit gives -1
        // too.
        if (digit < 0 || value > (qint64(1) << 50))
            return -1;
        // The most significant digit comes first: "BA" is 1 * 64 + 0 = 64. An empty text gives 0.
        value = value * 64 + digit;
    }
    return value;
}

QString quoteField(const QString& field) {
    // An empty field needs quotes to remain visible as a field. The characters tested below are
    // the ones that split or quote a field when splitCommaText reads the line back.
    bool needsQuotes = field.isEmpty();
    for (QChar c : field)
        needsQuotes = needsQuotes || c == u',' || c == u'"' || c.unicode() <= 32;
    if (!needsQuotes)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList pairLines(const QByteArray& index, const QByteArray& dictionary) {
    QStringList lines;
    QSet<QString> seen;
    for (const QByteArray& row : index.split('\n')) {
        const QList<QByteArray> parts = row.split('\t');
        if (parts.size() < 3)
            continue;
        const QString english = QString::fromUtf8(parts.at(0)).trimmed();
        // Headwords that begin with "00" are dictd's information about the database, not words.
        if (english.isEmpty() || english.startsWith(QStringLiteral("00")) ||
            english.contains(u' ') || seen.contains(english.toLower()))
            continue;
        const qint64 offset = decodeBase64Number(parts.at(1));
        // Trimmed because a stray carriage return at the end of the row would count as a bad
        // digit.
        const qint64 length = decodeBase64Number(parts.at(2).trimmed());
        // Bad numbers arrive as -1 and are dropped here, as are empty entries and ranges that run
        // past the dictionary.
        if (offset < 0 || length <= 0 || offset + length > dictionary.size())
            continue;
        // Offsets and lengths count bytes, so the entry is cut out before it is decoded from
        // UTF-8.
        const QString entry = QString::fromUtf8(dictionary.mid(offset, length));
        // The index also lists words under entries of longer phrases ("the" for "The Hague").
        if (entryHeadword(entry).compare(english, Qt::CaseInsensitive) != 0)
            continue;
        const QString foreign = firstTranslation(entry);
        if (foreign.isEmpty())
            continue;
        seen.insert(english.toLower());
        lines.append(quoteField(foreign) + u',' + quoteField(english));
    }
    return lines;
}

} // namespace FreeDictPairs
