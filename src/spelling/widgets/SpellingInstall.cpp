/*
 * Creates the spelling service and connects it to the window's commands, its start and close
 * steps, the live marks, the mouse hint and the document session. Little happens during the call
 * itself: most of the work is left in callbacks that run later. Those callbacks hold the context,
 * or parts of it, by reference, so it must outlive them. The service, marks and hint view belong
 * to the window as their parent, while the command object lives as long as a handler shares it.
 */
#include "SpellingInstall.h"

#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/SpellingMarks.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"
#include "spelling/SpellingService.h"
#include "spelling/widgets/SpellCheckCommands.h"
#include "spelling/widgets/SpellingHintView.h"

#include <QSet>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace {

// The name under which the choice is stored; under another name, choices already saved would no
// longer be found.
const QString kLiveSpellingKey = QStringLiteral("LiveSpelling");
const QString kLiveSpellingCommand = QStringLiteral("ToolsLiveSpelling");

std::shared_ptr<SpellCheckCommands> makeCommands(WindowContext& context,
                                                 SpellingService& spelling) {
    TfrmBrindle& window = context.window;
    // The values fill the fields of Window by position. Several callbacks have the same type, so
    // two in the wrong order would still compile.
    return std::make_shared<SpellCheckCommands>(SpellCheckCommands::Window{
        spelling, context.prompter, context.editor.dialogParent(),
        [&context] { return context.editor.editor(); },
        [&context] { context.editor.focusEditor(); }, [&window] { window.shell().editorChange(); },
        [&context] { context.session.setModified(true); },
        [&window](int percent) {
            window.shell().statusBar().setGaugeEnabled(true);
            window.setProgress(percent);
        },
        [&window] {
            window.setProgress(-1);
            window.shell().statusBar().setGaugeEnabled(false);
        }});
}

void installMarks(WindowContext& context, SpellingService& spelling) {
    RichEditor* editor = context.window.editor();
    // Without an editor there is nothing to mark, and the live spelling command gets no handler.
    if (!editor)
        return;
    auto* marks = new SpellingMarks(*editor, spelling, context.prompter, &context.window);
    marks->setEditorMenu(&context.window.shell().popEditor());
    CommandTable& commands = context.commands;
    // The start value, the command and the settings reader all go through this one function, so
    // the marks and the command's check mark change together.
    const auto show = [marks, &commands](bool on) {
        marks->setEnabled(on);
        commands.setCommandChecked(kLiveSpellingCommand, on);
    };
    commands.setHandler(kLiveSpellingCommand, [marks, show] { show(!marks->isEnabled()); });
    // On until the settings are read; the reader's default is also true, so a missing entry leaves
    // it on.
    show(true);
    TfrmBrindle::StartAndClose& steps = context.window.startAndClose();
    steps.settingsReaders.push_back(
        [show](QSettings& settings) { show(settings.value(kLiveSpellingKey, true).toBool()); });
    // Asks the marks when the settings are written, so the last toggle is what gets saved.
    steps.settingsWriters.push_back(
        [marks](QSettings& settings) { settings.setValue(kLiveSpellingKey, marks->isEnabled()); });
}

} // namespace

void installSpelling(WindowContext& context) {
    auto* spelling = new SpellingService(&context.window);
    spelling->setObjectName(QStringLiteral("spellingService"));
    // Read on a worker thread: the window shows without waiting for the dictionary.
    context.window.startAndClose().loadSpellingLists = [spelling] { spelling->startLoading(); };

    // One object serves both commands and the closing step, so stopRunning() sees a check started
    // by either command.
    const std::shared_ptr<SpellCheckCommands> commands = makeCommands(context, *spelling);
    context.commands.setHandler(QStringLiteral("ToolsSpellCheck"),
                                [commands] { commands->ToolsSpellCheckExecute(); });
    context.commands.setHandler(QStringLiteral("ToolsSpellSelection"),
                                [commands] { commands->ToolsSpellSelectionExecute(); });
    // Closing the window ends a running check first.
    context.window.startAndClose().stopRunningWork.push_back(
        [commands] { return commands->stopRunning(); });
    installMarks(context, *spelling);
    // The document's language: read when a document opens or is made, and when its properties
    // change. A language without an installed dictionary is said once, naming the package.
    auto told = std::make_shared<QSet<QString>>();
    // Shared, like the set above, because each connection below keeps its own copy of the
    // function; plain values would let the copies drift apart.
    auto readFrom = std::make_shared<QString>(); // the workspace the language was read from
    const auto followDocument = [&context, spelling, told, readFrom] {
        *readFrom = context.session.workDir();
        QString error;
        // The message text is the key: two documents that fail with the same message give one
        // warning, a different message gives another.
        if (spelling->useDocumentLanguage(*readFrom, &error) || told->contains(error))
            return;
        told->insert(error);
        // The warning waits for the event loop, so the session finishes its signal first; with the
        // window as context it is dropped if the window is gone by then.
        QTimer::singleShot(0, &context.window,
                           [&context, error] { context.prompter.warning(error); });
    };
    // The caption changes with every node switch and rename too: only another workspace (a
    // document opened or made) is read again.
    QObject::connect(&context.session, &DocumentSession::captionChanged, spelling,
                     [&context, readFrom, followDocument] {
                         if (context.session.workDir() != *readFrom)
                             followDocument();
                     });
    // These two signals read the language again even in the same workspace, where it may have
    // changed.
    QObject::connect(&context.session, &DocumentSession::documentReset, spelling, followDocument);
    QObject::connect(&context.session, &DocumentSession::documentPropertiesChanged, spelling,
                     followDocument);
    if (RichEditor* editor = context.window.editor())
        new SpellingHintView(*editor, *spelling, context.window.shell().statusBar(),
                             &context.window);
}
