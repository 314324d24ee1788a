#include "ManuscriptInstall.h"

#include "manuscript/CardModel.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/NameCheck.h"
#include "manuscript/OutlineModel.h"
#include "manuscript/PageTextIndex.h"
#include "manuscript/Snapshots.h"
#include "manuscript/TreeWordCounts.h"
#include "manuscript/WritingHistory.h"
#include "manuscript/widgets/CorkboardPane.h"
#include "manuscript/widgets/DocumentSearchPane.h"
#include "manuscript/widgets/OutlinePane.h"
#include "manuscript/widgets/TfrmCheckNames.h"
#include "manuscript/widgets/TfrmSnapshots.h"
#include "manuscript/widgets/TfrmWritingProgress.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/widgets/THETreeView.h"
#include "editing/widgets/RichEditor.h"
#include "platform/AppSettings.h"
#include "platform/Prompter.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

#include <memory>
#include <optional>

namespace {

constexpr int kStatusMessageMs = 10000;
// The timer starts again at each change of the text, so changes less than 600 ms apart lead to a
// single count, 600 ms after the last of them.
constexpr int kTypingPauseMs = 600;

// The nodes left out of the manuscript, for the status bar's count and the tree's dimmed titles
// alike. Finding them reads every property file, so a change only marks the set stale and the
// first reader after it finds it again, once for both.
class LeftOutNodes {
public:
    explicit LeftOutNodes(const DocumentSession& session) : m_session(session) {}
    void markStale() { m_stale = true; }
    const QSet<int>& nodes() {
        if (m_stale) {
            m_nodes = ManuscriptFieldFiles::leftOutNodes(m_session);
            m_stale = false;
        }
        return m_nodes;
    }

private:
    const DocumentSession& m_session;
    QSet<int> m_nodes;
    bool m_stale = true;
};

void showStatus(TfrmBrindle& window, const QString& text) {
    window.shell().statusBar().bar().showMessage(text, kStatusMessageMs);
}

// While a search runs, a Stop button (or Escape) in the status bar ends it, as it ends an import
// or an export.
void offerSearchStop(TfrmBrindle& window, DocumentSearchPane* pane) {
    // The lambda keeps a reference to the bar itself; with the pane as the context object, the
    // connection ends when the pane is destroyed.
    QStatusBar& bar = window.shell().statusBar().bar();
    QObject::connect(pane, &DocumentSearchPane::searchingChanged, pane, [&bar, pane](bool on) {
        static constexpr auto kName = "btnStopSearch";
        if (!on) {
            // The button is found again by its object name, as no pointer to it is kept between
            // the two signals. Deleting null does nothing, so an end without a button is harmless.
            delete bar.findChild<QPushButton*>(QLatin1String(kName));
            return;
        }
        auto* stop = new QPushButton(DocumentSearchPane::tr("Stop"));
        stop->setObjectName(QLatin1String(kName));
        // The shortcut lives and dies with the button, so Escape is taken only while a search runs
        // and keeps its other uses the rest of the time.
        stop->setShortcut(Qt::Key_Escape);
        QObject::connect(stop, &QPushButton::clicked, pane, &DocumentSearchPane::stopSearch);
        bar.addPermanentWidget(stop);
    });
}

void installSearch(WindowContext& context, NodePages& pages, PageTextIndex& index) {
    auto* pane = new DocumentSearchPane(context.session, pages, index, context.prompter,
                                        context.editor, &context.window);
    context.window.addDockWidget(Qt::BottomDockWidgetArea, pane);
    // The pane stays out of sight until the SearchInDocument handler below calls showAndFocus.
    pane->hide();
    DocumentSession& session = context.session;
    // Each page Replace All changes keeps a snapshot of how it was.
    pane->setBeforeReplace([&session, pane](int nodeId, const QTextDocument& page) {
        // The pattern is read from the box when a page is about to change, not when this callback
        // is set, so the note names the pattern then in use, as in: Before replacing "Anna".
        Snapshots::take(session, nodeId, page,
                        QCoreApplication::translate("ManuscriptInstall", "Before replacing \"%1\"")
                            .arg(pane->patternBox()->text()),
                        QDateTime::currentDateTime());
    });

    offerSearchStop(context.window, pane);
    // Closing the window stops a running search first.
    context.window.startAndClose().stopRunningWork.push_back([pane] {
        // The result tells the caller whether there was anything to stop. stopSearch lets the
        // search finish the node it is in, so after true the search may still be on its way out.
        if (!pane->isSearching())
            return false;
        pane->stopSearch();
        return true;
    });

    EditorContext& editor = context.editor;
    context.commands.setHandler(QStringLiteral("SearchInDocument"), [pane, &editor] {
        // A selection within one line is the likely thing to look for.
        QString selected;
        // Without an editor the text stays empty, and the pane opens without a new pattern.
        if (RichEditor* richEditor = editor.editor())
            selected = richEditor->textCursor().selectedText();
        // Qt puts U+2029 into selectedText where two paragraphs meet, so this character, not "\n",
        // shows that the selection spans paragraphs. The length limit keeps a selection of 100
        // characters and drops one of 101.
        if (selected.contains(QChar::ParagraphSeparator) || selected.size() > 100)
            selected.clear();
        pane->showAndFocus(selected);
    });
}

void installSnapshots(WindowContext& context) {
    DocumentSession& session = context.session;
    Prompter& prompter = context.prompter;
    TfrmBrindle& window = context.window;
    EditorContext& editor = context.editor;
    // The locals caught by [&] are themselves references, so the handler reaches the objects
    // behind them after this function has returned. A local held by value would dangle here.
    context.commands.setHandler(QStringLiteral("TreeTakeSnapshot"), [&] {
        const int node = session.currentNodeId();
        if (node == DocumentSession::kNoCurrentNode)
            return;
        const std::optional<QString> note = prompter.inputText(
            QCoreApplication::translate("ManuscriptInstall", "Take Snapshot"),
            QCoreApplication::translate("ManuscriptInstall", "Note (may stay empty):"), QString());
        // No value means the question was cancelled and ends the command; an empty string is a
        // valid note and goes on.
        if (!note)
            return;
        QString error;
        // The page is taken from the session's text document, not from the node's file, so typing
        // that has not been saved is part of the snapshot.
        if (!Snapshots::take(session, node, session.textPage(), note->trimmed(),
                             QDateTime::currentDateTime(), nullptr, &error)) {
            prompter.error(QCoreApplication::translate("ManuscriptInstall",
                                                       "The snapshot could not be taken:\n%1")
                               .arg(error));
            return;
        }
        // The text is unchanged, but the document has gained a snapshot, so it counts as modified.
        session.setModified(true);
        showStatus(window, QCoreApplication::translate("ManuscriptInstall", "Snapshot taken."));
        editor.focusEditor();
    });
    context.commands.setHandler(QStringLiteral("TreeSnapshots"), [&] {
        const int node = session.currentNodeId();
        if (node == DocumentSession::kNoCurrentNode)
            return;
        // The clock is passed as a function, so the dialog can ask for the time at the moment of a
        // restore instead of using the time it was opened.
        TfrmSnapshots dialog(session, prompter, node, &QDateTime::currentDateTime,
                             editor.dialogParent());
        dialog.exec();
        // Only a restore changes the page and has to be reported to the editor; the dialog itself
        // marks the session modified after a deletion.
        if (dialog.restored())
            editor.markModified();
        editor.focusEditor();
    });
}

void installNameCheck(WindowContext& context, PageTextIndex& index) {
    DocumentSession& session = context.session;
    TfrmBrindle& window = context.window;
    EditorContext& editor = context.editor;
    context.commands.setHandler(QStringLiteral("ToolsCheckNames"), [&session, &index, &editor] {
        TfrmCheckNames dialog(session, index, editor.dialogParent());
        dialog.exec();
        editor.focusEditor();
    });
    // A cast member named like another gets a word in the status bar, nothing more.
    QObject::connect(
        &session.tree(), &QStandardItemModel::itemChanged, &window,
        [&session, &index, &window](QStandardItem* item) {
            if (!NameCheck::isInCast(item))
                return;
            const QString place = NodeTreeModel::caption(item->parent());
            const auto clashes = NameCheck::clashesOf(NodeTreeModel::caption(item), place,
                                                      NameCheck::collectNames(session, index));
            if (clashes.isEmpty())
                return;
            const NameCheck::Pair& clash = clashes.first();
            showStatus(window, QCoreApplication::translate(
                                   "ManuscriptInstall", "\"%1\" may be confused with \"%2\" (%3).")
                                   .arg(clash.first.name, clash.second.name,
                                        NameCheck::reasonText(clash.first.name, clash.second.name,
                                                              clash.reasons)));
        });
}

// Shows the words of a node and of its branch, with the node's target, over the tree pane.
class WordCountToolTips : public QObject {
public:
    WordCountToolTips(QTreeView& view, DocumentSession& session, PageTextIndex& index,
                      std::shared_ptr<WritingHistoryCache> history)
        : QObject(&view), m_view(view), m_session(session), m_index(index),
          m_history(std::move(history)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        // The filter sits on the viewport, so the event's position is already in the coordinates
        // indexAt expects. The index must belong to session.tree() directly, without a proxy model
        // between. Over empty space it is invalid, which gives a null item and hides the tip.
        const QStandardItem* node = m_session.tree().itemFromIndex(m_view.indexAt(help->pos()));
        if (!node) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), wordText(node), m_view.viewport());
        return true;
    }

