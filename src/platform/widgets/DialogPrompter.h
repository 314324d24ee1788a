#pragma once

#include "platform/Prompter.h"

#include <functional>

class QWidget;

// The prompter of the window program: real message boxes and standard dialogs over `parent`, or
// over the modal dialog that asks.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    // The file dialogs asked without a folder start in `startFolder()`, and every file or folder
    // chosen in one is handed to `chosen`. Unset, they start in the working folder.
    struct FileDialogHooks {
        std::function<QString()> startFolder;
        std::function<void(const QString&)> chosen;
    };
    void setFileDialogHooks(FileDialogHooks hooks) { m_fileDialogs = std::move(hooks); }

    bool confirm(const QString& question) override;
    Answer confirmOrCancel(const QString& question) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial) override;
    QString openFileName(const QString& title, const QString& directory,
                         const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& directory,
                              const QString& filter) override;
    QString saveFileName(const QString& title, const QString& directory, const QString& filter,
                         const QString& defaultSuffix) override;
    QString folderName(const QString& title, const QString& directory) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;

private:
    // The window the dialogs show over: the modal dialog shown, else `parent`.
    QWidget* owner() const;
    // The folder a file dialog starts in: `directory`, or the start folder when it is empty.
    QString startIn(const QString& directory) const;
    // Hands the chosen file or folder (empty when cancelled) on, and returns it.
    QString chosen(const QString& path) const;

    QWidget* m_parent;
    FileDialogHooks m_fileDialogs;
};
