/*
 * Checks what installReferenceTools connects in a window: the handlers of four Tools commands and
 * the thesaurus button. FakeWindowContext supplies the commands, the page editor and the counters
 * for modified marks and focus requests. The thesaurus library is one built for the tests, told
 * its answer beforehand, and the calculator is worked from a timer while its modal dialog is open.
 */
#include "reference/widgets/ReferenceInstall.h"

#include "reference/widgets/CalculatorDialog.h"
#include "shell/widgets/FakeWindowContext.h"
#include "shell/widgets/ToolBars.h"

#include <QAction>
#include <QApplication>
#include <QLibrary>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kStandIn = QStringLiteral(VARNEL_TEST_PLUGIN_DIR "/libtest_wordweb.so");

// Selects the characters from the first position up to, but not including, the second. The cursor
// is a separate object, so the editor shows the selection only after setTextCursor.
void select(RichEditor& editor, const QString& text, int from, int to) {
    editor.setPlainText(text);
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

} // namespace

TEST(ReferenceInstall, ConnectsTheCommandsAndTheThesaurusButton) {
    FakeWindowContext fake;
    installReferenceTools(fake.context, kStandIn);
    for (const char* name : {"ToolsNameLookup", "ToolsLingua", "ToolsSearchTool", "ToolsCalc"})
        EXPECT_TRUE(fake.commands().hasHandler(QLatin1String(name))) << name;
    QAction* btnWW = fake.window.shell().toolBars().btnWW();
    EXPECT_FALSE(btnWW->property("varnelPending").toBool());

    // The button hands the selection to the plug-in and puts the chosen word in its place.
    {
        QLibrary standIn(kStandIn);
        // The answer is kept inside the library, so it has to stay loaded after this object is
        // gone and until the button uses it.
        standIn.setLoadHints(QLibrary::PreventUnloadHint);
        auto answer = reinterpret_cast<void (*)(const char*, std::int16_t, std::int32_t)>(
            standIn.resolve("TestWordWebSetAnswer"));
        ASSERT_NE(answer, nullptr);
        answer("glad", 1, 0);
    }
    // Positions 3 to 8 cover "happy".
    select(*fake.pageEditor(), QStringLiteral("So happy"), 3, 8);
    // A disabled action ignores trigger.
    btnWW->setEnabled(true);
    btnWW->trigger();
    EXPECT_EQ(fake.pageEditor()->toPlainText(), QStringLiteral("So glad"));
    EXPECT_EQ(fake.editor.modifiedMarks, 1);
    EXPECT_EQ(fake.editor.focusRequests, 1);
}

TEST(ReferenceInstall, CalculatorKeepsItsValueInTheWindowSettings) {
    FakeWindowContext fake;
    installReferenceTools(fake.context);
    fake.window.settings().calculatorValue = 4;
    select(*fake.pageEditor(), QStringLiteral("= ?"), 2, 3);
    // The command blocks while the dialog is open, so the key presses are queued first and run in
    // the dialog's own event loop. The dialog starts from the stored 4, and 4 / 8 gives 0.5, which
    // then replaces the selected question mark.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CalculatorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog, QStringLiteral("/8="));
        dialog->accept();
    });
    fake.commands().run(QStringLiteral("ToolsCalc"));
    EXPECT_EQ(fake.window.settings().calculatorValue, 0.5);
    EXPECT_EQ(fake.pageEditor()->toPlainText(), QStringLiteral("= ") + formatCalcValue(0.5));
    EXPECT_EQ(fake.editor.modifiedMarks, 1);
}
