#include "LegacyImport.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZlbArchive.h"
#include "platform/Host.h"
#include "platform/Prompter.h"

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
    Workspace::ResetWorkspace(m_session);
    Host& host = m_session.host();
    host.setBusy(true);
    m_session.setDocumentPath(documentPathFor(path));
    m_documentFile.announceDocumentFile(m_session.documentPath());
    if (Workspace::CreateDocumentWorkspace(m_session, path)) {
        TZLBArchive zlb;
        zlb.OnProgress = [&host](const QString&, int percentage) {
            host.processEvents();
            host.setProgress(percentage);
        };
        QString workDir = m_session.workDir();
        workDir.chop(1); // the archive extracts into the folder without its trailing separator
        if (zlb.Open(path))
            zlb.ExtractAll(workDir);
        zlb.Close();
        TreeFile::loadTreeFile(m_session.workDir() + QStringLiteral("Nodes.tree"),
                               m_session.tree());
    }
    m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    m_session.setModified(false);
    host.setCaption(QFileInfo(path).fileName() + QStringLiteral(" - Varnel"));
    host.setBusy(false);
    host.repaint();
    host.updateCommandStates();
    return true;
}

void LegacyImport::fileImportCog() {
    if (m_session.isModified() && !m_documentFile.offerToSave())
        return;
    const QString path = m_session.prompter().openFileName(
        QStringLiteral("Open File"), QString(), QStringLiteral("Old Varnel Files (*.vrl)"));
    if (!path.isEmpty())
        ImportLegacyDocument(path);
}