private:
    QString wordText(const QStandardItem* node) {
        const int id = NodeTreeModel::nodeId(node);
        QString text = QCoreApplication::translate("WordCountToolTips", "%1: %2 words")
                           .arg(NodeTreeModel::caption(node))
                           .arg(WordCounts::nodeWords(m_index, id));
        if (node->hasChildren())
            text += QCoreApplication::translate("WordCountToolTips", ", %1 in the branch")
                        .arg(WordCounts::branchWords(m_index, node));
        if (const int target = m_history->history().target(id))
            text += QCoreApplication::translate("WordCountToolTips", "; target %1").arg(target);
        return text;
    }

    QTreeView& m_view;
    DocumentSession& m_session;
    PageTextIndex& m_index;
    std::shared_ptr<WritingHistoryCache> m_history;
};

void installWordCounts(WindowContext& context, NodePages& pages, PageTextIndex& index,
                       const std::shared_ptr<LeftOutNodes>& leftOut) {
    DocumentSession& session = context.session;
    EditorContext& editor = context.editor;
    TfrmBrindle& window = context.window;
    // The targets the status bar and the tool tips show come from the history read once; a
    // history of many years costs its reading only when the file changed.
    auto cache = std::make_shared<WritingHistoryCache>(session);
    if (QTreeView* tree = window.tvBrowser())
        tree->viewport()->installEventFilter(new WordCountToolTips(*tree, session, index, cache));

    // The node's and the document's words in the status bar. The document's total is the
    // index's sum of stored pages plus the page in the editor, so keeping it fresh reads at most
    // the page just left. A document just opened is counted on a second thread meanwhile the
    // window goes on; its total is noted in the writing history once known. Saving checks every
    // page for a change (a stat each) and notes today's total again.
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("lblWordCounts"));
    window.shell().statusBar().bar().addPermanentWidget(label);
    const auto showCounts = [&session, &index, label, cache] {
        const int node = session.currentNodeId();
        const WritingHistory& history = cache->history();
        QString text =
            QCoreApplication::translate("ManuscriptInstall", "Words: %1")
                .arg(node == DocumentSession::kNoCurrentNode ? 0
                                                             : WordCounts::nodeWords(index, node));
        if (const int target = history.target(node))
            text += QStringLiteral("/%1").arg(target);
        const std::optional<int> documentWords = index.knownDocumentWords();
        if (!documentWords) {
            label->setText(
                text + QCoreApplication::translate("ManuscriptInstall", " (document counting...)"));
            return;
        }
        text +=
            QCoreApplication::translate("ManuscriptInstall", " (document %1").arg(*documentWords);
        if (const int target = history.target(WritingHistory::kDocument))
            text += QStringLiteral("/%1").arg(target);
        label->setText(text + u')');
    };
    const auto recordToday = [cache](int documentWords) {
        cache->record(QDate::currentDate(), documentWords);
    };
    // Today's total is noted once a document just opened is counted, and after each save (when
    // a count runs then, at its end).
    auto recordedWorkDir = std::make_shared<QString>();
    auto savedWhileCounting = std::make_shared<bool>(false);
    QObject::connect(&index, &PageTextIndex::countStarted, label, showCounts);
    QObject::connect(
        &index, &PageTextIndex::documentCounted, label,
        [&session, &index, recordedWorkDir, savedWhileCounting, recordToday, showCounts] {
            if (*recordedWorkDir != session.workDir() || *savedWhileCounting) {
                *recordedWorkDir = session.workDir();
                *savedWhileCounting = false;
                recordToday(index.documentWords());
            }
            showCounts();
        });
    QObject::connect(&pages, &NodePages::nodeSwitched, label, showCounts);
    // The manuscript's words (the nodes it includes) beside them, the set of the nodes left out
    // being found again only after a change that may change it.
    auto* manuscriptLabel = new QLabel(&window);
    manuscriptLabel->setObjectName(QStringLiteral("lblManuscriptWords"));
    window.shell().statusBar().bar().addPermanentWidget(manuscriptLabel);
    const auto showManuscript = [&index, manuscriptLabel, leftOut] {
        const std::optional<int> documentWords = index.knownDocumentWords();
        if (!documentWords) {
            manuscriptLabel->clear();
            return;
        }
        // The document's total less the pages left out: few, where every page would be many.
        int words = *documentWords;
        for (const int id : leftOut->nodes())
            words -= index.pageWords(id);
        manuscriptLabel->setText(
            QCoreApplication::translate("ManuscriptInstall", "Manuscript: %1").arg(words));
    };
    const auto findLeftOutAndShow = [leftOut, showManuscript] {
        leftOut->markStale();
        showManuscript();
    };
    QObject::connect(&index, &PageTextIndex::documentCounted, manuscriptLabel, findLeftOutAndShow);
    QObject::connect(&session, &DocumentSession::modifiedChanged, manuscriptLabel,
                     findLeftOutAndShow);
    QObject::connect(&session.history(), &StructureHistory::stateChanged, manuscriptLabel,
                     findLeftOutAndShow);
    QObject::connect(&pages, &NodePages::nodeSwitched, manuscriptLabel, showManuscript);
    QObject::connect(
        &session, &DocumentSession::modifiedChanged, label,
        [&session, &index, recordToday, showCounts, savedWhileCounting](bool modified) {
            if (!modified && !session.workDir().isEmpty()) { // saved
                if (index.isCounting())
                    *savedWhileCounting = true;
                else
                    recordToday(index.recountDocumentWords());
            }
            showCounts();
        });
    // Closing the window stops the count at once, the workspace it reads being about to go; a
    // close given up lets it go on.
    window.startAndClose().stopRunningWork.push_back([&index] {
        index.interruptCounting();
        return false;
    });
    // Typing counts again the page in the editor only, once the writer pauses.
    auto* typingPause = new QTimer(label);
    typingPause->setSingleShot(true);
    typingPause->setInterval(kTypingPauseMs);
    QObject::connect(typingPause, &QTimer::timeout, label, showCounts);
    QObject::connect(typingPause, &QTimer::timeout, manuscriptLabel, showManuscript);
    QObject::connect(&session.textPage(), &QTextDocument::contentsChanged, typingPause,
                     qOverload<>(&QTimer::start));

    context.commands.setHandler(
        QStringLiteral("ToolsWritingProgress"), [&session, &index, &editor] {
            TfrmWritingProgress dialog(session, index, QDate::currentDate(), editor.dialogParent());
            dialog.exec();
            editor.focusEditor();
        });
}

