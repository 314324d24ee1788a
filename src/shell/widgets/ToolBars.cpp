/*
 * Builds the main window's tool bars, lays them out in three rows and gives them a pop-up menu
 * that shows or hides them. The constructor runs in a fixed order: addToolBar() makes a bar, fills
 * it from the command table and appends it to m_toolBars, and the rows, the menu and the icon
 * drawing then work from the finished bars. The zoom bar is kept apart in m_tbZoom. A choice in
 * the menu goes through toggleToolBar(), which also writes the visibility of the listed bars to
 * the settings.
 */
#include "ToolBars.h"

#include "platform/AppSettings.h"
#include "shell/MainWindowSettings.h"
#include "shell/widgets/CommandIcons.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/ZoomBox.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QToolBar>

#include <limits>

namespace {

constexpr char kPopCaption[] = "popToolsCaption";

void addHiddenItem(QMenu& menu, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QStringLiteral("popTools_") + QString(caption).remove(u'&'));
    item->setVisible(false);
    item->setEnabled(false);
}

// ViewInstall.cpp puts the same key together by hand when the window closes in focus mode, so the
// suffix has to change in both places.
QString visibleKey(const QString& name) {
    return name + QStringLiteral(".Visible");
}

// A "|" becomes a separator; other names are looked up in the table. A name for which the table
// returns null is skipped silently, while the separators around it stay.
void addCommands(QToolBar& toolBar, CommandTable& table,
                 std::initializer_list<const char*> commands) {
    for (const char* command : commands) {
        if (qstrcmp(command, "|") == 0)
            toolBar.addSeparator();
        else if (QAction* action = table.action(QString::fromLatin1(command)))
            toolBar.addAction(action);
    }
}

} // namespace

ToolBars::ToolBars(QMainWindow& window, CommandTable& table)
    : QObject(&window), m_window(window), m_table(table) {
    // Three rows, so that the window's design width shows every button: file, edit and
    // reference tools with the zoom box; the style tool bar; the tree and text tools.
    // Built in the order of MainWindowSettings::toolBarNames().
    addToolBar(QStringLiteral("tbFile"), tr("File Toolbar"), tr("File"),
               {"FileNew", "|", "FileOpen", "FileSave", "|", "FilePrint", "FilePrintSetup"});
    addToolBar(QStringLiteral("tbEdit"), tr("Edit Toolbar"), tr("&Edit"),
               {"EditCut1", "EditCopy1", "EditPaste1", "|", "EditUndo1", "EditRedo", "|",
                "editChangeCase"});
    buildStyleToolBar();
    buildVariousToolBar();
    addToolBar(QStringLiteral("tbTree"), tr("Tree Toolbar"), tr("&Tree"),
               {"TreeAddNode", "TreeDeleteNode", "AA_Story_Add", "|", "treeRenameNode",
                "TreeSortNode", "|", "TreeChangeIcon", "|", "TreeCopyLink", "|", "TreeFindNode",
                "|", "TreePrint"});
    addToolBar(QStringLiteral("tbTextTools"), tr("Text Tools Toolbar"), tr("&Text Tools"),
               {"ToolsEncrypt", "ToolsDecrypt", "ToolsJoinLines", "ToolsNameLookup",
                "ToolsRemoveBlankLines", "ToolsReverse", "ToolsReformatLines", "ToolsSort"});

    // Built by hand, not through addToolBar(), which keeps it out of m_toolBars: all() omits it,
    // saveVisibility() does not write it and the pop-up has no item for it.
    m_tbZoom = new QToolBar(tr("Zoom"), &m_window);
    m_tbZoom->setObjectName(QStringLiteral("tbZoom"));
    m_cboZoom = new ZoomBox(m_tbZoom);
    m_tbZoom->addWidget(m_cboZoom);
    // Has to wait for the zoom bar and the named bars, since toolBar() returns null for one not
    // yet built.
    arrangeRows();

    buildPopTools();
    Q_ASSERT(m_toolBars.size() == MainWindowSettings::toolBarNames().size());
    prepareDrawnIcons();
}

