#pragma once

#include <QDialog>

class FolderChooser;
class QComboBox;

// "Export Nodes As Dir": the folder to export to and the file type (RTF, HTML or TXT). The
// choices are read from the settings ("Varnel", group "ExportNode") when the dialog is made and
// written back when it closes.
class TfrmExportNodes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportNodes(QWidget* parent = nullptr);

    FolderChooser* dirs() const { return m_dirs; }
    QComboBox* cboType() const { return m_cboType; }

    // The lower-case type to export as: the combo box's text, "rtf" when it is empty.
    QString exportType() const;
    // The chosen folder, ending with '/'; empty when none is chosen.
    QString exportFolder() const;

    void done(int result) override;

private:
    void readSettings();
    void writeSettings() const;

    FolderChooser* m_dirs;
    QComboBox* m_cboType;
};
