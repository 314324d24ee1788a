// The manuscript as OpenDocument text, written by us: the mimetype stored first, the manifest,
// styles.xml with the page, heading and title styles, and content.xml with real headings
// (text:h with their outline level), automatic styles for the formatting of paragraphs and
// runs, lists, tables and pictures under Pictures/.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"
#include "ZipPackage.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPageSize>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;
using ManuscriptMarkup::escapeXml;

// The same bytes fill the mimetype entry and the media type of "/" in the manifest, and a reader
// expects the two to agree. They are written exactly as they stand, so a trailing line feed here
// would make the type unreadable.
const QByteArray kMediaType = "application/vnd.oasis.opendocument.text";
// Heads every XML part of the package. The parts are converted with toUtf8() before they are
// stored, so the declared encoding has to stay UTF-8.
const QString kXmlDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
// Put on the root elements of styles.xml, content.xml and meta.xml. An element or attribute with a
// prefix that is not declared here makes those parts malformed XML. The office:version at the end
// rides along, so each root carries it without writing it itself. The manifest declares a
// namespace of its own.
const QString kNamespaces = QStringLiteral(
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" office:version=\"1.3\"");
// Sizes of heading levels 1 to 6, read as kHeadingPoints[level - 1] by styles(). The array needs
// one entry for each level that loop defines, and beginNode() clamps node levels to the same
// range.
constexpr qreal kHeadingPoints[] = {20, 16, 14, 13, 12, 12};
// How many levels the list styles define. paragraph() clamps the indent of a list to this number,
// so an item does not ask for a level without a style.
constexpr int kListLevels = 10;

// A length in layout units (pixels at 96 dots per inch) as points.
QString points(qreal units) {
    // 96 units and 72 points both make an inch, hence the factor 72 / 96 = 0.75. An indent of 40
    // units becomes "30.00pt".
    return QString::number(units * 0.75, 'f', 2) + QStringLiteral("pt");
}

// The country of a language tag ("en-GB" gives "GB"), "none" where the tag names none.
QString countryOf(const QString& language) {
    // Section 1 is what follows the first hyphen. A plain "en" has no such section and gives an
    // empty string, which the next line turns into "none", since the fo:country attribute is
    // written in any case.
    const QString country = language.section(u'-', 1, 1);
    return country.isEmpty() ? QStringLiteral("none") : country;
}

QString headingStyleName(int level) {
    // OpenDocument style names cannot hold a space, so it is encoded as _20_: level 2 gives
    // "Heading_20_2", shown to the user as "Heading 2" through style:display-name. The style
    // definitions and beginNode() both take the name from here, which keeps them in step.
    return QStringLiteral("Heading_20_%1").arg(level);
}

// An alignment is a set of flags that can also hold a vertical part, so the horizontal flags are
// tested one by one instead of comparing the whole value.
QString alignmentValue(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("end");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    // Left alignment ends up here too. The empty value makes blockProperties() write no attribute,
    // and the paragraph keeps the alignment of its parent style.
    return {};
}

// The automatic styles of content.xml, each made once for the properties it stands for.
class AutomaticStyles {
public:
    // A paragraph style below `parent` with the given paragraph properties (attributes).
    QString paragraph(const QString& parent, const QString& properties) {
        // Without properties of its own a paragraph can name the parent directly, so plain
        // paragraphs add nothing to the automatic styles.
        if (properties.isEmpty())
            return parent;
        // The parent is part of the key because the same properties below "Standard" and below a
        // heading style are two different styles. The bar keeps the two halves of the key apart.
        return named(QStringLiteral("P"), parent + u'|' + properties, [&](const QString& name) {
            return QStringLiteral("<style:style style:name=\"%1\" style:family=\"paragraph\" "
                                  "style:parent-style-name=\"%2\"><style:paragraph-properties "
                                  "%3/></style:style>\n")
                .arg(name, parent, properties);
        });
    }

    // A text style with the given text properties (attributes); empty for none.
    QString text(const QString& properties) {
        // The empty name tells blockContent() to write the run without a span around it.
        if (properties.isEmpty())
            return {};
        return named(QStringLiteral("T"), properties, [&](const QString& name) {
            return QStringLiteral("<style:style style:name=\"%1\" style:family=\"text\">"
                                  "<style:text-properties %2/></style:style>\n")
                .arg(name, properties);
        });
    }

    // Holds only the styles asked for so far, in the order they were first used. It has to be read
    // after the last paragraph and run have been written, which is why finish() puts it in front
    // of the body.
    QString xml() const { return m_xml; }

private:
    // Looks the key up and, when it is new, picks the next name and appends the definition. The
    // definition callback receives the name because the name is not known before the lookup has
    // failed.
    QString named(const QString& prefix, const QString& key,
                  const std::function<QString(const QString&)>& definition) {
        const auto found = m_names.constFind(key);
        if (found != m_names.constEnd())
            return *found;
        // Paragraph and text styles share one counter, the size of the table before the insertion.
        // Three new styles in the order paragraph, text, paragraph are called P1, T2 and P3.
        // Entries must not be removed from the table, or a number would be given out twice.
        const QString name = prefix + QString::number(m_names.size() + 1);
        m_names.insert(key, name);
        m_xml += definition(name);
        return name;
    }

