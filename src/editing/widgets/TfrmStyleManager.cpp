/*
 * Lets the user create, change and delete stored paragraph styles. The controls are the working
 * copy: showStyle() puts a style into them and styleFromDialog() builds one from them, while the
 * store changes only through Save and Remove. The entry selected in cboStyles decides what Save
 * does: with one selected that name is saved again, with none a name is asked for. After a
 * successful save and after each attempt to remove, fillList() reads the names again and clears
 * the selection, but the controls keep their values.
 */
#include "TfrmStyleManager.h"

#include "editing/ParagraphStyle.h"
#include "editing/widgets/ColorButton.h"
#include "editing/widgets/FontNameBox.h"
#include "editing/widgets/RadioGroup.h"
#include "editing/widgets/WholeNumberBox.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The items of the alignment group, by the words of the store.
const QStringList kAlignmentWords = {QStringLiteral("left"), QStringLiteral("center"),
                                     QStringLiteral("right")};

QCheckBox* checkBox(const QString& objectName, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    return box;
}

QPushButton* button(const QString& objectName, const QString& text, QWidget* parent) {
    auto* push = new QPushButton(text, parent);
    push->setObjectName(objectName);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a number
    // box could then press one of them.
    push->setAutoDefault(false);
    return push;
}

} // namespace

TfrmStyleManager::TfrmStyleManager(StyleStore store, Prompter& prompter,
                                   std::function<ParagraphStyle()> readCurrent, QWidget* parent)
    : QDialog(parent), m_store(std::move(store)), m_prompter(prompter),
      m_readCurrent(std::move(readCurrent)) {
    setObjectName(QStringLiteral("TfrmStyleManager"));
    setWindowTitle(tr("Style Manager"));
    // Must run first, because addClick() and fillList() use the widgets it creates.
    buildControls();
    addClick(); // the controls start as a new style
    fillList();
}

void TfrmStyleManager::buildControls() {
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(tr("Styles"), this);
    cboStyles = new QComboBox(this);
    cboStyles->setObjectName(QStringLiteral("cboStyles"));
    cboStyles->setMinimumContentsLength(24);
    label->setBuddy(cboStyles);
    top->addWidget(label);
    top->addWidget(cboStyles, 1);
    // Only a pick by the user loads a style. The setCurrentIndex(-1) calls in addClick() and
    // fillList() do not emit activated, so they leave the controls alone.
    connect(cboStyles, &QComboBox::activated, this,
            [this] { LoadStyleIntoDialog(selectedName()); });

    pcStyle = new QTabWidget(this);
    pcStyle->setObjectName(QStringLiteral("pcStyle"));
    pcStyle->addTab(buildFontPage(), tr("Font"));
    pcStyle->addTab(buildParagraphPage(), tr("Paragraph"));

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(pcStyle);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buildButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TfrmStyleManager::buildFontPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    cboFonts = new FontNameBox(QStringLiteral("cboFonts"), page);
    seFontSize = new WholeNumberBox(QStringLiteral("seFontSize"), page);
    btnColor = new ColorButton(QStringLiteral("btnColor"), QString(), &m_prompter, page);
    form->addRow(tr("Font Name"), cboFonts);
    form->addRow(tr("Font Size"), seFontSize);
    form->addRow(tr("Font Color"), btnColor);
    chkBold = checkBox(QStringLiteral("chkBold"), tr("Bold"), page);
    chkItalic = checkBox(QStringLiteral("chkItalic"), tr("Italic"), page);
    chkUnderline = checkBox(QStringLiteral("chkUnderline"), tr("Underline"), page);
    chkStrikeOut = checkBox(QStringLiteral("chkStrikeOut"), tr("Strike Out"), page);
    for (QCheckBox* box : {chkBold, chkItalic, chkUnderline, chkStrikeOut})
        form->addRow(box);
    return page;
}

QWidget* TfrmStyleManager::buildParagraphPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The order has to match kAlignmentWords, which turns item 1 into "center". It differs from
    // the Paragraph dialog, where item 1 is Right.
    rdoAlign = new RadioGroup(QStringLiteral("rdoAlign"), tr("Paragraph Alignment"),
                              {tr("Left"), tr("Center"), tr("Right")}, 3, page);
    layout->addWidget(rdoAlign);
    auto* form = new QFormLayout;
    seLineSpacing = new WholeNumberBox(QStringLiteral("seLineSpacing"), page);
    seFirstIndent = new WholeNumberBox(QStringLiteral("seFirstIndent"), page);
    btnBackColor = new ColorButton(QStringLiteral("btnBackColor"), QString(), &m_prompter, page);
    form->addRow(tr("Line Spacing"), seLineSpacing);
    form->addRow(tr("First Indent"), seFirstIndent);
    form->addRow(tr("Back Color"), btnBackColor);
    layout->addLayout(form);
    chkHidden = checkBox(QStringLiteral("chkHidden"), tr("Hidden"), page);
    chkDisabled = checkBox(QStringLiteral("chkDisabled"), tr("Disabled"), page);
    chkProtected = checkBox(QStringLiteral("chkProtected"), tr("Protected"), page);
    for (QCheckBox* box : {chkHidden, chkDisabled, chkProtected})
        layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget* TfrmStyleManager::buildButtons() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Captions and slots here are paired by position with the object names below, so a new button
    // needs an entry in both lists and a higher loop bound.
    const std::pair<QString, void (TfrmStyleManager::*)()> buttons[] = {
        {tr("&Add"), &TfrmStyleManager::addClick},
        {tr("&Remove"), &TfrmStyleManager::removeClick},
        {tr("&Save"), &TfrmStyleManager::saveClick},
        {tr("&Get Current"), &TfrmStyleManager::getCurrentClick}};
    const QStringList names = {QStringLiteral("btnAdd"), QStringLiteral("btnRemove"),
                               QStringLiteral("btnSave"), QStringLiteral("btnGetCurrent")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* push = button(names[i], buttons[i].first, column);
        connect(push, &QPushButton::clicked, this, buttons[i].second);
        layout->addWidget(push);
    }
    layout->addStretch();
    return column;
}

