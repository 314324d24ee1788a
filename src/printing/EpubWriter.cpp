// The manuscript as an EPUB 3 book: the mimetype stored first, the container, the package
// document, the navigation document and XHTML chapters. A page break starts a new chapter file.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"
#include "ZipPackage.h"

#include <QDateTime>
#include <QLocale>
#include <QTextDocument>
#include <QUuid>

#include <vector>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;
using ManuscriptMarkup::escapeXml;

// The full-path value has to match the entry name finish() uses for the package document, since a
// reading system finds the book through it.
const QString kContainer = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
    "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
    "media-type=\"application/oebps-package+xml\"/></rootfiles></container>\n");

const QString kStyleSheet = QStringLiteral(
    "h1,h2,h3,h4,h5,h6{page-break-after:avoid;}\n"
    ".title{text-align:center;margin-top:30%;}\n.author{text-align:center;}\n"
    ".scene-break{text-align:center;}\nimg{max-width:100%;}\n"
    "table.grid{border-collapse:collapse;}\n"
    "table.grid td{border:1px solid black;padding:0.2em 0.4em;vertical-align:top;}\n");

// The title is escaped here, but the body goes in as it is and must already be markup. One arg()
// call with all three values fills the places in a single pass, so a "%2" typed in the manuscript
// text stays as text.
QString xhtmlFile(const QString& title, const QString& language, const QString& body) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"%1\" lang=\"%1\">\n"
               "<head><meta charset=\"utf-8\"/><title>%2</title>"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/></head>\n"
               "<body>\n%3</body>\n</html>\n")
        .arg(language, escapeXml(title), body);
}

// Entries go into the zip package as they are completed: the constructor adds the fixed ones,
// titlePage() its own page, page() the pictures and closeChapter() each finished chapter.
// Meanwhile beginNode() and page() gather markup in m_body, and the spine, navigation and picture
// lists record what the closing documents must name. finish() therefore comes last, because it
// builds the contents and the manifest from those lists.
class EpubWriter : public Manuscript::Writer {
public:
    EpubWriter() : m_language(ManuscriptMarkup::documentLanguage()) {
        // The EPUB container format wants this entry first and uncompressed, so that the file type
        // can be recognised from bytes at a fixed position. Adding it in the constructor keeps
        // every other entry behind it.
        m_package.add(QStringLiteral("mimetype"), "application/epub+zip",
                      ZipPackage::Compression::Store);
        m_package.add(QStringLiteral("META-INF/container.xml"), kContainer.toUtf8());
    }

    void titlePage(const QString& title, const QString& author) override {
        m_title = title;
        m_author = author;
        QString body = QStringLiteral("<h1 class=\"title\">%1</h1>\n").arg(escapeXml(title));
        if (!author.isEmpty())
            body += QStringLiteral("<p class=\"author\">%1</p>\n").arg(escapeXml(author));
        m_package.add(QStringLiteral("OEBPS/title.xhtml"),
                      xhtmlFile(title, m_language, body).toUtf8());
        m_spine.push_back(QStringLiteral("title"));
    }

    void beginNode(const NodeStart& node) override {
        // Closing the chapter clears m_chapterOpen, so the next test opens a new one for this
        // node. A scene mark is written only when the node continues an open chapter, so the first
        // node of a file never gets one.
        if (m_chapterOpen && node.breakBefore == NodeBreak::Page)
            closeChapter();
        if (!m_chapterOpen) {
            m_chapterOpen = true;
            m_chapterTitle = node.title;
        } else if (node.breakBefore == NodeBreak::Scene) {
            m_body += QStringLiteral("<p class=\"scene-break\">%1</p>\n")
                          .arg(escapeXml(m_layout.sceneMark));
        }
        // Anchors are numbered through the whole book, not per chapter, and taken before the entry
        // is added, so the first is node1.
        const QString anchor = QStringLiteral("node%1").arg(m_navigation.size() + 1);
        // m_chapters counts closed chapters only, so the open one is one higher. With one chapter
        // closed, the third node points to chapter0002.xhtml#node3.
        m_navigation.push_back(
            {node.level, node.title, chapterFile(m_chapters + 1) + u'#' + anchor});
        // XHTML has headings h1 to h6 only, so level 8 becomes h6. A node without a heading still
        // leaves an empty div, which gives its contents link a target.
        if (node.heading)
            m_body +=
                QStringLiteral("<h%1 id=\"%2\">%3</h%1>\n")
                    .arg(QString::number(qBound(1, node.level, 6)), anchor, escapeXml(node.title));
        else
            m_body += QStringLiteral("<div id=\"%1\"></div>\n").arg(anchor);
    }