    QHash<QString, QString> m_names; // properties to style name
    QString m_xml;
};

// Builds the levels of one list style. Bullets and numbers differ in the element around each
// level, while the indents are the same, so an item sits equally far in with either kind.
QString listLevelStyles(bool numbered) {
    QString xml;
    for (int level = 1; level <= kListLevels; ++level) {
        // Each level moves in by 0.635 cm, a quarter of an inch. Level 3 has its text at 1.905 cm,
        // and the negative first-line indent below puts its label at 1.27 cm.
        const QString indent = QString::number(0.635 * level, 'f', 3) + QStringLiteral("cm");
        xml += (numbered ? QStringLiteral("<text:list-level-style-number text:level=\"%1\" "
                                          "style:num-suffix=\".\" style:num-format=\"1\">")
                         : QStringLiteral("<text:list-level-style-bullet text:level=\"%1\" "
                                          "text:bullet-char=\"•\">"))
                   .arg(level);
        xml +=
            QStringLiteral("<style:list-level-properties "
                           "text:list-level-position-and-space-mode=\"label-alignment\">"
                           "<style:list-level-label-alignment text:label-followed-by=\"listtab\" "
                           "text:list-tab-stop-position=\"%1\" fo:text-indent=\"-0.635cm\" "
                           "fo:margin-left=\"%1\"/></style:list-level-properties>")
                .arg(indent);
        // The closing tag has to follow the same choice as the opening one above, as the two kinds
        // of level are different elements.
        xml += numbered ? QStringLiteral("</text:list-level-style-number>")
                        : QStringLiteral("</text:list-level-style-bullet>");
    }
    return xml;
}

// The list styles, the table cell style and the picture frame style content.xml always has.
QString fixedAutomaticStyles() {
    // These names are used as plain literals elsewhere: LBullet and LNumber by openList(), Cell by
    // writeTable(), Picture by pictureFrame(). Renaming one means changing both places. They
    // cannot meet a generated name, which is P or T followed by a number.
    return QStringLiteral("<text:list-style style:name=\"LBullet\">") + listLevelStyles(false) +
           QStringLiteral("</text:list-style>\n<text:list-style style:name=\"LNumber\">") +
           listLevelStyles(true) +
           QStringLiteral("</text:list-style>\n"
                          "<style:style style:name=\"Cell\" style:family=\"table-cell\">"
                          "<style:table-cell-properties fo:border=\"0.5pt solid #000000\" "
                          "fo:padding=\"0.1cm\"/></style:style>\n"
                          "<style:style style:name=\"Picture\" style:family=\"graphic\">"
                          "<style:graphic-properties style:vertical-pos=\"top\" "
                          "style:vertical-rel=\"baseline\"/></style:style>\n");
}

