#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// The window of the user manual: the manual's chapters on the left, the manual on the right and a
// search field above that finds text within it. The manual is HTML shipped in the program
// directory ("Help/index.html").
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The manual's file in the program directory.
    static QString manualPath();

    // Shows the manual from `path`; a missing file shows where it was looked for.
    void load(const QString& path);
    // Finds the next occurrence of `text` after the cursor, starting again from the top at the
    // end. False (with a note below the search field) when the manual does not hold it.
    bool findText(const QString& text);
    // Shows the chapter at `row` of the table of contents.
    void showChapter(int row);

    QListWidget* contents() const { return m_contents; }
    QTextBrowser* browser() const { return m_browser; }

protected:
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillContents();

    QLineEdit* m_search = nullptr;
    QLabel* m_searchNote = nullptr;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
};
