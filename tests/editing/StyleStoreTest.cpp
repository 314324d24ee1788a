/*
 * Checks how named paragraph styles are kept in an INI file: the bytes written, the order of the
 * names, defaults for absent keys, matching of text against styles, and which file is read or
 * written. Most tests build their store from a TempStore, whose location carries a program file, a
 * user file, optional shipped files and a fixed answer to whether a folder is writable. Expected
 * files are spelled out line by line and compared as bytes, so a change of key order or line ends
 * fails here. Folders and flags have to be set before the store is made, because its location is
 * built from them at that moment.
 */
#include "StyleTestSupport.h"

#include "editing/StyleStore.h"
#include "formats/IniFile.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using TestFiles::crlf;

// A store in a folder of its own, with the per-user copy in another.
struct TempStore {
    QString programDir = TestEnvironment::freshDir(QStringLiteral("program"));
    // File names are appended to both folders without a separator, so the strings have to end in a
    // slash. The data/ part is just text here; this line makes no such folder, so the first write
    // to the user file depends on the store creating it.
    QString userDir = TestEnvironment::freshDir(QStringLiteral("user")) + QStringLiteral("data/");
    bool programDirWritable = true;

    QString programFile() const { return programDir + QStringLiteral("varnel.ini"); }
    QString userFile() const { return userDir + QStringLiteral("varnel.ini"); }
    StyleStoreLocation location(QStringList shipped = {}) const {
        // The lambda captures this copy instead of `this`, so a location keeps the answer it was
        // made with. Changing programDirWritable later does not reach an existing store; a new one
        // has to be made.
        const bool writable = programDirWritable;
        // The callback ignores the folder it is asked about and gives one answer for all, so the
        // choice of file does not hang on real folder permissions.
        return StyleStoreLocation(programFile(), userFile(), std::move(shipped),
                                  [writable](const QString&) { return writable; });
    }
    StyleStore store(QStringList shipped = {}) const { return StyleStore(location(shipped)); }
};

ParagraphStyle quotesStyle() {
    ParagraphStyle style;
    // Lower case here, but the store writes "Left". A style read back therefore differs from this
    // one in the spelling of the alignment, which the first test allows for before it compares.
    style.alignment = QStringLiteral("left");
    style.firstIndent = 36;
    style.fontName = QStringLiteral("Georgia");
    style.fontSize = 11;
    style.italic = true;
    style.textColor = 0x804020; // R 32, G 64, B 128
    return style;
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone; the
// calling test runs on and reports its own mismatches too.
void save(StyleStore& store, const QString& name, const ParagraphStyle& style) {
    QString error;
    ASSERT_TRUE(store.saveStyle(name, style, &error)) << error.toStdString();
}

} // namespace

