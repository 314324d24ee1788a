#pragma once

#include "editing/StyleStore.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Prompter;
class QComboBox;
class QTextDocument;
class QTextEdit;

// The paragraph styles in the main window: the style box of the style tool bar (filled from
// the style store, applying the picked style, showing the style of the text at the caret), the
// Style Manager, the Paragraph and Format Text dialogs, and the style "Normal" of an empty page.
class StyleCommands : public QObject {
    Q_OBJECT
public:
    struct Editor {
        // The page editor (null while there is none).
        std::function<QTextEdit*()> editor;
        // Marks the document modified and runs the editor change step.
        std::function<void()> markModified;
        // Gives the editor the focus and refreshes the command states.
        std::function<void()> focusEditor;
        // Parent of the dialogs.
        QWidget* dialogParent = nullptr;
    };

    StyleCommands(QComboBox& styleBox, Prompter& prompter, Editor editor,
                  StyleStore store = StyleStore(), QObject* parent = nullptr);

    // Clears the style box and fills it with the stored names, nothing selected.
    void fillStyleBox();
    // Applies the stored style `name` to the editor's selection and paragraph as one undo step.
    void ApplyStyle(const QString& name);
    // Selects in the style box the stored style that matches the text at the caret, or nothing.
    void ShowCurrentStyle();
    // The style "Normal" for the empty page of a node without text (no undo step).
    void applyNormalStyle(QTextDocument& page);

    // The commands FormatStyleManager, FormatPara and FormatText.
    void FormatStyleManagerExecute();
    void FormatParaExecute();
    void FormatTextExecute();

    const StyleStore& store() const { return m_store; }

private:
    void styleBoxActivated(int index);

    QPointer<QComboBox> m_styleBox;
    Prompter& m_prompter;
    Editor m_editor;
    StyleStore m_store;
};
