/*
 * Checks what RtfReader puts into a QTextDocument: text, character and paragraph formats, lists,
 * links, tables, pictures and direction. Input comes from fixture files or short RTF strings;
 * load() reads it and reports a refusal, then formatOf() and blockWith() find a run or a paragraph
 * by its text so that its properties can be compared. Both take the first match in document order,
 * so a needle must not occur earlier in the page. Two parameterised suites compare plain text
 * alone, and the last test also writes the document and reads it back.
 */
#include "RtfTestSupport.h"

#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "formats/TextAttributes.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Returns the address of the caller's document, so no ownership passes. A refusal is recorded with
// EXPECT because ASSERT needs a function returning void; the test then goes on with whatever was
// read.
QTextDocument* load(const QByteArray& rtf, QTextDocument& document) {
    QString error;
    EXPECT_TRUE(RtfReader::read(rtf, document, &error)) << error.toStdString();
    return &document;
}

// The format of the first run whose text contains `needle`.
QTextCharFormat formatOf(const QTextDocument& document, const QString& needle) {
    // A fragment is a stretch of text in one format, so a needle that runs across a format change
    // is not found. Walking the blocks with next() also visits the paragraphs in table cells.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(needle))
                return it.fragment().charFormat();
    // The failure must be recorded here: the default format returned below would satisfy checks
    // such as EXPECT_FALSE(isAnchor()).
    ADD_FAILURE() << "no run with " << needle.toStdString();
    return {};
}

// Searches the text of a whole paragraph, so unlike in formatOf() the needle may cross format
// changes. Without a match the test is marked as failed and an invalid block is returned.
QTextBlock blockWith(const QTextDocument& document, const QString& needle) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(needle))
            return block;
    ADD_FAILURE() << "no paragraph with " << needle.toStdString();
    return {};
}

struct FixtureText {
    const char* file;
    // May be empty: the file then only has to load and keep its header out of the text.
    std::vector<const char16_t*> expected; // pieces of the plain text, in order
};

class FixtureTextTest : public ::testing::TestWithParam<FixtureText> {};

TEST_P(FixtureTextTest, LoadsTheTextOfEveryParagraph) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/") + QLatin1String(GetParam().file)), document);
    const QString text = RtfFile::plainTextOf(document);
    // Moves past each piece once found. The pieces must therefore come in the given order without
    // overlapping, but other text may stand between them.
    qsizetype from = 0;
    for (const char16_t* piece : GetParam().expected) {
        const QString wanted = QString::fromUtf16(piece);
        const qsizetype at = text.indexOf(wanted, from);
        ASSERT_GE(at, 0) << "missing or out of order: " << wanted.toStdString() << "\nin:\n"
                         << text.toStdString();
        from = at + wanted.size();
    }
    EXPECT_FALSE(text.contains(QLatin1String("panose"))) << "header text leaked into the page";
    // The semicolon matters: it ends an entry of the font table, while the bare font name may well
    // be part of a page's own text.
    EXPECT_FALSE(text.contains(QLatin1String("Times New Roman;")));
}

