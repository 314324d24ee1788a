// The manuscript as one file of text: plain text, HTML and Markdown.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"

#include "formats/RtfFile.h"
#include "platform/FileWrite.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <utility>
#include <vector>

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
            m_text += kEol + m_layout.sceneMark + kEol + kEol;
        else if (node.breakBefore == NodeBreak::None && !nothingWritten())
            m_text += kEol;
        m_pageBreakPending = false;
        if (node.heading)
            m_text += node.title + kEol + kEol;
    }
    void page(QTextDocument& page) override {
        QString text = withPlatformLineEnds(RtfFile::plainTextOf(page));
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
        m_text = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                     "<title>Manuscript</title>\n"
                     "<style>.scene-break{text-align:center;}\n"
                     "table.grid{border-collapse:collapse;}\n"
                     "table.grid td{border:1px solid black;padding:2px 4px;"
                     "vertical-align:top;}</style>\n"
                     "</head>\n<body>\n")
                     .arg(ManuscriptMarkup::documentLanguage());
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
            m_text += QStringLiteral("<p class=\"scene-break\">%1</p>\n")
                          .arg(ManuscriptMarkup::escapeXml(m_layout.sceneMark));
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

// A run of page text as Markdown: escaped like a title, and a run of spaces or tabs keeps its
// first space only where Markdown would otherwise take it for something else.
QString markdownRun(const QString& text) {
    QString out = markdownText(text);
    out.replace(u'\t', u' ');
    return out;
}

// What a paragraph's first characters must not be taken for: a heading, a quote, a list item,
// a rule, a table or a code block. Leading spaces and tabs are dropped (they would make the
// paragraph a code block); a leading marker is escaped.
QString markdownParagraphStart(QString text) {
    qsizetype spaces = 0;
    while (spaces < text.size() && (text[spaces] == u' ' || text[spaces] == u'\t'))
        ++spaces;
    text.remove(0, spaces);
    if (text.isEmpty())
        return text;
    const QChar first = text[0];
    if (first == u'-' || first == u'+' || first == u'=' || first == u'>')
        return u'\\' + text;
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    if (digits > 0 && digits < text.size() && (text[digits] == u'.' || text[digits] == u')'))
        text.insert(digits, u'\\');
    return text;
}

// Emphasis markers around `text`, with its outer spaces outside them (Markdown does not take
// "** x**" for emphasis).
QString wrapped(const QString& text, const QString& open, const QString& close) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    if (begin == end)
        return text;
    return text.left(begin) + open + text.mid(begin, end - begin) + close + text.mid(end);
}

// The page as Markdown (CommonMark with GitHub's tables and strike-through): paragraphs,
// headings, lists nested by their level, tables with a header row, emphasis, links, pictures
// as data addresses, and superscript and subscript as the HTML Markdown lets through.
class MarkdownPage {
public:
    explicit MarkdownPage(const QTextDocument& document) : m_document(document) {
        m_parts.paragraph = [this](const QTextBlock& block) { paragraph(block); };
        m_parts.table = [this](const QTextTable& table) { this->table(table); };
    }

    QString write() {
        ManuscriptMarkup::walkPage(m_document, m_parts);
        return m_out;
    }

