/*
 * Turns flat lists of short strings into the window's menus and the editor's pop-up menu. Both
 * builders pass their lists to fill, which keeps a stack of the sub-menus still open and takes
 * command actions from the CommandTable. The menus therefore hold the table's own QAction objects,
 * and a change to an action's enabled or checked state shows wherever it sits. Entries that are
 * not commands become disabled actions, to be found later by object name. attachEditorMenu is a
 * separate step that ties the finished pop-up to an editor.
 */
#include "MainMenu.h"

#include "shell/widgets/CommandTable.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace MainMenu {

namespace {

// A menu item: a command of the table, "|" for a separator, ">Caption" opening a sub-menu
// that ends at "<", or "=Name:Caption" for an item of its own that is not a command.
using Items = std::initializer_list<const char*>;

// The item's text in the user's language; the names in it stay as written.
QString translated(const char* item) {
    // The whole entry is the lookup key, marker included, so a translation has to keep the leading
    // ">" or the "=Name:" part that the callers cut off. With no translation Qt returns the entry
    // itself, and the same cutting works.
    return QCoreApplication::translate("MainMenu", item);
}

// Finds or makes the action for a "=Name:Caption" entry. "=mnuRecent:Recen&t" gives the name
// "mnuRecent" and the caption "Recen&t"; the name is cut from the untranslated text, so a lookup
// by name does not depend on the language.
QAction* ownItem(QWidget& owner, const char* raw) {
    const QString entry = QString::fromUtf8(raw).mid(1);
    const QString name = entry.section(u':', 0, 0);
    const QString caption = translated(raw).mid(1).section(u':', 1);
    // A direct child of the owner that already has this name is reused with its caption and
    // enabled state as they are, so a repeated entry makes no second action.
    auto* item = owner.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (item == nullptr) {
        item = new QAction(caption, &owner);
        item->setObjectName(name);
        item->setEnabled(false);
        item->setProperty("varnelPending", true);
    }
    return item;
}

void fill(QMenu& menu, Items items, CommandTable& table, QWidget& owner) {
    // The last element is the menu now being filled and the first is the caller's. Each "<" must
    // close an earlier ">": one too many would remove the caller's menu and leave stack.last()
    // nothing to return.
    QList<QMenu*> stack{&menu};
    for (const char* raw : items) {
        const QString item = QString::fromUtf8(raw);
        QMenu* current = stack.last();
        if (item == u"|") {
            current->addSeparator();
        } else if (item.startsWith(u'>')) {
            QMenu* sub = current->addMenu(translated(raw).mid(1));
            // The object name comes from the untranslated caption without its "&", with spaces
            // kept: ">E&xport" becomes "mnuExport" and ">&Tool Bars" becomes "mnuTool Bars".
            sub->setObjectName(QStringLiteral("mnu") + QString(item.mid(1)).remove(u'&'));
            stack.append(sub);
        } else if (item == u"<") {
            stack.removeLast();
        } else if (item.startsWith(u'=')) {
            current->addAction(ownItem(owner, raw));
        } else if (QAction* command = table.action(item)) {
            current->addAction(command);
        } else {
            // A name the table does not know costs only its own entry; the rest of the list is
            // still added.
            qWarning("MainMenu: unknown command %s", raw);
        }
    }
}

QMenu* addMenu(QMainWindow& window, const QString& caption, const QString& name) {
    QMenu* menu = window.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

} // namespace

// The order of the calls is the order of the menus in the bar, and a second call would add them
// all again. Entries with a caption are wrapped in QT_TRANSLATE_NOOP because fill passes translate
// only a variable, which Qt's text extraction cannot read.
void build(QMainWindow& window, CommandTable& table) {
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&File"),
                  QStringLiteral("mnuFile")),
         {"FileNew",
          "FileOpen",
          "FileSave",
          "FileSaveAs",
          "|",
          QT_TRANSLATE_NOOP("MainMenu", ">&Import"),
          "fileImportCog",
          "ImportDocument",
          "ImportDirTree",
          "<",
          QT_TRANSLATE_NOOP("MainMenu", ">E&xport"),
          "ExportDocument",
          "ExportNode2",
          "<",
          "FileCompile",
          "|",
          "FileProperties",
          "|",
          QT_TRANSLATE_NOOP("MainMenu", "=mnuRecent:Recen&t"),
          "|",
          "FilePrint",
          "FilePrintSetup",
          "FilePrintPreview",
          "|",
          "FileExit"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Edit"),
                  QStringLiteral("mnuEdit")),
         {"EditUndo1", "EditRedo", "|", "EditCut1", "EditCopy1", "EditPaste1", "EditPasteSpecial",
          "|", "EditSelectAll1", "EditDelete1", "|", "editChangeCase", "EditCountWords",
          "EditCountChars", "|", "EditProperties"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "Se&arch"),
                  QStringLiteral("mnuSearch")),
         {"SearchFind", "SearchFindNext", "|", "SearchReplace", "|", "SearchInDocument"}, table,
         window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Tree"),
                  QStringLiteral("mnuTree")),
         {"TreeAddNode", "TreeDeleteNode", "treeRenameNode", "|", "TreeSortNode", "TreeChangeIcon",
          "TreeFindNode", "|", "TreeMoveLeft", "TreeMoveRight", "|", "TreeSplitNode",
          "TreeMergeNext", "|", "TreeTakeSnapshot", "TreeSnapshots", "|", "TreePrint",
          "TreeCopyLink"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&View"),
                  QStringLiteral("mnuView")),
         {QT_TRANSLATE_NOOP("MainMenu", ">&Tool Bars"),
          "ViewToolBarFile",
          "ViewToolBarEdit",
          "ViewToolBarTree",
          "ViewToolBarTextTools",
          "ViewToolBarStyle",
          "ViewToolBarVarious",
          "ViewToolBarZoom",
          "<",
          "ViewTreePane",
          "ViewWordsColumn",
          "ViewStatusBar",
          "|",
          "ToolsOutline",
          "ViewCorkboard",
          "|",
          "ViewZoomIn",
          "ViewZoomOut",
          "ViewZoomReset",
          "|",
          "ViewFullScreen",
          "ViewFocusMode"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Stories"),
                  QStringLiteral("mnuStories")),
         {"AA_Story_Add", "|", "AddScene", "AddPlotline", "|", "AddCharacterSketch",
          "AddCharacterBiography", "|", "AddWorldFantasy", "AddWorldSciFi", "|", "AddReview"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Insert"),
                  QStringLiteral("mnuInsert")),
         {"InsertObject", "InsertIcon", "InsertPicture", "InsertFromFile", "InsertLink", "|",
          "InsertObjectProperties"},
         table, window);
    // The "|" after FormatAlignFull falls inside the Paragraph sub-menu, since that is on top of
    // the stack; the one after "<" goes to the Format menu itself.
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "F&ormat"),
                  QStringLiteral("mnuFormat")),
         {"FormatBold",
          "FormatItalic",
          "FormatUnderline",
          "|",
          "formatProtected",
          "FormatDisabled",
          "formatHidden",
          "|",
          QT_TRANSLATE_NOOP("MainMenu", ">&Paragraph"),
          "FormatAlignLeft",
          "FormatAlignCenter",
          "FormatAlignRight",
          "FormatAlignFull",
          "|",
          "FormatBullets",
          "<",
          "|",
          QT_TRANSLATE_NOOP("MainMenu", ">&Font"),
          "FormatFont",
          "FormatFontColor",
          "formatBackground",
          "<",
          "|",
          "FormatPara",
          "FormatText",
          "|",
          "FormatStyleManager"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "Too&ls"),
                  QStringLiteral("mnuTools")),
         {"ToolsCalc",
          "|",
          "ToolsSpellCheck",
          "ToolsSpellSelection",
          "ToolsLingua",
          "ToolsNameLookup",
          "ToolsCheckNames",
          "ToolsWritingProgress",
          "|",
          "ToolsJoinLines",
          "ToolsReformatLines",
          "ToolsRemoveBlankLines",
          "|",
          QT_TRANSLATE_NOOP("MainMenu", ">&Trim"),
          "ToolsTrimAll",
          "ToolsTrimLeft",
          "ToolsTrimRight",
          "<",
          QT_TRANSLATE_NOOP("MainMenu", ">Scr&amble"),
          "ToolsEncrypt",
          "ToolsDecrypt",
          "<",
          "|",
          "ToolsEval",
          "ToolsReverse",
          "ToolsSort"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Options"),
                  QStringLiteral("mnuOptions")),
         {"ToolsWordWrap", "ToolsWordSelection", "ToolsLiveSpelling", "|", "OptionsPreferences"},
         table, window);
    fill(*addMenu(window, QCoreApplication::translate("MainMenu", "&Help"),
                  QStringLiteral("mnuHelp")),
         {QT_TRANSLATE_NOOP("MainMenu", "=HelpContents:&Contents"), "|",
          QT_TRANSLATE_NOOP("MainMenu", ">&Online"),
          QT_TRANSLATE_NOOP("MainMenu", "=HelpOrvalle:&Orvalle Design"),
          QT_TRANSLATE_NOOP("MainMenu", "=HelpWordWeb:&Word Web"), "<", "|", "HelpAbout"},
         table, window);
}

