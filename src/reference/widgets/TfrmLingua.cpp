/*
 * Builds the word translation dialog and runs its translations. Choosing a language records the
 * path of its list in m_listFile and loads the list into m_pairs; Translate then splits the source
 * text into lines, passes them one by one through translateLine and shows the joined result on the
 * second page. The upper progress bar follows the work within a line, the lower one the work
 * across lines. Loading and translating block the caller and repaint through letWindowRepaint.
 * Replace merely accepts the dialog, so using the translated text is up to the code that opened
 * it.
 */
#include "reference/widgets/TfrmLingua.h"

#include "platform/Prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Lets the window repaint during a long step; typing and clicks wait, so the step cannot be
// started again from inside itself.
void letWindowRepaint() {
    // Timers, queued calls and paint events still run here, so the object state must be consistent
    // at each call. User input is kept back, not lost, and arrives once normal event handling
    // resumes.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return would then
    // press one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmLingua::TfrmLingua(Prompter& prompter, const QString& listFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_prompter(prompter), m_folder(listFolder) {
    setObjectName(QStringLiteral("frmLingua"));
    setWindowTitle(tr("Lingua"));
    // Has to come before the rest, which uses the controls created here.
    buildControls();
    setFixedSize(454, 362);

    m_cboLang->addItems(WordPairs::languagesIn(m_folder));
    if (m_cboLang->count() > 0)
        m_cboLang->setCurrentIndex(0);
    // The signal is connected after this call. Filling the box above already changes its index,
    // which would otherwise load the first list an extra time.
    loadLanguage();
    connect(m_cboLang, &QComboBox::currentIndexChanged, this, &TfrmLingua::loadLanguage);
}

void TfrmLingua::buildControls() {
    m_cboType = new QComboBox(this);
    m_cboType->setObjectName(QStringLiteral("cboType"));
    // The order matters: direction() takes row 1 as "To English" and anything else as "From
    // English".
    m_cboType->addItems({tr("From English"), tr("To English")});
    m_cboType->setToolTip(tr("Translation Type"));
    m_cboLang = new QComboBox(this);
    m_cboLang->setObjectName(QStringLiteral("cboLang"));
    m_cboLang->setToolTip(tr("Translation Language"));
    auto* typeLabel = new QLabel(tr("T&ype"), this);
    typeLabel->setBuddy(m_cboType);
    auto* langLabel = new QLabel(tr("L&anguage"), this);
    langLabel->setBuddy(m_cboLang);

    QPushButton* translate = addButton(this, "Button1", tr("&Translate"));
    QPushButton* clear = addButton(this, "Button2", tr("C&lear"));
    QPushButton* replace = addButton(this, "Button3", tr("&Replace"));
    QPushButton* cancel = addButton(this, "Button4", tr("&Cancel"));

    m_reEnglish = new QPlainTextEdit(this);
    m_reEnglish->setObjectName(QStringLiteral("reEnglish"));
    m_reEnglish->setToolTip(tr("Source"));
    m_reTrans = new QPlainTextEdit(this);
    m_reTrans->setObjectName(QStringLiteral("reTrans"));
    m_reTrans->setReadOnly(true);
    addPopup(m_reEnglish, tr("&Paste"), &QPlainTextEdit::paste);
    addPopup(m_reTrans, tr("&Copy"), &QPlainTextEdit::copy);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcLingua"));
    m_pages->addTab(m_reEnglish, tr("English"));
    // The translation has to stay at tab index 1: loadLanguage renames that tab and btnWordClick
    // switches to it by number.
    m_pages->addTab(m_reTrans, tr("Translation"));

    m_pbar = new QProgressBar(this);
    m_pbar->setObjectName(QStringLiteral("pbar"));
    m_pbar2 = new QProgressBar(this);
    m_pbar2->setObjectName(QStringLiteral("pbar2"));
    for (QProgressBar* bar : {m_pbar, m_pbar2}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(12);
    }

    auto* top = new QGridLayout;
    top->addWidget(typeLabel, 0, 0);
    top->addWidget(m_cboType, 0, 1);
    top->addWidget(translate, 0, 2);
    top->addWidget(clear, 0, 3);
    top->addWidget(langLabel, 1, 0);
    top->addWidget(m_cboLang, 1, 1);
    top->addWidget(replace, 1, 2);
    top->addWidget(cancel, 1, 3);
    top->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_pbar);
    layout->addWidget(m_pbar2);

    connect(translate, &QPushButton::clicked, this, &TfrmLingua::btnWordClick);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_reEnglish->clear();
        m_reTrans->clear();
    });
    connect(replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLingua::addPopup(QPlainTextEdit* box, const QString& caption,
                          void (QPlainTextEdit::*slot)()) {
    // This policy replaces the standard edit menu of the box with the signal below, so the menu
    // has just the one entry given by `caption` and `slot`.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [box, caption, slot](QPoint pos) {
        QMenu menu(box);
        menu.addAction(caption, box, slot);
        // A scroll area reports the position in the coordinates of its viewport, so the viewport
        // does the mapping and not the box.
        menu.exec(box->viewport()->mapToGlobal(pos));
    });
}

