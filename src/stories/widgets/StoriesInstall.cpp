#include "StoriesInstall.h"

#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "formats/RtfFile.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"
#include "stories/StoryTemplates.h"
#include "stories/widgets/TfrmAddStory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeView>

namespace {

// The template node commands and the key each carries: its template is the key + ".rtf".
constexpr std::pair<const char*, const char*> kTemplateCommands[] = {
    {"AddScene", "scene"},
    {"AddPlotline", "plotline"},
    {"AddCharacterSketch", "sketch"},
    {"AddCharacterBiography", "biography"},
    {"AddWorldFantasy", "fantasy"},
    {"AddWorldSciFi", "Scifi"},
    {"AddReview", "review"},
};

QStandardItem* selectedNode(WindowContext& context) {
    QTreeView* tree = context.window.tvBrowser();
    if (!tree->selectionModel() || !tree->selectionModel()->hasSelection())
        return nullptr;
    return context.session.tree().itemFromIndex(tree->currentIndex());
}

// Writes the page the editor shows to the file of the node it belongs to (the save made when a
// node is left), so that adding nodes never loses what was typed.
void storeShownPage(DocumentSession& session) {
    const int id = session.currentNodeId();
    if (id == DocumentSession::kNoCurrentNode || !session.tree().findById(id) ||
        !QDir().mkpath(session.workDir()))
        return;
    RtfFile::save(session.nodeFilePath(id, QStringLiteral(".rtf")), session.textPage());
}

// A node a command has just made is selected, shown in the tree (its branch open) and its page
// loaded.
void showNewNode(WindowContext& context, QStandardItem* node) {
    if (!node)
        return;
    QTreeView* tree = context.window.tvBrowser();
    const QModelIndex index = context.session.tree().indexFromItem(node);
    tree->scrollTo(index);
    tree->setCurrentIndex(index);
}

// AA_Story_Add.
void addStory(WindowContext& context) {
    TfrmAddStory dialog(context.editor.dialogParent());
    if (dialog.exec() == QDialog::Accepted) {
        TfrmBrindle& window = context.window;
        window.setBusy(true);
        StructureChange change(context.session,
                               QCoreApplication::translate("StoriesInstall", "Add Story"));
        StoryTemplates::TemplateNodeMaker maker(context.session, window.templatesDir());
        QStandardItem* story = StoryTemplates::buildStory(maker, dialog.options(),
                                                          [&window] { window.processEvents(); });
        window.setBusy(false);
        change.commit();
        showNewNode(context, story);
        maker.report();
    }
    context.editor.markModified();
    context.editor.focusEditor();
}

// AddScene2Click: every template item of the Stories menu, told apart by its key.
void AddScene2Click(WindowContext& context, const QString& key) {
    DocumentSession& session = context.session;
    QStandardItem* added = StoryTemplates::addTemplateNodeFor(
        session, context.window.templatesDir(), key, selectedNode(context),
        [&session] { storeShownPage(session); });
    showNewNode(context, added);
    if (RichEditor* editor = context.editor.editor())
        editor->document()->setModified(true);
    context.editor.markModified();
    context.editor.focusEditor();
}

} // namespace

void installStories(WindowContext& context) {
    context.commands.setHandler(QStringLiteral("AA_Story_Add"), [&context] { addStory(context); });
    for (const auto& [name, key] : kTemplateCommands) {
        const QString templateKey = QString::fromLatin1(key);
        context.commands.setHandler(QString::fromLatin1(name), [&context, templateKey] {
            AddScene2Click(context, templateKey);
        });
    }
}