// The styles of a standard manuscript: double spaced, first lines indented half an inch, the
// headings and title in the body font and size; a title page without the running header, which
// every later page has on the right: `headerPrefix` and the page number.
QString manuscriptStyles(const Manuscript::PageSetup& setup, const QString& headerPrefix) {
    const QSizeF size = setup.paperMm();
    // The height of one line at the body size, from points to millimetres: 12 points give 12 / 72
    // * 25.4 = 4.23 mm.
    const qreal lineMm = setup.bodyPoints / 72.0 * 25.4;
    // Space above the title, counted from the top margin and shortened by three lines. On A4 with
    // 25.4 mm margins and 12 points this is 148.5 - 25.4 - 12.7 = 110.4 mm. On very low paper the
    // result could fall below zero, so it is held at 0.
    const qreal half = std::max<qreal>(0, size.height() / 2 - setup.margins.top() - 3 * lineMm);
    // All eight values go in with a single arg() call, so a percent sign and digit inside a font
    // name is not taken for a place to fill. In "200%" and "100%" the sign is followed by a quote
    // and stays as it is. %6 is two line heights, 8.5 mm at 12 points, and %8 puts the right tab
    // stop at the edge of the text.
    QString xml =
        kXmlDeclaration +
        QStringLiteral(
            "<office:document-styles %1>\n<office:styles>\n"
            "<style:default-style style:family=\"paragraph\">"
            "<style:paragraph-properties fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\" "
            "fo:line-height=\"200%\"/><style:text-properties fo:font-family=\"%2\" "
            "fo:font-size=\"%3pt\" fo:language=\"%4\" fo:country=\"%5\"/></style:default-style>\n"
            "<style:style style:name=\"Standard\" style:family=\"paragraph\" "
            "style:class=\"text\"><style:paragraph-properties fo:text-indent=\"0.5in\" "
            "fo:text-align=\"start\"/></style:style>\n"
            "<style:style style:name=\"Heading\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\" style:next-style-name=\"Standard\" "
            "style:class=\"text\"><style:paragraph-properties fo:text-indent=\"0in\" "
            "fo:text-align=\"center\" fo:margin-bottom=\"%6mm\" fo:keep-with-next=\"always\"/>"
            "</style:style>\n"
            "<style:style style:name=\"Title\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\" style:class=\"chapter\">"
            "<style:paragraph-properties fo:text-indent=\"0in\" fo:text-align=\"center\"/>"
            "</style:style>\n"
            "<style:style style:name=\"TitlePageTitle\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Title\"><style:paragraph-properties "
            "fo:margin-top=\"%7mm\"/></style:style>\n"
            "<style:style style:name=\"TitlePageTop\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\" style:master-page-name=\"First\">"
            "<style:paragraph-properties fo:text-indent=\"0in\" fo:line-height=\"100%\">"
            "<style:tab-stops><style:tab-stop style:position=\"%8mm\" style:type=\"right\"/>"
            "</style:tab-stops></style:paragraph-properties></style:style>\n"
            "<style:style style:name=\"TitlePageLine\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\"><style:paragraph-properties "
            "fo:text-indent=\"0in\" fo:line-height=\"100%\"/></style:style>\n")
            .arg(kNamespaces, escapeXml(setup.bodyFont), QString::number(setup.bodyPoints),
                 setup.language.section(u'-', 0, 0), countryOf(setup.language),
                 QString::number(2 * lineMm, 'f', 1), QString::number(half, 'f', 1),
                 QString::number(setup.textWidthMm(), 'f', 1));
    // The levels carry no size or weight, so each one looks like "Heading". They still need to
    // exist separately, because the outline level of a heading hangs on them.
    for (int level = 1; level <= 6; ++level)
        xml += QStringLiteral("<style:style style:name=\"%1\" style:display-name=\"Heading %2\" "
                              "style:family=\"paragraph\" style:parent-style-name=\"Heading\" "
                              "style:next-style-name=\"Standard\" "
                              "style:default-outline-level=\"%2\" style:class=\"text\"/>\n")
                   .arg(headingStyleName(level))
                   .arg(level);
    // TitlePageTop names the master page "First", which has no header. Its next style is
    // "Standard", so the page after it gets the header with `headerPrefix` and the page number.
    // Without a title page no paragraph asks for "First". The top margin is used for all four
    // sides, which fits a page setup with equal margins.
    xml +=
        QStringLiteral(
            "</office:styles>\n<office:automatic-styles>\n"
            "<style:page-layout style:name=\"Page\"><style:page-layout-properties "
            "fo:page-width=\"%1mm\" fo:page-height=\"%2mm\" style:print-orientation=\"portrait\" "
            "fo:margin-top=\"%3mm\" fo:margin-bottom=\"%3mm\" fo:margin-left=\"%3mm\" "
            "fo:margin-right=\"%3mm\"/><style:header-style><style:header-footer-properties "
            "fo:min-height=\"0mm\" fo:margin-bottom=\"5mm\"/></style:header-style>"
            "</style:page-layout>\n"
            "<style:style style:name=\"Header\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\"><style:paragraph-properties "
            "fo:text-align=\"end\" fo:text-indent=\"0in\" fo:line-height=\"100%\"/>"
            "</style:style>\n</office:automatic-styles>\n"
            "<office:master-styles><style:master-page style:name=\"Standard\" "
            "style:page-layout-name=\"Page\"><style:header><text:p text:style-name=\"Header\">"
            "%4<text:page-number text:select-page=\"current\">2</text:page-number></text:p>"
            "</style:header></style:master-page>"
            "<style:master-page style:name=\"First\" style:page-layout-name=\"Page\" "
            "style:next-style-name=\"Standard\"/></office:master-styles>\n"
            "</office:document-styles>\n")
            .arg(QString::number(size.width(), 'f', 1), QString::number(size.height(), 'f', 1),
                 QString::number(setup.margins.top(), 'f', 1), escapeXml(headerPrefix));
    return xml;
}

