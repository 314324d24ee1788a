/*
 * Checks the ini reader and writer against exact bytes, then the splitting of 32-bit colour
 * values. An ini test puts raw bytes in a file, opens an IniFile on it and works on that object;
 * changes stay in memory until close() or the destructor saves them, and an unchanged object
 * writes nothing. Tests that look at the saved file therefore keep the object in its own block and
 * read the bytes after the brace. The colour tests need no files and check that packing reverses
 * splitting.
 */
#include "formats/IniFile.h"
#include "formats/ColorParts.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <limits>

namespace {

QString writeTemp(const QByteArray& bytes) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/test.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCaseAndTrimsNothing) {
    // One input covers CR LF, LF and a lone CR as line ends. A semicolon does not start a comment
    // inside a section, so ";comment" is an ordinary key. The value begins after the first equals
    // sign, which makes it "a=b" for key, and a line without one, such as "noequals", is no key at
    // all.
    IniFile ini(writeTemp("ignored=before any section\r\n[Options]\nbgR= 12\r\nName=  spaced  \r"
                          ";comment=no\r\n\r\n\x1A\r\n[second]\nkey=a=b\nnoequals\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("name"), {}),
              QStringLiteral("  spaced  "));
    EXPECT_EQ(ini.readString(QStringLiteral("options"), QStringLiteral(";COMMENT"), {}),
              QStringLiteral("no"));
    EXPECT_EQ(ini.readString(QStringLiteral("Second"), QStringLiteral("KEY"), {}),
              QStringLiteral("a=b"));
    EXPECT_EQ(
        ini.readString(QStringLiteral("Second"), QStringLiteral("missing"), QStringLiteral("d")),
        QStringLiteral("d"));
    EXPECT_EQ(
        ini.readString(QStringLiteral("none"), QStringLiteral("ignored"), QStringLiteral("d")),
        QStringLiteral("d"));
    // " 12" is not a valid integer: the default.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Options"), QStringLiteral("bgR"), -1), -1);
    EXPECT_EQ(ini.sectionNames(),
              (QStringList{QStringLiteral("Options"), QStringLiteral("second")}));
    EXPECT_EQ(ini.keys(QStringLiteral("second")), QStringList{QStringLiteral("key")});
    EXPECT_FALSE(ini.isModified());
}

TEST(IniFile, ReadsIntegersAndBooleans) {
    struct Case {
        const char* value;
        int expected; // with the default 77
    };
    // Hexadecimal values may use all 32 bits, so 0x80000008 wraps to -2147483640, while
    // 0x1FFFFFFFF is too large. Text that is only partly a number, such as "12abc" or "1.5", gives
    // the default and not its leading digits.
    const Case cases[] = {{"12", 12},
                          {"-40", -40},
                          {"0x1F", 31},
                          {"0XfF", 255},
                          {"0x80000008", static_cast<int>(0x80000008u)},
                          {"0x", 77},
                          {"0xG1", 77},
                          {"12abc", 77},
                          {"", 77},
                          {"99999999999", 77},
                          {"1.5", 77},
                          {"0x1FFFFFFFF", 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IniFile ini(writeTemp(QByteArray("[s]\r\nv=") + c.value + "\r\n"));
        EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("v"), 77), c.expected);
    }
    // A boolean is read as a number: 5 counts as true since it is not zero. "yes" is no number, so
    // it is read with both defaults to show that the result follows the default.
    IniFile ini(writeTemp("[s]\r\nt=5\r\nf=0\r\nbad=yes\r\n"));
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("t"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("f"), true));
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("bad"), true));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("bad"), false));
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("none"), true));
}

