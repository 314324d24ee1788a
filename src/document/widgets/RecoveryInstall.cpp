/*
 * Creates the recovery keeper and fills in the window's two recovery steps.
 */
#include "RecoveryInstall.h"

#include "document/DocumentFile.h"
#include "document/Workspace.h"
#include "document/WorkspaceRecovery.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

void installRecovery(WindowContext& context, NodePages& pages, DocumentFile& documentFile) {
    TfrmBrindle& window = context.window;
    DocumentSession& session = context.session;
    auto* keeper = new WorkspaceRecovery::Keeper(session, pages, documentFile, &window);
    keeper->setObjectName(QStringLiteral("recoveryKeeper"));
    TfrmBrindle::StartAndClose& steps = window.startAndClose();
    // Runs long after this function has returned, so the session and document file are captured by
    // reference and must outlive the step. The temporary directory is asked for at that time.
    steps.offerRecovery = [&session, &documentFile] {
        return WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), session,
                                                documentFile);
    };
    steps.keepForRecovery = [keeper] { return keeper->keepForRecovery(); };
}
