#pragma once

class DocumentFile;
class NodePages;
struct WindowContext;

// Crash recovery in the window: the workspace is kept ready for recovery while the window runs,
// the start offers the unsaved work of a program that ended unexpectedly, and a close by a
// signal keeps a modified workspace for the next start.
void installRecovery(WindowContext& context, NodePages& pages, DocumentFile& documentFile);
