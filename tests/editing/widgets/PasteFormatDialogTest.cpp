#include "editing/widgets/PasteFormatDialog.h"
#include "formats/TextAttributes.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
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

// Whatever the chosen format, a selection touching protected words is not pasted over.
TEST(PasteFormatDialog, ProtectedWordsAreNotPastedOver) {
    QMimeData data;
    data.setText(QStringLiteral("pasted"));
    data.setHtml(QStringLiteral("<b>pasted</b>"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    data.setImageData(image);
    for (const auto format : {PasteFormatDialog::Format::PlainText, PasteFormatDialog::Format::Html,
                              PasteFormatDialog::Format::Picture}) {
        QTextEdit editor;
        QTextCursor cursor(editor.document());
        QTextCharFormat locked;
        TextAttributes::setProtected(locked, true);
        cursor.insertText(QStringLiteral("keep "));
        cursor.insertText(QStringLiteral("this"), locked);
        editor.selectAll();
        PasteFormatDialog::paste(editor, data, format);
        EXPECT_EQ(editor.toPlainText(), QStringLiteral("keep this")) << int(format);
    }
}
