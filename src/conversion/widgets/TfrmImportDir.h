#pragma once

#include "conversion/FolderTree.h"

#include <QDialog>

class FolderChooser;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Import From Directory": the folder to import from, whether its sub-folders come too and which
// file types. The folder is chosen in the tree, typed in the path field (the two follow each
// other) or picked from the standard places (home, documents, desktop); the dialog starts at the
// folder of the last import, or at home when that is gone. At least one type stays chosen. The HTML
// box is hidden, but its stored state still decides whether HTML files are imported. The choices
// are read from the settings ("Varnel", group "ImportDir") when the dialog is made and written back
// when it closes.
class TfrmImportDir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportDir(QWidget* parent = nullptr);

    FolderChooser* dirs() const { return m_dirs; }
    QCheckBox* chkRecursive() const { return m_chkRecursive; }
    QCheckBox* chkRTF() const { return m_chkRTF; }
    QCheckBox* chkTXT() const { return m_chkTXT; }
    QCheckBox* chkHTML() const { return m_chkHTML; }
    QLineEdit* edtPath() const { return m_path; }
    // The buttons of the standard places, each with its folder as its tool tip.
    QList<QPushButton*> placeButtons() const { return m_places; }

    // What the dialog's choices ask of the import.
    FolderTree::ImportOptions importOptions() const;

    void done(int result) override;

private:
    QCheckBox* typeBox(const QString& name, const QString& text);
    // Checks `clicked` again when no type is left.
    void keepOneTypeChecked(QCheckBox* clicked);
    void addPlace(const QString& name, const QString& text, const QString& folder);
    void readSettings();
    void writeSettings() const;

    FolderChooser* m_dirs;
    QCheckBox* m_chkRecursive;
    QCheckBox* m_chkRTF;
    QCheckBox* m_chkTXT;
    QCheckBox* m_chkHTML;
    QLineEdit* m_path;
    QList<QPushButton*> m_places;
};
