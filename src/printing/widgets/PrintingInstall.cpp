/*
 * Turns the print and compile menu commands into dialogs followed by work on the open document.
 * installPrinting registers one handler per command; the print handlers share a single printer
 * object, so what one dialog changes in it the next command finds. Each handler first checks that
 * there is something to work on, then asks the user, and only then prints or compiles. Failures of
 * printing and compiling come back as text and end at the prompter. Compiling needs one step more:
 * the page on screen is saved to its node's file first, because the compiler is given the work
 * folder and not the editor.
 */
#include "PrintingInstall.h"

#include "PagePrinting.h"
#include "TfrmCompile.h"
#include "TfrmPreview.h"

#include "document/DocumentSession.h"
#include "document/widgets/THETreeView.h"
#include "editing/widgets/RichEditor.h"
#include "formats/RtfFile.h"
#include "platform/Prompter.h"
#include "printing/Manuscript.h"
#include "printing/TreePrintout.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

// The window's printer, living as long as the window. It is made at its first use: setting up a
// printer costs start-up time that the first paint does not need.
class WindowPrinter : public QObject {
public:
    explicit WindowPrinter(QObject* parent) : QObject(parent) {}
    QPrinter& printer() {
        // Later calls return the same object, so references handed to the dialogs stay valid until
        // the window goes.
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *m_printer;
    }

private:
    std::unique_ptr<QPrinter> m_printer;
};

bool confirmPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // The tree printout runs through all its lines and reads no page range, so the dialog offers
    // none.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

// FilePrintSetup.
void printSetup(WindowContext& context, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, context.editor.dialogParent());
    dialog.exec();
}

// FilePrint.
void printPage(WindowContext& context, QPrinter& printer) {
    RichEditor* editor = context.editor.editor();
    // The editor is tested first, so without a page no dialog opens.
    if (!editor || !confirmPrintDialog(printer, context.editor.dialogParent()))
        return;
    // Set before printing, since the job takes its name when it starts. A document at
    // /books/novel.x gives the prefix followed by "novel.x"; an empty path leaves the prefix
    // alone.
    printer.setDocName(QStringLiteral("Varnel - ") +
                       QFileInfo(context.session.documentPath()).fileName());
    QString error;
    if (!PagePrinting::printText(*editor->document(), printer, &error))
        context.prompter.error(error);
}

// FilePrintPreview.
void printPreview(WindowContext& context, QPrinter& printer) {
    RichEditor* editor = context.editor.editor();
    if (!editor)
        return;
    TfrmPreview preview(*editor->document(), printer, context.editor.dialogParent());
    // Both handlers hold references, which is sound because exec() returns only when the preview
    // has closed. Setup started from the preview changes the same printer that FilePrint uses.
    preview.setSetupHandler([&context, &printer] { printSetup(context, printer); });
    preview.setFailureHandler([&context](const QString& error) { context.prompter.error(error); });
    preview.exec();
}

// Writes the page the editor shows to its node's file, so the manuscript has what was typed.
void storeShownPage(DocumentSession& session) {
    const int id = session.currentNodeId();
    // Nothing is stored when no node is current, when its id is no longer in the tree, or when the
    // work folder cannot be made; the compile then goes on with the files as they are.
    if (id == DocumentSession::kNoCurrentNode || !session.tree().findById(id) ||
        !QDir().mkpath(session.workDir()))
        return;
    RtfFile::save(session.nodeFilePath(id, QStringLiteral(".rtf")), session.textPage(),
                  FileWrite::Sync::Cache);
}

