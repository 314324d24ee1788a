// The corkboard's cards: the children of the board's node with their fields, moved, added and
// edited as single steps of the structure history.
#include "manuscript/CardModel.h"
#include "document/NodePages.h"
#include "document/StructureHistory.h"
#include "manuscript/ManuscriptFields.h"

#include "../document/DocumentTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Root > Book (1) > Chapter 1 (2) > Scene (3); Book > Chapter 2 (4), Chapter 3 (5);
// Root > Notes (6).
struct BoardFixture : OpenDocumentFixture {
    // The session comes from the base class, so it exists before the model is built on it and
    // outlives it.
    CardModel model{session};
    // Builds the tree, then clears the history and the modified flag, so that the tests can count
    // steps from 0 and put any change down to the model. The board is set last, to Book, whose
    // three chapters become cards 0 to 2.
    BoardFixture() {
        NodeTreeModel& tree = session.tree();
        QStandardItem* book = tree.addNode(tree.item(0), QStringLiteral("Book"), 1);
        QStandardItem* one = tree.addNode(book, QStringLiteral("Chapter 1"), 2);
        tree.addNode(one, QStringLiteral("Scene"), 3);
        tree.addNode(book, QStringLiteral("Chapter 2"), 4);
        tree.addNode(book, QStringLiteral("Chapter 3"), 5);
        tree.addNode(tree.item(0), QStringLiteral("Notes"), 6);
        session.history().clear();
        session.setModified(false);
        model.setBoard(1);
    }
    // Reads the titles through the model's rows, as a view would, and not from the tree, so it
    // shows whether the model has kept up.
    QStringList titles() const {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row).data().toString());
        return out;
    }
    QVariant at(int row, int role) const { return model.index(row).data(role); }
    QStandardItem* node(int id) const { return session.tree().findById(id); }
};

} // namespace

// Changes the tree directly, not through the model, and expects the cards to follow.
TEST(CardModel, TheCardsAreTheBoardsChildrenAndFollowTheTreeAtOnce) {
    BoardFixture d;
    EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(d.at(1, CardModel::NodeIdRole), 4);
    EXPECT_EQ(d.model.rowOf(5), 2);
    EXPECT_EQ(d.model.rowOf(3), -1) << "a grandchild is no card";

    NodeTreeModel& tree = d.session.tree();
    tree.addNode(d.node(1), QStringLiteral("Chapter 4"), 7);
    tree.addNode(d.node(2), QStringLiteral("Another scene"), 8); // below a card: no card
    d.node(4)->setText(QStringLiteral("The Storm"));
    // Removes Chapter 1 with its scenes. Of the four children then on the board, the renamed
    // Chapter 2 moves up to row 0, followed by Chapters 3 and 4.
    d.node(1)->removeRow(0);
    EXPECT_EQ(d.titles(), (QStringList{"The Storm", "Chapter 3", "Chapter 4"}));

    // The board's own branch taken out: no cards, and none dangle; back again, they show.
    QList<QStandardItem*> taken = tree.item(0)->takeRow(d.node(1)->row());
    // The taken items are still alive, held by the list, but they are no longer in the tree, so
    // the model must give up its board node and its cards.
    EXPECT_EQ(d.model.rowCount(), 0);
    EXPECT_EQ(d.model.boardNode(), nullptr);
    tree.item(0)->appendRow(taken);
    // The event loop runs once before the cards are checked, so the model may pick up the returned
    // branch in a queued update.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.titles(), (QStringList{"The Storm", "Chapter 3", "Chapter 4"}));

    d.model.setBoard(DocumentSession::kNoCurrentNode);
    EXPECT_EQ(d.model.rowCount(), 0);
    d.model.setBoard(5); // a node without children
    EXPECT_EQ(d.model.rowCount(), 0);
    // A board without children and no board at all both have 0 rows; boardNode tells them apart.
    EXPECT_NE(d.model.boardNode(), nullptr);
}

