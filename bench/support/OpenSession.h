#pragma once

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/TerminalPrompter.h"

// A document session as the window holds one, with a workspace root of its own (removed again at
// the end): the pages and the document file, a prompter that asks nobody and a host that shows
// nothing.
struct OpenSession {
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};
    NodePages pages{session};
    DocumentFile file{session, pages};

    OpenSession() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
    }
    ~OpenSession() { Workspace::RemoveWorkspaceRoot(session); }

    OpenSession(const OpenSession&) = delete;
    OpenSession& operator=(const OpenSession&) = delete;
};
