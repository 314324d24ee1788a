#include "StartupWarmUp.h"

#include <QFontDatabase>
#include <QImageReader>

StartupWarmUp::StartupWarmUp()
    : m_worker([] {
          QFontDatabase::families();
          QImageReader::supportedImageFormats();
      }) {}

StartupWarmUp::~StartupWarmUp() {
    m_worker.join();
}