// Covers the three cases of the status colour: a known status, one not in the list, and none. It
// also shows that a card's included state depends on the board's node as well as its own.
TEST(CardModel, ACardShowsItsFieldsAndTheColourOfItsStatus) {
    BoardFixture d;
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(
        d.session, 2, {true, QStringLiteral("Revised"), QStringLiteral("She leaves."), {}}));
    ASSERT_TRUE(
        ManuscriptFieldFiles::writeNode(d.session, 4, {false, QStringLiteral("Mine"), {}, {}}));
    // The fields were written straight to the property files, behind the model's back, so it has
    // to be told to read them again.
    d.model.reloadFields();
    EXPECT_EQ(d.at(0, CardModel::StatusRole), "Revised");
    EXPECT_EQ(d.at(0, CardModel::SynopsisRole), "She leaves.");
    EXPECT_EQ(d.at(0, Qt::ToolTipRole), "She leaves.");
    EXPECT_EQ(d.at(2, Qt::ToolTipRole), "Chapter 3") << "without a synopsis, the title";
    EXPECT_EQ(d.at(0, CardModel::StatusColorRole).value<QColor>(),
              CardModel::statusColor(ManuscriptFieldFiles::defaultStatuses(), "Revised"));
    // "Mine" is not among the default statuses, so it gets grey; Chapter 3 has no status and gets
    // an invalid colour, which is not the same as grey.
    EXPECT_EQ(d.at(1, CardModel::StatusColorRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_FALSE(d.at(2, CardModel::StatusColorRole).value<QColor>().isValid());
    EXPECT_EQ(d.at(0, CardModel::IncludedRole), true);
    EXPECT_EQ(d.at(1, CardModel::IncludedRole), false);
    // The board's node left out leaves out every card.
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(d.session, 1, {false, {}, {}, {}}));
    d.model.reloadFields();
    for (int row = 0; row < d.model.rowCount(); ++row)
        EXPECT_EQ(d.at(row, CardModel::IncludedRole), false) << row;
}

// The hues are spread evenly from 0 to 120: with four statuses the steps are 120 / 3 = 40, giving
// 0, 40, 80 and 120. A list of one has no step to divide by and takes the green of the last.
TEST(CardModel, StatusColoursRunFromRedForTheFirstStatusToGreenForTheLast) {
    const QStringList four = ManuscriptFieldFiles::defaultStatuses();
    ASSERT_EQ(four.size(), 4);
    const struct {
        QStringList statuses;
        QString status;
        int hue; // -1: grey, -2: no colour
    } cases[] = {
        {four, four.at(0), 0},           {four, four.at(1), 40},
        {four, four.at(2), 80},          {four, four.at(3), 120},
        {four, QStringLiteral("x"), -1}, {four, QString(), -2},
        {{"Only"}, "Only", 120},         {{}, "Any", -1},
    };
    for (const auto& c : cases) {
        const QColor colour = CardModel::statusColor(c.statuses, c.status);
        // The negative hues are markers for the table only. An achromatic QColor also reports hue
        // -1, so grey is compared as a whole colour and not by its hue.
        if (c.hue == -2)
            EXPECT_FALSE(colour.isValid()) << c.status.toStdString();
        else if (c.hue == -1)
            EXPECT_EQ(colour, QColor(Qt::gray)) << c.status.toStdString();
        else
            EXPECT_EQ(colour.hsvHue(), c.hue) << c.status.toStdString();
    }
}

// The second number is the row the card has after the move, not a gap between rows: 0 to 2 puts
// the first of three cards last.
TEST(CardModel, MovingACardMovesItsNodeAmongItsSiblingsAsOneUndoStep) {
    const struct {
        int from;
        int to;
        QStringList order;
    } cases[] = {
        {0, 2, {"Chapter 2", "Chapter 3", "Chapter 1"}},
        {2, 0, {"Chapter 3", "Chapter 1", "Chapter 2"}},
        {1, 2, {"Chapter 1", "Chapter 3", "Chapter 2"}},
        {1, 0, {"Chapter 2", "Chapter 1", "Chapter 3"}},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so every move starts from the same order and an empty
        // history.
        BoardFixture d;
        ASSERT_TRUE(d.model.moveCard(c.from, c.to)) << c.from << "->" << c.to;
        EXPECT_EQ(d.titles(), c.order) << c.from << "->" << c.to;
        EXPECT_EQ(d.node(3)->parent(), d.node(2)) << "the branch moves with its card";
        EXPECT_EQ(d.session.history().count(), 1);
        EXPECT_EQ(d.session.history().undoText(), "Move Node");
        EXPECT_TRUE(d.session.isModified());
        ASSERT_TRUE(d.session.history().undo());
        // The undo changes the tree; refreshNow brings the cards up to date before they are read.
        d.model.refreshNow();
        EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    }
    BoardFixture d;
    // Moving a card to its own row or using a row outside 0 to 2 is refused, and neither leaves a
    // step in the history nor marks the document modified.
    for (const auto& [from, to] : {std::pair{1, 1}, {-1, 0}, {0, 3}, {3, 0}})
        EXPECT_FALSE(d.model.moveCard(from, to)) << from << "->" << to;
    EXPECT_EQ(d.session.history().count(), 0);
    EXPECT_FALSE(d.session.isModified());
}