    void page(QTextDocument& page) override {
        // The callback's result becomes the picture's address in the markup. It is relative to
        // OEBPS, where the chapter files lie, so the prefix is added only for the package entry.
        m_body += ManuscriptMarkup::pageToXhtml(page, [this](const ManuscriptMarkup::Picture& p) {
            const QString name =
                QStringLiteral("images/picture%1.%2").arg(m_pictures.size() + 1).arg(p.extension);
            m_pictures.push_back({name, p.mediaType});
            m_package.add(QStringLiteral("OEBPS/") + name, p.bytes, ZipPackage::Compression::Store);
            return name;
        });
    }

    bool finish(const QString& outPath, QString* error) override {
        // A book with neither nodes nor title page gets one empty chapter, as the spine needs an
        // entry and tableOfContents() reads its front. The flag is set because closeChapter() does
        // nothing without it.
        if (m_chapterOpen || (m_chapters == 0 && m_spine.empty())) {
            m_chapterOpen = true;
            closeChapter();
        }
        m_package.add(QStringLiteral("OEBPS/style.css"), kStyleSheet.toUtf8());
        m_package.add(QStringLiteral("OEBPS/nav.xhtml"), navigationDocument().toUtf8());
        m_package.add(QStringLiteral("OEBPS/content.opf"), packageDocument().toUtf8());
        return m_package.write(outPath, error);
    }

private:
    struct NavigationEntry {
        int level;
        QString title;
        QString target;
    };
    struct PictureItem {
        QString href;
        QString mediaType;
    };

    // Four digits are a minimum width: 7 gives chapter0007.xhtml, 12345 gives chapter12345.xhtml.
    static QString chapterFile(int number) {
        return QStringLiteral("chapter%1.xhtml").arg(number, 4, 10, QChar(u'0'));
    }

    void closeChapter() {
        if (!m_chapterOpen)
            return;
        // Counting up before naming the file yields the number beginNode() already put into the
        // navigation targets.
        ++m_chapters;
        const QString title = m_chapterTitle.isEmpty() ? m_title : m_chapterTitle;
        m_package.add(QStringLiteral("OEBPS/") + chapterFile(m_chapters),
                      xhtmlFile(title, m_language, m_body).toUtf8());
        // The id carries the plain number, chapter12 for chapter0012.xhtml; packageDocument()
        // turns it back into the file name.
        m_spine.push_back(QStringLiteral("chapter%1").arg(m_chapters));
        m_body.clear();
        m_chapterOpen = false;
    }

