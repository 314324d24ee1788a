/*
 * Builds the address of a web search from an engine's position in a fixed table and the text to
 * look for. The table holds only address prefixes and the encoded text is appended as it is, so a
 * prefix has to end where more query text can follow. Position is the sole key to an engine: the
 * translated names come out in table order, and an index into them fits searchAddress.
 */
#include "reference/SearchEngines.h"

#include "texttools/StringUtils.h"

#include <QCoreApplication>

namespace SearchEngines {

// Every address uses https, so no search text travels in the clear. Engines that have closed
// are served by their successor or the nearest working search, and their names say so.
const QList<Engine>& engines() {
    // Wikipedia has to stay at index 4, because kWikipedia names that position as the fallback; an
    // entry inserted above it would shift the fallback to another engine. Prefixes ending in +
    // already hold a site filter, and the text joins it as a further search term.
    static const QList<Engine> list{
        {QT_TRANSLATE_NOOP("SearchEngines", "Google"), "https://www.google.com/search?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Google Book Search"),
         "https://books.google.com/books?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Google Uncle Sam (now Google on .gov sites)"),
         "https://www.google.com/search?num=100&hl=en&q=site%3Agov+"},
        {QT_TRANSLATE_NOOP("SearchEngines", "Google Microsoft (now Google on microsoft.com)"),
         "https://www.google.com/search?q=site%3Amicrosoft.com+"},
        {QT_TRANSLATE_NOOP("SearchEngines", "Wikipedia"),
         "https://en.wikipedia.org/w/index.php?search="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Encyclopedia Mythica (through Google)"),
         "https://www.google.com/search?q=site%3Apantheon.org+"},
        {QT_TRANSLATE_NOOP("SearchEngines", "Encyclopedia Britannica"),
         "https://www.britannica.com/search?query="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Encyclopedia.com"),
         "https://www.encyclopedia.com/gsearch?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Yahoo"), "https://search.yahoo.com/search?p="},
        {QT_TRANSLATE_NOOP("SearchEngines", "AskJeeves (now Ask.com)"),
         "https://www.ask.com/web?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "AltaVista (now Yahoo)"),
         "https://search.yahoo.com/search?p="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Lycos"), "https://search.lycos.com/web/?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Excite"), "https://results.excite.com/serp?q="},
        {QT_TRANSLATE_NOOP("SearchEngines", "AllTheWeb (now Yahoo)"),
         "https://search.yahoo.com/search?p="},
        {QT_TRANSLATE_NOOP("SearchEngines", "Webcrawler"), "https://www.webcrawler.com/serp?q="},
    };
    return list;
}

QStringList names() {
    QStringList result;
    // Translated on each call, so the names follow the translator installed at that moment.
    for (const Engine& engine : engines())
        result.append(QCoreApplication::translate("SearchEngines", engine.name));
    return result;
}

QString encodeTerm(const QString& text, bool wholePhrase) {
    // The quotes go on before encoding so that they are encoded too: salt & ice as a whole phrase
    // becomes %22salt+%26+ice%22.
    const QString term = wholePhrase ? u'"' + text + u'"' : text;
    // Each UTF-8 byte as one character of code 0..255, which URLEncode writes as %hh.
    return StringUtils::URLEncode(QString::fromLatin1(term.toUtf8()), true);
}

QString searchAddress(int engineIndex, const QString& text, bool wholePhrase) {
    const QList<Engine>& list = engines();
    const Engine& engine =
        engineIndex >= 0 && engineIndex < list.size() ? list.at(engineIndex) : list.at(kWikipedia);
    return QString::fromLatin1(engine.address) + encodeTerm(text, wholePhrase);
}

} // namespace SearchEngines
