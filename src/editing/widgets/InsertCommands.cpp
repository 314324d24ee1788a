/*
 * Puts pictures into the text page and appends text files to it. The constructor ties the handlers
 * to named commands, and every picture, from a file or a node icon, ends in insertPicture(), the
 * one place that checks for protected text and registers the image with the document. File
 * pictures reach it through insertPictureFromDialog() and insertPictureFile(), which also keeps
 * the JPEG bytes. The static functions work on the editor they are given and leave the modified
 * mark to their callers. Resizing a selected picture is separate and rewrites just its character
 * format.
 */
#include "InsertCommands.h"

#include "document/widgets/NodeIcons.h"
#include "document/widgets/TfrmChooseIcon.h"
#include "editing/widgets/FormatCommands.h"
#include "editing/widgets/RichEditor.h"
#include "formats/TextAttributes.h"
#include "platform/Prompter.h"
#include "platform/TextEncoding.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QImageReader>
#include <QListWidget>
#include <QSpinBox>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString pictureObject() {
    return QCoreApplication::translate("InsertCommands", "Picture from a file");
}

// The picture selected in the editor: a selection of one character that is a picture.
std::optional<QTextImageFormat> selectedPicture(const RichEditor& editor) {
    QTextCursor cursor = editor.textCursor();
    // A picture takes up one character in a QTextDocument, so a caret alone (0) or a longer
    // selection, even one that holds a picture, does not count.
    if (cursor.selectionEnd() - cursor.selectionStart() != 1)
        return std::nullopt;
    QTextCursor at(editor.document());
    // charFormat() describes the character before the cursor, so a cursor at the end of the
    // selection reads the selected character. With a selection from 4 to 5 the cursor stands at 5
    // and reads the character at 4; at position 4 it would read the one before the picture.
    at.setPosition(cursor.selectionEnd());
    const QTextCharFormat format = at.charFormat();
    if (!format.isImageFormat())
        return std::nullopt;
    return format.toImageFormat();
}

// The shown size of a picture in layout units, asked in a small dialog; nullopt on Cancel.
std::optional<QSize> askPictureSize(QWidget* parent, const QSize& current) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgObjectProperties"));
    dialog.setWindowTitle(QCoreApplication::translate("InsertCommands", "Object Properties"));
    auto* width = new QSpinBox(&dialog);
    auto* height = new QSpinBox(&dialog);
    // The range has to be set before the values: a new QSpinBox stops at 99, so a width of 640 set
    // first would be cut to 99.
    for (QSpinBox* box : {width, height})
        box->setRange(1, 10000);
    width->setObjectName(QStringLiteral("seWidth"));
    height->setObjectName(QStringLiteral("seHeight"));
    width->setValue(current.width());
    height->setValue(current.height());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("InsertCommands", "Width (pixels)"), width);
    form->addRow(QCoreApplication::translate("InsertCommands", "Height (pixels)"), height);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(width->value(), height->value());
}

} // namespace

InsertCommands::InsertCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                               QObject* parent)
    : QObject(parent), m_editor(editor), m_prompter(prompter) {
    // The default chooser asks for the dialog parent when it runs, not here. InsertIcon() calls
    // through this member, so a replacement assigned later takes effect without touching the
    // command table.
    chooseIcon = [this] { return TfrmChooseIcon::choose(m_editor.dialogParent(), 0); };
    // The handlers capture this object, so it has to live as long as the table can still call
    // them.
    table.setHandler(QStringLiteral("InsertPicture"), [this] { InsertPicture(); });
    table.setHandler(QStringLiteral("InsertIcon"), [this] { InsertIcon(); });
    table.setHandler(QStringLiteral("InsertFromFile"), [this] { InsertFromFile(); });
    table.setHandler(QStringLiteral("InsertObject"), [this] { InsertObject(); });
    table.setHandler(QStringLiteral("InsertObjectProperties"),
                     [this] { InsertObjectProperties(); });
}

QString InsertCommands::pictureFilter() {
    QStringList patterns;
    // Each suffix becomes a lower-case pattern before duplicates are dropped, so "PNG" and "png"
    // would give one "*.png". With bmp and png readable the filter ends in "(*.bmp *.png)".
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(suffix).toLower());
    patterns.removeDuplicates();
    return tr("All Supported File Types (%1)").arg(patterns.join(u' '));
}

bool InsertCommands::insertPicture(RichEditor& editor, const QImage& image,
                                   const QByteArray& jpeg) {
    QTextCursor cursor = editor.textCursor();
    // Both checks come before anything is added to the document, so a refused picture leaves no
    // unused resource behind. The range may be empty: with just a caret its length is 0 and its
    // start is the caret.
    if (image.isNull() ||
        TextAttributes::editTouchesProtected(*editor.document(), cursor.selectionStart(),
                                             cursor.selectionEnd() - cursor.selectionStart()))
        return false;
    static int counter = 0;
    // The document finds a picture by this name, so each insertion needs its own; a repeated name
    // would make an earlier picture show the newer image. The counter is shared by all editors of
    // the running program and gives "varnel-inserted:1", then "varnel-inserted:2".
    const QString name = QStringLiteral("varnel-inserted:%1").arg(++counter);
    editor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    // The bytes and their kind are set together, so a format has either both properties or
    // neither.
    if (!jpeg.isEmpty()) {
        format.setProperty(TextAttributes::PictureBytes, jpeg);
        format.setProperty(TextAttributes::PictureKindProperty,
                           static_cast<int>(TextAttributes::PictureKind::Jpeg));
    }
    // insertImage() replaces the selection. The cursor is a copy, so the editor's own caret moves
    // behind the picture only when the cursor is handed back.
    cursor.insertImage(format);
    editor.setTextCursor(cursor);
    return true;
}

