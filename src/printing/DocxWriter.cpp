// The manuscript as a Word document (Office Open XML): the smallest package Word and
// LibreOffice open, with the page setup, document defaults, a footer with the page number,
// the core properties, heading styles, paragraph and run properties, lists, links and pictures.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"
#include "ZipPackage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;
using ManuscriptMarkup::escapeXml;

// Starts every XML part built here. The parts are written as UTF-8, which this line declares.
const QString kXmlDeclaration =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
// Declared once on the root of the document, header and footer parts, so the fragments built by
// textRuns(), pictureRun() and the others can use the prefixes w, r, wp, a and pic without
// declaring them.
const QString kWordNamespaces = QStringLiteral(
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"");
// An inch has 914400 of these units, and 914400 / 96 = 9525; a picture 200 pixels wide is 1905000
// units wide.
constexpr int kEmuPerUnit = 9525; // English metric units per pixel at 96 dots per inch
// These two must equal the w:abstractNumId values spelled out in numbering(): 1 holds the bullets,
// 2 the numbers.
constexpr int kBulletList = 1;    // abstract numbering ids of numbering.xml
constexpr int kNumberedList = 2;

// A twip is 1/1440 inch: 25.4 mm gives 1440, and the 210 mm width of A4 gives 11905.5, rounded to
// 11906.
int mmToTwips(qreal mm) {
    return qRound(mm / 25.4 * 1440);
}

// Every part of the package needs a content type, by its extension (Default) or by its name
// (Override). A part added in finish() therefore needs an entry here as well, and a picture format
// other than png or jpg needs its own Default. `headers` must be true exactly when finish() writes
// the two header parts.
QString contentTypes(bool headers) {
    const QString headerTypes =
        headers
            ? QStringLiteral("<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
                             "<Override PartName=\"/word/header2.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>")
            : QString();
    return kXmlDeclaration +
           QStringLiteral(
               "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" "
               "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Default Extension=\"png\" ContentType=\"image/png\"/>"
               "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>"
               "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
               "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
               "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>"
               "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
               "<Override PartName=\"/docProps/core.xml\" "
               "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>") +
           headerTypes + QStringLiteral("</Types>");
}

// The entry points of the package: a reader finds the main document and the core properties
// through these targets, so they must match the part names used in finish().
QString packageRelationships() {
    return kXmlDeclaration +
           QStringLiteral(
               "<Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
               "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
               "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
               "</Relationships>");
}

// The title and author as the package's core properties.
QString coreProperties(const QString& title, const QString& author, const QString& language) {
    // A field without a value is left out rather than written empty.
    QString fields;
    if (!title.isEmpty())
        fields += QStringLiteral("<dc:title>%1</dc:title>").arg(escapeXml(title));
    if (!author.isEmpty())
        fields += QStringLiteral("<dc:creator>%1</dc:creator>").arg(escapeXml(author));
    if (!language.isEmpty())
        fields += QStringLiteral("<dc:language>%1</dc:language>").arg(escapeXml(language));
    return kXmlDeclaration +
           QStringLiteral("<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/"
                          "package/2006/metadata/core-properties\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</cp:coreProperties>")
               .arg(fields);
}

// The footer: the page number, centred.
QString footer() {
    // The page number is a field in pieces: begin, the PAGE instruction, separate, a cached
    // result, end. The "1" is only the cached result, which the word processor replaces with the
    // real number.
    return kXmlDeclaration +
           QStringLiteral("<w:ftr %1><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                          "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                          "<w:r><w:t>1</w:t></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:ftr>")
               .arg(kWordNamespaces);
}

// The running header of a standard manuscript: "Surname / Short title / " and the page number,
// on the right.
QString runningHeader(const QString& prefix) {
    // The preserved space keeps the blank at the end of the prefix before the number. Both strings
    // go in through one arg() call, so a "%1" or "%2" inside the prefix is not taken for a place
    // marker. The cached result is 2 because the first page shows the empty header instead.
    return kXmlDeclaration +
           QStringLiteral("<w:hdr %1><w:p><w:pPr><w:pStyle w:val=\"Header\"/>"
                          "<w:jc w:val=\"right\"/></w:pPr>"
                          "<w:r><w:t xml:space=\"preserve\">%2</w:t></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                          "<w:r><w:t>2</w:t></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:hdr>")
               .arg(kWordNamespaces, escapeXml(prefix));
}

// The empty header of the title page.
QString emptyHeader() {
    // A header part must hold at least one block, hence the empty paragraph.
    return kXmlDeclaration + QStringLiteral("<w:hdr %1><w:p/></w:hdr>").arg(kWordNamespaces);
}

// The section: paper, margins and the footer; a standard manuscript has the running header
// instead, and none on its title page.
QString sectionProperties(const Manuscript::PageSetup& setup, bool standardManuscript) {
    const QSizeF paper = setup.paperMm();
    // The relationship ids named here are defined in documentRelationships(), where the two header
    // ids exist only for a standard manuscript, under the same condition as here.
    const QString references =
        standardManuscript
            ? QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>"
                             "<w:headerReference w:type=\"first\" r:id=\"rIdFirstHeader\"/>")
            : QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>");
    // The schema wants the references first and w:titlePg after the margins, so %8 stands at the
    // front although it is filled late. Each single arg() fills the lowest marker left: the seven
    // numbers take %1 to %7, and the final call fills %8 and %9 together. Header and footer share
    // one distance from the paper's edge: a bottom margin of 25 mm less a footer distance of 10 mm
    // gives 15 mm, or 850 twips, and a negative result becomes 0. Without w:titlePg the "first"
    // header would not be used.
    return QStringLiteral("<w:sectPr>%8"
                          "<w:pgSz w:w=\"%1\" w:h=\"%2\"/>"
                          "<w:pgMar w:top=\"%3\" w:right=\"%4\" w:bottom=\"%5\" w:left=\"%6\" "
                          "w:header=\"%7\" w:footer=\"%7\" w:gutter=\"0\"/>%9</w:sectPr>")
        .arg(mmToTwips(paper.width()))
        .arg(mmToTwips(paper.height()))
        .arg(mmToTwips(setup.margins.top()))
        .arg(mmToTwips(setup.margins.right()))
        .arg(mmToTwips(setup.margins.bottom()))
        .arg(mmToTwips(setup.margins.left()))
        .arg(mmToTwips(std::max<qreal>(0, setup.margins.bottom() - setup.footerDistance)))
        .arg(references, standardManuscript ? QStringLiteral("<w:titlePg/>") : QString());
}

