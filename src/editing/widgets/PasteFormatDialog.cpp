/*
 * Offers the forms found in the clipboard data and inserts the one picked. formatsOf() sets the
 * order, and the constructor fills the list from it, so a list row and an index into m_formats
 * mean the same form; chosenFormat() and choose() rely on that. The dialog itself changes no text:
 * the caller reads chosenFormat() and passes it with the data to the static paste().
 */
#include "PasteFormatDialog.h"

#include "editing/widgets/RichEditor.h"
#include "formats/TextAttributes.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

bool hasRichText(const QMimeData& data) {
    return data.hasFormat(QStringLiteral("text/rtf")) ||
           data.hasFormat(QStringLiteral("application/rtf")) ||
           data.hasFormat(QStringLiteral("application/x-qrichtext")) ||
           data.hasFormat(QStringLiteral("application/vnd.oasis.opendocument.text"));
}

} // namespace

PasteFormatDialog::PasteFormatDialog(const QMimeData& data, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_formats(formatsOf(data)) {
    setObjectName(QStringLiteral("PasteFormatDialog"));
    setWindowTitle(tr("Paste Special"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&As:"), this);
    // The label's key (Alt+A) leads to the list; without a buddy the "&" would show.
    label->setBuddy(m_list);
    layout->addWidget(label);
    // Rows have to be added in the order of m_formats and must not be sorted, or a row would stand
    // for another form.
    for (Format format : m_formats)
        m_list->addItem(captionOf(format));
    // Preselects the best form, so OK works at once. With no forms the list stays empty and the
    // current row is -1.
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QList<PasteFormatDialog::Format> PasteFormatDialog::formatsOf(const QMimeData& data) {
    // The order of these tests is the order of preference. Data with HTML and plain text gives
    // Html in row 0 and PlainText in row 1.
    QList<Format> formats;
    if (hasRichText(data))
        formats.append(Format::RichText);
    if (data.hasHtml())
        formats.append(Format::Html);
    if (data.hasText())
        formats.append(Format::PlainText);
    if (data.hasImage())
        formats.append(Format::Picture);
    return formats;
}

QString PasteFormatDialog::captionOf(Format format) {
    switch (format) {
    case Format::RichText:
        return tr("Formatted Text (RTF)");
    case Format::Html:
        return tr("HTML Format");
    case Format::PlainText:
        return tr("Unformatted Text");
    case Format::Picture:
        return tr("Picture");
    }
    return {};
}

void PasteFormatDialog::paste(QTextEdit& editor, const QMimeData& data, Format format) {
    QTextCursor cursor = editor.textCursor();
    // Protected words are never pasted over.
    if (TextAttributes::editTouchesProtected(*editor.document(), cursor.selectionStart(),
                                             cursor.selectionEnd() - cursor.selectionStart()))
        return;
    switch (format) {
    case Format::RichText:
        // The editor reads the rich formats itself.
        QMetaObject::invokeMethod(&editor, "paste", Qt::DirectConnection);
        return;
    case Format::Html:
        if (auto* page = qobject_cast<RichEditor*>(&editor)) {
            page->pasteHtml(data); // brings the copied pictures along
            return;
        }
        // A plain QTextEdit gets just the markup. Like the text and picture insertions below, this
        // replaces the selection through the cursor copy, which is handed back at the end.
        cursor.insertHtml(data.html());
        break;
    case Format::PlainText:
        cursor.insertText(data.text());
        break;
    case Format::Picture:
        cursor.insertImage(qvariant_cast<QImage>(data.imageData()));
        break;
    }
    editor.setTextCursor(cursor);
}

PasteFormatDialog::Format PasteFormatDialog::chosenFormat() const {
    const int row = m_list->currentRow();
    // Falls back to plain text when no row is current, as in an empty list.
    return row >= 0 && row < m_formats.size() ? m_formats[row] : Format::PlainText;
}

bool PasteFormatDialog::choose(Format format) {
    // indexOf() gives -1 for a form the data does not offer; the current choice then stays as it
    // was.
    const int row = static_cast<int>(m_formats.indexOf(format));
    if (row < 0)
        return false;
    m_list->setCurrentRow(row);
    return true;
}
