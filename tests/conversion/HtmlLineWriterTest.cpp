/*
 * Pins how HtmlLineWriter turns a stream of HTML pieces into lines. WriteHtml appends to a buffer;
 * when it finds a place to cut, the finished part is cleaned of empty tag pairs, gets its links
 * and moves to output() with a CR LF, while the rest stays in buffer(). The tests therefore look
 * at both sides after a call. The cleaning, the linking and the free function ReplaceAll are also
 * called directly, apart from the buffering.
 */
#include "conversion/HtmlLineWriter.h"
#include "ConversionTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The last line gets its CR LF too, so the expected text ends exactly as output() does after a
// cut.
QString lines(std::initializer_list<const char*> list) {
    QString out;
    for (const char* line : list)
        out += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return out;
}

// The pieces go in as separate calls, so a cut has to be found in text joined over several calls.
void writeAll(HtmlLineWriter& w, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces)
        w.WriteHtml(QString::fromLatin1(piece));
}

TEST(HtmlLineWriter, PiecesBecomeOneLineAtLineBreak) {
    HtmlLineWriter w;
    writeAll(w, {"<B>", "x", "</B>", "<BR>"});
    EXPECT_EQ(w.output(), lines({"<B>x</B><BR>"}));
    EXPECT_TRUE(w.buffer().isEmpty());
}

TEST(HtmlLineWriter, EmptyTextChangesNothing) {
    HtmlLineWriter w;
    w.WriteHtml(QStringLiteral("<UL></UL>"));
    w.WriteHtml(QString());
    // Short, without a cut: the buffer keeps the text uncleaned until the next call.
    EXPECT_EQ(w.buffer(), QStringLiteral("<UL></UL>"));
    // Plain text without a break causes no cut here either, so the empty pair still stands in
    // front of the "a".
    w.WriteHtml(QStringLiteral("a"));
    EXPECT_EQ(w.buffer(), QStringLiteral("<UL></UL>a"));
    EXPECT_TRUE(w.output().isEmpty());
}

TEST(HtmlLineWriter, CutsAtParagraphFirstThenAtBreak) {
    HtmlLineWriter w;
    w.WriteHtml(QStringLiteral("a<BR>b<P>c<BR>d"));
    // The first "<P>" is cut before the earlier "<BR>"; the rest is then cut at its "<BR>".
    EXPECT_EQ(w.output(), lines({"a<BR>b<P>", "c<BR>"}));
    EXPECT_EQ(w.buffer(), QStringLiteral("d"));
}

// Length alone does not cut: after 150 calls with one character the whole run is still buffered.
// The "<BR>" then moves all of it out as one line.
TEST(HtmlLineWriter, LongPlainTextStaysInBuffer) {
    HtmlLineWriter w;
    const QString text(150, u'x');
    for (QChar c : text)
        w.WriteHtml(QString(c));
    EXPECT_TRUE(w.output().isEmpty());
    EXPECT_EQ(w.buffer(), text);
    w.WriteHtml(QStringLiteral("<BR>"));
    EXPECT_EQ(w.output(), text + QStringLiteral("<BR>\r\n"));
}

// With 120 characters in front the text is long enough to be cut, so the ending alone decides.
// "</B>" and "</LI>" allow the cut; list tags and a link end hold it back, and "x" is no tag to
// cut after.
TEST(HtmlLineWriter, LongRunIsCutAfterATagUnlessListOrLinkEnd) {
    struct Case {
        const char* ending;
        bool written;
    } cases[] = {{"</B>", true},   {"</LI>", true}, {"<UL>", false},
                 {"</UL>", false}, {"</A>", false}, {"x", false}};
    for (const Case& c : cases) {
        HtmlLineWriter w;
        const QString text = QString(120, u'y') + QString::fromLatin1(c.ending);
        w.WriteHtml(text);
        if (c.written) {
            EXPECT_EQ(w.output(), text + QStringLiteral("\r\n")) << c.ending;
            EXPECT_TRUE(w.buffer().isEmpty()) << c.ending;
        } else {
            EXPECT_TRUE(w.output().isEmpty()) << c.ending;
            EXPECT_EQ(w.buffer(), text) << c.ending;
        }
    }
}

// This works without the optimize flag. Removing the middle "</UL><UL>" brings the next two tags
// together, so three nested pairs need three removals; a single pass over the text would leave
// tags behind.
TEST(HtmlLineWriter, ListPairsCleanAwayOverPasses) {
    HtmlLineWriter plain;
    EXPECT_EQ(plain.OptimizeHtml(QStringLiteral("</UL></UL></UL><UL><UL><UL>")), QString());
    EXPECT_EQ(plain.OptimizeHtml(QStringLiteral("<UL><UL></UL></UL>x")), QStringLiteral("x"));
}

