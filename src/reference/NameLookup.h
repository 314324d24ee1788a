#pragma once

#include <QString>
#include <QStringList>

// The name lists of the Name Lookup tool and the page it shows for a name.
//
// A list line holds two double-quoted fields separated by a comma: the spellings of a name
// joined by hyphens, and its meaning, e.g.
//     "James-Jamie-Jim-Jimmy-Jack","English form of Jacob meaning the supplanter"
// The line is split at every comma, so a meaning ends at its first comma; an empty meaning
// reads "Unknown?".
namespace NameLookup {

enum class Gender { Male = 0, Female = 1 };

struct NameLine {
    QString variantsField; // the hyphen-joined spellings, quotes removed
    QStringList variants;  // variantsField split at every hyphen
    QString meaning;       // trimmed; "Unknown?" when empty
};

NameLine readLine(const QString& line);

// The name a random pick puts into the name box: the first spelling of the line.
QString firstName(const QString& line);

// The HTML page for `name` searched in `list` (the lines of the list of `gender`). An empty or
// blank name gives an empty page: the search does nothing then.
QString buildPage(const QStringList& list, const QString& name, Gender gender);

// The scheme of the links to a spelling on the page ("LOOKUP://James").
inline constexpr const char* kLookupScheme = "LOOKUP:";
// The spelling a page link points at, or an empty text when `link` is no lookup link.
QString lookupTarget(const QString& link);

// The two lists ship beside the program as Names/Boys.txt and Names/Girls.txt.
QString listPath(Gender gender);
// Reads a list file: one entry per non-blank line, in file order. False (with `error` set) when
// the file cannot be read.
bool loadList(const QString& path, QStringList* lines, QString* error);

} // namespace NameLookup
