#pragma once

class QString;
class QTextEdit;

// The operations the shell and the edit commands need from the editor control beyond what every
// QTextEdit offers. The page editor (RichEditor) provides them itself: it counts lines as laid
// out, zooms, selects whole words and refuses edits of protected text. On any other text edit
// (a bare window in a tool or test) they fall back to the plain text edit's means.
namespace EditorAccess {

// 0-based line (as laid out, wrapped lines counted) and column of the caret.
int caretLine(const QTextEdit& editor);
int caretColumn(const QTextEdit& editor);

// The zoom of the text in percent (100 = natural size).
int zoomPercent(const QTextEdit& editor);
// Sets the zoom; values below 1 are refused (the zoom stays as it was).
void setZoomPercent(QTextEdit& editor, int percent);

bool canUndo(const QTextEdit& editor);
bool canRedo(const QTextEdit& editor);

// Automatic word selection: a selection made with the mouse widens to whole words.
bool autoWordSelection(const QTextEdit& editor);
void setAutoWordSelection(QTextEdit& editor, bool on);

// Edits of the selection; false when the editor refuses them (protected text).
bool deleteSelection(QTextEdit& editor);
bool replaceSelection(QTextEdit& editor, const QString& text);

} // namespace EditorAccess
