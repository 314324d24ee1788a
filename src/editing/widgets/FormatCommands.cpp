/*
 * Carries out the formatting commands on the page editor's selection. Character changes meet in
 * modifySelection, which rewrites each stretch with its own changed format; paragraph changes walk
 * the blocks of the selection. Command handlers look up the current editor, apply the change, mark
 * the page as modified and give the editor the focus back, while the dialog commands mark it only
 * after a choice was made. The size box needs an event filter as well, because its value signal
 * alone does not tell a step from typing.
 */
#include "FormatCommands.h"

#include "editing/CharacterTable.h"
#include "editing/ColorValue.h"
#include "editing/widgets/RichEditor.h"
#include "formats/TextAttributes.h"
#include "platform/Prompter.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/WindowContext.h"

#include <QAction>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cmath>

namespace {

// Block lengths are layout units: pixels at 96 dots per inch.
using TextAttributes::kUnitsPerPoint;
using TextFormatting::kBulletIndentPoints;

// Asks for the underline style, not the plain underline flag, so that every kind of underline
// counts, wavy or dotted ones too.
bool isUnderlined(const QTextCharFormat& format) {
    return format.underlineStyle() != QTextCharFormat::NoUnderline;
}

// Rewrites the format of every stretch of the selection (or the typing format at a caret) as
// one undo step.
void modifySelection(QTextEdit& editor, const std::function<void(QTextCharFormat&)>& change) {
    QTextCursor cursor = editor.textCursor();
    // With only a caret there is no text to rewrite; the changed format applies to what is typed
    // next.
    if (!cursor.hasSelection()) {
        QTextCharFormat format = editor.currentCharFormat();
        change(format);
        editor.setCurrentCharFormat(format);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The stretches are collected before anything is written, because setting a format can split
    // or join fragments and upset the iteration.
    QList<QPair<int, int>> ranges;
    QList<QTextCharFormat> formats;
    QTextDocument& document = *editor.document();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection: with 5 to 12 selected, a fragment from 0 to 8
            // gives 5 to 8 and the next one, from 8 to 20, gives 8 to 12.
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from < to) {
                ranges.append({from, to});
                formats.append(fragment.charFormat());
            }
        }
    }
    QTextCursor writer(&document);
    writer.beginEditBlock();
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        // setCharFormat replaces the whole format, so each stretch starts from its own: making a
        // mixed selection red keeps one word bold and another italic. The separate writer cursor
        // leaves the editor's selection alone.
        QTextCharFormat format = formats[i];
        change(format);
        writer.setPosition(ranges[i].first);
        writer.setPosition(ranges[i].second, QTextCursor::KeepAnchor);
        writer.setCharFormat(format);
    }
    writer.endEditBlock();
}

bool whole(const QString& text, int* value) {
    // Spaces around the number are accepted. When the text is no whole number, `value` becomes 0
    // and the result is false.
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

FormatCommands::FormatCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                               QObject* parent)
    : QObject(parent), m_table(table), m_editor(editor), m_prompter(prompter) {
    connectCommands();
}

RichEditor* FormatCommands::editor() const {
    return m_editor.editor();
}

TextFormatting::CharacterAttributes FormatCommands::readSelection(const QTextEdit& editor) {
    return TextFormatting::readCharacters(editor.textCursor());
}