// With no language selected the method leaves list, path and title as they were. At start
// m_listFile is then still empty, which translateLine reports as a missing list.
void TfrmLingua::loadLanguage() {
    const QString language = m_cboLang->currentText();
    if (m_cboLang->currentIndex() < 0 || language.isEmpty())
        return;
    // No separator is added, so the folder must end with one: "lists/" and "German" give
    // "lists/German.dat".
    m_listFile = m_folder + language + QStringLiteral(".dat");
    // Title and tab are set before the load, so a repaint during it shows the new language.
    setWindowTitle(tr("Lingua (%1)").arg(language));
    m_pages->setTabText(1, language);
    // A list that cannot be read stays empty; translating then reports it missing.
    m_pairs.load(m_listFile, nullptr, letWindowRepaint);
}

WordPairs::Direction TfrmLingua::direction() const {
    return m_cboType->currentIndex() == 1 ? WordPairs::Direction::ToEnglish
                                          : WordPairs::Direction::FromEnglish;
}

QString TfrmLingua::translateLine(const QString& line) {
    // The test is on the file, although the pairs are already in memory: a list deleted after
    // loading counts as missing too.
    if (m_listFile.isEmpty() || !QFileInfo::exists(m_listFile)) {
        m_prompter.information(tr("Word List Is Missing"));
        return line;
    }
    const QString output = WordPairs::translateLine(line, m_pairs, direction(),
                                                    [this](qsizetype index, qsizetype count) {
                                                        // A count of 5 gives the range 0 to 4, so the bar is
                                                        // full at index 4.
                                                        m_pbar->setRange(0, int(count - 1));
                                                        m_pbar->setValue(int(index));
                                                        letWindowRepaint();
                                                    });
    // Empties the bar again, ready for the next line.
    m_pbar->setValue(0);
    return output;
}

void TfrmLingua::btnWordClick() {
    // An empty source gives an empty translation.
    const QString source = m_reEnglish->toPlainText();
    // Splitting an empty string would give one empty line, and that would go through translateLine
    // and its check of the list file. The empty list skips the loop altogether.
    const QStringList lines = source.isEmpty() ? QStringList() : source.split(u'\n');
    // Three lines give the range 0 to 2, which matches the index in the loop. Without the lower
    // limit an empty source would give -1.
    m_pbar2->setRange(0, std::max(0, int(lines.size() - 1)));
    QStringList translated;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each source line adds exactly one entry, empty lines included, so joining with the same
        // line break keeps the layout of the source.
        translated.append(translateLine(lines.at(i)));
        m_pbar2->setValue(int(i));
        letWindowRepaint();
    }
    m_pbar2->setValue(0);
    m_reTrans->setPlainText(translated.join(u'\n'));
    m_pages->setCurrentIndex(1);
}
