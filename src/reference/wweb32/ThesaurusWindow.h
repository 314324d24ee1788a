#pragma once

#include "Thesaurus.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The thesaurus plug-in's window: a word box with "Look Up", the meanings of the word grouped by
// part of speech with their synonyms, and "Copy", which chooses the selected synonym (or the
// word in the box). A double click on a synonym looks that word up next. A word without an entry
// is looked up by its dictionary forms when the window has a way to find them.
class ThesaurusWindow : public QDialog {
    Q_OBJECT
public:
    ThesaurusWindow(const Thesaurus& thesaurus, const QString& word, bool closeOnCopy,
                    QWidget* parent = nullptr, Thesaurus::StemsFunction stems = {});

    // The word chosen with Copy; empty when none was.
    const QString& chosenWord() const { return m_chosen; }
    void lookUp(const QString& word);

private:
    void copyChoice();
    void lookUpSelected();
    QString selectedWord() const;
    void showMeanings(const QList<Thesaurus::Meaning>& meanings, const QString& found);

    const Thesaurus& m_thesaurus;
    Thesaurus::StemsFunction m_stems;
    bool m_closeOnCopy;
    QString m_chosen;
    QLineEdit* m_word;
    QTreeWidget* m_meanings;
    QLabel* m_status;
    QPushButton* m_copy;
};