// The document defaults (the body font, its size and language) and the styles.
QString styles(const Manuscript::PageSetup& setup, bool standardManuscript) {
    const QString font = escapeXml(setup.bodyFont);
    // The document defaults apply wherever neither a style nor a run says otherwise. Sizes are in
    // half points, so a body size of 11.5 points is written as 23.
    QString xml =
        kXmlDeclaration +
        QStringLiteral("<w:styles "
                       "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                       "2006/main\">"
                       "<w:docDefaults><w:rPrDefault><w:rPr>"
                       "<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:eastAsia=\"%1\" w:cs=\"%1\"/>"
                       "<w:sz w:val=\"%2\"/><w:szCs w:val=\"%2\"/>"
                       "<w:lang w:val=\"%3\" w:eastAsia=\"%3\" w:bidi=\"ar-SA\"/>"
                       "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>")
            .arg(font)
            .arg(qRound(setup.bodyPoints * 2))
            .arg(escapeXml(setup.language)) +
        QStringLiteral("<w:style w:type=\"character\" w:styleId=\"Hyperlink\">"
                       "<w:name w:val=\"Hyperlink\"/><w:rPr><w:color w:val=\"0563C1\"/>"
                       "<w:u w:val=\"single\"/></w:rPr></w:style>"
                       "<w:style w:type=\"paragraph\" w:styleId=\"Header\">"
                       "<w:name w:val=\"header\"/><w:basedOn w:val=\"Normal\"/>"
                       "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
                       "<w:ind w:firstLine=\"0\"/></w:pPr></w:style>");
    // Line spacing counts in 240ths of a line, so 480 is double, and 720 twips are half an inch.
    // Title, Header and the headings are based on Normal and inherit its first-line indent; they
    // set it back to 0, as centred text would otherwise stand off centre.
    if (standardManuscript) {
        // Double spaced, ragged right, each paragraph's first line indented half an inch;
        // headings and the title in the body font and size.
        xml += QStringLiteral(
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
            "<w:name w:val=\"Normal\"/><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" "
            "w:line=\"480\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/>"
            "<w:jc w:val=\"left\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Title\">"
            "<w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:ind w:firstLine=\"0\"/><w:jc w:val=\"center\"/></w:pPr></w:style>");
        // Outline levels count from 0, so Heading1 has level 0 and Heading6 level 5. Six styles
        // are enough because beginNode() limits the level to 1 to 6; a wider range there needs
        // more styles here and in the loop below.
        for (int level = 1; level <= 6; ++level)
            xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\">"
                                  "<w:name w:val=\"heading %1\"/><w:basedOn w:val=\"Normal\"/>"
                                  "<w:next w:val=\"Normal\"/><w:pPr><w:keepNext/>"
                                  "<w:spacing w:after=\"480\"/><w:ind w:firstLine=\"0\"/>"
                                  "<w:jc w:val=\"center\"/><w:outlineLvl w:val=\"%2\"/></w:pPr>"
                                  "</w:style>")
                       .arg(level)
                       .arg(level - 1);
        return xml + QStringLiteral("</w:styles>");
    }
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
                          "<w:name w:val=\"Normal\"/><w:pPr><w:spacing w:after=\"120\"/>"
                          "</w:pPr></w:style>"
                          "<w:style w:type=\"paragraph\" w:styleId=\"Title\">"
                          "<w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
                          "<w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                          "<w:rPr><w:b/><w:sz w:val=\"56\"/></w:rPr></w:style>");
    // In half points: 20, 16, 14, 13, 12 and 12 points for Heading1 to Heading6. The array must
    // have an entry for each level of the loop.
    const int halfPoints[] = {40, 32, 28, 26, 24, 24};
    for (int level = 1; level <= 6; ++level)
        xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\">"
                              "<w:name w:val=\"heading %1\"/><w:basedOn w:val=\"Normal\"/>"
                              "<w:next w:val=\"Normal\"/><w:pPr><w:keepNext/>"
                              "<w:spacing w:before=\"240\" w:after=\"120\"/>"
                              "<w:outlineLvl w:val=\"%2\"/></w:pPr>"
                              "<w:rPr><w:b/><w:sz w:val=\"%3\"/></w:rPr></w:style>")
                   .arg(level)
                   .arg(level - 1)
                   .arg(halfPoints[level - 1]);
    return xml + QStringLiteral("</w:styles>");
}

