// The View menu: each region shown or hidden and kept for the next start, the page's zoom that
// leaves the page itself alone, and focus mode with its way back.

#include "ShellTestWindow.h"

#include "platform/AppSettings.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Finds a region by a short name. "tree" and "status" are names of this test; the others are
// object names of tool bars, and a name that fits no tool bar gives null.
QWidget* region(ShellTestWindow& w, const QString& name) {
    if (name == u"tree")
        return w.tree;
    if (name == u"status")
        return w.window->sbar();
    return w.window->findChild<QToolBar*>(name);
}

QTabBar* pageTabs(ShellTestWindow& w) {
    return w.window->findChild<QTabWidget*>(QStringLiteral("pcMain"))->tabBar();
}

// Each name here has to be one that region() can find, because shownRegions uses the result
// without a null check.
const QStringList kAllRegions = {"tbFile",      "tbEdit", "tbStyle", "tbVarious", "tbTree",
                                 "tbTextTools", "tbZoom", "tree",    "status"};

// Takes a snapshot that can be compared as a whole. It asks isHidden() and not isVisible(), since
// a widget in a window that is not on the screen is invisible without having been hidden itself.
QMap<QString, bool> shownRegions(ShellTestWindow& w) {
    QMap<QString, bool> shown;
    for (const QString& name : kAllRegions)
        shown[name] = !region(w, name)->isHidden();
    return shown;
}

} // namespace

TEST(ViewMenu, TogglesShowAndHideEachRegionAndTheNextStartKeepsThem) {
    const struct {
        const char* command;
        const char* region;
    } cases[] = {
        {"ViewToolBarFile", "tbFile"}, {"ViewToolBarTextTools", "tbTextTools"},
        {"ViewToolBarZoom", "tbZoom"}, {"ViewTreePane", "tree"},
        {"ViewStatusBar", "status"},
    };
    {
        // This window ends with the block, before the next one is built, so the hidden regions can
        // reach the second window only through what was stored.
        ShellTestWindow w;
        for (const auto& c : cases) {
            QWidget* widget = region(w, QString::fromLatin1(c.region));
            ASSERT_NE(widget, nullptr) << c.region;
            EXPECT_FALSE(widget->isHidden()) << c.region;
            EXPECT_TRUE(w.action(c.command)->isChecked()) << c.command;
            w.action(c.command)->trigger();
            EXPECT_TRUE(widget->isHidden()) << c.region;
            EXPECT_FALSE(w.action(c.command)->isChecked()) << c.command;
        }
        // tbEdit has no case in the table, so it shows that a toggle leaves the other regions
        // alone.
        EXPECT_FALSE(w.window->findChild<QToolBar*>(QStringLiteral("tbEdit"))->isHidden());
    }
    ShellTestWindow next;
    next.window->FormCreate({});
    for (const auto& c : cases) {
        EXPECT_TRUE(region(next, QString::fromLatin1(c.region))->isHidden()) << c.region;
        EXPECT_FALSE(next.action(c.command)->isChecked()) << c.command;
        // The restored state must be a working one: the same command shows the region again, so
        // the check mark and the region have not come apart.
        next.action(c.command)->trigger();
        EXPECT_FALSE(region(next, QString::fromLatin1(c.region))->isHidden()) << c.region;
    }
    EXPECT_FALSE(region(next, QStringLiteral("tbEdit"))->isHidden()) << "others stay shown";
}

TEST(ViewMenu, ZoomChangesTheViewAndNotThePage) {
    ShellTestWindow w;
    // One run has a size of its own and the other uses the default. A zoom that worked by changing
    // font sizes in the document would show up in the HTML.
    w.editor->setHtml(QStringLiteral("<p><span style=\"font-size:14pt\">Big</span> small</p>"));
    // Clears any mark left by filling the page, so that the check at the end measures the zoom
    // alone.
    w.session.setModified(false);
    const QString page = w.editor->toHtml();
    // Each percentage is the one expected after its step: 100 goes to 110, 120, back to 110, is
    // reset to 100 and ends at 90.
    const struct {
        const char* command;
        int percent;
    } steps[] = {{"ViewZoomIn", 110},
                 {"ViewZoomIn", 120},
                 {"ViewZoomOut", 110},
                 {"ViewZoomReset", 100},
                 {"ViewZoomOut", 90}};
    for (const auto& step : steps) {
        w.action(step.command)->trigger();
        EXPECT_EQ(w.editor->zoomPercent(), step.percent) << step.command;
    }
    // From 90, six steps of 10 reach 30; the other 44 must change nothing.
    for (int i = 0; i < 50; ++i)
        w.action("ViewZoomOut")->trigger();
    EXPECT_EQ(w.editor->zoomPercent(), 30) << "the zoom has a floor";
    EXPECT_EQ(w.editor->toHtml(), page) << "the page keeps its font sizes";
    EXPECT_FALSE(w.session.isModified());
}

