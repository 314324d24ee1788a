#pragma once

#include "platform/Prompter.h"

#include <QVariant>

#include <deque>

// A prompter with answers written in advance. Each question must match the next expectation
// (its kind, and a text the question contains); any other question fails the test and gets the
// cautious answer (No, Cancel). Expectations left unanswered fail the test when the prompter is
// destroyed.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind {
        Confirm,
        ConfirmOrCancel,
        Input,
        OpenFile,
        OpenFiles,
        SaveFile,
        Folder,
        Color,
        Font,
        Information,
        Warning,
        Error
    };

    ~ScriptedPrompter() override;

    ScriptedPrompter& expectConfirm(const QString& questionContains, bool answer);
    // A question with Yes, No and Cancel (the save questions).
    ScriptedPrompter& expectConfirmOrCancel(const QString& questionContains, Answer answer);
    ScriptedPrompter& expectInput(const QString& promptContains, std::optional<QString> answer);
    ScriptedPrompter& expectOpenFile(const QString& answer);
    ScriptedPrompter& expectOpenFiles(const QStringList& answer);
    ScriptedPrompter& expectSaveFile(const QString& answer);
    ScriptedPrompter& expectFolder(const QString& answer);
    ScriptedPrompter& expectColor(std::optional<QColor> answer);
    ScriptedPrompter& expectFont(std::optional<QFont> answer);
    ScriptedPrompter& expectMessage(Kind kind, const QString& textContains);

    // True once every expectation has been met.
    bool done() const { return m_expected.empty(); }
    // Every question and message text seen, in order.
    const QStringList& seen() const { return m_seen; }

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
    struct Expectation {
        Kind kind;
        QString contains;
        QVariant answer; // invalid QVariant = cancel
    };
    ScriptedPrompter& push(Kind kind, const QString& contains, const QVariant& answer);
    // The answer for a question of `kind`; an invalid QVariant when it was not expected.
    QVariant take(Kind kind, const QString& text);

    std::deque<Expectation> m_expected;
    QStringList m_seen;
};
