/*
 * Pins down how article and document properties are stored in ini files, and how text statistics
 * are counted. The property tests make a round trip: raw bytes or a filled struct go to a file in
 * a fresh folder, the file is read back through PropertyFiles, and the exact bytes or the values
 * are compared. The readers also take defaults, which stand in when there is no file. The
 * statistics tests work on strings and an item tree in memory.
 */
#include "formats/ArticleProperties.h"
#include "editing/TextStatistics.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// The QFile closes as it goes out of scope, so the bytes are on disk before a caller opens the
// path. EXPECT_TRUE is needed because gtest's ASSERT macros do not compile in a function that
// returns a value.
QString putIni(const QByteArray& bytes) {
    const QString path = QDir(TestEnvironment::freshDir()).filePath(u"7.ini"_qs);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// None of these is empty, so a test can tell a default filled in by the reader from a value that
// is merely blank.
const PropertyDefaults kDefaults{u"Ann Author"_qs, u"ann@example.com"_qs, u"https://ann.example"_qs,
                                 u"Notebook"_qs};

} // namespace

TEST(PropertyFiles, AMissingFileReadsAsTheDefaults) {
    const QString path = QDir(TestEnvironment::freshDir()).filePath(u"3.ini"_qs);
    const ArticleProperties read = PropertyFiles::readArticle(path, kDefaults);
    EXPECT_EQ(read.title, QString());
    EXPECT_EQ(read.author, kDefaults.author);
    EXPECT_EQ(read.email, kDefaults.email);
    EXPECT_EQ(read.home, kDefaults.home);
    EXPECT_EQ(read.source, kDefaults.source);
    EXPECT_FALSE(read.hasBackground());
    EXPECT_TRUE(read.related.isEmpty());
    EXPECT_TRUE(read.fields.isEmpty());
    EXPECT_FALSE(QFile::exists(path)) << "reading creates nothing";
}

TEST(PropertyFiles, ArticleAndDocumentFilesHaveTheirExactLayout) {
    const QString dir = TestEnvironment::freshDir();
    ArticleProperties article;
    article.title = u"T"_qs;
    article.author = u"A"_qs;
    article.email = u"e@x"_qs;
    article.home = u"h"_qs;
    article.source = u"s"_qs;
    article.notes = {u"one"_qs, u"two"_qs};
    article.background = {255, 255, 255};
    article.related = {{u"Scene"_qs, u"3"_qs}, {u"Ball"_qs, u"12"_qs}};
    // A complete field, a value without a name, and a name without a value. The second keeps its
    // place as "2=" under [MoreProps] but gets no line under [TopicValues], so "lost" is not
    // stored.
    article.fields = {{u"Mood"_qs, u"dark"_qs}, {QString(), u"lost"_qs}, {u"Place"_qs, QString()}};
    const QString articlePath = PropertyFiles::nodePropertyPath(dir + u'/', 7);
    ASSERT_TRUE(PropertyFiles::writeArticle(articlePath, article));
    // The sections count differently. [Related] stores the last index, so two links numbered 0 and
    // 1 give Count=1, while [Notes] and [MoreProps] number from 1 and store the real number, 2 and
    // 3 here. Changing either scheme would change how stored files are read.
    EXPECT_EQ(bytesOf(articlePath).toStdString(),
              "[Properties]\r\nTitle=T\r\nAuthor=A\r\nEmail=e@x\r\nHome=h\r\nSource=s\r\n\r\n"
              "[Options]\r\nbgR=255\r\nbgG=255\r\nbgB=255\r\n\r\n"
              "[Notes]\r\nCount=2\r\n1=one\r\n2=two\r\n\r\n"
              "[Related]\r\nCount=1\r\n\r\n"
              "[RelatedText]\r\n0=Scene\r\n1=Ball\r\n\r\n"
              "[RelatedID]\r\n0=3\r\n1=12\r\n\r\n"
              "[MoreProps]\r\nCount=3\r\n1=Mood\r\n2=\r\n3=Place\r\n\r\n"
              "[TopicValues]\r\nMood=dark\r\nPlace=\r\n\r\n");
    ArticleProperties readBack = PropertyFiles::readArticle(articlePath, kDefaults);
    EXPECT_EQ(readBack.notes, article.notes);
    EXPECT_EQ(readBack.related, article.related);
    article.fields[1].value.clear(); // a field without a name keeps no value
    EXPECT_EQ(readBack.fields, article.fields);
    EXPECT_EQ(readBack.background, article.background);

    DocumentProperties document;
    document.title = u"Novel"_qs;
    document.notes = {u"first draft"_qs};
    const QString documentPath = PropertyFiles::documentPropertyPath(dir + u'/');
    EXPECT_TRUE(documentPath.endsWith(u"/File.ini"_qs));
    ASSERT_TRUE(PropertyFiles::writeDocument(documentPath, document));
    EXPECT_EQ(bytesOf(documentPath).toStdString(),
              "[Properties]\r\nTitle=Novel\r\nAuthor=\r\nEmail=\r\nHome=\r\nSource=\r\n\r\n"
              "[Notes]\r\nCount=1\r\n1=first draft\r\n\r\n");
}