// The expected pieces also fix how structure turns into text: paragraphs end in CR LF, and the
// cells of abiword-table.rtf follow row by row, each on a line of its own.
INSTANTIATE_TEST_SUITE_P(
    RealFiles, FixtureTextTest,
    ::testing::Values(
        FixtureText{"wordpad-czech-cp1250.rtf",
                    {u"\u010cl\u00e1nek t\u00fddne\r\n\u010c\u00e1st svitku",
                     u"v Kumr\u00e1nu. P\u0159edpokl\u00e1d\u00e1 se"}},
        FixtureText{"richedit-cyrillic-cp1251-handmade.rtf",
                    {u"\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440!",
                     u"\u0413\u043b\u0430\u0432\u0430 1"}},
        FixtureText{"libreoffice6-unicode-cjk.rtf", {u"\u67d4\u9053"}},
        FixtureText{"cocoa-emoji-surrogates.rtf", {u"\U0001F603"}},
        FixtureText{"handwritten-nbsp-minimal.rtf", {u"\u00a0"}},
        FixtureText{"cocoa-textedit-hyperlinks.rtf", {u"\r\n"}},
        FixtureText{"abiword-table.rtf", {u"foo\r\nbar\r\n1\r\n1"}},
        FixtureText{"richedit-attributes-handmade.rtf",
                    {u"Plain text, bold, italic, underlined, struck, red, highlighted.\r\n",
                     u"This sentence is hidden.Visible after hidden text.\r\n",
                     u"Centred heading\r\nRight aligned\r\n", u"First bullet\r\nSecond bullet\r\n",
                     u"First numbered\r\nSecond numbered\r\n", u"H2O and E = mc2\r\n",
                     u"with a tab\there."}},
        FixtureText{"libreoffice34-lists.rtf", {}}, FixtureText{"word2010-lists-nested.rtf", {}},
        FixtureText{"cocoa-credits-bullets-links.rtf", {}}, FixtureText{"minimal-pngblip.rtf", {}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // extension is cut off and other characters are replaced: wordpad-czech-cp1250.rtf becomes
        // wordpad_czech_cp1250.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(RtfReader, RichEditCharacterAttributes) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/richedit-attributes-handmade.rtf")), document);
    using namespace TextAttributes;
    EXPECT_EQ(formatOf(document, QStringLiteral("Plain")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(formatOf(document, QStringLiteral("Plain")).fontPointSize(), 10.0);
    EXPECT_EQ(formatOf(document, QStringLiteral("bold")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(document, QStringLiteral("Plain")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(document, QStringLiteral("italic")).fontItalic());
    EXPECT_EQ(underlineKind(formatOf(document, QStringLiteral("underlined"))),
              UnderlineKind::Solid);
    EXPECT_TRUE(formatOf(document, QStringLiteral("struck")).fontStrikeOut());
    EXPECT_EQ(formatOf(document, QStringLiteral("red")).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(document, QStringLiteral("highlighted")).background().color(),
              QColor(255, 255, 0));
    // NoBrush means that no colour was set at all, which differs from an explicit black: such text
    // follows the palette of the view that shows it.
    EXPECT_EQ(formatOf(document, QStringLiteral("Plain")).foreground().style(), Qt::NoBrush)
        << "automatic colour";
    EXPECT_TRUE(isHidden(formatOf(document, QStringLiteral("This sentence is hidden."))));
    EXPECT_FALSE(isHidden(formatOf(document, QStringLiteral("Visible"))));
    EXPECT_TRUE(isProtected(formatOf(document, QStringLiteral("This line is protected."))));
    EXPECT_FALSE(isProtected(formatOf(document, QStringLiteral("This part is free."))));
    EXPECT_EQ(formatOf(document, QStringLiteral("Centred")).fontPointSize(), 14.0);
    EXPECT_EQ(
        formatOf(document, QStringLiteral("Times New Roman at")).fontFamilies().toStringList(),
        QStringList{QStringLiteral("Times New Roman")});
}

TEST(RtfReader, RichEditParagraphAttributesAndLists) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/richedit-attributes-handmade.rtf")), document);
    // alignment() can carry vertical flags too; the mask leaves the horizontal part to compare.
    EXPECT_EQ(blockWith(document, QStringLiteral("Centred")).blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(blockWith(document, QStringLiteral("Right aligned")).blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(blockWith(document, QStringLiteral("Justified")).blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);

    const QTextBlock bullet1 = blockWith(document, QStringLiteral("First bullet"));
    const QTextBlock bullet2 = blockWith(document, QStringLiteral("Second bullet"));
    ASSERT_NE(bullet1.textList(), nullptr);
    // Comparing the pointers shows that both paragraphs are items of one QTextList, not of two
    // lists that look alike.
    EXPECT_EQ(bullet1.textList(), bullet2.textList());
    EXPECT_EQ(bullet1.textList()->format().style(), QTextListFormat::ListDisc);

    const QTextBlock number1 = blockWith(document, QStringLiteral("First numbered"));
    const QTextBlock number2 = blockWith(document, QStringLiteral("Second numbered"));
    ASSERT_NE(number1.textList(), nullptr);
    EXPECT_NE(number1.textList(), bullet1.textList());
    EXPECT_EQ(number1.textList()->format().style(), QTextListFormat::ListDecimal);
    // itemText() builds the marker from the item's place in its list and the list's style, so "2."
    // shows that the counting goes on from the first item.
    EXPECT_EQ(number2.textList()->itemText(number2), QStringLiteral("2."));

    const QTextBlockFormat spaced = blockWith(document, QStringLiteral("Spaced")).blockFormat();
    // A twip is a twentieth of a point, so 240 and 120 are 12 and 6 points of space above and
    // below, and 360 is a first-line indent of 18 points.
    EXPECT_EQ(spaced.topMargin(), TextAttributes::twipsToUnits(240));
    EXPECT_EQ(spaced.bottomMargin(), TextAttributes::twipsToUnits(120));
    EXPECT_EQ(spaced.textIndent(), TextAttributes::twipsToUnits(360));
    EXPECT_EQ(spaced.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With ProportionalHeight the value is a percentage: 150 is one and a half lines.
    EXPECT_EQ(spaced.lineHeight(), 150.0);
    EXPECT_EQ(blockWith(document, QStringLiteral("Plain")).textList(), nullptr);

    // Takes the first run with a 2 in it, which has to be the lowered digit of H2O; a 2 added
    // earlier in the fixture would be picked instead.
    const QTextCharFormat down = formatOf(document, QStringLiteral("2"));
    EXPECT_EQ(down.intProperty(TextAttributes::BaselineShift), -4);
    // Qt moves text up for a positive offset, so a lowered run has to be below zero.
    EXPECT_LT(down.baselineOffset(), 0);
}

TEST(RtfReader, WordListsKeepTheirKindsAndLevels) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/word2010-lists-nested.rtf")), document);
    int numbered = 0, bullets = 0, nested = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (!list)
            continue;
        // Anything but ListDecimal counts as a bullet here, lettered and Roman lists too, so the
        // test shows that kinds are told apart but not which bullet is used.
        if (list->format().style() == QTextListFormat::ListDecimal)
            ++numbered;
        else
            ++bullets;
        // QTextListFormat starts at indent 1, so a higher value is a deeper level.
        if (list->format().indent() > 1)
            ++nested;
    }
    EXPECT_GT(numbered, 0);
    EXPECT_GT(bullets, 0);
    EXPECT_GT(nested, 0);
}

TEST(RtfReader, HyperlinkFieldsBecomeLinksThatKeepTheirFormatting) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/cocoa-textedit-hyperlinks.rtf")), document);
    // The target has no scheme in front and is expected just as the file gives it.
    EXPECT_EQ(formatOf(document, QStringLiteral("striprtf.dev")).anchorHref(),
              QStringLiteral("striprtf.dev"));
    EXPECT_EQ(formatOf(document, QStringLiteral("github")).anchorHref(),
              QStringLiteral("http://github.com/joshy/striprtf"));
    // Plain text beside the links must not pick up their anchor.
    EXPECT_FALSE(formatOf(document, QStringLiteral("(real)")).isAnchor());

    QTextDocument own;
    // The colour table opens with an empty entry, number 0, so \cf1 is the blue one. The target
    // has a space in it and must be kept up to the closing quote. \b splits the result into two
    // runs, which makes it possible to see whether the link covers both.
    load(
        R"({\rtf1{\colortbl ;\red0\green0\blue255;}A {\field{\*\fldinst{HYPERLINK "https://example.org/a b"}}{\fldrslt{\ul\cf1 link \b text}}} after})",
        own);
    const QTextCharFormat linkText = formatOf(own, QStringLiteral("link"));
    EXPECT_TRUE(linkText.isAnchor());
    EXPECT_EQ(linkText.anchorHref(), QStringLiteral("https://example.org/a b"));
    EXPECT_EQ(linkText.foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(formatOf(own, QStringLiteral("text")).isAnchor());
    EXPECT_EQ(formatOf(own, QStringLiteral("text")).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatOf(own, QStringLiteral("after")).isAnchor());
    // Also shows that nothing of the field instruction ends up in the text.
    EXPECT_EQ(own.toPlainText(), QStringLiteral("A link text after"));
}

TEST(RtfReader, TablesBecomeTables) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/abiword-table.rtf")), document);
    const QTextBlock foo = blockWith(document, QStringLiteral("foo"));
    // frameAt() gives the innermost frame at a position. Outside a table that is the root frame,
    // for which the cast returns null, so the ASSERT below also covers text that was read without
    // a table.
    auto* table = qobject_cast<QTextTable*>(document.frameAt(foo.position()));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("bar"));
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("1"));
}

// A long table is made once its last row is read: every cell keeps its text and formatting, and
// the table has exactly the rows of the file, also when it ends the page.
TEST(RtfReader, ManyRowTablesKeepEveryCellInPlace) {
    struct Case {
        int rows;
        bool textAfter;
    } cases[] = {{700, true}, {513, false}, {1, true}};
    // A long table with text after it, one that ends the page, and the smallest table there can
    // be.
    for (const Case& c : cases) {
        QByteArray rtf = "{\\rtf1 Before\\par\n";
        for (int r = 0; r < c.rows; ++r) {
            const QByteArray row = QByteArray::number(r);
            rtf += "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl r" + row + "c0\\cell";
            // Only the middle cell is italic, and its group ends before \cell, so formatting that
            // slips into a neighbouring cell is noticed.
            rtf += "\\intbl{\\i r" + row + "c1}\\cell\\intbl r" + row + "c2\\cell\\row\n";
        }
        // \pard ends the effect of \intbl; without it the last paragraph would still belong to the
        // table.
        rtf += c.textAfter ? "\\pard After\\par}" : "}";
        QTextDocument document;
        load(rtf, document);
        auto* table = qobject_cast<QTextTable*>(
            document.frameAt(blockWith(document, QStringLiteral("r0c0")).position()));
        ASSERT_NE(table, nullptr) << c.rows;
        ASSERT_EQ(table->rows(), c.rows);
        ASSERT_EQ(table->columns(), 3);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < 3; ++col) {
                const QTextBlock block = table->cellAt(r, col).firstCursorPosition().block();
                // ASSERT stops at the first wrong cell; with 700 rows of three cells, one shift
                // would otherwise give thousands of messages.
                ASSERT_EQ(block.text(), QStringLiteral("r%1c%2").arg(r).arg(col)) << c.rows;
                ASSERT_EQ(block.begin().fragment().charFormat().fontItalic(), col == 1);
            }
        }
        // lastPosition() is still inside the table, so one further is the paragraph behind it.
        // QTextDocument keeps such a paragraph even when nothing follows, which is why an empty
        // one in the root frame is expected for the 513 rows.
        const QTextBlock after = document.findBlock(table->lastPosition() + 1);
        EXPECT_EQ(document.frameAt(after.position()), document.rootFrame());
        EXPECT_EQ(after.text(), c.textAfter ? QStringLiteral("After") : QString());
    }
}

// A list goes on across a table: the paragraph before the table, those in its cells and those
// after it stay items of one list, also when the paragraph before the table is an empty item
// (the empty paragraph its mark leaves is merged into it).
TEST(RtfReader, ListsGoOnAcrossTables) {
    // The Word way to make a list: a table in the header defines it and \ls1 refers to it from a
    // paragraph.
    const QByteArray header =
        "{\\rtf1{\\*\\listtable{\\list\\listid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    // The RichEdit way: the numbering is given again in each paragraph and needs no table in the
    // header.
    const QByteArray pn = "{\\*\\pn\\pnlvlbody\\pndec}";
    struct Case {
        const char* name;
        QByteArray before; // the paragraphs before the table
        QByteArray item;   // what makes a paragraph an item
        int itemsBefore;
        const char* lastBefore; // the text of the paragraph right before the table
    } cases[] = {
        {"word list, an empty item", "\\pard\\ls1\\par", "\\ls1", 1, ""},
        {"word list, an item with text", "\\pard\\ls1 A\\par", "\\ls1", 1, "A"},
        {"word list, an empty item after one with text", "\\pard\\ls1 A\\par\\pard\\ls1\\par",
         "\\ls1", 2, ""},
        {"RichEdit list, an empty item", "\\pard" + pn + "\\par", pn, 1, ""},
        {"RichEdit list, an item with text", "\\pard" + pn + "A\\par", pn, 1, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // The \pard in the cell and the one after the row reset the paragraph, list included, so
        // the item markup is repeated after each of them.
        load(header + c.before + "\\trowd\\cellx1000\\pard\\intbl" + c.item + " B\\cell\\row" +
                 "\\pard" + c.item + " C\\par\\pard after}",
             document);
        const QTextBlock inCell = blockWith(document, QStringLiteral("B"));
        auto* table = qobject_cast<QTextTable*>(document.frameAt(inCell.position()));
        ASSERT_NE(table, nullptr);
        // The block before the table's first cell is the paragraph right above the table. If the
        // empty paragraph were not merged, this would be a block outside the list.
        const QTextBlock beforeTable = table->firstCursorPosition().block().previous();
        const QTextList* list = beforeTable.textList();
        // EXPECT lets the test go on with a null list, so the count below has to check for it.
        EXPECT_NE(list, nullptr);
        EXPECT_EQ(beforeTable.text(), QLatin1String(c.lastBefore));
        EXPECT_EQ(inCell.textList(), list);
        EXPECT_EQ(blockWith(document, QStringLiteral("C")).textList(), list);
        // The 2 stands for B in the cell and C after the table. With two items before the table,
        // the list must have four.
        EXPECT_EQ(list ? list->count() : 0, c.itemsBefore + 2);
        EXPECT_EQ(blockWith(document, QStringLiteral("after")).textList(), nullptr);
    }
}

// A row with more cells than the row definition gives widens the whole table; the new columns
// take the width of the last defined one, and shorter rows keep empty cells.
TEST(RtfReader, RowsWithMoreCellsWidenTheTable) {
    QTextDocument document;
    // The second row has no \trowd of its own and goes on with the definition of the first, which
    // has two cells, while it holds four.
    load("{\\rtf1 \\trowd\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row"
         "\\intbl c\\cell d\\cell e\\cell f\\cell\\row\\pard after\\par}",
         document);
    auto* table = qobject_cast<QTextTable*>(
        document.frameAt(blockWith(document, QStringLiteral("a")).position()));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 4);
    const QStringList texts = {QStringLiteral("a"), QStringLiteral("b"), QString(),
                               QString(),           QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e"), QStringLiteral("f")};
    // `texts` lists the cells row by row, four to a row: index 5 is row 1, column 1, which holds
    // "d". A null QString equals an empty one, so the padding cells of the first row compare as
    // empty.
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(table->cellAt(i / 4, i % 4).firstCursorPosition().block().text(), texts[i]) << i;
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 4);
    // \cellx gives right edges, so 1440 and 2880 make two columns of 1440 twips. The added columns
    // repeat the last width, and hence all four are equal.
    for (const QTextLength& width : widths)
        EXPECT_EQ(width, widths.first());
}

TEST(RtfReader, PicturesLoadAndKeepTheirBytes) {
    QTextDocument document;
    load(readFixture(QStringLiteral("rtf/minimal-pngblip.rtf")), document);
    // A picture takes up one U+FFFC character in the document, so it can be searched for like
    // text.
    const QTextCharFormat format = formatOf(document, QString(QChar::ObjectReplacementCharacter));
    ASSERT_TRUE(format.isImageFormat());
    // The name in the image format is the key under which the picture is stored as a resource of
    // the document.
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
            .value<QImage>();
    EXPECT_EQ(image.size(), QSize(32, 23));
    EXPECT_EQ(format.intProperty(TextAttributes::PictureKindProperty),
              int(TextAttributes::PictureKind::Png));
    // The image being shown is not enough: the bytes from the file stay with the format, here
    // recognised by the PNG signature.
    EXPECT_TRUE(format.property(TextAttributes::PictureBytes).toByteArray().startsWith("\x89PNG"));
}

TEST(RtfReader, MetafilesShowAPlaceholderAndKeepTheirBytes) {
    QTextDocument document;
    load("{\\rtf1 a{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 "
         "0102030405}b}",
         document);
    const QTextImageFormat format =
        formatOf(document, QString(QChar::ObjectReplacementCharacter)).toImageFormat();
    // Ten hex digits make five bytes; they are kept as they are even though the picture itself is
    // not drawn.
    EXPECT_EQ(format.property(TextAttributes::PictureBytes).toByteArray(),
              QByteArray("\x01\x02\x03\x04\x05"));
    // The goal sizes are in twips, 1440 to the inch: one inch wide gives 96 and half an inch high
    // gives 48.
    EXPECT_EQ(format.width(), 96.0);
    EXPECT_EQ(format.height(), 48.0);
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                     .value<QImage>()
                     .isNull());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("a\uFFFCb"));
}

