/*
 * Builds one tabbed dialog that serves three uses: an article's properties, the document's
 * properties, and a view of related articles. The constructor builds all five tabs and then takes
 * away those the use does not need, so the controls of a removed tab still exist and can be filled
 * and read. The caller passes data in with the set methods and, after OK, takes it back with
 * properties, manuscript and language; nothing is stored here. OK goes through accept, which keeps
 * the dialog open while a value is too long. Adding a related article and copying fields both ask
 * pickArticle for a node first.
 */
#include "TfrmTopicProp.h"

#include "document/widgets/TfrmSelect.h"
#include "editing/ColorValue.h"
#include "editing/TextStatistics.h"
#include "editing/widgets/ColorButton.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumFieldRows = 5; // header included
constexpr int kValueColumnWidth = 255;
// 0xFFFFFF, all three colour parts at 255, so it reads the same whichever part comes first. It is
// the colour shown when the properties carry no background.
constexpr qint32 kWhite = 16777215;

// A label that opens its box's text (with `prefix`) with the system's handler when clicked.
QLabel* openingLabel(const QString& text, QLineEdit* box, const QString& prefix, QWidget* parent) {
    // The link target "open" is only there to make the label clickable; the handler ignores it and
    // uses the text of the box.
    auto* label = new QLabel(QStringLiteral("<a href=\"open\">%1</a>").arg(text), parent);
    label->setBuddy(box);
    // The text is read at the moment of the click, so the link follows what has just been typed.
    // Naming the box as context ends the connection when the box is destroyed.
    QObject::connect(label, &QLabel::linkActivated, box, [box, prefix] {
        // An empty box opens nothing; otherwise the prefix would be opened on its own.
        if (!box->text().isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(prefix + box->text()));
    });
    return label;
}

QLineEdit* lineBox(const QString& objectName, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    return box;
}

} // namespace

