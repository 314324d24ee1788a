/*
 * Text helpers for trimming, words, letter case, replacing, splitting and URLs, which work on
 * their arguments alone and keep no state between calls. Most word functions rest on
 * firstOutside() and firstInside(), which find where a run of delimiters or a word ends; the
 * phrase functions at the end use the same helpers with another delimiter set. Positions that
 * callers pass in or get back are 1-based with 0 for "not found", while the private helpers count
 * from 0, so the +1 and -1 steps at the borders must stay in pairs.
 */
#include "texttools/StringUtils.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace StringUtils {

namespace {

bool inSet(QChar c, QStringView set) {
    return set.contains(c);
}

// Covers the space and the control characters below it, tabs and line ends included, but not the
// no-break space (160).
bool isTrimmable(QChar c) {
    return c.unicode() <= 32;
}

// Index (0-based) of the first character of `s` from `from` on that is outside `set`.
qsizetype firstOutside(const QString& s, qsizetype from, QStringView set) {
    // Gives the size of `s` when no such character is left, so the result can serve as a start or
    // an exclusive end.
    while (from < s.size() && inSet(s.at(from), set))
        ++from;
    return from;
}

qsizetype firstInside(const QString& s, qsizetype from, QStringView set) {
    while (from < s.size() && !inSet(s.at(from), set))
        ++from;
    return from;
}

// Leading delimiters are dropped, but the rest keeps the ones in front of it: with a space as
// delimiter, "  one two" gives "one" and " two". Text made only of delimiters gives two empty
// parts.
WordSplit splitFirstOf(const QString& s, QStringView set) {
    const QString trimmed = TrimLeftOf(s, set);
    const qsizetype end = firstInside(trimmed, 0, set);
    return {trimmed.left(end), trimmed.mid(end)};
}

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

QChar shiftLatin1(QChar c, int n) {
    if (c.unicode() > 255)
        return c;
    // In C++ the remainder of a negative number is negative, hence the second round: 'A' (65)
    // shifted by -70 is -5, plus 256 is 251.
    const int shifted = ((c.unicode() + n) % 256 + 256) % 256;
    return QChar(static_cast<char16_t>(shifted));
}

// Knows upper-case digits only, so HexToInt() raises its text first; -1 marks any other character.
int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

bool IsWordDelimiter(QChar c) {
    return inSet(c, kWordDelimiters);
}

// --- Trimming -------------------------------------------------------------------------------

QString Trim(const QString& s) {
    return TrimRight(TrimLeft(s));
}

QString TrimLeft(const QString& s) {
    qsizetype start = 0;
    while (start < s.size() && isTrimmable(s.at(start)))
        ++start;
    return s.mid(start);
}

QString TrimRight(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && isTrimmable(s.at(end - 1)))
        --end;
    return s.left(end);
}

