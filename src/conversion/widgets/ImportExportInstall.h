#pragma once

class NodePages;
struct WindowContext;

// Connects the Import commands: ImportDocument and ExportDocument (the shown page from and to
// RTF, plain text and HTML files), ExportNode2 (the selected branch as a folder tree, through
// "Export Nodes As Dir") and ImportDirTree (nodes from a folder tree, through "Import From
// Directory"). Long runs show their progress in the gauge and can be stopped.
void installImportExport(WindowContext& context, NodePages& pages);
