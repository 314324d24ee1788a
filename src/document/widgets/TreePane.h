#pragma once

#include "document/TreeCommands.h"

#include <QDialog>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

class CommandTable;
class DocumentSession;
class QKeyEvent;
class QStandardItem;
class QWidget;
class THETreeView;

// The tree pane of the main window: runs the tree commands on the nodes selected in its view (the
// current one drives the pages shown), handles the pane's keyboard and moves nodes dropped on it.
class TreePane : public QObject {
    Q_OBJECT
public:
    // The pane shows `session`'s tree in `view` and sets the view up as the tree pane. Keys that
    // stand for commands run them through `commands`, the window's command table; without one
    // the pane runs its own handler directly. Loading a node's pages is the view's click.
    TreePane(DocumentSession& session, THETreeView* view, CommandTable* commands = nullptr,
             QWidget* dialogParent = nullptr);

    THETreeView* view() const { return m_view; }
    TreeCommands& commands() { return m_commands; }
    QStandardItem* selectedNode() const;

    // The handlers of the tree commands, by command name ("TreeAddNode" ...).
    static QStringList commandNames();
    // The font the tree shows its captions in.
    static QFont treeFont();
    std::function<void()> handler(const QString& commandName);

    void addNode();
    void deleteNode();
    void renameNode();
    void sortNode();
    void changeIcon();
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    // Shows the node search dialog `dlgFind`.
    void findNode();
    // The node search the dialog's Find Next button runs: the next match behind the selected
    // node, going round; the dialog stays open for the next one.
    void findNodeText(const QString& text, bool matchCase);
    QDialog* findDialog() const { return m_findDialog; }

    // Chooses an icon for the change-icon command; the icon chooser unless replaced (tests).
    std::function<std::optional<int>(int current)> chooseIcon;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    static bool extendsSelection(const QKeyEvent& key);
    // The selection and the page shown are one: a newly selected node gets its pages loaded,
    // whatever selected it, and the node whose pages the program loads gets selected.
    void showSelectedNodePages();
    void selectCurrentNode(int nodeId);
    void selectAndSwitch(QStandardItem* node);
    // Loads the pages of `node` unless they are loaded already; null: the command's switch
    // with no node selected.
    void switchTo(QStandardItem* node);
    void runCommand(const QString& name);
    QStandardItem* topmostNode() const;

    DocumentSession& m_session;
    THETreeView* m_view;
    CommandTable* m_commandTable;
    QWidget* m_dialogParent;
    TreeCommands m_commands;
    QPointer<QDialog> m_findDialog;
    QSet<int> m_expandedIds;
};
