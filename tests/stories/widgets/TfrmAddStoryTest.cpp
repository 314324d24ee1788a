#include "stories/widgets/TfrmAddStory.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(TfrmAddStory, StartsWithAnEmptyNameNoChaptersAndEveryPartIncluded) {
    TfrmAddStory dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Story"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    const StoryTemplates::StoryOptions options = dialog.options();
    EXPECT_TRUE(options.name.isEmpty());
    EXPECT_EQ(options.chapterCount, 0);
    EXPECT_TRUE(options.plan && options.castList && options.targets && options.reviews &&
                options.research);
    const std::pair<const char*, const char*> boxes[] = {{"chkPlan", "Include &Plan"},
                                                         {"chkCastList", "Include Cast &List"},
                                                         {"chkTargets", "Include &Targets"},
                                                         {"chkReviews", "Include &Reviews"},
                                                         {"chkResearch", "Include R&esearch"}};
    for (const auto& [name, caption] : boxes) {
        auto* box = dialog.findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(caption));
    }
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->text(), u"&OK");
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), u"&Cancel");
    auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("seChapterCount"));
    EXPECT_LT(count->minimum(), 0); // a count below zero is taken and adds no chapter
}

TEST(TfrmAddStory, TypedAnswersComeBackAsOptionsAndOkAccepts) {
    TfrmAddStory dialog;
    dialog.show();
    // QApplication::focusWidget() reports focus only within the active window, so the dialog is
    // activated before the check that txtName has the initial focus.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("txtName")));
    // Passing the dialog as context ties the timer to its lifetime; the typing and the click run
    // inside the event loop of exec() below.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtName")),
                         QStringLiteral("The Salt Road"));
        auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("seChapterCount"));
        count->setValue(12);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkTargets"))->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Closing the dialog does not destroy it, so the answers can still be read from its controls.
    const StoryTemplates::StoryOptions options = dialog.options();
    EXPECT_EQ(options.name, QStringLiteral("The Salt Road"));
    EXPECT_EQ(options.chapterCount, 12);
    EXPECT_FALSE(options.targets);
    // A box left alone keeps its checked state, so clearing chkTargets must not affect the cast
    // list.
    EXPECT_TRUE(options.castList);
}

TEST(TfrmAddStory, CancelRejects) {
    TfrmAddStory dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}
