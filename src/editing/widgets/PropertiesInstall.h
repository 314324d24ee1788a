#pragma once

class NodePages;
struct WindowContext;

// Connects the article and document properties: EditProperties and FileProperties with the
// Properties dialog, the related-articles view behind the status bar's indicator, and the
// counting commands EditCountWords and EditCountChars.
void installProperties(WindowContext& context, NodePages& pages);
