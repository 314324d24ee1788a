#pragma once

class CommandTable;
class DocumentSession;
class QAbstractItemView;
class QMainWindow;
class RichEditor;
class StatusBar;
class ToolBars;

// What the window-state code works on: the window, its document and the controls built by the
// shell.
struct ShellParts {
    QMainWindow& window;
    DocumentSession& session;
    CommandTable& table;
    ToolBars& toolBars;
    StatusBar& status;
    RichEditor& editor;
    QAbstractItemView& tree;
};