struct Snippet {
    const char* name;
    const char* rtf;
    const char16_t* text;
};

class SnippetTextTest : public ::testing::TestWithParam<Snippet> {};

// The whole text has to match, so stray characters fail as surely as missing ones.
TEST_P(SnippetTextTest, ReadsTheText) {
    QTextDocument document;
    load(GetParam().rtf, document);
    EXPECT_EQ(RtfFile::plainTextOf(document), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, SnippetTextTest,
    ::testing::Values(
        Snippet{"escapes", R"({\rtf1 a\\b\{c\}d\~e\-f\_g})", u"a\\b{c}d\u00a0e\u00adf\u2011g"},
        Snippet{"named_characters",
                R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
                u"\u2014\u2013\u2018\u2019\u201c\u201d\u2022"},
        Snippet{"paragraphs_and_breaks", "{\\rtf1 one\\par two\\line three\\tab four\\page five}",
                u"one\r\ntwo\r\nthree\tfour\r\nfive"},
        Snippet{"unicode_skips_fallback", R"({\rtf1\uc1 \u8364?x\uc2\u8364\'80\'80y\uc0\u20013 z})",
                u"\u20acx\u20acy\u4e2dz"},
        Snippet{"negative_unicode", R"({\rtf1 {\uc1\u-3913 ?}})", u"\uf0b7"},
        Snippet{"ansicpg_bytes", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", u"\u041f\u0440\u0438"},
        Snippet{
            "font_charset_wins",
            R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'9a\f0 \'9a})",
            u"\u0161\u0161"},
        Snippet{"shift_jis_pairs",
                R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'93\'fa\'96\'7b})",
                u"\u65e5\u672c"},
        Snippet{"ignorable_and_info_skipped",
                R"({\rtf1{\info{\title T}{\author A}}{\*\unknown x}{\header H}{\footer F}body})",
                u"body"},
        Snippet{"binary_data_skipped", "{\\rtf1 a{\\*\\blob\\bin4 }}{x}b}", u"ab"},
        Snippet{"field_without_link_shows_result",
                R"({\rtf1 p{\field{\*\fldinst PAGE}{\fldrslt 7}}q})", u"p7q"},
        Snippet{"pntext_is_not_text", R"({\rtf1\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}item})",
                u"item"},
        Snippet{"cocoa_backslash_newline", "{\\rtf1 one\\\ntwo}", u"one\r\ntwo"},
        Snippet{"text_after_the_end_is_ignored", "{\\rtf1 in}out", u"in"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, UnderlineKindsAndVerticalPositions) {
    QTextDocument document;
    // Every letter stands in a run of its own with one attribute, switched off again before the
    // next, so a letter can serve as the needle and an attribute that carries over is noticed.
    load(
        R"({\rtf1 \ul a\ulnone \ulw b\ulnone \uldb c\ulnone \uld d\ulnone \ulwave e\ulnone \uldash f\ulnone \super g\nosupersub \sub h\nosupersub \caps i\caps0 \scaps j})",
        document);
    using TextAttributes::UnderlineKind;
    const std::pair<const char*, UnderlineKind> kinds[] = {
        {"a", UnderlineKind::Solid},  {"b", UnderlineKind::Word}, {"c", UnderlineKind::Double},
        {"d", UnderlineKind::Dotted}, {"e", UnderlineKind::Wave}, {"f", UnderlineKind::Dash}};
    for (const auto& [text, kind] : kinds)
        EXPECT_EQ(TextAttributes::underlineKind(formatOf(document, QLatin1String(text))), kind)
            << text;
    EXPECT_EQ(formatOf(document, QStringLiteral("g")).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(document, QStringLiteral("h")).verticalAlignment(),
              QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatOf(document, QStringLiteral("i")).fontCapitalization(), QFont::AllUppercase);
    EXPECT_EQ(formatOf(document, QStringLiteral("j")).fontCapitalization(), QFont::SmallCaps);
}

TEST(RtfReader, StyleSheetAppliesWhereUsed) {
    QTextDocument document;
    // Title has only \s1 and no formatting of its own, so what is checked on it has to come from
    // the stylesheet. \fs counts half-points: \fs40 is 20 points.
    load(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\stylesheet{\s0 Normal;}{\s1\qc\sb120\f1\fs40\b heading 1;}}\pard\s1 Title\par\pard\plain body})",
        document);
    const QTextBlock title = blockWith(document, QStringLiteral("Title"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.blockFormat().headingLevel(), 1);
    EXPECT_EQ(formatOf(document, QStringLiteral("Title")).fontPointSize(), 20.0);
    EXPECT_EQ(formatOf(document, QStringLiteral("Title")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Courier New")});
    // \pard and \plain take the paragraph and the characters back to their defaults, so nothing of
    // the style may remain on the text after the title.
    EXPECT_EQ(formatOf(document, QStringLiteral("body")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(blockWith(document, QStringLiteral("body")).blockFormat().headingLevel(), 0);
}

TEST(RtfReader, TheLastParagraphKeepsItsFormatting) {
    QTextDocument document;
    // No \par follows the last paragraph, so its alignment has to be applied when the input ends
    // and not only at a paragraph mark.
    load(R"({\rtf1 first\par\pard\qc\b last})", document);
    EXPECT_EQ(document.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(formatOf(document, QStringLiteral("last")).fontWeight(), QFont::Bold);
}

TEST(RtfReader, NotRtfIsRefused) {
    QTextDocument document;
    // Old content makes it visible that a refused read leaves an empty document and not the former
    // one.
    document.setPlainText(QStringLiteral("old"));
    QString error;
    EXPECT_FALSE(RtfReader::read("plain text", document, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(document.isEmpty());
}

} // namespace

// \rtlpar sets a paragraph right to left until \ltrpar or \pard; the writer keeps it.
TEST(RtfReader, RightToLeftParagraphsKeepTheirDirection) {
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read("{\\rtf1\\ansi\\pard\\rtlpar \\u1513?\\u1500?\\par"
                                "\\ltrpar Left\\par\\pard\\rtlpar x\\par\\pard y\\par}",
                                document));
    // A paragraph that is not right to left is expected as LayoutDirectionAuto, the value of a
    // format with no direction set, also after an explicit \ltrpar.
    const Qt::LayoutDirection expected[] = {Qt::RightToLeft, Qt::LayoutDirectionAuto,
                                            Qt::RightToLeft, Qt::LayoutDirectionAuto};
    QTextBlock block = document.begin();
    for (const Qt::LayoutDirection direction : expected) {
        // Stops before an invalid block is used if the reader made fewer paragraphs than expected.
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.blockFormat().layoutDirection(), direction) << block.text().toStdString();
        block = block.next();
    }
    const QByteArray written = RtfWriter::write(document);
    // One for each right-to-left paragraph. More would mean that the direction was also written
    // for the others.
    EXPECT_EQ(written.count("\\rtlpar"), 2) << written.constData();
    QTextDocument again;
    ASSERT_TRUE(RtfReader::read(written, again));
    EXPECT_EQ(again.begin().blockFormat().layoutDirection(), Qt::RightToLeft);
}