// m_use and m_prompter are set before the body runs because the tab builders need them: the
// properties tab shows or hides the manuscript group by the use, and the last tab hands the
// prompter to its colour button.
TfrmTopicProp::TfrmTopicProp(Use use, const QStandardItemModel& tree, Prompter* prompter,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_use(use), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmTopicProp"));
    setWindowTitle(use == Use::RelatedView ? tr("Related Articles") : tr("Properties"));
    setModal(true);
    m_picker = new TfrmSelect(tree, this);
    // The dialog's own tree picker is the starting choice. addRelatedArticle and copyFieldsFrom
    // call through pickArticle, so replacing it changes both.
    pickArticle = [this] { return pickWithOwnPicker(); };

    // The order of these calls fixes the tab numbers 0 to 4 that the loop below tests, so a new
    // tab in between shifts the conditions there.
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildPropertiesTab(), tr("&Properties"));
    m_tabs->addTab(buildMoreTab(), tr("&More Properties"));
    m_tabs->addTab(buildStatisticsTab(), tr("Statistics"));
    m_tabs->addTab(buildRelatedTab(), tr("&Related Articles"));
    m_tabs->addTab(buildOtherTab(), tr("Other"));
    // Only the tabs of the dialog's use are shown.
    for (int tab = m_tabs->count() - 1; tab >= 0; --tab) {
        // An article keeps all five tabs, the document only tab 0 and the related view only tab 3.
        // Counting down matters: removing tab 4 leaves the numbers of tabs 0 to 3 as they were,
        // while counting up would shift the tabs not yet tested. removeTab does not delete the
        // page, so member pointers into it stay valid.
        const bool shown = use == Use::Article || (use == Use::Document && tab == 0) ||
                           (use == Use::RelatedView && tab == 3);
        if (!shown)
            m_tabs->removeTab(tab);
    }

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // accept is virtual, so this connection reaches the override in this class and its length
    // check, although it names QDialog.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The related view is for looking and opening only: the list cannot be changed and Cancel is
    // the button that closes it. This must follow the building of the tabs, which creates btnAdd
    // and btnDelete.
    if (use == Use::RelatedView) {
        btnOK->setEnabled(false);
        btnAdd->setEnabled(false);
        btnDelete->setEnabled(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // The dialog follows the size hint of its contents, so it adapts when the language row appears
    // and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmTopicProp::~TfrmTopicProp() = default;

// Fills the language list and selects the stored code. Each item shows the name and carries the
// code as its data, which is what language returns.
void TfrmTopicProp::setLanguages(const QList<std::pair<QString, QString>>& choices,
                                 const QString& current) {
    cboLanguage->clear();
    for (const auto& [code, name] : choices)
        cboLanguage->addItem(name, code);
    // A stored code missing from the choices is added with the code as its name, so that pressing
    // OK does not replace it with another language.
    const int at = cboLanguage->findData(current);
    if (at < 0 && !current.isEmpty())
        cboLanguage->addItem(current, current); // stored, but its dictionary is not installed
    // Searched again because the item may have just been added. When nothing matches, findData
    // gives -1 and the first item is taken instead.
    cboLanguage->setCurrentIndex(std::max(cboLanguage->findData(current), 0));
    // The row appears only for the document and only with something to choose from. An empty list
    // of choices with a stored code still counts one item, so the row is shown.
    const bool shown = m_use == Use::Document && cboLanguage->count() > 0;
    cboLanguage->setVisible(shown);
    lblLanguage->setVisible(shown);
}

QString TfrmTopicProp::language() const {
    // isVisibleTo asks whether the box would show if the dialog did, so the answer also holds
    // before the dialog opens and after it has closed. A plain isVisible would then be false and
    // lose the choice. An empty result means that no language was offered.
    return cboLanguage->isVisibleTo(this) ? cboLanguage->currentData().toString() : QString();
}

QWidget* TfrmTopicProp::buildPropertiesTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsProp"));
    txtTitle = lineBox(QStringLiteral("txtTitle"), tab);
    txtAuthor = lineBox(QStringLiteral("txtAuthor"), tab);
    txtEMail = lineBox(QStringLiteral("txtEMail"), tab);
    txtHomepage = lineBox(QStringLiteral("txtHomepage"), tab);
    txtSource = lineBox(QStringLiteral("txtSource"), tab);
    memNotes = new QPlainTextEdit(tab);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, each visible line is one entry of the notes list, which setProperties
    // joins and properties splits at line breaks.
    memNotes->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* form = new QFormLayout(tab);
    form->addRow(tr("&Title"), txtTitle);
    form->addRow(tr("&Author"), txtAuthor);
    // The label puts "mailto:" before the text to start a mail. The homepage label below has no
    // prefix and leaves it to QUrl::fromUserInput to complete what was typed.
    form->addRow(openingLabel(tr("&EMail"), txtEMail, QStringLiteral("mailto:"), tab), txtEMail);
    form->addRow(openingLabel(tr("&Homepage"), txtHomepage, QString(), tab), txtHomepage);
    form->addRow(tr("So&urce"), txtSource);
    form->addRow(tr("&Notes"), memNotes);
    cboLanguage = new QComboBox(tab);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    lblLanguage = new QLabel(tr("Spelling &language"), tab);
    lblLanguage->setBuddy(cboLanguage);
    form->addRow(lblLanguage, cboLanguage);
    // The row stays hidden until setLanguages finds a reason to show it. Until then language
    // returns an empty string.
    cboLanguage->setVisible(false);
    lblLanguage->setVisible(false);

    // What the node gives the manuscript (an article's own; hidden for the document).
    gbManuscript = new QGroupBox(tr("Manuscript"), tab);
    gbManuscript->setObjectName(QStringLiteral("gbManuscript"));
    chkInclude = new QCheckBox(tr("&Include in the manuscript"), gbManuscript);
    chkInclude->setObjectName(QStringLiteral("chkInclude"));
    chkInclude->setChecked(true);
    cboStatus = new QComboBox(gbManuscript);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // Editable, so the person can type a status that is not in the list; the same goes for the
    // point of view below.
    cboStatus->setEditable(true);
    cboPov = new QComboBox(gbManuscript);
    cboPov->setObjectName(QStringLiteral("cboPov"));
    cboPov->setEditable(true);
    memSynopsis = new QPlainTextEdit(gbManuscript);
    memSynopsis->setObjectName(QStringLiteral("memSynopsis"));
    // Tab moves on to the next control instead of putting a tab character into the synopsis.
    memSynopsis->setTabChangesFocus(true);
    memSynopsis->setFixedHeight(memSynopsis->fontMetrics().lineSpacing() * 4);
    auto* statusLabel = new QLabel(tr("&Status"), gbManuscript);
    statusLabel->setBuddy(cboStatus);
    auto* povLabel = new QLabel(tr("PO&V"), gbManuscript);
    povLabel->setBuddy(cboPov);
    auto* synopsisLabel = new QLabel(tr("S&ynopsis"), gbManuscript);
    synopsisLabel->setBuddy(memSynopsis);
    auto* manuscriptForm = new QFormLayout(gbManuscript);
    manuscriptForm->addRow(chkInclude);
    manuscriptForm->addRow(statusLabel, cboStatus);
    manuscriptForm->addRow(povLabel, cboPov);
    manuscriptForm->addRow(synopsisLabel, memSynopsis);
    form->addRow(gbManuscript);
    // The group is built for every use and merely hidden, so setManuscript and manuscript work on
    // existing controls in all of them.
    gbManuscript->setVisible(m_use == Use::Article);
    tab->setMinimumWidth(560); // wide enough to show all five tabs
    return tab;
}

QWidget* TfrmTopicProp::buildMoreTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsMore"));
    sgProps = new QTableWidget(tab);
    sgProps->setObjectName(QStringLiteral("sgProps"));
    sgProps->setColumnCount(2);
    sgProps->setHorizontalHeaderLabels({tr("Field Name"), tr("Field Value")});
    sgProps->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgProps->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgProps->setColumnWidth(1, kValueColumnWidth);
    sgProps->setAccessibleName(tr("Fields"));
    auto* fieldsLabel = new QLabel(tr("&Fields"), tab);
    fieldsLabel->setBuddy(sgProps);
    // Gives the empty grid its four blank rows to type in before setProperties is called.
    setFieldRows({});
    auto* add = new QPushButton(tr("&Add Row"), tab);
    auto* copy = new QPushButton(tr("Cop&y From"), tab);
    connect(add, &QPushButton::clicked, this, &TfrmTopicProp::addFieldRow);
    connect(copy, &QPushButton::clicked, this, &TfrmTopicProp::copyFieldsFrom);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(copy);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(fieldsLabel);
    layout->addWidget(sgProps);
    layout->addLayout(buttons);
    return tab;
}

