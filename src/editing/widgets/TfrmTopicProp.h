#pragma once

#include "formats/ArticleProperties.h"
#include "manuscript/ManuscriptFields.h"

#include <QDialog>

#include <functional>

class ColorButton;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmSelect;

// The Properties dialog in its uses: an article's properties (five tabs), the document's
// properties (the first tab only) and the read-only related-articles view of the status bar.
// It shows and collects values; reading and writing the property files is its caller's.
class TfrmTopicProp : public QDialog {
    Q_OBJECT
public:
    enum class Use { Article, Document, RelatedView };

    // The counts of the Statistics tab, taken when the dialog opens.
    struct Statistics {
        int totalLines = 0;
        int totalWords = 0;
        int totalCharacters = 0;
        int selectedWords = 0;
        int selectedCharacters = 0;
        int selectedLines = 0;
        // A tree node is selected; without one the node group is disabled and empty.
        bool nodeSelected = false;
        QString nodeTitle;
        int nodeIndex = 0;
        int subnodeCount = 0;
        int totalNodes = 0; // the number of nodes in the tree minus 1
    };

    // `tree` is copied for the article picker; `fieldsOf` reads the fields of a node's property
    // file for "Copy From".
    TfrmTopicProp(Use use, const QStandardItemModel& tree, Prompter* prompter,
                  QWidget* parent = nullptr);
    ~TfrmTopicProp() override;

    Use use() const { return m_use; }

    void setProperties(const ArticleProperties& properties);
    // What the boxes hold now; the background is the button's colour split into parts.
    ArticleProperties properties() const;
    void setStatistics(const Statistics& statistics);
    // The document's spelling language (document use only): the choices as code and shown name,
    // and the code shown chosen. Without choices the box stays hidden.
    void setLanguages(const QList<std::pair<QString, QString>>& choices, const QString& current);
    // The code chosen; empty when the box is hidden.
    QString language() const;

    // The node's manuscript fields (article use only), with the statuses and points of view
    // offered; a status or POV the node holds is offered even when the lists lack it.
    void setManuscript(const ManuscriptFields& fields, const QStringList& statuses,
                       const QStringList& povs);
    ManuscriptFields manuscript() const;

    // Reads the fields of the node with an id for "&Copy From".
    std::function<QList<CustomField>(int nodeId)> fieldsOf;
    // Shows the article picker; returns the chosen id and title, or id -1 when cancelled. Tests
    // replace it; by default it is the dialog's own picker.
    std::function<std::pair<int, QString>()> pickArticle;

    // The actions of the buttons, for tests and the window.
    void addRelatedArticle();
    void deleteRelatedArticle();
    void copyFieldsFrom();
    void addFieldRow();

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QLineEdit* txtEMail = nullptr;
    QLineEdit* txtHomepage = nullptr;
    QLineEdit* txtSource = nullptr;
    QComboBox* cboLanguage = nullptr;
    QLabel* lblLanguage = nullptr;
    QGroupBox* gbManuscript = nullptr;
    QCheckBox* chkInclude = nullptr;
    QComboBox* cboStatus = nullptr;
    QComboBox* cboPov = nullptr;
    QPlainTextEdit* memSynopsis = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QTableWidget* sgProps = nullptr;
    QTreeWidget* lvRelated = nullptr;
    ColorButton* btnBgColor = nullptr;
    QGroupBox* gbNode = nullptr;
    QProgressBar* percentSelected = nullptr;
    QProgressBar* percentOfTree = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    // The statistics boxes by their label ("Total Words : " ...).
    QLineEdit* statisticsBox(const QString& label) const;

    // OK: refused, with a warning that names them, while values are too long for the property
    // file to keep whole.
    void accept() override;

Q_SIGNALS:
    // A double-click on a related article's row: the window selects that node.
    void relatedArticleActivated(const QString& id);

private:
    // The names of the boxes and fields whose values the property file would cut.
    QStringList valuesTooLong() const;
    QWidget* buildPropertiesTab();
    QWidget* buildMoreTab();
    QWidget* buildStatisticsTab();
    QWidget* buildRelatedTab();
    QWidget* buildOtherTab();
    void setFieldRows(const QList<CustomField>& fields);
    void addRelatedRow(const QString& title, const QString& id);
    std::pair<int, QString> pickWithOwnPicker();

    Use m_use;
    Prompter* m_prompter;
    QTabWidget* m_tabs = nullptr;
    TfrmSelect* m_picker = nullptr;
    QList<QPair<QString, QLineEdit*>> m_statistics;
};
