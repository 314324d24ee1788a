/*
 * Checks the table of search engines and the addresses built from it. An engine is chosen by its
 * index, which searchAddress joins with the encoded search text. The tests compare complete
 * addresses and then pass them through QUrl, to show that they reach the browser unchanged.
 * Nothing is sent over the network.
 */
#include "reference/SearchEngines.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace SearchEngines;

TEST(SearchEngines, FifteenEnginesOverHttps) {
    // The number of engines also sets the range of valid indexes, 0 to 14. The address test uses
    // -1 and 15 as the first values outside it.
    ASSERT_EQ(engines().size(), 15);
    EXPECT_EQ(names().at(0), QStringLiteral("Google"));
    EXPECT_EQ(names().at(kWikipedia), QStringLiteral("Wikipedia"));
    for (const Engine& engine : engines()) {
        SCOPED_TRACE(engine.name);
        const QUrl url(QString::fromLatin1(engine.address));
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_FALSE(url.host().isEmpty());
    }
}

// A blank becomes a plus sign. For a whole phrase the text is put in quote marks, encoded as %22,
// and this happens even when the text is empty.
TEST(SearchEngines, Addresses) {
    const struct {
        int engine;
        const char* text;
        bool wholePhrase;
        const char* address;
    } cases[] = {
        {kWikipedia, "red dwarf", true,
         "https://en.wikipedia.org/w/index.php?search=%22red+dwarf%22"},
        {kWikipedia, "red dwarf", false, "https://en.wikipedia.org/w/index.php?search=red+dwarf"},
        // An ampersand cannot split the query.
        {0, "fish & chips", false, "https://www.google.com/search?q=fish+%26+chips"},
        {0, "", false, "https://www.google.com/search?q="},
        {0, "", true, "https://www.google.com/search?q=%22%22"},
        // Every other byte is percent-encoded, non-ASCII text as UTF-8.
        {8, "caf\xc3\xa9 50%/a=b", false,
         "https://search.yahoo.com/search?p=caf%C3%A9+50%25%2Fa%3Db"},
        // Out of range: Wikipedia.
        {-1, "x", false, "https://en.wikipedia.org/w/index.php?search=x"},
        {15, "x", false, "https://en.wikipedia.org/w/index.php?search=x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString address = searchAddress(c.engine, QString::fromUtf8(c.text), c.wholePhrase);
        EXPECT_EQ(address, QLatin1String(c.address));
        // The browser receives exactly these bytes.
        EXPECT_EQ(QUrl(address, QUrl::StrictMode).toString(QUrl::FullyEncoded), address);
    }
}
