#pragma once

#include <functional>

class CommandTable;
class DocumentSession;
class QAbstractItemView;
class QMainWindow;
class QTextEdit;
class StatusBar;
class ToolBars;

// What the window-state code works on: the window, its document and the controls built by the
// shell. The editor and the tree pane are reached through getters, because the window may
// replace them after the shell is built; either may give null.
struct ShellParts {
    QMainWindow& window;
    DocumentSession& session;
    CommandTable& table;
    ToolBars& toolBars;
    StatusBar& status;
    std::function<QTextEdit*()> editor;
    std::function<QAbstractItemView*()> tree;
};
