/*
 * Text arrives in small pieces through WriteHtml, waits in a buffer and leaves as finished lines
 * with needless tag pairs removed and addresses linked. The unfinished tail is held back because a
 * pair such as "<B></B>" or a single "<BR>" can be split over two calls. Two flags record what is
 * known about the buffer, so that plain text can be appended without another cleaning; code that
 * changes FBuffer must keep them in step. The destructor writes nothing out, so after the last
 * WriteHtml the caller has to fetch the rest with takeBuffer.
 */
#include "HtmlLineWriter.h"

#include <QStringList>

#include <array>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Marks the place where two tags touch. OptimizeHtml returns early on text without it, so a
// pattern given to AddPattern must contain "><" to be found reliably.
const QString kTagJoint = QStringLiteral("><");
const QString kListJoint = QStringLiteral("UL><");

// Character pairs removed only with the optimize option, in this order.
const std::array<const char*, 16> kOptimizePairs = {"<B></B>",
                                                    "<I></I>",
                                                    "<U></U>",
                                                    "</B><B>",
                                                    "</I><I>",
                                                    "</U><U>",
                                                    "<SUP></SUP>",
                                                    "<SUB></SUB>",
                                                    "<S></S>",
                                                    "</SUP><SUP>",
                                                    "</SUB><SUB>",
                                                    "</S><S>",
                                                    "<CENTER></CENTER>",
                                                    "</CENTER><CENTER>",
                                                    "<DIV ALIGN=right></DIV>",
                                                    "</DIV><DIV ALIGN=right>"};

const std::array<const char*, 7> kSizePatterns = {"<FONT SIZE=-2></FONT>", "<FONT SIZE=-1></FONT>",
                                                  "<FONT SIZE=+0></FONT>", "<FONT SIZE=+1></FONT>",
                                                  "<FONT SIZE=+2></FONT>", "<FONT SIZE=+3></FONT>",
                                                  "<FONT SIZE=+4></FONT>"};

void removeAll(QString& text, const QString& what) {
    if (!what.isEmpty())
        text.replace(what, QString());
}

} // namespace

QString ReplaceAll(const QString& text, const QString& find, const QString& repl) {
    // Qt matches an empty search text before and after each character, so without this return
    // `repl` would be inserted throughout the text.
    if (find.isEmpty())
        return text;
    QString result = text;
    result.replace(find, repl);
    return result;
}

HtmlLineWriter::HtmlLineWriter(bool optimize) : FOptimize(optimize) {
    if (FOptimize)
        for (const char* pattern : kSizePatterns)
            AddPattern(QString::fromLatin1(pattern));
}

// Each assignment takes Next out of the front element before that element is deleted, so the
// element's own destructor finds a null link and does not recurse.
HtmlLineWriter::~HtmlLineWriter() {
    // Unlink iteratively so a long pattern list cannot exhaust the stack.
    while (FPatterns)
        FPatterns = std::move(FPatterns->Next);
}

void HtmlLineWriter::AddPattern(const QString& pattern) {
    auto element = std::make_unique<slelem>();
    element->Pattern = pattern;
    // The old list must move into the new element before FPatterns takes that element; the other
    // way round the old list would be deleted.
    element->Next = std::move(FPatterns);
    FPatterns = std::move(element);
}

QStringList HtmlLineWriter::patterns() const {
    QStringList list;
    for (const slelem* e = FPatterns.get(); e; e = e->Next.get())
        list << e->Pattern;
    return list;
}

// One pass is not enough because a removal can bring two tags together: "<B><I></I></B>" loses
// "<I></I>" in the first pass and the resulting "<B></B>" in the second. Each change shortens the
// text, so the loop ends. Without the optimize option just the two list patterns are removed.
QString HtmlLineWriter::OptimizeHtml(const QString& text) const {
    static const QString emptyList = QStringLiteral("<UL></UL>");
    static const QString listJoint = QStringLiteral("</UL><UL>");
    QString current = text;
    while (true) {
        if (!current.contains(kTagJoint))
            return current; // every pattern is two adjacent tags
        if (!FOptimize && !current.contains(kListJoint))
            return current; // both list patterns hold "UL><"
        const QString before = current;
        if (FOptimize)
            for (const char* pair : kOptimizePairs)
                removeAll(current, QString::fromLatin1(pair));
        removeAll(current, emptyList);
        removeAll(current, listJoint);
        if (FOptimize)
            for (const slelem* e = FPatterns.get(); e; e = e->Next.get())
                removeAll(current, e->Pattern);
        if (current == before)
            return current;
    }
}

