/*
 * Connects the property dialogs and the word and character counts to their commands. One dialog
 * class serves three uses: an article's properties, the document's properties and a view of
 * related articles. Each use reads its values from files in the session's work directory, fills
 * the dialog and runs it; the first two write back after OK, while the related view writes
 * nothing. A related row activated in a dialog can switch the current node while that dialog is
 * still open, so code after exec() must not assume that the node is unchanged.
 */
#include "PropertiesInstall.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/StructureHistory.h"
#include "editing/ColorValue.h"
#include "editing/TextStatistics.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/TfrmTopicProp.h"
#include "formats/ArticleProperties.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/NameCheck.h"
#include "platform/AppSettings.h"
#include "platform/Prompter.h"
#include "shell/MainWindowSettings.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingService.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTreeView>

namespace {

QString noArticleShown() {
    return QCoreApplication::translate(
        "PropertiesInstall", "No article is shown: choose one in the tree to see its properties.");
}

// The four defaults, read from the settings store each time a dialog opens.
PropertyDefaults readDefaults() {
    MainWindowSettings settings;
    settings.load(*AppSettings::general());
    // The values are matched by position, so their order has to follow the fields of
    // PropertyDefaults; two swapped strings would still compile.
    return {settings.defaultAuthor, settings.defaultEMail, settings.defaultHomePage,
            settings.defaultSource};
}

QStandardItem* selectedNode(WindowContext& context) {
    const QModelIndex index = context.window.tvBrowser()->currentIndex();
    // The view's index goes to the tree model as it is, so the view has to show that model
    // directly, without a proxy in between.
    return index.isValid() ? context.session.tree().itemFromIndex(index) : nullptr;
}

// Lines as the editor lays them out; an empty last line is not counted.
int laidOutLines(const RichEditor& editor) {
    int lines = editor.lineCount();
    const QTextBlock last = editor.document()->lastBlock();
    // A block's length counts its separator, so an empty paragraph has length 1. Three laid-out
    // lines of which the last is an empty paragraph count as 2. The block count test keeps a
    // wholly empty page from losing its single line.
    if (lines > 0 && last.length() <= 1 && editor.document()->blockCount() > 1)
        --lines;
    return lines;
}

TfrmTopicProp::Statistics statisticsOf(WindowContext& context) {
    TfrmTopicProp::Statistics s;
    // The text figures come from the editor and the node figures from the tree's selection, and
    // either half can be missing; its fields then keep the defaults of Statistics.
    if (const RichEditor* editor = context.editor.editor()) {
        const QString text = editor->text();
        const QString selected = editor->selectedPlainText();
        s.totalLines = laidOutLines(*editor);
        s.totalWords = StringUtils::CountWords(text);
        s.totalCharacters = TextStatistics::CountCharacters(text);
        s.selectedWords = StringUtils::CountWords(selected);
        s.selectedCharacters = TextStatistics::CountCharacters(selected);
        s.selectedLines = TextStatistics::lineCount(selected);
    }
    if (const QStandardItem* node = selectedNode(context)) {
        const NodeTreeModel& tree = context.session.tree();
        s.nodeSelected = true;
        s.nodeTitle = node->text();
        s.nodeIndex = TextStatistics::nodeIndex(tree, node);
        s.subnodeCount = TextStatistics::CountSubnodes(node);
        s.totalNodes = tree.nodeCount() - 1;
    }
    return s;
}

void connectRelatedRows(TfrmTopicProp& dialog, WindowContext& context, NodePages& pages) {
    QObject::connect(
        &dialog, &TfrmTopicProp::relatedArticleActivated, &dialog,
        [&context, &pages](const QString& id) {
            bool ok = false;
            // Spaces around the number are allowed: " 12 " selects node 12, while "12a" or an
            // empty text is reported with the text as it was given.
            const int nodeId = id.trimmed().toInt(&ok, 10);
            if (!ok) {
                context.prompter.error(
                    QStringLiteral("'") + id +
                    QCoreApplication::translate("PropertiesInstall", "' is not a valid node id."));
                return;
            }
            // The open pages are stored before the selection moves to another node.
            pages.StoreCurrentPages();
            pages.SelectNodeById(nodeId);
        });
}

void editProperties(WindowContext& context, NodePages& pages) {
    DocumentSession& session = context.session;
    // The id is taken once and used for every read and write below, so the answers go to the node
    // the dialog was opened for even if a related row has switched to another one.
    const int nodeId = session.currentNodeId();
    if (nodeId == DocumentSession::kNoCurrentNode) {
        context.prompter.information(noArticleShown());
        return;
    }
    const QString path = PropertyFiles::nodePropertyPath(session.workDir(), nodeId);
    TfrmTopicProp dialog(TfrmTopicProp::Use::Article, session.tree(), &context.prompter,
                         context.editor.dialogParent());
    dialog.setProperties(PropertyFiles::readArticle(path, readDefaults()));
    dialog.setStatistics(statisticsOf(context));
    // Kept for two purposes: to fill the dialog and to tell after OK whether the manuscript fields
    // were changed at all.
    const ManuscriptFields fieldsBefore = ManuscriptFieldFiles::readNode(session, nodeId);
    const QStringList statuses = ManuscriptFieldFiles::documentStatuses(session);
    dialog.setManuscript(fieldsBefore, statuses, NameCheck::castTitles(session));
    // Lets the dialog look up the fields of any node by its id; the file is read at the time of
    // the call.
    dialog.fieldsOf = [&session](int id) {
        return PropertyFiles::readFields(PropertyFiles::nodePropertyPath(session.workDir(), id));
    };
    connectRelatedRows(dialog, context, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ArticleProperties properties = dialog.properties();
    QString error;
    if (!PropertyFiles::writeArticle(path, properties, &error)) {
        context.prompter.error(error);
        return;
    }
    // The manuscript fields change as one step Undo takes back (the other properties stay).
    const ManuscriptFields fields = dialog.manuscript();
    if (fields != fieldsBefore) {
        // The change is opened before the node is written and committed after it. A failed write
        // returns before commit(), and unchanged fields open no step at all.
        StructureChange change(
            session, QCoreApplication::translate("PropertiesInstall", "Manuscript Fields"),
            {nodeId});
        if (!ManuscriptFieldFiles::writeNode(session, nodeId, fields, &error)) {
            context.prompter.error(error);
            return;
        }
        change.commit();
        // A status typed anew joins the document's list.
        if (!fields.status.isEmpty() && !statuses.contains(fields.status) &&
            !ManuscriptFieldFiles::setDocumentStatuses(
                session, statuses + QStringList{fields.status}, &error))
            context.prompter.error(error);
    }
    if (RichEditor* editor = context.editor.editor())
        editor->setBackgroundColor(
            ColorValue::toColor(ColorParts::PackColor(properties.background)));
    // The indicator belongs to the node now shown, so it is enabled only if that is still the
    // edited node. The file test matches the one in showRelatedArticles(), which opens nothing
    // without a property file.
    context.window.shell().statusBar().setRelatedIndicatorEnabled(
        session.currentNodeId() == nodeId && QFileInfo::exists(path));
    context.editor.markModified();
    context.editor.focusEditor();
}

void fileProperties(WindowContext& context) {
    DocumentSession& session = context.session;
    const QString path = PropertyFiles::documentPropertyPath(session.workDir());
    TfrmTopicProp dialog(TfrmTopicProp::Use::Document, session.tree(), &context.prompter,
                         context.editor.dialogParent());
    ArticleProperties shown;
    // Fills only the document part of the article properties; the fields that only articles have
    // keep their defaults.
    static_cast<DocumentProperties&>(shown) = PropertyFiles::readDocument(path, readDefaults());
    dialog.setProperties(shown);
    // Passed to both language calls, so the list and the default are worked out from the same
    // answer.
    const bool builtIn = SpellingService::builtInListsShip();
    QList<std::pair<QString, QString>> languages;
    for (const QString& code : SpellingLanguages::availableLanguages(builtIn))
        languages.append({code, SpellingLanguages::displayName(code)});
    QString language = SpellingLanguages::documentLanguage(session.workDir());
    // Remembers what the document itself holds, before an empty value is replaced by the default
    // for display.
    const QString stored = language;
    if (language.isEmpty())
        language = SpellingLanguages::defaultLanguage(builtIn);
    dialog.setLanguages(languages, language);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // The language is tried only once the properties are written, so at most one error is shown.
    // It is stored only if the choice differs from the one shown: with nothing stored and "en" as
    // default, OK on "en" writes nothing, while "de" is written.
    if (!PropertyFiles::writeDocument(path, dialog.properties(), &error) ||
        (!dialog.language().isEmpty() && dialog.language() != language &&
         dialog.language() != stored &&
         !SpellingLanguages::setDocumentLanguage(session.workDir(), dialog.language(), &error))) {
        context.prompter.error(error);
        return;
    }
    session.documentPropertiesWritten();
    context.editor.markModified();
    context.editor.focusEditor();
}

void showRelatedArticles(WindowContext& context, NodePages& pages) {
    DocumentSession& session = context.session;
    if (session.currentNodeId() == DocumentSession::kNoCurrentNode)
        return;
    const QString path =
        PropertyFiles::nodePropertyPath(session.workDir(), session.currentNodeId());
    if (!QFileInfo::exists(path))
        return;
    TfrmTopicProp dialog(TfrmTopicProp::Use::RelatedView, session.tree(), &context.prompter,
                         context.editor.dialogParent());
    ArticleProperties shown;
    // Only the related list is read, as this use shows nothing else; the result of exec() is
    // ignored because there is nothing to save.
    shown.related = PropertyFiles::readRelated(path);
    dialog.setProperties(shown);
    connectRelatedRows(dialog, context, pages);
    dialog.exec();
}

// The selection, or the whole text when nothing is selected.
QString countedText(const RichEditor& editor) {
    const QString selected = editor.selectedPlainText();
    return selected.isEmpty() ? editor.text() : selected;
}

} // namespace

void installProperties(WindowContext& context, NodePages& pages) {
    CommandTable& commands = context.commands;
    // The handlers keep references to the context and the pages, so both have to outlive the
    // command table's use of them.
    commands.setHandler(QStringLiteral("EditProperties"),
                        [&context, &pages] { editProperties(context, pages); });
    commands.setHandler(QStringLiteral("FileProperties"), [&context] { fileProperties(context); });
    commands.setHandler(QStringLiteral("EditCountWords"), [&context] {
        // Without an editor the command does nothing; otherwise the number is put in front of the
        // translated text, as in "12 words counted".
        if (const RichEditor* editor = context.editor.editor())
            context.prompter.information(
                QString::number(StringUtils::CountWords(countedText(*editor))) +
                QCoreApplication::translate("PropertiesInstall", " words counted"));
    });
    commands.setHandler(QStringLiteral("EditCountChars"), [&context] {
        if (const RichEditor* editor = context.editor.editor())
            context.prompter.information(
                QString::number(TextStatistics::CountCharacters(countedText(*editor))) +
                QCoreApplication::translate("PropertiesInstall", " characters counted"));
    });
    // The window is the connection's context object, so the request is no longer answered once the
    // window is gone.
    QObject::connect(&context.window.shell(), &MainWindowShell::relatedArticlesRequested,
                     &context.window, [&context, &pages] { showRelatedArticles(context, pages); });
}
