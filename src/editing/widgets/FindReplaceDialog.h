#pragma once

#include "editing/TextSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless find and replace dialogs of the text page: the search text, the replacement text
// (replace only) and the options match case, whole word and direction (find only: the replace
// dialog always searches down). The buttons report what the person asked for; the search itself
// is the owner's.
class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };

    explicit FindReplaceDialog(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString searchText() const;
    void setSearchText(const QString& text);
    QString replacementText() const;
    void setReplacementText(const QString& text);
    TextSearch::Options options() const;
    void setOptions(const TextSearch::Options& options);

    QLineEdit* findEdit() const { return m_find; }
    QLineEdit* replaceEdit() const { return m_replace; }
    QCheckBox* matchCaseBox() const { return m_matchCase; }
    QCheckBox* wholeWordBox() const { return m_wholeWord; }
    QRadioButton* upButton() const { return m_up; }
    QPushButton* findNextButton() const { return m_findNext; }
    QPushButton* replaceButton() const { return m_replaceOne; }
    QPushButton* replaceAllButton() const { return m_replaceAll; }

    // Moves the dialog off `area` (global coordinates) when it covers it: above it when there is
    // room on the screen, otherwise below.
    void moveOff(const QRect& area);

Q_SIGNALS:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();

private:
    void updateButtons();

    Kind m_kind;
    QLineEdit* m_find = nullptr;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_findNext = nullptr;
    QPushButton* m_replaceOne = nullptr;
    QPushButton* m_replaceAll = nullptr;
};
