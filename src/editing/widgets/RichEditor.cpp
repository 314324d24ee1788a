/*
 * Puts a page document on screen through a DisplayFormats object and guards the ways an edit can
 * reach it. Keys, input methods, clipboard and drops first ask editAllowed() or
 * selectionEditAllowed(), then hand over to QTextEdit, which does the actual editing. Everything
 * tied to one document (display, signal connections, undo counts) is rebuilt by attachDocument(),
 * while zoom, colours and address detection live in members so that they outlast a document. Line
 * numbers are computed on demand from the text layout, so they depend on the view's width.
 * Pictures are written beside copied text and matched up again by name after a paste.
 */
#include "editing/widgets/RichEditor.h"

#include "editing/widgets/DisplayFormats.h"
#include "formats/RtfFile.h"
#include "formats/RtfPictures.h"
#include "formats/TextAttributes.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <tuple>

namespace {

// Copied text names its pictures, and the names only mean something in the page they come
// from: another page may hold other pictures under the same names. So the pictures travel
// beside the copied text and are given fresh names where they are pasted.
const QString kPicturesFormat = QStringLiteral("application/x-varnel-pictures");

// What one picture needs to exist in another page. Both variants are invalid when the copied
// format has no such property, and a null image makes the paste leave that picture's format alone.
struct CarriedPicture {
    QImage image;
    QVariant bytes; // the original bytes and their kind, when the page keeps them
    QVariant kind;
};

// The four values of an entry follow each other in the order readCarried takes them, so the two
// functions must change together. No count is written: the reader goes on until the data ends.
QByteArray writeCarried(const QMap<QString, CarriedPicture>& pictures) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        out << it.key() << it->image << it->bytes << it->kind;
    return data;
}

// Reads what writeCarried wrote; damaged data ends the list.
QMap<QString, CarriedPicture> readCarried(const QByteArray& data) {
    QMap<QString, CarriedPicture> pictures;
    QDataStream in(data);
    while (!in.atEnd()) {
        QString name;
        CarriedPicture picture;
        in >> name >> picture.image >> picture.bytes >> picture.kind;
        // The status is tested before the insert, so a half-read entry is dropped while the
        // complete ones before it are kept.
        if (in.status() != QDataStream::Ok)
            break;
        pictures.insert(name, picture);
    }
    return pictures;
}

// The map is keyed by name, so a picture that stands three times in the range is carried once. An
// empty array means the range has no pictures, and the caller then adds no picture data at all.
QByteArray picturesBetween(const QTextDocument& document, int from, int to) {
    QMap<QString, CarriedPicture> pictures;
    RtfPictures::forEachPicture(document, from, to, [&](int, int, const QTextImageFormat& format) {
        pictures.insert(format.name(), {RtfPictures::imageResource(document, format.name()),
                                        format.property(TextAttributes::PictureBytes),
                                        format.property(TextAttributes::PictureKindProperty)});
    });
    return pictures.isEmpty() ? QByteArray() : writeCarried(pictures);
}

// Gives the pictures pasted into [from, to) their own images under fresh names, as part of the
// paste's undo step.
void adoptPastedPictures(QTextDocument& document, const QMimeData& source, int from, int to) {
    const QMap<QString, CarriedPicture> pictures = readCarried(source.data(kPicturesFormat));
    // The new formats are collected first and applied after the walk, so the document's fragments
    // do not change while forEachPicture is still going through them.
    QList<std::tuple<int, int, QTextImageFormat>> pasted;
    RtfPictures::forEachPicture(
        document, from, to, [&](int start, int length, QTextImageFormat format) {
            const auto carried = pictures.constFind(format.name());
            if (carried == pictures.cend() || carried->image.isNull())
                return;
            // Starting from a copy of the pasted format keeps its other properties, such as the
            // size; the name and the original bytes and kind are replaced. Each occurrence asks
            // for its own fresh name, even when two came from the same picture.
            format.setName(RtfPictures::addUnderFreshName(document, carried->image,
                                                          QStringLiteral("varnel-pasted")));
            format.setProperty(TextAttributes::PictureBytes, carried->bytes);
            format.setProperty(TextAttributes::PictureKindProperty, carried->kind);
            pasted.append({start, length, format});
        });
    if (pasted.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.joinPreviousEditBlock();
    // Setting a format leaves the text length as it is, so the positions collected earlier stay
    // right through the whole loop.
    for (const auto& [start, length, format] : pasted) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace

RichEditor::RichEditor(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("editor"));
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The page stays a sheet of paper under a dark desktop palette unless the person chooses
    // otherwise: documents carry colours chosen for a white page.
    setPaperColors(m_paper, m_ink);
    attachDocument();
    // The text edit sets the scroll range from the text's height whenever it lays it out;
    // the slack goes on top of every range it sets.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        // This is the range change made below or in setScrollSlack(). Taking it for the text's own
        // end would add the slack again on each round.
        if (m_extendingScroll)
            return;
        // With a text end of 500 and a slack of 200, 500 is remembered here and the bar is set to
        // 700.
        m_textScrollEnd = maximum;
        if (m_scrollSlack > 0) {
            m_extendingScroll = true;
            verticalScrollBar()->setMaximum(maximum + m_scrollSlack);
            m_extendingScroll = false;
        }
    });
    m_textScrollEnd = verticalScrollBar()->maximum();
}

