#pragma once

#include <QDialog>

class FileNameEdit;
class Prompter;
class QLabel;
class QProgressBar;
class QPushButton;

// The one window of dictcompile: three file-name boxes (word list, hash file, table file), a
// progress bar and the Go and Close buttons. Go compiles the word list into the two files.
class TfrmDictCompile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictCompile(Prompter& prompter, QWidget* parent = nullptr);

    FileNameEdit* dictFileEdit() const { return edtDictFile; }
    FileNameEdit* hashFileEdit() const { return edtHashFile; }
    FileNameEdit* tableFileEdit() const { return edtTableFile; }
    QProgressBar* progressBar() const { return pbProgress; }

public Q_SLOTS:
    void btnGoClick();

private:
    void buildControls();
    void edtDictFileBrowse();
    void browseOutputFile(FileNameEdit* edit, const QString& title, const QString& suffix);
    void showProgressStart(qsizetype lineCount);
    void showProgressLine(qsizetype index);

    Prompter& m_prompter;
    FileNameEdit* edtDictFile = nullptr;
    FileNameEdit* edtHashFile = nullptr;
    FileNameEdit* edtTableFile = nullptr;
    QProgressBar* pbProgress = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnClose = nullptr;
    bool m_running = false;
    // Pending messages are let through every m_pumpStep lines, so the bar moves smoothly without
    // the cost of a pass through the event loop for every word.
    qsizetype m_pumpStep = 1;
};
