#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// StringUtils: the shared string functions: words, case, trimming by character sets, the
// character-shift scrambler, URL splitting and percent-encoding, splitting at a separator, and the
// phrase functions of the word translation tool. They hold no state and never change their input.
//
// The rules were made for 8-bit text. Characters up to code 255 follow them exactly; for the
// characters beyond, letters of other scripts belong to words like any other non-delimiter and
// are never split, changed or dropped. Where a function has to decide more than that, its
// comment says what it does.
//
// Positions count from 1, as in the text the user sees; 0 means "not found".

namespace StringUtils {

// The 18 word delimiters: TAB LF CR space ! " ' ( ) , . : ; ? [ ] { }
inline constexpr QStringView kWordDelimiters = u"\t\n\r !\"'(),.:;?[]{}";
// The 6 phrase delimiters of the word translation tool.
inline constexpr QStringView kPhraseDelimiters = u" !,.?|";
// Characters allowed in a URL scheme.
inline constexpr QStringView kSchemeChars = u"abcdefghijklmnopqrstuvwxyz0123456789+-.";
// Characters removed by StripPunctuation.
inline constexpr QStringView kStrippedChars = u" !\"#$%&'()*+,-./0123456789:;<>?[\\]{|}~\t\n\r";

bool IsWordDelimiter(QChar c);

// --- Trimming -------------------------------------------------------------------------------

// Trimming removes characters with codes up to 32 (space and control characters, line breaks
// included). Unicode spaces beyond code 255 are text and stay.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
// What Trim() keeps, as a view into `s`.
QStringView TrimmedView(QStringView s);

QString TrimLeftOf(const QString& s, QStringView set);
QString TrimRightOf(const QString& s, QStringView set);
QString TrimLeftDelimiters(const QString& s);
QString TrimRightDelimiters(const QString& s);
QString TrimDelimiters(const QString& s);

// --- Words ----------------------------------------------------------------------------------

// Advances `pos` past the word delimiters that start at `pos`.
void SkipDelimiters(const QString& s, qsizetype& pos);
// The characters from `pos` up to the next word delimiter; `pos` ends on that delimiter or
// after the end.
QString ReadWord(const QString& s, qsizetype& pos);
int CountWords(const QString& s);

struct WordSplit {
    QString word;
    QString rest;
};
// Drops leading word delimiters; `word` runs up to the first delimiter, `rest` is everything
// from that delimiter on.
WordSplit SplitFirstWord(const QString& s);
// Appends every word of `s`, trimmed, to `list` (which is not cleared).
void SplitWords(const QString& s, QStringList& list);

// --- Case -----------------------------------------------------------------------------------

// Plain casing changes only A-Z and a-z. Every other character, accented and non-Latin letters
// included, stays as it is, so all the case functions below treat them alike.
QChar LowerChar(QChar c);
QChar UpperChar(QChar c);
QString LowerCase(const QString& s);
QString UpperCase(const QString& s);
QString ToggleCase(const QString& s);
// Words rejoined with single spaces, each with an upper-case first character; with `lowerRest`
// the word is lower-cased first. Delimiters at both ends disappear.
QString CapitaliseWords(const QString& s, bool lowerRest);
QString InitialCaps(const QString& s);
QString TitleCase(const QString& s);
// Lower-cased, with the very first character upper-cased.
QString SentenceCase(const QString& s);

// The characters in reverse order. A character outside the 16-bit range (a surrogate pair)
// moves as one, so the result is still valid text.
QString ReverseText(const QString& s);
QString StripPunctuation(const QString& s);

// --- Scrambling, replacing, splitting -------------------------------------------------------

// Each character code up to 255 moves by n modulo 256. Characters beyond 255 are left as they
// are, so UnshiftChars(ShiftChars(s, n), n) == s for every text.
QString ShiftChars(const QString& s, int n);
QString UnshiftChars(const QString& s, int n);

// Replaces the first (or, with `all`, every) occurrence of `find`, ignoring case; the rest of
// the text keeps its characters as they were. An empty `find` replaces nothing.
QString ReplaceText(const QString& s, const QString& find, const QString& repl, bool all);
// Splits `s` at every `sep` into `list`. An empty `s` leaves the list untouched; a trailing
// empty item is not added.
void SplitAt(QStringList& list, const QString& s, const QString& sep);
// The characters at positions from..to inclusive, trimmed; empty when to < from.
QString CopyRange(const QString& s, qsizetype from, qsizetype to);
// Position of the last `sub` in `s`, 0 when there is none.
qsizetype LastPos(const QString& sub, const QString& s);

// --- URLs and percent-encoding --------------------------------------------------------------

struct URLParts {
    QString scheme;
    QString user;
    QString password;
    QString host;
    QString port;
    QString path;
};
URLParts ParseURL(const QString& url);
// The text up to and including the first colon, trimmed; empty without a colon.
QString URLSchemePart(const QString& s);
// The last segment of the URL's path, without a query.
QString URLFileName(const QString& url);
// Letters A-Z, a-z and digits are copied; a space becomes "+" (spaceAsPlus) or "%20"; every
// other character up to 255 becomes "%" and two upper-case hex digits. Characters beyond 255
// are copied unchanged: no byte code stands for them, and URLDecode copies them back, so the
// pair round-trips every text. (A browser or QUrl percent-encodes them as UTF-8 on use.)
QString URLEncode(const QString& s, bool spaceAsPlus);
// "%hh" becomes the character with that code, "+" a space; a "%" without two characters after
// it is copied unchanged.
QString URLDecode(const QString& s);
// Hexadecimal digits, optionally followed by "H"; anything else gives 0.
int HexToInt(const QString& s);

// --- Phrase utilities (word translation lists) -----------------------------------------------

QString TrimLeftPhraseDelimiters(const QString& s);
QString TrimRightPhraseDelimiters(const QString& s);
QString TrimPhraseDelimiters(const QString& s);
WordSplit SplitFirstPhraseWord(const QString& s);
// Appends every phrase word of `s` to `list`, untrimmed.
void SplitPhraseWords(const QString& s, QStringList& list);

} // namespace StringUtils
