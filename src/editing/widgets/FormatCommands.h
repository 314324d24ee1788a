#pragma once

#include "editing/TextFormatting.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CommandTable;
class EditorContext;
class RichEditor;
class Prompter;
class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QTextEdit;

// The character and paragraph formatting commands of the editor: the style toggles (which write
// the four style flags as one set), hidden, disabled and protected, text and background colour,
// the font dialog, the alignments, bullets, word wrap and word selection, the font-name and size
// boxes of the style tool bar, the character table on Alt+Scroll Lock and the insertion of every
// node icon on Alt+Num Lock.
class FormatCommands : public QObject {
    Q_OBJECT
public:
    FormatCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                   QObject* parent = nullptr);

    // The font-name and size boxes of the style tool bar.
    void connectBoxes(QFontComboBox& fonts, QSpinBox& size);
    // Watches the editor's keys (Alt+Scroll Lock, Alt+Num Lock); call for every new editor.
    void attachEditor(RichEditor& editor);
    // The pictures of the node icon list; `InsertAll` is connected once they are known.
    void setNodeIcons(std::function<QList<QImage>()> icons);

    // What the selection of the editor reads as (TextFormatting's reading of its cursor): a
    // flag reads as set only when the whole selection has it (with a caret: the format typed
    // text would get).
    static TextFormatting::CharacterAttributes readSelection(const QTextEdit& editor);
    // The alignment of the paragraph that holds the caret (Qt::AlignLeft, AlignRight,
    // AlignHCenter or AlignJustify).
    static Qt::Alignment readAlignment(const QTextEdit& editor);

    // The operations behind the commands, on the given editor.
    enum StyleFlag { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    static int styleSet(const TextFormatting::CharacterAttributes& format);
    // Reads the style set and writes it back whole with `flag` flipped.
    static void toggleStyle(QTextEdit& editor, StyleFlag flag);
    static void writeStyleSet(QTextEdit& editor, int flags);
    static void setHidden(QTextEdit& editor, bool on);
    static void setDisabled(QTextEdit& editor, bool on);
    static void setProtected(QTextEdit& editor, bool on);
    static void setTextColor(QTextEdit& editor, const QColor& colour);  // invalid: automatic
    static void setBackground(QTextEdit& editor, const QColor& colour); // invalid: none
    static void setFontName(QTextEdit& editor, const QString& name);
    static void setFontSize(QTextEdit& editor, int points);
    static void setAlignment(QTextEdit& editor, Qt::Alignment alignment);
    // Bullets on every paragraph of the selection; a left indent below 10 points becomes 10.
    static void setBullets(QTextEdit& editor);
    // The left indent of the caret's paragraph in whole points (the other lines' indent,
    // counted from the first line's).
    static int leftIndentPoints(const QTextEdit& editor);
    static void setLeftIndentPoints(QTextEdit& editor, int points);
    static void insertCharacterTable(RichEditor& editor);
    static void insertImages(QTextEdit& editor, const QList<QImage>& images);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    void chooseTextColor();
    void chooseBackground();
    void chooseFont();
    void applySizeBox();
    // Notes whether the size box is being stepped by its arrows or typed into.
    void followSizeBoxInput(const QEvent& event);
    RichEditor* editor() const;

    CommandTable& m_table;
    EditorContext& m_editor;
    Prompter& m_prompter;
    QSpinBox* m_sizeBox = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    // The size box was last used with its arrows (buttons, arrow keys, wheel), not by typing.
    bool m_sizeStepping = false;
    QFontComboBox* m_fontBox = nullptr;
    std::function<QList<QImage>()> m_nodeIcons;
};
