/*
 * Shows word counts against targets and draws the words of the last days as bars. The constructor
 * takes the counts, records today's in the history and only then reads the chart and the streak
 * from it. Changing a target redraws the progress bars at once but stores nothing; keepTargets()
 * does that when the dialog finishes, on a freshly loaded history. The chart keeps its own copy of
 * the days and paints from it.
 */
#include "TfrmWritingProgress.h"

#include "document/DocumentSession.h"
#include "manuscript/WritingHistory.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMostWords = 100'000'000;

// Zero means no target throughout and is shown as "none", since a spin box puts its special text
// in place of its minimum.
QSpinBox* newTargetBox(const char* name, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // The range has to come before the value: a new spin box reaches only to 99 and would cut a
    // target of 50000 down to that.
    box->setRange(0, kMostWords);
    box->setSingleStep(500);
    box->setSpecialValueText(QCoreApplication::translate("TfrmWritingProgress", "none"));
    box->setValue(value);
    return box;
}

QProgressBar* newProgressBar(const char* name) {
    auto* bar = new QProgressBar;
    bar->setObjectName(QLatin1String(name));
    return bar;
}

void showAgainst(QProgressBar& bar, int words, int target) {
    if (target <= 0) {
        // A range of 0 to 0 would turn the bar into a moving busy indicator, so an empty bar of 0
        // to 1 is used instead.
        bar.setRange(0, 1);
        bar.setValue(0);
        bar.setFormat(
            QCoreApplication::translate("TfrmWritingProgress", "%1 words, no target").arg(words));
        return;
    }
    bar.setRange(0, target);
    // The bar stops at full while the text goes on counting: 600 words against 500 fill the bar
    // and read 120%.
    bar.setValue(std::clamp(words, 0, target));
    // Multiplied in 64 bits, as 100,000,000 words times 100 does not fit an int. The division
    // drops the fraction, so 45 of 700 reads 6%.
    bar.setFormat(QCoreApplication::translate("TfrmWritingProgress", "%1 of %2 words (%3%)")
                      .arg(words)
                      .arg(target)
                      .arg(qint64(words) * 100 / target));
}

} // namespace

DailyWordsChart::DailyWordsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartDailyWords"));
    setMinimumSize(320, 160);
}

// The last entry of `words` belongs to the day `last` and each earlier entry to the day before.
// The repaint is only scheduled here.
void DailyWordsChart::setDays(QDate last, const QList<int>& words) {
    m_last = last;
    m_words = words;
    update();
}

void DailyWordsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_words.isEmpty())
        return;
    // At least 1, so that a run of days without words does not divide by zero below; the return
    // above keeps max_element off an empty list.
    const int most = std::max(1, *std::max_element(m_words.begin(), m_words.end()));
    const QFontMetrics metrics(font());
    const int labelHeight = metrics.height() + 4;
    const QRect plot = rect().adjusted(8, labelHeight, -8, -labelHeight);
    // Kept as a fraction so the bars fill the width: 30 days over 544 pixels get 18.13 each, where
    // whole pixels would leave 4 unused.
    const double slot = double(plot.width()) / m_words.size();
    painter.setPen(palette().text().color());
    painter.drawText(rect().adjusted(8, 2, -8, 0), Qt::AlignLeft | Qt::AlignTop,
                     tr("Words written per day (most %1)").arg(most));
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        // A day with a negative count gets no bar. Otherwise the height is the share of the best
        // day: with 400 as the most and a plot 100 high, 100 words give 25.
        const int words = std::max(0, m_words.at(i));
        const int height = int(double(plot.height()) * words / most);
        // One pixel is left free on each side, which separates neighbouring bars by two.
        const QRectF bar(plot.left() + i * slot + 1, plot.bottom() - height, slot - 2, height);
        painter.fillRect(bar, palette().highlight());
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Both end days count, so 30 values begin 29 days before the last.
    const QDate first = m_last.addDays(-(m_words.size() - 1));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), labelHeight),
                     Qt::AlignLeft, TfrmWritingProgress::chartDayText(first));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), labelHeight),
                     Qt::AlignRight, TfrmWritingProgress::chartDayText(m_last));
}