// Waits for the drawing started by prepareDrawnIcons(). The future is not valid when none was
// started, and waiting on it then would be undefined.
ToolBars::~ToolBars() {
    if (m_drawnIconsReady.valid())
        m_drawnIconsReady.wait();
}

// The tool bars' drawn pictures are drawn on another thread while the rest of the window is
// built; the first paint then only copies them.
void ToolBars::prepareDrawnIcons() {
    QList<QIcon> icons;
    for (const QToolBar* toolBar : std::as_const(m_toolBars)) {
        for (const QAction* action : toolBar->actions())
            icons.append(action->icon());
    }
    // addToolBar() gives the listed bars one icon size, so the first speaks for them: 16. Without
    // bars the side is 0, nothing is started and the future stays invalid.
    const int side = m_toolBars.isEmpty() ? 0 : m_toolBars.first()->iconSize().width();
    if (side > 0)
        m_drawnIconsReady = CommandIcons::prepareDrawn(icons, side);
}

QToolBar* ToolBars::toolBar(const QString& name) const {
    for (QToolBar* toolBar : m_toolBars)
        if (toolBar->objectName() == name)
            return toolBar;
    return name == QStringLiteral("tbZoom") ? m_tbZoom : nullptr;
}

QToolBar* ToolBars::addToolBar(const QString& name, const QString& title, const QString& popCaption,
                               std::initializer_list<const char*> commands) {
    // The bar's index in m_toolBars must match its place in toolBarNames(): with two bars built,
    // the next name has to equal entry 2. A bar built out of turn stops a debug build here.
    Q_ASSERT(MainWindowSettings::toolBarNames().value(m_toolBars.size()) == name);
    auto* toolBar = new QToolBar(title, &m_window);
    toolBar->setObjectName(name);
    toolBar->setProperty(kPopCaption, popCaption);
    toolBar->setMovable(true);
    toolBar->setFloatable(true);
    toolBar->setIconSize(QSize(16, 16));
    addCommands(*toolBar, m_table, commands);
    m_toolBars.append(toolBar);
    return toolBar;
}

void ToolBars::arrangeRows() {
    // The order on screen differs from m_toolBars: tbVarious is built fourth but stands third in
    // the first row.
    const QList<QList<QToolBar*>> rows = {
        {toolBar(QStringLiteral("tbFile")), toolBar(QStringLiteral("tbEdit")),
         toolBar(QStringLiteral("tbVarious")), m_tbZoom},
        {toolBar(QStringLiteral("tbStyle"))},
        {toolBar(QStringLiteral("tbTree")), toolBar(QStringLiteral("tbTextTools"))},
    };
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row > 0)
            m_window.addToolBarBreak(Qt::TopToolBarArea);
        for (QToolBar* toolBar : rows[row])
            m_window.addToolBar(Qt::TopToolBarArea, toolBar);
    }
}

void ToolBars::buildStyleToolBar() {
    // Registered without commands, so that the boxes come first and the buttons follow them.
    QToolBar* toolBar =
        addToolBar(QStringLiteral("tbStyle"), tr("Style Toolbar"), tr("&Style"), {});
    m_cboStyles = new QComboBox(toolBar);
    m_cboStyles->setObjectName(QStringLiteral("cboStyles"));
    m_cboStyles->setToolTip(tr("Paragraph style"));
    m_cboStyles->setAccessibleName(tr("Paragraph style"));
    m_cboStyles->setAccessibleDescription(
        tr("The style of the paragraph at the caret; choosing one applies it"));
    m_cboStyles->setMinimumContentsLength(12);
    m_cboStyles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    toolBar->addWidget(m_cboStyles);

    m_cboFonts = new QFontComboBox(toolBar);
    m_cboFonts->setObjectName(QStringLiteral("cboFonts"));
    m_cboFonts->setToolTip(tr("Font"));
    m_cboFonts->setAccessibleName(tr("Font"));
    m_cboFonts->setAccessibleDescription(tr("The font of the selected text"));
    m_cboFonts->setEditable(false);
    m_cboFonts->setMinimumContentsLength(14);
    m_cboFonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    toolBar->addWidget(m_cboFonts);
    toolBar->addSeparator();

    m_seFontSize = new QSpinBox(toolBar);
    m_seFontSize->setObjectName(QStringLiteral("seFontSize"));
    m_seFontSize->setToolTip(tr("Font size (click to apply)"));
    m_seFontSize->setAccessibleName(tr("Font size"));
    m_seFontSize->setAccessibleDescription(
        tr("The size of the selected text in points; the up and down arrows apply it"));
    m_seFontSize->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_seFontSize->setValue(10);
    // A spin box sizes itself for the widest number in its range; the fixed width keeps the full
    // int range from stretching the bar.
    m_seFontSize->setFixedWidth(64);
    toolBar->addWidget(m_seFontSize);

    addCommands(*toolBar, m_table,
                {"FormatBold", "FormatItalic", "FormatUnderline", "|", "FormatAlignLeft",
                 "FormatAlignCenter", "FormatAlignRight", "FormatAlignFull", "|", "FormatBullets",
                 "|", "FormatPara", "FormatText", "|", "FormatFontColor", "formatBackground"});
}

