/*
 * Checks that a text document written as RTF and read back keeps its formatting, lists, tables and
 * pictures. One builder fills a document with many kinds of formatting, and the tests pass it
 * through RtfWriter and RtfReader, or through RtfFile on disk. Documents are compared as the lines
 * describeDocument makes of them, so differences in fragment splits or picture names do not count.
 * A parameterised test does the same with RTF fixture files and also expects a second writing to
 * give the same bytes. The remaining tests look at the RTF text itself, the JPEG bytes and the
 * plain text form.
 */
#include "RtfTestSupport.h"

#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "formats/TextAttributes.h"

#include "TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

using namespace TextAttributes;

// Writes the document, reads the bytes into a fresh one and describes that. A failed read is
// recorded with EXPECT, so the description of whatever was read still comes back and the caller's
// comparison shows how far it got.
QStringList roundTrip(const QTextDocument& original, QByteArray* rtf = nullptr) {
    const QByteArray written = RtfWriter::write(original);
    if (rtf)
        *rtf = written;
    QTextDocument reread;
    QString error;
    EXPECT_TRUE(RtfReader::read(written, reread, &error)) << error.toStdString();
    return describeDocument(reread);
}

// The lists are joined into one string each because gtest prints a line-by-line diff for unequal
// strings with several lines; comparing the lists directly would not point at the line that
// differs.
void expectSameLines(const QStringList& expected, const QStringList& actual) {
    EXPECT_EQ(expected.join(QLatin1Char('\n')).toStdString(),
              actual.join(QLatin1Char('\n')).toStdString());
}

// Family and size are set explicitly, so describeChar takes them from the run and not from the
// document's default font, which can differ between machines.
QTextCharFormat plain() {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(11);
    return f;
}

