// Feeds arbitrary bytes to the HTML to RTF converter (pictures off: no files are read). The
// result must be a whole RTF document whose braces balance, since text is escaped.
#include "conversion/HtmlToRtf.h"
#include "platform/TextEncoding.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString rtf =
        HtmlToRtf::HtmlTextToRtf(TextEncoding::decode(bytes), QStringLiteral("/fuzz/base"), false);
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'\\')
            ++i;
        else if (c == u'{')
            ++depth;
        else if (c == u'}' && --depth < 0)
            __builtin_trap();
        if (c.unicode() >= 0x80)
            __builtin_trap(); // the file is ASCII
    }
    if (depth != 0 || !rtf.endsWith(QStringLiteral("}\r\n")))
        __builtin_trap();
    return 0;
}
