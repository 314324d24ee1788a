#pragma once

#include "editing/StyleStore.h"

#include <QDialog>

#include <functional>

class ColorButton;
class FontNameBox;
class Prompter;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class RadioGroup;
class WholeNumberBox;

// The Style Manager: creates, changes and removes the styles of the style store. Every change
// is written at once; the dialog has no OK or Cancel and is closed with its close box.
class TfrmStyleManager : public QDialog {
    Q_OBJECT
public:
    // `readCurrent` reads the main window's text at the caret ("&Get Current").
    TfrmStyleManager(StyleStore store, Prompter& prompter,
                     std::function<ParagraphStyle()> readCurrent, QWidget* parent = nullptr);

    // The controls as a style (what "&Save" stores).
    ParagraphStyle styleFromDialog() const;
    void showStyle(const ParagraphStyle& style);

    // The steps behind the list and the buttons.
    void LoadStyleIntoDialog(const QString& name);
    void addClick();
    void saveClick();
    void removeClick();
    void getCurrentClick();
    // Stores the controls as the style `name`; false (after telling the person) when the store
    // refused or could not be written.
    bool SaveStyleFromDialog(const QString& name);

private:
    void buildControls();
    QWidget* buildFontPage();
    QWidget* buildParagraphPage();
    QWidget* buildButtons();
    // Fills the list from the store, with nothing selected, and shows the page "Font".
    void fillList();
    QString selectedName() const;

    StyleStore m_store;
    Prompter& m_prompter;
    std::function<ParagraphStyle()> m_readCurrent;

    QComboBox* cboStyles = nullptr;
    QTabWidget* pcStyle = nullptr;
    FontNameBox* cboFonts = nullptr;
    WholeNumberBox* seFontSize = nullptr;
    ColorButton* btnColor = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkStrikeOut = nullptr;
    RadioGroup* rdoAlign = nullptr;
    WholeNumberBox* seLineSpacing = nullptr;
    WholeNumberBox* seFirstIndent = nullptr;
    ColorButton* btnBackColor = nullptr;
    QCheckBox* chkHidden = nullptr;
    QCheckBox* chkDisabled = nullptr;
    QCheckBox* chkProtected = nullptr;
};
