#pragma once

class QWidget;

// Closes an open cell editor of an item view in `window` (the grid page). A view hands what was
// typed into a cell to its model only when the editor closes; before the window asks whether to
// save, saves, replaces the document or keeps its work for recovery, that text must belong to
// the document (and mark it modified) like every other change.
void finishCellEditing(QWidget& window);
