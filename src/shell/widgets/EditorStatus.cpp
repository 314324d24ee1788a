#include "EditorStatus.h"

#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandStates.h"
#include "shell/widgets/StatusBar.h"

#include <QAbstractItemView>
#include <QMainWindow>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include <vector>

namespace {

// The number of nodes in the subtree of `node`, itself included (no recursion: trees may be
// deep).
int subtreeSize(const QAbstractItemModel& model, const QModelIndex& node) {
    int size = 0;
    std::vector<QModelIndex> pending{node};
    while (!pending.empty()) {
        const QModelIndex current = pending.back();
        pending.pop_back();
        ++size;
        for (int row = 0, rows = model.rowCount(current); row < rows; ++row)
            pending.push_back(model.index(row, 0, current));
    }
    return size;
}

} // namespace

EditorStatus::EditorStatus(ShellParts parts, CommandStates& states, QObject* parent)
    : QObject(parent), m_parts(parts), m_states(states) {
    // The position text follows the page and the tree also when they change under the caret:
    // a page loaded by a switch, a tree opened, nodes added or deleted.
    connect(&m_parts.session.textPage(), &QTextDocument::contentsChanged, this,
            &EditorStatus::showPosition);
    QAbstractItemModel& tree = m_parts.session.tree();
    connect(&tree, &QAbstractItemModel::rowsInserted, this, &EditorStatus::showPosition);
    connect(&tree, &QAbstractItemModel::rowsRemoved, this, &EditorStatus::showPosition);
    connect(&tree, &QAbstractItemModel::rowsMoved, this, &EditorStatus::showPosition);
    connect(&tree, &QAbstractItemModel::modelReset, this, &EditorStatus::showPosition);
    connect(&tree, &QAbstractItemModel::layoutChanged, this, &EditorStatus::showPosition);
}

void EditorStatus::showPosition() {
    m_parts.status.setPositionText(positionText());
}

void EditorStatus::editorChange() {
    m_parts.window.update();
    if (!m_parts.session.isModified() && m_parts.editor.document()->isModified())
        m_parts.session.setModified(true);
    m_parts.status.setSaveIndicatorEnabled(m_parts.session.isModified());
}

void EditorStatus::editorSelectionChange() {
    showPosition();
    m_states.updateCommandStates();
}

QString EditorStatus::positionText() const {
    const int line = m_parts.editor.caretLine();
    const int column = m_parts.editor.caretColumn();
    const int count = m_parts.session.tree().nodeCount();
    QString text = tr("Line: %1 Col: %2").arg(line + 1).arg(column + 1);
    const QAbstractItemView& tree = m_parts.tree;
    const QItemSelectionModel* selection = tree.selectionModel();
    QModelIndex node;
    // Of several selected nodes, the current one (whose page is shown) is named.
    if (selection != nullptr && selection->isSelected(tree.currentIndex()))
        node = tree.currentIndex();
    else if (selection != nullptr && selection->hasSelection())
        node = selection->selectedIndexes().first();
    if (node.isValid() && tree.model() != nullptr) {
        text += u' ' + tr("Node: %1/%2").arg(absoluteIndex(*tree.model(), node)).arg(count - 1);
    } else {
        // An empty tree counts no node rather than -1.
        text += u' ' + tr("Node Count: %1").arg(std::max(0, count - 1));
    }
    return text;
}

int EditorStatus::absoluteIndex(const QAbstractItemModel& model, const QModelIndex& index) {
    if (!index.isValid())
        return -1;
    const QModelIndex target = index.siblingAtColumn(0);
    // Nodes before it: for each ancestor level, the subtrees of the earlier siblings, plus the
    // ancestors themselves.
    int before = 0;
    for (QModelIndex node = target; node.isValid(); node = node.parent()) {
        const QModelIndex parent = node.parent();
        for (int row = 0; row < node.row(); ++row)
            before += subtreeSize(model, model.index(row, 0, parent));
        if (parent.isValid())
            before += 1;
    }
    return before;
}
