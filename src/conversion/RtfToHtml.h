#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace RtfToHtml {

// RTF to HTML: a single-pass streaming conversion into upper-case HTML of the older kind (FONT,
// CENTER, DIV ALIGN=right, UL/LI, TABLE, A), written line by line.

// Converts the RTF file `rtfPath` into the HTML file `htmlPath` (overwritten). `options` may hold
// "noFonts", "optimize" and "onlyDefiniteOpt"; other entries are ignored. `title` goes into the
// TITLE element unchanged. Returns false, with the reason in `error`, when a file cannot be read
// or written, and for input that breaks the format; the HTML file is then still complete up to
// the error.
bool ConvertRtfToHtml(const QString& rtfPath, const QString& htmlPath, const QStringList& options,
                      const QString& title, QString* error = nullptr);

// The same conversion on text: the whole HTML (lines ended by CR LF) and, when the conversion
// ended early, the error's message.
struct RtfToHtmlResult {
    QString html;
    QString error;
};
RtfToHtmlResult RtfTextToHtml(const QString& rtf, const QStringList& options, const QString& title);

// The bytes of a converted page: UTF-8, as its head declares, so every character of every code
// page the RTF used comes out as itself.
QByteArray RtfHtmlBytes(const QString& html);

} // namespace RtfToHtml