// A drop names either a gap, by row, or a card, by a valid parent index, and both end in a move of
// one step.
TEST(CardModel, ACardDroppedOnAnotherGoesInFrontOfIt) {
    const struct {
        int dragged;
        int row;    // between cards (-1: behind the last)
        int onCard; // dropped on a card (-1: between)
        QStringList order;
    } cases[] = {
        {2, -1, 0, {"Chapter 3", "Chapter 1", "Chapter 2"}},
        {0, -1, 2, {"Chapter 2", "Chapter 1", "Chapter 3"}},
        {0, -1, -1, {"Chapter 2", "Chapter 3", "Chapter 1"}},
        {2, 1, -1, {"Chapter 1", "Chapter 3", "Chapter 2"}},
    };
    for (const auto& c : cases) {
        BoardFixture d;
        // mimeData hands the new object to the caller, who has to delete it.
        std::unique_ptr<QMimeData> data(d.model.mimeData({d.model.index(c.dragged)}));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(d.model.draggedRow(data.get()), c.dragged);
        const QModelIndex on = c.onCard < 0 ? QModelIndex() : d.model.index(c.onCard);
        d.model.dropMimeData(data.get(), Qt::MoveAction, c.row, 0, on);
        EXPECT_EQ(d.titles(), c.order) << c.dragged;
        EXPECT_EQ(d.session.history().count(), 1);
    }
    // Something else dropped moves nothing.
    BoardFixture d;
    QMimeData text;
    // The text is the id of a node on the board, so the model must go by the kind of data and not
    // by text that happens to look like an id.
    text.setText(QStringLiteral("4"));
    EXPECT_FALSE(d.model.dropMimeData(&text, Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(d.session.history().count(), 0);
}

TEST(CardModel, ANewCardIsAChildInItsPlaceWithItsFieldsAsOneUndoStep) {
    BoardFixture d;
    QString error;
    // The title is given with spaces around it and must come back trimmed; the row returned is
    // where the card really ended up.
    const int row = d.model.addCard(
        1, {QStringLiteral(" Interlude "), QStringLiteral("To do"), QStringLiteral("Rain.")},
        &error);
    ASSERT_EQ(row, 1) << error.toStdString();
    EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Interlude", "Chapter 2", "Chapter 3"}));
    const int id = d.at(1, CardModel::NodeIdRole).toInt();
    EXPECT_EQ(id, 7) << "the highest id and one";
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, id),
              (ManuscriptFields{true, QStringLiteral("To do"), QStringLiteral("Rain."), {}}));
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_TRUE(d.session.isModified());
    // A row past the end is not refused but means the end: with four cards there, 99 becomes row
    // 4.
    EXPECT_EQ(d.model.addCard(99, {QStringLiteral("Epilogue"), {}, {}}), 4) << "at the end";

    // Two cards were added, so two undos are needed. Undoing also has to remove the property file,
    // or a later node with the same id would inherit the old fields.
    ASSERT_TRUE(d.session.history().undo());
    ASSERT_TRUE(d.session.history().undo());
    d.model.refreshNow();
    EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_FALSE(QFile::exists(d.session.nodeFilePath(id, QStringLiteral(".ini"))));

    // Refused: no title, a title the tree file cannot keep, a property file that cannot be
    // written. Nothing is added or recorded.
    const int steps = d.session.history().count();
    EXPECT_EQ(d.model.addCard(0, {QStringLiteral("  "), {}, {}}, &error), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.model.addCard(0, {QString(300, u'x'), {}, {}}, &error), -1);
    // After the undos the highest id is 6 again, so the next card would be node 7. A folder at the
    // path of its property file makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(d.session.nodeFilePath(7, QStringLiteral(".ini"))));
    // Cleared so that the check after the call proves that this refusal set a message, not the one
    // before.
    error.clear();
    EXPECT_EQ(d.model.addCard(0, {QStringLiteral("Blocked"), QStringLiteral("To do"), {}}, &error),
              -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(d.session.history().count(), steps);
}

// A card holds a title, a status and a synopsis, while the title lives in the tree and the rest in
// the node's property file. The edit has to change both as one step, and undo and redo have to
// carry both.
TEST(CardModel, EditingACardWritesItsTitleAndFieldsAsOneUndoStep) {
    BoardFixture d;
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(
        d.session, 4, {false, QStringLiteral("First draft"), {}, QStringLiteral("Ann")}));
    d.model.reloadFields();
    // The node is shown on the page, so renaming it must also change the caption, which the spy
    // below counts.
    ASSERT_TRUE(d.pages.SelectNodeById(4));
    QSignalSpy captions(&d.session, &DocumentSession::captionChanged);
    // Clears the flag after the preparations, so that the later check of isModified speaks for the
    // edit alone.
    d.session.setModified(false);

    QString error;
    ASSERT_TRUE(d.model.editCard(
        1, {QStringLiteral("The Storm"), QStringLiteral("Revised"), QStringLiteral("Wind.\nRain.")},
        &error))
        << error.toStdString();
    EXPECT_EQ(d.node(4)->text(), "The Storm");
    // The card has no place for the included flag or the last field, so editing must merge its
    // values into those stored: false and "Ann" are kept.
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, 4),
              (ManuscriptFields{false, QStringLiteral("Revised"), QStringLiteral("Wind.\nRain."),
                                QStringLiteral("Ann")}))
        << "what the card does not show stays";
    EXPECT_EQ(d.at(1, CardModel::StatusRole), "Revised");
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_EQ(d.session.history().undoText(), "Edit Card");
    EXPECT_TRUE(d.session.isModified());
    ASSERT_EQ(captions.size(), 1) << "the node shown is renamed";
    EXPECT_TRUE(captions.first().first().toString().contains(u"The Storm"));

    // The same again is no step; a refused title changes nothing.
    ASSERT_TRUE(d.model.editCard(1, d.model.cardAt(1)));
    // The status differs too, and the check below that it is still "Revised" shows that a refused
    // title keeps the fields from being written.
    EXPECT_FALSE(d.model.editCard(1, {QString(), QStringLiteral("Final"), {}}, &error));
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_EQ(d.at(1, CardModel::StatusRole), "Revised");

    ASSERT_TRUE(d.session.history().undo());
    // The two calls cover the two places: refreshNow for the titles from the tree, reloadFields
    // for the fields from the files.
    d.model.refreshNow();
    d.model.reloadFields();
    EXPECT_EQ(d.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(d.at(1, CardModel::StatusRole), "First draft");
    ASSERT_TRUE(d.session.history().redo());
    d.model.refreshNow();
    d.model.reloadFields();
    EXPECT_EQ(d.model.cardAt(1),
              (CardModel::Card{QStringLiteral("The Storm"), QStringLiteral("Revised"),
                               QStringLiteral("Wind.\nRain.")}));
}

// The edit is all or nothing: when the property file cannot be written, the new title must not
// stay in the tree either, and no step or modified flag may remain.
TEST(CardModel, AnEditThatCannotBeWrittenLeavesTheCardAsItWas) {
    BoardFixture d;
    const QString ini = d.session.nodeFilePath(4, QStringLiteral(".ini"));
    ASSERT_TRUE(QDir().mkpath(ini)); // a folder where the property file would go
    QString error;
    EXPECT_FALSE(
        d.model.editCard(1, {QStringLiteral("Renamed"), QStringLiteral("Final"), {}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.node(4)->text(), "Chapter 2");
    EXPECT_EQ(d.session.history().count(), 0);
    EXPECT_FALSE(d.session.isModified());
}