Qt::Alignment FormatCommands::readAlignment(const QTextEdit& editor) {
    QTextCursor caret = editor.textCursor();
    // Dropping the selection leaves the caret's own position, so in a selection over several
    // paragraphs the one holding the caret decides.
    caret.clearSelection();
    switch (TextFormatting::readParagraph(caret).alignment) {
    case TextFormatting::AlignRight:
        return Qt::AlignRight;
    case TextFormatting::AlignCenter:
        return Qt::AlignHCenter;
    case TextFormatting::AlignJustify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

int FormatCommands::styleSet(const TextFormatting::CharacterAttributes& format) {
    return (format.bold ? Bold : 0) | (format.italic ? Italic : 0) |
           (format.underline ? Underline : 0) | (format.strikeOut ? StrikeOut : 0);
}

void FormatCommands::toggleStyle(QTextEdit& editor, StyleFlag flag) {
    // Flips one bit of the set that was read: bold and italic with Bold toggled leaves italic. All
    // four styles are then written to the whole selection, not just the toggled one.
    writeStyleSet(editor, styleSet(readSelection(editor)) ^ flag);
}

void FormatCommands::writeStyleSet(QTextEdit& editor, int flags) {
    modifySelection(editor, [flags](QTextCharFormat& format) {
        TextFormatting::setStyleSet(format, flags & Bold, flags & Italic, flags & Underline,
                                    flags & StrikeOut);
    });
}

void FormatCommands::setHidden(QTextEdit& editor, bool on) {
    modifySelection(editor, [on](QTextCharFormat& f) { TextAttributes::setHidden(f, on); });
}

void FormatCommands::setDisabled(QTextEdit& editor, bool on) {
    modifySelection(editor, [on](QTextCharFormat& f) { TextAttributes::setDisabled(f, on); });
}

void FormatCommands::setProtected(QTextEdit& editor, bool on) {
    modifySelection(editor, [on](QTextCharFormat& f) { TextAttributes::setProtected(f, on); });
}

void FormatCommands::setTextColor(QTextEdit& editor, const QColor& colour) {
    // An invalid colour stands for the automatic one: the property is removed, so the text follows
    // the editor's palette again.
    modifySelection(editor, [colour](QTextCharFormat& format) {
        if (colour.isValid())
            format.setForeground(colour);
        else
            format.clearForeground();
    });
}

void FormatCommands::setBackground(QTextEdit& editor, const QColor& colour) {
    modifySelection(editor, [colour](QTextCharFormat& format) {
        if (colour.isValid())
            format.setBackground(colour);
        else
            format.clearBackground();
    });
}

void FormatCommands::setFontName(QTextEdit& editor, const QString& name) {
    modifySelection(editor, [name](QTextCharFormat& format) { format.setFontFamilies({name}); });
}

void FormatCommands::setFontSize(QTextEdit& editor, int points) {
    // A size of 0 (or below) keeps the text readable: the smallest size the editor draws.
    const qreal size = qMax(1, points);
    modifySelection(editor, [size](QTextCharFormat& format) { format.setFontPointSize(size); });
}

void FormatCommands::setAlignment(QTextEdit& editor, Qt::Alignment alignment) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    QTextCursor cursor = editor.textCursor();
    // Merging changes only the alignment and keeps the margins, indents and list of each selected
    // paragraph.
    cursor.mergeBlockFormat(format);
}

int FormatCommands::leftIndentPoints(const QTextEdit& editor) {
    const QTextBlockFormat format = editor.textCursor().blockFormat();
    // The left indent is stored as a negative first-line indent, so the sign is turned. The small
    // addend keeps a rounding error from costing a point: 9.9999999 must give 10, not 9.
    return static_cast<int>(std::floor(-format.textIndent() / kUnitsPerPoint + 1e-6));
}

void FormatCommands::setLeftIndentPoints(QTextEdit& editor, int points) {
    QTextCursor cursor = editor.textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor writer(editor.document());
    writer.beginEditBlock();
    // The comparison includes `end`, so a caret at the very start of a paragraph still reaches
    // that paragraph. A selection that ends there includes it too.
    for (QTextBlock block = editor.document()->findBlock(start);
         block.isValid() && block.position() <= end; block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // The first line stays where it is; the other lines move.
        const qreal firstLine = format.leftMargin() + format.textIndent();
        // With a margin of 40 and a text indent of -10 the first line stands at 30. An indent
        // worth 20 units gives a text indent of -20 and a margin of 50, and the first line is
        // still at 30.
        format.setTextIndent(-points * kUnitsPerPoint);
        format.setLeftMargin(firstLine + points * kUnitsPerPoint);
        writer.setPosition(block.position());
        writer.setBlockFormat(format);
    }
    writer.endEditBlock();
}

void FormatCommands::setBullets(QTextEdit& editor) {
    QTextCursor cursor = editor.textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument& document = *editor.document();
    QTextCursor writer(&document);
    writer.beginEditBlock();
    // The list that further paragraphs join. It starts empty and follows the latest bulleted
    // paragraph met, so bullets already there are continued.
    QTextList* bullets = nullptr;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const qreal leftIndent = -format.textIndent();
        // Only a smaller indent is widened to make room for the bullet; a larger one is kept. The
        // 0.01 allows for rounding, so an indent that already fits is not rewritten.
        if (leftIndent < kBulletIndentPoints * kUnitsPerPoint - 0.01) {
            const qreal firstLine = format.leftMargin() + format.textIndent();
            format.setTextIndent(-kBulletIndentPoints * kUnitsPerPoint);
            format.setLeftMargin(firstLine + kBulletIndentPoints * kUnitsPerPoint);
        }
        writer.setPosition(block.position());
        // Must come before the list changes below: list membership is part of the block format,
        // and this copy still names the old list, so writing it later would undo the move.
        writer.setBlockFormat(format);
        QTextList* current = block.textList();
        // A paragraph that already has a disc bullet stays in its list, so running the command
        // again does not remove bullets. With three paragraphs of which the second is bulleted,
        // the first gets a new list and the third joins the second's.
        if (current != nullptr && current->format().style() == QTextListFormat::ListDisc) {
            bullets = current;
            continue;
        }
        // A paragraph from a list of another style, such as a numbered one, leaves it first.
        if (current != nullptr)
            current->remove(block);
        if (bullets == nullptr) {
            QTextListFormat listFormat;
            listFormat.setStyle(QTextListFormat::ListDisc);
            // One list indent, as pages read from RTF have: the bullet is drawn in that indent,
            // before the first line. Without it the bullet would stand left of the page.
            listFormat.setIndent(1);
            // createList takes in the paragraph at the writer's position, set above, so this one
            // needs no add.
            bullets = writer.createList(listFormat);
        } else {
            bullets->add(block);
        }
    }
    writer.endEditBlock();
}

