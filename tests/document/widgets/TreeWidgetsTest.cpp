/*
 * Checks the icon set, the two dialogs built on trees and icons, and the tree view against live Qt
 * widgets. An icon index ties the parts together: it picks a name, a drawing, a row in the icon
 * chooser and the picture on a tree node. The modal tests queue their clicks before the dialog
 * opens, because the call that opens it returns after it has closed. The drag tests build Qt drag
 * events by hand and send them to the view's viewport in the order enter, move, drop, then read
 * the reported target and the indicator.
 */
#include "document/NodeTreeModel.h"
#include "document/widgets/NodeIcons.h"
#include "document/widgets/THETreeView.h"
#include "document/widgets/TfrmChooseIcon.h"
#include "document/widgets/TfrmSelect.h"

#include <QApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "TreeShape.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs `act` on the next modal dialog once it is shown.
void whenModal(std::function<void(QWidget*)> act) {
    // The zero timer fires from the next event loop to run, which is the dialog's own once it is
    // open. Call this before the blocking call, and let `act` close the dialog, or that call does
    // not return.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        // The failure is recorded from inside the timer callback, so the test goes on after the
        // return and its later checks still run.
        if (!modal) {
            ADD_FAILURE() << "no modal dialog was shown";
            return;
        }
        act(modal);
    });
}

// Counts a pixel as soon as its alpha is above zero, so the half-transparent edges left by
// smoothing count in full.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

// A few names are pinned to fixed positions because nodes hold an icon by its index: a name
// inserted in the middle would shift the later ones and change the picture of existing nodes.
TEST(NodeIcons, EveryNamedIconIsDrawnAndDistinct) {
    const QStringList& names = NodeIcons::names();
    // Stops the test on a mismatch, since the loop below indexes `names` up to kCount.
    ASSERT_EQ(names.size(), NodeIcons::kCount);
    EXPECT_EQ(names.first(), QStringLiteral("Navy Page"));
    EXPECT_EQ(names.value(66), QStringLiteral("Rose"));
    EXPECT_EQ(names.value(98), QStringLiteral("Death (Tarot)"));
    EXPECT_EQ(names.value(132), QStringLiteral("Number 7"));
    EXPECT_EQ(names.last(), QStringLiteral("Man In Box"));
    QSet<QByteArray> drawings;
    for (int index = 0; index < NodeIcons::kCount; ++index) {
        const QByteArray svg = NodeIcons::svgData(index);
        // Each file names the picture it draws.
        EXPECT_TRUE(svg.startsWith(QByteArray("<!-- " + names[index].toUtf8() + " -->"))) << index;
        // The leading comment holds the icon's name and would make any two entries differ, so the
        // set compares just the part from the svg tag on.
        drawings.insert(svg.mid(svg.indexOf("<svg")));
        for (qreal ratio : {1.0, 2.0}) {
            // At ratio 2.0 the 16-pixel icon must come out as 32 by 32, and more than 1024 / 8 =
            // 128 of its pixels must be visible; at ratio 1.0 the bound is 256 / 8 = 32.
            const QImage image = NodeIcons::pixmap(index, 16, ratio).toImage();
            ASSERT_EQ(image.size(), QSize(16, 16) * ratio) << index;
            EXPECT_GT(opaquePixels(image), image.width() * image.height() / 8)
                << names[index].toStdString() << " draws almost nothing";
        }
        EXPECT_FALSE(NodeIcons::icon(index).isNull()) << index;
    }
    EXPECT_EQ(drawings.size(), NodeIcons::kCount) << "two icons share one drawing";
    // Valid indexes run from 0 to kCount - 1. One step past either end gives a null icon or
    // pixmap, not a neighbouring picture.
    EXPECT_TRUE(NodeIcons::icon(-1).isNull());
    EXPECT_TRUE(NodeIcons::icon(NodeIcons::kCount).isNull());
    EXPECT_TRUE(NodeIcons::pixmap(NodeIcons::kCount).isNull());
}