// The styles for layouts other than the standard manuscript: single master page with a centred
// page number in the footer, bold headings in falling sizes, 6 points after each paragraph. It has
// to define Standard, Title and the six heading styles, since the body names them under either
// layout.
QString styles(const Manuscript::PageSetup& setup) {
    const QSizeF size = setup.paperMm();
    // The language tag is split over two attributes: "en-GB" gives fo:language "en" and fo:country
    // "GB". The font name is escaped because it lands inside an attribute value.
    QString xml =
        kXmlDeclaration + QStringLiteral("<office:document-styles %1>\n<office:styles>\n"
                                         "<style:default-style style:family=\"paragraph\">"
                                         "<style:paragraph-properties fo:margin-bottom=\"6pt\"/>"
                                         "<style:text-properties "
                                         "fo:font-family=\"%2\" fo:font-size=\"%3pt\" "
                                         "fo:language=\"%4\" fo:country=\"%5\"/>"
                                         "</style:default-style>\n"
                                         "<style:style style:name=\"Standard\" "
                                         "style:family=\"paragraph\" style:class=\"text\"/>\n"
                                         "<style:style style:name=\"Heading\" "
                                         "style:family=\"paragraph\" "
                                         "style:parent-style-name=\"Standard\" "
                                         "style:next-style-name=\"Standard\" "
                                         "style:class=\"text\"><style:paragraph-properties "
                                         "fo:margin-top=\"12pt\" fo:margin-bottom=\"6pt\" "
                                         "fo:keep-with-next=\"always\"/><style:text-properties "
                                         "fo:font-weight=\"bold\"/></style:style>\n")
                              .arg(kNamespaces, escapeXml(setup.bodyFont),
                                   QString::number(setup.bodyPoints),
                                   setup.language.section(u'-', 0, 0), countryOf(setup.language));
    // Six levels, matching both the clamp in beginNode() and the length of kHeadingPoints. Each
    // one inherits weight and spacing from "Heading" and adds its size.
    for (int level = 1; level <= 6; ++level)
        xml += QStringLiteral("<style:style style:name=\"%1\" style:display-name=\"Heading %2\" "
                              "style:family=\"paragraph\" style:parent-style-name=\"Heading\" "
                              "style:next-style-name=\"Standard\" "
                              "style:default-outline-level=\"%2\" style:class=\"text\">"
                              "<style:text-properties fo:font-size=\"%3pt\"/></style:style>\n")
                   .arg(headingStyleName(level))
                   .arg(level)
                   .arg(kHeadingPoints[level - 1]);
    // Title stands below "Heading" and so inherits its bold weight; it starts 150 points down the
    // page. Here each side has its own margin, unlike the manuscript page, and %7 is the gap
    // between the text and the footer.
    xml +=
        QStringLiteral(
            "<style:style style:name=\"Title\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Heading\" style:next-style-name=\"Standard\" "
            "style:class=\"chapter\"><style:paragraph-properties fo:text-align=\"center\" "
            "fo:margin-top=\"150pt\"/><style:text-properties fo:font-size=\"28pt\"/>"
            "</style:style>\n</office:styles>\n<office:automatic-styles>\n"
            "<style:page-layout style:name=\"Page\"><style:page-layout-properties "
            "fo:page-width=\"%1mm\" fo:page-height=\"%2mm\" style:print-orientation=\"portrait\" "
            "fo:margin-top=\"%3mm\" fo:margin-bottom=\"%4mm\" fo:margin-left=\"%5mm\" "
            "fo:margin-right=\"%6mm\"/><style:footer-style><style:header-footer-properties "
            "fo:min-height=\"0mm\" fo:margin-top=\"%7mm\"/></style:footer-style>"
            "</style:page-layout>\n"
            "<style:style style:name=\"Footer\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\"><style:paragraph-properties "
            "fo:text-align=\"center\"/></style:style>\n</office:automatic-styles>\n"
            "<office:master-styles><style:master-page style:name=\"Standard\" "
            "style:page-layout-name=\"Page\"><style:footer><text:p text:style-name=\"Footer\">"
            "<text:page-number text:select-page=\"current\">1</text:page-number></text:p>"
            "</style:footer></style:master-page></office:master-styles>\n"
            "</office:document-styles>\n")
            .arg(QString::number(size.width(), 'f', 1), QString::number(size.height(), 'f', 1),
                 QString::number(setup.margins.top()), QString::number(setup.margins.bottom()),
                 QString::number(setup.margins.left()), QString::number(setup.margins.right()),
                 QString::number(setup.footerDistance));
    return xml;
}

// Lists what the package holds. The parts written on every run are fixed; the pictures come as
// pairs of path and media type in the order they were met.
QString manifest(const std::vector<std::pair<QString, QString>>& pictures) {
    QString xml =
        kXmlDeclaration +
        QStringLiteral("<manifest:manifest "
                       "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                       "manifest:version=\"1.3\">\n"
                       "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
                       "manifest:media-type=\"%1\"/>\n"
                       "<manifest:file-entry manifest:full-path=\"content.xml\" "
                       "manifest:media-type=\"text/xml\"/>\n"
                       "<manifest:file-entry manifest:full-path=\"styles.xml\" "
                       "manifest:media-type=\"text/xml\"/>\n"
                       "<manifest:file-entry manifest:full-path=\"meta.xml\" "
                       "manifest:media-type=\"text/xml\"/>\n")
            .arg(QString::fromLatin1(kMediaType));
    // The path must be the very one the bytes are stored under and the one draw:image refers to.
    // pictureFrame() builds it once and hands it to all three places.
    for (const auto& [path, mediaType] : pictures)
        xml += QStringLiteral("<manifest:file-entry manifest:full-path=\"%1\" "
                              "manifest:media-type=\"%2\"/>\n")
                   .arg(path, mediaType);
    return xml + QStringLiteral("</manifest:manifest>\n");
}

// The title and author are those given to titlePage(). If it was not called, both are empty and
// their elements are left out instead of being written empty.
QString meta(const QString& title, const QString& author) {
    QString fields = QStringLiteral("<meta:generator>Varnel</meta:generator>");
    if (!title.isEmpty())
        fields += QStringLiteral("<dc:title>%1</dc:title>").arg(escapeXml(title));
    if (!author.isEmpty())
        fields += QStringLiteral("<dc:creator>%1</dc:creator>").arg(escapeXml(author));
    return kXmlDeclaration + QStringLiteral("<office:document-meta %1><office:meta>%2</office:meta>"
                                            "</office:document-meta>\n")
                                 .arg(kNamespaces, fields);
}

