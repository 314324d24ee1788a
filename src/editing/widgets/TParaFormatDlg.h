#pragma once

#include "editing/TextFormatting.h"

#include <QDialog>

class QTabWidget;
class QTextCursor;
class RadioGroup;
class WholeNumberBox;

// The Paragraph dialog: indents, alignment, spacing, numbering and heading level of the
// paragraphs of the selection, loaded when it opens and written back together on OK.
class TParaFormatDlg : public QDialog {
    Q_OBJECT
public:
    explicit TParaFormatDlg(QWidget* parent = nullptr);

    // Loads the controls from the paragraph at the start of the selection.
    void load(const QTextCursor& cursor);
    // Writes every control back to the selection's paragraphs as one undo step.
    void apply(QTextCursor& cursor) const;

    // Runs the dialog on `cursor`; true when it was closed with OK and the paragraphs changed.
    static bool edit(QTextCursor& cursor, QWidget* parent);

private:
    QWidget* buildSimplePage();
    QWidget* buildNumberingPage();
    QWidget* buildVariousPage();
    // The line spacing to write, or false to keep the paragraphs' own (a spacing rule the
    // dialog cannot show, left untouched).
    bool lineSpacingToWrite(TextFormatting::LineSpacingRule* rule, int* points) const;

    QTabWidget* tnFormating = nullptr;
    WholeNumberBox* LeftIndent = nullptr;
    WholeNumberBox* RightIndent = nullptr;
    WholeNumberBox* FirstIndent = nullptr;
    RadioGroup* Alignment = nullptr;
    WholeNumberBox* SpaceBefore = nullptr;
    WholeNumberBox* SpaceAfter = nullptr;
    WholeNumberBox* LineSpacing = nullptr;
    RadioGroup* rdoNumbering = nullptr;
    RadioGroup* rdonstyle = nullptr;
    RadioGroup* rdoHeading = nullptr;
    TextFormatting::ParagraphAttributes m_loaded;
};
