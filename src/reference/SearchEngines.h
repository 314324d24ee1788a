#pragma once

#include <QString>
#include <QStringList>

// The research search engines of the search tool: a display name and the search address the
// encoded search text is appended to.
namespace SearchEngines {

struct Engine {
    const char* name;
    const char* address; // ends where the search text goes
};

// The fifteen engines in the order of the drop-down list.
const QList<Engine>& engines();
QStringList names();
// The engine used when none is selected.
inline constexpr int kWikipedia = 4;

// The search text as it goes into an address: with `wholePhrase` it is put in double quotes;
// then it is percent-encoded byte by byte in UTF-8 (letters and digits stay, a space becomes
// "+"), so an ampersand cannot split the query and every character reaches the engine intact.
QString encodeTerm(const QString& text, bool wholePhrase);
// The address that searches `engineIndex` (out of range: Wikipedia) for `text`.
QString searchAddress(int engineIndex, const QString& text, bool wholePhrase);

} // namespace SearchEngines
