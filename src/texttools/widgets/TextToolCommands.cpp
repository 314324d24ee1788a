#include "texttools/widgets/TextToolCommands.h"

#include "texttools/StringUtils.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"

#include <QTextCursor>
#include <QTextEdit>

#include <optional>

namespace TextToolCommands {

namespace {

using Transformation = std::function<std::optional<QString>(const QString&)>;

// Runs `transform` on a non-empty selection; no value from it means "leave the text alone".
bool applyToSelection(QTextEdit* editor, const Transformation& transform) {
    const QString selection = selectedPlainText(editor);
    if (selection.isEmpty())
        return false;
    const std::optional<QString> result = transform(selection);
    if (!result)
        return false;
    replaceSelection(editor, *result);
    return true;
}

Transformation always(QString (*function)(const QString&)) {
    return [function](const QString& s) { return std::optional<QString>(function(s)); };
}

} // namespace

QString selectedPlainText(const QTextEdit* editor) {
    QString text = editor->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void replaceSelection(QTextEdit* editor, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');

    QTextCursor cursor = editor->textCursor();
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(plain);
    cursor.endEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(plain.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

bool changeCase(QTextEdit* editor, TChangeCaseDlg* dialog) {
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const CaseMode mode = dialog->chosenMode();
    if (mode == CaseMode::None)
        return false;
    return applyToSelection(editor, [mode](const QString& s) { return ChangeCase(s, mode); });
}

bool joinLines(QTextEdit* editor) {
    return applyToSelection(editor, [](const QString& s) -> std::optional<QString> {
        QString joined = JoinLines(s);
        if (joined.isEmpty())
            return std::nullopt;
        return joined;
    });
}

bool reformatLines(QTextEdit* editor) {
    return applyToSelection(editor, always(ReformatLines));
}

bool removeBlankLines(QTextEdit* editor) {
    return applyToSelection(editor, always(RemoveBlankLines));
}

bool trimAll(QTextEdit* editor) {
    return applyToSelection(editor, always(StringUtils::Trim));
}

bool trimLeft(QTextEdit* editor) {
    return applyToSelection(editor, always(StringUtils::TrimLeft));
}

bool trimRight(QTextEdit* editor) {
    return applyToSelection(editor, always(StringUtils::TrimRight));
}

bool reverse(QTextEdit* editor) {
    return applyToSelection(editor, always(StringUtils::ReverseText));
}

bool encrypt(QTextEdit* editor, int key) {
    return applyToSelection(editor, [key](const QString& s) { return ScrambleText(s, key); });
}

bool decrypt(QTextEdit* editor, int key) {
    return applyToSelection(editor, [key](const QString& s) { return UnscrambleText(s, key); });
}

bool sort(QTextEdit* editor) {
    return applyToSelection(editor, always(SortLines));
}

bool evaluate(QTextEdit* editor) {
    return applyToSelection(editor, EvaluateSelection);
}

} // namespace TextToolCommands
