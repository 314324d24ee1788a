#include "LegacyImport.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/Workspace.h"
#include "document/ZlbArchive.h"
#include "platform/Host.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

LegacyImport::LegacyImport(DocumentSession& session, DocumentFile& documentFile)
    : m_session(session), m_documentFile(documentFile) {}

QString LegacyImport::documentPathFor(const QString& legacyPath) {
    const QFileInfo info(legacyPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return info.dir().filePath((dot >= 0 ? name.left(dot) : name) + QStringLiteral(".bnl"));
}

bool LegacyImport::ImportLegacyDocument(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    Host& host = m_session.host();
    QString error;
    QString extractError;
    bool extractedWhole = false;
    const QString workDir = Workspace::NewDocumentWorkspace(m_session, path);
    if (workDir.isEmpty()) {
        error = QCoreApplication::translate("LegacyImport", "no workspace folder could be created");
    } else {
        host.setBusy(true);
        TZLBArchive zlb;
        zlb.OnProgress = [&host](const QString&, int percentage) {
            host.processEvents();
            host.setProgress(percentage);
        };
        QString folder = workDir;
        folder.chop(1); // the archive extracts into the folder without its trailing separator
        extractedWhole = zlb.Open(path) && zlb.ExtractAll(folder);
        extractError = zlb.errorString();
        zlb.Close();
        host.setBusy(false);
        if (!DocumentFile::holdsTree(workDir, &error) && !extractError.isEmpty())
            error = extractError;
    }
    if (!error.isEmpty()) {
        // The open document stays as it was.
        Workspace::DeleteDirectoryTree(workDir);
        m_documentFile.reportOpenFailure(path, error);
        return false;
    }
    if (!extractedWhole) {
        // What could be read opens as a new document, so no save replaces a document by it
        // unasked.
        m_documentFile.adoptWorkspace(workDir, QString(), QStringLiteral("Varnel"));
        m_session.prompter().warning(
            QCoreApplication::translate(
                "LegacyImport",
                "%1 could not be read completely:\n%2\nWhat could be read is open as "
                "a new document; save it under a new name.")
                .arg(QDir::toNativeSeparators(path), extractError));
        return true;
    }
    const QString documentPath = documentPathFor(path);
    // The pages come from the archive, not from the file they will be saved to, even when that
    // file is the document open until now: Save asks before it replaces an existing one.
    m_documentFile.forgetDocumentFile();
    m_documentFile.announceDocumentFile(documentPath);
    m_documentFile.adoptWorkspace(workDir, documentPath,
                                  QFileInfo(path).fileName() + QStringLiteral(" - Varnel"));
    return true;
}

void LegacyImport::fileImportCog() {
    if (m_session.isModified() && !m_documentFile.offerToSave())
        return;
    const QString path = m_session.prompter().openFileName(
        QCoreApplication::translate("LegacyImport", "Open File"), QString(),
        QCoreApplication::translate("LegacyImport", "Old Varnel Files (*.vrl)"));
    if (!path.isEmpty())
        ImportLegacyDocument(path);
}
