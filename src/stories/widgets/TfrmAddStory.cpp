/*
 * Collects the choices for a new story and hands them over as a plain struct. The constructor
 * builds the controls, showEvent() places the finished window, and options() reads the controls
 * when asked, so no second copy of the values has to be kept in step. Nothing is checked here: an
 * empty name or a negative count is accepted and left to the code that builds the story.
 */
#include "TfrmAddStory.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmAddStory::TfrmAddStory(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAddStory"));
    setWindowTitle(tr("Add Story"));

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    seChapterCount = new QSpinBox(this);
    seChapterCount->setObjectName(QStringLiteral("seChapterCount"));
    seChapterCount->setRange(-kMaxChapters, kMaxChapters);
    seChapterCount->setValue(0);

    auto* fields = new QFormLayout;
    // Each label leads to its box (Alt and the underlined letter).
    fields->addRow(tr("Story &Name"), txtName);
    fields->addRow(tr("Total C&hapters"), seChapterCount);

    // The underlined letters N, H, P, L, T, R, E, O and C all differ. A new control needs a free
    // one, or Alt with that letter becomes ambiguous.
    chkPlan = addCheckBox("chkPlan", tr("Include &Plan"));
    chkCastList = addCheckBox("chkCastList", tr("Include Cast &List"));
    chkTargets = addCheckBox("chkTargets", tr("Include &Targets"));
    chkReviews = addCheckBox("chkReviews", tr("Include &Reviews"));
    chkResearch = addCheckBox("chkResearch", tr("Include R&esearch"));
    auto* parts = new QVBoxLayout;
    for (QCheckBox* box : {chkPlan, chkCastList, chkTargets, chkReviews, chkResearch})
        parts->addWidget(box);
    parts->addStretch();

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button it also answers Enter pressed in the name field.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* columns = new QHBoxLayout;
    columns->addLayout(fields, 1);
    columns->addLayout(parts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog, sized to its controls
    txtName->setFocus();
}

// Every box starts checked, which matches the defaults in StoryOptions.
QCheckBox* TfrmAddStory::addCheckBox(const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}

void TfrmAddStory::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the main window.
    if (QWidget* owner = parentWidget()) {
        const QWidget* window = owner->window();
        // Half the dialog's size is taken off the window's centre. A 1000 x 800 window at (100,
        // 50) has its centre at (599, 449); a 400 x 200 dialog has (199, 99), so it moves to (400,
        // 350).
        move(window->geometry().center() - rect().center());
    }
    txtName->setFocus();
}

StoryTemplates::StoryOptions TfrmAddStory::options() const {
    StoryTemplates::StoryOptions options;
    options.name = txtName->text();
    options.chapterCount = seChapterCount->value();
    options.plan = chkPlan->isChecked();
    // This is read even when the plan is unchecked; buildStory() then ignores it.
    options.castList = chkCastList->isChecked();
    options.targets = chkTargets->isChecked();
    options.reviews = chkReviews->isChecked();
    options.research = chkResearch->isChecked();
    return options;
}