void FormatCommands::insertCharacterTable(RichEditor& editor) {
    editor.replaceSelection(CharacterTable::text());
}

void FormatCommands::insertImages(QTextEdit& editor, const QList<QImage>& images) {
    QTextCursor cursor = editor.textCursor();
    // All the images make one undo step.
    cursor.beginEditBlock();
    for (const QImage& image : images) {
        // Only the first image finds a selection to replace; the following ones go in after it. An
        // empty list of images leaves the selection untouched.
        cursor.removeSelectedText();
        cursor.insertImage(image);
    }
    cursor.endEditBlock();
    // `cursor` is a copy, so the editor's caret is moved behind the last image here.
    editor.setTextCursor(cursor);
}

void FormatCommands::connectCommands() {
    // Takes a plain function pointer, so only static methods and lambdas without captures fit.
    // Marking and focusing are done here for all of them; the operations themselves do neither.
    const auto onEditor = [this](void (*operation)(QTextEdit&)) {
        return [this, operation] {
            if (QTextEdit* target = editor()) {
                operation(*target);
                m_editor.markModified();
                m_editor.focusEditor();
            }
        };
    };
    m_table.setHandler(QStringLiteral("FormatBold"),
                       onEditor([](QTextEdit& e) { toggleStyle(e, Bold); }));
    m_table.setHandler(QStringLiteral("FormatItalic"),
                       onEditor([](QTextEdit& e) { toggleStyle(e, Italic); }));
    m_table.setHandler(QStringLiteral("FormatUnderline"),
                       onEditor([](QTextEdit& e) { toggleStyle(e, Underline); }));
    m_table.setHandler(QStringLiteral("formatHidden"),
                       onEditor([](QTextEdit& e) { setHidden(e, !readSelection(e).hidden); }));
    m_table.setHandler(QStringLiteral("FormatDisabled"),
                       onEditor([](QTextEdit& e) { setDisabled(e, !readSelection(e).disabled); }));
    m_table.setHandler(QStringLiteral("formatProtected"),
                       onEditor([](QTextEdit& e) { setProtected(e, !readSelection(e).protect); }));
    m_table.setHandler(QStringLiteral("FormatAlignLeft"),
                       onEditor([](QTextEdit& e) { setAlignment(e, Qt::AlignLeft); }));
    m_table.setHandler(QStringLiteral("FormatAlignCenter"),
                       onEditor([](QTextEdit& e) { setAlignment(e, Qt::AlignHCenter); }));
    m_table.setHandler(QStringLiteral("FormatAlignRight"),
                       onEditor([](QTextEdit& e) { setAlignment(e, Qt::AlignRight); }));
    m_table.setHandler(QStringLiteral("FormatAlignFull"),
                       onEditor([](QTextEdit& e) { setAlignment(e, Qt::AlignJustify); }));
    m_table.setHandler(QStringLiteral("FormatBullets"), onEditor(&FormatCommands::setBullets));
    m_table.setHandler(QStringLiteral("FormatFontColor"), [this] { chooseTextColor(); });
    m_table.setHandler(QStringLiteral("formatBackground"), [this] { chooseBackground(); });
    m_table.setHandler(QStringLiteral("FormatFont"), [this] { chooseFont(); });
    // Word wrap and word selection change how the editor behaves, not the page, so neither marks
    // it as modified.
    m_table.setHandler(QStringLiteral("ToolsWordWrap"), [this] {
        if (QTextEdit* target = editor())
            target->setLineWrapMode(target->lineWrapMode() == QTextEdit::NoWrap
                                        ? QTextEdit::WidgetWidth
                                        : QTextEdit::NoWrap);
        m_editor.focusEditor();
    });
    m_table.setHandler(QStringLiteral("ToolsWordSelection"), [this] {
        if (RichEditor* target = editor())
            target->setAutoWordSelection(!target->autoWordSelection());
        m_editor.focusEditor();
    });
}

