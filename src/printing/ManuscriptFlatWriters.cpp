// The manuscript as one file of text: plain text, HTML and Markdown.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"

#include "editing/RtfFile.h"
#include "platform/FileWrite.h"

#include <QTextDocument>

#include <utility>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;

// Line ends of this platform's text files.
const QString kEol = QStringLiteral("\n");

// Text with its line ends (CR LF, CR) as this platform writes them.
QString withPlatformLineEnds(QString text) {
    text.replace(QLatin1String("\r\n"), kEol);
    text.replace(u'\r', u'\n');
    return text;
}

// Collects the manuscript as text and writes it as UTF-8 at the end. The text of each node is
// kept as UTF-8 once the node is done.
class TextFileWriter : public Manuscript::Writer {
public:
    bool finish(const QString& outPath, QString* error) override {
        closeText();
        keepAsUtf8();
        return FileWrite::replaceWhole(outPath, std::exchange(m_bytes, QByteArray()),
                                       FileWrite::Sync::ToDisk, error);
    }

protected:
    virtual void closeText() {}
    void keepAsUtf8() {
        if (m_text.isEmpty())
            return;
        m_bytes += m_text.toUtf8();
        m_text.clear();
    }
    bool nothingWritten() const { return m_text.isEmpty() && m_bytes.isEmpty(); }

    QString m_text; // the text of the node being written

private:
    QByteArray m_bytes; // the nodes done
};

// Plain text: titles on lines of their own, two empty lines for a page break, "* * *" for a scene
// break, the platform's line ends.
class PlainTextWriter : public TextFileWriter {
public:
    void titlePage(const QString& title, const QString& author) override {
        m_text += title + kEol;
        if (!author.isEmpty())
            m_text += author + kEol;
        m_pageBreakPending = true;
    }
    void beginNode(const NodeStart& node) override {
        if (node.breakBefore == NodeBreak::Page || m_pageBreakPending)
            m_text += kEol + kEol;
        else if (node.breakBefore == NodeBreak::Scene)
            m_text += kEol + QStringLiteral("* * *") + kEol + kEol;
        else if (node.breakBefore == NodeBreak::None && !nothingWritten())
            m_text += kEol;
        m_pageBreakPending = false;
        if (node.heading)
            m_text += node.title + kEol + kEol;
    }
    void page(QTextDocument& page) override {
        QString text = withPlatformLineEnds(plainTextOf(page));
        while (text.endsWith(u'\n'))
            text.chop(1);
        if (!text.isEmpty())
            m_text += text + kEol;
        keepAsUtf8();
    }

private:
    bool m_pageBreakPending = false; // after the title page
};

QString headingTag(int level) {
    return QStringLiteral("h%1").arg(qBound(1, level, 6));
}

// HTML 5 written as well-formed XHTML, with pictures inside the file as data addresses.
class HtmlWriter : public TextFileWriter {
public:
    HtmlWriter() {
        m_text = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n"
                                "<title>Manuscript</title>\n"
                                "<style>.scene-break{text-align:center;}\n"
                                "table.grid{border-collapse:collapse;}\n"
                                "table.grid td{border:1px solid black;padding:2px 4px;"
                                "vertical-align:top;}</style>\n"
                                "</head>\n<body>\n");
    }
    void titlePage(const QString& title, const QString& author) override {
        m_text.replace(QStringLiteral("<title>Manuscript</title>"),
                       QStringLiteral("<title>%1</title>").arg(ManuscriptMarkup::escapeXml(title)));
        m_text +=
            QStringLiteral("<h1 class=\"title\">%1</h1>\n").arg(ManuscriptMarkup::escapeXml(title));
        if (!author.isEmpty())
            m_text += QStringLiteral("<p class=\"author\">%1</p>\n")
                          .arg(ManuscriptMarkup::escapeXml(author));
        m_text += kPageBreak;
    }
    void beginNode(const NodeStart& node) override {
        if (node.breakBefore == NodeBreak::Page)
            m_text += kPageBreak;
        else if (node.breakBefore == NodeBreak::Scene)
            m_text += QStringLiteral("<p class=\"scene-break\">* * *</p>\n");
        if (node.heading)
            m_text += QStringLiteral("<%1>%2</%1>\n")
                          .arg(headingTag(node.level), ManuscriptMarkup::escapeXml(node.title));
    }
    void page(QTextDocument& page) override {
        m_text += ManuscriptMarkup::pageToXhtml(page, ManuscriptMarkup::dataUrl);
        keepAsUtf8();
    }

protected:
    void closeText() override { m_text += QStringLiteral("</body>\n</html>\n"); }

private:
    const QString kPageBreak =
        QStringLiteral("<div style=\"page-break-after:always;break-after:page;\"></div>\n");
};

// A title as Markdown text: the characters that would start emphasis, code, links, HTML or an
// entity, or end a heading, are escaped so the title reads back as it was typed.
QString markdownText(const QString& text) {
    static const QString kSpecial = QStringLiteral("\\`*_[]<>&|~#!");
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (kSpecial.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

// Markdown (CommonMark with GitHub's extensions) through the text document's own writer;
// pictures become data addresses.
class MarkdownWriter : public TextFileWriter {
public:
    void titlePage(const QString& title, const QString& author) override {
        m_text += QStringLiteral("# %1\n\n").arg(markdownText(title));
        if (!author.isEmpty())
            m_text += markdownText(author) + QStringLiteral("\n\n");
        m_text += QStringLiteral("---\n\n");
    }
    void beginNode(const NodeStart& node) override {
        if (node.breakBefore == NodeBreak::Page)
            m_text += QStringLiteral("---\n\n");
        else if (node.breakBefore == NodeBreak::Scene)
            m_text += QStringLiteral("* * *\n\n");
        if (node.heading)
            m_text += QString(qBound(1, node.level, 6), u'#') + u' ' + markdownText(node.title) +
                      QStringLiteral("\n\n");
    }
    void page(QTextDocument& page) override {
        ManuscriptMarkup::renamePictures(page, [&page](const QTextImageFormat& format) {
            return ManuscriptMarkup::dataUrl(ManuscriptMarkup::pictureOf(page, format));
        });
        QString markdown = withPlatformLineEnds(page.toMarkdown());
        if (markdown.trimmed().isEmpty())
            return;
        while (markdown.endsWith(u'\n'))
            markdown.chop(1);
        m_text += markdown + QStringLiteral("\n\n");
        keepAsUtf8();
    }
};

} // namespace

std::unique_ptr<Manuscript::Writer> Manuscript::makeTextWriter() {
    return std::make_unique<PlainTextWriter>();
}
std::unique_ptr<Manuscript::Writer> Manuscript::makeHtmlWriter() {
    return std::make_unique<HtmlWriter>();
}
std::unique_ptr<Manuscript::Writer> Manuscript::makeMarkdownWriter() {
    return std::make_unique<MarkdownWriter>();
}