// FileCompile.
void compileManuscript(WindowContext& context) {
    QStandardItem* selected = nullptr;
    // With another kind of widget the cast gives null and nothing counts as selected, so the
    // dialog offers only the whole document.
    if (auto* tree = qobject_cast<THETreeView*>(context.window.tvBrowser()))
        selected = tree->selectedNode();
    TfrmCompile dialog(context.prompter, selected ? selected->text() : QString(),
                       context.session.documentPath(), context.editor.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    Manuscript::Options options = dialog.options();
    // Without this the options keep their default branch id, which stands for compiling
    // everything.
    if (dialog.branch() && selected)
        options.branchId = NodeTreeModel::nodeId(selected);
    QString error;
    // Checked before the page is stored and the window set busy, so a refused target returns with
    // nothing to undo.
    if (!Manuscript::isSafeTarget(dialog.outputPath(), context.session.documentPath(), &error)) {
        context.prompter.error(QCoreApplication::translate(
                                   "PrintingInstall", "The manuscript could not be written: %1")
                                   .arg(error));
        return;
    }
    storeShownPage(context.session);
    TfrmBrindle& window = context.window;
    window.setBusy(true);
    QStringList warnings;
    const bool written = Manuscript::compile(
        context.session.tree(), context.session.workDir(), dialog.outputPath(), dialog.format(),
        options,
        [&window](int done, int total) {
            // Whole percent by integer division: 3 of 8 gives 300 / 8 = 37. A total of 0 gives 100
            // instead of a division by zero.
            window.setProgress(total > 0 ? done * 100 / total : 100);
            window.processEvents();
        },
        &warnings, &error);
    // Reset on success and on failure alike, before a message is shown.
    window.setProgress(0);
    window.setBusy(false);
    // Three outcomes: written with warnings, which are listed one per line under the path, written
    // without any, and not written, where the error text tells why.
    if (written && !warnings.isEmpty())
        context.prompter.warning(QCoreApplication::translate(
                                     "PrintingInstall", "The manuscript was written to %1.\n\n%2")
                                     .arg(dialog.outputPath(), warnings.join(u'\n')));
    else if (written)
        context.prompter.information(
            QCoreApplication::translate("PrintingInstall", "The manuscript was written to %1")
                .arg(dialog.outputPath()));
    else
        context.prompter.error(QCoreApplication::translate(
                                   "PrintingInstall", "The manuscript could not be written: %1")
                                   .arg(error));
}

} // namespace

void PrintingCommands::printTreeLayout(THETreeView& tree, const QString& documentPath,
                                       QPrinter& printer, Prompter& prompter) {
    QStandardItemModel* model = tree.nodeModel();
    // Stays null for a missing model as well as for an empty one, and both expanding and
    // collapsing are then skipped.
    QStandardItem* first = model && model->rowCount() > 0 ? model->item(0) : nullptr;
    if (first)
        tree.setExpandedRecursively(first, true);
    tree.setPrintOutTitle(TreePrintout::titleFor(documentPath));
    printer.setDocName(tree.printOutTitle());
    QString error;
    // A missing model stops the expression before it is dereferenced; the error text is then still
    // empty, which is why the message below is chosen by the model.
    const bool printed =
        model && PagePrinting::printTreeLayout(printer, tree.printOutTitle(),
                                               TreePrintout::lines(*model), &error);
    // Collapsed before a failure is reported, so the tree is folded again whether or not the
    // printing worked.
    if (first)
        tree.setExpandedRecursively(first, false);
    if (!printed)
        prompter.error(
            model ? error
                  : QCoreApplication::translate("PagePrinting", PagePrinting::kNothingToPrint));
}

void installPrinting(WindowContext& context) {
    // The window owns the holder, so the handlers can keep a plain pointer. They also keep
    // `context` by reference, so it has to live as long as they can be called.
    auto* holder = new WindowPrinter(&context.window);
    CommandTable& commands = context.commands;
    commands.setHandler(QStringLiteral("FilePrintSetup"),
                        [&context, holder] { printSetup(context, holder->printer()); });
    commands.setHandler(QStringLiteral("FilePrint"),
                        [&context, holder] { printPage(context, holder->printer()); });
    commands.setHandler(QStringLiteral("FilePrintPreview"),
                        [&context, holder] { printPreview(context, holder->printer()); });
    commands.setHandler(QStringLiteral("TreePrint"), [&context, holder] {
        // The tree is tested before holder->printer() is called, so without a tree no printer is
        // set up.
        auto* tree = qobject_cast<THETreeView*>(context.window.tvBrowser());
        if (!tree || !confirmPrintDialog(holder->printer(), context.editor.dialogParent()))
            return;
        PrintingCommands::printTreeLayout(*tree, context.session.documentPath(), holder->printer(),
                                          context.prompter);
    });
    commands.setHandler(QStringLiteral("FileCompile"), [&context] { compileManuscript(context); });
}
