#pragma once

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

// What the selection of the editor reads as. A flag reads as set only when the whole selection
// has it (with a caret: the format typed text would get).
struct SelectionFormat {
    QString fontName;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    bool disabled = false;
    bool protect = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor textColor;  // invalid: the automatic (window-text) colour
    QColor background; // invalid: no highlight
};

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

    static SelectionFormat readSelection(const QTextEdit& editor);

    // The operations behind the commands, on the given editor.
    enum StyleFlag { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    static int styleSet(const SelectionFormat& format);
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
    void toggleFlagCommand(bool (*read)(const SelectionFormat&), void (*write)(QTextEdit&, bool));
    void chooseTextColor();
    void chooseBackground();
    void chooseFont();
    void applySizeBox();
    RichEditor* editor() const;

    CommandTable& m_table;
    EditorContext& m_editor;
    Prompter& m_prompter;
    QSpinBox* m_sizeBox = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    QFontComboBox* m_fontBox = nullptr;
    std::function<QList<QImage>()> m_nodeIcons;
};
