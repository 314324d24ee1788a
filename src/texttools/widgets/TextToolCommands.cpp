#include "texttools/widgets/TextToolCommands.h"

#include "formats/TextAttributes.h"
#include "texttools/StringUtils.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"

#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace TextToolCommands {

namespace {

using Transformation = std::function<std::optional<QString>(const QString&)>;

bool touchesProtected(const QTextEdit* editor) {
    const QTextCursor cursor = editor->textCursor();
    return TextAttributes::editTouchesProtected(*editor->document(), cursor.selectionStart(),
                                                cursor.selectionEnd() - cursor.selectionStart());
}

// Runs `transform` on a non-empty selection that holds no protected text; no value from it means
// "leave the text alone".
bool applyToSelection(QTextEdit* editor, const Transformation& transform) {
    const QString selection = selectedPlainText(editor);
    if (selection.isEmpty() || touchesProtected(editor))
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

constexpr QChar kPicture = QChar::ObjectReplacementCharacter;

QTextCharFormat formatAt(QTextCursor cursor, int position) {
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void removeRange(QTextCursor& cursor, int from, int to) {
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The format new text takes: that of the first replaced character that is not a picture, else
// that before the replaced part; never a picture's or a protected one.
QTextCharFormat textFormatFor(QTextCursor cursor, int from, const QString& replaced) {
    QTextCharFormat format;
    qsizetype index = 0;
    while (index < replaced.size() && replaced.at(index) == kPicture)
        ++index;
    if (index < replaced.size()) {
        format = formatAt(cursor, from + static_cast<int>(index));
    } else {
        cursor.setPosition(from);
        format = cursor.charFormat();
    }
    if (format.isImageFormat()) {
        QTextCharFormat text;
        text.setFont(format.font());
        text.setForeground(format.foreground());
        format = text;
    }
    TextAttributes::setProtected(format, false);
    return format;
}

// Same length, no picture moved: each changed character keeps the format of the one it
// replaces, so a case change keeps bold and italic words.
bool replaceCharacterWise(QTextCursor& cursor, int from, const QString& old, const QString& now) {
    if (old.size() != now.size())
        return false;
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (old.at(i) != now.at(i) && (old.at(i) == kPicture || now.at(i) == kPicture))
            return false;
    }
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (old.at(i) == now.at(i))
            continue;
        const int position = from + static_cast<int>(i);
        const QTextCharFormat format = formatAt(cursor, position);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QString(now.at(i)), format);
    }
    return true;
}

// Puts `now` in place of `old` at `from`. The pictures of `old` are put back, in order, where
// `now` holds the picture character, so a command never turns a picture into a bare character.
void replaceWholesale(QTextCursor& cursor, int from, const QString& old, const QString& now) {
    QList<QTextCharFormat> pictures;
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (old.at(i) == kPicture)
            pictures.append(formatAt(cursor, from + static_cast<int>(i)));
    }
    const QTextCharFormat format = textFormatFor(cursor, from, old);
    removeRange(cursor, from, from + static_cast<int>(old.size()));
    const QStringList pieces = now.split(kPicture);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0 && !pictures.isEmpty())
            cursor.insertText(QString(kPicture), pictures.takeFirst());
        if (!pieces.at(i).isEmpty())
            cursor.insertText(pieces.at(i), format);
    }
}

// Replaces only what changed: a trimmed text loses its ends, else the part between what `old`
// and `now` share at their start and end is replaced.
void replaceChangedPart(QTextCursor& cursor, int start, const QString& old, const QString& now) {
    if (const qsizetype inside = old.indexOf(now); !now.isEmpty() && inside >= 0) {
        removeRange(cursor, start + static_cast<int>(inside + now.size()),
                    start + static_cast<int>(old.size()));
        removeRange(cursor, start, start + static_cast<int>(inside));
        return;
    }
    const qsizetype shortest = std::min(old.size(), now.size());
    qsizetype head = 0;
    while (head < shortest && old.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shortest - head && old.at(old.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    const QString oldPart = old.mid(head, old.size() - head - tail);
    const QString newPart = now.mid(head, now.size() - head - tail);
    const int from = start + static_cast<int>(head);
    if (!replaceCharacterWise(cursor, from, oldPart, newPart))
        replaceWholesale(cursor, from, oldPart, newPart);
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
    const QString old = selectedPlainText(editor);
    cursor.beginEditBlock();
    // Only a selection whose text matches its positions character for character is patched in
    // place; a selection of table cells is replaced whole.
    if (!cursor.hasComplexSelection() && old.size() == cursor.selectionEnd() - start)
        replaceChangedPart(cursor, start, old, plain);
    else
        cursor.insertText(plain);
    cursor.endEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(plain.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

bool changeCase(QTextEdit* editor, TChangeCaseDlg* dialog) {
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const TextCommands::CaseMode mode = dialog->chosenMode();
    if (mode == TextCommands::CaseMode::None)
        return false;
    return applyToSelection(editor,
                            [mode](const QString& s) { return TextCommands::ChangeCase(s, mode); });
}

bool joinLines(QTextEdit* editor) {
    return applyToSelection(editor, [](const QString& s) -> std::optional<QString> {
        QString joined = TextCommands::JoinLines(s);
        if (joined.isEmpty())
            return std::nullopt;
        return joined;
    });
}

bool reformatLines(QTextEdit* editor) {
    return applyToSelection(editor, always(TextCommands::ReformatLines));
}

bool removeBlankLines(QTextEdit* editor) {
    return applyToSelection(editor, always(TextCommands::RemoveBlankLines));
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
    return applyToSelection(editor,
                            [key](const QString& s) { return TextCommands::ScrambleText(s, key); });
}

bool decrypt(QTextEdit* editor, int key) {
    return applyToSelection(
        editor, [key](const QString& s) { return TextCommands::UnscrambleText(s, key); });
}

bool sort(QTextEdit* editor) {
    return applyToSelection(editor, always(TextCommands::SortLines));
}

bool evaluate(QTextEdit* editor) {
    return evaluateOrSayWhy(editor, nullptr);
}

bool evaluateOrSayWhy(QTextEdit* editor, QString* why) {
    return applyToSelection(
        editor, [why](const QString& s) { return TextCommands::EvaluateSelection(s, why); });
}

} // namespace TextToolCommands
