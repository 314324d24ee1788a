/*
 * Takes a search term, an engine and the whole-phrase option, and opens the matching address in
 * the browser. searchAddress hands the three inputs to SearchEngines, and btnSearchClick passes
 * the result to m_opener, which is the desktop's own handler unless the constructor was given
 * another. The constructor restores the last inputs and the window place once the controls exist;
 * done writes them back when the dialog closes.
 */
#include "reference/widgets/TfrmSearchTool.h"

#include "platform/AppSettings.h"
#include "reference/SearchEngines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These texts are the stored format: after renaming one, values saved under the old name are no
// longer found.
const QString kGroup = QStringLiteral("SearchTool");
const QString kGeometry = QStringLiteral("WindowGeometry");
const QString kWholePhrase = QStringLiteral("chkAllText_Checked");
const QString kEngine = QStringLiteral("cboengine_ItemIndex");
const QString kText = QStringLiteral("txtSearch_Text");

// Each call opens the store anew and the caller owns it. QSettings writes pending changes when it
// is destroyed, so saveSettings needs no explicit sync.
std::unique_ptr<QSettings> store() {
    return AppSettings::open(QString::fromLatin1(AppSettings::kMainApplication), kGroup);
}

QGroupBox* groupAround(QWidget* parent, const QString& title, QWidget* content) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    // Adding the content to the layout makes it a child of the group, although it was created as a
    // child of the dialog.
    layout->addWidget(content);
    return group;
}

} // namespace

TfrmSearchTool::TfrmSearchTool(QWidget* parent, UrlOpener opener)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_opener(opener ? std::move(opener)
                      : [](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("frmSearchTool"));
    setWindowTitle(tr("Search Form"));
    buildControls();
    setFixedSize(324, 112);
    // Set before restoreSettings, which changes the row only for a valid saved one, so this choice
    // holds on a first run.
    m_cboengine->setCurrentIndex(SearchEngines::kWikipedia);
    restoreSettings();
    m_txtSearch->setFocus();
}

TfrmSearchTool::~TfrmSearchTool() = default;

void TfrmSearchTool::buildControls() {
    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setAccessibleName(tr("Search term"));
    m_txtSearch->setAccessibleDescription(tr("The words to look up on the web"));
    m_cboengine = new QComboBox(this);
    m_cboengine->setObjectName(QStringLiteral("cboengine"));
    m_cboengine->setAccessibleName(tr("Search engine"));
    // The row number serves as the engine number: it goes to SearchEngines::searchAddress, is
    // compared with kWikipedia's value and is saved. The rows must therefore keep the order of
    // names().
    m_cboengine->addItems(SearchEngines::names());
    m_cboengine->setMaxVisibleItems(16);
    m_chkAllText = new QCheckBox(tr("Whole Phrase"), this);
    m_chkAllText->setObjectName(QStringLiteral("chkAllText"));
    auto* search = new QPushButton(tr("&Search"), this);
    search->setObjectName(QStringLiteral("btnSearch"));
    // Return in the search box presses this button. Close gives up auto-default below, so it does
    // not take over that role when it has the focus.
    search->setDefault(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(groupAround(this, tr("Enter Search Term"), m_txtSearch));
    left->addWidget(groupAround(this, tr("Select Engine"), m_cboengine));
    auto* right = new QVBoxLayout;
    right->addWidget(groupAround(this, tr("Options"), m_chkAllText));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(search);
    buttons->addWidget(close);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    connect(search, &QPushButton::clicked, this, &TfrmSearchTool::btnSearchClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmSearchTool::searchAddress() const {
    return SearchEngines::searchAddress(m_cboengine->currentIndex(), m_txtSearch->text(),
                                        m_chkAllText->isChecked());
}

void TfrmSearchTool::btnSearchClick() {
    // Strict mode expects an address that is already percent-encoded. A malformed one gives an
    // invalid QUrl, where the tolerant mode would try to repair it.
    m_opener(QUrl(searchAddress(), QUrl::StrictMode));
}

void TfrmSearchTool::restoreSettings() {
    const auto settings = store();
    if (settings->contains(kGeometry))
        restoreGeometry(settings->value(kGeometry).toByteArray());
    // The current state of the control is the fallback, so a missing key changes nothing.
    m_chkAllText->setChecked(settings->value(kWholePhrase, m_chkAllText->isChecked()).toBool());
    bool ok = false;
    // A missing or non-numeric value converts to 0, which is a valid row; `ok` tells the two
    // apart. With 10 engines, rows 0 to 9 are taken, while 10 or -1 leaves the current choice.
    const int engine = settings->value(kEngine).toInt(&ok);
    if (ok && engine >= 0 && engine < m_cboengine->count())
        m_cboengine->setCurrentIndex(engine);
    m_txtSearch->setText(settings->value(kText, m_txtSearch->text()).toString());
}

void TfrmSearchTool::saveSettings() const {
    const auto settings = store();
    settings->setValue(kGeometry, saveGeometry());
    settings->setValue(kWholePhrase, m_chkAllText->isChecked());
    settings->setValue(kEngine, m_cboengine->currentIndex());
    settings->setValue(kText, m_txtSearch->text());
}

void TfrmSearchTool::done(int result) {
    // Accept, reject and the title bar's close button all lead to done. Saving comes first, while
    // the window is still shown at its last place.
    saveSettings();
    QDialog::done(result);
}