// The pop-up shares its actions with the Edit and Search menus. As a child of parent it is deleted
// along with it, so the caller does not own the returned pointer.
QMenu* buildEditorMenu(QWidget& parent, CommandTable& table) {
    auto* menu = new QMenu(&parent);
    menu->setObjectName(QStringLiteral("popEditor"));
    fill(*menu,
         {"EditCut1", "EditCopy1", "EditPaste1", "|", "EditSelectAll1", "|", "SearchFind",
          "SearchReplace"},
         table, parent);
    return menu;
}

void attachEditorMenu(QWidget& editor, QMenu& popEditor) {
    editor.setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops the earlier connections to this signal, whoever made them, so attaching the same
    // editor again does not open the menu twice.
    QObject::disconnect(&editor, &QWidget::customContextMenuRequested, nullptr, nullptr);
    // popEditor is the context object, so the connection ends when either the menu or the editor
    // is destroyed, and the captured references are not used after that.
    QObject::connect(&editor, &QWidget::customContextMenuRequested, &popEditor,
                     [&editor, &popEditor](const QPoint& at) {
                         // A scroll area reports the position in its viewport.
                         auto* area = qobject_cast<QAbstractScrollArea*>(&editor);
                         // With the viewport 2 pixels in from the editor's corner, a click at (10,
                         // 10) in the viewport is (12, 12) in the editor; mapping from the editor
                         // would place the menu 2 pixels off.
                         const QWidget* origin = area ? area->viewport() : &editor;
                         popEditor.popup(origin->mapToGlobal(at));
                     });
}

} // namespace MainMenu