// The text boxes are not kept as members. Each goes into m_statistics under its untranslated
// label, and setStatistics finds it again by that same text.
QWidget* TfrmTopicProp::buildStatisticsTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsDocumentStats"));
    // The English label names the box; the form shows it translated.
    const auto addBox = [this](QFormLayout* form, const char* label) {
        // Created without a parent; adding it to the form gives it one.
        auto* box = new QLineEdit;
        box->setReadOnly(true);
        form->addRow(tr(label), box);
        // The key is the exact English text, including the " : " at the end. A label changed here
        // must be changed in setStatistics too, or its box is no longer found and stays empty.
        m_statistics.append({QString::fromLatin1(label), box});
    };
    auto* document = new QGroupBox(tr("Document Stats"), tab);
    auto* documentForm = new QFormLayout(document);
    for (const char* label :
         {QT_TR_NOOP("Total Lines : "), QT_TR_NOOP("Total Words : "),
          QT_TR_NOOP("Total Characters : "), QT_TR_NOOP("Words In Selection : "),
          QT_TR_NOOP("Characters In Selection : "), QT_TR_NOOP("Lines In Selection : ")})
        addBox(documentForm, label);
    percentSelected = new QProgressBar(document);
    percentSelected->setObjectName(QStringLiteral("percentSelected"));
    documentForm->addRow(tr("Percent Selected : "), percentSelected);

    gbNode = new QGroupBox(tr("Node Statistics"), tab);
    gbNode->setObjectName(QStringLiteral("gbNode"));
    auto* nodeForm = new QFormLayout(gbNode);
    for (const char* label :
         {QT_TR_NOOP("Node Title : "), QT_TR_NOOP("Node Index : "),
          QT_TR_NOOP("Node Subnode Count : "), QT_TR_NOOP("Total Nodes In Tree : ")})
        addBox(nodeForm, label);
    percentOfTree = new QProgressBar(gbNode);
    percentOfTree->setObjectName(QStringLiteral("percentOfTree"));
    nodeForm->addRow(tr("Percent Of Tree : "), percentOfTree);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(document);
    layout->addWidget(gbNode);
    return tab;
}