TEST(PropertyFiles, AnEmptyRelatedListIsCountMinusOneAndOldKeysAreNotRead) {
    ArticleProperties none;
    const QString path = putIni("[Related]\r\nCount=2\r\n[RelatedText]\r\n0=a\r\n1=b\r\n2=c\r\n"
                                "[RelatedID]\r\n0=1\r\n1=2\r\n2=3\r\n");
    // Count=2 is the last index, so the keys 0, 1 and 2 give three entries. The ASSERT proves that
    // the file holds links before it is overwritten; otherwise the empty result further down would
    // show nothing.
    ASSERT_EQ(PropertyFiles::readRelated(path).size(), 3);
    ASSERT_TRUE(PropertyFiles::writeArticle(path, none));
    // The same rule gives -1: an empty list has no last index, and 0 would announce one entry.
    EXPECT_TRUE(bytesOf(path).contains("[Related]\r\nCount=-1\r\n"));
    EXPECT_TRUE(PropertyFiles::readRelated(path).isEmpty());
}

TEST(PropertyFiles, DamagedFilesReadWhatTheyCan) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int related;
        int fields;
        bool background;
        int notes = 0;
    };
    // A huge count must not create entries: 2147483647 with the names 1 to 3 gives three fields. A
    // small gap is filled instead: Count=2 with just 1=a still gives two. The colour row shows
    // that one part other than -1 is enough for a background, while text such as "red" or "1e3"
    // sets none.
    const Case cases[] = {
        {"no sections", "Title=x\r\nCount=3\r\n", 0, 0, false},
        {"numbers that are not",
         "[Options]\r\nbgR=red\r\nbgG=\r\nbgB=1e3\r\n[Related]\r\nCount=two\r\n", 0, 0, false},
        {"count without keys", "[Related]\r\nCount=2000000000\r\n", 0, 0, false},
        {"ids that are not numbers",
         "[Related]\r\nCount=0\r\n[RelatedText]\r\n0=x\r\n"
         "[RelatedID]\r\n0=abc\r\n",
         1, 0, false},
        {"names without values", "[MoreProps]\r\nCount=2\r\n1=a\r\n", 0, 2, false},
        {"a colour", "[Options]\r\nbgR=1\r\nbgG=-1\r\nbgB=-1\r\n", 0, 0, true},
        {"overlong lines", "[Properties]\r\nTitle=" + QByteArray(100000, 'x') + "\r\n", 0, 0,
         false},
        {"counts far beyond the keys",
         "[Notes]\r\nCount=2147483647\r\n1=first\r\n2=second\r\n"
         "[MoreProps]\r\nCount=2147483647\r\n1=Mood\r\n2=Place\r\n3=Time\r\n"
         "[Related]\r\nCount=2147483647\r\n[RelatedText]\r\n0=a\r\n1=b\r\n[RelatedID]\r\n0=1\r\n",
         2, 3, false, 2},
    };
    for (const Case& c : cases) {
        const ArticleProperties read = PropertyFiles::readArticle(putIni(c.bytes), kDefaults);
        EXPECT_EQ(read.related.size(), c.related) << c.name;
        EXPECT_EQ(read.fields.size(), c.fields) << c.name;
        EXPECT_EQ(read.hasBackground(), c.background) << c.name;
        EXPECT_EQ(read.notes.size(), c.notes) << c.name;
        EXPECT_LE(read.title.size(), 255) << c.name;
    }
}

TEST(PropertyFiles, ThousandsOfRelatedArticlesAndFieldsRoundTrip) {
    ArticleProperties many;
    for (int i = 0; i < 3000; ++i) {
        many.related.append({u"Article %1"_qs.arg(i), QString::number(i)});
        many.fields.append({u"Field %1"_qs.arg(i), u"value %1"_qs.arg(i)});
    }
    const QString path = putIni({});
    ASSERT_TRUE(PropertyFiles::writeArticle(path, many));
    const ArticleProperties read = PropertyFiles::readArticle(path, kDefaults);
    EXPECT_EQ(read.related, many.related);
    EXPECT_EQ(read.fields, many.fields);
}

