/*
 * These tests check the word list code from the bottom up: the splitting of one line, the loading
 * of a file, the translation of a word and of a whole line, and the listing of a folder. Except
 * for the splitter and the built lists, a test writes its own bytes into a fresh folder and reads
 * them back through the code under test. The tables run under SCOPED_TRACE, so a failure names its
 * case. The last test reads the lists the build has put beside the program, so it needs a finished
 * build.
 */
#include "reference/WordPairs.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <algorithm>

using namespace WordPairs;

namespace {

// The bytes go to disk as given, so a test controls line ends and encoding. EXPECT_TRUE is used
// because ASSERT_ macros return nothing and do not compile in a function with a result; after a
// failed load the test goes on with the list as it is.
WordPairList listOf(const QByteArray& text) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("French.dat");
    TestFiles::writeBytes(path, text);
    WordPairList list;
    QString error;
    EXPECT_TRUE(list.load(path, &error)) << error.toStdString();
    return list;
}

} // namespace

// Outside quotes, blanks and commas both separate fields. An empty field counts at the start or in
// the middle, but not after a last comma: `a,,b` gives three fields and `a,` one. `""` is one
// empty field, while an empty line has none. A closing quote ends its field, so `"x"y` gives two.
TEST(WordPairs, CommaTextRules) {
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"bonjour,hello", {"bonjour", "hello"}},
        {"s'il vous plait,please", {"s'il", "vous", "plait", "please"}},
        {"\"s'il vous plait\",please", {"s'il vous plait", "please"}},
        {"  \t bonjour , hello  ", {"bonjour", "hello"}},
        {"\"say \"\"hi\"\"\",\"a, b\"", {"say \"hi\"", "a, b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {",a", {"", "a"}},
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"\"\"", {""}},
        {"", {}},
        {"   ", {}},
        {"\"x\"y,z", {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitCommaText(QString::fromUtf8(c.line)), c.fields);
    }
}

// A line needs two fields to become a pair, so "lonely", the empty line and the unclosed "garbage"
// add nothing. A lone carriage return ends a line too, or the garbage would join "dog". File order
// and the repeated "dog" are kept.
TEST(WordPairs, LoadsUsableLinesLowerCased) {
    const WordPairList list =
        listOf("Chat,Cat\r\nlonely\r\n\r\n\"Le Chien\",DOG\nchien,dog\r\"garbage\n"
               "\xc3\x89t\xc3\xa9,Summer\n");
    EXPECT_EQ(list.foreignWords(),
              QStringList({"chat", "le chien", "chien", QString::fromUtf8("\xc3\x89t\xc3\xa9")}));
    EXPECT_EQ(list.englishWords(), QStringList({"cat", "dog", "dog", "summer"}));
}

TEST(WordPairs, TranslatesWords) {
    const WordPairList list =
        listOf("chat,cat\nle,the\nchien,dog\ntoutou,dog\n\xc3\xa9t\xc3\xa9,summer\n");
    const struct {
        const char* word;
        Direction direction;
        const char* expected;
    } cases[] = {
        {"cat", Direction::FromEnglish, "chat"},
        {" CAT ", Direction::FromEnglish, "chat"},
        {"chat", Direction::ToEnglish, "cat"},
        {"Chat", Direction::ToEnglish, "cat"},
        {"dog", Direction::FromEnglish, "chien"}, // the first line of two wins
        {"toutou", Direction::ToEnglish, "dog"},
        {"cat", Direction::ToEnglish, "cat"}, // not a French word: itself
        {" Mouse ", Direction::FromEnglish, "Mouse"},
        {"\xc3\x89T\xc3\x89", Direction::ToEnglish, "summer"},
    };
    // The word is trimmed and compared without regard to case, accented letters included. A miss
    // returns the trimmed word in its own case: " Mouse " gives "Mouse".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(list.translateWord(QString::fromUtf8(c.word), c.direction),
                  QString::fromUtf8(c.expected));
    }
}

