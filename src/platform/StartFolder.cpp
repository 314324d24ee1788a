/*
 * Falls through the candidates in order, passing over a document's folder or a remembered one that
 * no longer exists; the remembered one is kept in the general settings.
 */
#include "StartFolder.h"

#include "AppSettings.h"

#include <QDir>
#include <QFileInfo>

namespace StartFolder {

namespace {
const QString kLastFolderKey = QStringLiteral("LastFolder");
} // namespace

QString forDocument(const QString& documentPath) {
    if (!documentPath.isEmpty()) {
        const QString folder = QFileInfo(documentPath).absolutePath();
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    const QString last = AppSettings::general()->value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QDir::cleanPath(last);
    return QDir::homePath();
}

void remember(const QString& chosen) {
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A file need not exist yet: choosing a new /home/a/x.txt stores /home/a, while an existing
    // folder is stored itself.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    AppSettings::general()->setValue(kLastFolderKey, QDir::cleanPath(folder));
}

} // namespace StartFolder