// The steps build on one another: each comparison covers the whole file as the previous steps left
// it, so an early failure is likely to bring later ones with it.
TEST(StyleStore, AddChangeAndRemoveWriteTheExactBytes) {
    const TempStore temp;
    StyleStore store = temp.store();
    EXPECT_TRUE(store.ReadStyleNames().isEmpty()) << "a missing store reads as empty";

    save(store, QStringLiteral("Quotes"), quotesStyle());
    // The background was left at its default, whose blue part is larger than a byte: 5 + 0 * 256 +
    // 32768 * 65536 = 0x80000005. Cutting blue to 255 while splitting the value would lose the
    // automatic colour on the next read.
    const QByteArray quotesSection = crlf(
        {"[Quotes]",    "Alignment=Left", "FirstIndent=36", "LineSpacing=0", "FontName=Georgia",
         "FontSize=11", "Disabled=0",     "Hidden=0",       "Protected=0",   "Bold=0",
         "Italic=1",    "Underline=0",    "StrikeOut=0",    "ColorR=32",     "ColorG=64",
         "ColorB=128",  "BColorR=5",      "BColorG=0",      "BColorB=32768", ""});
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()),
              crlf({"[Styles]", "Count=1", "1=Quotes", ""}) + quotesSection);

    // A second name joins the list in order; its section goes to the end of the file.
    ParagraphStyle alpha;
    // Written as "Center": the store settles the spelling of the alignment, whatever letters the
    // caller used.
    alpha.alignment = QStringLiteral("CENTER");
    alpha.bold = true;
    // An explicit black, which is not the same as the automatic text colour that a new style
    // starts with.
    alpha.textColor = 0;
    alpha.background = 0xFFFFFF;
    save(store, QStringLiteral("Alpha"), alpha);
    const QByteArray alphaSection =
        crlf({"[Alpha]",     "Alignment=Center", "FirstIndent=0", "LineSpacing=0", "FontName=Arial",
              "FontSize=10", "Disabled=0",       "Hidden=0",      "Protected=0",   "Bold=1",
              "Italic=0",    "Underline=0",      "StrikeOut=0",   "ColorR=0",      "ColorG=0",
              "ColorB=0",    "BColorR=255",      "BColorG=255",   "BColorB=255",   ""});
    // The list and the sections have different orders. Alpha sorts first, so Quotes is renumbered
    // from 1 to 2, while the [Quotes] section stays where it was and [Alpha] follows it.
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()),
              crlf({"[Styles]", "Count=2", "1=Alpha", "2=Quotes", ""}) + quotesSection +
                  alphaSection);

    // The same name in other letters rewrites the style's lines in place, without a second entry.
    ParagraphStyle changed = quotesStyle();
    changed.fontSize = 13;
    changed.underline = true;
    // Both the list entry and the section header keep their first spelling, "Quotes"; the name
    // passed here serves just to find them.
    save(store, QStringLiteral("quotes"), changed);
    QByteArray changedSection = quotesSection;
    // QByteArray::replace edits in place and returns the array, so the two calls chain. Each
    // pattern occurs once in the section, which leaves the other lines untouched.
    changedSection.replace("FontSize=11", "FontSize=13").replace("Underline=0", "Underline=1");
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()),
              crlf({"[Styles]", "Count=2", "1=Alpha", "2=Quotes", ""}) + changedSection +
                  alphaSection);

    QString error;
    ASSERT_TRUE(store.removeStyle(QStringLiteral("Alpha"), &error)) << error.toStdString();
    // Removal takes out the list entry and the section together and closes the gap in the
    // numbering: Quotes goes back from 2 to 1.
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()),
              crlf({"[Styles]", "Count=1", "1=Quotes", ""}) + changedSection);
    changed.alignment = QStringLiteral("Left"); // as stored
    // The full comparison also shows that the colours survive being split into three keys and
    // joined again, including the automatic background.
    EXPECT_EQ(store.style(QStringLiteral("QUOTES")), changed);
}

// Reading must not reorder anything, because a file may list its names unsorted. Sorting belongs
// to writing, and it ignores case: alpha comes before Beta, although a plain comparison of
// character codes would put the capital B first.
TEST(StyleStore, ReadsNamesInStoredOrderAndSortsThemWhenWriting) {
    const TempStore temp;
    TestFiles::writeBytes(temp.programFile(), crlf({"[Styles]", "Count=3", "1=zeta", "2=Beta",
                                                    "3=alpha", "", "[zeta]", "Bold=1", "", "[Beta]",
                                                    "Italic=1", "", "[alpha]", "Hidden=1", ""}));
    StyleStore store = temp.store();
    EXPECT_EQ(store.ReadStyleNames(), (QStringList{QStringLiteral("zeta"), QStringLiteral("Beta"),
                                                   QStringLiteral("alpha")}));

    // Removing a name that is not listed changes nothing.
    const QByteArray before = TestFiles::readBytes(temp.programFile());
    QString error;
    // Removing an unknown name counts as success. The file must not be rewritten for it, since
    // that would sort the list and move zeta from first to last.
    EXPECT_TRUE(store.removeStyle(QStringLiteral("gamma"), &error));
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()), before);

    ASSERT_TRUE(store.removeStyle(QStringLiteral("zeta"), &error)) << error.toStdString();
    EXPECT_EQ(store.ReadStyleNames(),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta")}));
    // Only the list is sorted. The sections keep their old order, with [Beta] before [alpha], and
    // they are not filled up with the keys they lack.
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()),
              crlf({"[Styles]", "Count=2", "1=alpha", "2=Beta", "", "[Beta]", "Italic=1", "",
                    "[alpha]", "Hidden=1", ""}));
}

