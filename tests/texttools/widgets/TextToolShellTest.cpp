// The text commands in the main window's command table: triggered as from the menu or by key,
// they work on the editor's selection and keep the document's state in step.
#include "shell/widgets/ShellTestWindow.h"
#include "texttools/widgets/TChangeCaseDlg.h"
#include "texttools/widgets/TextToolInstall.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The main window, with the text commands installed as every part is.
using TextToolWindow = ShellTestWindow;

} // namespace

TEST(TextToolShell, CommandsAreConnectedAndFollowTheSelection) {
    TextToolWindow w;
    for (const char* name :
         {"editChangeCase", "ToolsJoinLines", "ToolsReformatLines", "ToolsRemoveBlankLines",
          "ToolsTrimAll", "ToolsTrimLeft", "ToolsTrimRight", "ToolsReverse", "ToolsEncrypt",
          "ToolsDecrypt", "ToolsSort", "ToolsEval"}) {
        EXPECT_TRUE(w.table().hasHandler(QLatin1String(name))) << name;
    }
    EXPECT_EQ(w.window->findChildren<TChangeCaseDlg*>().size(), 1);

    w.setText(S(u"c\nb\na"));
    w.select(0, 5);
    w.shell->updateCommandStates();
    EXPECT_TRUE(w.action("ToolsSort")->isEnabled());
    w.action("ToolsSort")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), S(u"a\nb\nc\n"));
    EXPECT_TRUE(w.session.isModified());
    EXPECT_TRUE(w.editor->hasFocus());

    // Without a selection the refresh disables Sort, and the command does not run.
    w.select(1, 1);
    w.action("ToolsSort")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), S(u"a\nb\nc\n"));
}

TEST(TextToolShell, KeysRunJoinLinesAndEvaluate) {
    TextToolWindow w;
    w.setText(S(u"first\nsecond"));
    w.select(0, 12);
    QTest::keyClick(w.editor, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(w.editor->toPlainText(), S(u"first second "));
    EXPECT_TRUE(w.session.isModified());

    w.setText(S(u"total: 6*7"));
    w.select(7, 10);
    QTest::keyClick(w.editor, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.editor->toPlainText(), S(u"total: 42"));
}
