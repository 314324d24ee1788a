#pragma once

#include "document/DocumentSession.h"
#include "platform/Host.h"
#include "platform/widgets/DialogPrompter.h"
#include "shell/MainWindowSettings.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class MainWindowShell;
class QuitSignals;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTreeView;
class RichEditor;
struct WindowContext;

// The main window: the tree pane on the left, the pages of the current node on the right, the
// status bar below and the tool-bar area above. It owns the open document (the session), the
// prompter, the settings and the shell (command table, menus, tool bars, status panels, command
// states), and is the host the core reports to: it forwards the host calls to the shell.
//
// The window itself only lays out its regions and runs its life cycle (start, close, settings).
// Every part joins it through an install function that receives context() (see
// src/app/MainWindowParts.cpp).
class TfrmBrindle : public QMainWindow, public Host {
    Q_OBJECT
public:
    // Steps of the start and close sequence that parts supply. Unset steps do nothing.
    struct StartAndClose {
        // Opens the document named on the command line (a path that does not exist opens
        // nothing).
        std::function<void(const QString& path)> openDocument;
        // Fills the style box from the style store.
        std::function<void()> fillStyleBox;
        // Loads the spelling lists from the program directory.
        std::function<void()> loadSpellingLists;
        // Runs the save command; the close path judges its success by isModified() afterwards.
        std::function<void()> fileSave;
        // Offers the unsaved work of a program that ended unexpectedly; true when a document
        // was recovered (the document named on the command line is then not opened).
        std::function<bool()> offerRecovery;
        // Stores what is unsaved into the workspace; true when the document has unsaved
        // changes, so a close by a signal keeps the workspace for recovery.
        std::function<bool()> keepForRecovery;
        // Each asks its part's running work that lets window events through (a search of the
        // document) to stop; true when such work was running. A close waits until it has.
        std::vector<std::function<bool()>> stopRunningWork;
        // Parts that keep values of their own in the main window's settings store (group
        // "GeneralSettings" entered): read at start after the window's own, written at close.
        std::vector<std::function<void(QSettings&)>> settingsReaders;
        std::vector<std::function<void(QSettings&)>> settingsWriters;
    };

    // The width the tree pane is laid out with.
    static constexpr int kTreePaneWidth = 220;

    // `prompter` replaces the window's dialogs (tests script the answers); null keeps them.
    explicit TfrmBrindle(Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~TfrmBrindle() override;

    DocumentSession& session() { return m_session; }
    Prompter& prompter() { return m_session.prompter(); }
    StartAndClose& startAndClose() { return m_startAndClose; }
    MainWindowShell& shell() const { return *m_shell; }
    // What every part receives when it is installed.
    WindowContext& context() const { return *m_context; }
    MainWindowSettings& settings() { return m_settings; }
    RecentDocuments& recentDocuments() { return m_settings.recentDocuments; }

    // The regions.
    QTreeView* tvBrowser() const { return m_tvBrowser; }
    QSplitter* Splitter1() const { return m_splitter; }
    QTabWidget* pcMain() const { return m_pcMain; }
    QWidget* tsEditor() const { return m_tsEditor; }
    QWidget* tsMatrix() const { return m_tsMatrix; }
    QWidget* tsImage() const { return m_tsImage; }
    RichEditor* editor() const { return m_editor; }
    QTextEdit* reExport() const { return m_reExport; }
    QStatusBar* sbar() const { return m_sbar; }

    // The templates folder of the story commands: the program directory + "Templates/".
    const QString& templatesDir() const { return m_templatesDir; }

    // The start sequence: workspace root, command-line document, style box, spelling lists,
    // then the stored settings. `arguments` are the program's arguments without options.
    void FormCreate(const QStringList& arguments);
    // SIGTERM, SIGINT and SIGHUP, caught by `quitSignals`, close the window without questions
    // (the program's main calls this once): an unmodified workspace is removed, a modified one
    // is kept for recovery.
    void closeOnQuitSignals(QuitSignals* quitSignals);
    void closeForQuitSignal();
    // True while the window is in the busy state.
    bool isBusy() const;
    // The tree pane's layout after a document was opened: no pop-up menu, its design width.
    void restoreTreePane();

    // Host
    void setBusy(bool busy) override;
    void setProgress(int percent) override;
    void processEvents() override;
    QRect treePaneGeometry() const override;

    // The editor's text keeps 6 pixels from the left and right of its area, the full height.
    void SetEditorMargins();

Q_SIGNALS:
    // The person's preferences in settings() were read at start or changed in Preferences:
    // the parts that follow them (automatic saving, the page's colours) apply them again.
    void preferencesChanged();

public Q_SLOTS:
    // Closes the window; the close path runs.
    void FileExit();
    // Shows the About box.
    void HelpAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRegions();
    // The window follows the session: its caption, the editor focus and the command states.
    void followSession();
    // Whether the window may close now: no save running, and a modified document saved or
    // given up by the person.
    bool FormCloseQuery();
    // Asks the running work to stop; true when some was running.
    bool stopRunningWork();
    // Rejects the modal dialogs open over the window (closes other modal windows); true when
    // there were any.
    bool rejectModalDialogs();
    // The close path proper: reset, remove the workspace root, write the settings.
    void FormClose();
    void applySettings();
    void collectSettings();
    void readSettings();
    void writeSettings();

    DialogPrompter m_dialogPrompter;
    DocumentSession m_session;
    MainWindowSettings m_settings;
    StartAndClose m_startAndClose;
    QString m_templatesDir;
    bool m_closed = false;

    QTreeView* m_tvBrowser = nullptr;
    QSplitter* m_splitter = nullptr;
    QTabWidget* m_pcMain = nullptr;
    QWidget* m_tsEditor = nullptr;
    QWidget* m_tsMatrix = nullptr;
    QWidget* m_tsImage = nullptr;
    RichEditor* m_editor = nullptr;
    QTextEdit* m_reExport = nullptr;
    QStatusBar* m_sbar = nullptr;
    // Built over the regions, so declared after them.
    std::unique_ptr<MainWindowShell> m_shell;
    std::unique_ptr<WindowContext> m_context;
};