// Text of a paragraph as OpenDocument holds it: runs of spaces, tabs and line breaks become
// elements of their own, since readers collapse white space in the text itself.
class ParagraphText {
public:
    // Turns one run of text into XML. Spaces are counted and not written at once, because how they
    // are written depends on how many there are and on what stands before them. For "a", two
    // spaces and "b" the result is "a", a plain space, a text:s element, then "b".
    QString add(const QString& text) {
        QString out;
        QString plain; // characters that need no element of their own
        int spaces = 0;
        // Writes what is waiting: the plain characters first, then the counted spaces. Calling it
        // with nothing waiting adds nothing, so it may be called twice in a row.
        auto flush = [&] {
            out += escapeXml(plain);
            plain.clear();
            if (spaces == 0)
                return;
            // One space after other text survives as a character, so only the rest needs an
            // element. At the start even the first would be dropped, so there all of them go into
            // text:s: three spaces give a count of 3 at the start, but a plain space and a count
            // of 2 after a letter.
            if (!m_atStart) {
                out += u' ';
                --spaces;
            }
            if (spaces == 1)
                out += QStringLiteral("<text:s/>");
            else if (spaces > 1)
                out += QStringLiteral("<text:s text:c=\"%1\"/>").arg(spaces);
            spaces = 0;
        };
        for (const QChar c : text) {
            if (c == u' ') {
                // The letters before the first space must go out now, or the spaces would end up
                // in front of them.
                if (!plain.isEmpty()) {
                    out += escapeXml(plain);
                    plain.clear();
                }
                ++spaces;
                continue;
            }
            // Qt puts this character in the text where an object such as a picture stands.
            // blockContent() writes pictures from their format, so the character itself has
            // nothing to add.
            if (c == QChar::ObjectReplacementCharacter)
                continue;
            // The first character that is no space ends the row of spaces. From here on `spaces`
            // is 0, so letters and spaces are not waiting at the same time.
            if (spaces > 0)
                flush();
            if (c == u'\t' || c == QChar::LineSeparator || c == u'\n') {
                // The check above has dealt with waiting spaces only. This call writes waiting
                // letters, which have to come before the tab or break.
                flush();
                out += c == u'\t' ? QStringLiteral("<text:tab/>")
                                  : QStringLiteral("<text:line-break/>");
                // A line break starts a new line, where a leading space needs an element again.
                // After a tab it counts as the middle of a line.
                m_atStart = c != u'\t';
                continue;
            }
            plain += c;
            m_atStart = false;
        }
        // Text that ends without a tab or break after it is still waiting here, as are trailing
        // spaces.
        flush();
        return out;
    }

private:
    // Outlives a single add() call, so the runs of a paragraph must share one object: a space that
    // opens the second run is then not taken for the first of the paragraph. For a text that is a
    // whole paragraph, a temporary object does.
    bool m_atStart = true; // a space here would be dropped by readers
};

// Builds the body while the compiler hands over the nodes and writes the package only in finish().
// titlePage(), beginNode() and page() append to m_body in reading order; on the way they register
// automatic styles in m_styles and collect pictures. Both must be complete before content.xml and
// the manifest can be put together, as the styles stand in front of the text that uses them. Two
// pieces of state run between the calls: m_breakPending, a page break waiting for the next
// paragraph, and m_openList, the list whose element is still open in m_body.
class OdtWriter : public Manuscript::LaidOutWriter {
public:
    void titlePage(const QString& title, const QString& author) override {
        // Kept for meta.xml in either layout, and for the title page finish() writes for a
        // standard manuscript.
        m_title = title;
        m_author = author;
        if (m_layout.standardManuscript()) {
            // Nothing is written yet, but the break is already noted, so the first node starts on
            // the page after the title page that finish() puts in front.
            m_breakPending = true; // the title page is written in finish(), with the word count
            return;
        }
        m_body += QStringLiteral("<text:p text:style-name=\"Title\">%1</text:p>\n")
                      .arg(ParagraphText().add(title));
        if (!author.isEmpty())
            m_body += QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>\n")
                          .arg(m_styles.paragraph(QStringLiteral("Standard"),
                                                  QStringLiteral("fo:text-align=\"center\"")),
                               ParagraphText().add(author));
        // The title page ends here. The first node comes with no break of its own, so this flag is
        // what moves its text to a new page.
        m_breakPending = true;
    }

    // Notes or writes what separates the node from the one before, then its heading. A node
    // without a heading leaves a waiting page break in place, and the first paragraph or table of
    // its page takes it.
    void beginNode(const NodeStart& node) override {
        if (node.breakBefore == NodeBreak::Page)
            m_breakPending = true;
        else if (node.breakBefore == NodeBreak::Scene)
            m_body += QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>\n")
                          .arg(paragraphStyle(QStringLiteral("Standard"),
                                              QStringLiteral("fo:text-align=\"center\" "
                                                             "fo:text-indent=\"0in\"")),
                               ParagraphText().add(m_layout.sceneMark));
        if (!node.heading)
            return;
        // Heading styles exist for levels 1 to 6 only. A node at level 8 is written as level 6, in
        // both its style and its outline level.
        const int level = qBound(1, node.level, 6);
        // The title is filled in last, so a title containing something like "%2" is not changed by
        // a later arg().
        m_body +=
            QStringLiteral("<text:h text:style-name=\"%1\" text:outline-level=\"%2\">%3</text:h>\n")
                .arg(node.chapter && m_layout.standardManuscript()
                         ? chapterStyle(headingStyleName(level))
                         : paragraphStyle(headingStyleName(level), QString()))
                .arg(level)
                .arg(ParagraphText().add(node.title));
    }

