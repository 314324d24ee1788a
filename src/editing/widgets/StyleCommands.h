#pragma once

#include "editing/StyleStore.h"

#include <QObject>
#include <QPointer>

class EditorContext;
class Prompter;
class QComboBox;
class QTextDocument;

// The paragraph styles in the main window: the style box of the style tool bar (filled from
// the style store, applying the picked style, showing the style of the text at the caret), the
// Style Manager, the Paragraph and Format Text dialogs, and the style "Normal" of an empty page.
class StyleCommands : public QObject {
    Q_OBJECT
public:
    StyleCommands(QComboBox& styleBox, Prompter& prompter, EditorContext& editor,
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
    EditorContext& m_editor;
    StyleStore m_store;
};