// Works from the remembered text end and not from the bar's current maximum, so changing the slack
// from 200 to 50 over a text end of 500 gives 550, not 750. Negative values count as 0.
void RichEditor::setScrollSlack(int pixels) {
    pixels = std::max(0, pixels);
    if (pixels == m_scrollSlack)
        return;
    m_scrollSlack = pixels;
    m_extendingScroll = true;
    verticalScrollBar()->setMaximum(m_textScrollEnd + m_scrollSlack);
    m_extendingScroll = false;
}

RichEditor::~RichEditor() = default;

// QTextEdit::setDocument is not virtual, so a call through a QTextEdit pointer skips this method;
// paintEvent() catches that case.
void RichEditor::setDocument(QTextDocument* document) {
    QTextEdit::setDocument(document);
    attachDocument();
}

void RichEditor::paintEvent(QPaintEvent* event) {
    // The display is missing or belongs to another document when the document was exchanged behind
    // setDocument(). It is rebuilt before the text is drawn, so the first painting already uses
    // the right formats.
    if (!m_display || m_display->document() != document())
        attachDocument();
    QTextEdit::paintEvent(event);
    if (m_overlay) {
        // The painter is opened after QTextEdit has finished its own painting, which puts the
        // overlay on top of the text and keeps two painters from being active on the viewport at
        // once.
        QPainter painter(viewport());
        m_overlay->paintOverlay(painter, event->rect());
    }
}

void RichEditor::setOverlay(EditorOverlay* overlay) {
    m_overlay = overlay;
    viewport()->update();
}

// Binds the editor to the current document. The old display and both connections go first,
// otherwise a document shown earlier would still move this editor's caret and undo counts. The new
// display is then given the stored settings again.
void RichEditor::attachDocument() {
    delete m_display;
    disconnect(m_undoConnection);
    m_display = new DisplayFormats(document());
    m_display->setDisabledColor(palette().color(QPalette::Disabled, QPalette::Text));
    m_display->setLinkColor(palette().color(QPalette::Link));
    m_display->setZoomPercent(m_zoomPercent);
    m_display->setDetectAddresses(m_detectAddresses);
    disconnect(m_pageConnection);
    m_pageConnection = connect(document(), &QTextDocument::contentsChange, this,
                               &RichEditor::caretToStartOfNewPage);
    m_undoConnection = connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        // undoPageEdit() and redoPageEdit() clear this flag around their work and adjust the
        // counts themselves, so a step taken back is not counted as a new edit.
        if (!m_countingUndo)
            return;
        // The document may keep more steps than the limit; the count is what enforces it. After
        // 150 edits it stands at 100, so canUndo() turns false after 100 undos. A new edit also
        // ends the chance to redo.
        m_undoSteps = std::min(kUndoLimit, m_undoSteps + 1);
        m_redoSteps = 0;
        Q_EMIT undoStateChanged();
    });
    // Edits made before the document was attached are not counted, so canUndo() is false until the
    // next edit.
    resetUndoCounts();
}

void RichEditor::caretToStartOfNewPage(int from, int removed, int added) {
    // A page read into the emptied document (a node switch, a file loaded) arrives as one change
    // that adds all of it, and its insertions carry the caret along to the end. The caret goes
    // back to the top, where the page is shown, before anything asks where it is: asked at the
    // end, it would need the whole page laid out before the page could show.
    const bool wholeNewPage = from == 0 && removed == 0 && added >= document()->characterCount();
    // characterCount() includes the final paragraph mark, so for a page of 10 characters the
    // change must report at least 11 added.
    if (wholeNewPage && textCursor().position() > 0)
        setTextCursor(QTextCursor(document()));
}