    // Walks the page with callbacks that append to m_body. `parts` is handed on to writeTable(),
    // which passes it to walkCell(), so paragraphs and tables inside cells come back through the
    // same two callbacks.
    void page(QTextDocument& page) override {
        ManuscriptMarkup::PageParts parts;
        parts.paragraph = [&](const QTextBlock& block) { paragraph(page, block); };
        parts.table = [&](const QTextTable& table) { writeTable(table, parts); };
        ManuscriptMarkup::walkPage(page, parts);
        // m_openList points into the document of this page and must not outlive the call. Closing
        // here also keeps the next heading or scene mark out of the list.
        closeList();
    }

    bool finish(const QString& outPath, QString* error) override {
        closeList();
        // The mimetype entry has to come first and uncompressed: OpenDocument asks for this so
        // that a program can tell the type from the first bytes of the file. Content.xml is handed
        // over in three pieces, with the title page in front of the body. That page uses named
        // styles only, so it adds nothing to m_styles after xml() has been read. take() empties
        // m_body, so the text can be written just once.
        ZipPackage package;
        package.add(QStringLiteral("mimetype"), kMediaType, ZipPackage::Compression::Store);
        package.add(QStringLiteral("META-INF/manifest.xml"), manifest(m_pictures).toUtf8());
        package.add(QStringLiteral("meta.xml"), meta(m_title, m_author).toUtf8());
        package.add(QStringLiteral("styles.xml"),
                    (m_layout.standardManuscript()
                         ? manuscriptStyles(m_setup, m_layout.headerPrefix)
                         : styles(m_setup))
                        .toUtf8());
        package.add(QStringLiteral("content.xml"),
                    {(kXmlDeclaration +
                      QStringLiteral("<office:document-content %1>\n<office:automatic-styles>\n")
                          .arg(kNamespaces) +
                      fixedAutomaticStyles() + m_styles.xml() +
                      QStringLiteral("</office:automatic-styles>\n<office:body><office:text>\n"))
                         .toUtf8(),
                     manuscriptTitlePage().toUtf8() + m_body.take(),
                     "</office:text></office:body></office:document-content>\n"});
        // JPEG and PNG data is compressed already, so deflating it again would cost time for next
        // to no gain.
        for (const auto& [path, bytes] : m_pictureBytes)
            package.add(path, bytes, ZipPackage::Compression::Store);
        return package.write(outPath, error);
    }

private:
    // The title page of a standard manuscript: name and contact top left, the word count top
    // right, the title, "by" and the author half way down.
    QString manuscriptTitlePage() const {
        // The title is empty as well when titlePage() was not called, and then the manuscript
        // begins with its first node.
        if (!m_layout.standardManuscript() || m_title.isEmpty())
            return {};
        // The count is read here and not in titlePage(), so setWordCount() may come at any time up
        // to finish().
        const QString words = Manuscript::wordCountText(m_layout.wordCount);
        // This must be the first paragraph, since its style selects the master page without a
        // header. The tab carries the word count to the right tab stop at the text width: 159.2 mm
        // on A4 with 25.4 mm margins.
        QString xml = QStringLiteral("<text:p text:style-name=\"TitlePageTop\">%1<text:tab/>%2"
                                     "</text:p>\n")
                          .arg(ParagraphText().add(m_author), ParagraphText().add(words));
        // Written even when there is no contact. The line then stays blank and the title keeps its
        // place on the page.
        xml += QStringLiteral("<text:p text:style-name=\"TitlePageLine\">%1</text:p>\n")
                   .arg(ParagraphText().add(m_layout.contact));
        xml += QStringLiteral("<text:p text:style-name=\"TitlePageTitle\">%1</text:p>\n")
                   .arg(ParagraphText().add(m_title));
        if (!m_author.isEmpty())
            xml += QStringLiteral("<text:p text:style-name=\"Title\">%1</text:p>\n"
                                  "<text:p text:style-name=\"Title\">%2</text:p>\n")
                       .arg(ParagraphText().add(QCoreApplication::translate("OdtWriter", "by")),
                            ParagraphText().add(m_author));
        return xml;
    }

    // The style of a chapter heading: its page starts with it, a third of the way down.
    QString chapterStyle(const QString& parent) {
        // Measured from the top margin, as the paragraph starts below it: on A4 with 25.4 mm
        // margins 297 / 3 - 25.4 = 73.6 mm. Where the margin is larger than a third of the paper,
        // the space is 0.
        const qreal third =
            std::max<qreal>(0, m_setup.paperMm().height() / 3 - m_setup.margins.top());
        return paragraphStyle(parent,
                              QStringLiteral("fo:margin-top=\"%1mm\"").arg(third, 0, 'f', 1));
    }

    // A paragraph style; a page break waiting from before goes into it.
    QString paragraphStyle(const QString& parent, QString properties) {
        if (m_breakPending) {
            properties += QStringLiteral(" fo:break-before=\"page\"");
            m_breakPending = false;
        }
        // Properties are joined with a leading space. Trimming keeps " fo:x" and "fo:x" from
        // becoming two keys, and so two styles, for the same formatting.
        return m_styles.paragraph(parent, properties.trimmed());
    }

