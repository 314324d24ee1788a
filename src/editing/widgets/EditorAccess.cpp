/*
 * Answers questions about a text edit and changes it, whether or not it is the page editor. Each
 * function first tries a cast to RichEditor and hands the work over when it succeeds. Otherwise it
 * works on the QTextEdit and its document, and keeps zoom and word selection as dynamic properties
 * of the widget, so that state lives and dies with the editor.
 */
#include "EditorAccess.h"

#include "editing/widgets/RichEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace EditorAccess {

namespace {

constexpr char kZoomProperty[] = "zoomPercent";
constexpr char kBaseSizeProperty[] = "zoomBasePointSize";
constexpr char kWordSelectionProperty[] = "autoWordSelection";

// Null for a text edit that is not a RichEditor, which sends the caller to its fallback.
const RichEditor* pageEditor(const QTextEdit& editor) {
    return qobject_cast<const RichEditor*>(&editor);
}

RichEditor* pageEditor(QTextEdit& editor) {
    return qobject_cast<RichEditor*>(&editor);
}

// The number of lines `block` takes on screen (one before it is laid out).
int linesOf(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    return layout != nullptr && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

// Adds up the lines of the visible blocks before the caret, then the caret's line within its own
// block. With blocks of 3 and 2 lines ahead and the caret on the second line of the next, the
// result is 3 + 2 + 1 = 6.
int caretLine(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->caretLine();
    const QTextCursor cursor = editor.textCursor();
    const QTextBlock current = cursor.block();
    int line = 0;
    for (QTextBlock block = editor.document()->begin(); block.isValid() && block != current;
         block = block.next())
        line += block.isVisible() ? linesOf(block) : 0;
    const QTextLayout* layout = current.layout();
    if (layout != nullptr && layout->lineCount() > 0) {
        const QTextLine inBlock = layout->lineForTextPosition(cursor.positionInBlock());
        if (inBlock.isValid())
            line += inBlock.lineNumber();
    }
    return line;
}

// Counts from the start of the wrapped line: position 45 in a block whose second line starts at 40
// gives column 5. Before layout it counts from the start of the block.
int caretColumn(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->caretColumn();
    const QTextCursor cursor = editor.textCursor();
    const QTextLayout* layout = cursor.block().layout();
    if (layout != nullptr && layout->lineCount() > 0) {
        const QTextLine inBlock = layout->lineForTextPosition(cursor.positionInBlock());
        if (inBlock.isValid())
            return cursor.positionInBlock() - inBlock.textStart();
    }
    return cursor.positionInBlock();
}

int zoomPercent(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->zoomPercent();
    const QVariant zoom = editor.property(kZoomProperty);
    return zoom.isValid() ? zoom.toInt() : 100;
}

void setZoomPercent(QTextEdit& editor, int percent) {
    if (percent < 1 || percent == zoomPercent(editor))
        return;
    if (auto* page = pageEditor(editor)) {
        page->setZoomPercent(percent);
        return;
    }
    // A plain text edit scales the document's default font; text with a size of its own keeps it.
    QVariant base = editor.property(kBaseSizeProperty);
    // The unzoomed size is stored at the first zoom, so later ones do not build on each other:
    // from 10 points, 200 percent gives 20 and then 50 percent gives 5, not 10.
    if (!base.isValid()) {
        base = editor.document()->defaultFont().pointSizeF();
        editor.setProperty(kBaseSizeProperty, base);
    }
    QFont font = editor.document()->defaultFont();
    font.setPointSizeF(qMax(1.0, base.toReal() * percent / 100.0));
    editor.document()->setDefaultFont(font);
    // Keeps the percentage asked for, even where the size was held at 1 point.
    editor.setProperty(kZoomProperty, percent);
}

bool canUndo(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->canUndo();
    return editor.document()->isUndoAvailable();
}

bool canRedo(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->canRedo();
    return editor.document()->isRedoAvailable();
}

bool autoWordSelection(const QTextEdit& editor) {
    if (const auto* page = pageEditor(editor))
        return page->autoWordSelection();
    // A property that was never set reads as false.
    return editor.property(kWordSelectionProperty).toBool();
}

void setAutoWordSelection(QTextEdit& editor, bool on) {
    if (auto* page = pageEditor(editor))
        page->setAutoWordSelection(on);
    else
        editor.setProperty(kWordSelectionProperty, on);
}

bool deleteSelection(QTextEdit& editor) {
    if (auto* page = pageEditor(editor))
        return page->deleteSelection();
    QTextCursor cursor = editor.textCursor();
    // An empty selection also gives false, as nothing was deleted.
    if (!cursor.hasSelection())
        return false;
    cursor.removeSelectedText();
    return true;
}

bool replaceSelection(QTextEdit& editor, const QString& text) {
    if (auto* page = pageEditor(editor))
        return page->replaceSelection(text);
    // insertText replaces the selection, or inserts at the caret when there is none.
    editor.textCursor().insertText(text);
    return true;
}

} // namespace EditorAccess