TfrmWritingProgress::TfrmWritingProgress(DocumentSession& session, PageTextIndex& index,
                                         QDate today, QWidget* parent)
    : QDialog(parent), m_session(session), m_nodeId(session.currentNodeId()) {
    setObjectName(QStringLiteral("TfrmWritingProgress"));
    setWindowTitle(tr("Writing Progress"));
    m_documentWords = WordCounts::documentWords(index);
    const bool hasNode = m_nodeId != DocumentSession::kNoCurrentNode;
    m_nodeWords = hasNode ? WordCounts::nodeWords(index, m_nodeId) : 0;
    // Opening the progress counts today's words too.
    WritingHistory history = WritingHistory::load(session);
    // Has to precede the chart and the streak, which are read from this history and would
    // otherwise lack today's count.
    history.record(today, m_documentWords);
    history.save(session);

    // Without a current node the box shows "none" and is disabled, so no target can be typed for
    // it.
    m_nodeTarget = newTargetBox("seNodeTarget", hasNode ? history.target(m_nodeId) : 0);
    m_nodeTarget->setEnabled(hasNode);
    // The document's target lies in the same history as those of the nodes, under the key
    // kDocument.
    m_documentTarget = newTargetBox("seDocumentTarget", history.target(WritingHistory::kDocument));
    m_nodeProgress = newProgressBar("pbNodeTarget");
    m_documentProgress = newProgressBar("pbDocumentTarget");
    m_chart = new DailyWordsChart;
    m_chart->setDays(today, history.wordsPerDay(today, kChartDays));
    m_streak = new QLabel(streakText(history.streak(today), history.wordsWritten(today)));
    m_streak->setObjectName(QStringLiteral("lblStreak"));
    auto* manuscript = new QLabel(tr("Manuscript (included nodes): %1 of the document's %2 words.")
                                      .arg(WordCounts::manuscriptWords(index, session))
                                      .arg(m_documentWords));
    manuscript->setObjectName(QStringLiteral("lblManuscriptWords"));

    const QStandardItem* node = session.tree().findById(m_nodeId);
    auto* form = new QFormLayout;
    form->addRow(tr("Target for \"%1\":").arg(node ? NodeTreeModel::caption(node) : QString()),
                 m_nodeTarget);
    form->addRow(QString(), m_nodeProgress);
    form->addRow(tr("Target for the document:"), m_documentTarget);
    form->addRow(QString(), m_documentProgress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_streak);
    layout->addWidget(manuscript);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_nodeTarget, &QSpinBox::valueChanged, this, &TfrmWritingProgress::showProgress);
    connect(m_documentTarget, &QSpinBox::valueChanged, this, &TfrmWritingProgress::showProgress);
    connect(this, &QDialog::finished, this, &TfrmWritingProgress::keepTargets);
    // The boxes got their values before the signals were connected, so the bars need this first
    // call.
    showProgress();
}

// The word counts stay as they were on opening; only the targets can change here.
void TfrmWritingProgress::showProgress() {
    showAgainst(*m_nodeProgress, m_nodeWords, m_nodeTarget->value());
    showAgainst(*m_documentProgress, m_documentWords, m_documentTarget->value());
}

void TfrmWritingProgress::keepTargets() {
    WritingHistory history = WritingHistory::load(m_session);
    const int nodeTarget = m_nodeId != DocumentSession::kNoCurrentNode ? m_nodeTarget->value() : 0;
    // With both targets unchanged nothing is saved, so looking at the progress and closing it does
    // not mark the document modified here.
    if (history.target(m_nodeId) == nodeTarget &&
        history.target(WritingHistory::kDocument) == m_documentTarget->value())
        return;
    if (m_nodeId != DocumentSession::kNoCurrentNode)
        history.setTarget(m_nodeId, nodeTarget);
    history.setTarget(WritingHistory::kDocument, m_documentTarget->value());
    if (history.save(m_session))
        m_session.setModified(true);
}

// One day or word has its own text because Qt picks plural forms only from a translation;
// untranslated, 3 and 1 give "Streak: 3 days. Today: 1 word."
QString TfrmWritingProgress::streakText(int days, int words) {
    const QString streak =
        days == 1 ? tr("Streak: %n day.", nullptr, days) : tr("Streak: %n days.", nullptr, days);
    const QString today =
        words == 1 ? tr("Today: %n word.", nullptr, words) : tr("Today: %n words.", nullptr, words);
    return streak + QLatin1Char(' ') + today;
}

// The locale supplies the month's name and the translated pattern the order of month and day.
QString TfrmWritingProgress::chartDayText(QDate day) {
    //: A day under the chart of words per day: the month's short name and the day (QDate format).
    return QLocale().toString(day, tr("MMM d"));
}