    // Collects only what differs from the parent style, so a plain paragraph gives an empty string
    // and can use Standard itself. Each attribute brings its own leading space.
    QString blockProperties(const QTextBlock& block) const {
        const QTextBlockFormat format = block.blockFormat();
        QString properties;
        const QString alignment = alignmentValue(format.alignment());
        if (!alignment.isEmpty())
            properties += QStringLiteral(" fo:text-align=\"%1\"").arg(alignment);
        if (ManuscriptMarkup::isRightToLeft(block))
            properties += QStringLiteral(" style:writing-mode=\"rl-tb\"");
        if (!block.textList()) { // lists indent their items themselves
            if (format.leftMargin() > 0)
                properties +=
                    QStringLiteral(" fo:margin-left=\"%1\"").arg(points(format.leftMargin()));
            // Compared with zero and not "greater than", because a hanging indent is negative.
            // With an indent of 0 nothing is written and the indent of Standard applies.
            if (format.textIndent() != 0)
                properties +=
                    QStringLiteral(" fo:text-indent=\"%1\"").arg(points(format.textIndent()));
        }
        return properties;
    }

    void paragraph(const QTextDocument& page, const QTextBlock& block) {
        // An empty last paragraph is the page's end, not a line of its own.
        if (block.length() <= 1 && !block.next().isValid() && block != page.begin())
            return;
        QTextList* list = block.textList();
        // Qt gives every item of a list the same QTextList, so comparing pointers shows where a
        // list begins or ends. A paragraph outside lists has a null list, which closes the open
        // one. This has to happen before the paragraph is added to m_body.
        if (list != m_openList)
            openList(list);
        // Style and content are filled in with one arg() call, so percent signs in the text of the
        // manuscript are left alone.
        const QString element =
            QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>")
                .arg(paragraphStyle(QStringLiteral("Standard"), blockProperties(block)),
                     blockContent(page, block));
        if (!list) {
            m_body += element + u'\n';
            return;
        }
        // Deeper levels sit in lists nested inside the item.
        const int level = qBound(1, list->format().indent(), kListLevels);
        m_body += QStringLiteral("<text:list-item>") +
                  QStringLiteral("<text:list><text:list-item>").repeated(level - 1) + element +
                  QStringLiteral("</text:list-item></text:list>").repeated(level - 1) +
                  QStringLiteral("</text:list-item>\n");
    }

    // Ends the list before and starts `list`; null only ends. The item elements are left to
    // paragraph().
    void openList(QTextList* list) {
        closeList();
        if (!list)
            return;
        // Qt numbers its list styles downwards: disc, circle and square are -1 to -3, decimal is
        // -4, and letters and Roman numerals lie below. So "less or equal" picks every counted
        // style. They all share LNumber and come out as 1, 2, 3.
        const bool numbered = list->format().style() <= QTextListFormat::ListDecimal;
        m_body += QStringLiteral("<text:list text:style-name=\"%1\">\n")
                      .arg(numbered ? QStringLiteral("LNumber") : QStringLiteral("LBullet"));
        m_openList = list;
    }

    // Does nothing when no list is open, so callers need not check first.
    void closeList() {
        if (m_openList)
            m_body += QStringLiteral("</text:list>\n");
        m_openList = nullptr;
    }

