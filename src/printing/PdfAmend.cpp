/*
 * Reads a whole PDF into memory, works out which objects to add or replace, and writes them after
 * the existing bytes in one append. PdfFile finds objects by scanning the text for their headers
 * and answers lookups by number; it never changes the bytes. amend collects the text of each new
 * or replaced object in one map keyed by number, and takes fresh numbers from a running counter.
 * Byte offsets are worked out only when that map is written out, so the order is fixed: number and
 * fill all objects, then the cross-reference section, then the trailer.
 */
#include "PdfAmend.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <map>

namespace {

// The functions here belong to no QObject, so the translation context is given by hand.
QString tr(const char* text) {
    return QCoreApplication::translate("PdfAmend", text);
}

// The objects of a PDF as Qt writes it: plain objects (no object streams) and a classic
// cross-reference table.
class PdfFile {
public:
    // Latin-1 turns each byte into exactly one character, so match positions in the string are
    // also byte offsets into m_bytes; a UTF-8 decoding would shift them after the first binary
    // byte. When a number occurs twice, the later match overwrites the earlier, as an object
    // redefined by a later update should.
    explicit PdfFile(QByteArray bytes) : m_bytes(std::move(bytes)) {
        static const QRegularExpression header(QStringLiteral("(?:^|[\\r\\n ])(\\d+) 0 obj\\b"));
        const QString latin = QString::fromLatin1(m_bytes);
        auto it = header.globalMatch(latin);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            m_objects[m.captured(1).toInt()] = m.capturedEnd(0);
        }
    }

    bool isEmpty() const { return m_objects.empty(); }
    const QByteArray& bytes() const { return m_bytes; }

    // The text of object `number` up to "endobj" (a stream's data included).
    QByteArray object(int number) const {
        // An unknown number, -1 included, gives empty text. Callers rely on this to follow a chain
        // of references without checking each link.
        const auto found = m_objects.find(number);
        if (found == m_objects.end())
            return {};
        const qsizetype end = m_bytes.indexOf("endobj", found->second);
        return m_bytes.mid(found->second, end < 0 ? -1 : end - found->second);
    }

    // The decoded data of stream object `number`.
    QByteArray stream(int number) const {
        const QByteArray text = object(number);
        qsizetype start = text.indexOf("stream");
        if (start < 0)
            return {};
        // Skips the keyword itself (6 bytes) and then one line end, either CR LF or a single
        // character, so that start is the first byte of data.
        start += 6;
        if (text.mid(start, 2) == "\r\n")
            start += 2;
        else if (start < text.size() && (text[start] == '\n' || text[start] == '\r'))
            ++start;
        qsizetype length = -1;
        static const QRegularExpression direct(QStringLiteral("/Length (\\d+)(?! \\d+ R)"));
        static const QRegularExpression indirect(QStringLiteral("/Length (\\d+) 0 R"));
        const QString dictionary = QString::fromLatin1(text.left(start));
        // The indirect form has to be tried first. On "/Length 12 0 R" the direct pattern can back
        // off to the single digit 1, after which its lookahead no longer sees " 0 R", and the
        // length would come out as 1.
        if (const auto m = indirect.match(dictionary); m.hasMatch())
            length = object(m.captured(1).toInt()).trimmed().toLongLong();
        else if (const auto d = direct.match(dictionary); d.hasMatch())
            length = d.captured(1).toLongLong();
        // Without a usable length, the data is taken to run up to the last "endstream".
        if (length < 0)
            length = text.lastIndexOf("endstream") - start;
        QByteArray data = text.mid(start, length);
        if (dictionary.contains(QStringLiteral("/FlateDecode")))
            data = inflate(data);
        return data;
    }

