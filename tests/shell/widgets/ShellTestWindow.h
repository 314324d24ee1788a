/*
 * Gives tests a visible main window whose prompts are answered by a script, with direct access to
 * its session, tree, editor and commands. Constructing ShellTestWindow builds and shows the window
 * and focuses the editor; the helpers then act on that window. The references and pointers it
 * holds are valid only while the window lives.
 */
#pragma once

// The real main window, with every part installed, shown on the offscreen platform.

#include "ScriptedPrompter.h"
#include "app/MainWindowParts.h"
#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QAction>
#include <QApplication>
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
    // Members are built in this order and destroyed in reverse: the prompter must exist before the
    // window takes its address and outlive it, and the members below read from the window.
    RecordingPrompter prompter;
    std::unique_ptr<TfrmBrindle> window = createMainWindow({}, &prompter);
    DocumentSession& session = window->session();
    QTreeView* tree = window->tvBrowser();
    RichEditor* editor = window->editor();
    MainWindowShell* shell = &window->shell();

    ShellTestWindow() {
        window->resize(1000, 700);
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
        editor->setFocus();
    }

    CommandTable& table() { return shell->commands(); }
    QAction* action(const char* name) { return table().action(QString::fromLatin1(name)); }

    // Connects a command to a counter of its runs.
    void countRuns(const char* name, int& counter) {
        // The handler keeps a reference, so the counter must outlive every later trigger of the
        // command.
        table().setHandler(QString::fromLatin1(name), [&counter] { ++counter; });
    }

    void setText(const QString& text) {
        editor->setPlainText(text);
        // Both flags are cleared so that the test starts from text that counts as saved.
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