// The nine levels a Word list can have, 0 to 8; paragraphProperties() limits the level to the same
// range. Level 2 of a numbered list gets the text "%3.", which is Word's own marker for the count
// at that level, and a left indent of 720 * 3 = 2160 twips. The four values go in through one
// arg() call because chained calls would take the inserted "%1." for a place marker and overwrite
// it.
QString numberingLevels(bool numbered) {
    QString xml;
    for (int level = 0; level < 9; ++level)
        xml += QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"1\"/>"
                              "<w:numFmt w:val=\"%2\"/><w:lvlText w:val=\"%3\"/>"
                              "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"%4\" "
                              "w:hanging=\"360\"/></w:pPr></w:lvl>")
                   .arg(QString::number(level),
                        numbered ? QStringLiteral("decimal") : QStringLiteral("bullet"),
                        numbered ? QStringLiteral("%") + QString::number(level + 1) + u'.'
                                 : QStringLiteral("•"),
                        QString::number(720 * (level + 1)));
    return xml;
}

// One numbering instance per list of the pages, each counting from 1: `abstractIds` holds the
// abstract numbering (bullets or numbers) of instance 1, 2, ...
QString numbering(const std::vector<int>& abstractIds) {
    // The abstract definitions come before the instances, as the schema requires. Instances only
    // point at them, so all bulleted lists share one look and all numbered lists another.
    QString xml =
        kXmlDeclaration +
        QStringLiteral("<w:numbering "
                       "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                       "main\">") +
        QStringLiteral("<w:abstractNum w:abstractNumId=\"1\">") + numberingLevels(false) +
        QStringLiteral("</w:abstractNum><w:abstractNum w:abstractNumId=\"2\">") +
        numberingLevels(true) + QStringLiteral("</w:abstractNum>");
    // Ids start at 1 because Word reads numbering id 0 as "no list". With `abstractIds` holding 2,
    // 1, 2 the instances 1 and 3 are numbered and instance 2 has bullets; numberingOf() hands out
    // ids by the same rule.
    for (size_t k = 0; k < abstractIds.size(); ++k) {
        xml += QStringLiteral("<w:num w:numId=\"%1\"><w:abstractNumId w:val=\"%2\"/>")
                   .arg(k + 1)
                   .arg(abstractIds[k]);
        // Instances of one abstract numbering otherwise share a running count: after a list of
        // three items the next numbered list would start at 4.
        for (int level = 0; level < 9; ++level)
            xml += QStringLiteral("<w:lvlOverride w:ilvl=\"%1\"><w:startOverride w:val=\"1\"/>"
                                  "</w:lvlOverride>")
                       .arg(level);
        xml += QStringLiteral("</w:num>");
    }
    return xml + QStringLiteral("</w:numbering>");
}

// Left and unset alignment give an empty string, and the caller then writes no w:jc, so the
// paragraph style decides. "both" is the schema's word for justified.
QString alignmentValue(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("both");
    return {};
}

// Qt's layout units are taken as 96 to the inch, like the pictures' pixels: 1440 / 96 = 15 twips
// each, so an indent of 48 units is 720 twips.
int unitsToTwips(qreal units) {
    return qRound(units * 15.0);
}

// Turns plain text into runs that all carry the same `runProperties`, which is a finished w:rPr
// element or empty. Tabs and line separators are elements in Word, not characters, so they split
// the text: "ab", a tab and "cd" become three runs. Empty text gives no run.
QString textRuns(const QString& text, const QString& runProperties) {
    QString xml;
    QString pending;
    // Writes the text collected so far. It has to run before each tab or break, to keep the order,
    // and once after the loop for the rest.
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        xml += QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
                   .arg(runProperties, escapeXml(pending));
        pending.clear();
    };
    for (const QChar c : text) {
        if (c == QChar::LineSeparator || c == u'\t') {
            flush();
            xml += QStringLiteral("<w:r>%1%2</w:r>")
                       .arg(runProperties,
                            c == u'\t' ? QStringLiteral("<w:tab/>") : QStringLiteral("<w:br/>"));
        } else if (c != QChar::ObjectReplacementCharacter) {
            // Object replacement characters are dropped: Qt puts one where a picture stands, and
            // blockRuns() writes the picture itself.
            pending += c;
        }
    }
    flush();
    return xml;
}

// "#ff8000" becomes "FF8000", the form Word expects, without the hash. An unset brush gives an
// empty string, which tells the caller to write no colour; black that was set on purpose still
// gives "000000".
QString colourValue(const QBrush& brush) {
    return brush.style() == Qt::NoBrush ? QString()
                                        : brush.color().name(QColor::HexRgb).mid(1).toUpper();
}

