#pragma once

#include "platform/Prompter.h"

class QWidget;

// The prompter of the window program: real message boxes and standard dialogs over `parent`, or
// over the modal dialog that asks.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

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

    QWidget* m_parent;
};
