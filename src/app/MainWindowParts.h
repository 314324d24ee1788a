#pragma once

#include <QStringList>

#include <memory>

class Prompter;
class TfrmBrindle;

// Builds the main window with every part installed, then
// runs its start sequence with the program's arguments (options removed). `prompter`
// replaces the dialogs (tests).
std::unique_ptr<TfrmBrindle> createMainWindow(const QStringList& arguments,
                                              Prompter* prompter = nullptr);

// Installs every part into a window that has not started yet.
void installMainWindowParts(TfrmBrindle& window);