// Copies nothing: the result points into the caller's text and is valid only as long as that text.
QStringView TrimmedView(QStringView s) {
    while (!s.isEmpty() && isTrimmable(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isTrimmable(s.back()))
        s.chop(1);
    return s;
}

QString TrimLeftOf(const QString& s, QStringView set) {
    return s.mid(firstOutside(s, 0, set));
}

QString TrimRightOf(const QString& s, QStringView set) {
    qsizetype end = s.size();
    while (end > 0 && inSet(s.at(end - 1), set))
        --end;
    return s.left(end);
}

QString TrimLeftDelimiters(const QString& s) {
    return TrimLeftOf(s, kWordDelimiters);
}

QString TrimRightDelimiters(const QString& s) {
    return TrimRightOf(s, kWordDelimiters);
}

QString TrimDelimiters(const QString& s) {
    return TrimRightDelimiters(TrimLeftDelimiters(s));
}

// --- Words ----------------------------------------------------------------------------------

void SkipDelimiters(const QString& s, qsizetype& pos) {
    // A position below 1 counts as 1. When only delimiters are left, `pos` ends one past the text,
    // which is what stops the loop in CountWords().
    if (pos < 1)
        pos = 1;
    pos = firstOutside(s, pos - 1, kWordDelimiters) + 1;
}

// Reads from `pos` up to the next delimiter and leaves `pos` on that delimiter, or one past the
// text. Standing on a delimiter it returns an empty word and does not advance, so call
// SkipDelimiters() first. With a space as delimiter, "ab cd" read from 1 gives "ab" and position
// 3.
QString ReadWord(const QString& s, qsizetype& pos) {
    const qsizetype start = std::max<qsizetype>(pos, 1) - 1;
    const qsizetype end = firstInside(s, start, kWordDelimiters);
    pos = end + 1;
    return s.mid(start, end - start);
}

int CountWords(const QString& s) {
    int count = 0;
    qsizetype pos = 1;
    while (pos <= s.size()) {
        SkipDelimiters(s, pos);
        // Delimiters at the end of the text lead to one last empty read, which must not be
        // counted.
        if (!ReadWord(s, pos).isEmpty())
            ++count;
    }
    return count;
}

WordSplit SplitFirstWord(const QString& s) {
    return splitFirstOf(s, kWordDelimiters);
}

namespace {

// Walks the words of `s` (delimiters in `set`) after trimming both ends, calling
// `visit(word, isLast)`. Same result as repeated SplitFirstWord on the remainder, without
// copying the remainder for every word, so big texts stay linear.
template <typename Visit> void forEachWordOf(const QString& s, QStringView set, Visit visit) {
    // With the end trimmed, the last word reaches the end of the text, which is how `isLast` is
    // recognised. The views handed to `visit` point into this local copy, so a visitor must copy
    // what it wants to keep.
    const QString text = TrimRightOf(TrimLeftOf(s, set), set);
    qsizetype start = 0;
    while (start < text.size()) {
        start = firstOutside(text, start, set);
        const qsizetype end = firstInside(text, start, set);
        visit(QStringView(text).mid(start, end - start), end >= text.size());
        start = end;
    }
}

} // namespace

// Adds to what the list already holds, unlike SplitAt(), which clears it. Trim() takes off any
// characters up to code 32 still at the ends of a word.
void SplitWords(const QString& s, QStringList& list) {
    forEachWordOf(s, kWordDelimiters,
                  [&list](QStringView word, bool) { list.append(Trim(word.toString())); });
}

// --- Case -----------------------------------------------------------------------------------

QChar LowerChar(QChar c) {
    // Only A to Z change, by the fixed distance of 32 to their small letters; accented letters
    // stay as they are, whatever the locale.
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(static_cast<char16_t>(u + 32)) : c;
}

QChar UpperChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(static_cast<char16_t>(u - 32)) : c;
}

QString LowerCase(const QString& s) {
    QString result = s;
    for (QChar& c : result)
        c = LowerChar(c);
    return result;
}

QString UpperCase(const QString& s) {
    QString result = s;
    for (QChar& c : result)
        c = UpperChar(c);
    return result;
}

QString ToggleCase(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        const QChar lower = LowerChar(c);
        // If lowering changed the character it was a capital; otherwise it is raised, which leaves
        // digits and signs alone.
        c = lower != c ? lower : UpperChar(c);
    }
    return result;
}

// Rebuilds the text from its words with one space between them, so other delimiters and longer
// gaps are lost. With a space as delimiter, " the  big CAT" becomes "The Big CAT", or "The Big
// Cat" with `lowerRest`.
QString CapitaliseWords(const QString& s, bool lowerRest) {
    QString result;
    result.reserve(s.size());
    forEachWordOf(s, kWordDelimiters, [&](QStringView view, bool isLast) {
        QString word = lowerRest ? LowerCase(view.toString()) : view.toString();
        if (!word.isEmpty())
            word[0] = UpperChar(word.at(0));
        result += word;
        if (!isLast)
            result += u' ';
    });
    return result;
}

QString InitialCaps(const QString& s) {
    return CapitaliseWords(s, false);
}

QString TitleCase(const QString& s) {
    return CapitaliseWords(s, true);
}

// Raises only the very first character of the whole text and lowers the rest: "my DOG. HIS hat"
// becomes "My dog. his hat".
QString SentenceCase(const QString& s) {
    QString result = LowerCase(s);
    if (!result.isEmpty())
        result[0] = UpperChar(result.at(0));
    return result;
}

QString ReverseText(const QString& s) {
    // By whole characters as the reader sees them: a letter keeps its combining accents, a
    // character outside the basic plane its two halves.
    QString result;
    result.reserve(s.size());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, s);
    characters.toEnd();
    qsizetype end = s.size();
    // Walks back from the end and appends the piece between two boundaries in its own order;
    // toPreviousBoundary() gives -1 once the start has been passed, or at once for empty text.
    for (qsizetype start = characters.toPreviousBoundary(); start >= 0;
         start = characters.toPreviousBoundary()) {
        result += QStringView(s).mid(start, end - start);
        end = start;
    }
    return result;
}

QString StripPunctuation(const QString& s) {
    QString result;
    result.reserve(s.size());
    for (QChar c : s) {
        if (!inSet(c, kStrippedChars))
            result += c;
    }
    return result;
}

// --- Scrambling, replacing, splitting -------------------------------------------------------

QString ShiftChars(const QString& s, int n) {
    QString result = s;
    // Reduced first so that adding it to a character code cannot overflow.
    const int step = n % 256;
    for (QChar& c : result)
        c = shiftLatin1(c, step);
    return result;
}

