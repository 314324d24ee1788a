/*
 * Implements text commands that take a selection and return the replacement text, leaving the
 * input unchanged. Line commands split the selection, work on the list and end the lines they
 * write with CR LF. Scrambling rotates characters inside two fixed ranges, so the same key undoes
 * it. Evaluation trims the selection, parses it by recursive descent and formats the number; a
 * failure travels back as an empty optional, with a message if the caller passed a place for it.
 */
#include "texttools/TextCommands.h"

#include "platform/AppSettings.h"
#include "platform/TextEncoding.h"
#include "texttools/StringUtils.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <vector>

namespace TextCommands {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Only lines of zero, one or two spaces count as blank; three spaces or a tab are text.
bool isBlankLine(const QString& line) {
    return line.isEmpty() || line == u" " || line == u"  ";
}

QString withTrailingSpace(const QString& line) {
    return line.endsWith(u' ') ? line : line + u' ';
}

// Every line gets an ending, the last one too; an empty list gives an empty text.
QString joinWithLineEnds(const QStringList& lines) {
    QString result;
    for (const QString& line : lines) {
        result += line;
        result += kLineEnd;
    }
    return result;
}

// --- Scrambler rings ---

struct Ring {
    int first;
    int size;
};
// The rings cover codes 32 to 126 and 161 to 255. Characters outside them, such as tabs and line
// breaks, pass through unchanged, so scrambled text keeps its lines.
constexpr Ring kRings[] = {{32, 95}, {161, 95}};

QChar shiftInRing(QChar c, int key) {
    const int code = c.unicode();
    for (const Ring& ring : kRings) {
        if (code >= ring.first && code < ring.first + ring.size) {
            // The key is reduced first so that the sum can't overflow, and the ring size is added
            // because % keeps the sign in C++. With key 10, "z" (122) has offset 90, which becomes
            // 100, then 5, giving "%" (37). With key -10 that offset goes 5, -5, 90 and back to
            // "z".
            const int offset =
                ((code - ring.first + key % ring.size) % ring.size + ring.size) % ring.size;
            return QChar(static_cast<char16_t>(ring.first + offset));
        }
    }
    return c;
}

QString shiftText(const QString& text, int key) {
    QString result = text;
    for (QChar& c : result)
        c = shiftInRing(c, key);
    return result;
}

// --- Evaluator ---

// Arithmetic as people write it, read by recursive descent: sums of products of factors, a
// factor being a number, a signed factor or a bracketed expression.
class ArithmeticReader {
public:
    // The reader holds only a view, so the text must outlive it. Its position is never reset, so
    // each expression needs a new reader.
    explicit ArithmeticReader(QStringView text) : m_text(text) {}

