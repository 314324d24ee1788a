#pragma once

#include <QString>

#include <functional>

class QTextEdit;
class QWidget;
class TChangeCaseDlg;

// The text commands of the editor: each reads the selection as plain text and replaces it with
// the transformed text as one undo step, leaving the new text selected.
namespace TextToolCommands {

// The selection as plain text, paragraph breaks as LF.
QString selectedPlainText(const QTextEdit* editor);
// Puts `text` in place of the selection (CR LF, CR and LF become paragraph breaks) as one undo
// step and selects it.
void replaceSelection(QTextEdit* editor, const QString& text);

// Each returns whether it replaced the selection. An empty selection does nothing.
bool changeCase(QTextEdit* editor, TChangeCaseDlg* dialog); // shows the dialog modally
bool joinLines(QTextEdit* editor);
bool reformatLines(QTextEdit* editor);
bool removeBlankLines(QTextEdit* editor);
bool trimAll(QTextEdit* editor);
bool trimLeft(QTextEdit* editor);
bool trimRight(QTextEdit* editor);
bool reverse(QTextEdit* editor);
bool encrypt(QTextEdit* editor, int key);
bool decrypt(QTextEdit* editor, int key);
bool sort(QTextEdit* editor);
// Replaces the selection by the value of its arithmetic; false (the selection kept, `why` saying
// why when it is no arithmetic) otherwise.
bool evaluate(QTextEdit* editor);
bool evaluateOrSayWhy(QTextEdit* editor, QString* why);

} // namespace TextToolCommands