// A page that uses every attribute the text page keeps.
void buildEveryAttribute(QTextDocument& document) {
    QTextCursor cursor(&document);
    // Each run starts from a new plain() format, so an attribute set for one run cannot leak into
    // the next. Neighbouring runs differ in format and therefore show as separate lines in the
    // description.
    const auto run = [&](const QString& text, const std::function<void(QTextCharFormat&)>& set) {
        QTextCharFormat f = plain();
        set(f);
        cursor.insertText(text, f);
    };
    run(QStringLiteral("plain "), [](QTextCharFormat&) {});
    run(QStringLiteral("bold "), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    run(QStringLiteral("italic "), [](QTextCharFormat& f) { f.setFontItalic(true); });
    run(QStringLiteral("strike "), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    // The label carries the number of the kind, so a kind that comes back as another one shows as,
    // for example, text "ul3 " with a different ul= value.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        run(QStringLiteral("ul%1 ").arg(kind),
            [kind](QTextCharFormat& f) { setUnderlineKind(f, UnderlineKind(kind)); });
    run(QStringLiteral("red "), [](QTextCharFormat& f) { f.setForeground(QColor(200, 10, 20)); });
    // Explicit black is not the same as no colour: describeChar prints fg=#000000 for this run and
    // no fg at all for the plain one, so the difference has to survive the file.
    run(QStringLiteral("black "), [](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 0)); });
    run(QStringLiteral("marked "),
        [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); });
    run(QStringLiteral("hidden "), [](QTextCharFormat& f) { setHidden(f, true); });
    run(QStringLiteral("protected "), [](QTextCharFormat& f) { setProtected(f, true); });
    run(QStringLiteral("disabled "), [](QTextCharFormat& f) { setDisabled(f, true); });
    run(QStringLiteral("sub "),
        [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    run(QStringLiteral("super "),
        [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    // The shift is stored as a property and also as the offset Qt draws with. The 22 is twice the
    // 11 points of plain(), so a shift of 6 gives 100 * 6 / 22, about 27.3 percent of the font
    // size. Only the property appears in the description.
    run(QStringLiteral("raised "), [](QTextCharFormat& f) {
        f.setProperty(BaselineShift, 6);
        f.setBaselineOffset(100.0 * 6 / 22);
    });
    run(QStringLiteral("caps "),
        [](QTextCharFormat& f) { f.setFontCapitalization(QFont::AllUppercase); });
    // RTF stores font sizes in half points, so 28.5 is kept exactly, as 57, where whole points
    // would lose the half.
    run(QStringLiteral("big courier "), [](QTextCharFormat& f) {
        f.setFontFamilies({QStringLiteral("Courier New")});
        f.setFontPointSize(28.5);
    });
    run(QStringLiteral("link"), [](QTextCharFormat& f) {
        f.setAnchor(true);
        f.setAnchorHref(QStringLiteral("file://Scene+2/17"));
    });
    run(QString::fromUtf16(u" \u00e9\u20ac\u0416\u4e2d\U0001F603 \\{}\t\u00a0\u2028end"),
        [](QTextCharFormat&) {});

    // Starts a new block before inserting the text, so the character runs above stay together in
    // the document's first block. The new block takes only the given format and does not inherit
    // that of the previous paragraph.
    const auto paragraph = [&](const QString& text,
                               const std::function<void(QTextBlockFormat&)>& set) {
        QTextBlockFormat f;
        set(f);
        cursor.insertBlock(f, plain());
        cursor.insertText(text, plain());
    };
    paragraph(QStringLiteral("right"), [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignRight); });
    paragraph(QStringLiteral("centre"),
              [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignHCenter); });
    paragraph(QStringLiteral("justify"),
              [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignJustify); });
    // A negative first-line indent makes a hanging paragraph: with a left margin of 36 points and
    // an indent of -18, the first line starts at 18 points. Both the sign and the sum have to
    // survive.
    paragraph(QStringLiteral("indents"), [](QTextBlockFormat& f) {
        f.setLeftMargin(pointsToUnits(36));
        f.setTextIndent(pointsToUnits(-18));
        f.setRightMargin(pointsToUnits(12));
        f.setTopMargin(pointsToUnits(6));
        f.setBottomMargin(pointsToUnits(3));
    });
    paragraph(QStringLiteral("at least"), [](QTextBlockFormat& f) {
        f.setLineHeight(pointsToUnits(20), QTextBlockFormat::MinimumHeight);
    });
    // A proportional line height is a percentage, so 150 goes in as it is, while the minimum
    // height above is a length and needs pointsToUnits.
    paragraph(QStringLiteral("one and a half"), [](QTextBlockFormat& f) {
        f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    });
    paragraph(QStringLiteral("heading"), [](QTextBlockFormat& f) { f.setHeadingLevel(2); });
    paragraph(QStringLiteral("new page"), [](QTextBlockFormat& f) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    });
    // An empty paragraph yields a block line without a run line in the description, so losing it
    // or merging it with a neighbour would be noticed.
    paragraph(QString(), [](QTextBlockFormat&) {});

    // Adds a list of the given number of items, each in its own block.
    const auto list = [&](QTextListFormat::Style style, const QString& prefix,
                          const QString& suffix, int indent, int items) {
        QTextListFormat f;
        f.setStyle(style);
        f.setNumberPrefix(prefix);
        f.setNumberSuffix(suffix);
        f.setIndent(indent);
        cursor.insertBlock(QTextBlockFormat(), plain());
        // createList turns the block the cursor is in into the first item, so that block has to be
        // inserted before.
        QTextList* created = cursor.createList(f);
        cursor.insertText(QStringLiteral("item 1"), plain());
        for (int i = 2; i <= items; ++i) {
            cursor.insertBlock(QTextBlockFormat(), plain());
            // A block inserted with a fresh QTextBlockFormat belongs to no list, so each further
            // item is added by hand; without this the items after the first would be ordinary
            // paragraphs.
            created->add(cursor.block());
            cursor.insertText(QStringLiteral("item %1").arg(i), plain());
        }
    };
    list(QTextListFormat::ListDisc, {}, {}, 1, 2);
    // Ordinary paragraphs stand between the lists so that two lists never touch, and each has to
    // come back with its own style and numbering from its first item.
    paragraph(QStringLiteral("between"), [](QTextBlockFormat&) {});
    list(QTextListFormat::ListDecimal, {}, QStringLiteral("."), 1, 3);
    paragraph(QStringLiteral("between"), [](QTextBlockFormat&) {});
    list(QTextListFormat::ListLowerAlpha, {}, QStringLiteral(")"), 2, 2);
    paragraph(QStringLiteral("between"), [](QTextBlockFormat&) {});
    list(QTextListFormat::ListUpperRoman, QStringLiteral("("), QStringLiteral(")"), 1, 2);
    paragraph(QStringLiteral("between"), [](QTextBlockFormat&) {});
    list(QTextListFormat::ListUpperAlpha, {}, QStringLiteral("."), 1, 1);
    paragraph(QStringLiteral("between"), [](QTextBlockFormat&) {});
    list(QTextListFormat::ListLowerRoman, {}, QStringLiteral("."), 1, 1);

    paragraph(QStringLiteral("before table"), [](QTextBlockFormat&) {});
    QTextTableFormat tableFormat;
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                           QTextLength(QTextLength::FixedLength, 150),
                                           QTextLength(QTextLength::FixedLength, 80)});
    QTextTable* table = cursor.insertTable(2, 3, tableFormat);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // Each cell is filled through its own cursor, which leaves the main cursor where
            // insertTable put it.
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            QTextCharFormat f = plain();
            if (c == 1)
                f.setFontWeight(QFont::Bold);
            cell.insertText(QStringLiteral("r%1c%2").arg(r).arg(c), f);
            // The last cell gets a second paragraph, so that a paragraph end inside a cell must be
            // told apart from the end of the cell.
            if (r == 1 && c == 2) {
                cell.insertBlock(QTextBlockFormat(), plain());
                cell.insertText(QStringLiteral("second paragraph"), plain());
            }
        }
    // The main cursor is still inside the table here. One past the table's last position is the
    // block that follows it; without this step the text and pictures below would land in a cell.
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText(QStringLiteral("after table "), plain());

    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The picture format refers to its image by name only, so the resource has to be registered
    // under the same name. describeChar looks it up that way to get the pixel size.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:1")), image);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("mem:1"));
    // The shown size is double the 20 by 10 pixels, so a reader that mixed up pixel size and shown
    // size would give another description.
    picture.setWidth(40);
    picture.setHeight(20);
    cursor.insertImage(picture);

    // JPEG loses detail each time it is encoded, so the encoded bytes travel with the format as
    // PictureBytes and PictureKindProperty. The resource is decoded from the same bytes, so both
    // hold the same picture.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:2")),
                         QImage::fromData(jpeg));
    QTextImageFormat photo;
    photo.setName(QStringLiteral("mem:2"));
    photo.setWidth(20);
    photo.setHeight(10);
    photo.setProperty(PictureBytes, jpeg);
    photo.setProperty(PictureKindProperty, int(PictureKind::Jpeg));
    cursor.insertImage(photo);
    cursor.insertText(QStringLiteral(" last"), plain());
}