TEST(IniFile, WritesInPlaceAppendsAndSavesOnceWhenChanged) {
    // The line before the first section and the empty section are both lost on saving, which
    // writes out the sections that have lines, each followed by a blank line.
    const QString path = writeTemp("junk line\r\n[A]\r\nx=1\r\ny=2\r\n[Empty]\r\n[b]\r\nz=3\r\n");
    {
        IniFile ini(path);
        ini.writeInteger(QStringLiteral("a"), QStringLiteral("X"), 10);  // replaced in place
        ini.writeBool(QStringLiteral("A"), QStringLiteral("new"), true); // end of its section
        ini.writeString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
        EXPECT_TRUE(ini.isModified());
        EXPECT_EQ(readBytes(path).left(9), QByteArray("junk line")); // nothing written yet
    }
    // The replaced line takes the writer's spelling of the key; empty sections are dropped.
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nX=10\r\ny=2\r\nnew=1\r\n\r\n[b]\r\nz=3\r\n\r\n"
                                          "[C]\r\nk=v\r\n\r\n"));
}

TEST(IniFile, AnUnchangedFileIsNeverWritten) {
    const QByteArray original("; odd layout kept\r\n[S]\nk=v\n");
    const QString untouched = writeTemp(original);
    {
        IniFile ini(untouched);
        // Writing the value a key already has, or removing what is not there, must not mark the
        // object as modified; a save would drop the comment line and turn LF into CR LF.
        ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        ini.eraseSection(QStringLiteral("missing"));
        ini.deleteKey(QStringLiteral("S"), QStringLiteral("missing"));
        EXPECT_FALSE(ini.isModified());
    }
    EXPECT_EQ(readBytes(untouched), original);

    // A key written with other letter case replaces the line: that is a change.
    const QString changed = writeTemp(original);
    {
        IniFile ini(changed);
        ini.writeString(QStringLiteral("s"), QStringLiteral("K"), QStringLiteral("v"));
    }
    // The section keeps its spelling from the file although it was addressed as "s"; only the key
    // line takes the new one.
    EXPECT_EQ(readBytes(changed), QByteArray("[S]\r\nK=v\r\n\r\n"));
}

TEST(IniFile, LinesAreCutTo255CharactersWithoutSplittingOne) {
    const QByteArray longLine = "k=" + QByteArray(400, 'a');
    IniFile read(writeTemp("[s]\r\n" + longLine + "\r\n"));
    // The limit covers the whole line: 255 less the two characters of "k=" leaves 253.
    EXPECT_EQ(read.readString(QStringLiteral("s"), QStringLiteral("k"), {}).size(), 253);

    const QString path = TestEnvironment::freshDir() + QStringLiteral("/cut.ini");
    {
        IniFile ini(path);
        ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QString(300, u'é'));
        ini.writeString(QStringLiteral("s"), QStringLiteral("u"), QString(300, QChar(0x0416)));
    }
    IniFile back(path);
    // Each é counts as one here, so 253 fit after "k=". The Cyrillic letters count two each, and a
    // 127th would make 256, so it is left out whole.
    EXPECT_EQ(back.readString(QStringLiteral("s"), QStringLiteral("k"), {}), QString(253, u'é'));
    const QString cyrillic = back.readString(QStringLiteral("s"), QStringLiteral("u"), {});
    EXPECT_EQ(cyrillic, QString(126, QChar(0x0416))); // "u=" + 126 * 2 bytes = 254 bytes
}