void RichEditor::resetUndoCounts() {
    m_undoSteps = 0;
    m_redoSteps = 0;
    Q_EMIT undoStateChanged();
}

// --- content -------------------------------------------------------------------------------

bool RichEditor::loadFile(const QString& path, QString* error) {
    const bool ok = RtfFile::load(path, *document(), error);
    // Loading may itself leave undo steps and counts behind. The stacks are emptied before the
    // counts, because resetUndoCounts() emits undoStateChanged and its listeners may ask canUndo()
    // at once.
    document()->clearUndoRedoStacks();
    resetUndoCounts();
    moveCursor(QTextCursor::Start);
    return ok;
}

bool RichEditor::saveFile(const QString& path, QString* error) const {
    return RtfFile::save(path, *document(), error);
}

QString RichEditor::text() const {
    return RtfFile::plainTextOf(*document());
}

int RichEditor::textLength() const {
    // Leaves out the final paragraph mark that a QTextDocument always has: an empty page counts 1
    // character and has length 0.
    return document()->characterCount() - 1;
}

void RichEditor::appendLines(const QStringList& lines) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // One edit block around the loop makes the added lines a single undo step.
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        // On an empty page the text goes into the paragraph that is already there, so no blank
        // line is left at the top.
        if (!document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
    cursor.endEditBlock();
}

// --- selection -----------------------------------------------------------------------------

int RichEditor::selectionStart() const {
    return textCursor().selectionStart();
}