QWidget* TfrmTopicProp::buildRelatedTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsRelated"));
    lvRelated = new QTreeWidget(tab);
    lvRelated->setObjectName(QStringLiteral("lvRelated"));
    lvRelated->setRootIsDecorated(false);
    lvRelated->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvRelated->setHeaderLabels({tr("Article"), QStringLiteral("ID")});
    lvRelated->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lvRelated->setUniformRowHeights(true);
    // Passes on the text of column 1, the ID, not the title. It works in the related view as well,
    // where Add and Delete are disabled.
    connect(lvRelated, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Q_EMIT relatedArticleActivated(item->text(1)); });
    btnAdd = new QPushButton(tr("&Add"), tab);
    btnDelete = new QPushButton(tr("&Delete"), tab);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmTopicProp::addRelatedArticle);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmTopicProp::deleteRelatedArticle);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    auto* relatedLabel = new QLabel(tr("Related art&icles"), tab);
    relatedLabel->setBuddy(lvRelated);
    lvRelated->setAccessibleName(tr("Related articles"));
    layout->addWidget(relatedLabel);
    layout->addWidget(lvRelated);
    layout->addLayout(buttons);
    return tab;
}

QWidget* TfrmTopicProp::buildOtherTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsPass"));
    auto* options = new QGroupBox(tr("Options"), tab);
    btnBgColor = new ColorButton(QStringLiteral("btnBgColor"), tr("Document &Background Color"),
                                 m_prompter, options);
    btnBgColor->setColorValue(kWhite);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(btnBgColor);
    optionsLayout->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(options);
    layout->addStretch();
    return tab;
}

// Replaces what the controls hold. The notes lines "a" and "b" become one text with a line break
// between them, and properties splits them at the same place.
void TfrmTopicProp::setProperties(const ArticleProperties& properties) {
    txtTitle->setText(properties.title);
    txtAuthor->setText(properties.author);
    txtEMail->setText(properties.email);
    txtHomepage->setText(properties.home);
    txtSource->setText(properties.source);
    memNotes->setPlainText(properties.notes.join(u'\n'));
    btnBgColor->setColorValue(
        properties.hasBackground() ? ColorParts::PackColor(properties.background) : kWhite);
    // addRelatedRow only appends, so the rows of an earlier call have to go first.
    lvRelated->clear();
    for (const RelatedArticle& article : properties.related)
        addRelatedRow(article.title, article.id);
    setFieldRows(properties.fields);
}

// Returns the names, as the person sees them, of the values that PropertyFiles::keptWhole rejects;
// an empty list means all are accepted. Notes, related articles and the manuscript values are not
// checked here.
QStringList TfrmTopicProp::valuesTooLong() const {
    struct Box {
        const char* key; // in the property file
        QString label;
        const QLineEdit* box;
    };
    // Each key is what keptWhole gets as the name of the value, so it must stay untranslated. The
    // label beside it goes only into the warning.
    const Box boxes[] = {{"Title", tr("Title"), txtTitle},
                         {"Author", tr("Author"), txtAuthor},
                         {"Email", tr("EMail"), txtEMail},
                         {"Home", tr("Homepage"), txtHomepage},
                         {"Source", tr("Source"), txtSource}};
    QStringList names;
    for (const Box& b : boxes)
        if (!PropertyFiles::keptWhole(QString::fromLatin1(b.key), b.box->text()))
            names.append(b.label);
    // Reads the fields through properties, so the check sees exactly what the caller will get. The
    // loop binds to a member of the returned temporary, which keeps the whole object alive until
    // the loop ends. Rows without a name are passed over, as the blank rows of the grid would be.
    for (const CustomField& field : properties().fields)
        if (!field.name.isEmpty() && !PropertyFiles::keptWhole(field.name, field.value))
            names.append(field.name);
    return names;
}

