#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

// Every question the program asks a person goes through this interface: the window implements it
// with real dialogs, the tests with scripted answers, the command-line tool for a terminal.
class Prompter {
public:
    virtual ~Prompter() = default;

    enum class Answer { Yes, No, Cancel };

    // A confirmation with Yes and No; true means Yes.
    virtual bool confirm(const QString& question) = 0;
    // A question with Yes, No and Cancel, for the save questions: Yes saves, No discards and
    // Cancel goes back to the document.
    virtual Answer confirmOrCancel(const QString& question) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& initial = {}) = 0;
    // File and folder choice; an empty text when cancelled. `filter` uses Qt's
    // "Description (*.ext)" form, several joined by ";;".
    virtual QString openFileName(const QString& title, const QString& directory,
                                 const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& title, const QString& directory,
                                      const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& directory,
                                 const QString& filter, const QString& defaultSuffix = {}) = 0;
    virtual QString folderName(const QString& title, const QString& directory) = 0;
    // Colour and font dialogs; nullopt when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // Messages with one OK button.
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
};
