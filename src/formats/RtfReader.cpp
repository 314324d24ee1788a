/*
 * Both entry points test the signature first and then run a parser made for that one call, which
 * delivers either into a PlainPage or straight into the caller's document, so input without the
 * signature does not reach the parser.
 */
#include "formats/RtfReader.h"

#include "formats/RtfParser.h"

#include <QCoreApplication>
#include <QTextDocument>

bool RtfReader::looksLikeRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r' ||
                                bytes.at(i) == '\n'))
        ++i;
    // mid() shortens at the end of the data, so input of fewer than five bytes compares unequal.
    return bytes.mid(i, 5) == "{\\rtf";
}

namespace {

QString notRtfError() {
    return QCoreApplication::translate("RtfReader", "The data is not in Rich Text Format.");
}

} // namespace

bool RtfReader::readPlainText(const QByteArray& rtf, QString& text, QString* error) {
    text.clear();
    if (!looksLikeRtf(rtf)) {
        if (error)
            *error = notRtfError();
        return false;
    }
    RtfReading::PlainPage page;
    RtfReading::RtfParser(rtf, page).run();
    text = page.take();
    return true;
}

bool RtfReader::read(const QByteArray& rtf, QTextDocument& document, QString* error) {
    const bool undo = document.isUndoRedoEnabled();
    // Switching undo off drops the recorded steps and keeps the load from adding new ones.
    document.setUndoRedoEnabled(false);
    bool ok = true;
    if (looksLikeRtf(rtf)) {
        RtfReading::RtfParser(rtf, document).run();
    } else {
        document.clear();
        ok = false;
        if (error)
            *error = notRtfError();
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return ok;
}