// Styles is refused in any spelling because its section would be the one that holds the list of
// names. The limit lies between 250 and 251 for the letter x, but 126 characters of U+263A are
// already too many, so it is not a plain count of characters.
TEST(StyleStore, RefusesTheNameOfTheListAnEmptyNameAndATooLongName) {
    const TempStore temp;
    StyleStore store = temp.store();
    for (const QString& name : {QStringLiteral("Styles"), QStringLiteral("sTYLES"), QString(),
                                QString(251, u'x'), QString(126, QChar(0x263A))}) {
        // Declared inside the loop, so each refused name has to set a message of its own and
        // cannot pass with the one left by the name before.
        QString error;
        EXPECT_FALSE(store.saveStyle(name, quotesStyle(), &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // The name has to be checked before the file is touched; otherwise a refusal would leave a new
    // file behind.
    EXPECT_FALSE(QFileInfo::exists(temp.programFile())) << "nothing was written";
    // The longest name accepted. Listing it and reading its style back shows that neither the list
    // nor the section lookup cuts it short.
    save(store, QString(250, u'x'), quotesStyle());
    EXPECT_EQ(store.ReadStyleNames(), QStringList{QString(250, u'x')});
    EXPECT_TRUE(store.style(QString(250, u'x')).italic);
}

// Bare has no colour keys and a size that is not a number; Partly has one key of each colour.
// Together they separate a colour that is absent, and so automatic, from one that is incomplete.
TEST(StyleStore, ReadsMissingKeysAsDefaultsWithAutomaticColours) {
    const TempStore temp;
    TestFiles::writeBytes(temp.programFile(),
                          crlf({"[Styles]", "Count=2", "1=Bare", "2=Partly", "", "[Bare]",
                                "FontSize=abc", "", "[Partly]", "ColorB=1", "BColorR=x", ""}));
    const StyleStore store = temp.store();
    const ParagraphStyle defaults;
    EXPECT_EQ(store.style(QStringLiteral("Bare")), defaults) << "a bad number reads as default";
    // An unlisted name gives the default style instead of an error, so a caller that has to tell
    // the two apart must look at the list of names.
    EXPECT_EQ(store.style(QStringLiteral("Missing")), defaults);
    EXPECT_EQ(defaults.textColor, ColorValue::kWindowText);
    EXPECT_EQ(defaults.background, ColorValue::kWindowBackground);
    EXPECT_EQ(defaults.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(defaults.fontSize, 10);
    // A colour with one of its keys present reads its missing parts as 0.
    const ParagraphStyle partly = store.style(QStringLiteral("Partly"));
    // Blue is the third byte: 1 * 65536, with red and green missing and read as 0.
    EXPECT_EQ(partly.textColor, 65536);
    // The presence of BColorR is enough to leave the automatic background; its bad value then
    // counts as 0, so the result is black and not the default.
    EXPECT_EQ(partly.background, 0);
}

// Saving sorts the list to Loud, Plain, Twin. Plain and Twin hold the same values, so the expected
// Twin shows that the search lets a later style win over an earlier one.
TEST(StyleStore, MatchesTheLastListedStyleThatAgreesWithTheText) {
    const TempStore temp;
    StyleStore store = temp.store();
    ParagraphStyle plain;
    plain.fontName = QStringLiteral("DejaVu Sans");
    save(store, QStringLiteral("Plain"), plain);
    save(store, QStringLiteral("Twin"), plain); // identical values, later in the list
    save(store, QStringLiteral("Loud"), unusualStyle());

    struct Case {
        const char* what;
        std::function<void(ParagraphStyle&)> change;
        const char* expected;
    };
    // Apart from the first and last rows, the cases change one attribute of the text. One
    // difference in size, flags, indent, spacing, colour or alignment is enough to rule Plain and
    // Twin out, while the case of the font name is not.
    const Case cases[] = {
        {"identical values: the later one", [](ParagraphStyle&) {}, "Twin"},
        {"font names without regard to case",
         [](ParagraphStyle& s) { s.fontName = QStringLiteral("dejavu sans"); }, "Twin"},
        {"another size", [](ParagraphStyle& s) { s.fontSize = 11; }, ""},
        {"bold", [](ParagraphStyle& s) { s.bold = true; }, ""},
        {"a hidden flag", [](ParagraphStyle& s) { s.hidden = true; }, ""},
        {"another first indent", [](ParagraphStyle& s) { s.firstIndent = 1; }, ""},
        {"another line spacing", [](ParagraphStyle& s) { s.lineSpacing = 12; }, ""},
        {"black instead of automatic", [](ParagraphStyle& s) { s.textColor = 0; }, ""},
        {"a highlight", [](ParagraphStyle& s) { s.background = 0xFFFFFF; }, ""},
        {"right aligned", [](ParagraphStyle& s) { s.alignment = QStringLiteral("right"); }, ""},
        {"justified", [](ParagraphStyle& s) { s.alignment.clear(); }, ""},
        {"every attribute of Loud", [](ParagraphStyle& s) { s = unusualStyle(); }, "Loud"},
    };
    for (const Case& c : cases) {
        ParagraphStyle text = plain;
        // Lower case, whereas the store spells alignments with a capital, so matching has to
        // compare them without regard to case.
        text.alignment = QStringLiteral("left");
        c.change(text);
        EXPECT_EQ(store.matchingStyle(text), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(StyleStore, JustifiedTextMatchesOnlyAStyleWithAnEmptyAlignment) {
    const TempStore temp;
    // An Alignment key with no value and a missing Alignment key are different things: the first
    // reads as an empty alignment, the second as the default. Bold=0 equals the default, so NoKey
    // reads as a wholly default style.
    TestFiles::writeBytes(temp.programFile(),
                          crlf({"[Styles]", "Count=2", "1=Empty", "2=NoKey", "", "[Empty]",
                                "Alignment=", "", "[NoKey]", "Bold=0", ""}));
    const StyleStore store = temp.store();
    ParagraphStyle justified;
    // An empty alignment is how justified text is described to the matcher.
    justified.alignment.clear();
    EXPECT_EQ(store.matchingStyle(justified), QStringLiteral("Empty"));
    ParagraphStyle left;
    EXPECT_EQ(store.matchingStyle(left), QStringLiteral("NoKey"));
}

TEST(StyleStore, WritesBesideTheProgramWhenItsFolderIsWritable) {
    const TempStore temp;
    StyleStore store = temp.store();
    save(store, QStringLiteral("Quotes"), quotesStyle());
    EXPECT_TRUE(QFileInfo::exists(temp.programFile()));
    EXPECT_FALSE(QFileInfo::exists(temp.userFile()));
    EXPECT_EQ(store.location().readPath(), temp.programFile());
}

// Follows one store across its move from the program file to the user file, then checks with a
// second store that the move is lasting.
TEST(StyleStore, FirstChangeUnderAReadOnlyProgramFolderCopiesTheStoreToTheUserFolder) {
    TempStore temp;
    // Has to come before the store is made, because the location copies the flag.
    temp.programDirWritable = false;
    const QByteArray shipped =
        crlf({"[Styles]", "Count=1", "1=Normal", "", "[Normal]", "FontSize=12", ""});
    TestFiles::writeBytes(temp.programFile(), shipped);
    // The shipped file itself is read-only as well. The user copy must still be open to changes,
    // as the later removal of Normal requires.
    QFile::setPermissions(temp.programFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    StyleStore store = temp.store();
    // No user file exists yet, so reading falls back to the program file even though it cannot be
    // written.
    EXPECT_EQ(store.location().readPath(), temp.programFile());
    EXPECT_EQ(store.style(QStringLiteral("Normal")).fontSize, 12);

    save(store, QStringLiteral("Quotes"), quotesStyle());
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()), shipped) << "the shipped store stays";
    // The same store object now answers with the user file: the path is worked out anew after the
    // save and not fixed when the store is made.
    EXPECT_EQ(store.location().readPath(), temp.userFile());
    EXPECT_EQ(store.ReadStyleNames(),
              (QStringList{QStringLiteral("Normal"), QStringLiteral("Quotes")}));
    EXPECT_EQ(store.style(QStringLiteral("Normal")).fontSize, 12) << "copied with the change";

    // From now on the copy is read and written, also when the program folder becomes writable.
    temp.programDirWritable = true;
    // A new store is needed for the changed flag to count. An existing user file still wins over a
    // program folder that has become writable.
    StyleStore later = temp.store();
    QString error;
    ASSERT_TRUE(later.removeStyle(QStringLiteral("Normal"), &error)) << error.toStdString();
    // Normal stays gone although the shipped file still lists it: the two files are not merged
    // when reading, so a removal cannot be undone by the shipped store.
    EXPECT_EQ(later.ReadStyleNames(), QStringList{QStringLiteral("Quotes")});
    EXPECT_EQ(TestFiles::readBytes(temp.programFile()), shipped);
}

// Neither the program file nor the user file exists here, so the shipped list is what remains to
// read from. The first save carries its names over to the user file and adds the new one in sorted
// order.
TEST(StyleStore, ReadsAnInstalledStoreFromTheSharedFolder) {
    TempStore temp;
    temp.programDirWritable = false;
    const QString shareFile =
        TestEnvironment::freshDir(QStringLiteral("share")) + QStringLiteral("varnel.ini");
    // Normal is listed without a section. The name alone has to survive the copy to the user
    // folder.
    TestFiles::writeBytes(shareFile, crlf({"[Styles]", "Count=1", "1=Normal", ""}));
    StyleStore store = temp.store({shareFile});
    EXPECT_EQ(store.location().readPath(), shareFile);
    save(store, QStringLiteral("Extra"), ParagraphStyle());
    EXPECT_EQ(store.location().readPath(), temp.userFile());
    EXPECT_EQ(store.ReadStyleNames(),
              (QStringList{QStringLiteral("Extra"), QStringLiteral("Normal")}));
}

TEST(StyleStore, AStoreThatCannotBeWrittenGivesAClearError) {
    // No writable place at all: the program folder is read-only and the user folder cannot be
    // made (a file stands where its parent folder should be).
    TempStore temp;
    temp.programDirWritable = false;
    const QString blocker = TestEnvironment::freshDir(QStringLiteral("blocked")) + u"file";
    TestFiles::writeBytes(blocker, "x");
    // A path that runs through a plain file cannot be created as a folder, so making the user
    // folder fails even for an account with full rights.
    temp.userDir = blocker + QStringLiteral("/data/");
    StyleStore store = temp.store();
    QString error;
    EXPECT_FALSE(store.saveStyle(QStringLiteral("Quotes"), quotesStyle(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be saved"))) << error.toStdString();

    // A writable folder, but the store's name is taken by a folder: the write itself fails.
    const TempStore other;
    // Makes a folder called varnel.ini. The location still reports a writable place, so this
    // failure appears at the write and not at the choice of file.
    ASSERT_TRUE(QDir().mkpath(other.programFile()));
    StyleStore broken = other.store();
    // Cleared so that the message of the first failure cannot stand in for the second.
    error.clear();
    EXPECT_FALSE(broken.saveStyle(QStringLiteral("Quotes"), quotesStyle(), &error));
    // The message has to name the file that could not be written.
    EXPECT_TRUE(error.contains(other.programFile())) << error.toStdString();
}

TEST(StyleStore, ShippedStoreHoldsTheNovelistsStyles) {
    const QString path = TestEnvironment::buildBinDir() + QStringLiteral("/varnel.ini");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // With no user path, no shipped files and nothing writable, the file under test is the one
    // place the styles can come from.
    const StyleStore store(
        StyleStoreLocation(path, QString(), {}, [](const QString&) { return false; }));
    EXPECT_EQ(store.ReadStyleNames(),
              (QStringList{QStringLiteral("Block Quotation"), QStringLiteral("Chapter Heading"),
                           QStringLiteral("Normal"), QStringLiteral("Note"),
                           QStringLiteral("Scene Break")}));
    const ParagraphStyle normal = store.style(QStringLiteral("Normal"));
    EXPECT_EQ(normal.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(normal.fontSize, 12);
    EXPECT_EQ(normal.textColor, ColorValue::kWindowText);
    EXPECT_EQ(normal.background, ColorValue::kWindowBackground);
    EXPECT_TRUE(store.style(QStringLiteral("Chapter Heading")).bold);
    EXPECT_TRUE(store.style(QStringLiteral("Note")).disabled);

    // The file is written the way the store writes: rewriting it changes no byte.
    IniFile ini(path);
    // Writes back the list just read. An unchanged list must not mark the file as modified, and
    // toBytes must give back the exact input, which holds only if the file already has the layout
    // and sorted order the store produces.
    ini.writeList(QStringLiteral("Styles"), ini.readList(QStringLiteral("Styles")));
    EXPECT_FALSE(ini.isModified());
    EXPECT_EQ(ini.toBytes(), TestFiles::readBytes(path));
}
