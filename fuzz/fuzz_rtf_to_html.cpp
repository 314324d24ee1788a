// Feeds arbitrary bytes to the RTF to HTML converter: it must end with an HTML page or an error,
// never crash or hang.
#include "conversion/RtfToHtml.h"
#include "platform/TextEncoding.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TextEncoding::decode(bytes);
    static const QStringList options[] = {
        {},
        {QStringLiteral("optimize")},
        {QStringLiteral("noFonts"), QStringLiteral("optimize"), QStringLiteral("onlyDefiniteOpt")}};
    const RtfToHtml::RtfToHtmlResult r =
        RtfToHtml::RtfTextToHtml(text, options[size % 3], QStringLiteral("fuzz"));
    if (!r.html.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n")))
        __builtin_trap();
    return 0;
}
