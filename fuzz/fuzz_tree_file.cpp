// libFuzzer harness over the tree file reader; the checks are in DocumentFuzzTargets.h.
#include "DocumentFuzzTargets.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DocumentFuzzTargets::treeFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
