#pragma once

#include "Prompter.h"

// The prompter of the command-line tool: messages go to standard error, questions are answered
// with the defaults a script expects (No, cancel; a save question is cancelled, so nothing is
// lost), since the tool never waits for a person.
class TerminalPrompter : public Prompter {
public:
    bool confirm(const QString& question) override;
    Answer confirmOrCancel(const QString& question) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFileNames(const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
};
