#pragma once

class NodePages;
struct WindowContext;

// Installs the whole-manuscript tools into the main window: Search in Document with its results
// pane, the snapshots of a node's page, Check Names with its warning when a cast member is named
// like another, the word counts with the tree's words column, the outline and the corkboard.
void installManuscript(WindowContext& context, NodePages& pages);