// The remainder is taken before the sign is turned, because the smallest int has no positive
// counterpart. A shift of 300 is a step of 44: 'A' (65) becomes 109, and -44 brings it back.
QString UnshiftChars(const QString& s, int n) {
    return ShiftChars(s, -(n % 256));
}

// The comparison ignores case character by character with Unicode's case folding, the
// locale-independent form of "upper-case both"; positions in `s` stay the same, so the output
// keeps the characters of `s` exactly.
QString ReplaceText(const QString& s, const QString& find, const QString& repl, bool all) {
    // An empty search text would match at the same place forever.
    if (find.isEmpty())
        return s;
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = s.indexOf(find, from, Qt::CaseInsensitive);
        if (hit < 0)
            break;
        result += QStringView(s).mid(from, hit - from);
        result += repl;
        // The search goes on in `s` behind the match, so inserted text is not searched again: "a"
        // replaced by "aa" turns "banana" into "baanaanaa".
        from = hit + find.size();
        if (!all)
            break;
    }
    result += QStringView(s).mid(from);
    return result;
}

void SplitAt(QStringList& list, const QString& s, const QString& sep) {
    // Empty text leaves the list untouched, old entries included; any other text replaces them.
    if (s.isEmpty())
        return;
    list.clear();
    if (sep.isEmpty()) {
        list.append(s);
        return;
    }
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = s.indexOf(sep, from);
        if (hit < 0) {
            // A separator at the very end adds no empty entry, while leading and doubled ones do:
            // "a,,b," split at "," gives "a", "" and "b".
            if (from < s.size())
                list.append(s.mid(from));
            return;
        }
        list.append(s.mid(from, hit - from));
        from = hit + sep.size();
    }
}

// Both ends are 1-based and included, and are clamped to the text before the result is trimmed: 1
// to 6 of "hello world" gives "hello".
QString CopyRange(const QString& s, qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(from, 1);
    to = std::min<qsizetype>(to, s.size());
    if (to < from)
        return {};
    return Trim(s.mid(from - 1, to - from + 1));
}

qsizetype LastPos(const QString& sub, const QString& s) {
    // lastIndexOf() would find an empty text at the end, so that case is answered here; adding 1
    // to its -1 below gives 0 for "not found".
    if (sub.isEmpty())
        return 0;
    return s.lastIndexOf(sub) + 1;
}

// --- URLs and percent-encoding --------------------------------------------------------------

namespace {

// True for an empty text too, so a URL that begins with "://" gets an empty scheme.
bool isSchemeText(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return inSet(c, kSchemeChars); });
}

// Steps 7 to 9: the authority (user information, host, port) and the path of the remainder.
void parseAuthorityAndPath(const QString& remainder, URLParts& parts) {
    const qsizetype slash = remainder.indexOf(u'/');
    const QString authority = slash < 0 ? remainder : remainder.left(slash);
    parts.path = slash < 0 ? QString() : remainder.mid(slash);

    // 1-based positions of the last ":" and "@", 0 when absent.
    const qsizetype c = authority.lastIndexOf(u':') + 1;
    const qsizetype d = authority.lastIndexOf(u'@') + 1;
    if (c == 0 && d == 0) {
        parts.host = authority;
        return;
    }
    // A colon marks a port only when it stands behind the last "@". For "u:p@host:80" c is 9 and d
    // is 4, so the port is "80", the host the 4 characters from index 4, and the user information
    // "u:p".
    if (c > d) {
        parts.port = authority.mid(c);
        parts.host = authority.mid(d, c - d - 1);
        // Without an "@" there is no user information, and left(-1) below would return the whole
        // authority.
        if (d == 0)
            return;
    } else {
        parts.host = authority.mid(d);
    }
    const QString userInfo = authority.left(d - 1);
    // Split at the first colon, so a password may itself contain colons.
    const qsizetype colon = userInfo.indexOf(u':');
    parts.user = colon < 0 ? userInfo : userInfo.left(colon);
    parts.password = colon < 0 ? QString() : userInfo.mid(colon + 1);
}

} // namespace