void TfrmStyleManager::fillList() {
    cboStyles->clear();
    cboStyles->addItems(m_store.ReadStyleNames());
    // Adding items to an empty combo box makes the first one current. Without this line, Save
    // would write to the first style instead of asking for a name.
    cboStyles->setCurrentIndex(-1);
    pcStyle->setCurrentIndex(0);
}

// An empty string means that no entry is selected; saving, removing and loading each test for it.
QString TfrmStyleManager::selectedName() const {
    return cboStyles->currentIndex() >= 0 ? cboStyles->currentText() : QString();
}

ParagraphStyle TfrmStyleManager::styleFromDialog() const {
    ParagraphStyle style;
    // value() returns an empty string for an index outside the list, so a group with no item
    // chosen gives an empty alignment and not an invalid access.
    style.alignment = kAlignmentWords.value(rdoAlign->itemIndex());
    style.firstIndent = seFirstIndent->number();
    style.lineSpacing = seLineSpacing->number();
    style.fontName = cboFonts->fontName();
    style.fontSize = seFontSize->number();
    style.disabled = chkDisabled->isChecked();
    style.hidden = chkHidden->isChecked();
    style.protect = chkProtected->isChecked();
    style.bold = chkBold->isChecked();
    style.italic = chkItalic->isChecked();
    style.underline = chkUnderline->isChecked();
    style.strikeOut = chkStrikeOut->isChecked();
    style.textColor = btnColor->colorValue();
    style.background = btnBackColor->colorValue();
    return style;
}

void TfrmStyleManager::showStyle(const ParagraphStyle& style) {
    // An alignment that is none of the three words (a justified paragraph) leaves the group.
    const int alignment = static_cast<int>(kAlignmentWords.indexOf(style.alignment.toLower()));
    // When the word is unknown, the earlier choice stays and is what Save would store: with Right
    // shown, reading a justified paragraph leaves Right selected. Case does not matter, since the
    // word is lowered before the search.
    if (alignment >= 0)
        rdoAlign->setItemIndex(alignment);
    seFirstIndent->setNumber(style.firstIndent);
    seLineSpacing->setNumber(style.lineSpacing);
    cboFonts->setFontName(style.fontName);
    seFontSize->setNumber(style.fontSize);
    chkDisabled->setChecked(style.disabled);
    chkHidden->setChecked(style.hidden);
    chkProtected->setChecked(style.protect);
    chkBold->setChecked(style.bold);
    chkItalic->setChecked(style.italic);
    chkUnderline->setChecked(style.underline);
    chkStrikeOut->setChecked(style.strikeOut);
    btnColor->setColorValue(style.textColor);
    btnBackColor->setColorValue(style.background);
}

void TfrmStyleManager::LoadStyleIntoDialog(const QString& name) {
    if (!name.isEmpty())
        showStyle(m_store.style(name));
}

// Starts a new style without storing anything. Clearing the selection is what makes the next Save
// ask for a name; the fields not set here take the defaults of ParagraphStyle.
void TfrmStyleManager::addClick() {
    cboStyles->setCurrentIndex(-1);
    ParagraphStyle fresh;
    fresh.textColor = 0;         // black
    fresh.background = 16777215; // white
    showStyle(fresh);
}

void TfrmStyleManager::saveClick() {
    QString name = selectedName();
    if (name.isEmpty()) {
        const std::optional<QString> answer =
            m_prompter.inputText(QStringLiteral("Varnel"), tr("Enter Style Name"));
        // A cancelled prompt and an empty name both end the save with the store and the controls
        // unchanged.
        if (!answer || answer->isEmpty())
            return;
        name = *answer;
    }
    // The list is rebuilt only after success. On failure the selection and the entered values
    // remain, so the user can correct them and save again.
    if (SaveStyleFromDialog(name))
        fillList();
}

// Reports a failure to the user itself, so the caller needs just the result to decide whether to
// refresh the list.
bool TfrmStyleManager::SaveStyleFromDialog(const QString& name) {
    QString error;
    if (m_store.saveStyle(name, styleFromDialog(), &error))
        return true;
    m_prompter.error(error);
    return false;
}

void TfrmStyleManager::removeClick() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString error;
    if (!m_store.removeStyle(name, &error))
        m_prompter.error(error);
    // Runs after a failure too, so that the list again shows the names the store returns. The
    // controls still hold the removed style's values, which can be saved under a new name.
    fillList();
}

void TfrmStyleManager::getCurrentClick() {
    // An empty std::function would throw when called, hence the test. The selection in cboStyles
    // is not touched: with an entry selected, a following Save writes the values read here under
    // that name.
    if (m_readCurrent)
        showStyle(m_readCurrent());
}
