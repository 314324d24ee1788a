#pragma once

#include <QDialog>

// The About box: the program picture, its name and the version it was built as.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // "Version " followed by the version compiled into the program.
    static QString versionLine();
};
