#include "SpellingHintView.h"

#include "editing/widgets/RichEditor.h"
#include "shell/widgets/StatusBar.h"
#include "spelling/SpellingHint.h"
#include "spelling/SpellingService.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>

SpellingHintView::SpellingHintView(RichEditor& editor, SpellingService& spelling, StatusBar& status,
                                   QObject* parent)
    : QObject(parent), m_editor(editor), m_spelling(spelling), m_status(status) {
    // Without tracking, Qt reports mouse moves only while a button is held down.
    m_editor.viewport()->setMouseTracking(true);
    m_editor.viewport()->installEventFilter(this);
}

bool SpellingHintView::eventFilter(QObject* watched, QEvent* event) {
    // The type comes first: the viewport also sends events while the editor is being destroyed,
    // when the editor may no longer be asked for anything.
    if (event->type() == QEvent::MouseMove && watched == m_editor.viewport())
        showHintAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
}

void SpellingHintView::showHintAt(const QPoint& viewportPoint) {
    // Waiting for the lists on a mouse move would freeze the window while they are read.
    if (!m_spelling.isLoaded() || m_spelling.isLoading())
        return;
    // The laid-out line of the block under the mouse, without walking the whole page.
    const int position = m_editor.charAt(viewportPoint);
    const QTextBlock block = m_editor.document()->findBlock(position);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout)
        return;
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    const QString text =
        line.isValid() ? block.text().mid(line.textStart(), line.textLength()) : block.text();
    if (text.isEmpty())
        return;
    const int column = inBlock - (line.isValid() ? line.textStart() : 0);
    const SpellChecker& checker = m_spelling.checker();
    const QString word = SpellingHint::wordAt(text, column, checker.wordRules());
    m_status.setWordNote(SpellingHint::hintFor(checker, word));
}
