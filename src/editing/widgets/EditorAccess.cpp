#include "EditorAccess.h"

#include "editing/widgets/RichEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

namespace EditorAccess {

namespace {

constexpr char kZoomProperty[] = "zoomPercent";
constexpr char kBaseSizeProperty[] = "zoomBasePointSize";

// The number of lines `block` takes on screen (one before it is laid out).
int linesOf(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    return layout != nullptr && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

int caretLine(const QTextEdit& editor) {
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

int caretColumn(const QTextEdit& editor) {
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
    if (const auto* rich = qobject_cast<const RichEditor*>(&editor))
        return rich->zoomPercent();
    const QVariant zoom = editor.property(kZoomProperty);
    return zoom.isValid() ? zoom.toInt() : 100;
}

void setZoomPercent(QTextEdit& editor, int percent) {
    if (percent < 1 || percent == zoomPercent(editor))
        return;
    if (auto* rich = qobject_cast<RichEditor*>(&editor)) {
        rich->setZoomPercent(percent); // scales every size, also text with a size of its own
        return;
    }
    // A plain text edit scales the document's default font; text with a size of its own keeps it.
    QVariant base = editor.property(kBaseSizeProperty);
    if (!base.isValid()) {
        base = editor.document()->defaultFont().pointSizeF();
        editor.setProperty(kBaseSizeProperty, base);
    }
    QFont font = editor.document()->defaultFont();
    font.setPointSizeF(qMax(1.0, base.toReal() * percent / 100.0));
    editor.document()->setDefaultFont(font);
    editor.setProperty(kZoomProperty, percent);
}

} // namespace EditorAccess
