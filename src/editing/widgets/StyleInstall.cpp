/*
 * Makes the StyleCommands object and ties it to the main window through command handlers, a start
 * hook and signals. The main window is its parent and owns it, so the returned reference and the
 * pointers captured in the lambdas hold until the window destroys it. Box and caret are kept in
 * step by calling ShowCurrentStyle after each event that may change either.
 */
#include "StyleInstall.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/StyleCommands.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"

#include <QComboBox>

StyleCommands& installStyles(WindowContext& context, NodePages& pages) {
    auto* styles =
        new StyleCommands(*context.window.shell().toolBars().cboStyles(), context.prompter,
                          context.editor, StyleStore(), &context.window);
    context.commands.setHandler(QStringLiteral("FormatStyleManager"),
                                [styles] { styles->FormatStyleManagerExecute(); });
    context.commands.setHandler(QStringLiteral("FormatPara"),
                                [styles] { styles->FormatParaExecute(); });
    context.commands.setHandler(QStringLiteral("FormatText"),
                                [styles] { styles->FormatTextExecute(); });
    context.window.startAndClose().fillStyleBox = [styles] {
        // The order matters: filling clears the selection of the box, and the second call then
        // selects the style at the caret again.
        styles->fillStyleBox();
        styles->ShowCurrentStyle();
    };

    // The page is filled while the node is loaded, before the editor shows it.
    QObject::connect(&pages, &NodePages::emptyPageCreated, styles, &StyleCommands::applyNormalStyle,
                     Qt::DirectConnection);
    // Preferences may have written the style "Normal" (the page font) into the store.
    QObject::connect(&context.window, &TfrmBrindle::preferencesChanged, styles, [styles] {
        styles->fillStyleBox();
        styles->ShowCurrentStyle();
    });
    // A new document's Root shows it at once, before the caret moves.
    QObject::connect(&context.session, &DocumentSession::documentReset, styles,
                     &StyleCommands::ShowCurrentStyle);
    // The caret is followed only if the editor exists by the time this runs.
    if (RichEditor* editor = context.editor.editor()) {
        QObject::connect(editor, &QTextEdit::cursorPositionChanged, styles,
                         &StyleCommands::ShowCurrentStyle);
        // A selection can be dropped while the caret stays where it is, which
        // cursorPositionChanged does not report.
        QObject::connect(editor, &QTextEdit::selectionChanged, styles,
                         &StyleCommands::ShowCurrentStyle);
    }
    return *styles;
}