// A run's properties in the order Word's schema gives them. `rightToLeft` for the runs of a
// right-to-left paragraph, `language` the language its script names.
QString runProperties(const QTextCharFormat& format, bool link, bool rightToLeft,
                      const QString& language) {
    // Only what the format sets is written; the rest comes from the styles and document defaults.
    // When adding a property, insert it at its place in the schema's sequence, not at the end.
    QString xml;
    if (link)
        xml += QStringLiteral("<w:rStyle w:val=\"Hyperlink\"/>");
    // w:rFonts takes one name per script, so the first family is used and the fallbacks are
    // dropped. The name is repeated for all four script groups, so that text in any script uses
    // it.
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        xml += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:eastAsia=\"%1\" "
                              "w:cs=\"%1\"/>")
                   .arg(escapeXml(families.first()));
    // Word's bold is on or off: weights from Bold up are bold, and a lighter one such as DemiBold
    // is written as regular.
    if (format.fontWeight() >= QFont::Bold)
        xml += QStringLiteral("<w:b/><w:bCs/>");
    if (format.fontItalic())
        xml += QStringLiteral("<w:i/><w:iCs/>");
    if (format.fontStrikeOut())
        xml += QStringLiteral("<w:strike/>");
    if (const QString colour = colourValue(format.foreground()); !colour.isEmpty())
        xml += QStringLiteral("<w:color w:val=\"%1\"/>").arg(colour);
    // A format without a point size reports 0, and the size is then left to the style. Otherwise
    // it is doubled into half points: 10.5 becomes 21.
    if (format.fontPointSize() > 0)
        xml += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>")
                   .arg(qRound(format.fontPointSize() * 2));
    if (format.fontUnderline())
        xml += QStringLiteral("<w:u w:val=\"single\"/>");
    // Written as shading because Word's highlight property accepts only a fixed set of named
    // colours.
    if (const QString colour = colourValue(format.background()); !colour.isEmpty())
        xml +=
            QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(colour);
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        xml += QStringLiteral("<w:vertAlign w:val=\"superscript\"/>");
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        xml += QStringLiteral("<w:vertAlign w:val=\"subscript\"/>");
    // A run marked this way is formatted from the complex-script properties, which is why w:bCs,
    // w:iCs, w:szCs and the w:cs font are written beside their plain counterparts above.
    if (rightToLeft)
        xml += QStringLiteral("<w:rtl/>");
    if (!language.isEmpty())
        xml += QStringLiteral("<w:lang w:bidi=\"%1\"/>").arg(language);
    // An empty result means the run gets no w:rPr element at all.
    return xml.isEmpty() ? xml : QStringLiteral("<w:rPr>%1</w:rPr>").arg(xml);
}

// The language of a right-to-left script as Word names it.
QString wordBidiLanguage(const QString& language) {
    // Only these two codes gain a region; others, an empty one included, pass through unchanged.
    if (language == u"ar")
        return QStringLiteral("ar-SA");
    if (language == u"he")
        return QStringLiteral("he-IL");
    return language;
}

// Builds the document in one pass. titlePage(), beginNode() and page() append paragraphs to
// m_body, while links, pictures and lists are collected in vectors whose positions supply the ids
// written into the body. finish() comes last: it turns those vectors into the relationship and
// numbering parts, so their order must not change once a body fragment refers to them. Page breaks
// are never written directly but wait in m_breakPending for the next paragraph.
class DocxWriter : public Manuscript::LaidOutWriter {
public:
    // Title and author are kept in both layouts, as finish() also needs them for the core
    // properties. Either way a break is left waiting, so that the text after the title page starts
    // on a new page.
    void titlePage(const QString& title, const QString& author) override {
        m_title = title;
        m_author = author;
        if (m_layout.standardManuscript()) {
            m_breakPending = true; // the title page itself is written in finish(), once the
            return;                // word count is known
        }
        m_body +=
            paragraph(QStringLiteral("<w:pStyle w:val=\"Title\"/>"), textRuns(title, QString()));
        if (!author.isEmpty())
            m_body +=
                paragraph(QStringLiteral("<w:jc w:val=\"center\"/>"), textRuns(author, QString()));
        m_breakPending = true;
    }

    void beginNode(const NodeStart& node) override {
        // A page break only sets the flag, so a break asked for right after the title page does
        // not add a blank page. A scene break writes its mark as a paragraph of its own, with the
        // first-line indent cancelled to keep it centred; a break still waiting goes onto that
        // mark.
        if (node.breakBefore == NodeBreak::Page)
            m_breakPending = true;
        else if (node.breakBefore == NodeBreak::Scene)
            m_body +=
                paragraph(QStringLiteral("<w:ind w:firstLine=\"0\"/><w:jc w:val=\"center\"/>"),
                          textRuns(m_layout.sceneMark, QString()));
        // Without a heading a waiting break stays pending, and the first paragraph of the node's
        // text takes it.
        if (!node.heading)
            return;
        // Limits the level to the six heading styles that styles() defines: 0 becomes 1, and 9
        // becomes 6.
        QString properties =
            QStringLiteral("<w:pStyle w:val=\"Heading%1\"/>").arg(qBound(1, node.level, 6));
        if (node.chapter && m_layout.standardManuscript()) {
            // The heading a third of the way down its page.
            const qreal below = m_setup.paperMm().height() / 3 - m_setup.margins.top();
            // The space counts from the top margin, so the margin is taken off the third: on A4
            // with a margin of 25.4 mm, 297 / 3 - 25.4 = 73.6 mm, or 4173 twips. A margin larger
            // than a third of the page gives 0.
            properties += QStringLiteral("<w:spacing w:before=\"%1\"/>")
                              .arg(mmToTwips(std::max<qreal>(0, below)));
        }
        m_body += paragraph(properties, textRuns(node.title, QString()));
    }

