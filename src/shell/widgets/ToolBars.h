#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <future>

class CommandTable;
class QAction;
class QComboBox;
class QFontComboBox;
class QMainWindow;
class QMenu;
class QSettings;
class QSpinBox;
class QToolBar;
class QWidget;
class ZoomBox;

// The tool bars of the main window in their order (MainWindowSettings::toolBarNames(), then
// the zoom box), the boxes of the style tool bar, the thesaurus button and
// the tool-bar pop-up `popTools`. Tool bars can be moved and floated; which ones are shown is
// kept in the settings ("tbFile.Visible" ...).
//
// The boxes only show values; the formatting commands connect their events, the style store
// fills `cboStyles`. The thesaurus button `btnWW` is an action of that name, disabled until the
// thesaurus connects it.
class ToolBars : public QObject {
    Q_OBJECT
public:
    ToolBars(QMainWindow& window, CommandTable& table);
    ~ToolBars() override;

    QToolBar* toolBar(const QString& name) const;
    QList<QToolBar*> all() const { return m_toolBars; }

    QComboBox* cboStyles() const { return m_cboStyles; }
    QFontComboBox* cboFonts() const { return m_cboFonts; }
    QSpinBox* seFontSize() const { return m_seFontSize; }
    QAction* btnWW() const { return m_btnWW; }
    ZoomBox* cboZoom() const { return m_cboZoom; }
    QMenu* popTools() const { return m_popTools; }

    // The "tbFile.Visible" ... values (a pop-up choice keeps them at once).
    void saveVisibility(QSettings& settings) const;

private:
    QToolBar* addToolBar(const QString& name, const QString& title, const QString& popCaption,
                         std::initializer_list<const char*> commands);
    void buildStyleToolBar();
    void buildVariousToolBar();
    void buildPopTools();
    void arrangeRows();
    void prepareDrawnIcons();
    void toggleToolBar(QToolBar* toolBar);

    QMainWindow& m_window;
    CommandTable& m_table;
    QList<QToolBar*> m_toolBars;
    QToolBar* m_tbZoom = nullptr;
    QComboBox* m_cboStyles = nullptr;
    QFontComboBox* m_cboFonts = nullptr;
    QSpinBox* m_seFontSize = nullptr;
    QAction* m_btnWW = nullptr;
    ZoomBox* m_cboZoom = nullptr;
    QMenu* m_popTools = nullptr;
    std::shared_future<void> m_drawnIconsReady;
};
