#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as plain 7-bit RTF that Word, LibreOffice, WordPad and RtfReader read
// back: font and colour tables, characters beyond Windows-1252 as \uN with a '?' fallback,
// pictures as \pngblip (JPEG originals as \jpegblip, metafiles unchanged), tables, hyperlinks as
// HYPERLINK fields, lists as RichEdit's \pn groups, and the hidden, protected and disabled flags
// (the last as the word \vrndisabled, which other readers ignore).
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
};
