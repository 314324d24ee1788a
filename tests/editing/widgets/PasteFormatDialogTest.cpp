#include "editing/widgets/PasteFormatDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <gtest/gtest.h>

// The label over the list of formats leads to the list with its key, so the "&" marks a key
// and is not shown.
TEST(PasteFormatDialog, TheLabelLeadsToTheListOfFormats) {
    QMimeData data;
    data.setText(QStringLiteral("some words"));
    PasteFormatDialog dialog(data);
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("&As:"));
    auto* list = dialog.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(label->buddy(), list);
    EXPECT_GE(list->count(), 1);
}