// Docks a pane of the manuscript (the outline, the corkboard) beside the editor, hidden. While it
// is hidden it does not follow the selection; shown again (or with the window's restored state)
// it takes up the node shown then, and fields written elsewhere (the Properties dialog, another
// pane, an undo) show in it. The node whose page it asks for is shown in the editor.
// Ctrl+Z and Ctrl+Shift+Z undo and redo with the focus in a pane too, as they do in the tree and
// the editor whatever keys the menu shows for Undo and Redo. A cell or field being edited keeps
// them for its own text; a key set that gives them to Undo and Redo sends them there itself.
class UndoKeys : public QObject {
public:
    UndoKeys(CommandTable& commands, QObject* parent) : QObject(parent), m_commands(commands) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Z)
            return false;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier)
            m_commands.run(QStringLiteral("EditUndo1"));
        else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            m_commands.run(QStringLiteral("EditRedo"));
        else
            return false;
        return true;
    }

private:
    CommandTable& m_commands;
};

template <class Pane> void dockBesideEditor(WindowContext& context, NodePages& pages, Pane* pane) {
    DocumentSession& session = context.session;
    pane->installEventFilter(new UndoKeys(context.commands, pane));
    context.window.addDockWidget(Qt::RightDockWidgetArea, pane);
    pane->hide();
    QObject::connect(&session, &DocumentSession::currentNodeChanged, pane, [pane](int id) {
        if (pane->isVisible())
            pane->followNode(id);
    });
    QObject::connect(pane, &QDockWidget::visibilityChanged, pane, [pane, &session](bool shown) {
        if (!shown)
            return;
        pane->model().reloadFields();
        pane->followNode(session.currentNodeId());
    });
    QObject::connect(&session.history(), &StructureHistory::stateChanged, pane, [pane] {
        if (pane->isVisible())
            pane->model().reloadFields();
    });
    QObject::connect(pane, &Pane::openRequested, &pages, [&pages, &context](QStandardItem* node) {
        if (pages.SelectNodeById(NodeTreeModel::nodeId(node)))
            context.editor.focusEditor();
    });
}

} // namespace