bool InsertCommands::insertPictureFile(RichEditor& editor, const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The whole file is held in memory because a JPEG passes on its original bytes as well as the
    // decoded image.
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The format is judged by the content, so a JPEG file named "photo.png" is still recognised
    // and keeps its bytes.
    reader.setDecideFormatFromContent(true);
    // The format has to be asked before read(): once the image has been read, the reader may no
    // longer be able to name it.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = path + QStringLiteral(": ") + reader.errorString();
        return false;
    }
    const bool jpeg = format == "jpeg" || format == "jpg";
    return insertPicture(editor, image, jpeg ? bytes : QByteArray());
}

bool InsertCommands::insertPictureFromDialog() {
    RichEditor* editor = m_editor.editor();
    if (!editor)
        return false;
    const QString path = m_prompter.openFileName(tr("Insert Picture"), QString(), pictureFilter());
    if (path.isEmpty())
        return false;
    QString error;
    // A false result with an empty error means insertPicture() refused the place, for instance
    // protected text; that case passes without a message. A file that cannot be opened or decoded
    // fills the error, which is shown.
    if (!insertPictureFile(*editor, path, &error)) {
        if (!error.isEmpty())
            m_prompter.error(error);
        return false;
    }
    m_editor.markModified();
    return true;
}

void InsertCommands::InsertPicture() {
    insertPictureFromDialog();
    m_editor.focusEditor();
}

void InsertCommands::InsertIcon() {
    RichEditor* editor = m_editor.editor();
    if (!editor)
        return;
    const std::optional<int> index = chooseIcon();
    if (!index)
        return;
    // No JPEG bytes are passed, so an icon carries no PictureBytes property. The page is marked
    // modified only if the icon went in.
    if (insertPicture(*editor, NodeIcons::pixmap(*index).toImage()))
        m_editor.markModified();
    m_editor.focusEditor();
}

void InsertCommands::InsertFromFile() {
    RichEditor* editor = m_editor.editor();
    if (!editor)
        return;
    const QString path =
        m_prompter.openFileName(tr("Insert From File"), QString(), tr("Text Files (*.txt)"));
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The editor's own signals are held back while the lines are appended, so its
            // listeners do not hear of this change; the explicit mark below tells the context
            // instead.
            const QSignalBlocker quiet(editor);
            editor->appendLines(TextEncoding::splitLines(TextEncoding::decode(file.readAll())));
        } else {
            m_prompter.error(path + QStringLiteral(": ") + file.errorString());
        }
    }
    // Marked also when cancelled.
    m_editor.markModified();
    m_editor.focusEditor();
}

void InsertCommands::InsertObject() {
    if (!m_editor.editor())
        return;
    QDialog dialog(m_editor.dialogParent());
    dialog.setObjectName(QStringLiteral("dlgInsertObject"));
    dialog.setWindowTitle(tr("Insert Object"));
    auto* kinds = new QListWidget(&dialog);
    kinds->setObjectName(QStringLiteral("lbObjectKinds"));
    kinds->addItem(pictureObject());
    kinds->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(kinds, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(kinds);
    layout->addWidget(buttons);
    // Which kind is selected is not looked at, since the list has one entry and it leads to the
    // picture dialog. A second kind would need a branch here.
    if (dialog.exec() == QDialog::Accepted && kinds->currentItem() != nullptr)
        insertPictureFromDialog();
    m_editor.focusEditor();
}

void InsertCommands::InsertObjectProperties() {
    RichEditor* editor = m_editor.editor();
    if (!editor)
        return;
    if (const std::optional<QTextImageFormat> picture = selectedPicture(*editor)) {
        // The format stores sizes as floating-point numbers while the dialog works in whole ones.
        // The rounded size is also what the answer is compared with, so OK without a change leaves
        // the page unmarked.
        const QSize current(qRound(picture->width()), qRound(picture->height()));
        if (const std::optional<QSize> size = askPictureSize(m_editor.dialogParent(), current);
            size && *size != current) {
            QTextImageFormat changed = *picture;
            changed.setWidth(size->width());
            changed.setHeight(size->height());
            QTextCursor cursor = editor->textCursor();
            // The selection still covers the picture's single character, so this replaces the
            // format of that character alone. Because the new format began as a copy, the resource
            // name and any kept JPEG bytes survive; 320 by 240 set to 160 wide becomes 160 by 240.
            cursor.setCharFormat(changed);
            m_editor.markModified();
        }
    }
    m_editor.focusEditor();
}

void installInsertions(WindowContext& context, FormatCommands& format) {
    // The window owns the object, which keeps the handlers' target alive after this function
    // returns.
    auto* insert =
        new InsertCommands(context.commands, context.editor, context.prompter, &context.window);
    insert->setObjectName(QStringLiteral("insertCommands"));
    // The pictures are made each time the function is called, not here, and their order is that of
    // the icon indexes.
    format.setNodeIcons([] {
        QList<QImage> icons;
        for (int index = 0; index < NodeIcons::kCount; ++index)
            icons.append(NodeIcons::pixmap(index).toImage());
        return icons;
    });
}