    std::optional<double> read(QString* error) {
        std::optional<double> value = expression();
        skipSpaces();
        if (value && m_at < m_text.size() && m_text[m_at] == u'=') {
            ++m_at; // a closing "=" asks for the result
            skipSpaces();
        }
        // Whatever is left over makes the whole text invalid. "2+3=" gives 5, but "2+3=5" fails at
        // the second 5. At most 12 characters are quoted.
        if (value && m_at < m_text.size())
            value = fail(QCoreApplication::translate("TextCommands", "\"%1\" is not arithmetic")
                             .arg(m_text.mid(m_at, 12).toString()));
        if (!value && error)
            *error = m_error;
        return value;
    }

private:
    // The first message is kept, as it lies closest to the cause. The empty optional lets callers
    // return the result of fail() directly.
    std::optional<double> fail(const QString& message) {
        if (m_error.isEmpty())
            m_error = message;
        return std::nullopt;
    }
    // Line breaks are spaces too, so an expression may run over several lines.
    void skipSpaces() {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    // The next character unless it is `c` (then it is taken).
    bool take(std::initializer_list<char16_t> any) {
        // Takes the next non-space character if it is in the set and keeps it in m_last; otherwise
        // only the spaces are passed.
        skipSpaces();
        if (m_at < m_text.size() &&
            std::find(any.begin(), any.end(), m_text[m_at].unicode()) != any.end()) {
            m_last = m_text[m_at];
            ++m_at;
            return true;
        }
        return false;
    }

    std::optional<double> expression() {
        std::optional<double> value = term();
        while (value && take({u'+', u'-', u'\u2212'})) {
            // The operator is noted before term() runs, because take() overwrites m_last inside
            // it. The loop works from left to right, so 10-4-3 is 6-3, which gives 3.
            const bool plus = m_last == u'+';
            const std::optional<double> right = term();
            if (!right)
                return std::nullopt;
            value = plus ? *value + *right : *value - *right;
        }
        return value;
    }

    std::optional<double> term() {
        std::optional<double> value = factor();
        // "x" is a multiplication sign only after a complete factor. "2x3" is 6, while "0x3" is
        // read by number() as hexadecimal 3 and "0 x 3" is 0.
        while (value && take({u'*', u'/', u'\u00d7', u'\u00f7', u'x', u'X'})) {
            const bool times = m_last != u'/' && m_last != u'\u00f7';
            const std::optional<double> right = factor();
            if (!right)
                return std::nullopt;
            if (!times && *right == 0)
                return fail(QCoreApplication::translate("TextCommands", "division by zero"));
            value = times ? *value * *right : *value / *right;
        }
        return value;
    }

    std::optional<double> factor() {
        // Each sign and each open bracket adds a level of recursion. The limit keeps long runs of
        // them from exhausting the stack; the 201st nested level fails.
        if (++m_depth > 200)
            return fail(QCoreApplication::translate("TextCommands", "too many brackets"));
        std::optional<double> value;
        // The sign belongs to the factor, so "2*-3" and "--3" are both valid, giving -6 and 3.
        if (take({u'-', u'\u2212'})) {
            value = factor();
            if (value)
                value = -*value;
        } else if (take({u'+'})) {
            value = factor();
        } else if (take({u'('})) {
            value = expression();
            if (value && !take({u')'}))
                value =
                    fail(QCoreApplication::translate("TextCommands", "a bracket is not closed"));
        } else {
            value = number();
        }
        --m_depth;
        return value;
    }

    std::optional<double> number() {
        skipSpaces();
        const qsizetype start = m_at;
        // Hexadecimal numbers: "$1F" or "0x1F".
        if (m_at < m_text.size() && (m_text[m_at] == u'$' || m_text.mid(m_at).startsWith(u"0x"))) {
            m_at += m_text[m_at] == u'$' ? 1 : 2;
            const qsizetype digits = m_at;
            while (m_at < m_text.size() && isHexDigit(m_text[m_at]))
                ++m_at;
            bool ok = false;
            const qulonglong value = m_text.mid(digits, m_at - digits).toULongLong(&ok, 16);
            // The conversion fails when no digit follows the prefix or the value needs more than
            // 64 bits.
            if (ok)
                return static_cast<double>(value);
            m_at = start;
            return fail(QCoreApplication::translate("TextCommands", "a number is missing"));
        }
        const QChar decimal = QLocale().decimalPoint().front();
        bool point = false;
        QString digits;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c.isDigit()) {
                digits += QChar(u'0' + c.digitValue());
            } else if (!point && (c == u'.' || c == decimal)) {
                point = true;
                digits += u'.';
            } else {
                // A second point ends the number, so "1.2.3" reads 1.2 and read() then rejects
                // ".3". Exponents are not read: "1e5" stops before the "e".
                break;
            }
            ++m_at;
        }
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (ok && std::isfinite(value))
            return value;
        m_at = start;
        // "2+" ends where a number is due and reports it missing; "2+abc" quotes "abc".
        return fail(m_at < m_text.size()
                        ? QCoreApplication::translate("TextCommands", "\"%1\" is not a number")
                              .arg(m_text.mid(m_at, 12).toString())
                        : QCoreApplication::translate("TextCommands", "a number is missing"));
    }
    static bool isHexDigit(QChar c) {
        return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }

    QStringView m_text;
    qsizetype m_at = 0;
    QChar m_last;
    int m_depth = 0;
    QString m_error;
};

} // namespace

QString ChangeCase(const QString& text, CaseMode mode) {
    switch (mode) {
    case CaseMode::Sentence:
        return StringUtils::SentenceCase(text);
    case CaseMode::Lower:
        return StringUtils::LowerCase(text);
    case CaseMode::Upper:
        return StringUtils::UpperCase(text);
    case CaseMode::Title:
        return StringUtils::TitleCase(text);
    case CaseMode::InitialCaps:
        return StringUtils::InitialCaps(text);
    case CaseMode::Toggle:
        return StringUtils::ToggleCase(text);
    case CaseMode::None:
        break;
    }
    return text;
}

