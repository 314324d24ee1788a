/*
 * Moves text pages between disk and a QTextDocument or a plain string. The content of the bytes,
 * not the file name, decides whether a page is read as RTF or as plain text. The path versions
 * only read the file and hand its bytes on, so both ways in give the same result. The string
 * loaders must give the same text as loading a document and calling plainTextOf(), so a change to
 * one side needs the same change to the other.
 */
#include "formats/RtfFile.h"

#include "formats/RtfPageBuilder.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "platform/TextEncoding.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

namespace RtfFile {

bool load(const QString& path, QTextDocument& document, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document.clear();
        if (error)
            *error = file.errorString();
        return false;
    }
    return loadBytes(file.readAll(), document, error);
}

bool loadBytes(const QByteArray& bytes, QTextDocument& document, QString* error) {
    if (RtfReader::looksLikeRtf(bytes))
        return RtfReader::read(bytes, document, error);
    // The load is not a step the user can undo, so recording is off while the text is set; the
    // caller's setting then comes back.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(TextEncoding::decode(bytes));
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return true;
}

bool loadPlainText(const QString& path, QString& text, QString* error) {
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return loadPlainTextBytes(file.readAll(), text, error);
}

bool loadPlainTextBytes(const QByteArray& bytes, QString& text, QString* error) {
    text.clear();
    if (RtfReader::looksLikeRtf(bytes))
        return RtfReader::readPlainText(bytes, text, error);
    // Brings line ends to the form plainTextOf() gives: "a\nb" becomes "a\r\nb", and object
    // characters are dropped.
    text = RtfReading::PlainPage::textOf(TextEncoding::decode(bytes));
    return true;
}

bool save(const QString& path, const QTextDocument& document, QString* error) {
    return save(path, document, FileWrite::Sync::ToDisk, error);
}

bool save(const QString& path, const QTextDocument& document, FileWrite::Sync sync,
          QString* error) {
    // The page is turned into bytes completely before the file is touched.
    return FileWrite::replaceWhole(path, RtfWriter::write(document), sync, error);
}

QString plainTextOf(const QTextDocument& document) {
    QString text;
    // characterCount() counts one character for each block's end; blockCount() adds room for the
    // second one of CR LF. Blocks "ab" and "c" reserve 5 + 2 = 7 and use 5.
    text.reserve(document.characterCount() + document.blockCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The break goes before each block but the first, so the text gets no extra CR LF at its
        // end.
        if (block != document.begin())
            text += QLatin1String("\r\n");
        for (const QChar ch : block.text()) {
            if (ch == QChar::LineSeparator)
                text += QLatin1String("\r\n");
            else if (ch != QChar::ObjectReplacementCharacter)
                text += ch;
        }
    }
    return text;
}

} // namespace RtfFile
