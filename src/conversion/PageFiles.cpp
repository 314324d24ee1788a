#include "conversion/PageFiles.h"

#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"
#include "editing/RtfFile.h"
#include "editing/RtfReader.h"
#include "editing/RtfWriter.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace PageFiles {

namespace {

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

// The page is replaced only once the whole file was read: RTF is read once to check it, then
// into the page (pictures belong to the document they are read into).
bool readRtfInto(const QByteArray& rtf, QTextDocument& page, QString* error) {
    QTextDocument check;
    if (!RtfReader::read(rtf, check, error))
        return false;
    return RtfReader::read(rtf, page, error);
}

} // namespace

Format formatOf(const QString& path) {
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
    bool read = true;
    switch (formatOf(path)) {
    case Format::Text:
        page.setPlainText(TextEncoding::decode(bytes));
        break;
    case Format::Html:
        read = readRtfInto(
            HtmlTextToRtf(TextEncoding::decode(bytes), QFileInfo(path).absolutePath(), false)
                .toLatin1(),
            page, error);
        break;
    case Format::Rtf:
        if (RtfReader::looksLikeRtf(bytes))
            read = readRtfInto(bytes, page, error);
        else
            page.setPlainText(TextEncoding::decode(bytes));
        break;
    }
    if (read)
        page.setModified(true);
    return read;
}

bool exportPage(const QTextDocument& page, const QString& path, QString* error) {
    QByteArray bytes;
    switch (formatOf(path)) {
    case Format::Text:
        bytes = TextEncoding::encode(plainTextOf(page));
        break;
    case Format::Html: {
        const RtfToHtmlResult html = RtfTextToHtml(QString::fromLatin1(RtfWriter::write(page)),
                                                   {QString()}, QFileInfo(path).completeBaseName());
        if (!html.error.isEmpty())
            return Errors::fail(error, html.error);
        bytes = TextEncoding::encode(html.html);
        break;
    }
    case Format::Rtf:
        bytes = RtfWriter::write(page);
        break;
    }
    return FileWrite::replaceWhole(path, bytes, FileWrite::Sync::ToDisk, error);
}

} // namespace PageFiles
