/*
 * Converts RTF text or a whole RTF file to HTML by handing the work to a converter object created
 * for each call. The file route reads and decodes all input, runs the text route and writes the
 * result as UTF-8. File errors and conversion errors both end up as a false result with a message.
 */
#include "RtfToHtml.h"

#include "RtfHtmlConverter.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>

namespace RtfToHtml {

RtfToHtmlResult RtfTextToHtml(const QString& rtf, const QStringList& options,
                              const QString& title) {
    RtfHtml::RtfHtmlConverter converter(rtf, options);
    return converter.run(title);
}

QByteArray RtfHtmlBytes(const QString& html) {
    return html.toUtf8();
}

bool ConvertRtfToHtml(const QString& rtfPath, const QString& htmlPath, const QStringList& options,
                      const QString& title, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QFile in(rtfPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot open \"%1\": %2")
                        .arg(rtfPath, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot read \"%1\": %2")
                        .arg(rtfPath, in.errorString()));
    // The input is fully in memory and closed before the output is opened, because opening the
    // output truncates it.
    in.close();

    QFile out(htmlPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot create \"%1\": %2")
                        .arg(htmlPath, out.errorString()));
    const RtfToHtmlResult result = RtfTextToHtml(TextEncoding::decode(bytes), options, title);
    const QByteArray encoded = RtfHtmlBytes(result.html);
    // Flushing here brings out errors of buffered writing while they can still be reported.
    if (out.write(encoded) != encoded.size() || !out.flush())
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot write \"%1\": %2")
                        .arg(htmlPath, out.errorString()));
    out.close();
    // Checked after writing, so that the HTML made before a conversion error is kept.
    if (!result.error.isEmpty())
        return fail(result.error);
    return true;
}

} // namespace RtfToHtml
