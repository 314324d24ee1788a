#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

class DocumentSession;
class PageTextIndex;
class QLabel;
class QProgressBar;
class QSpinBox;

// A bar for each day's words written, painted plainly: the last days, oldest on the left.
class DailyWordsChart : public QWidget {
    Q_OBJECT
public:
    explicit DailyWordsChart(QWidget* parent = nullptr);
    void setDays(QDate last, const QList<int>& words);
    const QList<int>& words() const { return m_words; }
    QSize sizeHint() const override { return {560, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDate m_last;
    QList<int> m_words;
};

// Writing Progress: the words of the node and of the document against their targets, the
// targets to set, the words written per day over the last weeks and the current streak.
class TfrmWritingProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kChartDays = 30;
    // "Streak: 1 day. Today: 25 words.": the days in a row with words written, today's words.
    static QString streakText(int days, int words);
    // A day under the chart, in the user's language: "Jan 4", "4. Jan.".
    static QString chartDayText(QDate day);

    TfrmWritingProgress(DocumentSession& session, PageTextIndex& index, QDate today,
                        QWidget* parent = nullptr);

    QSpinBox* nodeTargetBox() const { return m_nodeTarget; }
    QSpinBox* documentTargetBox() const { return m_documentTarget; }
    QProgressBar* nodeProgress() const { return m_nodeProgress; }
    QProgressBar* documentProgress() const { return m_documentProgress; }
    DailyWordsChart* chart() const { return m_chart; }
    QLabel* streakLabel() const { return m_streak; }
    // Keeps the targets in the document's history.
    void keepTargets();

private:
    void showProgress();

    DocumentSession& m_session;
    int m_nodeId;
    int m_nodeWords = 0;
    int m_documentWords = 0;
    QSpinBox* m_nodeTarget = nullptr;
    QSpinBox* m_documentTarget = nullptr;
    QProgressBar* m_nodeProgress = nullptr;
    QProgressBar* m_documentProgress = nullptr;
    DailyWordsChart* m_chart = nullptr;
    QLabel* m_streak = nullptr;
};
