/*
 * Shows a modal form for the character attributes of a text cursor and writes them back when it is
 * accepted. The constructor builds the controls, load fills them from what readCharacters reports,
 * and apply reads them again and hands one callback to changeCharacters. load has to run before
 * exec, because apply writes the controls' values whether or not the person touched them, so the
 * whole selection ends up with the same attributes. The two radio groups are the exception: an
 * item index of -1 leaves their attribute as it was.
 */
#include "TfrmAdvFormat.h"

#include "editing/ColorValue.h"
#include "editing/TextFormatting.h"
#include "editing/widgets/ColorButton.h"
#include "editing/widgets/FontNameBox.h"
#include "editing/widgets/RadioGroup.h"
#include "editing/widgets/WholeNumberBox.h"
#include "formats/TextAttributes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <iterator>

using namespace TextFormatting;

// The position in this array is the item index of rdoUnderline and the value is the code stored in
// the format. Positions and codes agree up to 4, then part: item 5 stands for code 8. The captions
// in buildPage must keep the same number and order.
const int TfrmAdvFormat::kUnderlineKinds[6] = {0, 1, 2, 3, 4, 8};

namespace {

QCheckBox* checkBox(const QString& objectName, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    return box;
}

// The boxes are created first, with the page as parent, and move into the group here, so the group
// owns them from then on. The order of the list is the order from top to bottom.
QGroupBox* checkGroup(const QString& title, const QList<QCheckBox*>& boxes, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    for (QCheckBox* box : boxes) {
        box->setParent(group);
        layout->addWidget(box);
    }
    return group;
}

} // namespace

