#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolButton;
class QWidget;

// The eight panels of the status bar `sbar`, left to right:
//   0, 1  up and down arrows (click: TreeMoveUp, TreeMoveDown)
//   2     caret and node position
//   3     save indicator, enabled while the document is modified (click: FileSave)
//   4     related-articles indicator, enabled while the loaded node has a property file
//   5     gauge: a moving "working" bar while enabled, or a percentage
//   6     the unknown-word note of the editor's hover display (cut with an ellipsis)
//   7     export progress
// Panels keep their places while the status bar shows a message ("Working....").
class StatusBar : public QObject {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 8;

    explicit StatusBar(QStatusBar& sbar);

    // The font of the status bar's panels.
    static QFont panelFont();

    QStatusBar& bar() const { return m_bar; }
    QWidget* panel(int index) const;

    void setPositionText(const QString& text);
    QString positionText() const;

    void setSaveIndicatorEnabled(bool enabled);
    bool saveIndicatorEnabled() const;
    void setRelatedIndicatorEnabled(bool enabled);
    bool relatedIndicatorEnabled() const;

    // Gauge: enabled shows the moving bar until a percentage is set; disabled is empty.
    void setGaugeEnabled(bool enabled);
    bool gaugeEnabled() const;
    // 0 to 100 shows that percentage; a negative value returns to the moving bar.
    void setGaugePercent(int percent);
    int gaugePercent() const;

    void setWordNote(const QString& text);
    QString wordNote() const;
    void setExportProgress(const QString& text);
    QString exportProgress() const;

    // The status bar's simple text (the busy state's "Working....").
    void setSimpleText(const QString& text);
    QString simpleText() const;

Q_SIGNALS:
    void moveUpClicked();
    void moveDownClicked();
    // Only while the panel is enabled.
    void saveClicked();
    void relatedClicked();

private:
    QToolButton* pictureButton(const QString& name, const QString& picture,
                               const QString& spokenName, const QString& tip);
    void showGauge();

    QStatusBar& m_bar;
    QToolButton* m_moveUp;
    QToolButton* m_moveDown;
    QLabel* m_position;
    QToolButton* m_save;
    QToolButton* m_related;
    QProgressBar* m_gauge;
    QLabel* m_wordNote;
    QLabel* m_export;
    QString m_wordNoteFull;
    int m_percent = -1;
};
