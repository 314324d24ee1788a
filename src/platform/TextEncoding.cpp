#include "TextEncoding.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace TextEncoding {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the undefined ones keep their C1 control code.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QHash<char16_t, unsigned char>& reverseTable() {
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kHighControls[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QChar cp1252ToChar(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

int charToCp1252(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const auto it = reverseTable().constFind(u);
    return it == reverseTable().constEnd() ? -1 : *it;
}

bool fitsCp1252(const QString& text) {
    for (QChar ch : text)
        if (charToCp1252(ch) < 0)
            return false;
    return true;
}

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

QString decodeCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes)
        *dst++ = cp1252ToChar(static_cast<unsigned char>(c));
    return out;
}

QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // After the mark, a second one is the text's own first character.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(3));
    }
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeCp1252(bytes);
}

QByteArray encodeCp1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (QChar ch : text) {
        const int b = charToCp1252(ch);
        *dst++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

bool readsBackAsCp1252(const QByteArray& cp1252) {
    // Plain ASCII, or high bytes that do not form UTF-8: the reader's guess takes them as
    // Windows-1252, as written. Text starting with U+00EF U+00BB U+00BF gives the UTF-8 byte-order
    // mark in Windows-1252, which the reader takes as such whatever follows.
    if (cp1252.startsWith("\xEF\xBB\xBF"))
        return false;
    return !isValidUtf8(cp1252) || std::all_of(cp1252.begin(), cp1252.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    });
}

QByteArray encode(const QString& text) {
    if (fitsCp1252(text)) {
        QByteArray cp1252 = encodeCp1252(text);
        if (readsBackAsCp1252(cp1252))
            return cp1252;
    } else if (!text.startsWith(QChar(0xFEFF))) {
        return text.toUtf8(); // valid UTF-8 with high bytes: the reader takes it as UTF-8
    }
    // Windows-1252 bytes that happen to be valid UTF-8 (or a text starting with a byte-order
    // mark of its own) would read back changed: the mark makes the UTF-8 unambiguous.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray encodeTruncated(const QString& text, int maxBytes) {
    if (maxBytes <= 0)
        return {};
    if (fitsCp1252(text))
        return encodeCp1252(text.left(maxBytes));
    return utf8Truncated(text, maxBytes);
}

QByteArray utf8Truncated(const QString& text, int maxBytes) {
    if (maxBytes <= 0)
        return {};
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    int cut = maxBytes;
    // Step back over continuation bytes so the cut lands on a character boundary.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return utf8.left(cut);
}

QString readFile(const QString& path, bool* ok) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? decode(file.readAll()) : QString();
}

bool writeFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(text));
    return file.commit();
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    forEachLine(text, [&](qsizetype start, qsizetype length) {
        lines.append(text.mid(start, length));
        return true;
    });
    return lines;
}

} // namespace TextEncoding
