// libFuzzer harness over the RTF reader: any bytes must load without a crash, a hang or unbounded
// memory, and whatever loaded must write and read again.
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    RtfReader::read(input, document);
    QTextDocument again;
    RtfReader::read(RtfWriter::write(document), again);
    return 0;
}