    // Writes the runs of a block one after another, sharing one ParagraphText so that the state of
    // the white space carries over from run to run.
    QString blockContent(const QTextDocument& page, const QTextBlock& block) {
        QString out;
        ParagraphText text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                out += pictureFrame(ManuscriptMarkup::pictureOf(page, format.toImageFormat()));
                continue;
            }
            const QString runText = text.add(fragment.text());
            // Checked before a style is requested, so a run without any output leaves neither an
            // empty span nor an unused style behind.
            if (runText.isEmpty())
                continue;
            const QString style = m_styles.text(textProperties(format));
            QString run = style.isEmpty()
                              ? runText
                              : QStringLiteral("<text:span text:style-name=\"%1\">%2</text:span>")
                                    .arg(style, runText);
            // The link goes around the span, so the formatting of the run is kept inside it. The
            // address is escaped as an attribute value; `run` is XML already and must not be
            // escaped again.
            if (const QString href = ManuscriptMarkup::linkOf(format); !href.isEmpty())
                run = QStringLiteral("<text:a xlink:type=\"simple\" xlink:href=\"%1\">%2</text:a>")
                          .arg(escapeXml(href), run);
            out += run;
        }
        return out;
    }

    // The attributes come in a fixed order, so runs with the same formatting give the same string
    // and share one text style. Plain text gives an empty string.
    static QString textProperties(const QTextCharFormat& format) {
        QString properties;
        // OpenDocument gets just bold or nothing here: a weight below Bold, such as a medium one,
        // is written as normal text.
        if (format.fontWeight() >= QFont::Bold)
            properties += QStringLiteral("fo:font-weight=\"bold\" ");
        if (format.fontItalic())
            properties += QStringLiteral("fo:font-style=\"italic\" ");
        if (format.fontUnderline())
            properties += QStringLiteral("style:text-underline-style=\"solid\" "
                                         "style:text-underline-width=\"auto\" "
                                         "style:text-underline-color=\"font-color\" ");
        if (format.fontStrikeOut())
            properties += QStringLiteral("style:text-line-through-style=\"solid\" ");
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            properties += QStringLiteral("style:text-position=\"super 58%\" ");
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            properties += QStringLiteral("style:text-position=\"sub 58%\" ");
        // NoBrush means that the run sets no colour. Writing one in that case would fix the text
        // to a colour the page never asked for.
        if (format.foreground().style() != Qt::NoBrush)
            properties +=
                QStringLiteral("fo:color=\"%1\" ").arg(format.foreground().color().name());
        if (format.background().style() != Qt::NoBrush)
            properties += QStringLiteral("fo:background-color=\"%1\" ")
                              .arg(format.background().color().name());
        return properties.trimmed();
    }

    // Registers the picture under a new path and returns the frame that shows it in the line of
    // text. A picture used twice is stored twice, each time under its own number.
    QString pictureFrame(const ManuscriptMarkup::Picture& picture) {
        if (picture.bytes.isEmpty())
            return {};
        // Counts through the whole manuscript, not the page, so paths do not repeat: the first
        // JPEG is Pictures/picture1.jpg. Pictures without bytes have returned above and take no
        // number.
        const int number = static_cast<int>(m_pictures.size()) + 1;
        const QString path =
            QStringLiteral("Pictures/picture%1.%2").arg(number).arg(picture.extension);
        // Both lists must grow together: one feeds the manifest, the other the package, and an
        // entry in just one would leave the two disagreeing.
        m_pictures.emplace_back(path, picture.mediaType);
        m_pictureBytes.emplace_back(path, picture.bytes);
        return QStringLiteral("<draw:frame draw:style-name=\"Picture\" draw:name=\"Picture %1\" "
                              "text:anchor-type=\"as-char\" svg:width=\"%2\" svg:height=\"%3\">"
                              "<draw:image xlink:href=\"%4\" xlink:type=\"simple\" "
                              "xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>")
            .arg(QString::number(number), points(picture.width), points(picture.height), path);
    }

    // A table with bordered cells; merged cells span, and the places they cover are marked.
    void writeTable(const QTextTable& table, const ManuscriptMarkup::PageParts& parts) {
        // A table cannot stand inside the list element, so an open list ends here.
        closeList();
        // Without this the first paragraph in a cell would take the waiting break, and the break
        // would land inside the table.
        if (m_breakPending) // a page break goes onto a paragraph of its own before the table
            m_body += QStringLiteral("<text:p text:style-name=\"%1\"/>\n")
                          .arg(paragraphStyle(QStringLiteral("Standard"), QString()));
        m_body += QStringLiteral("<table:table table:name=\"Table%1\">"
                                 "<table:table-column table:number-columns-repeated=\"%2\"/>\n")
                      .arg(++m_tables)
                      .arg(std::max(1, table.columns()));
        for (int row = 0; row < table.rows(); ++row) {
            m_body += QStringLiteral("<table:table-row>");
            for (int column = 0; column < table.columns(); ++column) {
                // Each row has to account for all its columns. With three columns and a first cell
                // spanning two, the row holds a cell, a covered cell and a cell.
                if (ManuscriptMarkup::isCoveredCell(table, row, column)) {
                    m_body += QStringLiteral("<table:covered-table-cell/>");
                    continue;
                }
                const QTextTableCell cell = table.cellAt(row, column);
                QString spans;
                if (cell.columnSpan() > 1)
                    spans += QStringLiteral(" table:number-columns-spanned=\"%1\"")
                                 .arg(cell.columnSpan());
                if (cell.rowSpan() > 1)
                    spans +=
                        QStringLiteral(" table:number-rows-spanned=\"%1\"").arg(cell.rowSpan());
                m_body += QStringLiteral("<table:table-cell table:style-name=\"Cell\" "
                                         "office:value-type=\"string\"%1>")
                              .arg(spans);
                // Appends the content of the cell to m_body through the callbacks, between the
                // opening tag just written and the closing tag below. Nested tables come back into
                // this method.
                ManuscriptMarkup::walkCell(cell, parts);
                // A list at the end of a cell is still open here and has to be closed within it,
                // or the tags would overlap.
                closeList();
                m_body += QStringLiteral("</table:table-cell>");
            }
            m_body += QStringLiteral("</table:table-row>\n");
        }
        m_body += QStringLiteral("</table:table>\n");
    }

    AutomaticStyles m_styles;
    ManuscriptMarkup::Utf8Text m_body; // the content of office:text
    QString m_title;
    QString m_author;
    // Not owned: it belongs to the document page() is working on, and is null between pages.
    QTextList* m_openList = nullptr;
    // Set by titlePage() and beginNode(), cleared by paragraphStyle() when the next paragraph
    // takes the break. Two breaks in a row make one, so no blank page arises.
    bool m_breakPending = false;
    int m_tables = 0;
    std::vector<std::pair<QString, QString>> m_pictures;        // path and media type
    std::vector<std::pair<QString, QByteArray>> m_pictureBytes; // path and bytes
};

} // namespace

// OdtWriter is local to this file, so this is how the rest of the program gets one. It starts out
// with the default page setup of LaidOutWriter.
std::unique_ptr<Manuscript::Writer> Manuscript::makeOdtWriter() {
    return std::make_unique<OdtWriter>();
}