TEST(RtfRoundTrip, EveryAttributeSurvivesWritingAndReading) {
    QTextDocument document;
    buildEveryAttribute(document);
    QByteArray rtf;
    expectSameLines(describeDocument(document), roundTrip(document, &rtf));
}

// Walks the bytes as a small RTF scanner, then looks for the encodings of particular characters
// and objects from the built document.
TEST(RtfRoundTrip, WrittenRtfIsSevenBitAndBalanced) {
    QTextDocument document;
    buildEveryAttribute(document);
    const QByteArray rtf = RtfWriter::write(document);
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // The cast matters where char is signed: a byte such as 0xe9 would be negative there and
        // pass the comparison with 0x80.
        const auto c = static_cast<unsigned char>(rtf.at(i));
        ASSERT_LT(c, 0x80) << "at " << i;
        // The byte after a backslash is skipped, so an escaped brace such as \{ is text and does
        // not count as a group.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{')
            ++depth;
        if (c == '}') {
            // Checking at each closing brace finds one that comes before its opening brace, which
            // the final total alone would miss: "}{" also ends at 0.
            ASSERT_GE(--depth, 0);
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\u1046?")) << "Zhe beyond the code page";
    EXPECT_TRUE(rtf.contains("\\'e9")) << "e acute in the code page";
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8701?")) << "a character beyond the BMP";
    EXPECT_TRUE(rtf.contains("HYPERLINK \"file://Scene+2/17\""));
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_TRUE(rtf.contains("\\jpegblip"));
    EXPECT_TRUE(rtf.contains("\\pnlvlblt"));
    EXPECT_TRUE(rtf.contains("\\trowd"));
}

// Compares the picture's encoded bytes themselves; the page description holds only their number.
TEST(RtfRoundTrip, JpegPicturesAreWrittenBackUnchanged) {
    QTextDocument document;
    buildEveryAttribute(document);
    QTextDocument reread;
    RtfReader::read(RtfWriter::write(document), reread);
    QByteArray original, copy;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().hasProperty(PictureBytes))
                original = it.fragment().charFormat().property(PictureBytes).toByteArray();
        }
    }
    for (QTextBlock block = reread.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The copy is picked by its kind, so bytes kept for the PNG picture cannot be taken
            // for those of the JPEG.
            if (f.intProperty(PictureKindProperty) == int(PictureKind::Jpeg))
                copy = f.property(PictureBytes).toByteArray();
        }
    }
    // Without this check two empty arrays would compare equal and the test would pass with no
    // picture found.
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(copy, original);
}