// Under a dark palette every picture stands on a light chip, so a black one stays visible; under
// a light palette the corners stay transparent as drawn.
TEST(NodeIcons, ADarkPaletteGivesEveryPictureALightChip) {
    // The palette belongs to the whole application, so the current one is kept here and put back
    // before the checks; otherwise later tests would draw in dark colours.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    // A dark ball on a transparent square: it is the chip that makes it visible.
    for (const int index : {int(NodeIcons::names().indexOf(QStringLiteral("Bowling Ball")))}) {
        // indexOf gives -1 for a missing name. Stopping here, before the palette is touched,
        // leaves nothing to restore.
        ASSERT_GE(index, 0);
        // Rendered while the light palette is still set, as the picture without a chip to compare
        // with.
        const QImage plain = NodeIcons::icon(index).pixmap(32).toImage();
        QApplication::setPalette(dark);
        // Both ways to get a picture are rendered under the dark palette, through the icon and
        // through the pixmap, since both must add the chip.
        const QImage onChip = NodeIcons::icon(index).pixmap(32).toImage();
        const QImage sheet = NodeIcons::pixmap(index, 32).toImage();
        QApplication::setPalette(light);
        // A point near the corner, inside the chip's rounded corner but outside the ball.
        const QPoint edge(3, 3);
        EXPECT_LT(qAlpha(plain.pixel(edge)), 255);
        for (const QImage& image : {onChip, sheet}) {
            EXPECT_EQ(qAlpha(image.pixel(edge)), 255);
            // The dark base colour set above has a grey value of 32, so a result over 200 shows
            // that the chip is light in itself and not filled from the palette.
            EXPECT_GT(qGray(image.pixel(edge)), 200);
        }
    }
}

// Asks one icon for the same 16-pixel size at two pixel ratios, then shrinks the large result back
// and compares it with the small one. Mere enlargement would shrink back to the same image.
TEST(NodeIcons, HighDensityPicturesCarryMoreDetail) {
    // A 32-pixel rendering is a real drawing, not a blown-up 16-pixel one.
    const QIcon icon = NodeIcons::icon(66);
    const QImage small = icon.pixmap(QSize(16, 16), 1.0).toImage();
    const QImage large = icon.pixmap(QSize(16, 16), 2.0).toImage();
    ASSERT_EQ(large.size(), QSize(32, 32));
    // QImage equality also compares the pixel format, so the small image is converted first;
    // without that, a format difference alone would satisfy the check.
    EXPECT_NE(large.scaled(16, 16), small.convertToFormat(large.format()));
    // Doubling the side gives about four times the pixels: 100 visible ones become roughly 400 and
    // must exceed 300. The slack is for edge pixels, which weigh more in the small picture.
    EXPECT_GT(opaquePixels(large), 3 * opaquePixels(small));
}

