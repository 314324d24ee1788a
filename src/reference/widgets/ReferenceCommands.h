#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Prompter;
class QTextEdit;
class QWidget;

// The reference tools as commands on the editor's selection: Name Lookup, Lingua, the search
// tool, the thesaurus and the calculator.
namespace ReferenceCommands {

// The message shown when the thesaurus plug-in, its entry point or its data is missing.
inline constexpr const char* kThesaurusMissing = QT_TRANSLATE_NOOP(
    "ReferenceCommands", "Unable to load Wordweb Dict.\n\rWordWeb May Not Be Installed");

// The editor's selection as plain text (paragraph breaks as line feeds).
QString selectedText(const QTextEdit& editor);
// Replaces the selection with `text` (line feeds become paragraph breaks); the caret ends
// after it.
void replaceSelection(QTextEdit& editor, const QString& text);

// Shows the Name Lookup dialog, starting with the selected text as the name when there is one.
// On OK the name is copied to the clipboard; the document is not changed.
void nameLookup(QWidget* parent, Prompter& prompter, const QTextEdit* editor);

// Shows Lingua with the selection as source; on Replace puts the translation, each line
// ended by a line break, in place of the selection. True when the editor was changed.
bool lingua(QWidget* parent, Prompter& prompter, QTextEdit* editor);

// Shows the search tool until the user closes it, inside the window's busy state.
void searchTool(QWidget* parent, const std::function<void(bool)>& setBusy);

// Hands the selected word to the thesaurus plug-in and puts the chosen word in its place.
// Nothing selected: nothing happens. True when the editor was changed. `language` is the
// document's ("de_DE"; empty: English); `stems` gives the dictionary forms of a word the
// thesaurus has no entry for. No thesaurus for the language: a message naming its package.
using StemsFunction = std::function<QStringList(const QString&)>;
bool thesaurus(QWidget* owner, Prompter& prompter, QTextEdit* editor,
               const QString& libraryName = {}, const QString& language = {},
               const StemsFunction& stems = {});
// The dictionary forms of `word` in `code`: the stems its Hunspell dictionary gives (English,
// "en": the US dictionary, else the British one); for English also the base forms of irregular
// words ("rode" gives "ride", "children" "child"), which the English dictionaries list as words
// of their own, from WordNet's exception lists (Debian's wordnet-base). None when no data is
// installed.
QStringList dictionaryForms(const QString& code, const QString& word);

// Shows the calculator with `value`; on OK stores its value there and replaces the selection
// with it in the general format. True when the editor was changed.
bool calculator(QWidget* parent, QTextEdit* editor, double& value);

} // namespace ReferenceCommands
