/*
 * Builds the table in one pass over the codes; the 224 entries make 24 full lines and a last one
 * of eight, which gets no carriage return.
 */
#include "CharacterTable.h"

#include "platform/TextEncoding.h"

namespace CharacterTable {

QString text() {
    constexpr int kFirst = 32;
    constexpr int kLast = 255;
    constexpr int kPerLine = 9;
    QString table;
    table.reserve((kLast - kFirst + 1) * 10);
    for (int code = kFirst; code <= kLast; ++code) {
        table += QString::number(code) + QStringLiteral(" = [") +
                 TextEncoding::cp1252ToChar(static_cast<unsigned char>(code)) + u']' + u'\t';
        if ((code - kFirst + 1) % kPerLine == 0)
            table += u'\r';
    }
    return table;
}

} // namespace CharacterTable
