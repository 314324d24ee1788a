/*
 * Pins down how bytes become text and back, and how text is cut into lines. Decoding takes valid
 * UTF-8 as such and reads anything else as Windows-1252; encoding prefers Windows-1252 and turns
 * to UTF-8 when a character does not fit. What must hold across both is that encoded text decodes
 * to itself. The two line functions are held to the same result.
 */
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

using namespace TextEncoding;

TEST(TextEncoding, DecodesUtf8Cp1252AndBom) {
    struct Case {
        // Invalid UTF-8 is no error: the whole input is then read one byte per character, so ED A0
        // 80 gives three characters.
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", QStringLiteral("plain")},
        {"caf\xC3\xA9", QStringLiteral("caf\u00E9")}, // valid UTF-8
        {"caf\xE9", QStringLiteral("caf\u00E9")},     // Windows-1252
        {"\x80 \x93quoted\x94", QStringLiteral("\u20AC \u201Cquoted\u201D")},
        {"\xEF\xBB\xBFna\xC3\xAFve", QStringLiteral("na\u00EFve")}, // byte-order mark
        {"\xC3", QStringLiteral("\u00C3")},                         // truncated sequence
        {"\xED\xA0\x80", QStringLiteral("\u00ED\u00A0\u20AC")},     // encoded surrogate
        {"\xC0\xAF", QStringLiteral("\u00C0\u00AF")},               // overlong form
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(TextEncoding, EncodesCp1252WhenEverythingFitsElseUtf8) {
    // Both characters exist in Windows-1252, as E9 and 80. The alpha below does not, which turns
    // the whole text to UTF-8, the e with its accent included.
    EXPECT_EQ(encode(QStringLiteral("caf\u00E9 \u20AC")), QByteArray("caf\xE9 \x80"));
    const QString greek = QStringLiteral("caf\u00E9 \u03B1");
    EXPECT_EQ(encode(greek), greek.toUtf8());
    EXPECT_EQ(decode(encode(greek)), greek);
}

TEST(TextEncoding, TextThatLooksLikeAByteOrderMarkInCp1252ReadsBackUnchanged) {
    // U+00EF U+00BB U+00BF are the bytes of the UTF-8 mark in Windows-1252; a stray 0xBF after
    // them keeps the whole from being valid UTF-8.
    const QString texts[] = {QStringLiteral("\u00EF\u00BB\u00BF\u00BFx"),
                             QStringLiteral("\u00EF\u00BB\u00BFabc")};
    // Written as Windows-1252 the second text would be EF BB BF 61 62 63, which reads as a mark
    // followed by "abc" and would lose three characters.
    for (const QString& text : texts)
        EXPECT_EQ(decode(encode(text)), text);
}

TEST(TextEncoding, EveryCp1252ByteRoundTrips) {
    // The range includes the bytes to which Windows-1252 assigns no character; they too need a
    // distinct character each to come back.
    for (int b = 0; b < 256; ++b) {
        const QChar ch = cp1252ToChar(static_cast<unsigned char>(b));
        EXPECT_EQ(charToCp1252(ch), b) << b;
    }
    // 0 to 255 are all real bytes, so "no such byte" needs a value outside that range.
    EXPECT_EQ(charToCp1252(QChar(0x03B1)), -1);
}

TEST(TextEncoding, TruncationNeverSplitsACharacter) {
    EXPECT_EQ(encodeTruncated(QStringLiteral("abc\u00E9"), 3), QByteArray("abc"));
    // "\u03B1" takes two bytes in UTF-8: a cut after three bytes keeps one whole letter.
    EXPECT_EQ(encodeTruncated(QStringLiteral("\u03B1\u03B2"), 3),
              QStringLiteral("\u03B1").toUtf8());
    // The emoji takes four bytes, so nothing fits in three. The "x" after it would fit, but the
    // result is a prefix of the text and skips nothing.
    EXPECT_EQ(encodeTruncated(QStringLiteral("\U0001F600x"), 3), QByteArray());
    EXPECT_EQ(encodeTruncated(QStringLiteral("abc"), 0), QByteArray());
}

TEST(TextEncoding, SplitsLinesAtEveryLineEnd) {
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")}));
    // A line end closes its line and opens no further one, so two line ends give two lines, not
    // three. Empty text has no lines at all.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\n")),
              (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextEncoding, WalksTheLinesSplitLinesGivesAndStopsWhenAsked) {
    // The second text reads as CR, CR LF, LF: three empty lines, because the pair counts as one
    // line end.
    for (const QString& text : {QStringLiteral("a\r\nb\nc\rd"), QStringLiteral("\r\r\n\n"),
                                QStringLiteral("one"), QStringLiteral("x\n\ny\r\n"), QString()}) {
        QStringList walked;
        TextEncoding::forEachLine(text, [&](qsizetype start, qsizetype length) {
            walked.append(text.mid(start, length));
            return true;
        });
        EXPECT_EQ(walked, splitLines(text)) << qPrintable(text);
    }
    QStringList walked;
    const QString text = QStringLiteral("a\nstop\nc");
    TextEncoding::forEachLine(text, [&](qsizetype start, qsizetype length) {
        walked.append(text.mid(start, length));
        // The callback sees a line before it can refuse to go on, so "stop" is in the list and "c"
        // is not.
        return walked.constLast() != QStringLiteral("stop");
    });
    EXPECT_EQ(walked, (QStringList{QStringLiteral("a"), QStringLiteral("stop")}));
}
