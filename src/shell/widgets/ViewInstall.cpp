#include "ViewInstall.h"

#include "editing/widgets/RichEditor.h"
#include "platform/AppSettings.h"
#include "shell/MainWindowSettings.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"
#include "shell/widgets/WindowContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace {

// A shown-or-hidden region: its command, its key in the settings and how to find it.
struct Region {
    const char* command;
    const char* toolBar; // object name of the tool bar; null for the tree pane and status bar
};

constexpr std::array kRegions{
    Region{"ViewToolBarFile", "tbFile"},   Region{"ViewToolBarEdit", "tbEdit"},
    Region{"ViewToolBarTree", "tbTree"},   Region{"ViewToolBarTextTools", "tbTextTools"},
    Region{"ViewToolBarStyle", "tbStyle"}, Region{"ViewToolBarVarious", "tbVarious"},
    Region{"ViewToolBarZoom", "tbZoom"},   Region{"ViewTreePane", nullptr},
    Region{"ViewStatusBar", nullptr},
};

constexpr int kZoomStep = 10;
constexpr int kZoomMin = 30;
constexpr int kZoomMax = 400;
// The width of the focus column in average characters.
constexpr int kFocusColumnChars = 70;
// Letters wider than the sample's: a line of kFocusColumnChars still fits.
constexpr int kColumnSlack = 2;

std::unique_ptr<QSettings> viewStore() {
    return AppSettings::open(QString::fromLatin1(AppSettings::kMainApplication),
                             QStringLiteral("View"));
}

// The tool bars of the window's own settings keep their visibility there ("tbFile.Visible"),
// shared with the tool bars' pop-up menu; the others are kept in the group "View".
bool keptWithTheWindow(const Region& region) {
    return region.toolBar != nullptr &&
           MainWindowSettings::toolBarNames().contains(QLatin1String(region.toolBar));
}

QWidget* regionWidget(TfrmBrindle& window, const Region& region) {
    if (region.toolBar != nullptr)
        return window.findChild<QToolBar*>(QString::fromLatin1(region.toolBar));
    if (qstrcmp(region.command, "ViewTreePane") == 0)
        return window.tvBrowser();
    return window.sbar();
}

class ViewState : public QObject {
public:
    explicit ViewState(WindowContext& context)
        : QObject(&context.window), m_window(context.window), m_commands(context.commands) {}

    void install() {
        for (const Region& region : kRegions) {
            const QString name = QString::fromLatin1(region.command);
            m_commands.setHandler(name, [this, region] {
                leaveFocus(); // a region chosen while focusing ends the focus mode first
                setShown(region, !isShown(region));
                if (keptWithTheWindow(region))
                    m_window.shell().toolBars().saveVisibility(*AppSettings::general());
                else
                    viewStore()->setValue(QString::fromLatin1(region.command), isShown(region));
            });
        }
        m_commands.setHandler(QStringLiteral("ViewZoomIn"), [this] { zoomBy(kZoomStep); });
        m_commands.setHandler(QStringLiteral("ViewZoomOut"), [this] { zoomBy(-kZoomStep); });
        m_commands.setHandler(QStringLiteral("ViewZoomReset"), [this] { setZoom(100); });
        m_commands.setHandler(QStringLiteral("ViewFullScreen"), [this] {
            m_window.setWindowState(m_window.windowState() ^ Qt::WindowFullScreen);
            refreshChecks();
        });
        m_commands.setHandler(QStringLiteral("ViewFocusMode"), [this] {
            if (m_focus)
                leaveFocus();
            else
                enterFocus();
        });
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), &m_window);
        m_escape->setContext(Qt::WindowShortcut);
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, [this] { leaveFocus(); });
        m_window.editor()->installEventFilter(this);
        connect(m_window.editor(), &QTextEdit::cursorPositionChanged, this,
                [this] { centreTypingLine(); });
        for (QToolBar* toolBar : m_window.findChildren<QToolBar*>())
            connect(toolBar, &QToolBar::visibilityChanged, this, [this] { refreshChecks(); });
        m_window.startAndClose().settingsReaders.push_back([this](QSettings&) { restore(); });
        // Closed in focus mode: what was shown before is what the next start shows.
        m_window.startAndClose().settingsWriters.push_back([this](QSettings& settings) {
            if (!m_focus)
                return;
            for (std::size_t i = 0; i < kRegions.size(); ++i)
                if (keptWithTheWindow(kRegions[i]))
                    settings.setValue(QLatin1String(kRegions[i].toolBar) + u".Visible",
                                      m_before.value(qsizetype(i), true));
        });
    }

    // The regions kept in the group "View" as stored (shown when never chosen); the window
    // applies its own tool bars.
    void restore() {
        auto store = viewStore();
        for (const Region& region : kRegions)
            if (!keptWithTheWindow(region))
                setShown(region, store->value(QString::fromLatin1(region.command), true).toBool());
        refreshChecks();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_focus && watched == m_window.editor() && event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { applyColumn(); });
        return QObject::eventFilter(watched, event);
    }