// The outline of the shown node's branch in a dock beside the editor.
void installOutline(WindowContext& context, NodePages& pages, PageTextIndex& index) {
    DocumentSession& session = context.session;
    auto* pane = new OutlinePane(session, index, &context.window);
    dockBesideEditor(context, pages, pane);
    // A row moved takes the tree pane's selection away: the node shown is selected again.
    QObject::connect(&pane->model(), &OutlineModel::nodeMoved, &pages,
                     [&pages] { pages.selectShownNode(); });
    // The page being typed in is counted again when the writer pauses.
    auto* typingPause = new QTimer(pane);
    typingPause->setSingleShot(true);
    typingPause->setInterval(kTypingPauseMs);
    QObject::connect(typingPause, &QTimer::timeout, pane, [pane, &session] {
        if (!pane->isHidden())
            pane->model().pageChanged(session.currentNodeId());
    });
    QObject::connect(&session.textPage(), &QTextDocument::contentsChanged, typingPause,
                     qOverload<>(&QTimer::start));
    Prompter& prompter = context.prompter;
    QObject::connect(pane, &OutlinePane::failed, pane, [&prompter](const QString& message) {
        prompter.error(QCoreApplication::translate("ManuscriptInstall",
                                                   "The property file could not be written:\n%1")
                           .arg(message));
    });
    TfrmBrindle& window = context.window;
    context.commands.setHandler(QStringLiteral("ToolsOutline"), [pane, &session, &window] {
        pane->model().reloadFields();
        pane->followNode(session.currentNodeId());
        const bool first = pane->isHidden();
        pane->showAndFocus();
        if (first) // half of the room beside the tree for the outline, once it is laid out
            QTimer::singleShot(0, pane, [&window, pane] {
                window.resizeDocks({pane}, {window.width() / 2}, Qt::Horizontal);
            });
    });
}