int RichEditor::selectionLength() const {
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

// Both ends are clamped to the page: with a length of 10, setSelection(8, 5) selects 8 to 10. The
// caret lands at start + length, so a negative length puts it before the anchor.
void RichEditor::setSelection(int start, int length) {
    const int last = textLength();
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichEditor::selectedPlainText() const {
    // A cursor returns paragraph and line breaks as the Unicode separators. Each becomes two
    // characters here, so the result can be longer than selectionLength(): two one-letter
    // paragraphs select 3 positions and give 4 characters.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

bool RichEditor::replaceSelection(const QString& text) {
    if (!selectionEditAllowed())
        return false;
    // This comes after the permission check, because it may change formats and a refused edit must
    // leave the page untouched.
    dropProtectedFromTypingFormat();
    textCursor().insertText(text);
    return true;
}

bool RichEditor::deleteSelection() {
    if (!textCursor().hasSelection() || !selectionEditAllowed())
        return false;
    textCursor().removeSelectedText();
    return true;
}

// --- lines ---------------------------------------------------------------------------------

namespace {

// Lays the document out up to its end, so every block knows its lines.
void ensureLayout(const QTextDocument& document) {
    document.documentLayout()->blockBoundingRect(document.lastBlock());
}

// Lays the document out as far as `block`: a long page shows its top before the rest is laid
// out, and lines near the top are known without waiting for the rest.
void ensureLayoutTo(const QTextBlock& block) {
    block.document()->documentLayout()->blockBoundingRect(block);
}

// Counts a hidden block as no line and any other laid-out block as at least one, so empty
// paragraphs count. The line methods share this rule, which keeps their numbers in step.
int linesOf(const QTextBlock& block) {
    if (!block.isVisible() || !block.layout())
        return 0;
    return std::max(1, block.layout()->lineCount());
}

} // namespace

int RichEditor::lineCount() const {
    // The total needs the layout of the whole page, which makes this more costly on a long page
    // than asking about a line near the top.
    ensureLayout(*document());
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += linesOf(block);
    return count;
}

int RichEditor::lineStart(int line) const {
    if (line < 0)
        return -1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        ensureLayoutTo(block);
        const int lines = linesOf(block);
        if (line < lines) {
            const QTextLayout* layout = block.layout();
            const int offset = layout->lineCount() > 0 ? layout->lineAt(line).textStart() : 0;
            return block.position() + offset;
        }
        line -= lines;
    }
    return -1;
}

QString RichEditor::lineText(int line) const {
    const int start = lineStart(line);
    if (start < 0)
        return {};
    const QTextBlock block = document()->findBlock(start);
    const QTextLayout* layout = block.layout();
    const int offset = start - block.position();
    if (!layout || layout->lineCount() == 0)
        return block.text();
    // lineStart() has already laid this block out, so its lines can be read directly. Their
    // positions count from the start of the block, not of the page.
    const QTextLine textLine = layout->lineForTextPosition(offset);
    return block.text().mid(textLine.textStart(), textLine.textLength());
}

// The reverse of lineStart(): adds up the lines of the blocks before the target, then the line's
// number inside its block, which starts at 0. After a block of 3 lines, a character on the
// target's second line gives 3 + 1 = 4.
int RichEditor::lineOfChar(int position) const {
    const QTextBlock target = document()->findBlock(std::clamp(position, 0, textLength()));
    ensureLayoutTo(target);
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && block != target;
         block = block.next())
        line += linesOf(block);
    const QTextLayout* layout = target.layout();
    if (layout && layout->lineCount() > 0) {
        const QTextLine textLine = layout->lineForTextPosition(position - target.position());
        if (textLine.isValid())
            line += textLine.lineNumber();
    }
    return line;
}

int RichEditor::charAt(const QPoint& viewportPoint) const {
    return cursorForPosition(viewportPoint).position();
}

int RichEditor::caretLine() const {
    return lineOfChar(textCursor().position());
}

// Counts from the start of the line on screen, not of the paragraph: a caret at 25 in a wrapped
// line that starts at 20 is in column 5.
int RichEditor::caretColumn() const {
    return textCursor().position() - lineStart(caretLine());
}

// --- undo ----------------------------------------------------------------------------------

bool RichEditor::canUndo() const {
    // The count applies the limit and the document says whether a step really exists; both must
    // agree.
    return m_undoSteps > 0 && document()->isUndoAvailable();
}
bool RichEditor::canRedo() const {
    return m_redoSteps > 0 && document()->isRedoAvailable();
}

// A handler that wants to change the page must call undoPageEdit(), since calling undo() from it
// would come straight back to the handler.
void RichEditor::undo() {
    if (m_undoHandler)
        m_undoHandler();
    else
        undoPageEdit();
}

void RichEditor::redo() {
    if (m_redoHandler)
        m_redoHandler();
    else
        redoPageEdit();
}

void RichEditor::undoPageEdit() {
    if (!canUndo())
        return;
    m_countingUndo = false;
    QTextEdit::undo();
    m_countingUndo = true;
    // A step moves from one count to the other, so their sum stays the same and redoPageEdit()
    // cannot push the undo count past kUndoLimit.
    --m_undoSteps;
    ++m_redoSteps;
    Q_EMIT undoStateChanged();
}

void RichEditor::redoPageEdit() {
    if (!canRedo())
        return;
    m_countingUndo = false;
    QTextEdit::redo();
    m_countingUndo = true;
    --m_redoSteps;
    ++m_undoSteps;
    Q_EMIT undoStateChanged();
}

// --- options -------------------------------------------------------------------------------

bool RichEditor::wordWrap() const {
    return lineWrapMode() != QTextEdit::NoWrap;
}

void RichEditor::setWordWrap(bool on) {
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichEditor::setZoomPercent(int percent) {
    // The value is stored even without a display, and attachDocument() passes it to the next one.
    m_zoomPercent = std::clamp(percent, 1, 1000);
    if (m_display)
        m_display->setZoomPercent(m_zoomPercent);
}

QColor RichEditor::backgroundColor() const {
    return palette().color(QPalette::Base);
}

// Changes the palette and leaves m_paper alone, so paperColor() still returns the page's own
// colour afterwards.
void RichEditor::setBackgroundColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void RichEditor::setPaperColors(const QColor& paper, const QColor& ink) {
    m_paper = paper;
    m_ink = ink;
    QPalette p = palette();
    // The disabled group keeps its text colour, because attachDocument() reads it as the grey for
    // disabled text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, ink);
    p.setColor(QPalette::Base, paper);
    setPalette(p);
}

void RichEditor::setDetectAddresses(bool on) {
    m_detectAddresses = on;
    if (m_display)
        m_display->setDetectAddresses(on);
}

QString RichEditor::addressAt(int position) const {
    if (position < 0 || position >= textLength())
        return {};
    const QTextBlock block = document()->findBlock(position);
    const int offset = position - block.position();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
            const QTextCharFormat format = fragment.charFormat();
            // A link attribute wins over a detected address. An anchor without a target gives its
            // own text as the address.
            if (format.isAnchor())
                return format.anchorHref().isEmpty() ? fragment.text() : format.anchorHref();
            break;
        }
    }
    if (!m_detectAddresses)
        return {};
    for (const auto& [start, length] : DisplayFormats::findAddresses(block.text()))
        if (offset >= start && offset < start + length)
            return block.text().mid(start, length);
    return {};
}

// --- protected text ------------------------------------------------------------------------

