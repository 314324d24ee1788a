#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads an RTF page into a QTextDocument: what WordPad and other RichEdit editors, Word,
// LibreOffice and TextEdit write. Formatting the document model cannot hold is dropped;
// damaged input loads as much as can be read. The parser keeps its own group stack, so deeply
// nested input cannot exhaust the call stack, and it never holds more than a fixed multiple of
// the input in memory.
class RtfReader {
public:
    // Replaces the content of `document` by the page in `rtf` and clears its undo history.
    // Returns false, with a reason in `error`, only when the bytes are not RTF at all (the
    // document is then left empty).
    static bool read(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);

    // The page's text as RtfFile::plainTextOf() gives it for the document read(), without building
    // the document. False, with a reason, when the bytes are not RTF (the text is then empty).
    static bool readPlainText(const QByteArray& rtf, QString& text, QString* error = nullptr);

    // True when the bytes start like an RTF file ("{\rtf" after optional white space).
    static bool looksLikeRtf(const QByteArray& bytes);
};
