/*
 * Checks that pointing at a word puts a "not found" note in the status bar, and that known words
 * and numbers clear it. The hint is asked directly with points taken from text positions, first
 * without lists and then with them.
 */
#include "spelling/widgets/SpellingHintView.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/StatusBar.h"
#include "spelling/SpellingService.h"

#include "spelling/SpellingTestLists.h"

#include <QStatusBar>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// The cursor rectangle stands at the left edge of the character, so two pixels to the right land
// inside it.
QPoint pointOf(RichEditor& editor, int position) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(position);
    return editor.cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

TEST(SpellingHintView, TheWordUnderTheMouseIsCheckedOnEveryLine) {
    SpellingTestLists lists({u"the"_qs, u"fox"_qs}, {u"fox"_qs});
    SpellingService spelling;
    QStatusBar bar;
    StatusBar status(bar);
    RichEditor editor;
    editor.resize(400, 200);
    editor.setPlainText(u"the brwn fox\nfox 1984 qick"_qs);
    editor.show();
    SpellingHintView hint(editor, spelling, status);

    hint.showHintAt(pointOf(editor, 5));
    EXPECT_EQ(status.wordNote(), QString()) << "nothing is checked before the lists are read";

    spelling.loadNow(lists.dir);
    hint.showHintAt(pointOf(editor, 5));
    EXPECT_EQ(status.wordNote(), u"brwn not found"_qs);
    hint.showHintAt(pointOf(editor, 1));
    EXPECT_EQ(status.wordNote(), QString());
    // The second line starts at 13, which puts "1984" at 17 and "qick" at 22.
    hint.showHintAt(pointOf(editor, 23)); // the last line
    EXPECT_EQ(status.wordNote(), u"qick not found"_qs);
    hint.showHintAt(pointOf(editor, 18)); // a digit
    EXPECT_EQ(status.wordNote(), QString());
}
