#pragma once

class QTextEdit;

// The operations the shell and the edit commands need from the editor control beyond what every
// QTextEdit offers: the caret's line and column as laid out on screen, and the zoom in percent.
// They work on any QTextEdit, so the commands run on the plain text edit of a bare window too.
namespace EditorAccess {

// 0-based line (as laid out, wrapped lines counted) and column of the caret.
int caretLine(const QTextEdit& editor);
int caretColumn(const QTextEdit& editor);

// The zoom of the text in percent (100 = natural size).
int zoomPercent(const QTextEdit& editor);
// Sets the zoom; values below 1 are refused (the zoom stays as it was).
void setZoomPercent(QTextEdit& editor, int percent);

} // namespace EditorAccess