private:
    bool isShown(const Region& region) const {
        QWidget* widget = regionWidget(m_window, region);
        return widget != nullptr && !widget->isHidden();
    }

    void setShown(const Region& region, bool shown) {
        if (QWidget* widget = regionWidget(m_window, region))
            widget->setVisible(shown);
        m_commands.setCommandChecked(QString::fromLatin1(region.command), shown);
    }

    void refreshChecks() {
        for (const Region& region : kRegions)
            m_commands.setCommandChecked(QString::fromLatin1(region.command), isShown(region));
        m_commands.setCommandChecked(QStringLiteral("ViewFullScreen"),
                                     m_window.windowState().testFlag(Qt::WindowFullScreen));
        m_commands.setCommandChecked(QStringLiteral("ViewFocusMode"), m_focus);
    }

    void setZoom(int percent) {
        RichEditor* editor = m_window.editor();
        editor->setZoomPercent(std::clamp(percent, kZoomMin, kZoomMax));
        if (m_focus)
            applyColumn();
    }
    void zoomBy(int step) {
        const int now = m_window.editor()->zoomPercent();
        // Steps land on multiples of the step, so a zoom from the box rejoins them.
        const int next = step > 0 ? (now / kZoomStep + 1) * kZoomStep
                                  : ((now + kZoomStep - 1) / kZoomStep - 1) * kZoomStep;
        setZoom(next);
    }

    void enterFocus() {
        m_before.clear();
        for (const Region& region : kRegions) {
            m_before.append(isShown(region));
            if (QWidget* widget = regionWidget(m_window, region))
                widget->hide(); // not kept in the settings: focus mode is for now only
        }
        // The menu bar and the page tabs go too; the commands' keys still work, since they
        // belong to the window, and the menus come back with the focus mode's end.
        m_menuBarShown = !m_window.menuBar()->isHidden();
        m_window.menuBar()->hide();
        QTabBar* tabs = pageTabs();
        m_tabsShown = tabs && !tabs->isHidden();
        if (tabs)
            tabs->hide();
        m_focus = true;
        m_escape->setEnabled(true);
        // The page takes the room of what went now, so that the column is measured on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        applyColumn();
        refreshChecks();
        centreTypingLine();
    }

    void leaveFocus() {
        if (!m_focus)
            return;
        m_focus = false;
        m_escape->setEnabled(false);
        for (std::size_t i = 0; i < kRegions.size() && i < std::size_t(m_before.size()); ++i)
            if (QWidget* widget = regionWidget(m_window, kRegions[i]))
                widget->setVisible(m_before[qsizetype(i)]);
        m_window.menuBar()->setVisible(m_menuBarShown);
        if (QTabBar* tabs = pageTabs())
            tabs->setVisible(m_tabsShown);
        m_window.SetEditorMargins();
        m_window.editor()->setScrollSlack(0);
        refreshChecks();
    }

    // The text in a centred column about kFocusColumnChars wide at the page's zoom.
    void applyColumn() {
        RichEditor* editor = m_window.editor();
        // Measured on prose, whose letters are wider than the font's average character.
        const QString prose =
            QStringLiteral("Amber woke; the quick brown fox jumped over the lazy dog.");
        const qreal perChar = qreal(editor->fontMetrics().horizontalAdvance(prose)) / prose.size();
        QScrollBar* bar = editor->verticalScrollBar();
        const int frame = 2 * editor->frameWidth() + (bar->isVisible() ? bar->width() : 0);
        const int column =
            int(perChar * (kFocusColumnChars + kColumnSlack) * editor->zoomPercent() / 100) +
            2 * int(editor->document()->documentMargin()) + frame;
        const int side = std::max(6, (editor->width() - column) / 2);
        editor->setSideMargins(side, side);
        // Room below the text, so that its last line, too, can stand in the middle.
        editor->setScrollSlack(editor->viewport()->height() / 2);
    }

    QTabBar* pageTabs() const {
        auto* pages = m_window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
        return pages ? pages->tabBar() : nullptr;
    }

    // Typewriter scrolling: the caret's line in the middle of the view, as far as the page
    // reaches.
    void centreTypingLine() {
        if (!m_focus)
            return;
        RichEditor* editor = m_window.editor();
        const QRect caret = editor->cursorRect();
        QScrollBar* bar = editor->verticalScrollBar();
        bar->setValue(bar->value() + caret.center().y() - editor->viewport()->height() / 2);
    }

    TfrmBrindle& m_window;
    CommandTable& m_commands;
    QPointer<QShortcut> m_escape;
    QList<bool> m_before;
    bool m_menuBarShown = true;
    bool m_tabsShown = true;
    bool m_focus = false;
};

} // namespace

void installView(WindowContext& context) {
    (new ViewState(context))->install();
}
