#pragma once

#include "editing/widgets/RichEditor.h"
#include "spelling/PageWords.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSet>

class Prompter;
class QTextBlock;
class SpellingService;

// The live spelling marks of the editor: words that the spelling lists do not know get a red
// wavy underline as the writer types. The marks are drawn over the page and never become part
// of it, so nothing of them reaches the saved RTF. Only the visible lines are checked, each time
// they are drawn, so a page of any length stays smooth; the word being typed at the caret is
// left unmarked until the writer moves on.
//
// A right-click on a marked word offers the closest suggestions, "Ignore" (the word is no
// longer marked in this run) and "Add to Dictionary" (the custom words), above the editor's own
// menu. Until the lists are read nothing is marked.
//
// The marks do not own the editor nor belong to it: give them a parent that the editor outlives,
// or destroy them before it.
class SpellingMarks : public QObject, public EditorOverlay {
    Q_OBJECT
public:
    static constexpr int kMenuSuggestions = 5;

    SpellingMarks(RichEditor& editor, SpellingService& spelling, Prompter& prompter,
                  QObject* parent = nullptr);
    ~SpellingMarks() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    // The editor's own context menu, shown below the spelling entries for a marked word.
    void setEditorMenu(QMenu* menu) { m_editorMenu = menu; }

    // The marked words of the visible part of the page, in page positions, in order.
    QList<PageWords::Match> visibleMarks() const;
    // The unknown word at a page position, if there is one (marked or not yet drawn).
    PageWords::Match markAt(int position) const;
    // The menu for a marked word: suggestions, "Ignore", "Add to Dictionary", then the editor
    // menu's entries. The caller owns it.
    QMenu* menuFor(const PageWords::Match& word, QWidget* parent);

    void paintOverlay(QPainter& painter, const QRect& exposed) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canMark() const;
    // The unknown words of a block, as positions in the page, limited to the characters
    // [from, to) of the block (extended to whole words).
    QList<PageWords::Match> marksOfBlock(const QTextBlock& block, int from, int to) const;
    // The characters of a block on its lines that the viewport shows.
    std::pair<int, int> visibleRange(const QTextBlock& block) const;
    QTextBlock firstVisibleBlock() const;
    // Calls `visit` with each visible block and its marks.
    template <typename Visit> void forEachVisibleBlock(Visit&& visit) const;
    bool isBeingTyped(const PageWords::Match& mark) const;
    void drawMark(QPainter& painter, const QTextBlock& block, const PageWords::Match& mark) const;
    void replaceWord(const PageWords::Match& word, const QString& text);
    void ignoreWord(const QString& word);
    void addWord(const QString& word);
    void watchDocument();
    void refresh();

    RichEditor& m_editor;
    QPointer<RichEditor> m_editorAlive; // the editor may go first
    SpellingService& m_spelling;
    Prompter& m_prompter;
    QPointer<QMenu> m_editorMenu;
    QPointer<QTextDocument> m_watched;
    QSet<QString> m_ignored; // case-folded
    int m_lastEditEnd = -1;
    bool m_enabled = true;
};
