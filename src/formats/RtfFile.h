#pragma once

#include "platform/FileWrite.h"

#include <QString>

class QTextDocument;

// Text pages on disk. A page file is RTF; a file that is not RTF loads as plain text, as the
// rich-text control of Windows did.
namespace RtfFile {

// Replaces the content of `document` by the page in the file. False (with a reason) when the
// file cannot be read; the document is then empty.
bool load(const QString& path, QTextDocument& document, QString* error = nullptr);
// The same for the bytes of a page file read already (a member of a document file).
bool loadBytes(const QByteArray& bytes, QTextDocument& document, QString* error = nullptr);
// The page's text as plainTextOf() gives it after load(); an RTF page is read without building
// a document. False (with a reason) when the file cannot be read; the text is then empty.
bool loadPlainText(const QString& path, QString& text, QString* error = nullptr);
// The same for the bytes of a page file read already.
bool loadPlainTextBytes(const QByteArray& bytes, QString& text, QString* error = nullptr);
// Writes the page as RTF, replacing the file only once the whole page is written, and synced to
// disk. The pages of a workspace are written with FileWrite::Sync::Cache instead.
bool save(const QString& path, const QTextDocument& document, QString* error = nullptr);
bool save(const QString& path, const QTextDocument& document, FileWrite::Sync sync,
          QString* error = nullptr);

// The text of a page with its paragraphs (and table cells and line breaks) joined by CR LF;
// pictures and other objects leave no character.
QString plainTextOf(const QTextDocument& document);

} // namespace RtfFile