TEST(IniFile, NumberedListsKeepOtherKeysAndCountAsUnchangedWhenEqual) {
    const QString path = writeTemp("[Notes]\r\nCount=3\r\n1=a\r\nother=x\r\n2=b\r\n3=c\r\n");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.readList(QStringLiteral("notes")),
                  (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        // Writing a shorter list changes Count where it stands, removes the old numbered lines and
        // adds the new items at the end of the section, which is why "other" now comes before 1.
        ini.writeList(QStringLiteral("Notes"), {QStringLiteral("only")});
    }
    EXPECT_EQ(readBytes(path), QByteArray("[Notes]\r\nCount=1\r\nother=x\r\n1=only\r\n\r\n"));

    const QByteArray canonical("[L]\r\nCount=2\r\n1=x\r\n2=y\r\n\r\n");
    const QString same = writeTemp(canonical);
    IniFile ini(same);
    ini.writeList(QStringLiteral("L"), {QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_FALSE(ini.isModified());
    ini.writeList(QStringLiteral("New"), {});
    EXPECT_TRUE(ini.isModified()); // "Count=0" was added
    EXPECT_TRUE(ini.readList(QStringLiteral("New")).isEmpty());
}

// A list holds the keys "1" to Count, a missing one read as empty. A count the section cannot
// hold (more items than it has lines: a damaged or hostile file) gives the numbered keys it has,
// in order, and a rewrite of such a list keeps the section's other keys.
TEST(IniFile, NumberedListsReadOnlyTheKeysTheSectionHas) {
    // The number of lines in the section decides. Count=3 with the keys 1 and 3 stands in a
    // section of three lines, so it is accepted and key 2 reads as empty. Count=2147483647 cannot
    // fit, so the numbered keys present are taken in order of their numbers: 1=a, 3=c, 2=b gives
    // a, b, c.
    struct Case {
        const char* name;
        QByteArray lines;
        QStringList items;
    } cases[] = {
        {"every key", "Count=3\r\n1=a\r\n2=b\r\n3=c\r\n", {"a", "b", "c"}},
        {"a missing key", "Count=3\r\n1=a\r\n3=c\r\n", {"a", "", "c"}},
        {"a missing last key", "Count=2\r\n1=a\r\n", {"a", ""}},
        {"keys beyond the count", "Count=1\r\n1=a\r\n2=b\r\n", {"a"}},
        {"the first line of a key wins", "Count=2\r\n1=a\r\n1=b\r\n2=c\r\n", {"a", "c"}},
        {"numbers written otherwise are other keys",
         "Count=2\r\n01=a\r\n+2=b\r\n 2=c\r\n",
         {"", ""}},
        {"no count", "1=a\r\n", {}},
        {"a negative count", "Count=-1\r\n1=a\r\n", {}},
        {"the largest count", "Count=2147483647\r\n1=a\r\nx=y\r\n3=c\r\n2=b\r\n", {"a", "b", "c"}},
        {"the largest count and key",
         "Count=2147483647\r\n2147483647=z\r\n2000000000=y\r\n1=a\r\n1=b\r\n",
         {"a", "y", "z"}},
        {"a count without keys", "Count=2147483647\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // [Other] follows directly with a key 1 but no Count: it must not leak into the list, must
        // survive the rewrite, and reads as an empty list itself.
        IniFile ini(writeTemp("[List]\r\n" + c.lines + "[Other]\r\n1=other\r\n"));
        EXPECT_EQ(ini.readList(QStringLiteral("List")), c.items);
        ini.writeList(QStringLiteral("List"), {QStringLiteral("new")});
        EXPECT_EQ(ini.readList(QStringLiteral("List")), QStringList{QStringLiteral("new")});
        EXPECT_EQ(ini.readList(QStringLiteral("Other")), QStringList());
        EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("1"), QString()),
                  QStringLiteral("other"));
    }

    // Rewriting a list with the largest count removes its numbered keys and keeps the rest.
    IniFile hostile(writeTemp("[L]\r\nCount=2147483647\r\n1=a\r\nkeep=k\r\n2000000000=b\r\n"
                              "0=zero\r\n"));
    hostile.writeList(QStringLiteral("L"), {QStringLiteral("x"), QStringLiteral("y")});
    // List numbering starts at 1, so "0" is an ordinary key and stays. toBytes() gives the result
    // without a look at the disk.
    EXPECT_EQ(hostile.toBytes(),
              QByteArray("[L]\r\nCount=2\r\nkeep=k\r\n0=zero\r\n1=x\r\n2=y\r\n\r\n"));
}

TEST(IniFile, ErasingASectionRemovesItsLinesAndAMissingFileReadsAsEmpty) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("/missing.ini");
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.sectionNames().isEmpty());
        EXPECT_EQ(ini.readInteger(QStringLiteral("a"), QStringLiteral("b"), 4), 4);
    }
    EXPECT_FALSE(QFileInfo::exists(path)); // nothing changed, nothing written
    const QString two = writeTemp("[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    {
        IniFile ini(two);
        ini.eraseSection(QStringLiteral("a"));
        EXPECT_FALSE(ini.sectionExists(QStringLiteral("A")));
        EXPECT_EQ(ini.readString(QStringLiteral("b"), QStringLiteral("k"), {}),
                  QStringLiteral("2"));
    }
    EXPECT_EQ(readBytes(two), QByteArray("[B]\r\nk=2\r\n\r\n"));
}

