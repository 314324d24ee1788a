#pragma once

struct WindowContext;

// Makes the main window's tree pane the tree pane of the document: connects the tree commands
// of the command table, the pane's keyboard and node drops.
void installTreePane(WindowContext& context);
