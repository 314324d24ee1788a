#pragma once

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

// The icon chooser: every node icon with its name in a small-icon list. OK or a double-click
// closes it with the selected icon chosen.
class TfrmChooseIcon : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChooseIcon(QWidget* parent = nullptr);

    // Selects the entry of `index` (none when it is outside the list).
    void setChosenIndex(int index);
    // The index of the selected entry, 0 when none is selected.
    int chosenIndex() const;

    // Shows the chooser modally with `current` selected; the choice, or nullopt on Cancel.
    static std::optional<int> choose(QWidget* parent, int current);

    QListWidget* iconList() const { return lvIcons; }

private:
    QListWidget* lvIcons = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
