#pragma once

#include <QString>

class QTextDocument;

// The editor's page to and from a single file, in the format the file's extension names: RTF
// (our reader and writer), plain text (read by the text encoding rule, written in Windows-1252
// when every character fits and as UTF-8 otherwise) and HTML (through the converters).
namespace PageFiles {

enum class Format { Rtf, Text, Html };

// The format of `path` by its extension; RTF when no format matches.
Format formatOf(const QString& path);

// The file dialog filters in their order: RTF, plain text, HTML.
QString importFilter();
QString exportFilter();
// The export dialog starts with the extension "rtf" and takes the first extension of each file
// type chosen in it: "rtf", "txt", "htm".

// Replaces the page by the file's content. False (with a reason) when it cannot be read; the
// page is then left as it was.
bool importPage(const QString& path, QTextDocument& page, QString* error = nullptr);
// Writes the page to `path` in place of the file there (the old file stays until the new one
// is complete).
bool exportPage(const QTextDocument& page, const QString& path, QString* error = nullptr);

} // namespace PageFiles