    // The object number a key of a dictionary names ("/Root 1 0 R"); -1 when none.
    static int reference(const QByteArray& dictionary, const char* key) {
        // Only generation 0 is matched, as in the object headers. The white space required after
        // the key keeps a longer key that begins the same way from matching.
        const QRegularExpression pattern(
            QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
        const auto m = pattern.match(QString::fromLatin1(dictionary));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The trailer dictionary of the last cross-reference section, and that section's offset.
    QByteArray trailer() const {
        // Both searches run from the end, so in a file that has been updated before, the newest
        // section counts. An empty result makes amend stop, since no /Root is found in it.
        const qsizetype at = m_bytes.lastIndexOf("trailer");
        const qsizetype end = m_bytes.lastIndexOf("startxref");
        return at < 0 || end < at ? QByteArray() : m_bytes.mid(at, end - at);
    }
    qint64 lastCrossReference() const {
        const qsizetype at = m_bytes.lastIndexOf("startxref");
        // Skips the 9 letters of "startxref" and takes the first line after it:
        // "startxref\n1234\n%%EOF" gives 1234.
        return at < 0 ? -1 : m_bytes.mid(at + 9, 24).trimmed().split('\n').value(0).toLongLong();
    }

    // The page objects in order, through the page tree from the catalog.
    std::vector<int> pages(int catalog) const {
        std::vector<int> out;
        collectPages(reference(object(catalog), "Pages"), out, 0);
        return out;
    }

    // The objects whose dictionary holds `text`.
    std::vector<int> objectsWith(const QByteArray& text) const {
        std::vector<int> out;
        for (const auto& [number, offset] : m_objects) {
            // The search stops at the stream's data, so bytes there cannot pass for a key. A
            // "stream" found beyond this object's "endobj" belongs to a later object and is
            // ignored.
            const qsizetype end = m_bytes.indexOf("endobj", offset);
            const qsizetype streamAt = m_bytes.indexOf("stream", offset);
            const qsizetype dictionaryEnd = streamAt >= 0 && streamAt < end ? streamAt : end;
            if (m_bytes.mid(offset, dictionaryEnd - offset).contains(text))
                out.push_back(number);
        }
        return out;
    }

private:
    void collectPages(int node, std::vector<int>& out, int depth) const {
        // The depth limit ends the descent when nodes of the tree refer back to one another.
        if (node < 0 || depth > 32)
            return;
        const QByteArray text = object(node);
        // A node without /Kids counts as a page. Kids are visited in the order they are listed,
        // which makes the index in the result the 0-based page number that headings use.
        if (!text.contains("/Kids")) {
            out.push_back(node);
            return;
        }
        const qsizetype open = text.indexOf('[', text.indexOf("/Kids"));
        const qsizetype close = text.indexOf(']', open);
        static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
        auto it = ref.globalMatch(QString::fromLatin1(text.mid(open, close - open)));
        while (it.hasNext())
            collectPages(it.next().captured(1).toInt(), out, depth + 1);
    }

    static QByteArray inflate(const QByteArray& packed) {
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            return {};
        QByteArray out;
        QByteArray chunk(64 * 1024, '\0');
        // zlib declares its input pointer non-const but only reads through it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        stream.avail_in = static_cast<uInt>(packed.size());
        int result = Z_OK;
        while (result == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = static_cast<uInt>(chunk.size());
            // The leading :: is needed because the member function hides zlib's function of the
            // same name. Output is appended before the result is looked at, so the last, partly
            // filled chunk is kept. The loop ends at the end of the stream, on damaged data or
            // when input runs out, and what was decoded until then is returned.
            result = ::inflate(&stream, Z_NO_FLUSH);
            out.append(chunk.constData(), chunk.size() - stream.avail_out);
        }
        inflateEnd(&stream);
        return out;
    }

    QByteArray m_bytes;
    std::map<int, qsizetype> m_objects; // number to the offset after "N 0 obj"
};

// A text string of the PDF: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray textString(const QString& text) {
    // "AB" becomes <FEFF00410042>. Hexadecimal needs no escaping of brackets or backslashes in the
    // text.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// A character beyond U+FFFF becomes its surrogate pair: U+1F600 gives D83DDE00.
QByteArray utf16Hex(char32_t c) {
    QByteArray hex;
    for (const QChar unit : QString::fromUcs4(&c, 1))
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The glyph ids a character map gives text for.
QSet<int> mappedGlyphs(const QByteArray& cmap) {
    QSet<int> glyphs;
    const QString text = QString::fromLatin1(cmap);
    // The third part, the target text, must be matched as well although it is not used; otherwise
    // the next match would start on it and read it as the start of a range. <0001> <0003> <0041>
    // yields glyphs 1, 2 and 3.
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression single(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<[0-9A-Fa-f]+>"));
    // After the split, a piece starts with "range" or "char" according to the kind of block it
    // opens; the text before the first block is passed over.
    for (const QString& section : text.split(QStringLiteral("beginbf"))) {
        if (section.startsWith(QStringLiteral("range"))) {
            auto it = range.globalMatch(section.left(section.indexOf(QStringLiteral("endbf"))));
            while (it.hasNext()) {
                const auto m = it.next();
                for (int g = m.captured(1).toInt(nullptr, 16);
                     g <= m.captured(2).toInt(nullptr, 16); ++g)
                    glyphs.insert(g);
            }
        } else if (section.startsWith(QStringLiteral("char"))) {
            auto it = single.globalMatch(section.left(section.indexOf(QStringLiteral("endbf"))));
            while (it.hasNext())
                glyphs.insert(it.next().captured(1).toInt(nullptr, 16));
        }
    }
    return glyphs;
}

// The number of glyphs of a TrueType font (its 'maxp' table).
int glyphCount(const QByteArray& font) {
    // A TrueType file starts with a 12-byte header, the table count at byte 4, followed by 16-byte
    // records with the tag at 0 and the table's offset at 8. The glyph count is at byte 4 of
    // 'maxp'. The result is 0 when the table is not found.
    if (font.size() < 12)
        return 0;
    const auto* d = reinterpret_cast<const uchar*>(font.constData());
    const int tables = qFromBigEndian<quint16>(d + 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const uchar* entry = d + 12 + 16 * i;
        if (QByteArray(reinterpret_cast<const char*>(entry), 4) == "maxp") {
            const quint32 offset = qFromBigEndian<quint32>(entry + 8);
            if (offset + 6 <= quint32(font.size()))
                return qFromBigEndian<quint16>(d + offset + 4);
        }
    }
    return 0;
}

QPainterPath glyphPath(const QRawFont& font, char32_t c) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    // Glyph 0 stands for a character the font lacks. It gives an empty path, as does a character
    // that needs several glyphs, and sameOutline never accepts an empty path.
    return glyphs.size() == 1 && glyphs.first() != 0 ? font.pathForGlyph(glyphs.first())
                                                     : QPainterPath();
}

// Whether two outlines are the same glyph: the same elements at the same places, give or take
// the rounding of two ways of reading one font (a glyph 64 pixels high may differ by a pixel
// here and there).
bool sameOutline(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount() || a.isEmpty())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element p = a.elementAt(i);
        const QPainterPath::Element q = b.elementAt(i);
        // The tolerance is in pixels at the size missingEntries uses for both outlines, so the two
        // values must be changed together.
        if (p.type != q.type || std::abs(p.x - q.x) > 1.5 || std::abs(p.y - q.y) > 1.5)
            return false;
    }
    return true;
}

// The character-map entries for the glyphs of one embedded font that Qt left without text,
// found by comparing their outlines with those of the wide characters drawn.
QByteArray missingEntries(const PdfFile& pdf, int type0Font, const QByteArray& cmap,
                          const QHash<char32_t, QFont>& wide) {
    const int descendant = [&] {
        const QByteArray font = pdf.object(type0Font);
        const qsizetype at = font.indexOf("/DescendantFonts");
        static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
        // The value is usually an array, as in "[7 0 R]", whose bracket PdfFile::reference does
        // not accept; hence the search for the first reference shortly after the key.
        const auto m = ref.match(QString::fromLatin1(font.mid(at, 64)));
        return at >= 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
    }();
    const int descriptor = PdfFile::reference(pdf.object(descendant), "FontDescriptor");
    const int file = PdfFile::reference(pdf.object(descriptor), "FontFile2");
    const QByteArray fontBytes = pdf.stream(file);
    const int glyphs = glyphCount(fontBytes);
    // A link missing anywhere from the font to its file ends here: the lookups pass on -1 and
    // empty data, and the count is 0.
    if (glyphs <= 0)
        return {};
    constexpr qreal kSize = 64;
    const QRawFont subset(fontBytes, kSize);
    if (!subset.isValid())
        return {};
    const QSet<int> mapped = mappedGlyphs(cmap);
    QByteArray entries;
    int count = 0;
    // Glyph 0 is the missing-glyph shape and gets no text. One beginbfchar block may hold at most
    // 100 entries.
    for (int g = 1; g < glyphs && count < 100; ++g) {
        if (mapped.contains(g))
            continue;
        const QPainterPath path = subset.pathForGlyph(quint32(g));
        if (path.isEmpty())
            continue;
        for (auto it = wide.constBegin(); it != wide.constEnd(); ++it) {
            QFont font = it.value();
            font.setPixelSize(int(kSize));
            // The first character whose outline fits takes the glyph, so a glyph gets at most one
            // entry. Glyph 26 drawn for U+1F600 gives "<001A> <D83DDE00>".
            if (sameOutline(glyphPath(QRawFont::fromFont(font), it.key()), path)) {
                entries += '<' + QByteArray::number(g, 16).rightJustified(4, '0').toUpper() +
                           "> <" + utf16Hex(it.key()) + ">\n";
                ++count;
                break;
            }
        }
    }
    if (entries.isEmpty())
        return {};
    return QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
}

} // namespace

