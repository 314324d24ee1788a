#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one place where 8-bit text files meet QString. Files are read as UTF-8 when they start with
// a byte-order mark or are valid UTF-8, and as Windows-1252 otherwise, so documents made on Windows
// open unchanged. They are written as Windows-1252 when every character fits and as UTF-8
// otherwise, so no character is ever lost; what is written always reads back identically.
namespace TextEncoding {

// Windows-1252 byte to character; the five undefined bytes map to the C1 controls of the same code.
QChar cp1252ToChar(unsigned char byte);
// Character to Windows-1252 byte; -1 when the character has no byte there.
int charToCp1252(QChar ch);
bool fitsCp1252(const QString& text);
bool isValidUtf8(const QByteArray& bytes);

QString decode(const QByteArray& bytes);
// What decode() reads back unchanged: Windows-1252 when every character fits and the bytes
// cannot be mistaken for UTF-8, plain UTF-8 when some character does not fit, and UTF-8 behind a
// byte-order mark when Windows-1252 bytes would happen to be valid UTF-8.
QByteArray encode(const QString& text);
// True when Windows-1252 bytes read back as Windows-1252 (they are ASCII or not valid UTF-8).
bool readsBackAsCp1252(const QByteArray& cp1252);
// Always Windows-1252 (characters without a byte become '?'); for formats that are 8-bit by
// definition.
QByteArray encodeCp1252(const QString& text);
QString decodeCp1252(const QByteArray& bytes);

// The encoded form of `text` cut to at most `maxBytes` bytes without splitting a character.
QByteArray encodeTruncated(const QString& text, int maxBytes);
// The text as UTF-8, cut to at most `maxBytes` bytes on a character boundary.
QByteArray utf8Truncated(const QString& text, int maxBytes);

// Reads a whole text file; `ok` tells whether it could be read.
QString readFile(const QString& path, bool* ok = nullptr);
// Writes `text` encoded as above; true on success.
bool writeFile(const QString& path, const QString& text);

// Splits text at CR LF, LF or CR.
QStringList splitLines(const QString& text);

// Calls `line(start, length)` for each line of `text` in order, split as splitLines() splits it,
// for readers that need the lines' places rather than copies of them. `line` returns false to
// stop there.
template <typename LineFunction> void forEachLine(QStringView text, LineFunction&& line) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (!line(start, i - start))
                return;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        line(start, n - start);
}

} // namespace TextEncoding
