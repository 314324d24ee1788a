#pragma once

struct WindowContext;

// Installs the document file, node page and legacy import parts into the main window: the
// matrix and image pages, the tree pane's click, the file commands and the start and close
// steps that open and save the document.
void installDocumentParts(WindowContext& context);
