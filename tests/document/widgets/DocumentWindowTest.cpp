#include "document/DocumentFile.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/MainWindowParts.h"
#include "shell/widgets/TfrmBrindle.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Types `text` into `widget` key by key; characters without a key of their own arrive as an
// input method would send them.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void trigger(TfrmBrindle& window, const char* name) {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

// Clicks a node in the tree pane as a person would.
void clickNode(TfrmBrindle& window, int nodeId) {
    QStandardItem* item = window.session().tree().findById(nodeId);
    ASSERT_NE(item, nullptr);
    QTreeView* tree = window.tvBrowser();
    const QModelIndex index = window.session().tree().indexFromItem(item);
    tree->scrollTo(index);
    tree->expand(index.parent());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    ASSERT_EQ(window.session().currentNodeId(), nodeId);
}

// Starts editing the cell with the first key, as a person does, and types the rest into the
// cell's editor.
void typeIntoCell(QTableView* grid, int row, int column, const QString& text) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : grid->viewport()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate; // earlier cells' editors linger hidden until deleted
    ASSERT_NE(editor, nullptr);
    typeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

QString cell(TfrmBrindle& window, int row, int column) {
    return window.session().matrixPage().index(row, column).data().toString();
}

QString writePicture(int width) {
    QImage image(width, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = TestEnvironment::freshDir() + QStringLiteral("picture.jpg");
    image.save(path, "JPG");
    return path;
}

std::unique_ptr<TfrmBrindle> openWindow(ScriptedPrompter& prompter,
                                        const QStringList& arguments = {}) {
    auto window = createMainWindow(arguments, &prompter);
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    return window;
}

} // namespace

TEST(DocumentWindow, EditsThreePagesOfSeveralNodesAndGetsThemBackAfterReopening) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("Roman – ünïcode 竜.bnl");
    {
        ScriptedPrompter prompter;
        auto window = openWindow(prompter);
        DocumentSession& session = window->session();
        QStandardItem* root = session.tree().item(0);
        for (int n = 1; n <= 3; ++n)
            Workspace::AddNewNode(session, root, QStringLiteral("Kapitel %1 – Über").arg(n));
        auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
        ASSERT_NE(grid, nullptr);

        for (int id = 1; id <= 3; ++id) {
            clickNode(*window, id);
            EXPECT_EQ(window->pcMain()->currentWidget(), window->tsEditor());
            window->editor()->setFocus();
            typeText(window->editor(), QStringLiteral("Text of node %1, grüße").arg(id));
            window->pcMain()->setCurrentWidget(window->tsMatrix());
            typeIntoCell(grid, id, 1, QStringLiteral("cell%1").arg(id));
            if (id == 3) {
                trigger(*window, "MatrixAddRow");
                trigger(*window, "MatrixAddColumn");
            }
            window->pcMain()->setCurrentWidget(window->tsImage());
            prompter.expectOpenFile(writePicture(10 + id));
            trigger(*window, "ImageImport");
            EXPECT_EQ(session.imagePage.width(), 10 + id);
        }
        clickNode(*window, 1); // leaves node 3, storing its pages
        EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("Text of node 1, grüße"));
        EXPECT_EQ(cell(*window, 1, 1), QStringLiteral("cell1"));

        auto* documentFile = window->findChild<DocumentFile*>(QStringLiteral("documentFile"));
        ASSERT_NE(documentFile, nullptr);
        prompter.expectSaveFile(path);
        if (QAction* saveAs = window->findChild<QAction*>(QStringLiteral("FileSaveAs")))
            saveAs->trigger();
        else
            documentFile->FileSaveAs();
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_FALSE(session.isModified());
        EXPECT_TRUE(window->close());
    }

    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    EXPECT_EQ(session.documentPath(), path);
    EXPECT_EQ(session.currentNodeId(), DocumentSession::kNoCurrentNode);
    EXPECT_TRUE(session.textPage().isEmpty()); // nothing is loaded before a node is chosen
    for (int id = 3; id >= 1; --id) {
        SCOPED_TRACE(id);
        clickNode(*window, id);
        EXPECT_EQ(window->editor()->toPlainText(),
                  QStringLiteral("Text of node %1, grüße").arg(id));
        EXPECT_EQ(cell(*window, id, 1), QStringLiteral("cell%1").arg(id));
        EXPECT_EQ(session.matrixPage().rowCount(), id == 3 ? 6 : 5);
        EXPECT_EQ(session.matrixPage().columnCount(), id == 3 ? 6 : 5);
        auto* picture = window->findChild<QLabel*>(QStringLiteral("imgEditor"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().width(), 10 + id);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Roman – ünïcode 竜.bnl - (Kapitel %1 – Über) - Varnel").arg(id));
    }
    // The switches marked the document modified: closing asks, and No discards.
    prompter.expectConfirm(QStringLiteral("before exiting"), false);
    EXPECT_TRUE(window->close());
}
