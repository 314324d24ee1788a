#pragma once

#include "stories/StoryTemplates.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The Add Story dialog: the story's name, its number of chapters and which parts of the
// skeleton to include. Made new for each use, so every field starts as it is here.
class TfrmAddStory : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddStory(QWidget* parent = nullptr);

    // What the person chose.
    StoryTemplates::StoryOptions options() const;

    // The largest chapter count the dialog takes (it takes negative counts too: they add no
    // chapter).
    static constexpr int kMaxChapters = 99999;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* addCheckBox(const char* name, const QString& caption);

    QLineEdit* txtName = nullptr;
    QSpinBox* seChapterCount = nullptr;
    QCheckBox* chkPlan = nullptr;
    QCheckBox* chkCastList = nullptr;
    QCheckBox* chkTargets = nullptr;
    QCheckBox* chkReviews = nullptr;
    QCheckBox* chkResearch = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
