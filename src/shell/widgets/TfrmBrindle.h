#pragma once

#include "document/DocumentSession.h"
#include "platform/Host.h"
#include "platform/widgets/DialogPrompter.h"
#include "shell/MainWindowSettings.h"

#include <QMainWindow>

#include <functional>
#include <vector>

class QSplitter;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTreeView;

// The main window: the tree pane on the left, the pages of the current node on the right, the
// status bar below and the tool-bar area above. It owns the open document (the session), the
// prompter and the settings, and is the host the core reports to.
//
// The window itself only lays out its regions and runs its life cycle (start, close, settings).
// Commands, menus and the other subsystems' behaviour are added from their own files by install
// functions (see MainWindowParts.cpp), which use the accessors and hooks below.
class TfrmBrindle : public QMainWindow, public Host {
    Q_OBJECT
public:
    // Steps of the start and close sequence that other subsystems supply. Unset hooks do nothing.
    struct Hooks {
        // Opens the document named on the command line (a path that does not exist opens
        // nothing).
        std::function<void(const QString& path)> openDocument;
        // Fills the style box from the style store.
        std::function<void()> fillStyleBox;
        // Loads the spelling lists from the program directory.
        std::function<void()> loadSpellingLists;
        // Runs the save command; the close path judges its success by isModified() afterwards.
        std::function<void()> fileSave;
        // Parts that keep values of their own in the main window's settings store (group
        // "GeneralSettings" entered): read at start after the window's own, written at close.
        std::vector<std::function<void(QSettings&)>> settingsReaders;
        std::vector<std::function<void(QSettings&)>> settingsWriters;
        // The window state of the shell (busy state, command states, editor focus, gauge);
        // unset, the window keeps a plain busy state of its own.
        std::function<void(bool on)> setBusy;
        std::function<void()> updateCommandStates;
        std::function<void()> focusEditor;
        std::function<void(int percent)> setProgress;
    };

    // `prompter` replaces the window's dialogs (tests script the answers); null keeps them.
    explicit TfrmBrindle(Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~TfrmBrindle() override;

    DocumentSession& session() { return m_session; }
    Prompter& prompter() { return m_session.prompter(); }
    Hooks& hooks() { return m_hooks; }
    MainWindowSettings& settings() { return m_settings; }
    RecentDocuments& recentDocuments() { return m_settings.recentDocuments; }

    // The regions.
    QTreeView* tvBrowser() const { return m_tvBrowser; }
    QSplitter* Splitter1() const { return m_splitter; }
    QTabWidget* pcMain() const { return m_pcMain; }
    QWidget* tsEditor() const { return m_tsEditor; }
    QWidget* tsMatrix() const { return m_tsMatrix; }
    QWidget* tsImage() const { return m_tsImage; }
    QTextEdit* editor() const { return m_editor; }
    QTextEdit* reExport() const { return m_reExport; }
    QStatusBar* sbar() const { return m_sbar; }

    // The templates folder of the story commands: the program directory + "Templates/".
    const QString& templatesDir() const { return m_templatesDir; }

    // The start sequence: workspace root, command-line document, style box, spelling lists,
    // then the stored settings. `arguments` are the program's arguments without options.
    void FormCreate(const QStringList& arguments);
    // True while the window is in the busy state.
    bool isBusy() const { return m_busy; }

    // Host
    void setBusy(bool busy) override;
    void setCaption(const QString& caption) override;
    void setStatusText(const QString& text) override;
    void setProgress(int percent) override;
    void processEvents() override;
    void focusEditor() override;
    void updateCommandStates() override;
    void repaint() override;

    // The editor's text keeps 6 pixels from the left and right of its area, the full height.
    void SetEditorMargins();

public Q_SLOTS:
    // Closes the window; the close path runs.
    void FileExit();
    // Shows the About box.
    void HelpAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRegions();
    // Whether the window may close now: no save running, and a modified document saved or
    // given up by the person.
    bool FormCloseQuery();
    // The close path proper: reset, remove the workspace root, write the settings.
    void FormClose();
    void applySettings();
    void collectSettings();
    void readSettings();
    void writeSettings();

    DialogPrompter m_dialogPrompter;
    DocumentSession m_session;
    MainWindowSettings m_settings;
    Hooks m_hooks;
    QString m_templatesDir;
    bool m_busy = false;
    bool m_closed = false;

    QTreeView* m_tvBrowser = nullptr;
    QSplitter* m_splitter = nullptr;
    QTabWidget* m_pcMain = nullptr;
    QWidget* m_tsEditor = nullptr;
    QWidget* m_tsMatrix = nullptr;
    QWidget* m_tsImage = nullptr;
    QTextEdit* m_editor = nullptr;
    QTextEdit* m_reExport = nullptr;
    QStatusBar* m_sbar = nullptr;
};