TEST(WordPairs, TranslatesLinesWordByWord) {
    const WordPairList list = listOf("chat,cat\nle,the\n");
    const struct {
        const char* line;
        Direction direction;
        const char* expected;
    } cases[] = {
        // Each word is replaced everywhere, also inside longer words.
        {"the cat catalog", Direction::FromEnglish, "le chat chatalog"},
        {"le chat", Direction::ToEnglish, "the cat"},
        {"The CAT!", Direction::FromEnglish, "le chat!"},
        // A word missing from the list is replaced by itself, in the case of its last occurrence.
        {"The the", Direction::ToEnglish, "the the"},
        {" !,.?| ", Direction::FromEnglish, " !,.?| "},
        {"", Direction::FromEnglish, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(translateLine(QString::fromUtf8(c.line), list, c.direction),
                  QString::fromUtf8(c.expected));
    }
}

// Words that are not in the list count as steps too. The index starts at 0, so the last call is
// {2, 3}, not {3, 3}.
TEST(WordPairs, ReportsProgressPerWord) {
    const WordPairList list = listOf("chat,cat\n");
    QList<std::pair<qsizetype, qsizetype>> steps;
    translateLine(QStringLiteral("a cat here"), list, Direction::FromEnglish,
                  [&steps](qsizetype i, qsizetype n) {
                      steps.append({i, n});
                  });
    EXPECT_EQ(steps, (QList<std::pair<qsizetype, qsizetype>>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(WordPairs, LanguagesAreTheListFilesOfTheFolder) {
    const QString dir = TestEnvironment::freshDir();
    for (const char* name : {"German.dat", "French.dat", "notes.txt", "Old.DAT"})
        TestFiles::writeBytes(dir + QLatin1String(name), "a,b\n");
    // A folder with a matching name must not be taken for a list.
    QDir().mkpath(dir + QStringLiteral("Folder.dat"));
    // The suffix matches in either case and is cut off, and the names come back sorted.
    EXPECT_EQ(languagesIn(dir), QStringList({"French", "German", "Old"}));
    EXPECT_TRUE(languagesIn(dir + QStringLiteral("missing")).isEmpty());

    WordPairList list;
    QString error;
    EXPECT_FALSE(list.load(dir + QStringLiteral("missing.dat"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(list.size(), 0);
}

// The lists made by the build from the FreeDict dictionaries.
TEST(WordPairs, BuildMakesFourLists) {
    const QString folder = TestEnvironment::buildBinDir() + QStringLiteral("/Dict");
    ASSERT_EQ(languagesIn(folder), QStringList({"French", "German", "Italian", "Spanish"}));
    const struct {
        const char* language;
        const char* english;
        const char* foreign;
    } samples[] = {{"French", "summer", "\xc3\xa9t\xc3\xa9"},
                   {"German", "door", "t\xc3\xbcr"},
                   {"Italian", "city", "citt\xc3\xa0"},
                   {"Spanish", "cat", "gato"}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s.language);
        WordPairList list;
        ASSERT_TRUE(list.load(folder + u'/' + QLatin1String(s.language) + QStringLiteral(".dat")));
        EXPECT_GT(list.size(), 1000);
        EXPECT_EQ(list.translateWord(QLatin1String(s.english), Direction::FromEnglish),
                  QString::fromUtf8(s.foreign));
        // Installed text is UTF-8 (no national encoding), and it has accented words in it.
        QFile file(folder + u'/' + QLatin1String(s.language) + QStringLiteral(".dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The decoder converts only when its result becomes a QString, so `text` must be built
        // before hasError() is asked. It also drops a byte order mark, which is why the mark is
        // looked for in the raw bytes.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError());
        EXPECT_FALSE(bytes.startsWith("\xef\xbb\xbf"));
        // In UTF-8 a byte with the high bit set belongs to a character outside ASCII. Without this
        // check a list stripped of its accents would pass as valid UTF-8.
        EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; }));
        EXPECT_GT(text.size(), 0);
    }
}