// The corkboard of the shown node's children in a dock beside the editor, shown and hidden by
// View > Corkboard.
void installCorkboard(WindowContext& context, NodePages& pages) {
    DocumentSession& session = context.session;
    TfrmBrindle& window = context.window;
    CommandTable& commands = context.commands;
    auto* pane = new CorkboardPane(session, &window);
    dockBesideEditor(context, pages, pane);
    const QString command = QStringLiteral("ViewCorkboard");
    QObject::connect(pane, &QDockWidget::visibilityChanged, pane, [pane, &commands, command] {
        commands.setCommandChecked(command, !pane->isHidden());
    });
    Prompter& prompter = context.prompter;
    QObject::connect(pane, &CorkboardPane::failed, pane,
                     [&prompter](const QString& message) { prompter.error(message); });
    commands.setHandler(command, [pane, &session, &window, &commands, command] {
        if (!pane->isHidden()) {
            pane->hide();
            commands.setCommandChecked(command, false);
            return;
        }
        pane->model().reloadFields();
        pane->followNode(session.currentNodeId());
        pane->showAndFocus();
        commands.setCommandChecked(command, true);
        // The first time, two fifths of the room beside the tree, once it is laid out.
        static constexpr int kShareOfWidth = 5;
        QTimer::singleShot(0, pane, [&window, pane] {
            if (pane->width() < window.width() / kShareOfWidth)
                window.resizeDocks({pane}, {window.width() * 2 / kShareOfWidth}, Qt::Horizontal);
        });
    });
}