bool RichEditor::editAllowed(int position, int length) const {
    return !TextAttributes::editTouchesProtected(*document(), position, length);
}

// Without a selection the length is 0, which asks about inserting at the caret.
bool RichEditor::selectionEditAllowed() const {
    const QTextCursor cursor = textCursor();
    return editAllowed(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

// New text takes the format at the caret; it must not become protected by standing next to
// protected text.
void RichEditor::dropProtectedFromTypingFormat() {
    QTextCharFormat format = currentCharFormat();
    if (TextAttributes::isProtected(format)) {
        TextAttributes::setProtected(format, false);
        QTextCursor cursor = textCursor();
        cursor.setCharFormat(format);
        if (!cursor.hasSelection())
            setCurrentCharFormat(format);
    }
}

namespace {

// The characters a deleting key removes when nothing is selected.
bool deletionRange(QKeyEvent* event, QTextCursor cursor, int* from, int* to) {
    const int position = cursor.position();
    QTextCursor::MoveOperation move = QTextCursor::NoMove;
    if (event == QKeySequence::Delete || event->key() == Qt::Key_Delete)
        move = QTextCursor::NextCharacter;
    else if (event->key() == Qt::Key_Backspace)
        move = QTextCursor::PreviousCharacter;
    else if (event == QKeySequence::DeleteEndOfWord)
        move = QTextCursor::NextWord;
    else if (event == QKeySequence::DeleteStartOfWord)
        move = QTextCursor::StartOfWord;
    else if (event == QKeySequence::DeleteEndOfLine)
        move = QTextCursor::EndOfBlock;
    else if (event == QKeySequence::DeleteCompleteLine) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        *from = cursor.selectionStart();
        *to = cursor.selectionEnd();
        return true;
    }
    if (move == QTextCursor::NoMove)
        return false;
    // Ctrl+Backspace was matched above as plain Backspace, so its range is widened here from one
    // character to a word.
    if (event->key() == Qt::Key_Backspace && event->modifiers() & Qt::ControlModifier)
        move = QTextCursor::PreviousWord;
    cursor.movePosition(move, QTextCursor::KeepAnchor);
    *from = std::min(position, cursor.position());
    *to = std::max(position, cursor.position());
    return true;
}

bool insertsText(QKeyEvent* event) {
    // These keys are named because the text they carry is a control character, which the isPrint()
    // test below would turn down.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Tab)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool RichEditor::keyEditAllowed(QKeyEvent* event) const {
    const QTextCursor cursor = textCursor();
    // Cutting with nothing selected changes nothing, so it is let through even beside protected
    // text.
    if (event == QKeySequence::Cut)
        return !cursor.hasSelection() || selectionEditAllowed();
    if (event == QKeySequence::Paste || insertsText(event))
        return selectionEditAllowed();
    int from = 0, to = 0;
    // With a selection a deleting key removes the selection, whatever range the key would cover by
    // itself.
    if (deletionRange(event, cursor, &from, &to))
        return cursor.hasSelection() ? selectionEditAllowed() : editAllowed(from, to - from);
    return true;
}

void RichEditor::keyPressEvent(QKeyEvent* event) {
    // Undo and redo are caught before anything else, because QTextEdit's own handling of these
    // keys would pass by the handlers and the step counts. They therefore also run in a read-only
    // editor.
    if (event == QKeySequence::Undo) {
        undo();
        event->accept();
        return;
    }
    if (event == QKeySequence::Redo) {
        redo();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (!keyEditAllowed(event)) {
        event->accept(); // refused without a word
        return;
    }
    if (insertsText(event) || event == QKeySequence::Paste)
        dropProtectedFromTypingFormat();
    QTextEdit::keyPressEvent(event);
}

void RichEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed has an empty commit string and may pass; it is the committing or
    // replacing of text that protected text refuses.
    if ((!event->commitString().isEmpty() || event->replacementLength() != 0) &&
        !selectionEditAllowed()) {
        event->accept();
        return;
    }
    dropProtectedFromTypingFormat();
    QTextEdit::inputMethodEvent(event);
}

// The refusal covers the whole command: when the selection may not be removed, it is not copied to
// the clipboard either.
void RichEditor::cut() {
    if (selectionEditAllowed())
        QTextEdit::cut();
}

void RichEditor::paste() {
    if (selectionEditAllowed()) {
        dropProtectedFromTypingFormat();
        QTextEdit::paste();
    }
}

bool RichEditor::canInsertFromMimeData(const QMimeData* source) const {
    // QTextEdit does not accept a bare image by itself, so without this a copied picture could not
    // be pasted or dropped.
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichEditor::insertFromMimeData(const QMimeData* source) {
    if (!selectionEditAllowed())
        return;
    dropProtectedFromTypingFormat();
    // When HTML is offered as well, it is preferred, since it can hold text around the picture.
    if (source->hasImage() && !source->hasHtml()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull()) {
            static int counter = 0;
            const QString name = QStringLiteral("varnel-pasted:%1").arg(++counter);
            // The image is registered under its name before it is inserted, so the layout finds it
            // when it first asks. The counter is shared by all editors of the running program, so
            // one number is not given out twice.
            document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
            QTextImageFormat format;
            format.setName(name);
            format.setWidth(image.width());
            format.setHeight(image.height());
            textCursor().insertImage(format);
            return;
        }
    }
    // Pasting replaces the selection, so the new content begins where the selection began and ends
    // at the caret afterwards. That is the range whose pictures are adopted.
    const int from = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    if (source->hasFormat(kPicturesFormat))
        adoptPastedPictures(*document(), *source, from, textCursor().position());
}

void RichEditor::pasteHtml(const QMimeData& source) {
    // Only the HTML and the carried pictures are copied over. Without an image in the data,
    // insertFromMimeData() goes past its picture branch to the HTML.
    QMimeData html;
    html.setHtml(source.html());
    if (source.hasFormat(kPicturesFormat))
        html.setData(kPicturesFormat, source.data(kPicturesFormat));
    insertFromMimeData(&html);
}

QMimeData* RichEditor::createMimeDataFromSelection() const {
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    if (const QByteArray pictures =
            picturesBetween(*document(), cursor.selectionStart(), cursor.selectionEnd());
        !pictures.isEmpty())
        data->setData(kPicturesFormat, pictures);
    return data;
}

void RichEditor::dragMoveEvent(QDragMoveEvent* event) {
    QTextEdit::dragMoveEvent(event);
    const int position = cursorForPosition(event->position().toPoint()).position();
    // Ignoring the move shows the person, while still dragging, that the text cannot be dropped
    // there.
    if (!editAllowed(position, 0))
        event->ignore();
}

void RichEditor::dropEvent(QDropEvent* event) {
    const int position = cursorForPosition(event->position().toPoint()).position();
    // Moving text within the editor also deletes it at its old place, so the selection must be
    // editable as well as the drop point. A copy, or text from elsewhere, needs the drop point
    // alone.
    const bool movesOwnText = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (!editAllowed(position, 0) || (movesOwnText && !selectionEditAllowed())) {
        event->ignore();
        return;
    }
    QTextEdit::dropEvent(event);
}

// --- mouse ---------------------------------------------------------------------------------

void RichEditor::mousePressEvent(QMouseEvent* event) {
    // Remembered so that the release can tell a click from a drag that began elsewhere.
    m_pressedAddress = addressAt(charAt(event->position().toPoint()));
    m_pressedButton = event->button();
    QTextEdit::mousePressEvent(event);
}

void RichEditor::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    if (!m_autoWordSelection || !(event->buttons() & Qt::LeftButton))
        return;
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // Widen the selection to whole words, keeping its direction.
    const bool forward = cursor.position() > cursor.anchor();
    // In "hello world", a drag from 2 to 8 grows to 0 to 11. Dragged backwards it covers the same
    // words, with the anchor at 11 and the caret at 0.
    QTextCursor start(document());
    start.setPosition(cursor.selectionStart());
    start.movePosition(QTextCursor::StartOfWord);
    QTextCursor end(document());
    end.setPosition(cursor.selectionEnd());
    end.movePosition(QTextCursor::EndOfWord);
    cursor.setPosition(forward ? start.position() : end.position());
    cursor.setPosition(forward ? end.position() : start.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichEditor::mouseReleaseEvent(QMouseEvent* event) {
    const QString address = addressAt(charAt(event->position().toPoint()));
    // Decided before QTextEdit handles the release, which may clear a selection that was pressed
    // on and make it look like a plain click.
    const bool click = !address.isEmpty() && address == m_pressedAddress &&
                       event->button() == m_pressedButton && !textCursor().hasSelection();
    QTextEdit::mouseReleaseEvent(event);
    m_pressedAddress.clear();
    // The signal comes last, when the mouse state is already cleared, so a receiver may show
    // another page straight away.
    if (click)
        Q_EMIT linkClicked(address, event->button());
}
