/*
 * Looks a first name up in one of two in-memory lists and shows the result as an HTML page. The
 * Search button, the Random button and a click on a page link all meet in Button1Click: the latter
 * two first write their name into the name box, so the box and the page stay in step. Button1Click
 * builds the page from the list of the chosen gender, and showPage records its links before
 * displaying it. The dialog itself copies nothing out; the caller reads the name box after OK.
 */
#include "reference/widgets/TfrmNameLookup.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

using NameLookup::Gender;

TfrmNameLookup::TfrmNameLookup(QStringList boys, QStringList girls, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_lbBoys(std::move(boys)), m_lbGirls(std::move(girls)),
      // A new sequence of random names at every opening.
      m_random(quint32(QDateTime::currentMSecsSinceEpoch())) {
    setObjectName(QStringLiteral("frmNameLookup"));
    setWindowTitle(tr("Name Lookup"));
    buildControls();
    setFixedSize(385, 389);
    m_txtName->setFocus();
}

void TfrmNameLookup::buildControls() {
    auto* label = new QLabel(tr("Enter &Name"), this);
    m_txtName = new QLineEdit(QStringLiteral("Chris"), this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    label->setBuddy(m_txtName);
    auto* search = new QPushButton(tr("&Search"), this);
    search->setObjectName(QStringLiteral("Button1"));
    auto* random = new QPushButton(tr("Random"), this);
    random->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Enter in the name box searches; OK is chosen with its button.
    search->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    random->setAutoDefault(false);

    auto* rdoGender = new QGroupBox(tr("&Gender"), this);
    rdoGender->setObjectName(QStringLiteral("rdoGender"));
    m_male = new QRadioButton(tr("Male"), rdoGender);
    m_female = new QRadioButton(tr("Female"), rdoGender);
    // One button starts checked, so gender() has a definite answer from the first search on.
    m_male->setChecked(true);
    auto* genderRow = new QHBoxLayout(rdoGender);
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);

    m_wb = new QTextBrowser(this);
    m_wb->setObjectName(QStringLiteral("wb"));
    // The browser must not follow links itself, as it would try to load the target as a document.
    // anchorClicked is still emitted and leads to wbHotSpotClick.
    m_wb->setOpenLinks(false);
    m_wb->setFixedHeight(314);
    QFont pageFont(QStringLiteral("Times New Roman"));
    pageFont.setStyleHint(QFont::Serif);
    m_wb->document()->setDefaultFont(pageFont);
    m_wb->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* top = new QGridLayout;
    top->addWidget(label, 0, 0);
    top->addWidget(m_txtName, 0, 1);
    top->addWidget(search, 0, 2);
    top->addWidget(random, 0, 3);
    top->addWidget(rdoGender, 1, 0, 1, 2);
    top->addWidget(buttons, 1, 2, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addLayout(top);
    layout->addWidget(m_wb);

    connect(search, &QPushButton::clicked, this, &TfrmNameLookup::Button1Click);
    connect(random, &QPushButton::clicked, this, &TfrmNameLookup::Button2Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_wb, &QTextBrowser::anchorClicked, this, &TfrmNameLookup::wbHotSpotClick);
    connect(m_wb, &QWidget::customContextMenuRequested, this, &TfrmNameLookup::showPopup);
}

void TfrmNameLookup::showPopup(const QPoint& pos) {
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), m_wb, &QTextBrowser::copy);
    copy->setShortcut(QKeySequence::Copy);
    // The menu is built anew at each request, so this reflects the selection at that moment.
    copy->setEnabled(m_wb->textCursor().hasSelection());
    QAction* selectAll = menu.addAction(tr("&Select All"), m_wb, &QTextBrowser::selectAll);
    selectAll->setShortcut(QKeySequence::SelectAll);
    menu.exec(m_wb->viewport()->mapToGlobal(pos));
}

Gender TfrmNameLookup::gender() const {
    return m_female->isChecked() ? Gender::Female : Gender::Male;
}

// The radio buttons share a parent and are therefore exclusive: checking one unchecks the other.
// The page shown is not rebuilt; the new list counts from the next search.
void TfrmNameLookup::setGender(Gender gender) {
    (gender == Gender::Female ? m_female : m_male)->setChecked(true);
}

// Returns a reference to a member list, so callers can use it without a copy while the dialog
// lives.
const QStringList& TfrmNameLookup::selectedList() const {
    return gender() == Gender::Female ? m_lbGirls : m_lbBoys;
}

void TfrmNameLookup::showPage(const QString& html) {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    m_page = html;
    m_links.clear();
    for (const QRegularExpressionMatch& match : href.globalMatch(html)) {
        const QString target = match.captured(1);
        m_links.insert(QUrl(target).toString(), target);
    }
    m_wb->setHtml(html);
}

void TfrmNameLookup::Button1Click() {
    if (m_txtName->text().isEmpty())
        return;
    // When no page comes back, the previous page and its links stay in place.
    const QString page = NameLookup::buildPage(selectedList(), m_txtName->text(), gender());
    if (!page.isEmpty())
        showPage(page);
}

void TfrmNameLookup::Button2Click() {
    const QStringList& list = selectedList();
    if (list.isEmpty())
        return;
    // bounded excludes its upper end, so a list of 3 lines gives an index from 0 to 2. The check
    // above is needed because an empty list has no valid index.
    const QString line = list.at(qsizetype(m_random.bounded(quint32(list.size()))));
    // A list line holds more than the name, so just the name part goes into the box, as if the
    // user had typed it.
    m_txtName->setText(NameLookup::firstName(line));
    Button1Click();
}

bool TfrmNameLookup::wbHotSpotClick(const QUrl& link) {
    // The link arrives in QUrl's form, so the spelling of the page is fetched from m_links first;
    // a link not recorded there is used as it came. An empty name means that it is not a lookup
    // link, and box and page stay unchanged.
    const QString name = NameLookup::lookupTarget(m_links.value(link.toString(), link.toString()));
    if (name.isEmpty())
        return false;
    m_txtName->setText(name);
    Button1Click();
    return true;
}
