#pragma once

#include <QString>

// Where the window's file dialogs start when their command names no folder: the folder of the
// open document when it has a file, else the folder of the file last chosen in a file dialog
// (kept in the settings, "GeneralSettings/LastFolder"), else the home folder. Never the
// program's working folder, which a writer neither chose nor sees.
namespace StartFolder {

QString forDocument(const QString& documentPath);
// Remembers the folder of `chosen` (a file, or a folder chosen as such) as the last one used;
// an empty text (a cancelled dialog) changes nothing.
void remember(const QString& chosen);

} // namespace StartFolder
