#pragma once

class TfrmBrindle;

// Installs the document file, node page and legacy import parts into the main window: the
// matrix and image pages, the tree pane's click, the file commands and their hooks.
void installDocumentParts(TfrmBrindle& window);