// The row number in the list is the icon index, which is why the dialog can turn a selection into
// an index without a lookup. With no selection it answers 0, the first icon.
TEST(TfrmChooseIcon, ListsEveryIconByNameAndReturnsTheChoice) {
    TfrmChooseIcon dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Icon"));
    QListWidget* list = dialog.iconList();
    ASSERT_EQ(list->count(), NodeIcons::kCount);
    for (int index = 0; index < list->count(); ++index) {
        EXPECT_EQ(list->item(index)->text(), NodeIcons::names()[index]);
        EXPECT_FALSE(list->item(index)->icon().isNull());
    }
    EXPECT_EQ(dialog.chosenIndex(), 0) << "nothing selected means icon 0";
    dialog.setChosenIndex(98);
    EXPECT_EQ(dialog.chosenIndex(), 98);
    // An index of -1 has to clear the earlier choice of 98, not leave it in place.
    dialog.setChosenIndex(-1);
    EXPECT_EQ(dialog.chosenIndex(), 0);
    EXPECT_NE(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->text(),
              QStringLiteral("&OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
              QStringLiteral("&Cancel"));
}

// Goes through three ways of closing the dialog. `choose` blocks until then, so the handler is
// queued first in each round.
TEST(TfrmChooseIcon, OkDoubleClickAndCancel) {
    // OK keeps the pre-selected icon unless another is picked.
    whenModal([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("lvIcons"));
        // Row 57 is the index passed to `choose` below, so the preselection is in place before the
        // user acts.
        EXPECT_EQ(list->currentRow(), 57);
        list->setCurrentRow(131);
        modal->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(TfrmChooseIcon::choose(nullptr, 57), std::optional<int>(131));

    whenModal([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("lvIcons"));
        // Emitting the signal directly leaves the current row at 3, while a real double-click
        // would first select row 12. That separates the two: the result comes from the selection,
        // not from the item in the signal.
        Q_EMIT list->itemDoubleClicked(list->item(12));
    });
    EXPECT_EQ(TfrmChooseIcon::choose(nullptr, 3), std::optional<int>(3))
        << "a double-click closes with the selected entry";

    whenModal([](QWidget* modal) {
        modal->findChild<QListWidget*>(QStringLiteral("lvIcons"))->setCurrentRow(40);
        modal->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    // Row 40 was selected before Cancel, yet the result is empty. An empty optional keeps a
    // cancelled dialog apart from icon 0, which is a valid choice.
    EXPECT_EQ(TfrmChooseIcon::choose(nullptr, 3), std::nullopt);
}

// The numbers passed to addNode are the node id and the icon index; "Scène 1" gets 4 and 66, and
// both are read back from the picker's copy below.
TEST(TfrmSelect, CopiesTheTreeWhenMadeAndRecordsTheChoice) {
    NodeTreeModel tree;
    QStandardItem* plot = tree.addNode(nullptr, QStringLiteral("Plot"), 0, 7);
    tree.addNode(plot, QStringLiteral("Scène 1"), 4, 66);
    tree.addNode(nullptr, QStringLiteral("Cast"), 9, 40);

    TfrmSelect picker(tree);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select Article"));
    EXPECT_TRUE(picker.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(picker.tree()->objectName(), QStringLiteral("tvSelect"));
    EXPECT_EQ(picker.tree()->indentation(), 19);
    // Nothing chosen is -1, because node ids start at 0 elsewhere in these tests and 0 could be a
    // real node.
    EXPECT_EQ(picker.selectedNodeId(), -1);

    // Later changes to the document's tree do not reach the picker.
    tree.addNode(nullptr, QStringLiteral("Later"), 10);
    plot->setText(QStringLiteral("Renamed"));
    QStandardItemModel* copy = picker.tree()->nodeModel();
    ASSERT_NE(copy, &tree);
    // The description puts children in parentheses and separates siblings with commas. Neither
    // "Later" nor "Renamed" appears, as both came after the picker was made.
    EXPECT_EQ(TreeShape::describe(copy->invisibleRootItem()), QStringLiteral("Plot(Scène 1),Cast"));
    QStandardItem* scene = copy->item(0)->child(0);
    EXPECT_EQ(NodeTreeModel::nodeId(scene), 4);
    EXPECT_EQ(NodeTreeModel::iconIndex(scene), 66);

    picker.tree()->selectNode(scene);
    // The choice is reported as an id and a caption. Items of the copy are different objects from
    // those in the document's tree, so the id is what links the two.
    EXPECT_EQ(picker.selectedNodeId(), 4);
    EXPECT_EQ(picker.selectedCaption(), QStringLiteral("Scène 1"));

    // Cancel forgets the choice.
    picker.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(picker.selectedNodeId(), -1);
    EXPECT_TRUE(picker.selectedCaption().isEmpty());
}

TEST(TfrmSelect, SelectClosesWithTheClickedNode) {
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("One"), 1);
    tree.addNode(nullptr, QStringLiteral("Two"), 2);
    TfrmSelect picker(tree);
    // The view needs to be shown and laid out before it can give a usable row rectangle for the
    // click.
    picker.show();
    QTreeView* view = picker.tree();
    // visualRect answers in viewport coordinates, so the click below is sent to the viewport and
    // not to the view.
    const QRect second = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    picker.findChild<QPushButton*>(QStringLiteral("btnSelect"))->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    // Unlike Cancel, accepting keeps the choice readable after the dialog has closed.
    EXPECT_EQ(picker.selectedNodeId(), 2);
    EXPECT_EQ(picker.selectedCaption(), QStringLiteral("Two"));
}

// Setting the sort type sorts the model itself at both levels of the tree, so the tests read the
// order from the model and not from the view.
TEST(THETreeView, SortTypeSortsTheWholeTreeOnceWhenAsked) {
    NodeTreeModel tree;
    QStandardItem* b = tree.addNode(nullptr, QStringLiteral("beta"), 0);
    tree.addNode(b, QStringLiteral("Zed"), 1);
    tree.addNode(b, QStringLiteral("apple"), 2);
    tree.addNode(nullptr, QStringLiteral("Alpha"), 3);
    THETreeView view;
    view.setModel(&tree);
    EXPECT_EQ(view.sortType(), THETreeView::TSortType::stNone);
    EXPECT_TRUE(view.printOutTitle().isEmpty());

    // Data sorting without a compare handler does nothing.
    view.setSortType(THETreeView::TSortType::stData);
    EXPECT_EQ(TreeShape::describe(tree.invisibleRootItem()),
              QStringLiteral("beta(Zed,apple),Alpha"));
    view.setSortType(THETreeView::TSortType::stText);
    // Case is disregarded: by character code "Zed" would come before "apple".
    EXPECT_EQ(TreeShape::describe(tree.invisibleRootItem()),
              QStringLiteral("Alpha,beta(apple,Zed)"));

    // With a handler, data sorting uses it (here: by node id, highest first).
    view.setCompareHandler([](const QStandardItem* x, const QStandardItem* y) {
        // A negative result puts `x` first, which happens when its id is the larger one. At the
        // top 3 (Alpha) precedes 0 (beta), and below beta 2 (apple) precedes 1 (Zed).
        return NodeTreeModel::nodeId(y) - NodeTreeModel::nodeId(x);
    });
    view.setSortType(THETreeView::TSortType::stData);
    EXPECT_EQ(TreeShape::describe(tree.invisibleRootItem()),
              QStringLiteral("Alpha,beta(apple,Zed)"));
    // The same setting is reached by property name; passing through stNone first makes the next
    // write a real change of value.
    view.setProperty("SortType", QVariant::fromValue(THETreeView::TSortType::stNone));
    view.setProperty("SortType", QVariant::fromValue(THETreeView::TSortType::stData));
    EXPECT_EQ(TreeShape::describe(tree.invisibleRootItem()),
              QStringLiteral("Alpha,beta(apple,Zed)"));
    view.setPrintOutTitle(QStringLiteral("Browser"));
    EXPECT_EQ(view.property("PrintOutTitle").toString(), QStringLiteral("Browser"));
}

TEST(THETreeView, DropsAreTargetedByWhereTheyLand) {
    using Kind = TreeOps::DropTarget::Kind;
    NodeTreeModel tree;
    QStandardItem* a = tree.addNode(nullptr, QStringLiteral("A"), 0);
    QStandardItem* a1 = tree.addNode(a, QStringLiteral("A1"), 1);
    QStandardItem* a2 = tree.addNode(a, QStringLiteral("A2"), 2);
    THETreeView view;
    // The wide indentation leaves room to the left of A1's text, where one of the cases drops.
    view.setIndentation(35);
    view.setModel(&tree);
    view.resize(300, 300);
    view.show();
    // A1 and A2 have no row rectangle while their parent is closed.
    view.expandAll();
    const QRect rowA = view.visualRect(tree.indexFromItem(a));
    const QRect rowA1 = view.visualRect(tree.indexFromItem(a1));
    const QRect rowA2 = view.visualRect(tree.indexFromItem(a2));
    // These bounds keep the positions below meaningful: 10 pixels left of A1 must still lie inside
    // the view, and a row must be tall enough for its middle to differ from its edges.
    ASSERT_GT(rowA1.left(), 20);
    ASSERT_GE(rowA1.height(), 12);

    // Positions are in viewport coordinates. `node` is null where the drop belongs to no node, as
    // below the last row.
    struct Case {
        QPoint pos;
        Kind kind;
        QStandardItem* node;
    };
    const Case cases[] = {
        {rowA1.center(), Kind::OntoNode, a1},
        {QPoint(rowA1.left() + 3, rowA1.center().y()), Kind::OntoNode, a1},
        {QPoint(rowA1.left() - 10, rowA1.center().y()), Kind::InFrontOf, a1},
        {QPoint(rowA1.center().x(), rowA2.bottom() + 40), Kind::BelowNodes, nullptr},
        // The boundary between two rows: the upper edge of a row is in front of its node, the
        // lower edge behind it, so a drop between A1 and A2 lands between them either way.
        {QPoint(rowA2.center().x(), rowA2.top() + 1), Kind::InFrontOf, a2},
        {QPoint(rowA1.center().x(), rowA1.bottom() - 1), Kind::Behind, a1},
        // Below an open node lies its first child.
        {QPoint(rowA.center().x(), rowA.bottom() - 1), Kind::InFrontOf, a1},
    };
    // The model itself makes the drag data, which is how the view can recognise a node; the caller
    // owns the returned object. The same data serves all cases because the target depends on the
    // position alone.
    const std::unique_ptr<QMimeData> nodeDrag(tree.mimeData({tree.indexFromItem(a1)}));
    for (const Case& c : cases) {
        QList<TreeOps::DropTarget> dropped;
        // The lambda refers to `dropped`, which lives for one pass of the loop. The disconnect at
        // the end of the pass keeps a later drop from writing to a list that is gone.
        const auto connection =
            QObject::connect(&view, &THETreeView::nodeDropped,
                             [&](const TreeOps::DropTarget& target) { dropped.append(target); });
        QDragEnterEvent enter(c.pos, Qt::CopyAction | Qt::MoveAction, nodeDrag.get(),
                              Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        // While the node is dragged, the view shows where it lands: a box round the node it
        // goes into, a line between the rows otherwise.
        QDragMoveEvent move(c.pos, Qt::CopyAction | Qt::MoveAction, nodeDrag.get(), Qt::LeftButton,
                            {});
        QApplication::sendEvent(view.viewport(), &move);
        ASSERT_FALSE(view.dropIndicator().isNull());
        EXPECT_EQ(view.dropIndicatorIsBox(), c.kind == Kind::OntoNode);
        // Leaves out the drop to the left of A1, where the pointer is at mid-row. The two
        // remaining cases expect the line at the top of the target's row, even when the pointer is
        // still in the row of A above it.
        if (c.kind == Kind::InFrontOf && c.pos.x() >= rowA1.left()) {
            EXPECT_LE(std::abs(view.dropIndicator().center().y() -
                               view.visualRect(tree.indexFromItem(c.node)).top()),
                      2);
        }
        if (c.kind == Kind::Behind) {
            EXPECT_LE(std::abs(view.dropIndicator().center().y() - rowA1.bottom()), 2);
        }
        QDropEvent drop(c.pos, Qt::CopyAction | Qt::MoveAction, nodeDrag.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &drop);
        // With a move as the result, the source of a Qt item drag deletes the dragged rows itself,
        // which would lose the node once the receiver of nodeDropped had moved it.
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the source never removes the rows";
        // The next lines read the first entry, so the test stops unless exactly one drop was
        // reported.
        ASSERT_EQ(dropped.size(), 1);
        EXPECT_EQ(dropped[0].kind, c.kind);
        EXPECT_EQ(dropped[0].node, c.node);
        EXPECT_TRUE(view.dropIndicator().isNull()) << "the indicator goes with the drop";
        QObject::disconnect(connection);
    }
    EXPECT_EQ(tree.rowCount(), 1) << "the view itself moves nothing";
}

// Text dragged out of the editor or files dragged in from elsewhere are no node: the tree
// refuses them, so they never move the selected node.
TEST(THETreeView, RefusesDragsThatCarryNoNode) {
    NodeTreeModel tree;
    QStandardItem* a = tree.addNode(nullptr, QStringLiteral("A"), 0);
    THETreeView view;
    view.setModel(&tree);
    view.resize(300, 300);
    view.show();
    const QPoint onA = view.visualRect(tree.indexFromItem(a)).center();
    QMimeData text;
    text.setText(QStringLiteral("a word from the page"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/chapter.rtf"))});
    int dropped = 0;
    QObject::connect(&view, &THETreeView::nodeDropped,
                     [&](const TreeOps::DropTarget&) { ++dropped; });
    // The events go straight to the viewport, so move and drop arrive even though the enter was
    // refused. Each stage therefore has to refuse by itself.
    for (QMimeData* data : {&text, &files}) {
        QDragEnterEvent enter(onA, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDragMoveEvent move(onA, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        EXPECT_FALSE(move.isAccepted());
        QDropEvent drop(onA, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    EXPECT_EQ(dropped, 0);
}

// A drag within 20 pixels of the top or bottom edge scrolls by one step for each move event; in
// between, the view stays put.
TEST(THETreeView, ScrollsOneLineWhileADragIsNearAnEdge) {
    NodeTreeModel tree;
    for (int id = 0; id < 200; ++id)
        tree.addNode(nullptr, QString::number(id), id);
    THETreeView view;
    view.setModel(&tree);
    view.resize(200, 200);
    view.show();
    QScrollBar* bar = view.verticalScrollBar();
    // Starting at 50 leaves room to scroll both ways, since a bar at its end could not show the
    // change.
    bar->setValue(50);
    const int height = view.viewport()->height();
    const std::unique_ptr<QMimeData> nodeDrag(tree.mimeData({tree.index(0, 0)}));
    QMimeData& data = *nodeDrag;
    QDragEnterEvent enter(QPoint(50, height / 2), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    struct Case {
        int y;
        int change;
    };
    // Both sides of each limit are tried: 19 scrolls up and 20 does not, height - 20 does not and
    // height - 19 scrolls down. With a height of 198 the lower limit falls between 178 and 179.
    const Case cases[] = {{5, -1},          {19, -1},          {20, 0},         {height / 2, 0},
                          {height - 20, 0}, {height - 19, +1}, {height - 1, +1}};
    for (const Case& c : cases) {
        const int before = bar->value();
        QDragMoveEvent move(QPoint(50, c.y), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        EXPECT_TRUE(move.isAccepted());
        // Measured against the bar's own single step, so the check holds whether the bar counts
        // rows or pixels.
        EXPECT_EQ(bar->value() - before, c.change * bar->singleStep()) << "y " << c.y;
    }
    // The drag leaves the view, as every drag ends, so that no later drag is aimed at it.
    QDragLeaveEvent leave;
    QApplication::sendEvent(view.viewport(), &leave);
}

TEST(THETreeView, ShowsReadOnlyNodesWithTheirIcons) {
    NodeTreeModel tree;
    QStandardItem* node = tree.addNode(nullptr, QStringLiteral("Rose"), 0, 66);
    THETreeView view;
    view.setModel(&tree);
    view.resize(200, 100);
    view.show();
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    view.selectNode(node);
    EXPECT_EQ(view.selectedNode(), node);
    // A null node clears the selection. It also keeps the highlight colour out of the pixels
    // counted below.
    view.selectNode(nullptr);
    EXPECT_EQ(view.selectedNode(), nullptr);

    // The row shows the rose's red petals; a node without an icon role shows no red.
    const auto redPixels = [&](QStandardItem* item) {
        // Grabbing the viewport paints it anew and gives an image in the same coordinates as
        // visualRect, so a changed icon shows up without waiting for a repaint.
        const QImage shot = view.viewport()->grab().toImage();
        const QRect row = view.visualRect(tree.indexFromItem(item));
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x < row.left() + 24; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // All three channels are tested because white also has a high red value: (200, 30,
                // 60) counts, (255, 255, 255) fails on green.
                count += (c.red() > 150 && c.green() < 70 && c.blue() < 110) ? 1 : 0;
            }
        return count;
    };
    EXPECT_GT(redPixels(node), 10);
    NodeTreeModel::setIconIndex(node, 3); // the green page
    EXPECT_EQ(redPixels(node), 0);
}
