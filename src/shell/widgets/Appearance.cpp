/*
 * Switches the application palette and the editor's page colours together. apply() picks either
 * the built-in dark palette or the desktop's remembered one, sets it for the whole application,
 * and then recolours the page of the window's editor, if it has one. The page follows the chosen
 * palette except for Paper, which is black on white under any desktop.
 */
#include "Appearance.h"

#include "editing/widgets/RichEditor.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QApplication>

namespace Appearance {

namespace {

// Captured on the first call, which must come before the application's palette is replaced;
// otherwise a dark palette would be remembered as the desktop's. apply() therefore calls this
// first.
const QPalette& desktopPalette() {
    static const QPalette palette = QApplication::palette();
    return palette;
}

} // namespace

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x80, 0x80, 0x80);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Midlight, QColor(0x3e, 0x3e, 0x3e));
    p.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    // setColor() without a group sets the role for all groups, so the greyed texts have to be set
    // after the general colours or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

bool isDark(const QPalette& palette) {
    // For the dark palette above this compares 43 with 230, so it is dark; equal lightness counts
    // as not dark.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void apply(TfrmBrindle& window, PageColours colours) {
    const QPalette& desktop = desktopPalette();
    const QPalette wanted = colours == PageColours::Dark ? darkPalette() : desktop;
    // Setting a palette notifies the widgets, so an unchanged one is not set again.
    if (QApplication::palette() != wanted)
        QApplication::setPalette(wanted);
    RichEditor* editor = window.editor();
    if (editor == nullptr)
        return;
    // A background that differs from the paper belongs to the node. Both values must be read
    // before the paper changes: a yellow node on white paper is noticed here and gets its yellow
    // back below, while a plain one takes the new paper colour.
    const bool nodeColour = editor->backgroundColor() != editor->paperColor();
    const QColor background = editor->backgroundColor();
    if (colours == PageColours::Paper)
        editor->setPaperColors(Qt::white, Qt::black);
    else
        editor->setPaperColors(wanted.color(QPalette::Base), wanted.color(QPalette::Text));
    if (nodeColour) // the shown node's own background stays
        editor->setBackgroundColor(background);
}

} // namespace Appearance
