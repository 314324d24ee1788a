#pragma once

class MainWindowShell;
class QObject;
class TfrmBrindle;

// Puts the command table, menus, tool bars, status bar panels and window state into the main
// window and connects the window's own commands and host calls to them.
MainWindowShell& installShell(TfrmBrindle& window);

// The shell of a window built by installShell, or null.
MainWindowShell* shellOf(const QObject& window);