    // The text of a paragraph's runs.
    QString inlineText(const QTextBlock& block) const {
        QString out;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                out += run(it.fragment());
        return out;
    }

private:
    QString run(const QTextFragment& fragment) const {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            const ManuscriptMarkup::Picture picture =
                ManuscriptMarkup::pictureOf(m_document, format.toImageFormat());
            return picture.bytes.isEmpty()
                       ? QString()
                       : QStringLiteral("![](%1)").arg(ManuscriptMarkup::dataUrl(picture));
        }
        QString text = fragment.text();
        text.remove(QChar::ObjectReplacementCharacter);
        if (text.isEmpty())
            return {};
        QStringList lines = text.split(QChar::LineSeparator);
        for (QString& line : lines)
            line = markdownRun(line);
        QString out = lines.join(QStringLiteral("\\\n"));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out = QStringLiteral("<sup>%1</sup>").arg(out);
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out = QStringLiteral("<sub>%1</sub>").arg(out);
        if (format.fontStrikeOut())
            out = wrapped(out, QStringLiteral("~~"), QStringLiteral("~~"));
        if (format.fontItalic())
            out = wrapped(out, QStringLiteral("*"), QStringLiteral("*"));
        if (format.fontWeight() >= QFont::Bold)
            out = wrapped(out, QStringLiteral("**"), QStringLiteral("**"));
        if (const QString href = ManuscriptMarkup::linkOf(format); !href.isEmpty())
            out = QStringLiteral("[%1](<%2>)").arg(out, QString(href).replace(u'>', "%3E"));
        return out;
    }

    void paragraph(const QTextBlock& block) {
        const QString text = markdownParagraphStart(inlineText(block));
        QTextList* list = block.textList();
        if (!list) {
            m_lists.clear();
            if (text.trimmed().isEmpty())
                return;
            const int level = block.blockFormat().headingLevel();
            m_out += (level > 0 ? QString(qBound(1, level, 6), u'#') + u' ' : QString()) + text +
                     QStringLiteral("\n\n");
            return;
        }
        // Lists nest by their level; the first item of a page's list starts at the margin,
        // whatever its level, so that it is not read as code.
        const int indent = list->format().indent();
        while (!m_lists.empty() &&
               (m_lists.back().indent > indent ||
                (m_lists.back().indent == indent && m_lists.back().list != list)))
            m_lists.pop_back();
        if (m_lists.empty() || m_lists.back().list != list) {
            const QString margin = m_lists.empty() ? QString() : m_lists.back().contentMargin;
            const bool ordered = list->format().style() <= QTextListFormat::ListDecimal;
            if (m_lists.empty() && !m_out.isEmpty() && !m_out.endsWith(QStringLiteral("\n\n")))
                m_out += u'\n';
            m_lists.push_back({list, indent, margin, ordered, QString()});
        }
        OpenList& open = m_lists.back();
        const QString marker = open.ordered
                                   ? QStringLiteral("%1. ").arg(list->itemNumber(block) + 1)
                                   : QStringLiteral("- ");
        QString item = text;
        item.replace(QStringLiteral("\\\n"),
                     QStringLiteral("\\\n") + open.margin + QString(marker.size(), u' '));
        m_out += open.margin + marker + item + u'\n';
        open.contentMargin = open.margin + QString(marker.size(), u' ');
        if (!block.next().isValid() || !block.next().textList())
            m_out += u'\n';
    }

    void table(const QTextTable& table) {
        m_lists.clear();
        const int columns = table.columns();
        for (int row = 0; row < table.rows(); ++row) {
            QString line = QStringLiteral("|");
            for (int column = 0; column < columns; ++column) {
                QString cell;
                if (!ManuscriptMarkup::isCoveredCell(table, row, column)) {
                    const QTextTableCell tableCell = table.cellAt(row, column);
                    QStringList paragraphs;
                    ManuscriptMarkup::PageParts parts;
                    parts.paragraph = [&](const QTextBlock& block) {
                        const QString text = inlineText(block).trimmed();
                        if (!text.isEmpty())
                            paragraphs << text;
                    };
                    parts.table = [&](const QTextTable& inner) {
                        for (int r = 0; r < inner.rows(); ++r)
                            for (int c = 0; c < inner.columns(); ++c)
                                ManuscriptMarkup::walkCell(inner.cellAt(r, c), parts);
                    };
                    ManuscriptMarkup::walkCell(tableCell, parts);
                    cell = paragraphs.join(QStringLiteral("<br>"));
                    cell.replace(QStringLiteral("\\\n"), QStringLiteral("<br>"));
                }
                line += u' ' + cell + QStringLiteral(" |");
            }
            m_out += line + u'\n';
            if (row == 0)
                m_out += QStringLiteral("|") + QStringLiteral(" --- |").repeated(columns) + u'\n';
        }
        m_out += u'\n';
    }

    struct OpenList {
        QTextList* list;
        int indent;
        QString margin; // the spaces before its markers
        bool ordered;
        QString contentMargin; // the spaces before its items' content (for a list inside)
    };

    const QTextDocument& m_document;
    ManuscriptMarkup::PageParts m_parts;
    std::vector<OpenList> m_lists;
    QString m_out;
};

// Markdown (CommonMark with GitHub's extensions); pictures become data addresses. A page
// break between nodes is a rule, a scene break "* * *"; the same words in a page stay words.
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
        QString markdown = MarkdownPage(page).write();
        if (markdown.trimmed().isEmpty())
            return;
        while (markdown.endsWith(u'\n'))
            markdown.chop(1);
        m_text += withPlatformLineEnds(markdown) + QStringLiteral("\n\n");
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
