#pragma once

#include <QDialog>

class DocumentSession;
class PageTextIndex;
class QPlainTextEdit;
class QTreeWidget;

// Check Names: the pairs of character names a reader may confuse, each with why and where the
// names come from, and the document's list of further names to check.
class TfrmCheckNames : public QDialog {
    Q_OBJECT
public:
    TfrmCheckNames(DocumentSession& session, PageTextIndex& index, QWidget* parent = nullptr);

    QTreeWidget* pairList() const { return m_pairs; }
    QPlainTextEdit* nameListBox() const { return m_nameList; }
    // Keeps the further names in the document and lists the pairs again.
    void checkAgain();

private:
    void keepNameList();

    DocumentSession& m_session;
    PageTextIndex& m_index;
    QTreeWidget* m_pairs = nullptr;
    QPlainTextEdit* m_nameList = nullptr;
};
