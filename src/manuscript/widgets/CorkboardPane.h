#pragma once

#include <QDockWidget>

class CardModel;
class DocumentSession;
class QLabel;
class QListView;
class QPushButton;
class QStandardItem;

// The corkboard beside the editor: one card per child of the board's node, with its title,
// synopsis and the colour of its status. Cards are dragged to reorder them; Enter or a
// double-click shows a card's page.
//
// Keys on the board: the arrows go from card to card, Enter shows the page, Alt+Enter edits the
// card, Insert adds a card behind the current one, Ctrl with an arrow (or Home, End) moves the
// card, Alt+Down shows the cards of the current card and Backspace or Alt+Up those of the node
// above.
class CorkboardPane : public QDockWidget {
    Q_OBJECT
public:
    CorkboardPane(DocumentSession& session, QWidget* parent = nullptr);

    CardModel& model() { return *m_model; }
    QListView& view() { return *m_view; }
    QLabel& boardLabel() { return *m_label; }

    // Follows the node shown in the editor: a card opened from the board, or one without children,
    // is made current; any other node with children becomes the board, and one without shows
    // among the cards of its parent.
    void followNode(int nodeId);
    void showAndFocus();
    // The card that is current, or -1.
    int currentRow() const;
    void setCurrentRow(int row);

    // What the buttons and keys do.
    void newCard();
    void editCard();
    // Moves the current card to `row`, keeping it current.
    bool moveCurrentCard(int row);
    void openCard(int row);
    void showParentBoard();
    // The card of `row` becomes the board.
    void showBoardOf(int row);

Q_SIGNALS:
    // The person asked for the node's page.
    void openRequested(QStandardItem* node);
    void failed(const QString& message);

private:
    void boardChanged();

    DocumentSession& m_session;
    CardModel* m_model;
    QListView* m_view;
    QLabel* m_label;
    QPushButton* m_up;
    QPushButton* m_edit;
    // The card whose page is being opened from the board.
    int m_opening;
};
