/*
 * Moves a page between the editor's document and a single file, with the file's extension choosing
 * the route. Import reads the bytes, builds a separate document from them and only then puts its
 * content into the page; HTML gets there by way of RTF. Export runs the other way, with HTML again
 * made from the page's RTF, and hands the finished bytes over to replace the file. A failed import
 * returns before the page is touched, and a failed HTML conversion before the target file is.
 */
#include "conversion/PageFiles.h"

#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace PageFiles {

namespace {

// `ok` tells a file that cannot be opened from an empty one, since both give no bytes.
QByteArray readAll(const QString& path, QString* error, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok) {
        Errors::fail(error, QCoreApplication::translate("PageFiles", "Cannot read \"%1\": %2")
                                .arg(path, file.errorString()));
        return {};
    }
    return file.readAll();
}

// The file is read into a document of its own first, so a failed read leaves the page alone.
bool readInto(const QString& path, const QByteArray& bytes, QTextDocument& read, QString* error) {
    switch (formatOf(path)) {
    case Format::Text:
        read.setPlainText(TextEncoding::decode(bytes));
        return true;
    case Format::Html:
        // Relative references are resolved against the HTML file's own folder, and images are left
        // out. The converter's text is ASCII, so toLatin1() loses nothing.
        return RtfReader::read(HtmlToRtf::HtmlTextToRtf(TextEncoding::decode(bytes),
                                                        QFileInfo(path).absolutePath(), false)
                                   .toLatin1(),
                               read, error);
    case Format::Rtf:
        // An unknown extension also arrives here, so the content has the last word: bytes that do
        // not look like RTF are taken as plain text.
        if (RtfReader::looksLikeRtf(bytes))
            return RtfReader::read(bytes, read, error);
        read.setPlainText(TextEncoding::decode(bytes));
        return true;
    }
    return true;
}

// The pictures of `from` that `page` lacks: a picture is drawn from its own document's
// resources, and the copied text names them.
void copyPictureResources(const QTextDocument& from, QTextDocument& page) {
    for (QTextBlock block = from.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
            if (!image.isValid())
                continue;
            // The copied text refers to the picture by this name, so the resource must be added
            // under the same one.
            const QUrl name(image.name());
            page.addResource(QTextDocument::ImageResource, name,
                             from.resource(QTextDocument::ImageResource, name));
        }
}

// The page's whole content becomes `imported` in one edit: the page's undo takes it back.
void replaceContent(QTextDocument& page, const QTextDocument& imported) {
    // Done before the insertion, so that the pictures can be found as soon as the text naming them
    // is in the page.
    copyPictureResources(imported, page);
    QTextCursor cursor(&page);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    // Inserting replaces the selection, here the whole old content.
    cursor.insertFragment(QTextDocumentFragment(&imported));
    cursor.endEditBlock();
}

} // namespace

Format formatOf(const QString& path) {
    // Only the part after the last dot counts, in either case: "page.v2.HTML" is HTML, and a name
    // with no dot falls through to RTF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"txt")
        return Format::Text;
    if (suffix == u"htm" || suffix == u"html" || suffix == u"mht")
        return Format::Html;
    return Format::Rtf;
}

QString importFilter() {
    return QStringLiteral("Rich Text Format (*.rtf);;Plain text (*.txt);;HTML (*.htm *.html "
                          "*.mht)");
}

QString exportFilter() {
    return QCoreApplication::translate(
        "PageFiles", "Rich Text Format (*.rtf);;Plain text (*.txt);;HTML (*.htm *.html)");
}

bool importPage(const QString& path, QTextDocument& page, QString* error) {
    bool ok = false;
    const QByteArray bytes = readAll(path, error, &ok);
    if (!ok)
        return false;
    QTextDocument imported;
    // Text that carries no font of its own then starts from the page's font.
    imported.setDefaultFont(page.defaultFont());
    if (!readInto(path, bytes, imported, error))
        return false;
    replaceContent(page, imported);
    page.setModified(true);
    return true;
}

bool exportPage(const QTextDocument& page, const QString& path, QString* error) {
    QByteArray bytes;
    switch (formatOf(path)) {
    case Format::Text:
        bytes = TextEncoding::encode(RtfFile::plainTextOf(page));
        break;
    case Format::Html: {
        // The converter takes RTF text, so the page is written as RTF first. completeBaseName()
        // drops just the last extension: "page.v2.html" gives "page.v2".
        const RtfToHtml::RtfToHtmlResult html =
            RtfToHtml::RtfTextToHtml(QString::fromLatin1(RtfWriter::write(page)), {QString()},
                                     QFileInfo(path).completeBaseName());
        if (!html.error.isEmpty())
            return Errors::fail(error, html.error);
        bytes = RtfToHtml::RtfHtmlBytes(html.html);
        break;
    }
    case Format::Rtf:
        bytes = RtfWriter::write(page);
        break;
    }
    return FileWrite::replaceWhole(path, bytes, FileWrite::Sync::ToDisk, error);
}

} // namespace PageFiles