// The parameter is the name of a file in the rtf fixture folder.
class FixtureRoundTripTest : public ::testing::TestWithParam<const char*> {};

// The fixture is read once before anything is compared, so the test does not ask whether the first
// reading is right, only that writing and reading again changes nothing in the page.
TEST_P(FixtureRoundTripTest, ReadingWhatTheWriterWroteGivesTheSamePage) {
    QTextDocument document;
    ASSERT_TRUE(
        RtfReader::read(readFixture(QStringLiteral("rtf/") + QLatin1String(GetParam())), document));
    const QStringList once = describeDocument(document);
    QTextDocument reread;
    ASSERT_TRUE(RtfReader::read(RtfWriter::write(document), reread));
    expectSameLines(once, describeDocument(reread));
    // And a second generation changes nothing either.
    EXPECT_EQ(RtfWriter::write(reread), RtfWriter::write(document));
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, FixtureRoundTripTest,
    ::testing::Values("abiword-table.rtf", "cocoa-credits-bullets-links.rtf",
                      "cocoa-emoji-surrogates.rtf", "cocoa-textedit-hyperlinks.rtf",
                      "handwritten-nbsp-minimal.rtf", "libreoffice34-lists.rtf",
                      "libreoffice6-unicode-cjk.rtf", "minimal-pngblip.rtf",
                      "richedit-attributes-handmade.rtf", "richedit-cyrillic-cp1251-handmade.rtf",
                      "word2010-lists-nested.rtf", "wordpad-czech-cp1250.rtf"),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in these names, and they must be
        // unique. "abiword-table.rtf" loses its ending and becomes "abiword_table"; two fixtures
        // that differ only after the first dot or in punctuation would clash.
        std::string name = info.param;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(RtfFile, SavesAndLoadsPagesAndReadsPlainTextFiles) {
    const QString dir = TestEnvironment::freshDir();
    QTextDocument document;
    buildEveryAttribute(document);
    const QString path = dir + QStringLiteral("/7.rtf");
    QString error;
    ASSERT_TRUE(RtfFile::save(path, document, &error)) << error.toStdString();
    QTextDocument loaded;
    ASSERT_TRUE(RtfFile::load(path, loaded, &error)) << error.toStdString();
    expectSameLines(describeDocument(document), describeDocument(loaded));
    // Filling a document marks it modified in Qt, so load has to leave the flag cleared, or a page
    // just opened would count as changed.
    EXPECT_FALSE(loaded.isModified());

    QFile text(dir + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("first line\r\nzweite Zeile \xfc\r\n");
    // Closing flushes the buffered bytes to disk before load opens the file by name.
    text.close();
    // The target still holds the page loaded above, and the exact text expected next shows that
    // load replaces the content. The byte fc has to become u umlaut, and the last line end has to
    // remain.
    ASSERT_TRUE(RtfFile::load(text.fileName(), loaded));
    EXPECT_EQ(RtfFile::plainTextOf(loaded),
              QString::fromUtf16(u"first line\r\nzweite Zeile \u00fc\r\n"));

    EXPECT_FALSE(RtfFile::load(dir + QStringLiteral("/missing.rtf"), loaded, &error));
    EXPECT_FALSE(error.isEmpty());
    // The folder does not exist, so saving must report failure and not create it; the call also
    // covers leaving out the error argument.
    EXPECT_FALSE(RtfFile::save(dir + QStringLiteral("/no/such/dir/x.rtf"), document));
}

// A line break inside a paragraph gives CR LF just as a paragraph end does, the picture leaves no
// character behind, and the doubled \par yields an empty line between "three" and "four".
TEST(RtfFile, PlainTextJoinsParagraphsWithCrLf) {
    QTextDocument document;
    RtfReader::read("{\\rtf1 one\\par two\\line three{\\pict\\pngblip 00}\\par\\par four}",
                    document);
    EXPECT_EQ(RtfFile::plainTextOf(document), QStringLiteral("one\r\ntwo\r\nthree\r\n\r\nfour"));
}

} // namespace
