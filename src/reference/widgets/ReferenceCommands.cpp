/*
 * Runs the reference tools as modal steps around the editor's selection. Lingua, the thesaurus and
 * the calculator put their result into the document through replaceSelection and answer whether
 * they did, so that the caller can mark the change; name lookup only fills the clipboard. The
 * thesaurus can ask back for the dictionary forms of a word, and the dictionaries and irregular
 * forms read for that stay in memory for later lookups.
 */
#include "reference/widgets/ReferenceCommands.h"

#include "platform/Prompter.h"
#include "reference/Calculator.h"
#include "reference/FreeWordWeb.h"
#include "reference/NameLookup.h"
#include "reference/widgets/CalculatorDialog.h"
#include "reference/widgets/TfrmLingua.h"
#include "reference/widgets/TfrmNameLookup.h"
#include "reference/widgets/TfrmSearchTool.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellingLanguages.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <map>
#include <memory>

namespace ReferenceCommands {

namespace {

// A list that cannot be read is reported but does not stop the command: the dialog still opens,
// and the other list is loaded independently.
QStringList loadNames(NameLookup::Gender gender, Prompter& prompter) {
    QStringList lines;
    QString error;
    if (!NameLookup::loadList(NameLookup::listPath(gender), &lines, &error))
        prompter.error(error);
    return lines;
}

} // namespace

QString selectedText(const QTextEdit& editor) {
    // Qt gives paragraph and line breaks in a selection as U+2029 and U+2028 rather than line
    // feeds. Each is exchanged one for one, so the length stays the same.
    QString text = editor.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void replaceSelection(QTextEdit& editor, const QString& text) {
    // textCursor() hands out a copy, so the moved cursor has to be set back on the editor to place
    // the caret. With nothing selected, the text goes in at the caret.
    QTextCursor cursor = editor.textCursor();
    cursor.insertText(text);
    editor.setTextCursor(cursor);
}

void nameLookup(QWidget* parent, Prompter& prompter, const QTextEdit* editor) {
    QStringList boys = loadNames(NameLookup::Gender::Male, prompter);
    QStringList girls = loadNames(NameLookup::Gender::Female, prompter);
    TfrmNameLookup dialog(std::move(boys), std::move(girls), parent);
    const QString selection = editor ? selectedText(*editor) : QString();
    if (!selection.isEmpty())
        dialog.txtName()->setText(selection);
    if (dialog.exec() == QDialog::Accepted)
        QGuiApplication::clipboard()->setText(dialog.txtName()->text());
}

bool lingua(QWidget* parent, Prompter& prompter, QTextEdit* editor) {
    TfrmLingua dialog(prompter, WordPairs::listFolder(), parent);
    dialog.reEnglish()->setPlainText(editor ? selectedText(*editor) : QString());
    if (dialog.exec() != QDialog::Accepted || !editor)
        return false;
    QString translation;
    const QString text = dialog.reTrans()->toPlainText();
    // Nothing translated (Replace before Translate, or after Clear): the selected words stay.
    if (text.isEmpty() && editor->textCursor().hasSelection())
        return false;
    // The last line gets a line feed as well, so a translation of two lines inserts two breaks.
    for (const QString& line : text.split(u'\n'))
        translation += line + u'\n';
    replaceSelection(*editor, translation);
    return true;
}

void searchTool(QWidget* parent, const std::function<void(bool)>& setBusy) {
    if (setBusy)
        setBusy(true);
    {
        // The inner block destroys the dialog before the busy state is lifted.
        TfrmSearchTool dialog(parent);
        dialog.exec();
    }
    if (setBusy)
        setBusy(false);
}

bool thesaurus(QWidget* owner, Prompter& prompter, QTextEdit* editor, const QString& libraryName,
               const QString& language, const StemsFunction& stems) {
    if (!editor)
        return false;
    const QString selection = selectedText(*editor);
    if (selection.isEmpty())
        return false;
    TFreeWordWeb wordWeb(libraryName.isEmpty() ? QString::fromLatin1(WordWebApi::kLibraryName)
                                               : libraryName);
    wordWeb.setLanguage(language);
    wordWeb.setStems(stems);
    QString error;
    // This Load holds one use of the library, so the Load and Unload inside Lookup take the count
    // from 1 to 2 and back without releasing it; destroying wordWeb gives up the last use.
    bool failed = !wordWeb.Load(&error);
    if (!failed) {
        wordWeb.setLookupWord(selection);
        wordWeb.setCloseOnCopy(true);
        const TFreeWordWeb::Result result = wordWeb.Lookup(owner, &error);
        // Kept apart from Failed because the error text then names the package to install, while
        // the other failures share one fixed message.
        if (result == TFreeWordWeb::Result::NoThesaurus) {
            prompter.error(error);
            return false;
        }
        failed = result == TFreeWordWeb::Result::Failed;
    }
    if (failed) {
        prompter.error(QCoreApplication::translate("ReferenceCommands", kThesaurusMissing));
        return false;
    }
    // wordWeb is new for this call, so an empty word means that nothing was chosen, and the
    // selection stays.
    if (wordWeb.returnWord().isEmpty())
        return false;
    // A double click selects the word with the space after it: the chosen word keeps the
    // spaces around the selected one.
    const QString trimmed = selection.trimmed();
    // For the selection "house " lead is 0 and the tail is one space, so choosing "home" inserts
    // "home ".
    const qsizetype lead = selection.indexOf(trimmed);
    replaceSelection(*editor, selection.left(lead) + wordWeb.returnWord() +
                                  selection.mid(lead + trimmed.size()));
    return true;
}

namespace {

// WordNet's "rode ride" lines: an irregular form, then its base forms.
const QHash<QString, QStringList>& englishIrregularForms() {
    // Filled on the first call and then kept. A file that cannot be opened is skipped, so without
    // WordNet's files the table is empty.
    static const QHash<QString, QStringList> forms = [] {
        QHash<QString, QStringList> read;
        for (const char* part : {"verb", "noun", "adj", "adv"}) {
            QFile file(QStringLiteral("/usr/share/wordnet/%1.exc").arg(QLatin1String(part)));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            while (!file.atEnd()) {
                const QStringList fields = QString::fromUtf8(file.readLine().trimmed())
                                               .replace(u'_', u' ')
                                               .split(u' ', Qt::SkipEmptyParts);
                for (qsizetype i = 1; i < fields.size(); ++i) {
                    // The line "rode ride" adds ride under the key rode. A form met again, in this
                    // file or another, gathers its bases under the same key without repeats.
                    QStringList& bases = read[fields.first()];
                    if (!bases.contains(fields.at(i)))
                        bases.append(fields.at(i));
                }
            }
        }
        return read;
    }();
    return forms;
}

} // namespace

QStringList dictionaryForms(const QString& code, const QString& word) {
    // Each dictionary is opened once, on the first word asked in its language.
    static std::map<QString, std::unique_ptr<HunspellChecker>> opened;
    auto it = opened.find(code);
    if (it == opened.end()) {
        // A dictionary that fails to open is stored as null, so it is not tried again for this
        // code and counts as giving no stems.
        std::unique_ptr<HunspellChecker> checker;
        if (code.isEmpty() || code == SpellingLanguages::kBuiltIn) {
            checker = HunspellChecker::open(QStringLiteral("en_US"), {});
            if (!checker)
                checker = HunspellChecker::open(QStringLiteral("en_GB"), {});
        } else {
            checker = HunspellChecker::open(code, {});
        }
        it = opened.emplace(code, std::move(checker)).first;
    }
    QStringList forms = it->second ? it->second->stems(word) : QStringList();
    // Only the part before the underscore decides: en_GB gives en and gets the irregular forms,
    // de_DE does not.
    if (code.isEmpty() || code.section(u'_', 0, 0) == u"en") {
        // The word is looked up in lower case, so Rode finds rode. Base forms come after the
        // Hunspell stems and are added only if not already among them.
        for (const QString& base : englishIrregularForms().value(word.toLower())) {
            if (!forms.contains(base))
                forms.append(base);
        }
    }
    return forms;
}

bool calculator(QWidget* parent, QTextEdit* editor, double& value) {
    CalculatorDialog dialog(parent);
    dialog.setValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Stored before the editor is checked, so an accepted value is kept even with no document to
    // write to; cancelling leaves the caller's value untouched.
    value = dialog.value();
    if (!editor)
        return false;
    replaceSelection(*editor, formatCalcValue(value, editor->locale()));
    return true;
}

} // namespace ReferenceCommands
