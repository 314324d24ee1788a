#pragma once

#include <QObject>

#include <functional>
#include <memory>

class CommandStates;
class CommandTable;
class DocumentSession;
class EditCommands;
class EditorStatus;
class FormatCommands;
class Prompter;
class QAbstractItemView;
class QMainWindow;
class QMenu;
class QSettings;
class QStatusBar;
class QTextEdit;
class StatusBar;
class ToolBars;

// Everything the main window shows around its panes: the command table with the menus, the
// editor's context menu and the tool bars, the status bar panels, the command states and busy
// state, the editor change step and selection-change handler, and the editing and formatting
// commands. The window builds one and tells it when its editor or tree pane is created or
// replaced:
//
//     m_shell = std::make_unique<MainWindowShell>(MainWindowShell::Setup{
//         *this, *sbar, session, prompter, [this] { return editor; }, [this] { return tvBrowser;
//         }});
//     m_shell->attachEditor(*editor);
//     m_shell->attachTree(*tvBrowser);
//     m_shell->commands().setHandler("FileSave", [this] { FileSaveExecute(); });
class MainWindowShell : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QMainWindow& window;
        QStatusBar& sbar;
        DocumentSession& session;
        Prompter& prompter;
        std::function<QTextEdit*()> editor;
        std::function<QAbstractItemView*()> tree;
    };

    explicit MainWindowShell(Setup setup);
    ~MainWindowShell() override;

    CommandTable& commands() const { return *m_table; }
    ToolBars& toolBars() const { return *m_toolBars; }
    StatusBar& statusBar() const { return *m_status; }
    QMenu& popEditor() const { return *m_popEditor; }
    FormatCommands& formatCommands() const { return *m_format; }
    EditorStatus& editorStatus() const { return *m_editorStatus; }

    void UpdateCommandStates();
    void SetBusy(bool on);
    bool isBusy() const;
    void editorChange();
    void editorSelectionChange();
    // Gives the editor the focus when it can take it, then refreshes the command states.
    void FocusEditor();
    // Marks the document modified and runs the change step (the end of most commands).
    void markModified();

    // Connects a newly created or replaced editor: change and selection handlers, `popEditor`,
    // the editor's keys, and its start-up options (word wrap on, tabs typed into the text).
    void attachEditor(QTextEdit& editor);
    // Connects the tree pane: a new selection updates the position text and command states.
    // (A replaced selection model needs the call again.)
    void attachTree(QAbstractItemView& tree);

    // Tool-bar visibility and places.
    void restoreSettings(QSettings& settings);
    void saveSettings(QSettings& settings) const;

Q_SIGNALS:
    // A click on the enabled related-articles panel of the status bar.
    void relatedArticlesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectStatusBar();

    Setup m_setup;
    CommandTable* m_table;
    ToolBars* m_toolBars;
    StatusBar* m_status;
    QMenu* m_popEditor;
    std::unique_ptr<CommandStates> m_states;
    std::unique_ptr<EditorStatus> m_editorStatus;
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<FormatCommands> m_format;
};
