#pragma once

#include <QDialog>

class ColorButton;
class FontNameBox;
class Prompter;
class QCheckBox;
class QTabWidget;
class QTextCursor;
class RadioGroup;
class WholeNumberBox;

// The Format Text dialog: every character attribute of the selection, including the underline
// kind, subscript and superscript and the link flag, loaded when it opens and written back
// together on OK.
class TfrmAdvFormat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAdvFormat(Prompter* prompter, QWidget* parent = nullptr);

    void load(const QTextCursor& cursor);
    // Writes every control back to the selection (with a caret: the typing format) as one undo
    // step.
    void apply(QTextCursor& cursor) const;

    // Runs the dialog on `cursor`; true when it was closed with OK and the text changed.
    static bool edit(QTextCursor& cursor, Prompter* prompter, QWidget* parent);

    // The underline kind codes of the items of "Underline Style" ("Dash" is the wave line).
    static const int kUnderlineKinds[6];

private:
    QWidget* buildPage(Prompter* prompter);

    QTabWidget* pcFormat = nullptr;
    FontNameBox* cboFonts = nullptr;
    WholeNumberBox* seFontSize = nullptr;
    QCheckBox* chkHidden = nullptr;
    QCheckBox* chkDisabled = nullptr;
    QCheckBox* chkProtected = nullptr;
    QCheckBox* chkLink = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkStrikeOut = nullptr;
    RadioGroup* rdoUnderline = nullptr;
    RadioGroup* rdoTextStyle = nullptr;
    ColorButton* btnColor = nullptr;
    ColorButton* btnBGColor = nullptr;
};
