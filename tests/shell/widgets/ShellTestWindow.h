#pragma once

// A main window with a tree pane, an editor and a status bar around the shell's command table,
// menus, tool bars and window state, shown on the offscreen platform.

#include "ScriptedPrompter.h"
#include "document/DocumentSession.h"
#include "platform/Host.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <memory>

// Records the colour a colour dialog was opened with.
class RecordingPrompter : public ScriptedPrompter {
public:
    std::optional<QColor> chooseColor(const QColor& initial) override {
        shownColors.append(initial);
        return ScriptedPrompter::chooseColor(initial);
    }
    QList<QColor> shownColors;
};

struct ShellTestWindow {
    RecordingPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    QTreeView* tree = nullptr;
    QTextEdit* editor = nullptr;
    std::unique_ptr<MainWindowShell> shell;

    ShellTestWindow() {
        session.tree().addNode(nullptr, QStringLiteral("Root"), 0);
        auto* splitter = new QSplitter(window.get());
        tree = new QTreeView(splitter);
        tree->setObjectName(QStringLiteral("tvBrowser"));
        tree->setModel(&session.tree());
        editor = new QTextEdit(splitter);
        editor->setObjectName(QStringLiteral("editor"));
        window->setCentralWidget(splitter);
        auto* sbar = new QStatusBar(window.get());
        sbar->setObjectName(QStringLiteral("sbar"));
        window->setStatusBar(sbar);
        shell = std::make_unique<MainWindowShell>(
            MainWindowShell::Setup{*window, *sbar, session, prompter, [this] { return editor; },
                                   [this] { return static_cast<QAbstractItemView*>(tree); }});
        shell->attachEditor(*editor);
        shell->attachTree(*tree);
        window->resize(1000, 700);
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
        editor->setFocus();
    }

    ~ShellTestWindow() {
        shell.reset();
        window.reset();
    }

    CommandTable& table() { return shell->commands(); }
    QAction* action(const char* name) { return table().action(QString::fromLatin1(name)); }

    // Connects a command to a counter of its runs.
    void countRuns(const char* name, int& counter) {
        table().setHandler(QString::fromLatin1(name), [&counter] { ++counter; });
    }

    void setText(const QString& text) {
        editor->setPlainText(text);
        editor->document()->setModified(false);
        session.setModified(false);
    }

    void select(int start, int end) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
};
