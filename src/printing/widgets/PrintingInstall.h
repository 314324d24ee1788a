#pragma once

#include <QString>

class Prompter;
class QPrinter;
class THETreeView;
struct WindowContext;

// Connects printing and compiling: FilePrint, FilePrintSetup, FilePrintPreview, TreePrint and
// FileCompile. The window keeps one printer for all of them, so a setup holds for the next print.
void installPrinting(WindowContext& context);

namespace PrintingCommands {

// TreePrint once the print dialog was confirmed: expands the first node and all below it,
// titles the printout with the document's file name, prints the layout on `printer` and
// collapses the first node and all below it. A failure goes to the prompter as an error.
void printTreeLayout(THETreeView& tree, const QString& documentPath, QPrinter& printer,
                     Prompter& prompter);

} // namespace PrintingCommands
