#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace HtmlToRtf {

// HTML to RTF: a flat, tag-by-tag translation. Headings, bold, italic, underline, paragraphs
// with alignment, bullets, preformatted blocks, table rows (as tab-separated lines), link targets
// (as text) and, when asked for, images become RTF; every other tag is dropped.

// Converts the HTML file into a new RTF file in the temporary folder and returns its path (the
// caller moves or copies it away). Relative link and image references are resolved against
// `baseFolder`. Returns an empty path, with the reason in `error`, when the HTML cannot be read
// or the RTF cannot be written.
QString ConvertHtmlToRtf(const QString& htmlPath, const QString& baseFolder, bool images,
                         QString* error = nullptr);

// The same conversion on the text of a page: the whole RTF file's text, lines ended by CR LF,
// ASCII only (other characters as \'hh in Windows-1252, or as \uN).
QString HtmlTextToRtf(const QString& html, const QString& baseFolder, bool images);

// A reference resolved against a base folder or address.
QString ResolveReference(const QString& base, const QString& reference);

// The RTF of a picture file: a device-independent bitmap in hex; the "MISSING" placeholder when
// the file does not exist; empty when it cannot be loaded.
QString PictureRtf(const QString& path);
// The 150 x 150 placeholder for a picture file that does not exist.
QImage MissingPicture();
// The picture as a device-independent bitmap: header, then bottom-up 24-bit rows.
QByteArray DeviceIndependentBitmap(const QImage& image);

} // namespace HtmlToRtf
