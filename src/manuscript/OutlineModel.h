#pragma once

#include "ManuscriptFields.h"
#include "WritingHistory.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <optional>

class DocumentSession;
class PageTextIndex;
class QStandardItem;

// The outline of one branch of the document's tree: one row per node below the branch's top, in
// the tree's order (a node before its children), with its manuscript fields, words and target.
// It is a view over the session's tree, not a copy: a change of the tree brings the rows up to
// date once events are let through, and the fields, words and targets of a row are read when a
// row is first shown and kept until the tree or the fields change. Editing a field writes the
// node's property file as one step of the document's structure history and marks the document
// modified.
class OutlineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Title, Status, Pov, Synopsis, Words, Target, Include, ColumnCount };
    // The value a column sorts by (numbers for Words and Target, the tree's order for Title).
    static constexpr int SortRole = Qt::UserRole + 20;
    static constexpr int NodeIdRole = Qt::UserRole + 21;
    static constexpr int DepthRole = Qt::UserRole + 22;

    OutlineModel(DocumentSession& session, PageTextIndex& index, QObject* parent = nullptr);

    // Shows the branch of `nodeId` (DocumentSession::kNoCurrentNode: nothing).
    void setBranch(int nodeId);
    int branch() const { return m_branch; }
    // The row of `nodeId`, or -1.
    int rowOf(int nodeId) const;
    QStandardItem* nodeAt(int row) const;
    // Forgets the fields, words and targets read so far (the property files changed outside).
    void reloadFields();
    // The page of `nodeId` changed (stored, or typed in while shown): its words are counted again.
    void pageChanged(int nodeId);
    // Brings the rows up to date with the tree now, if a change waits.
    void refreshNow();

    // Whether the node of `row` goes into the manuscript (it and every node above it included).
    bool isIncludedRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Writes the fields of the node of `row` as one undoable step named `text`; false (and
    // `error`) when the property file cannot be written.
    bool setFields(int row, const ManuscriptFields& fields, const QString& text,
                   QString* error = nullptr);
    const ManuscriptFields& fieldsAt(int row) const;

    // Moves the node of `row` (with its branch) in front of the node of `beforeRow`, at that
    // node's level; `beforeRow` == rowCount() puts it behind the last row's node. One step of
    // the structure history; false when the move is refused (into its own branch, onto itself).
    bool moveRowBefore(int row, int beforeRow);

    // Moves the node of `row` in front of its previous sibling (`step` -1) or behind its next one
    // (+1), as one step of the structure history; false at either end of its level.
    bool moveRowAmongSiblings(int row, int step);

    // The different values of the Status or POV column over every row, without the empty one,
    // in the order they are first met.
    QStringList valuesOf(Column column) const;

    // Rows are dragged to reorder: the drag carries the node's id.
    static inline const QString kRowMimeType = QStringLiteral("application/x-varnel-outline-row");
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

Q_SIGNALS:
    // A field could not be written.
    void writeFailed(const QString& message);
    // A row was moved (dragged or moved by key): the node of `nodeId` has its new place.
    void nodeMoved(int nodeId);

private:
    struct Row {
        QStandardItem* item;
        int id;
        int depth;
        int parentRow; // -1: the branch's top
    };
    void invalidate();
    void scheduleRebuild();
    void rebuild();
    void titlesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    int target(int nodeId) const;
    // The row a drop moves and the row it goes in front of; nullopt when it is no row's drag.
    std::optional<std::pair<int, int>> dropRows(const QMimeData* data, Qt::DropAction action,
                                                int row, const QModelIndex& parent) const;
    // Whether moveRowBefore(row, beforeRow) would move a node.
    bool canMoveRowBefore(int row, int beforeRow) const;
    // Moves `item` with its branch in front of `target` (behind it with `behind`) as one step of
    // the structure history named `stepText`.
    bool moveNode(QStandardItem* item, QStandardItem* target, bool behind, const char* stepText);
    bool renameRow(int row, const QString& title);

    DocumentSession& m_session;
    PageTextIndex& m_index;
    int m_branch;
    QList<Row> m_rows;
    QHash<const QStandardItem*, int> m_rowOfItem;
    bool m_rebuildPending = false;
    bool m_topIncluded = true;
    mutable QHash<int, ManuscriptFields> m_fields;
    mutable QHash<int, bool> m_included; // by row
    mutable QHash<int, int> m_words;     // by node id
    mutable std::optional<WritingHistory> m_history;
};
