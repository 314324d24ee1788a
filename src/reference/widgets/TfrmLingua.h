#pragma once

#include "reference/WordPairs.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;

// The word translation dialog ("Lingua"): translates the source text word by word with the
// word-pair list of the chosen language, from or to English.
class TfrmLingua : public QDialog {
    Q_OBJECT
public:
    // `listFolder` holds the <Language>.dat lists; messages go through `prompter`.
    TfrmLingua(Prompter& prompter, const QString& listFolder = WordPairs::listFolder(),
               QWidget* parent = nullptr);

    QComboBox* cboType() const { return m_cboType; }
    QComboBox* cboLang() const { return m_cboLang; }
    QPlainTextEdit* reEnglish() const { return m_reEnglish; }
    QPlainTextEdit* reTrans() const { return m_reTrans; }
    QTabWidget* pages() const { return m_pages; }
    const WordPairs::WordPairList& pairs() const { return m_pairs; }
    // The list file of the selected language (empty when there is none).
    const QString& listFile() const { return m_listFile; }

    // The Translate button: translates every source line into the translation page.
    void btnWordClick();
    // One line; "Word List Is Missing" and the line unchanged when the list file is gone.
    QString translateLine(const QString& line);

private:
    void buildControls();
    void loadLanguage();
    WordPairs::Direction direction() const;
    void addPopup(QPlainTextEdit* box, const QString& caption, void (QPlainTextEdit::*slot)());

    Prompter& m_prompter;
    QString m_folder;
    QString m_listFile;
    WordPairs::WordPairList m_pairs;
    QComboBox* m_cboType = nullptr;
    QComboBox* m_cboLang = nullptr;
    QPlainTextEdit* m_reEnglish = nullptr;
    QPlainTextEdit* m_reTrans = nullptr;
    QTabWidget* m_pages = nullptr;
    QProgressBar* m_pbar = nullptr;
    QProgressBar* m_pbar2 = nullptr;
};