// Replaces the normal closing on OK. If there are values that are too long, the person is told
// which ones and the dialog stays open with everything typed. The warning needs a prompter;
// without one the dialog closes as usual.
void TfrmTopicProp::accept() {
    const QStringList tooLong = valuesTooLong();
    if (!tooLong.isEmpty() && m_prompter) {
        m_prompter->warning(tr("These values are too long to be kept whole: a value keeps at most "
                               "255 letters (fewer with accents and other signs). Please shorten "
                               "them: %1")
                                .arg(tooLong.join(QStringLiteral(", "))));
        return;
    }
    QDialog::accept();
}

// Collects the current state of the controls into a new object and changes nothing. It also serves
// valuesTooLong, before the dialog closes.
ArticleProperties TfrmTopicProp::properties() const {
    ArticleProperties properties;
    properties.title = txtTitle->text();
    properties.author = txtAuthor->text();
    properties.email = txtEMail->text();
    properties.home = txtHomepage->text();
    properties.source = txtSource->text();
    const QString notes = memNotes->toPlainText();
    // Splitting an empty text would give a list with one empty line, so empty notes leave the list
    // empty.
    if (!notes.isEmpty())
        properties.notes = notes.split(u'\n');
    properties.background = ColorParts::SplitColor(btnBgColor->colorValue());
    for (int row = 0; row < lvRelated->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lvRelated->topLevelItem(row);
        properties.related.append({item->text(0), item->text(1)});
    }
    // Every grid row is returned, blank ones too, so there are at least four entries and a caller
    // has to expect empty names. A cell that was never filled or edited has no item, and its null
    // pointer becomes an empty string.
    for (int row = 0; row < sgProps->rowCount(); ++row) {
        const QTableWidgetItem* name = sgProps->item(row, 0);
        const QTableWidgetItem* value = sgProps->item(row, 1);
        properties.fields.append(
            {name ? name->text() : QString(), value ? value->text() : QString()});
    }
    return properties;
}

void TfrmTopicProp::setManuscript(const ManuscriptFields& fields, const QStringList& statuses,
                                  const QStringList& povs) {
    // Takes the choices by value because it may add to them. A current value that is not among
    // them is appended, so it can be picked again after typing something else.
    const auto fill = [](QComboBox* box, QStringList choices, const QString& current) {
        if (!current.isEmpty() && !choices.contains(current))
            choices.append(current);
        box->clear();
        box->addItems(choices);
        // The order counts: adding items to an empty box selects the first one and puts its text
        // in the edit line. Clearing the selection removes that text, and only then is the current
        // value set, so an empty value stays empty.
        box->setCurrentIndex(-1);
        box->setEditText(current);
    };
    chkInclude->setChecked(fields.include);
    fill(cboStatus, statuses, fields.status);
    fill(cboPov, povs, fields.pov);
    memSynopsis->setPlainText(fields.synopsis);
}

ManuscriptFields TfrmTopicProp::manuscript() const {
    ManuscriptFields fields;
    fields.include = chkInclude->isChecked();
    // Spaces around a typed status or point of view are dropped, so " Draft " and "Draft" do not
    // become two different values. The synopsis is returned as typed.
    fields.status = cboStatus->currentText().trimmed();
    fields.pov = cboPov->currentText().trimmed();
    fields.synopsis = memSynopsis->toPlainText();
    return fields;
}