// Both joints go: the empty pair "<B></B>" and the needless close and reopen "</B><B>". With all
// of them removed only the four letters remain.
TEST(HtmlLineWriter, CharacterPairsGoOnlyWithOptimize) {
    const QString text =
        QStringLiteral("<B></B><I></I><U></U>a</B><B>b</I><I>c</U><U><SUP></SUP><SUB></SUB><S></S>"
                       "</SUP><SUP></SUB><SUB></S><S><CENTER></CENTER></CENTER><CENTER>"
                       "<DIV ALIGN=right></DIV></DIV><DIV ALIGN=right>d");
    HtmlLineWriter plain;
    EXPECT_EQ(plain.OptimizeHtml(text), text);
    HtmlLineWriter optimizing(true);
    EXPECT_EQ(optimizing.OptimizeHtml(text), QStringLiteral("abcd"));

    // The same rule seen through WriteHtml: the line is cleaned when the "<BR>" cuts it, and the
    // empty bold pair survives there only without the flag.
    HtmlLineWriter w;
    writeAll(w, {"<B>", "</B>", "<BR>"});
    EXPECT_EQ(w.output(), lines({"<B></B><BR>"}));
    HtmlLineWriter o(true);
    writeAll(o, {"<B>", "</B>", "<BR>"});
    EXPECT_EQ(o.output(), lines({"<BR>"}));
}

// AddPattern puts its pattern at the front, so the sizes stand from +4 down to -2 and a later
// colour pattern comes before them. Without the flag the list starts empty.
TEST(HtmlLineWriter, PatternListStartsWithSizesNewestFirst) {
    HtmlLineWriter plain;
    EXPECT_TRUE(plain.patterns().isEmpty());
    HtmlLineWriter w(true);
    const QStringList expected = {
        QStringLiteral("<FONT SIZE=+4></FONT>"), QStringLiteral("<FONT SIZE=+3></FONT>"),
        QStringLiteral("<FONT SIZE=+2></FONT>"), QStringLiteral("<FONT SIZE=+1></FONT>"),
        QStringLiteral("<FONT SIZE=+0></FONT>"), QStringLiteral("<FONT SIZE=-1></FONT>"),
        QStringLiteral("<FONT SIZE=-2></FONT>")};
    EXPECT_EQ(w.patterns(), expected);
    w.AddPattern(QStringLiteral("<FONT COLOR=\"#FF0000\"></FONT>"));
    EXPECT_EQ(w.patterns().first(), QStringLiteral("<FONT COLOR=\"#FF0000\"></FONT>"));
    EXPECT_EQ(
        w.OptimizeHtml(QStringLiteral("a<FONT SIZE=+1></FONT><FONT COLOR=\"#FF0000\"></FONT>b")),
        QStringLiteral("ab"));
    // Patterns are applied front to back: the newest one first.
    HtmlLineWriter order(true);
    // The two patterns compete for "<Y>". The newer one runs first and leaves "<X>"; in the
    // opposite order "<X><Y>" would go first and leave "</Z>".
    order.AddPattern(QStringLiteral("<X><Y>"));
    order.AddPattern(QStringLiteral("<Y></Z>"));
    EXPECT_EQ(order.OptimizeHtml(QStringLiteral("<X><Y></Z>")), QStringLiteral("<X>"));
}

TEST(HtmlLineWriter, LinkUrls) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"see http://example.com more text",
         "see <A HREF=\"http://example.com\">http://example.com</A> more text"},
        {"end http://example.com/a.html.",
         "end <A HREF=\"http://example.com/a.html.\">http://example.com/a.html.</A>"},
        {"http://a.b,next", "<A HREF=\"http://a.b\">http://a.b</A>,next"},
        {"x http://a.b<BR>", "x <A HREF=\"http://a.b\">http://a.b</A><BR>"},
        {"http://a http://b",
         "<A HREF=\"http://a\">http://a</A> <A HREF=\"http://b\">http://b</A>"},
        {"no link https://x", "no link https://x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlLineWriter::LinkUrls(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
}

TEST(HtmlLineWriter, WrittenLinesGetLinks) {
    HtmlLineWriter w;
    w.WriteHtml(QStringLiteral("go http://x.org now<BR>"));
    EXPECT_EQ(w.output(), lines({"go <A HREF=\"http://x.org\">http://x.org</A> now<BR>"}));
}

// The search goes on behind the inserted text. Otherwise replacing "a" by "aa" would find its own
// result again without end. An empty search text leaves the input as it is.
TEST(HtmlLineWriter, ReplaceAllDoesNotRescanInsertedText) {
    EXPECT_EQ(ReplaceAll(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaaaaa"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("abab"), QStringLiteral("ab"), QString()), QString());
    EXPECT_EQ(ReplaceAll(QStringLiteral("x"), QString(), QStringLiteral("y")), QStringLiteral("x"));
}

} // namespace
