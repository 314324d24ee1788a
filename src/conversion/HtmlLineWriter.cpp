/*
 * Gathers small pieces of HTML in a buffer, cleans them and turns them into finished output lines.
 * WriteHtml appends a piece, has OptimizeHtml strip removable tag pairs, cuts the result with
 * findCut and sends each line through LinkUrls to the output. Two flags record what is known of
 * the buffer, so that text without adjacent tags skips the cleaning. An unfinished tail stays in
 * the buffer until takeBuffer fetches it; putLine writes straight to the output, ahead of such a
 * tail.
 */
#include "HtmlLineWriter.h"

#include <QStringList>

#include <array>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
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

// An empty `find` returns the text as it is, because QString::replace would match it between all
// characters and insert `repl` at each spot.
QString ReplaceAll(const QString& text, const QString& find, const QString& repl) {
    if (find.isEmpty())
        return text;
    QString result = text;
    result.replace(find, repl);
    return result;
}

HtmlLineWriter::HtmlLineWriter(bool optimize) : m_optimize(optimize) {
    if (m_optimize)
        for (const char* pattern : kSizePatterns)
            AddPattern(QString::fromLatin1(pattern));
}

HtmlLineWriter::~HtmlLineWriter() {
    // Unlink iteratively so a long pattern list cannot exhaust the stack.
    while (m_patterns)
        m_patterns = std::move(m_patterns->Next);
}

// A pattern must contain "><": OptimizeHtml returns early on text without it, and WriteHtml does
// not clean such text at all. The old list moves into the new element before that element becomes
// the head.
void HtmlLineWriter::AddPattern(const QString& pattern) {
    auto element = std::make_unique<slelem>();
    element->Pattern = pattern;
    element->Next = std::move(m_patterns);
    m_patterns = std::move(element);
}

QStringList HtmlLineWriter::patterns() const {
    QStringList list;
    for (const slelem* e = m_patterns.get(); e; e = e->Next.get())
        list << e->Pattern;
    return list;
}

// A removal can bring a new pair together, so the passes repeat. With optimize, "<B><I></I></B>"
// loses its inner pair in the first pass and "<B></B>" in the second. The loop ends because each
// pass that changes anything shortens the text.
QString HtmlLineWriter::OptimizeHtml(const QString& text) const {
    static const QString emptyList = QStringLiteral("<UL></UL>");
    static const QString listJoint = QStringLiteral("</UL><UL>");
    QString current = text;
    while (true) {
        if (!current.contains(kTagJoint))
            return current; // every pattern is two adjacent tags
        if (!m_optimize && !current.contains(kListJoint))
            return current; // both list patterns hold "UL><"
        const QString before = current;
        if (m_optimize)
            for (const char* pair : kOptimizePairs)
                removeAll(current, QString::fromLatin1(pair));
        removeAll(current, emptyList);
        removeAll(current, listJoint);
        if (m_optimize)
            for (const slelem* e = m_patterns.get(); e; e = e->Next.get())
                removeAll(current, e->Pattern);
        if (current == before)
            return current;
    }
}

// The search runs over `line` and not over `result`, so the address repeated inside the inserted
// link is not wrapped again. A space, a comma, a "<" or the end of the line ends an address.
QString HtmlLineWriter::LinkUrls(const QString& line) {
    static const QString scheme = QStringLiteral("http://");
    QString result;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = line.indexOf(scheme, pos);
        if (start < 0)
            break;
        qsizetype end = start + scheme.size();
        while (end < line.size() && line[end] != u' ' && line[end] != u',' && line[end] != u'<')
            ++end;
        const QString address = line.mid(start, end - start);
        result += QStringView(line).mid(pos, start - pos);
        result += QStringLiteral("<A HREF=\"") + address + QStringLiteral("\">") + address +
                  QStringLiteral("</A>");
        pos = end;
    }
    result += QStringView(line).mid(pos);
    return result;
}

// A "<P>" wins even over an earlier "<BR>": "a<BR>b<P>c" gives 9, so the line break stays inside
// the line.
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
    m_output += line;
    m_output += kLineEnd;
}

void HtmlLineWriter::putLinkedLine(const QString& line) {
    putLine(LinkUrls(line));
}

// A moved-from QString has an unspecified value, hence the explicit clear. Both flags return to
// true because an empty buffer holds nothing to clean.
QString HtmlLineWriter::takeBuffer() {
    QString rest = std::move(m_buffer);
    m_buffer.clear();
    m_bufferPlain = m_bufferClean = true;
    return rest;
}

void HtmlLineWriter::WriteHtml(const QString& text) {
    if (text.isEmpty())
        return;
    if (m_bufferClean && !text.contains(u'<') && !text.contains(u'>')) {
        // A clean buffer followed by text without tags is clean and holds no cut; it does not
        // end with a tag either, so nothing is put into the output.
        m_bufferPlain = m_bufferPlain && !text.contains(kTagJoint);
        m_buffer += text;
        return;
    }
    const qsizetype oldLength = m_buffer.size();
    // A "><" can arise where two pieces meet, "<B>" followed by "</B>", and then neither piece
    // shows it. This must be tested before the append changes the buffer's last character.
    const bool joinsTags = oldLength > 0 && m_buffer.back() == u'>' && text.front() == u'<';
    m_buffer += text;

    QString cleaned;
    qsizetype searchFrom = 0;
    const bool plain = m_bufferPlain && !joinsTags && !text.contains(kTagJoint);
    if (plain) {
        // Nothing to clean, and the old buffer held no cut.
        cleaned = m_buffer;
        // A cut tag may straddle the seam with up to three of its characters in the old buffer:
        // "abc<BR" plus ">" searches from 3 and cuts at 7.
        searchFrom = qMax<qsizetype>(0, oldLength - 3);
    } else {
        cleaned = OptimizeHtml(m_buffer);
    }

    qsizetype cut = findCut(cleaned, searchFrom);
    if (cut < 0 && cleaned.size() <= 100) {
        m_bufferPlain = plain || !m_buffer.contains(kTagJoint);
        // Cleaning just removes text, so an equal length proves that nothing was removed.
        m_bufferClean = m_bufferPlain || cleaned.size() == m_buffer.size();
        return; // the buffer keeps the text as written; the next call cleans it again
    }
    qsizetype lineStart = 0;
    while (cut >= 0) {
        putLinkedLine(cleaned.mid(lineStart, cut - lineStart));
        lineStart = cut;
        cut = findCut(cleaned, lineStart);
    }
    m_buffer = cleaned.mid(lineStart);
    m_bufferPlain = plain || !m_buffer.contains(kTagJoint);
    m_bufferClean = true;

    const qsizetype n = m_buffer.size();
    // A long run without a cut is put once it ends with a tag. Tags ending in L or A, such as
    // "<UL>" or "</A>", hold it back; a final "<UL>" can thus still vanish together with a "</UL>"
    // from the next call.
    if (n > 100 && m_buffer.back() == u'>' && m_buffer[n - 2] != u'L' && m_buffer[n - 2] != u'A') {
        putLinkedLine(m_buffer);
        m_buffer.clear();
        m_bufferPlain = m_bufferClean = true;
    }
}