    void page(QTextDocument& page) override {
        // The keys are addresses of list objects owned by the page. A list of a later page could
        // get the same address and would then carry on the old list's numbering. m_numberings is
        // not cleared, since its ids run through the whole document.
        m_listIds.clear(); // the lists of the page before are gone
        ManuscriptMarkup::PageParts parts;
        // A block's length counts its separator, so an empty block has length 1. The comparison
        // with page.begin() keeps the only paragraph of an empty page, which is still written and
        // can take a waiting page break.
        parts.paragraph = [&](const QTextBlock& block) {
            // An empty last paragraph is the page's end, not a line of its own.
            if (block.length() <= 1 && !block.next().isValid() && block != page.begin())
                return;
            m_body += paragraph(paragraphProperties(block), blockRuns(page, block));
        };
        // The callback passes `parts` on, so the cells of the table use the same callbacks and
        // tables inside cells are written by recursion. `parts` is captured by reference and must
        // outlive the walk, as it does here.
        parts.table = [&](const QTextTable& table) { writeTable(table, parts); };
        ManuscriptMarkup::walkPage(page, parts);
    }

    // Call it after the last page: the numbering and relationship parts list what the paragraphs
    // have referred to by then. The document part is joined from four pieces: the opening tags,
    // the title page of a standard manuscript, the collected body, and the section properties,
    // which must be the last element of the body.
    bool finish(const QString& outPath, QString* error) override {
        const bool manuscript = m_layout.standardManuscript();
        ZipPackage package;
        package.add(QStringLiteral("[Content_Types].xml"), contentTypes(manuscript).toUtf8());
        package.add(QStringLiteral("_rels/.rels"), packageRelationships().toUtf8());
        package.add(
            QStringLiteral("word/document.xml"),
            {(kXmlDeclaration + QStringLiteral("<w:document %1><w:body>").arg(kWordNamespaces))
                 .toUtf8(),
             manuscriptTitlePage().toUtf8(), m_body.take(),
             (sectionProperties(m_setup, manuscript) + QStringLiteral("</w:body></w:document>"))
                 .toUtf8()});
        package.add(QStringLiteral("word/_rels/document.xml.rels"),
                    documentRelationships().toUtf8());
        package.add(QStringLiteral("word/styles.xml"), styles(m_setup, manuscript).toUtf8());
        // The same condition decides the header entries in contentTypes(), sectionProperties() and
        // documentRelationships(). The four must agree, or the package would name parts it does
        // not contain. The footer part is written in both layouts, though a standard manuscript's
        // section does not refer to it.
        if (manuscript) {
            package.add(QStringLiteral("word/header1.xml"),
                        runningHeader(m_layout.headerPrefix).toUtf8());
            package.add(QStringLiteral("word/header2.xml"), emptyHeader().toUtf8());
        }
        package.add(QStringLiteral("word/numbering.xml"), numbering(m_numberings).toUtf8());
        package.add(QStringLiteral("word/footer1.xml"), footer().toUtf8());
        package.add(QStringLiteral("docProps/core.xml"),
                    coreProperties(m_title, m_author, m_setup.language).toUtf8());
        // PNG and JPEG data is compressed already, so it is stored as it is. The names are those
        // that documentRelationships() gives as targets.
        for (const auto& [name, bytes] : m_media)
            package.add(QStringLiteral("word/media/") + name, bytes,
                        ZipPackage::Compression::Store);
        return package.write(outPath, error);
    }

private:
    // The title page of a standard manuscript: the author's name and contact at the top left, the
    // word count at the top right, the title, "by" and the author centred half way down.
    QString manuscriptTitlePage() const {
        // The title is also empty when titlePage() was never called, so a manuscript without a
        // title page gets none here.
        if (!m_layout.standardManuscript() || m_title.isEmpty())
            return {};
        // Overrides the double spacing and the first-line indent that the Normal style of a
        // standard manuscript would give the author and contact lines.
        const QString single = QStringLiteral(
            "<w:spacing w:line=\"240\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"0\"/>");
        const int textWidth = mmToTwips(m_setup.textWidthMm());
        const QString words = Manuscript::wordCountText(m_layout.wordCount);
        // One line holds both corners: the author at the left, then a tab to a right-aligned stop
        // at the text's right edge, where the word count ends. A text width of 159.2 mm puts the
        // stop at 9026 twips. These paragraphs are written out here rather than through
        // paragraph(), so they neither take nor clear the waiting page break.
        QString xml = QStringLiteral("<w:p><w:pPr><w:tabs><w:tab w:val=\"right\" w:pos=\"%1\"/>"
                                     "</w:tabs>%2</w:pPr>%3<w:r><w:tab/></w:r>%4</w:p>")
                          .arg(textWidth)
                          .arg(single, textRuns(m_author, QString()), textRuns(words, QString()));
        if (!m_layout.contact.isEmpty())
            xml += QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>")
                       .arg(single, textRuns(m_layout.contact, QString()));
        // Half way down the page: below the margin, less the two lines above and the title's own.
        const qreal lineMm = m_setup.bodyPoints / 72.0 * 25.4;
        // The lines counted are the author's, the contact's if there is one, and the title's own.
        // On A4 with a top margin of 25.4 mm and 12-point text without a contact: 148.5 - 25.4 - 2
        // * 4.23 = 114.6 mm, written as 6499 twips. The value may turn negative on very small
        // paper and is then written as 0.
        const qreal down = m_setup.paperMm().height() / 2 - m_setup.margins.top() -
                           (m_layout.contact.isEmpty() ? 2 : 3) * lineMm;
        xml += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Title\"/><w:spacing w:before=\"%1\"/>"
                              "</w:pPr>%2</w:p>")
                   .arg(mmToTwips(std::max<qreal>(0, down)))
                   .arg(textRuns(m_title, QString()));
        // Without an author both lines are left out, so that "by" does not stand alone.
        if (!m_author.isEmpty())
            xml += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr>%1</w:p>"
                                  "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr>%2</w:p>")
                       .arg(textRuns(QCoreApplication::translate("DocxWriter", "by"), QString()),
                            textRuns(m_author, QString()));
        return xml;
    }

    // A paragraph; a page break waiting from before goes onto it.
    QString paragraph(QString properties, const QString& runs) {
        // The first paragraph built after a break was asked for takes it and clears the flag. As a
        // property of that paragraph the break needs no empty paragraph of its own. Putting it in
        // front also keeps the schema's order, in which it precedes numbering, spacing, indent and
        // alignment.
        if (m_breakPending) {
            properties.prepend(QStringLiteral("<w:pageBreakBefore/>"));
            m_breakPending = false;
        }
        // The style comes first in a paragraph's properties.
        if (properties.contains(QStringLiteral("<w:pStyle"))) {
            // Cuts the style element out and puts it in front. With a waiting break, the
            // properties of a heading arrive as w:pageBreakBefore, then w:pStyle, and leave the
            // other way round. The search for the closing "/>" begins at the style, as it would
            // otherwise find the end of the break element; the 2 covers those two characters.
            const int start = properties.indexOf(QStringLiteral("<w:pStyle"));
            const int end = properties.indexOf(QStringLiteral("/>"), start) + 2;
            const QString style = properties.mid(start, end - start);
            properties.remove(start, end - start);
            properties.prepend(style);
        }
        return QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(properties, runs);
    }

    // A table with single borders; merged cells span columns (gridSpan) and rows (vMerge).
    void writeTable(const QTextTable& table, const ManuscriptMarkup::PageParts& parts) {
        // A table has no page-break property, and the waiting break would otherwise end up on the
        // first paragraph inside its first cell.
        if (m_breakPending) // a page break goes onto a paragraph of its own before the table
            m_body += paragraph(QString(), QString());
        const QList<int> widths = columnWidths(table);
        m_body += QStringLiteral(
            "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
            "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
            "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
            "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/>"
            "</w:tblBorders></w:tblPr><w:tblGrid>");
        for (const int width : widths)
            m_body += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(width);
        m_body += QStringLiteral("</w:tblGrid>");
        for (int row = 0; row < table.rows(); ++row) {
            m_body += QStringLiteral("<w:tr>");
            for (int column = 0; column < table.columns(); ++column) {
                // For a position covered by a merged cell Qt returns that same cell, whose row()
                // and column() name its top left corner. Take a cell at row 0, column 0 spanning
                // two rows and two columns: at (0, 0) it is written in full, (0, 1) and (1, 1) are
                // skipped by the column test, and (1, 0) becomes a continuation cell.
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.column() != column)
                    continue; // inside a cell spanning columns
                int width = 0;
                // A spanning cell is as wide as its columns together: over columns of 3000 and
                // 2000 twips it gets 5000.
                for (int c = column; c < column + cell.columnSpan() && c < widths.size(); ++c)
                    width += widths.at(c);
                QString properties =
                    QStringLiteral("<w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(width);
                if (cell.columnSpan() > 1)
                    properties +=
                        QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(cell.columnSpan());
                // Word has no row span, so each row below the start needs a cell of its own that
                // continues the merge. It repeats the width and column span of the first one and
                // holds only the empty paragraph that a cell must have; the contents were written
                // with the first row.
                if (cell.row() != row) { // below the start of a cell spanning rows
                    m_body += QStringLiteral("<w:tc><w:tcPr>%1<w:vMerge/></w:tcPr><w:p/></w:tc>")
                                  .arg(properties);
                    continue;
                }
                if (cell.rowSpan() > 1)
                    properties += QStringLiteral("<w:vMerge w:val=\"restart\"/>");
                m_body += QStringLiteral("<w:tc><w:tcPr>%1</w:tcPr>").arg(properties);
                // The cell's paragraphs and inner tables come back through the callbacks set up in
                // page() and are appended to m_body, so they land between the tags written before
                // and after this call.
                ManuscriptMarkup::walkCell(cell, parts);
                if (m_body.endsWith("</w:tbl>"))
                    m_body += QStringLiteral("<w:p/>"); // a cell ends with a paragraph
                m_body += QStringLiteral("</w:tc>");
            }
            m_body += QStringLiteral("</w:tr>");
        }
        m_body += QStringLiteral("</w:tbl>");
    }

    // The widths of the table's columns in twips: fixed widths as given, the rest sharing the
    // text width.
    QList<int> columnWidths(const QTextTable& table) const {
        const int textWidth = mmToTwips(m_setup.textWidthMm());
        const QList<QTextLength> constraints = table.format().columnWidthConstraints();
        // At least 1, as the text width is divided by it below.
        const int columns = std::max(1, table.columns());
        QList<int> widths;
        for (int column = 0; column < columns; ++column) {
            const bool fixed = column < constraints.size() &&
                               constraints.at(column).type() == QTextLength::FixedLength;
            // A fixed width of 200 units becomes 3000 twips, and no fixed column is narrower than
            // 1. Any other column, one with a percentage included, gets the text width divided by
            // the number of columns, rounded down: 9026 twips over four columns are 2256 each.
            widths << (fixed ? std::max(1, unitsToTwips(constraints.at(column).rawValue()))
                             : textWidth / columns);
        }
        return widths;
    }

    // The numbering instance of a list of the page: its own, so each list counts from 1.
    int numberingOf(const QTextList* list) {
        // The first paragraph of a list registers it and the later ones find it here, so that they
        // all share one instance and count on.
        const auto found = m_listIds.find(list);
        if (found != m_listIds.end())
            return found->second;
        // Qt's list styles are negative numbers running from ListDisc (-1) down, with ListDecimal
        // at -4 and the letters and Roman numerals below it. "At most ListDecimal" therefore means
        // any counted style, and all of these are written with decimal numbers.
        const bool numbered = list->format().style() <= QTextListFormat::ListDecimal;
        m_numberings.push_back(numbered ? kNumberedList : kBulletList);
        // The size after the append is the id, so ids count from 1 and match the k + 1 that
        // numbering() writes.
        const int id = static_cast<int>(m_numberings.size());
        m_listIds.emplace(list, id);
        return id;
    }

    // Gives a block's direct properties in the schema's order: numbering, w:bidi, indent,
    // alignment. That order is why w:bidi is written separately in each branch instead of once at
    // the end.
    QString paragraphProperties(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        QString xml;
        const bool rightToLeft = ManuscriptMarkup::isRightToLeft(block);
        if (const QTextList* list = block.textList()) {
            // Qt counts list indents from 1 and Word counts levels from 0, so indent 1 is level 0,
            // and deeper ones stop at 8. The block's own margins are not written here, as the
            // numbering level sets the indent.
            xml +=
                QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"%2\"/></w:numPr>")
                    .arg(qBound(0, list->format().indent() - 1, 8))
                    .arg(numberingOf(list));
            if (rightToLeft)
                xml += QStringLiteral("<w:bidi/>");
        } else if (format.leftMargin() > 0 || format.textIndent() != 0) {
            if (rightToLeft)
                xml += QStringLiteral("<w:bidi/>");
            // Word has no negative first-line indent but a separate hanging one: -24 units become
            // -360 twips and are written as w:hanging="360". A block with neither margin nor
            // indent does not reach this branch and keeps its style's indent, which is half an
            // inch in a standard manuscript.
            const int first = unitsToTwips(format.textIndent());
            xml += QStringLiteral("<w:ind w:left=\"%1\" %2/>")
                       .arg(unitsToTwips(format.leftMargin()))
                       .arg(first >= 0 ? QStringLiteral("w:firstLine=\"%1\"").arg(first)
                                       : QStringLiteral("w:hanging=\"%1\"").arg(-first));
        } else if (rightToLeft) {
            xml += QStringLiteral("<w:bidi/>");
        }
        const QString alignment = alignmentValue(format.alignment());
        if (!alignment.isEmpty())
            xml += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(alignment);
        return xml;
    }

    // Writes the block's fragments, the stretches of text with one format, in reading order. In a
    // right-to-left block all text runs are marked as such, with one language found from the whole
    // block's text; elsewhere the language stays empty and no w:lang is written.
    QString blockRuns(const QTextDocument& page, const QTextBlock& block) {
        const bool rightToLeft = ManuscriptMarkup::isRightToLeft(block);
        const QString language =
            rightToLeft ? wordBidiLanguage(ManuscriptMarkup::scriptLanguage(block.text()))
                        : QString();
        QString xml;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Tested before the text is used, because the text of a picture's fragment is only an
            // object replacement character, which textRuns() would drop.
            if (format.isImageFormat()) {
                xml += pictureRun(ManuscriptMarkup::pictureOf(page, format.toImageFormat()));
                continue;
            }
            const QString href = ManuscriptMarkup::linkOf(format);
            const QString runs = textRuns(
                fragment.text(), runProperties(format, !href.isEmpty(), rightToLeft, language));
            if (href.isEmpty()) {
                xml += runs;
            } else {
                // The link is appended first, so the size is its number: the first is rIdLink1,
                // the id documentRelationships() gives it. An address used twice is listed twice,
                // and a link whose formatting changes half way becomes two hyperlinks. The runs
                // are filled in last, so a "%2" in the text is left alone.
                m_links.push_back(href);
                xml += QStringLiteral("<w:hyperlink r:id=\"rIdLink%1\">%2</w:hyperlink>")
                           .arg(m_links.size())
                           .arg(runs);
            }
        }
        return xml;
    }

    QString pictureRun(const ManuscriptMarkup::Picture& picture) {
        // A picture without data leaves no trace: it takes no number, so the numbers stay in step
        // with m_media.
        if (picture.bytes.isEmpty())
            return {};
        // The position in m_media plus 1 ties everything together: the file name (image1.png), the
        // drawing's id and the relationship id rIdImage1. documentRelationships() recounts the
        // vector in the same order, so entries may only be added at the end.
        const int number = static_cast<int>(m_media.size()) + 1;
        const QString name = QStringLiteral("image%1.%2").arg(number).arg(picture.extension);
        m_media.emplace_back(name, picture.bytes);
        // Rounded to 64 bits because the units are small: a 32-bit number would overflow at some
        // 225,000 pixels.
        const qint64 cx = qRound64(picture.width * kEmuPerUnit);
        const qint64 cy = qRound64(picture.height * kEmuPerUnit);
        // Each arg() replaces every occurrence of its marker, so the size appears alike in
        // wp:extent and a:ext, and the number in all the ids.
        return QStringLiteral(
                   "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                   "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"Picture %3\"/>"
                   "<a:graphic><a:graphicData "
                   "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                   "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"%4\"/><pic:cNvPicPr/>"
                   "</pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage%3\"/><a:stretch>"
                   "<a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
                   "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                   "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                   "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
            .arg(cx)
            .arg(cy)
            .arg(number)
            .arg(name);
    }

    QString documentRelationships() const {
        // Links the document part to its neighbours; the targets are relative to the word folder.
        // The ids are those that sectionProperties(), blockRuns() and pictureRun() write into the
        // document, so a change to an id has to be made on both sides.
        QString xml = kXmlDeclaration +
                      QStringLiteral(
                          "<Relationships "
                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/"
                          "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                          "<Relationship Id=\"rIdNumbering\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/numbering\" Target=\"numbering.xml\"/>"
                          "<Relationship Id=\"rIdFooter\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/footer\" Target=\"footer1.xml\"/>");
        if (m_layout.standardManuscript())
            xml += QStringLiteral("<Relationship Id=\"rIdHeader\" "
                                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/header\" Target=\"header1.xml\"/>"
                                  "<Relationship Id=\"rIdFirstHeader\" "
                                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/header\" Target=\"header2.xml\"/>");
        // Marked external, since a target is otherwise taken for a part of the package. The
        // address sits in an attribute and is escaped, as a plain "&" between query parameters
        // would make the XML invalid.
        for (size_t k = 0; k < m_links.size(); ++k)
            xml += QStringLiteral("<Relationship Id=\"rIdLink%1\" "
                                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/hyperlink\" Target=\"%2\" "
                                  "TargetMode=\"External\"/>")
                       .arg(k + 1)
                       .arg(escapeXml(m_links[k]));
        // Counts from 1 in the order of m_media, as pictureRun() did when it chose the ids.
        int number = 0;
        for (const auto& media : m_media)
            xml += QStringLiteral("<Relationship Id=\"rIdImage%1\" "
                                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/image\" Target=\"media/%2\"/>")
                       .arg(++number)
                       .arg(media.first);
        return xml + QStringLiteral("</Relationships>");
    }

    QString m_title;
    QString m_author;
    // The paragraphs and tables so far, already encoded as UTF-8. The title page of a standard
    // manuscript is not in it; finish() puts that in front.
    ManuscriptMarkup::Utf8Text m_body;
    std::vector<std::pair<QString, QByteArray>> m_media; // file name under word/media, bytes
    std::vector<QString> m_links;                        // hyperlink targets, rIdLink1 ...
    std::vector<int> m_numberings; // the abstract numbering of numbering instance 1, 2 ...
    std::map<const QTextList*, int> m_listIds; // the numbering instance of each list of the page
    // True while a page break waits for its paragraph. Only paragraph() clears it, so several
    // requests in a row make one break, and a request with nothing after it makes none.
    bool m_breakPending = false;
};

} // namespace

// The only way to get this writer from outside, since the class itself is local to this source
// file. The caller owns the result. A new writer is needed for each document, as the collected
// links, pictures and numberings are not reset.
std::unique_ptr<Manuscript::Writer> Manuscript::makeDocxWriter() {
    return std::make_unique<DocxWriter>();
}