// Fills the boxes by the labels that buildStatisticsTab registered. A label without a box is
// skipped silently.
void TfrmTopicProp::setStatistics(const Statistics& s) {
    const auto show = [this](const char* label, const QString& value) {
        if (QLineEdit* box = statisticsBox(QString::fromLatin1(label)))
            box->setText(value);
    };
    show("Total Lines : ", QString::number(s.totalLines));
    show("Total Words : ", QString::number(s.totalWords));
    show("Total Characters : ", QString::number(s.totalCharacters));
    show("Words In Selection : ", QString::number(s.selectedWords));
    show("Characters In Selection : ", QString::number(s.selectedCharacters));
    show("Lines In Selection : ", QString::number(s.selectedLines));
    percentSelected->setValue(TextStatistics::percentOf(s.selectedCharacters, s.totalCharacters));
    gbNode->setEnabled(s.nodeSelected);
    // Without a selected node the group is disabled and its boxes are left alone, since the node
    // values would have no meaning.
    if (!s.nodeSelected)
        return;
    show("Node Title : ", s.nodeTitle);
    show("Node Index : ", QString::number(s.nodeIndex));
    show("Node Subnode Count : ", QString::number(s.subnodeCount));
    show("Total Nodes In Tree : ", QString::number(s.totalNodes));
    // The share compares the subnode count with all nodes of the tree, so the selected node itself
    // is counted only if subnodeCount includes it.
    percentOfTree->setValue(TextStatistics::percentOf(s.subnodeCount, s.totalNodes));
}

QLineEdit* TfrmTopicProp::statisticsBox(const QString& label) const {
    for (const auto& [name, box] : m_statistics)
        if (name == label)
            return box;
    return nullptr;
}

// The grid: the header row is the table's own; rows hold the fields, at least 4 of them so that
// the grid shows 5 rows with its header.
void TfrmTopicProp::setFieldRows(const QList<CustomField>& fields) {
    // No fields give 4 rows and 7 fields give 7. The constant counts the header, hence the
    // subtraction.
    const int rows = std::max(static_cast<int>(fields.size()), kMinimumFieldRows - 1);
    sgProps->setRowCount(rows);
    for (int row = 0; row < fields.size(); ++row) {
        sgProps->setItem(row, 0, new QTableWidgetItem(fields.at(row).name));
        sgProps->setItem(row, 1, new QTableWidgetItem(fields.at(row).value));
    }
}

void TfrmTopicProp::addFieldRow() {
    // The new row has no cell items yet; properties reads such cells as empty.
    sgProps->setRowCount(sgProps->rowCount() + 1);
}

void TfrmTopicProp::addRelatedRow(const QString& title, const QString& id) {
    auto* item = new QTreeWidgetItem(lvRelated, {title, id});
    item->setTextAlignment(1, Qt::AlignRight);
}

// The picker is made once in the constructor and used again for each choice. Cancelling gives id
// -1 and an empty title, and the callers test the title to notice it.
std::pair<int, QString> TfrmTopicProp::pickWithOwnPicker() {
    if (m_picker->exec() != QDialog::Accepted)
        return {-1, QString()};
    return {m_picker->selectedNodeId(), m_picker->selectedCaption()};
}

void TfrmTopicProp::addRelatedArticle() {
    const auto [id, title] = pickArticle();
    // The id becomes text because the list keeps it in a column, from which properties and the
    // double click read it back.
    if (!title.isEmpty())
        addRelatedRow(title, QString::number(id));
}

void TfrmTopicProp::deleteRelatedArticle() {
    // Deleting the item also takes it out of the list. With no current item the pointer is null
    // and the delete does nothing.
    delete lvRelated->currentItem();
}

void TfrmTopicProp::copyFieldsFrom() {
    const auto [id, title] = pickArticle();
    // Stops when the choice was cancelled or when nobody has supplied fieldsOf, which the
    // constructor does not set.
    if (title.isEmpty() || !fieldsOf)
        return;
    // The copied fields are written from the first row down, over what is there, rather than added
    // below it.
    setFieldRows(fieldsOf(id));
}
