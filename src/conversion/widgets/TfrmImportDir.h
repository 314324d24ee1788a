#pragma once

#include "conversion/FolderTree.h"

#include <QDialog>

class FolderChooser;
class QCheckBox;

// "Import From Directory": the folder to import from, whether its sub-folders come too and which
// file types. At least one type stays chosen. The HTML box is hidden, but its stored state still
// decides whether HTML files are imported. The choices are read from the settings ("Varnel",
// group "ImportDir") when the dialog is made and written back when it closes.
class TfrmImportDir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportDir(QWidget* parent = nullptr);

    FolderChooser* dirs() const { return m_dirs; }
    QCheckBox* chkRecursive() const { return m_chkRecursive; }
    QCheckBox* chkRTF() const { return m_chkRTF; }
    QCheckBox* chkTXT() const { return m_chkTXT; }
    QCheckBox* chkHTML() const { return m_chkHTML; }

    // What the dialog's choices ask of the import.
    FolderTree::ImportOptions importOptions() const;

    void done(int result) override;

private:
    QCheckBox* typeBox(const QString& name, const QString& text);
    // Checks `clicked` again when no type is left.
    void keepOneTypeChecked(QCheckBox* clicked);
    void readSettings();
    void writeSettings() const;

    FolderChooser* m_dirs;
    QCheckBox* m_chkRecursive;
    QCheckBox* m_chkRTF;
    QCheckBox* m_chkTXT;
    QCheckBox* m_chkHTML;
};