QString HtmlLineWriter::LinkUrls(const QString& line) {
    static const QString scheme = QStringLiteral("http://");
    QString result;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = line.indexOf(scheme, pos);
        if (start < 0)
            break;
        // An address runs to the next space, comma or "<", or to the end of the line, so a comma
        // after it stays outside the link.
        qsizetype end = start + scheme.size();
        while (end < line.size() && line[end] != u' ' && line[end] != u',' && line[end] != u'<')
            ++end;
        const QString address = line.mid(start, end - start);
        result += QStringView(line).mid(pos, start - pos);
        result += QStringLiteral("<A HREF=\"") + address + QStringLiteral("\">") + address +
                  QStringLiteral("</A>");
        // The search goes on in the source line after the address, so the copies just written into
        // `result` are not linked again.
        pos = end;
    }
    result += QStringView(line).mid(pos);
    return result;
}

// A "<P>" wins even over an earlier "<BR>": for "a<BR>b<P>c" the result is 9, which keeps
// "a<BR>b<P>" as one line. Without the "<P>" it would be 5.
qsizetype HtmlLineWriter::findCut(const QString& text, qsizetype from) {
    static const QString paragraph = QStringLiteral("<P>");
    static const QString lineBreak = QStringLiteral("<BR>");
    const qsizetype p = text.indexOf(paragraph, from);
    if (p >= 0)
        return p + paragraph.size();
    const qsizetype b = text.indexOf(lineBreak, from);
    return b >= 0 ? b + lineBreak.size() : -1;
}

void HtmlLineWriter::putLine(const QString& line) {
    FOutput += line;
    FOutput += kLineEnd;
}

void HtmlLineWriter::putLinkedLine(const QString& line) {
    putLine(LinkUrls(line));
}

QString HtmlLineWriter::takeBuffer() {
    QString rest = std::move(FBuffer);
    // A moved-from QString has no guaranteed content, hence the explicit clear. An empty buffer is
    // both plain and clean.
    FBuffer.clear();
    FBufferPlain = FBufferClean = true;
    return rest;
}

void HtmlLineWriter::WriteHtml(const QString& text) {
    if (text.isEmpty())
        return;
    if (FBufferClean && !text.contains(u'<') && !text.contains(u'>')) {
        // A clean buffer followed by text without tags is clean and holds no cut; it does not
        // end with a tag either, so nothing is put into the output.
        FBufferPlain = FBufferPlain && !text.contains(kTagJoint);
        FBuffer += text;
        return;
    }
    const qsizetype oldLength = FBuffer.size();
    // Neither "<B>" nor "</B>" holds "><", but appended one after the other they do. This has to
    // be tested before the append, while the end of the old buffer can still be seen.
    const bool joinsTags = oldLength > 0 && FBuffer.back() == u'>' && text.front() == u'<';
    FBuffer += text;

    QString cleaned;
    qsizetype searchFrom = 0;
    const bool plain = FBufferPlain && !joinsTags && !text.contains(kTagJoint);
    if (plain) {
        // Nothing to clean, and the old buffer held no cut.
        cleaned = FBuffer;
        // "<BR>" has four characters, so one completed by the new text starts at most three before
        // the join. With "ab<BR" waiting and ">" arriving, the search starts at 2 and finds it
        // there.
        searchFrom = qMax<qsizetype>(0, oldLength - 3);
    } else {
        cleaned = OptimizeHtml(FBuffer);
    }

    qsizetype cut = findCut(cleaned, searchFrom);
    if (cut < 0 && cleaned.size() <= 100) {
        FBufferPlain = plain || !FBuffer.contains(kTagJoint);
        // Cleaning only removes characters, so an equal length means that it changed nothing.
        FBufferClean = FBufferPlain || cleaned.size() == FBuffer.size();
        return; // the buffer keeps the text as written; the next call cleans it again
    }
    qsizetype lineStart = 0;
    while (cut >= 0) {
        putLinkedLine(cleaned.mid(lineStart, cut - lineStart));
        lineStart = cut;
        cut = findCut(cleaned, lineStart);
    }
    FBuffer = cleaned.mid(lineStart);
    FBufferPlain = plain || !FBuffer.contains(kTagJoint);
    // The tail is part of a cleaned text, so it holds none of the patterns.
    FBufferClean = true;

    const qsizetype n = FBuffer.size();
    // Written lines are not cleaned again, so a long buffer ending in "UL>" is held back: a
    // following "<UL>" may still cancel a "</UL>". The test looks at one letter, so other tags
    // ending in L or A wait as well.
    if (n > 100 && FBuffer.back() == u'>' && FBuffer[n - 2] != u'L' && FBuffer[n - 2] != u'A') {
        putLinkedLine(FBuffer);
        FBuffer.clear();
        FBufferPlain = FBufferClean = true;
    }
}