TEST(IniFile, NonAsciiValuesRoundTripAndAWriteFailureIsReported) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/ü.ini");
    {
        IniFile ini(path);
        ini.writeString(QStringLiteral("Properties"), QStringLiteral("Title"),
                        QStringLiteral("Drachen – 竜"));
        ini.writeString(QStringLiteral("Properties"), QStringLiteral("Author"),
                        QStringLiteral("Zoë"));
        EXPECT_TRUE(ini.close());
    }
    IniFile back(path);
    EXPECT_EQ(back.readString(QStringLiteral("properties"), QStringLiteral("title"), {}),
              QStringLiteral("Drachen – 竜"));
    EXPECT_EQ(back.readString(QStringLiteral("properties"), QStringLiteral("author"), {}),
              QStringLiteral("Zoë"));

    IniFile bad(TestEnvironment::freshDir() + QStringLiteral("/no/such/dir.ini"));
    // The parent folders do not exist, so saving must fail. The change is needed first: an
    // unmodified object has nothing to write, and close() would have no failure to report.
    bad.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
    QString error;
    EXPECT_FALSE(bad.close(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ColorParts, SplitsAndPacksTheDocumentedValues) {
    struct Case {
        qint32 value;
        TColorParts parts;
    };
    // The first part is the lowest byte, the second the next, and the third takes the rest, so it
    // can exceed 255: 0x123456 gives 0x56, 0x34, 0x12, but 0x80000008 gives 8, 0, 32768. Parts can
    // also be negative, as for -1, so they do not fit in bytes.
    const Case cases[] = {
        {0, {0, 0, 0}},
        {16777215, {255, 255, 255}},
        {0x123456, {0x56, 0x34, 0x12}},
        {static_cast<qint32>(0x80000008u), {8, 0, 32768}},
        {static_cast<qint32>(0x80000005u), {5, 0, 32768}},
        {-1, {-1, 0, 0}},
        {0x20000000, {0, 0, 0x2000}},
        {std::numeric_limits<qint32>::max(), {255, 255, 32767}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ColorParts::SplitColor(c.value), c.parts);
        EXPECT_EQ(ColorParts::PackColor(c.parts), c.value);
    }
    EXPECT_EQ(ColorParts::PackColor(255, 255, 255), 16777215);
    // Packing adds first + second * 256 + third * 65536 without masking; with parts masked to
    // bytes this would give 16777215.
    EXPECT_EQ(ColorParts::PackColor(-1, -1, -1), -1 - 256 - 65536);
}

TEST(ColorParts, PackOfSplitGivesEveryValueBack) {
    // A spread of values over the whole 32-bit range, the edges included.
    for (qint64 v = std::numeric_limits<qint32>::min(); v <= std::numeric_limits<qint32>::max();
         v += 65521 * 7 + 3) {
        // The counter has 64 bits because a 32-bit one would overflow near the maximum before the
        // condition could end the loop. The step of 458650 gives about 9,400 values.
        const qint32 value = static_cast<qint32>(v);
        ASSERT_EQ(ColorParts::PackColor(ColorParts::SplitColor(value)), value) << value;
    }
    // These sit where a part rolls over: 65535 above the minimum still fills just the two low
    // bytes, and one more moves into the third part.
    for (qint32 value :
         {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min() + 65535,
          std::numeric_limits<qint32>::min() + 65536, -65536, -256, -255})
        ASSERT_EQ(ColorParts::PackColor(ColorParts::SplitColor(value)), value) << value;
}