bool PdfAmend::amend(const QString& path, const Amendments& amendments, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Errors::fail(error,
                            tr("the PDF could not be read again: %1").arg(file.errorString()));
    // The bytes read here set all later offsets, so the file must not change between this read and
    // the append below.
    const PdfFile pdf(file.readAll());
    file.close();
    const QByteArray trailer = pdf.trailer();
    const int root = PdfFile::reference(trailer, "Root");
    const qint64 previous = pdf.lastCrossReference();
    static const QRegularExpression sizePattern(QStringLiteral("/Size\\s+(\\d+)"));
    const auto sizeMatch = sizePattern.match(QString::fromLatin1(trailer));
    if (pdf.isEmpty() || root < 0 || previous < 0 || !sizeMatch.hasMatch())
        return Errors::fail(error, tr("the PDF's structure is not as expected"));
    // /Size is one more than the highest object number in use, hence the first free number. The
    // counter's final value becomes the new /Size.
    int next = sizeMatch.captured(1).toInt();

    // A key that already exists in the PDF replaces that object; the others are new.
    std::map<int, QByteArray> objects; // number to its text between "obj" and "endobj"
    const auto add = [&](const QByteArray& text) {
        objects[next] = text;
        return next++;
    };

    // The document information.
    QByteArray info = "<< /Producer " + textString(QStringLiteral("Varnel")) + " /Creator " +
                      textString(QStringLiteral("Varnel"));
    if (!amendments.title.isEmpty())
        info += " /Title " + textString(amendments.title);
    if (!amendments.author.isEmpty())
        info += " /Author " + textString(amendments.author);
    const int infoObject = add(info + " >>");

    // The outline: each heading under the last one of a higher level before it.
    const std::vector<int> pages = pdf.pages(root);
    QByteArray catalog = pdf.object(root).trimmed();
    if (!amendments.headings.empty() && !pages.empty() && catalog.endsWith(">>")) {
        struct Item {
            int number;
            int parent;
            int level;
            std::vector<int> children;
        };
        const int outlineRoot = next++;
        std::map<int, Item> items;
        items[outlineRoot] = {outlineRoot, -1, 0, {}};
        // The stack of headings still open to children, with the root kept at the bottom. For
        // levels 1, 3, 2 the second heading goes under the first; the third closes the second (3
        // >= 2) and also goes under the first.
        std::vector<int> open = {outlineRoot};
        for (const Heading& heading : amendments.headings) {
            while (open.size() > 1 && items[open.back()].level >= heading.level)
                open.pop_back();
            const int number = next++;
            items[number] = {number, open.back(), heading.level, {}};
            items[open.back()].children.push_back(number);
            open.push_back(number);
        }
        // Headings got ascending numbers in their own order and the root has the lowest, so
        // walking the map meets them in sequence and k stays in step. No other number may be drawn
        // for items in between.
        size_t k = 0;
        for (auto& [number, item] : items) {
            QByteArray text = "<< ";
            if (number == outlineRoot) {
                text += "/Type /Outlines ";
            } else {
                const Heading& heading = amendments.headings[k++];
                // A page number out of range is moved to the nearest existing page.
                const int page =
                    pages[size_t(std::clamp<int>(heading.page, 0, int(pages.size()) - 1))];
                text += "/Title " + textString(heading.title) + " /Parent " +
                        QByteArray::number(item.parent) + " 0 R /Dest [" +
                        QByteArray::number(page) + " 0 R /XYZ 0 " +
                        QByteArray::number(qRound(heading.top)) + " 0] ";
                const std::vector<int>& siblings = items[item.parent].children;
                const auto at = std::find(siblings.begin(), siblings.end(), number);
                if (at != siblings.begin())
                    text += "/Prev " + QByteArray::number(*(at - 1)) + " 0 R ";
                if (at + 1 != siblings.end())
                    text += "/Next " + QByteArray::number(*(at + 1)) + " 0 R ";
            }
            if (!item.children.empty())
                text += "/First " + QByteArray::number(item.children.front()) + " 0 R /Last " +
                        QByteArray::number(item.children.back()) + " 0 R /Count " +
                        QByteArray::number(number == outlineRoot ? int(amendments.headings.size())
                                                                 : int(item.children.size())) +
                        ' ';
            objects[number] = text + ">>";
        }
        // Takes off the closing ">>", which the condition above has made sure of, to add two keys.
        // The catalog keeps its number, so /Root stays the same.
        catalog.chop(2);
        catalog +=
            " /Outlines " + QByteArray::number(outlineRoot) + " 0 R /PageMode /UseOutlines >>";
        objects[root] = catalog;
    }

    // Text for the wide characters Qt's character maps leave out.
    if (!amendments.wideCharacters.isEmpty()) {
        for (const int font : pdf.objectsWith("/ToUnicode")) {
            const int map = PdfFile::reference(pdf.object(font), "ToUnicode");
            if (map < 0)
                continue;
            QByteArray cmap = pdf.stream(map);
            const QByteArray entries = missingEntries(pdf, font, cmap, amendments.wideCharacters);
            const qsizetype end = cmap.lastIndexOf("endcmap");
            if (entries.isEmpty() || end < 0)
                continue;
            // The new block must stand before "endcmap" to be part of the map.
            cmap.insert(end, entries);
            // The map is written back uncompressed, so its dictionary names no filter, and under
            // its old number, so the font object needs no change.
            objects[map] = "<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" +
                           cmap + "\nendstream";
        }
    }

    // The update: the objects, their cross-reference section and the trailer.
    QByteArray update = "\n";
    std::vector<std::pair<int, qint64>> offsets;
    for (const auto& [number, text] : objects) {
        // The offset counts from the start of the file and includes the line break that opens the
        // update.
        offsets.emplace_back(number, pdf.bytes().size() + update.size());
        update += QByteArray::number(number) + " 0 obj\n" + text + "\nendobj\n";
    }
    const qint64 crossReference = pdf.bytes().size() + update.size();
    update += "xref\n";
    // Each object gets a subsection of its own, as the numbers need not be consecutive. An entry
    // must be exactly 20 bytes, hence the padding to ten digits (1234 becomes 0000001234) and the
    // space before the line break.
    for (const auto& [number, offset] : offsets)
        update += QByteArray::number(number) + " 1\n" +
                  QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads readers to the earlier section for the objects not replaced here.
    update += "trailer\n<< /Size " + QByteArray::number(next) + " /Root " +
              QByteArray::number(root) + " 0 R /Info " + QByteArray::number(infoObject) +
              " 0 R /Prev " + QByteArray::number(previous) + " >>\nstartxref\n" +
              QByteArray::number(crossReference) + "\n%%EOF\n";
    // Appending keeps the old bytes in place, so the offsets in the earlier section still hold.
    // QFile buffers writes, so a full disk may show only at the flush.
    if (!file.open(QIODevice::Append) || file.write(update) != update.size() || !file.flush())
        return Errors::fail(error,
                            tr("the PDF could not be completed: %1").arg(file.errorString()));
    return true;
}
