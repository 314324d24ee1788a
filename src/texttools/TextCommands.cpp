/*
 * Each text command here is a pure function from one string to another; the only outside state is
 * the scrambler key, read from the settings. Case changes are handed on to StringUtils. The line
 * commands split with TextEncoding::splitLines, work on the list and write it back with CR LF. The
 * scrambler moves characters inside fixed rings of codes, with the same shift run backwards to
 * undo it. The evaluator collects operands character by character and computes at each "=",
 * working on 32-bit values.
 */
#include "texttools/TextCommands.h"

#include "platform/AppSettings.h"
#include "platform/TextEncoding.h"
#include "texttools/StringUtils.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Exactly these three forms count as blank. A line of three spaces or a single tab is text and is
// kept by the callers.
bool isBlankLine(const QString& line) {
    return line.isEmpty() || line == u" " || line == u"  ";
}

QString withTrailingSpace(const QString& line) {
    return line.endsWith(u' ') ? line : line + u' ';
}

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
// The rings must not overlap, and both must keep the size 95, because UnscrambleText reduces the
// key modulo 95 before negating it.
constexpr Ring kRings[] = {{32, 95}, {161, 95}};

QChar shiftInRing(QChar c, int key) {
    const int code = c.unicode();
    for (const Ring& ring : kRings) {
        if (code >= ring.first && code < ring.first + ring.size) {
            // Reducing the key first keeps the sum from overflowing for keys near the int limits.
            // The second "+ size, % size" lifts a negative remainder back into the ring. With key
            // 29, "z" (122) has offset 90, 119 % 95 = 24, giving 56, "8"; with key -29, "8" gives
            // 24 - 29 = -5, lifted to 90, "z" again.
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

std::optional<qint64> readDigits(QStringView digits, int base) {
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        // Only the first `base` digits are searched, so "A" is found for base 16 but gives -1 for
        // base 10. Upper-casing first lets "ff" pass as "FF".
        const int digit =
            QStringView(u"0123456789ABCDEF").left(base).indexOf(StringUtils::UpperChar(c));
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Testing after each digit keeps `value` within 32 bits before the next multiplication, so
        // the 64-bit arithmetic can't overflow however long the input is.
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    return value;
}

// An operand converts when it is a decimal integer in the 32-bit signed range, or a hexadecimal
// one written with "$", "x", "X" or "0x" (up to eight digits, read as a 32-bit pattern),
// optionally preceded by spaces and a sign. Anything after the number makes it fail.
std::optional<qint32> convertOperand(const QString& text) {
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.mid(1);
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.startsWith(u'-');
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(u"0x")) {
        base = 16;
        rest = rest.mid(2);
    }
    const std::optional<qint64> magnitude = readDigits(rest, base);
    if (!magnitude)
        return std::nullopt;
    if (base == 16) {
        // The digits are a bit pattern, not a magnitude: "$FFFFFFFF" becomes -1. Negating in
        // unsigned arithmetic wraps instead of overflowing.
        const quint32 pattern = static_cast<quint32>(*magnitude);
        return static_cast<qint32>(negative ? 0u - pattern : pattern);
    }
    // The sign is applied in 64 bits before the range check, so "-2147483648" converts while
    // "2147483648" does not.
    const qint64 value = negative ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

// Sums, differences and products wrap around like 32-bit machine arithmetic.
std::optional<qint32> combine(qint32 a, qint32 b, QChar op) {
    // Signed overflow is undefined in C++, so the wrap-around is done on unsigned values:
    // 2147483647 + 1 gives -2147483648.
    const quint32 ua = static_cast<quint32>(a);
    const quint32 ub = static_cast<quint32>(b);
    switch (op.unicode()) {
    case u'+':
        return static_cast<qint32>(ua + ub);
    case u'-':
        return static_cast<qint32>(ua - ub);
    case u'*':
        return static_cast<qint32>(ua * ub);
    default:
        // This branch is division, as the caller passes only characters accepted by isOperator.
        // Both excluded cases have no 32-bit result and would be undefined behaviour. The quotient
        // is cut towards zero, so -7 / 2 is -3.
        if (b == 0 || (a == std::numeric_limits<qint32>::min() && b == -1))
            return std::nullopt;
        return a / b;
    }
}

bool isOperator(QChar c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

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

QString JoinLines(const QString& selection) {
    QString result;
    for (const QString& line : TextEncoding::splitLines(selection))
        result += withTrailingSpace(line);
    return result;
}

// Text gathers in `paragraph` until a blank line flushes it. The lines "a", "b", "", "c" give "a b
// " and "c ", each closed by CR LF; the last paragraph is written after the loop because no blank
// line need follow it.
QString ReformatLines(const QString& selection) {
    QString result;
    QString paragraph;
    for (const QString& line : TextEncoding::splitLines(selection)) {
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

// Line numbers are sorted rather than the strings, so `lines` and `keys` keep matching indexes.
// The stable sort leaves lines that compare equal in their original order: "b", "A", "a" becomes
// "A", "a", "b".
QString SortLines(const QString& selection, const QLocale& locale) {
    const QStringList lines = TextEncoding::splitLines(selection);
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
    // `ok` tells a stored 0, which is a usable key, from a failed conversion, which also returns
    // 0.
    bool ok = false;
    const int key = settings->value(QLatin1String(kScrambleKeySetting)).toInt(&ok);
    return ok ? key : kDefaultScrambleKey;
}

// Characters go to `left` until an operator is pending, then to `right`. For "7-9=*2=", the first
// "=" computes -2 and stores it as the new `left`, and the second computes -2 * 2 = -4. Since "+"
// and "-" are taken as operators here, a signed operand arises only from such a stored result.
int EvaluateExpression(const QString& expression) {
    QString left;
    QString right;
    QChar pending; // null when no operator is pending
    int result = -1;
    for (QChar c : expression) {
        if (isOperator(c)) {
            pending = c;
        } else if (c == u'=') {
            if (pending.isNull())
                continue;
            const std::optional<qint32> a = convertOperand(left);
            const std::optional<qint32> b = convertOperand(right);
            const std::optional<qint32> value = (a && b) ? combine(*a, *b, pending) : std::nullopt;
            // A failed step leaves `result` alone, so an earlier success stands: "2+3=/0=" returns
            // 5.
            if (!value)
                continue;
            result = *value;
            left = QString::number(*value);
            right.clear();
            pending = QChar();
        } else {
            (pending.isNull() ? left : right) += c;
        }
    }
    return result;
}

std::optional<QString> EvaluateSelection(const QString& selection) {
    QString expression = StringUtils::Trim(selection);
    if (expression.isEmpty())
        return std::nullopt;
    if (!expression.endsWith(u'='))
        expression += u'=';
    // A selection that doesn't compute still yields a value, "-1"; only an empty one yields none.
    return QString::number(EvaluateExpression(expression));
}