// The tree's words column: beside each title the words of its page, beside a node with children
// the words of its whole branch. Shown or hidden by View > Words Column and kept in the settings.
// The figures are kept between paints; typing counts the page again once the writer pauses.
void installWordsColumn(WindowContext& context, PageTextIndex& index) {
    auto* view = qobject_cast<THETreeView*>(context.window.tvBrowser());
    if (!view)
        return;
    DocumentSession& session = context.session;
    CommandTable& commands = context.commands;
    auto* counts = new TreeWordCounts(session, index, view);
    const QString command = QStringLiteral("ViewWordsColumn");
    const auto store = [] {
        return AppSettings::open(QString::fromLatin1(AppSettings::kMainApplication),
                                 QStringLiteral("View"));
    };
    const auto show = [view, counts, &commands, command](bool shown) {
        commands.setCommandChecked(command, shown);
        if (!shown) {
            view->setSideText({});
            counts->clear(); // kept figures would only be kept up to date
            return;
        }
        view->setSideText([view, counts](const QModelIndex& at) {
            const QStandardItem* node = view->nodeModel()->itemFromIndex(at);
            if (!node)
                return QString();
            const QLocale locale;
            if (!node->hasChildren())
                return locale.toString(counts->nodeWords(node));
            const std::optional<int> branch = counts->branchWords(node);
            return branch ? QStringLiteral("\u03a3 %1").arg(locale.toString(*branch))
                          : QStringLiteral("\u03a3 \u2026");
        });
    };
    QObject::connect(counts, &TreeWordCounts::countsChanged, view, [view] {
        if (view->hasSideText())
            view->viewport()->update();
    });
    auto* typingPause = new QTimer(counts);
    typingPause->setSingleShot(true);
    typingPause->setInterval(kTypingPauseMs);
    QObject::connect(typingPause, &QTimer::timeout, counts, [counts, view, &session] {
        if (view->hasSideText())
            counts->pageChanged(session.currentNodeId());
    });
    QObject::connect(&session.textPage(), &QTextDocument::contentsChanged, typingPause,
                     qOverload<>(&QTimer::start));
    commands.setHandler(command, [view, show, store, command] {
        const bool shown = !view->hasSideText();
        show(shown);
        store()->setValue(command, shown);
    });
    show(store()->value(command, false).toBool());
}

// The tree draws the nodes left out of the manuscript dimmed. What is left out is worked out once
// after each change that may change it (a structure step, undone or redone, with the outline's and
// the Properties dialog's field edits among them; a tree rebuilt or rearranged; a document opened
// or saved), once events are let through, never while painting.
void installLeftOutMarks(WindowContext& context, const std::shared_ptr<LeftOutNodes>& leftOut) {
    DocumentSession& session = context.session;
    auto* view = qobject_cast<THETreeView*>(context.window.tvBrowser());
    auto* timer = new QTimer(&context.window);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, &context.window, [view, leftOut] {
        if (view)
            view->setDimmedNodes(leftOut->nodes());
    });
    const auto schedule = [timer, leftOut] {
        leftOut->markStale();
        timer->start();
    };
    NodeTreeModel& tree = session.tree();
    QObject::connect(&session.history(), &StructureHistory::stateChanged, timer, schedule);
    QObject::connect(&session, &DocumentSession::modifiedChanged, timer, schedule);
    QObject::connect(&tree, &QAbstractItemModel::modelReset, timer, schedule);
    QObject::connect(&tree, &QAbstractItemModel::rowsMoved, timer, schedule);
    QObject::connect(&tree, &QAbstractItemModel::rowsInserted, timer, schedule);
    timer->start();
}

void installManuscript(WindowContext& context, NodePages& pages) {
    auto* index = new PageTextIndex(context.session, &context.window);
    installSearch(context, pages, *index);
    installSnapshots(context);
    installNameCheck(context, *index);
    const auto leftOut = std::make_shared<LeftOutNodes>(context.session);
    installWordCounts(context, pages, *index, leftOut);
    installOutline(context, pages, *index);
    installCorkboard(context, pages);
    installWordsColumn(context, *index);
    installLeftOutMarks(context, leftOut);
}