void FormatCommands::chooseTextColor() {
    QTextEdit* target = editor();
    if (target == nullptr)
        return;
    const QColor current = ColorValue::toColor(readSelection(*target).textColor);
    // Without a stored colour the dialog starts from the palette's text colour. That colour must
    // be compared with the choice below, or accepting the dialog unchanged would store it as a
    // fixed colour.
    const QColor shown = current.isValid() ? current : target->palette().color(QPalette::Text);
    const std::optional<QColor> chosen = m_prompter.chooseColor(shown);
    if (chosen && chosen->isValid()) {
        // Keeping the automatic colour unchanged leaves it automatic.
        setTextColor(*target, !current.isValid() && *chosen == shown ? QColor() : *chosen);
        m_editor.markModified();
    }
    m_editor.focusEditor();
}

void FormatCommands::chooseBackground() {
    QTextEdit* target = editor();
    if (target == nullptr)
        return;
    const QColor current = ColorValue::toColor(readSelection(*target).background);
    // As for the text colour, but starting from the palette's base colour; choosing that same
    // colour while none is stored clears the background.
    const QColor shown = current.isValid() ? current : target->palette().color(QPalette::Base);
    const std::optional<QColor> chosen = m_prompter.chooseColor(shown);
    if (chosen && chosen->isValid()) {
        setBackground(*target, !current.isValid() && *chosen == shown ? QColor() : *chosen);
        m_editor.markModified();
    }
    m_editor.focusEditor();
}

void FormatCommands::chooseFont() {
    QTextEdit* target = editor();
    if (target == nullptr)
        return;
    const TextFormatting::CharacterAttributes current = readSelection(*target);
    QFont font(current.fontName);
    // QFont does not accept a point size of 0 or less.
    font.setPointSize(qMax(1, current.pointSize));
    font.setBold(current.bold);
    font.setItalic(current.italic);
    font.setUnderline(current.underline);
    font.setStrikeOut(current.strikeOut);
    if (const std::optional<QFont> chosen = m_prompter.chooseFont(font)) {
        const QFont result = *chosen;
        modifySelection(*target, [&result](QTextCharFormat& format) {
            format.setFontFamilies({result.family()});
            // A font sized in pixels has no positive point size; each stretch then keeps the size
            // it had.
            format.setFontPointSize(result.pointSizeF() > 0 ? result.pointSizeF()
                                                            : format.fontPointSize());
            format.setFontWeight(result.weight());
            format.setFontItalic(result.italic());
            format.setFontStrikeOut(result.strikeOut());
            // The underline is touched only when it is switched on or off, so a stretch with
            // another kind of underline keeps that kind when the font alone changes.
            if (result.underline() != isUnderlined(format))
                TextFormatting::setUnderlineKind(format, result.underline() ? 1 : 0);
        });
        m_editor.markModified();
    }
    m_editor.focusEditor();
}