TfrmAdvFormat::TfrmAdvFormat(Prompter* prompter, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmAdvFormat"));
    setWindowTitle(tr("Format Text"));
    pcFormat = new QTabWidget(this);
    pcFormat->setObjectName(QStringLiteral("pcFormat"));
    pcFormat->addTab(buildPage(prompter), tr("Text Formatting"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Underlined letters of their own: the platform's captions have none.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcFormat);
    layout->addWidget(buttons);
    // Ties the dialog's size to the size hint of its contents, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TfrmAdvFormat::buildPage(Prompter* prompter) {
    auto* page = new QWidget(this);
    auto* font = new QFormLayout;
    cboFonts = new FontNameBox(QStringLiteral("cboFonts"), page);
    seFontSize = new WholeNumberBox(QStringLiteral("seFontSize"), page);
    font->addRow(tr("Font &Name"), cboFonts);
    font->addRow(tr("Font &Size"), seFontSize);

    chkHidden = checkBox(QStringLiteral("chkHidden"), tr("&Hidden"), page);
    chkDisabled = checkBox(QStringLiteral("chkDisabled"), tr("&Disabled"), page);
    chkProtected = checkBox(QStringLiteral("chkProtected"), tr("&Protected"), page);
    chkLink = checkBox(QStringLiteral("chkLink"), tr("Is &Link"), page);
    chkBold = checkBox(QStringLiteral("chkBold"), tr("&Bold"), page);
    chkItalic = checkBox(QStringLiteral("chkItalic"), tr("&Italic"), page);
    chkUnderline = checkBox(QStringLiteral("chkUnderline"), tr("&Underline"), page);
    chkStrikeOut = checkBox(QStringLiteral("chkStrikeOut"), tr("Stri&ke Out"), page);
    // The caption order is tied to kUnderlineKinds, since load and apply use the item's position
    // as the index into that array. A caption added or moved here needs the same change there.
    rdoUnderline = new RadioGroup(
        QStringLiteral("rdoUnderline"), tr("Underline St&yle"),
        {tr("None"), tr("Solid"), tr("Word"), tr("Double"), tr("Dotted"), tr("Dash")}, 2, page);
    // The item index itself is the stored vertical position: 0 normal, 1 subscript, 2 superscript.
    // No table translates it, so reordering the captions would change what gets written.
    rdoTextStyle = new RadioGroup(QStringLiteral("rdoTextStyle"), tr("Te&xt Style"),
                                  {tr("Normal"), tr("Subscript"), tr("Superscript")}, 1, page);
    auto* colours = new QGroupBox(tr("Colors"), page);
    auto* colourForm = new QFormLayout(colours);
    btnColor = new ColorButton(QStringLiteral("btnColor"), QString(), prompter, colours);
    btnBGColor = new ColorButton(QStringLiteral("btnBGColor"), QString(), prompter, colours);
    colourForm->addRow(tr("&Foreground"), btnColor);
    colourForm->addRow(tr("B&ackground"), btnBGColor);

    auto* grid = new QGridLayout(page);
    grid->addLayout(font, 0, 0, 1, 2);
    grid->addWidget(
        checkGroup(tr("Various"), {chkHidden, chkDisabled, chkProtected, chkLink}, page), 1, 0);
    grid->addWidget(
        checkGroup(tr("Attributes"), {chkBold, chkItalic, chkUnderline, chkStrikeOut}, page), 1, 1);
    grid->addWidget(rdoUnderline, 2, 0);
    grid->addWidget(rdoTextStyle, 2, 1);
    grid->addWidget(colours, 3, 0, 1, 2);
    return page;
}

void TfrmAdvFormat::load(const QTextCursor& cursor) {
    const CharacterAttributes text = readCharacters(cursor);
    btnBGColor->setColorValue(text.background);
    btnColor->setColorValue(text.textColor);
    seFontSize->setNumber(text.pointSize);
    cboFonts->setFontName(text.fontName);
    chkDisabled->setChecked(text.disabled);
    chkHidden->setChecked(text.hidden);
    chkProtected->setChecked(text.protect);
    chkLink->setChecked(text.link);
    chkBold->setChecked(text.bold);
    chkItalic->setChecked(text.italic);
    chkUnderline->setChecked(text.underline);
    chkStrikeOut->setChecked(text.strikeOut);
    // Translates the code back into an item by its distance from the start of the array. Code 8 is
    // found at offset 5 and selects "Dash"; code 5 is not in the array, so the search stops at the
    // end and the group gets -1, no selection.
    const int* kind =
        std::find(std::begin(kUnderlineKinds), std::end(kUnderlineKinds), text.underlineKind);
    rdoUnderline->setItemIndex(kind == std::end(kUnderlineKinds)
                                   ? -1
                                   : static_cast<int>(kind - std::begin(kUnderlineKinds)));
    rdoTextStyle->setItemIndex(text.verticalPosition);
}

// All controls are read into locals before the change starts, so the callback writes the same
// values however often it runs. The callback captures those locals by reference and must therefore
// not be kept beyond this call.
void TfrmAdvFormat::apply(QTextCursor& cursor) const {
    const qint32 background = btnBGColor->colorValue();
    const qint32 foreground = btnColor->colorValue();
    const int size = seFontSize->number();
    const QString fontName = cboFonts->fontName();
    const bool disabled = chkDisabled->isChecked(), hidden = chkHidden->isChecked();
    const bool protect = chkProtected->isChecked(), link = chkLink->isChecked();
    const bool bold = chkBold->isChecked(), italic = chkItalic->isChecked();
    const bool underline = chkUnderline->isChecked(), strikeOut = chkStrikeOut->isChecked();
    const int underlineItem = rdoUnderline->itemIndex();
    const int textStyle = rdoTextStyle->itemIndex();
    changeCharacters(cursor, [&](QTextCharFormat& format) {
        ColorValue::setBackground(format, background);
        ColorValue::setTextColor(format, foreground);
        setPointSize(format, size);
        setFontName(format, fontName);
        TextAttributes::setDisabled(format, disabled);
        TextAttributes::setHidden(format, hidden);
        TextAttributes::setProtected(format, protect);
        setLink(format, link);
        // Has to come before the underline kind, which is meant to have the last word. With
        // "Underline" ticked and item 0 chosen, kind 0 is written after the tick. If the group has
        // no selection, no kind is written and the result of this call stands.
        setStyleSet(format, bold, italic, underline, strikeOut);
        // The chosen kind decides the underline, whatever the "Underline" box says.
        if (underlineItem >= 0)
            setUnderlineKind(format, kUnderlineKinds[underlineItem]);
        // Without a selected item the position stays untouched, because -1 is not a position to
        // store.
        if (textStyle >= 0)
            setVerticalPosition(format, textStyle);
    });
}

// The dialog lives on the stack, and its controls still hold their values after exec has returned,
// which is when apply reads them. On Cancel or the close box the cursor is not touched.
bool TfrmAdvFormat::edit(QTextCursor& cursor, Prompter* prompter, QWidget* parent) {
    TfrmAdvFormat dialog(prompter, parent);
    dialog.load(cursor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.apply(cursor);
    return true;
}
