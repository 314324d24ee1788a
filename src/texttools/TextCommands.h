#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace TextCommands {

// The transformations behind the text commands of the editor. Each takes the selected text as
// plain text (line breaks as CR LF, CR or LF) and returns the text that replaces it; results
// that consist of lines end every line with CR LF.

// The modes of the Change Case dialog, in the order of its items; None when no item is chosen.
enum class CaseMode {
    Sentence = 0,
    Lower = 1,
    Upper = 2,
    Title = 3,
    InitialCaps = 4,
    Toggle = 5,
    None = 6
};

// The text in the given case; None (or any unknown mode) leaves it unchanged.
QString ChangeCase(const QString& text, CaseMode mode);

// All lines joined into one, each followed by a space unless it ends with one.
QString JoinLines(const QString& selection);
// Lines of a paragraph joined into one line; a blank line (empty, one or two spaces) ends a
// paragraph, and each further blank line in a row leaves an empty line.
QString ReformatLines(const QString& selection);
// The lines that are not blank (empty, one or two spaces).
QString RemoveBlankLines(const QString& selection);
// The lines in ascending order by the locale's comparison ignoring case, duplicates kept.
QString SortLines(const QString& selection, const QLocale& locale);
// As above in the user's locale.
QString SortLines(const QString& selection);

// The scrambler of Scramble and Unscramble (not encryption). Printable characters move by `key`
// within their own ring (the 95 characters from space to "~", and the 95 from 161 to 255); line
// breaks, tabs, other control characters, the no-break space and everything beyond 255 stay as they
// are. So a scrambled text never holds a character that the editor would change or drop, and
// UnscrambleText(ScrambleText(s, k), k) == s for every text and key.
QString ScrambleText(const QString& text, int key);
QString UnscrambleText(const QString& text, int key);

// The setting (in "GeneralSettings") holding the scrambler's key, and its default.
inline constexpr const char* kScrambleKeySetting = "EncryptionKey";
inline constexpr int kDefaultScrambleKey = 29;
// The key from the settings store; the default when the value is missing or not an integer.
int ScrambleKeySetting();

// Evaluate's arithmetic, as people read it: + - * / (also the signs x, \u00d7, \u00f7 and
// \u2212), products before sums, brackets, signs, spaces, decimals (a point or the locale's
// decimal separator), hexadecimal "$1F" and "0x1F", and a closing "=". Division is exact
// (7/2 is 3.5). Nothing, and `error` says why, when the text is no such expression or divides
// by zero.
std::optional<double> EvaluateExpression(const QString& expression, QString* error = nullptr);
// A result as Evaluate writes it: whole numbers without a decimal point, others with up to ten
// decimals.
QString FormatEvaluation(double value);
// The selection trimmed and evaluated, as text; nothing (the selection stays) when it cannot be
// evaluated, with `error` saying why.
std::optional<QString> EvaluateSelection(const QString& selection, QString* error = nullptr);

} // namespace TextCommands
