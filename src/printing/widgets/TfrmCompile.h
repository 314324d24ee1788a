#pragma once

#include "printing/Manuscript.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The compile dialog: the preset, which branch, the format and file, the manuscript's body font,
// the levels of the tree that hold the chapters and the scenes (for the manuscript and the
// reading copy), headings and the break between nodes (for the draft) and the title page. It
// remembers its choices for each document in the settings store ("Compile" of "Varnel", a group per
// document path); a document compiled for the first time starts from the choices taken last.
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
    void followPreset();
    void followChapterLevel();
    void loadChoices(const QString& documentPath);

    Prompter& m_prompter;
    QString m_documentGroup; // the settings group of this document's choices
    QComboBox* m_cboPreset = nullptr;
    QComboBox* m_cboFont = nullptr;
    QSpinBox* m_spnChapterLevel = nullptr;
    QSpinBox* m_spnSceneLevel = nullptr;
    QRadioButton* m_rbWhole = nullptr;
    QRadioButton* m_rbBranch = nullptr;
    QComboBox* m_cboFormat = nullptr;
    QLineEdit* m_edFile = nullptr;
    QCheckBox* m_chkHeadings = nullptr;
    QComboBox* m_cboBreak = nullptr;
    QCheckBox* m_chkTitlePage = nullptr;
};
