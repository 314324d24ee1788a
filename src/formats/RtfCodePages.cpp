/*
 * Turns 8-bit RTF text into Unicode in two steps: a font's character set number gives a code page,
 * and the code page picks the converter for the bytes. Windows-1252 is the fallback, so text in an
 * unlisted code page, or one Qt has no converter for, still decodes. The Qt converters are made on
 * first use and kept per thread.
 */
#include "formats/RtfCodePages.h"

#include "platform/TextEncoding.h"

#include <QStringDecoder>

#include <memory>
#include <unordered_map>

namespace RtfCodePages {

namespace {

// Stands for symbol fonts, not for a converter: decode() must test for it before converterName(),
// which would give null and so lose the bullet.
constexpr int kSymbolCodePage = 42;

// 1252 is absent on purpose of the fallback: like 0 and unknown numbers it gives null, and
// decode() then uses the cp1252 table.
const char* converterName(int codePage) {
    switch (codePage) {
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 65001:
        return "UTF-8";
    default:
        return nullptr;
    }
}

QString decodeCp1252(const QByteArray& bytes, bool symbol) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, the byte 0xB7 reads as -73 and would not match the bullet test
        // below.
        const auto b = static_cast<unsigned char>(byte);
        // The Symbol font draws its bullet at 0xB7.
        text.append(symbol && b == 0xB7 ? QChar(0x2022) : TextEncoding::cp1252ToChar(b));
    }
    return text;
}

} // namespace

// For example 204 gives 1251, which decode() reads as "windows-1251". Passing the 0 of an unlisted
// set straight to decode() gives Windows-1252.
int codePageForCharset(int charset) {
    switch (charset) {
    case 2:
        return kSymbolCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

QString decode(const QByteArray& bytes, int codePage) {
    if (codePage == kSymbolCodePage)
        return decodeCp1252(bytes, true);
    const char* name = converterName(codePage);
    if (!name)
        return decodeCp1252(bytes, false);
    // Readers run on one thread at a time per thread; decoders keep no state between calls.
    thread_local std::unordered_map<int, std::unique_ptr<QStringDecoder>> decoders;
    std::unique_ptr<QStringDecoder>& decoder = decoders[codePage];
    if (!decoder)
        decoder = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
    // An invalid decoder stays in the map, so a missing converter is looked up once per thread and
    // not for every piece of text.
    if (!decoder->isValid())
        return decodeCp1252(bytes, false);
    decoder->resetState();
    return decoder->decode(bytes);
}

} // namespace RtfCodePages
