#pragma once

#include "editing/widgets/FindReplaceDialog.h"

#include <QObject>
#include <QPointer>

class CommandTable;
class EditorContext;
class Prompter;

// Find, Find Next and Replace on the text page. The find and the replace dialog are each made at
// their first use and kept; Find Next repeats the last search whose text was not empty.
class SearchCommands : public QObject {
    Q_OBJECT
public:
    SearchCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                   QObject* parent = nullptr);

    void SearchFind();
    void SearchFindNext();
    void SearchReplace();

    FindReplaceDialog* findDialog() const { return m_find; }
    FindReplaceDialog* replaceDialog() const { return m_replace; }

    // The dialog's buttons.
    bool findNext(FindReplaceDialog& dialog);
    void replaceOne(FindReplaceDialog& dialog);
    void replaceAll(FindReplaceDialog& dialog);

private:
    FindReplaceDialog* dialogOf(FindReplaceDialog::Kind kind);
    void open(FindReplaceDialog& dialog);
    // The selection in global coordinates, to keep a dialog off it.
    QRect selectionArea() const;
    void notFound(const QString& text);

    EditorContext& m_editor;
    Prompter& m_prompter;
    QPointer<FindReplaceDialog> m_find;
    QPointer<FindReplaceDialog> m_replace;
    QPointer<FindReplaceDialog> m_last;
};
