#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <utility>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextImageFormat;
class QTextTable;
class QTextTableCell;

// Helpers the manuscript writers share: pictures of a page and its text as XHTML.
namespace ManuscriptMarkup {

// Markup collected as UTF-8 while it is written: half the memory of the same text in a QString,
// and it goes into a package without another copy.
class Utf8Text {
public:
    Utf8Text& operator+=(const QString& text) {
        m_bytes += text.toUtf8();
        return *this;
    }
    bool endsWith(const char* tail) const { return m_bytes.endsWith(tail); }
    // The bytes, leaving this empty.
    QByteArray take() { return std::exchange(m_bytes, QByteArray()); }

private:
    QByteArray m_bytes;
};

// Escapes &, <, > and " for XML text and attribute values, and drops characters XML cannot
// hold (control characters other than tab, line feed and carriage return).
QString escapeXml(const QString& text);

// A picture of a page: its image and the bytes to store for it.
struct Picture {
    QByteArray bytes;  // JPEG bytes as stored in the page, else PNG
    QString mediaType; // "image/jpeg" or "image/png"
    QString extension; // "jpg" or "png"
    qreal width = 0;   // layout units (pixels at 96 dots per inch)
    qreal height = 0;
};
// The picture an image format of `document` shows; empty bytes when it has none.
Picture pictureOf(const QTextDocument& document, const QTextImageFormat& format);

// Takes every run marked hidden out of the page.
void removeHiddenText(QTextDocument& document);

// Gives every picture of the page the name `newName` returns for it (a name unique across
// pages, or a data address), so pages can share one document or be written on their own.
void renamePictures(QTextDocument& document,
                    const std::function<QString(const QTextImageFormat&)>& newName);

// The target of a hyperlink run as readers of a manuscript can follow it: a typed host or mail
// address gets its scheme; empty for other runs and for targets no reader has (files of this
// machine, relative names).
QString linkOf(const QTextCharFormat& format);
// Whether the paragraph runs right to left (set so, or by its text when it is not set).
bool isRightToLeft(const QTextBlock& block);
// The language a right-to-left text is written in, by its first letters ("ar", "he" ...); empty
// when its script does not tell.
QString scriptLanguage(const QString& text);
// The language of the manuscript: the system's (BCP 47), "en" when it names none.
QString documentLanguage();

// The address of a picture as a data URL.
QString dataUrl(const Picture& picture);

// The image a picture of the page shows (null when it has none).
QImage imageOf(const QTextDocument& document, const QTextImageFormat& format);

// What a writer does with the parts of a page, met in reading order.
struct PageParts {
    std::function<void(const QTextBlock&)> paragraph;
    // A table; the writer walks each cell's content with walkCell.
    std::function<void(const QTextTable&)> table;
};
// Walks the paragraphs and tables of the page. Paragraphs inside other frames come as
// paragraphs; tables nested deeper than a writer can sensibly hold come as their paragraphs.
void walkPage(const QTextDocument& document, const PageParts& parts);
void walkCell(const QTextTableCell& cell, const PageParts& parts);
// Whether the cell of `table` at `row`, `column` is covered by a merged cell starting elsewhere.
bool isCoveredCell(const QTextTable& table, int row, int column);

// The page as XHTML body content: paragraphs with alignment and indents, lists, bold, italic
// and underline, line breaks, tables, and pictures whose src `pictureSource` gives.
QString pageToXhtml(const QTextDocument& document,
                    const std::function<QString(const Picture&)>& pictureSource);

} // namespace ManuscriptMarkup