TEST(ViewMenu, FocusModeHidesEverythingButThePageAndRestoresExactlyWhatWasShown) {
    ShellTestWindow w;
    w.action("ViewToolBarTree")->trigger(); // hidden before focusing: stays hidden after
    w.action("ViewStatusBar")->trigger();
    // Taken with the tree tool bar and the status bar hidden, so leaving focus mode by simply
    // showing everything would fail the comparison.
    const QMap<QString, bool> before = shownRegions(w);
    // The x of the viewport is the empty room to the left of the text inside the editor. Focus
    // mode widens it to centre the column and has to give it back.
    const int ordinaryMargin = w.editor->viewport()->x();

    // Focus mode can be left by Escape or by its own command. The second round also shows that it
    // can be entered again from the restored state.
    for (const char* way : {"escape", "command"}) {
        w.action("ViewFocusMode")->trigger();
        QTest::qWait(20); // the window lays the page out anew without the regions
        EXPECT_TRUE(w.action("ViewFocusMode")->isChecked());
        for (const QString& name : kAllRegions)
            EXPECT_TRUE(region(w, name)->isHidden()) << name.toStdString();
        EXPECT_TRUE(w.window->menuBar()->isHidden());
        EXPECT_TRUE(pageTabs(w)->isHidden());
        // The menus' keys still reach their commands.
        int zoomIns = 0;
        w.countRuns("ViewZoomIn", zoomIns);
        QTest::keyClick(w.editor, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(zoomIns, 1) << "Ctrl++ without the menu bar";
        const QRect text = w.editor->viewport()->geometry();
        EXPECT_GT(text.left(), ordinaryMargin + 50) << "the text is a centred column";
        // Compares the room on the left with the room on the right. They need not match exactly:
        // QRect::right() alone lies one pixel inside the true edge.
        EXPECT_NEAR(text.left(), w.editor->width() - text.right(), 30) << "centred";
        // A line of 70 characters of prose fits the column, one of 80 does not.
        const QFontMetrics metrics = w.editor->fontMetrics();
        const QString seventy = QStringLiteral("The rider came over the hill in the rain and "
                                               "stopped at the gate of the farm");
        // The length matters for the two limits below: the first 70 characters must fit, and all
        // 76 with the five of " road", 81 in all, must not.
        ASSERT_EQ(seventy.size(), 76);
        // The document keeps a margin of its own on both sides inside the viewport, so the room
        // for letters is the width less twice that margin.
        const int column = text.width() - 2 * int(w.editor->document()->documentMargin());
        EXPECT_GE(column, metrics.horizontalAdvance(seventy.left(70)));
        EXPECT_LT(column, metrics.horizontalAdvance(seventy + u" road"));

        // Compares the text, because == on two char pointers would compare addresses.
        if (qstrcmp(way, "escape") == 0)
            QTest::keyClick(w.editor, Qt::Key_Escape);
        else
            w.action("ViewFocusMode")->trigger();
        EXPECT_FALSE(w.action("ViewFocusMode")->isChecked()) << way;
        EXPECT_EQ(shownRegions(w), before) << way;
        EXPECT_FALSE(w.window->menuBar()->isHidden()) << way;
        EXPECT_FALSE(pageTabs(w)->isHidden()) << way;
        EXPECT_EQ(w.editor->viewport()->x(), ordinaryMargin) << way;
    }
    auto general = AppSettings::general();
    EXPECT_FALSE(general->value(QStringLiteral("tbTree.Visible")).toBool());
    // The default is true, so a missing entry passes as well as a stored true. A stored false,
    // which would remain if focus mode saved its hiding like an ordinary toggle, fails.
    EXPECT_TRUE(general->value(QStringLiteral("tbFile.Visible"), true).toBool())
        << "focusing stores nothing";
}

TEST(ViewMenu, FocusModeKeepsTheTypingLineInTheMiddle) {
    ShellTestWindow w;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(QStringLiteral("Line %1 of the chapter.").arg(i));
    w.setText(lines.join(u'\n'));
    w.action("ViewFocusMode")->trigger();
    // Measured after focus mode is on, since hiding the bars changes the height of the viewport.
    const int middle = w.editor->viewport()->height() / 2;
    const int lineHeight = w.editor->fontMetrics().height();
    // Two far jumps down and then a single line up: the small move must bring the line to the
    // middle as well, although it was already in view.
    for (int line : {120, 150, 149}) {
        QTextCursor cursor(w.editor->document()->findBlockByNumber(line));
        w.editor->setTextCursor(cursor);
        EXPECT_NEAR(w.editor->cursorRect().center().y(), middle, lineHeight) << line;
    }
    QTest::keyClick(w.editor, Qt::Key_Down);
    EXPECT_NEAR(w.editor->cursorRect().center().y(), middle, lineHeight) << "moving by key";
    // The page scrolls past its end, so that the last lines reach the middle too.
    for (int line : {299, 297}) {
        QTextCursor cursor(w.editor->document()->findBlockByNumber(line));
        w.editor->setTextCursor(cursor);
        EXPECT_NEAR(w.editor->cursorRect().center().y(), middle, lineHeight) << line;
    }
    QTest::keyClick(w.editor, Qt::Key_Escape);
    // Back to the page's own end: no empty room below the last line.
    QScrollBar* bar = w.editor->verticalScrollBar();
    // Scrolls to the end by hand, because outside focus mode the page need not follow the caret
    // further than to make it visible. The last line then has to lie within two line heights of
    // the bottom edge.
    bar->setValue(bar->maximum());
    QTextCursor last(w.editor->document()->lastBlock());
    w.editor->setTextCursor(last);
    EXPECT_GT(w.editor->cursorRect().center().y(), w.editor->viewport()->height() - 2 * lineHeight);
}