void ToolBars::buildVariousToolBar() {
    QToolBar* toolBar = addToolBar(QStringLiteral("tbVarious"), tr("Various Toolbar"),
                                   tr("&Various"), {"ToolsSpellCheck"});
    // This action does not come from the command table, so it is added by hand between two runs of
    // commands: spelling, this button, a separator, then the rest.
    m_btnWW = new QAction(CommandIcons::forControl(QStringLiteral("btnWW")),
                          QStringLiteral("WordWeb"), &m_window);
    m_btnWW->setObjectName(QStringLiteral("btnWW"));
    m_btnWW->setToolTip(tr("Use WordWeb (Thesaurus/Dictionary)"));
    m_btnWW->setStatusTip(m_btnWW->toolTip());
    m_btnWW->setEnabled(false);
    m_btnWW->setProperty("varnelPending", true);
    toolBar->addAction(m_btnWW);
    addCommands(*toolBar, m_table,
                {"|", "ToolsSearchTool", "ToolsLingua", "ToolsCalc", "|", "EditProperties"});
}

void ToolBars::buildPopTools() {
    m_popTools = new QMenu(&m_window);
    m_popTools->setObjectName(QStringLiteral("popTools"));
    for (QToolBar* target : m_toolBars) {
        // The macro tool bar is not built; its item stays, hidden, before the text tools.
        if (target->objectName() == QStringLiteral("tbTextTools"))
            addHiddenItem(*m_popTools, tr("&Macro"));
        const QString caption = target->property(kPopCaption).toString();
        QAction* item = m_popTools->addAction(caption);
        item->setObjectName(QStringLiteral("popTools_") + QString(caption).remove(u'&'));
        item->setCheckable(true);
        // Goes by the bar's own state, not by the item's check mark, which the click has already
        // flipped.
        connect(item, &QAction::triggered, this, [this, target] { toggleToolBar(target); });
        // The View commands hide bars too, so each mark is set anew before the menu opens.
        // setChecked() does not emit triggered(), so this leaves the bar as it is.
        connect(m_popTools, &QMenu::aboutToShow, item,
                [item, target] { item->setChecked(!target->isHidden()); });
    }
    // The zoom bar opens the menu too, though it has no item there. With the custom policy the
    // main window's own tool bar menu does not open instead.
    for (QToolBar* toolBar : m_toolBars + QList<QToolBar*>{m_tbZoom}) {
        toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(toolBar, &QWidget::customContextMenuRequested, this,
                [this, toolBar](const QPoint& at) { m_popTools->popup(toolBar->mapToGlobal(at)); });
    }
}

void ToolBars::toggleToolBar(QToolBar* toolBar) {
    toolBar->setVisible(toolBar->isHidden());
    // Kept at once, so a crash or a killed session does not bring a hidden tool bar back.
    saveVisibility(*AppSettings::general());
}

// isHidden() tells whether the bar itself is hidden; isVisible() would also be false while the
// whole window is hidden, and would store the bars as hidden.
void ToolBars::saveVisibility(QSettings& settings) const {
    for (QToolBar* toolBar : m_toolBars)
        settings.setValue(visibleKey(toolBar->objectName()), !toolBar->isHidden());
}