// A stored line keeps at most 255 characters: a longer line of the notes is broken at spaces
// into lines that are kept whole, so none of its words is cut off.
TEST(PropertyFiles, LongNoteLinesAreBrokenIntoLinesAndLoseNoWord) {
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words.append(u"word%1"_qs.arg(i));
    const QString paragraph = words.join(u' ');
    const QString accented = u"Grüße, Привет, 竜 "_qs.repeated(40).trimmed();
    // A word longer than a line offers no space to break at, so it has to be split inside.
    const QString unbroken = QString(u'x').repeated(600);
    ArticleProperties article;
    article.notes = {u"short"_qs, paragraph, accented, unbroken, QString()};
    DocumentProperties document;
    document.notes = article.notes;
    const QString articlePath = putIni({});
    const QString documentPath = QDir(TestEnvironment::freshDir()).filePath(u"File.ini"_qs);
    ASSERT_TRUE(PropertyFiles::writeArticle(articlePath, article));
    ASSERT_TRUE(PropertyFiles::writeDocument(documentPath, document));
    const QStringList readBack[] = {PropertyFiles::readArticle(articlePath, kDefaults).notes,
                                    PropertyFiles::readDocument(documentPath, kDefaults).notes};
    for (const QStringList& notes : readBack) {
        ASSERT_GT(notes.size(), article.notes.size());
        EXPECT_EQ(notes.first(), u"short"_qs);
        EXPECT_EQ(notes.last(), QString());
        // A break takes the place of one space, so joining with a space must give back the
        // paragraph exactly.
        const QString joined = notes.join(u' ');
        EXPECT_TRUE(joined.contains(paragraph)) << "every word, in order";
        EXPECT_TRUE(joined.contains(accented));
        // The pieces of the long word are joined with spaces too, so these are removed before
        // counting. No other note contains an x, so the total belongs to this word alone.
        EXPECT_EQ(QString(joined).remove(u' ').count(u'x'), 600);
    }
}

TEST(PropertyFiles, FieldNamesDifferingOnlyInCaseShareOneValue) {
    ArticleProperties properties;
    properties.fields = {{u"Mood"_qs, u"first"_qs}, {u"MOOD"_qs, u"second"_qs}};
    const QString path = putIni({});
    ASSERT_TRUE(PropertyFiles::writeArticle(path, properties));
    // Both names are listed, but ini keys ignore letter case, so the two fields share one value.
    // The test fixes that they read alike, not whether "first" or "second" is kept.
    const QList<CustomField> read = PropertyFiles::readFields(path);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].value, read[1].value);
}

TEST(TextStatistics, CountsOfTheExamples) {
    EXPECT_EQ(TextStatistics::CountCharacters(u"one two"_qs), 6);
    EXPECT_EQ(TextStatistics::CountCharacters(u"a | b"_qs), 2);
    EXPECT_EQ(TextStatistics::CountCharacters(u"\u00a3\u00ac\u00e9\t\r\n~!"_qs), 4);
    struct Lines {
        const char* text;
        int lines;
    };
    // A line end closes a line and does not open another, so "a\r\n" is one line and "\r\n\r\n"
    // two. CR, LF and CR LF all end a line, and CR LF counts once.
    for (const Lines& c : {Lines{"", 0}, Lines{"a", 1}, Lines{"a\r\n", 1}, Lines{"a\r\nb", 2},
                           Lines{"a\rb\nc", 3}, Lines{"\r\n\r\n", 2}, Lines{"a\n\nb\n", 3}})
        EXPECT_EQ(TextStatistics::lineCount(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextStatistics, NodeCountsInAChainAndABranch) {
    QStandardItemModel tree;
    QStandardItem* root = new QStandardItem(u"Root"_qs);
    tree.appendRow(root);
    QStandardItem* last = root;
    // Builds a chain in which each new item is the child of the one before, so last ends up four
    // levels below root. appendRow hands the items to the model, which deletes them.
    for (int i = 1; i < 5; ++i) {
        auto* child = new QStandardItem(u"n"_qs);
        last->appendRow(child);
        last = child;
    }
    auto* second = new QStandardItem(u"second"_qs);
    tree.appendRow(second);
    EXPECT_EQ(TextStatistics::CountSubnodes(root), 4);
    EXPECT_EQ(TextStatistics::CountSubnodes(last), 0);
    EXPECT_EQ(TextStatistics::nodeIndex(tree, root), 0);
    // The index runs depth first from 0 over the whole tree: root is 0, its chain takes 1 to 4,
    // and the second top row follows at 5.
    EXPECT_EQ(TextStatistics::nodeIndex(tree, last), 4);
    EXPECT_EQ(TextStatistics::nodeIndex(tree, second), 5);
    EXPECT_EQ(TextStatistics::nodeIndex(tree, nullptr), -1);
    EXPECT_EQ(TextStatistics::percentOf(4, 4), 100);
    EXPECT_EQ(TextStatistics::percentOf(1, 3), 33);
    EXPECT_EQ(TextStatistics::percentOf(0, 0), 0);
}
