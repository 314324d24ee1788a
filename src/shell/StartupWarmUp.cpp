/*
 * Runs font and image-format queries on a worker thread for their side effects, dropping the
 * results; the destructor blocks until they finish.
 */
#include "StartupWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>

StartupWarmUp::StartupWarmUp(QList<QFont> fonts)
    : m_worker([fonts = std::move(fonts)] {
          QFontDatabase::families();
          for (const QFont& font : fonts)
              QFontMetrics(font).height();
          QImageReader::supportedImageFormats();
      }) {}

StartupWarmUp::~StartupWarmUp() {
    m_worker.join();
}
