#pragma once

#include "ManuscriptFields.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QStringList>

#include <optional>

class DocumentSession;
class QStandardItem;

// The corkboard of one node: one card per child of the board's node, in the tree's order, with the
// child's title, synopsis and status and the colour of that status. The rows are the children
// themselves, not a copy: a child added, removed or renamed in the tree shows on the board at
// once, and the fields of a card are read from its property file when the card is first shown.
//
// Every change made here is one step of the document's structure history and marks the document
// modified: a card moved (the node moves among its siblings), a card added (a new last child, then
// placed) and a card edited (its title and fields written together).
class CardModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SynopsisRole = Qt::UserRole + 30,
        StatusRole,
        // The status's colour (an invalid colour for a card without a status).
        StatusColorRole,
        NodeIdRole,
        // Whether the card goes into the manuscript (it and every node above it included).
        IncludedRole,
    };

    // What a card shows and the person edits.
    struct Card {
        QString title;
        QString status;
        QString synopsis;
        bool operator==(const Card&) const = default;
    };

    explicit CardModel(DocumentSession& session, QObject* parent = nullptr);

    // Shows the children of `nodeId` (DocumentSession::kNoCurrentNode: nothing).
    void setBoard(int nodeId);
    int board() const { return m_board; }
    // The board's node, or null while it is not in the tree.
    QStandardItem* boardNode() const { return m_boardItem; }
    // The row of the card of `nodeId`, or -1.
    int rowOf(int nodeId) const;
    QStandardItem* nodeAt(int row) const;
    Card cardAt(int row) const;
    // Forgets the fields and statuses read so far (the property files changed outside).
    void reloadFields();
    // Finds the board's node again now when the tree was rebuilt (an undo, a document opened),
    // instead of once events are let through.
    void refreshNow();

    // The colour of `status` among `statuses`: from red for the first through orange and yellow
    // to green for the last; grey for a status not in the list, invalid for none.
    static QColor statusColor(const QStringList& statuses, const QString& status);
    // The document's statuses, read once until reloadFields().
    const QStringList& statuses() const;

    // Moves the card of `from` so that it becomes the card of row `to`. False when nothing moves.
    bool moveCard(int from, int to);
    // Adds a child of the board's node with `card`'s title and fields as the card of row
    // `position` (rowCount() or more: the last); returns its row, or -1 (and `error`) when the
    // title is empty or too long or the property file cannot be written.
    int addCard(int position, const Card& card, QString* error = nullptr);
    // Writes the card's title and fields; nothing is recorded when nothing changed. False (and
    // `error`) as for addCard().
    bool editCard(int row, const Card& card, QString* error = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A card is dragged to reorder: the drag carries its node's id. Dropped on row `row` (-1: at
    // the end), the card goes in front of the card there.
    static inline const QString kCardMimeType = QStringLiteral("application/x-varnel-card");
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // The card a drag carries, or -1.
    int draggedRow(const QMimeData* data) const;

Q_SIGNALS:
    // The board's node was renamed.
    void boardRenamed();

private:
    bool isBoard(const QModelIndex& treeParent) const;
    void forgetBoardItem();
    void scheduleFind();
    void findBoard();
    const ManuscriptFields& fieldsOf(int nodeId) const;
    // The title is one a node can keep; false (and `error`) otherwise.
    static bool checkTitle(const QString& title, QString* error);

    DocumentSession& m_session;
    int m_board;
    QStandardItem* m_boardItem = nullptr;
    bool m_boardIncluded = true;
    bool m_findPending = false;
    mutable QHash<int, ManuscriptFields> m_fields;
    mutable std::optional<QStringList> m_statuses;
};
