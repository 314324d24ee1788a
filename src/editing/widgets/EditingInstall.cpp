/*
 * Creates the editing and formatting command objects for a window and joins the latter to the tool
 * bar's font boxes and the editor.
 */
#include "EditingInstall.h"

#include "document/DocumentSession.h"
#include "editing/widgets/EditCommands.h"
#include "editing/widgets/FormatCommands.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"

FormatCommands& installEditing(WindowContext& context) {
    // The window owns both command objects as their parent. The warning function refers to
    // `context`, which must therefore outlive it.
    new EditCommands(
        context.commands, context.editor, context.session.history(),
        [&context](const QString& message) { context.prompter.warning(message); }, &context.window);
    auto* format =
        new FormatCommands(context.commands, context.editor, context.prompter, &context.window);
    ToolBars& toolBars = context.window.shell().toolBars();
    format->connectBoxes(*toolBars.cboFonts(), *toolBars.seFontSize());
    if (RichEditor* editor = context.editor.editor())
        format->attachEditor(*editor);
    return *format;
}
