#pragma once

#include <QDialog>

class NodeTreeModel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class THETreeView;

// The article picker: a copy of the document's tree taken when the picker is made. Selecting a
// node makes its id and caption the choice; Cancel leaves id -1 and an empty caption.
class TfrmSelect : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelect(const QStandardItemModel& tree, QWidget* parent = nullptr);
    ~TfrmSelect() override;

    int selectedNodeId() const { return m_selectedId; }
    QString selectedCaption() const { return m_selectedCaption; }

    THETreeView* tree() const { return tvSelect; }

private:
    void choose(QStandardItem* node);

    NodeTreeModel* m_copy = nullptr;
    THETreeView* tvSelect = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnCancel = nullptr;
    int m_selectedId = -1;
    QString m_selectedCaption;
};