void FormatCommands::connectBoxes(QFontComboBox& fonts, QSpinBox& size) {
    m_fontBox = &fonts;
    m_sizeBox = &size;
    // `activated` comes only when the person picks an entry, so showing the selection's font in
    // the box does not write it back to the text.
    connect(&fonts, &QComboBox::activated, this, [this] {
        if (QTextEdit* target = editor()) {
            setFontName(*target, m_fontBox->currentFont().family());
            m_editor.markModified();
        }
        m_editor.focusEditor();
    });
    // A click into the size box (or Return in it) applies its number; so does every step of
    // its arrows (buttons, arrow keys, wheel). Typed digits wait for the click or Return.
    m_sizeEdit = size.findChild<QLineEdit*>();
    if (m_sizeEdit != nullptr) {
        m_sizeEdit->installEventFilter(this);
        connect(m_sizeEdit, &QLineEdit::returnPressed, this, &FormatCommands::applySizeBox);
    }
    // The filter sees an input event before the box handles it, so m_sizeStepping is already set
    // when valueChanged follows. Typing 14 clears it with the key 1, and neither 1 nor 14 is
    // applied; the Up key sets it, and the new value is applied at once.
    size.installEventFilter(this);
    connect(&size, &QSpinBox::valueChanged, this, [this] {
        if (m_sizeStepping)
            applySizeBox();
    });
}

void FormatCommands::followSizeBoxInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        // Any other key clears the flag again, so typing after a step waits for Return or a click.
        m_sizeStepping = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                         key == Qt::Key_PageDown;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_sizeStepping = true;
        break;
    default:
        break;
    }
}

void FormatCommands::applySizeBox() {
    QTextEdit* target = editor();
    if (target == nullptr || m_sizeEdit == nullptr)
        return;
    int points = 0;
    // The typed text counts first. If it is no whole number, a step uses the box's value;
    // otherwise the size is 0, which setFontSize raises to 1.
    if (!whole(m_sizeEdit->text(), &points))
        points = m_sizeStepping && m_sizeBox != nullptr ? m_sizeBox->value() : 0;
    setFontSize(*target, points);
    m_editor.markModified();
}

void FormatCommands::attachEditor(RichEditor& target) {
    // Leads to eventFilter, which handles the Alt key combinations of the editor.
    target.installEventFilter(this);
}

void FormatCommands::setNodeIcons(std::function<QList<QImage>()> icons) {
    m_nodeIcons = std::move(icons);
    // InsertAll gets its handler here, not in connectCommands, since it needs the icon source.
    // `icons` must not be empty: it is called at each run, so the images are those of that moment.
    m_table.setHandler(QStringLiteral("InsertAll"), [this] {
        if (QTextEdit* target = editor()) {
            insertImages(*target, m_nodeIcons());
            m_editor.markModified();
        }
    });
}

bool FormatCommands::eventFilter(QObject* watched, QEvent* event) {
    // Returning false here and for the line edit lets the box handle the event as usual; the
    // filter only watches.
    if (m_sizeBox != nullptr && watched == m_sizeBox) {
        followSizeBoxInput(*event);
        return false;
    }
    // Acts on the release of the button, so a click into the number applies it.
    if (m_sizeEdit != nullptr && watched == m_sizeEdit &&
        event->type() == QEvent::MouseButtonRelease) {
        applySizeBox();
        return false;
    }
    // Key presses count only when they come from the editor that is current now.
    if (event->type() != QEvent::KeyPress || watched != editor())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::AltModifier))
        return false;
    if (key->key() == Qt::Key_ScrollLock) {
        insertCharacterTable(*editor());
        m_editor.markModified();
        return true;
    }
    if (key->key() == Qt::Key_NumLock) {
        // Goes through the table, so the key does the same as the command. Returning true keeps
        // the key from the editor.
        m_table.run(QStringLiteral("InsertAll"));
        return true;
    }
    return false;
}
