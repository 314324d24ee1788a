/*
 * Connects the reference tools to the window. Four are registered as handlers by command name, the
 * thesaurus directly on its toolbar action. The tools that can change the text pass their answer
 * to finish, which marks the document and returns the focus. The handlers hold references to the
 * editor, prompter, window and session, so these must outlive them.
 */
#include "reference/widgets/ReferenceInstall.h"

#include "reference/widgets/ReferenceCommands.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"
#include "shell/widgets/WindowContext.h"

#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingService.h"

#include <QAction>

namespace {

// The end of a command: a changed document is marked modified, then the editor gets the focus.
void finish(EditorContext& editor, bool changed) {
    // A cancelled tool must not leave the document marked as modified; the focus goes back either
    // way.
    if (changed)
        editor.markModified();
    editor.focusEditor();
}

} // namespace

void installReferenceTools(WindowContext& context, const QString& thesaurusLibrary) {
    EditorContext& editor = context.editor;
    Prompter& prompter = context.prompter;
    TfrmBrindle& window = context.window;

    context.commands.setHandler(QStringLiteral("ToolsNameLookup"), [&editor, &prompter] {
        ReferenceCommands::nameLookup(editor.dialogParent(), prompter, editor.editor());
        finish(editor, false);
    });
    context.commands.setHandler(QStringLiteral("ToolsLingua"), [&editor, &prompter] {
        finish(editor, ReferenceCommands::lingua(editor.dialogParent(), prompter, editor.editor()));
    });
    // The search tool is not given the editor, so there is no change to mark.
    context.commands.setHandler(QStringLiteral("ToolsSearchTool"), [&editor, &window] {
        ReferenceCommands::searchTool(editor.dialogParent(),
                                      [&window](bool on) { window.shell().setBusy(on); });
    });
    context.commands.setHandler(QStringLiteral("ToolsCalc"), [&editor, &window] {
        // The value is one of the window's settings, so it survives between sessions.
        double& value = window.settings().calculatorValue;
        // An accepted result is written straight into the settings through this reference.
        finish(editor,
               ReferenceCommands::calculator(editor.dialogParent(), editor.editor(), value));
    });

    QAction* btnWW = window.shell().toolBars().btnWW();
    btnWW->setProperty("varnelPending", false);
    DocumentSession& session = context.session;
    // btnWW is also the context object, so the connection ends with the action. The library name
    // is captured by value because the parameter is gone once installation returns.
    QObject::connect(
        btnWW, &QAction::triggered, btnWW, [&editor, &prompter, &session, thesaurusLibrary] {
            // The thesaurus of the document's language, its words' stems from the
            // same language's dictionary.
            QString language = SpellingLanguages::documentLanguage(session.workDir());
            // The language is worked out at each click, so a change to the document's language
            // counts from the next lookup.
            if (language.isEmpty())
                language = SpellingLanguages::defaultLanguage(SpellingService::builtInListsShip());
            // Creating this opens no dictionary; that waits until the forms of a word are asked
            // for.
            const auto stems = [language](const QString& word) {
                return ReferenceCommands::dictionaryForms(language, word);
            };
            finish(editor,
                   ReferenceCommands::thesaurus(editor.dialogParent(), prompter, editor.editor(),
                                                thesaurusLibrary, language, stems));
        });
}