// Empty lines also turn into a space, so "a", "" and "b" become "a", two spaces, "b" and a closing
// space.
QString JoinLines(const QString& selection) {
    QString result;
    for (const QString& line : TextEncoding::splitLines(selection))
        result += withTrailingSpace(line);
    return result;
}

QString ReformatLines(const QString& selection) {
    QString result;
    QString paragraph;
    for (const QString& line : TextEncoding::splitLines(selection)) {
        // A blank line ends the paragraph gathered so far. The lines "a", "b", "" and "c" give "a
        // b " and "c ", each with a line end. A second blank line in a row finds no paragraph and
        // leaves an empty line.
        if (isBlankLine(line)) {
            result += paragraph;
            result += kLineEnd;
            paragraph.clear();
        } else {
            paragraph += withTrailingSpace(line);
        }
    }
    result += paragraph;
    result += kLineEnd;
    return result;
}

QString RemoveBlankLines(const QString& selection) {
    QStringList kept = TextEncoding::splitLines(selection);
    kept.removeIf(isBlankLine);
    return joinWithLineEnds(kept);
}

QString SortLines(const QString& selection, const QLocale& locale) {
    const QStringList lines = TextEncoding::splitLines(selection);
    // Positions are sorted instead of lines, so the sort keys can stay in the order of the lines
    // they belong to. The sort is stable: "b", "A", "a" becomes "A", "a", "b", as lines differing
    // only in case keep their order.
    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    if (locale.language() == QLocale::C) {
        // The C locale has no collation: compare code by code, ignoring case.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return QString::compare(lines.at(a), lines.at(b), Qt::CaseInsensitive) < 0;
        });
    } else {
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Sort keys once per line instead of collating on every comparison.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(lines.size());
        for (const QString& line : lines)
            keys.push_back(collator.sortKey(line));
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    }
    QString result;
    for (qsizetype index : order) {
        result += lines.at(index);
        result += kLineEnd;
    }
    return result;
}

QString SortLines(const QString& selection) {
    return SortLines(selection, QLocale());
}

QString ScrambleText(const QString& text, int key) {
    return shiftText(text, key);
}

QString UnscrambleText(const QString& text, int key) {
    // Every ring has 95 members: moving back by key mod 95 undoes the move, even for INT_MIN.
    return shiftText(text, -(key % 95));
}

int ScrambleKeySetting() {
    const auto settings = AppSettings::general();
    bool ok = false;
    const int key = settings->value(QLatin1String(kScrambleKeySetting)).toInt(&ok);
    // A missing setting or one that is not a whole number falls back to the default.
    return ok ? key : kDefaultScrambleKey;
}

std::optional<double> EvaluateExpression(const QString& expression, QString* error) {
    std::optional<double> value = ArithmeticReader(expression).read(error);
    // Long factors can overflow to infinity, and subtracting infinities gives NaN; both are
    // refused here.
    if (value && !std::isfinite(*value)) {
        if (error)
            *error = QCoreApplication::translate("TextCommands", "the result is too large");
        return std::nullopt;
    }
    return value;
}

QString FormatEvaluation(double value) {
    // Whole results read as whole numbers; others with up to ten decimals, trailing zeros gone.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    // 0.1+0.2 is slightly more than 0.3 as a double; ten decimals give "0.3000000000", which is
    // cut to "0.3".
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // 1e-12 would be cut down to "0", so it is written as "1e-12" instead. Values from 1e15 up use
    // this form as well, with 15 significant digits.
    if (std::abs(value) >= 1e15 || text == u"0" || text == u"-0")
        text = QString::number(value, 'g', 15);
    return text;
}

std::optional<QString> EvaluateSelection(const QString& selection, QString* error) {
    // Trimming comes first so that a selection of spaces or line breaks is reported as nothing to
    // evaluate, not as a missing number.
    const QString expression = StringUtils::Trim(selection);
    if (expression.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("TextCommands", "nothing to evaluate");
        return std::nullopt;
    }
    const std::optional<double> value = EvaluateExpression(expression, error);
    if (!value)
        return std::nullopt;
    return FormatEvaluation(*value);
}

} // namespace TextCommands
