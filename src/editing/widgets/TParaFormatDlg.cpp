/*
 * A modal dialog with three tabs that shows the formatting of a paragraph and writes the choices
 * back to the paragraphs of a cursor. edit() is the whole path: the constructor builds the pages,
 * load() fills the controls and keeps the values read in m_loaded, and apply() runs after OK.
 * apply() compares with m_loaded to leave numbering and certain line spacings alone when they were
 * not changed, so load() has to come first.
 */
#include "TParaFormatDlg.h"

#include "editing/widgets/RadioGroup.h"
#include "editing/widgets/WholeNumberBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <limits>

using namespace TextFormatting;

namespace {

// The largest int, given together with 0 to the three spacing boxes; the indent boxes keep their
// default range.
constexpr int kMax = std::numeric_limits<int>::max();

// Returns the box and hands its form layout back through `form`, so the caller can add rows. The
// box owns the layout.
QGroupBox* group(const QString& title, QWidget* parent, QFormLayout** form) {
    auto* box = new QGroupBox(title, parent);
    *form = new QFormLayout(box);
    return box;
}

} // namespace

TParaFormatDlg::TParaFormatDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TParaFormatDlg"));
    setWindowTitle(tr("Paragraph"));
    tnFormating = new QTabWidget(this);
    tnFormating->setObjectName(QStringLiteral("tnFormating"));
    tnFormating->addTab(buildSimplePage(), tr("Simple"));
    tnFormating->addTab(buildNumberingPage(), tr("Bullets and Numbering"));
    tnFormating->addTab(buildVariousPage(), tr("Various"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tnFormating);
    layout->addWidget(buttons);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TParaFormatDlg::buildSimplePage() {
    auto* page = new QWidget(this);
    QFormLayout* indents = nullptr;
    QGroupBox* indentation = group(tr(" Indentation "), page, &indents);
    LeftIndent = new WholeNumberBox(QStringLiteral("LeftIndent"), indentation);
    RightIndent = new WholeNumberBox(QStringLiteral("RightIndent"), indentation);
    FirstIndent = new WholeNumberBox(QStringLiteral("FirstIndent"), indentation);
    indents->addRow(tr("&Left: "), LeftIndent);
    indents->addRow(tr("&Right: "), RightIndent);
    indents->addRow(tr("&First line: "), FirstIndent);

    // A fourth item for justified paragraphs, so OK does not lose their alignment.
    Alignment = new RadioGroup(QStringLiteral("Alignment"), tr(" Alignment "),
                               {tr("Left"), tr("Right"), tr("Center"), tr("Justify")}, 1, page);
    // The item index is used directly as the alignment value, here, in load() and in apply(). The
    // order of the items must therefore match the constants of TextFormatting.
    Alignment->setItemIndex(AlignLeft);

    QFormLayout* spaces = nullptr;
    QGroupBox* spacing = group(tr(" Spacing "), page, &spaces);
    SpaceBefore = new WholeNumberBox(QStringLiteral("SpaceBefore"), spacing, 0, kMax);
    SpaceAfter = new WholeNumberBox(QStringLiteral("SpaceAfter"), spacing, 0, kMax);
    LineSpacing = new WholeNumberBox(QStringLiteral("LineSpacing"), spacing, 0, kMax);
    LineSpacing->setSingleStep(5);
    spaces->addRow(tr("Space &before: "), SpaceBefore);
    spaces->addRow(tr("Space &after: "), SpaceAfter);
    spaces->addRow(tr("Li&ne spacing: "), LineSpacing);

    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(indentation);
    left->addWidget(spacing);
    layout->addLayout(left);
    layout->addWidget(Alignment, 0, Qt::AlignTop);
    return page;
}

QWidget* TParaFormatDlg::buildNumberingPage() {
    auto* page = new QWidget(this);
    // As with the alignment, the item index is the numbering value itself, and the same holds for
    // the numbering style below. Moving or inserting an item would change what gets written to the
    // page.
    rdoNumbering =
        new RadioGroup(QStringLiteral("rdoNumbering"), tr("Numbering"),
                       {tr("None"), tr("Bullet"), tr("Arabic Numbers"), tr("Lowercase Letter"),
                        tr("Uppercase Letter"), tr("Lowercase Roman"), tr("Uppercase Roman")},
                       1, page);
    rdonstyle =
        new RadioGroup(QStringLiteral("rdonstyle"), tr("Numbering Style"),
                       {tr("Parenthesis"), tr("Period"), tr("Enclosed"), tr("Simple")}, 1, page);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(rdoNumbering, 0, Qt::AlignTop);
    layout->addWidget(rdonstyle, 0, Qt::AlignTop);
    return page;
}

QWidget* TParaFormatDlg::buildVariousPage() {
    auto* page = new QWidget(this);
    QStringList levels;
    // Ten items from 0 to 9, so that the index of an item equals its heading level.
    for (int level = 0; level <= 9; ++level)
        levels.append(tr("Heading %1").arg(level));
    rdoHeading = new RadioGroup(QStringLiteral("rdoHeading"), tr("Heading Style"), levels, 2, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(rdoHeading);
    layout->addStretch();
    return page;
}

// Fills each control from the paragraph at the cursor. The values stay in m_loaded, as apply()
// must later tell a changed choice from an untouched one.
void TParaFormatDlg::load(const QTextCursor& cursor) {
    m_loaded = readParagraph(cursor);
    LeftIndent->setNumber(m_loaded.leftIndent);
    RightIndent->setNumber(m_loaded.rightIndent);
    FirstIndent->setNumber(m_loaded.firstIndent);
    Alignment->setItemIndex(m_loaded.alignment);
    SpaceBefore->setNumber(m_loaded.spaceBefore);
    SpaceAfter->setNumber(m_loaded.spaceAfter);
    LineSpacing->setNumber(m_loaded.lineSpacing);
    rdoNumbering->setItemIndex(m_loaded.numbering);
    rdonstyle->setItemIndex(m_loaded.numberingStyle);
    rdoHeading->setItemIndex(m_loaded.headingLevel);
}

bool TParaFormatDlg::lineSpacingToWrite(LineSpacingRule* rule, int* points) const {
    *points = LineSpacing->number();
    // The box shows a plain number and cannot express the rule Other, so such a spacing is kept if
    // its number was not touched. With Other and 18 loaded, 18 returns false and nothing is
    // written, 20 becomes AtLeast with 20, and 0 becomes Single. On false, `rule` is left as it
    // was.
    if (m_loaded.lineSpacingRule == LineSpacingRule::Other && *points == m_loaded.lineSpacing)
        return false;
    *rule = *points <= 0 ? LineSpacingRule::Single : LineSpacingRule::AtLeast;
    return true;
}

void TParaFormatDlg::apply(QTextCursor& cursor) const {
    // The controls are read once up front, so all paragraphs of the cursor get the same values.
    const int left = LeftIndent->number();
    const int right = RightIndent->number();
    const int first = FirstIndent->number();
    const int alignment = Alignment->itemIndex();
    const int before = SpaceBefore->number();
    const int after = SpaceAfter->number();
    LineSpacingRule rule = LineSpacingRule::Single;
    int spacing = 0;
    const bool writeSpacing = lineSpacingToWrite(&rule, &spacing);

    // Groups the separate changes below into one undo step; it needs the matching endEditBlock at
    // the end.
    cursor.beginEditBlock();
    changeParagraphs(cursor, [&](QTextBlockFormat& format) {
        setLeftIndent(format, left);
        setRightIndent(format, right);
        setFirstIndent(format, first);
        // A negative index means that no item is chosen, and the paragraphs then keep their
        // alignment. The groups further down are treated the same way.
        if (alignment >= 0)
            setAlignment(format, alignment);
        setSpaceBefore(format, before);
        setSpaceAfter(format, after);
        // False for a spacing that the dialog could not represent and the user did not change.
        if (writeSpacing)
            setLineSpacing(format, rule, spacing);
    });
    // Numbering is written when the choice changed: its indent rule would otherwise undo the
    // indent typed into the boxes (none resets the left indent to 0).
    if (const int numbering = rdoNumbering->itemIndex();
        numbering >= 0 && numbering != m_loaded.numbering)
        setNumbering(cursor, numbering);
    // Unlike the numbering, the style is written even if it equals the loaded one. With numbering
    // 1 loaded and still chosen, setNumbering is skipped and a left indent of 36 typed above
    // stays.
    if (rdonstyle->itemIndex() >= 0)
        setNumberingStyle(cursor, rdonstyle->itemIndex());
    // Level 0 is a choice like the others and is written too, so it can replace an earlier heading
    // level.
    if (const int heading = rdoHeading->itemIndex(); heading >= 0)
        changeParagraphs(cursor, [heading](QTextBlockFormat& f) { setHeadingLevel(f, heading); });
    cursor.endEditBlock();
}

// Returns true if the user pressed OK and the values were written; on Cancel the page is not
// changed. The dialog lives on the stack, and its controls can still be read after exec because
// closing merely hides it.
bool TParaFormatDlg::edit(QTextCursor& cursor, QWidget* parent) {
    TParaFormatDlg dialog(parent);
    dialog.load(cursor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.apply(cursor);
    return true;
}