    // The table of contents as nested lists, one entry per node.
    QString tableOfContents() const {
        QString out;
        int depth = 0;
        for (const NavigationEntry& entry : m_navigation) {
            // A level may go only one deeper than the list now open, so levels 1, 3, 2 become 1,
            // 2, 2 and no list is skipped.
            const int level = qBound(1, entry.level, depth + 1);
            if (level > depth) {
                out += QStringLiteral("<ol>"); // inside the open entry of the level above
                depth = level;
            } else {
                // Each entry's li stays open until the next entry shows whether a nested list
                // belongs in it. Going from depth 3 to 1 closes that li, then two lists, each with
                // the entry around it.
                out += QStringLiteral("</li>");
                for (; depth > level; --depth)
                    out += QStringLiteral("</ol></li>");
            }
            const QString title =
                entry.title.trimmed().isEmpty() ? QStringLiteral("(untitled)") : entry.title;
            out += QStringLiteral("<li><a href=\"%1\">%2</a>")
                       .arg(escapeXml(entry.target), escapeXml(title));
        }
        if (depth == 0) // nothing but a title page or an empty book
            return QStringLiteral("<ol><li><a href=\"%1\">%2</a></li></ol>")
                .arg(m_spine.front() == u"title" ? QStringLiteral("title.xhtml") : chapterFile(1),
                     escapeXml(m_title.isEmpty() ? QStringLiteral("Manuscript") : m_title));
        out += QStringLiteral("</li>");
        for (; depth > 1; --depth)
            out += QStringLiteral("</ol></li>");
        return out + QStringLiteral("</ol>");
    }

    QString navigationDocument() const {
        return xhtmlFile(QStringLiteral("Contents"), m_language,
                         QStringLiteral("<nav epub:type=\"toc\" id=\"toc\"><h1>Contents</h1>%1"
                                        "</nav>\n")
                             .arg(tableOfContents()));
    }

    QString packageDocument() const {
        const QString title = m_title.isEmpty() ? QStringLiteral("Manuscript") : m_title;
        QString manifest = QStringLiteral(
            "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
            "properties=\"nav\"/>\n<item id=\"css\" href=\"style.css\" "
            "media-type=\"text/css\"/>\n");
        QString spine;
        for (const QString& id : m_spine) {
            // "chapter" has seven letters, so mid(7) leaves the number.
            const QString href =
                id == u"title" ? QStringLiteral("title.xhtml") : chapterFile(id.mid(7).toInt());
            manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" "
                                       "media-type=\"application/xhtml+xml\"/>\n")
                            .arg(id, href);
            spine += QStringLiteral("<itemref idref=\"%1\"/>\n").arg(id);
        }
        int number = 0;
        for (const PictureItem& picture : m_pictures)
            manifest += QStringLiteral("<item id=\"picture%1\" href=\"%2\" media-type=\"%3\"/>\n")
                            .arg(QString::number(++number), picture.href, picture.mediaType);
        // The time must be UTC because the Z is written literally. Every call makes a new UUID, so
        // exporting the same manuscript twice gives two different identifiers.
        QString metadata =
            QStringLiteral("<dc:identifier id=\"book-id\">urn:uuid:%1</dc:identifier>\n"
                           "<dc:title>%2</dc:title>\n<dc:language>%3</dc:language>\n"
                           "<meta property=\"dcterms:modified\">%4</meta>\n")
                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), escapeXml(title),
                     m_language,
                     QDateTime::currentDateTimeUtc().toString(
                         QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
        if (!m_author.isEmpty())
            metadata += QStringLiteral("<dc:creator>%1</dc:creator>\n").arg(escapeXml(m_author));
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                              "unique-identifier=\"book-id\" xml:lang=\"%1\">\n"
                              "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n%2"
                              "</metadata>\n<manifest>\n%3</manifest>\n<spine>\n%4</spine>\n"
                              "</package>\n")
            .arg(m_language, metadata, manifest, spine);
    }

    ZipPackage m_package;
    QString m_language;
    QString m_title;
    QString m_author;
    QString m_body;         // the chapter being written
    QString m_chapterTitle; // the title of its first node
    // True from the first node of a chapter until closeChapter() has stored it.
    bool m_chapterOpen = false;
    int m_chapters = 0;
    std::vector<QString> m_spine; // "title" and "chapterN" in reading order
    std::vector<NavigationEntry> m_navigation;
    std::vector<PictureItem> m_pictures;
};

} // namespace

std::unique_ptr<Manuscript::Writer> Manuscript::makeEpubWriter() {
    return std::make_unique<EpubWriter>();
}
