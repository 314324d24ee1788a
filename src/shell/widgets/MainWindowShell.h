#pragma once

#include "shell/widgets/WindowContext.h"

#include <QObject>

#include <memory>

class CommandStates;
class CommandTable;
class DocumentSession;
class EditorStatus;
class QAbstractItemView;
class QMainWindow;
class QMenu;
class QStatusBar;
class StatusBar;
class ToolBars;

// Everything the main window shows around its panes: the command table with the menus, the
// editor's context menu and the tool bars, the status bar panels, the command states and busy
// state, and the editor change step and selection-change handler. It is the editor context the
// parts receive. The window owns one, built over its regions.
class MainWindowShell : public QObject, public EditorContext {
    Q_OBJECT
public:
    struct Regions {
        QMainWindow& window;
        QStatusBar& sbar;
        DocumentSession& session;
        RichEditor& editor;
        QAbstractItemView& tree;
    };

    explicit MainWindowShell(Regions regions);
    ~MainWindowShell() override;

    CommandTable& commands() const { return *m_table; }
    ToolBars& toolBars() const { return *m_toolBars; }
    StatusBar& statusBar() const { return *m_status; }
    // The editor's context menu.
    QMenu& popEditor() const { return *m_popEditor; }

    void updateCommandStates();
    void setBusy(bool on);
    bool isBusy() const;
    void editorChange();
    void editorSelectionChange();

    // EditorContext
    RichEditor* editor() const override { return &m_regions.editor; }
    void markModified() override;
    void focusEditor() override;
    QWidget* dialogParent() const override;

Q_SIGNALS:
    // A click on the enabled related-articles panel of the status bar.
    void relatedArticlesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectStatusBar();
    void attachEditor();
    void attachTree();

    Regions m_regions;
    CommandTable* m_table;
    ToolBars* m_toolBars;
    StatusBar* m_status;
    QMenu* m_popEditor;
    std::unique_ptr<CommandStates> m_states;
    std::unique_ptr<EditorStatus> m_editorStatus;
};