URLParts ParseURL(const QString& url) {
    URLParts parts;
    if (url.isEmpty())
        return parts;

    qsizetype p = url.indexOf(u"://");
    // The text before "://" is no scheme if it holds a character outside kSchemeChars. The scheme
    // is then set to http and p to -1, so that the branches below judge the URL by how it begins.
    if (p >= 0 && !isSchemeText(QStringView(url).left(p))) {
        parts.scheme = QStringLiteral("http");
        p = -1;
    }

    QString remainder;
    if (p >= 0) {
        parts.scheme = url.left(p);
        remainder = url.mid(p + 3);
    } else if (url.startsWith(u'/')) {
        parts.scheme = QStringLiteral("http");
        // A single leading slash means a path without a host: "/dir/a" is kept whole as the path.
        if (url.size() > 1 && url.at(1) != u'/') {
            parts.path = url;
            return parts;
        }
        remainder = url.mid(1);
    } else if (LowerCase(url.left(5)) == u"http:") {
        parts.scheme = QStringLiteral("http");
        // Index 5 is where the path starts, so "http:/dir/a" gives the path "/dir/a" and no host.
        if (url.size() > 6 && url.at(6) != u'/') {
            parts.path = url.mid(5);
            return parts;
        }
        remainder = url.mid(6);
    } else if (LowerCase(url.left(7)) == u"mailto:") {
        parts.scheme = QStringLiteral("mailto");
        // The address goes through the same split as an authority: "mailto:me@host" gives the user
        // "me" and the host "host".
        remainder = url.mid(url.indexOf(u':') + 1);
    } else {
        remainder = url;
    }
    parseAuthorityAndPath(remainder, parts);
    return parts;
}

QString URLSchemePart(const QString& s) {
    const qsizetype colon = s.indexOf(u':');
    return colon < 0 ? QString() : CopyRange(s, 1, colon + 1);
}

QString URLFileName(const QString& url) {
    const QString path = ParseURL(url).path;
    const qsizetype lastSlash = LastPos(QStringLiteral("/"), path);
    const qsizetype question = path.indexOf(u'?') + 1;
    // Stops before the query: in "/a/b.txt?x=1" the last slash is at 3 and the question mark at 9,
    // so characters 4 to 8 give "b.txt". A path ending in a slash gives an empty name.
    const qsizetype to = question > 0 ? question - 1 : path.size();
    return CopyRange(path, lastSlash + 1, to);
}

QString URLEncode(const QString& s, bool spaceAsPlus) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    QString result;
    result.reserve(s.size() * 3);
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // Two hex digits hold codes up to 255 only, so higher characters pass unchanged. Codes are
        // written as they are, not as UTF-8: 233 becomes "%E9". Slashes and colons are encoded as
        // well, so use this on parts of a URL and not on a whole one.
        if (isAsciiLetterOrDigit(c) || u > 255) {
            result += c;
        } else if (u == u' ') {
            result += spaceAsPlus ? QStringLiteral("+") : QStringLiteral("%20");
        } else {
            result += u'%';
            result += QChar(kHex[u >> 4]);
            result += QChar(kHex[u & 0xF]);
        }
    }
    return result;
}

QString URLDecode(const QString& s) {
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A "%" with fewer than two characters behind it is copied as it stands.
        if (c == u'%' && i + 2 < s.size()) {
            // Two characters follow: their value (0 when they are not hex digits) is the code.
            const int code = HexToInt(s.mid(i + 1, 2));
            result += QChar(static_cast<char16_t>(code & 0xFF));
            i += 2;
        } else if (c == u'+') {
            // A real plus sign survives a round trip because URLEncode() writes it as "%2B".
            result += u' ';
        } else {
            result += c;
        }
    }
    return result;
}

int HexToInt(const QString& s) {
    QString digits = UpperCase(s);
    // One closing H, as in "1Fh", is dropped; "1F" then gives 1 * 16 + 15 = 31.
    if (digits.endsWith(u'H'))
        digits.chop(1);
    quint32 total = 0; // wraps like the 32-bit original on long input
    for (QChar c : digits) {
        const int value = hexDigitValue(c);
        // One wrong character makes the whole result 0, so a caller cannot tell it from a real
        // zero or from empty text.
        if (value < 0)
            return 0;
        total = total * 16 + static_cast<quint32>(value);
    }
    return static_cast<int>(total);
}

// --- Phrase utilities -----------------------------------------------------------------------

QString TrimLeftPhraseDelimiters(const QString& s) {
    return TrimLeftOf(s, kPhraseDelimiters);
}

QString TrimRightPhraseDelimiters(const QString& s) {
    return TrimRightOf(s, kPhraseDelimiters);
}

QString TrimPhraseDelimiters(const QString& s) {
    return TrimRightPhraseDelimiters(TrimLeftPhraseDelimiters(s));
}

WordSplit SplitFirstPhraseWord(const QString& s) {
    return splitFirstOf(s, kPhraseDelimiters);
}

// Adds to the list like SplitWords(), but the words are not trimmed further.
void SplitPhraseWords(const QString& s, QStringList& list) {
    forEachWordOf(s, kPhraseDelimiters,
                  [&list](QStringView word, bool) { list.append(word.toString()); });
}

} // namespace StringUtils
