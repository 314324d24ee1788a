#pragma once

#include "printing/Manuscript.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The compile dialog: which branch, the format and file, headings, the break between nodes
// and the title page. It remembers its choices in the settings store ("Compile" of "Varnel").
class TfrmCompile : public QDialog {
    Q_OBJECT
public:
    // `branchTitle` names the selected node (empty when none is selected: only the whole
    // document can be compiled); `documentPath` gives the folder and name a new file starts from.
    TfrmCompile(Prompter& prompter, const QString& branchTitle, const QString& documentPath,
                QWidget* parent = nullptr);

    // The choices; branch() tells whether the selected node's branch is compiled.
    bool branch() const;
    Manuscript::Format format() const;
    Manuscript::Options options() const; // without the branch id, which the caller knows
    QString outputPath() const;

    // Writes the choices to the settings store (done on OK).
    void saveChoices() const;

private:
    void chooseFile();
    void followFormat();
    void loadChoices(const QString& documentPath);

    Prompter& m_prompter;
    QRadioButton* m_rbWhole = nullptr;
    QRadioButton* m_rbBranch = nullptr;
    QComboBox* m_cboFormat = nullptr;
    QLineEdit* m_edFile = nullptr;
    QCheckBox* m_chkHeadings = nullptr;
    QComboBox* m_cboBreak = nullptr;
    QCheckBox* m_chkTitlePage = nullptr;
};
