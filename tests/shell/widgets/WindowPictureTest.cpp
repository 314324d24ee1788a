// The pictures of the window and its dialogs that the build makes for the manual.
#include "shell/widgets/WindowPicture.h"
#include "ShellTestWindow.h"
#include "TestEnvironment.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// What the callback reported. ended tells a picture that failed from a callback that never came,
// as both leave written false.
struct Outcome {
    bool ended = false;
    bool written = false;
    QString error;
};

// Turns the callback of WindowPicture::take into a plain return value. The wait keeps the event
// loop running, so that dialogs can open and be painted, and gives up after 30 seconds with a
// failed check.
Outcome take(ShellTestWindow& w, const WindowPicture::Request& request) {
    Outcome outcome;
    WindowPicture::take(*w.window, request, [&outcome](bool written, const QString& error) {
        outcome = {true, written, error};
    });
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.ended; }, 30000));
    return outcome;
}

TEST(WindowPicture, TheWindowADialogOfACommandOrAPaneAndAClearFailure) {
    ShellTestWindow w;
    const QString folder = TestEnvironment::freshDir();

    // A request holds the file, the command to run and the text to type. With no command the
    // picture is of the window as it stands.
    const Outcome window = take(w, {folder + QStringLiteral("window.png"), {}, {}});
    EXPECT_TRUE(window.written) << window.error.toStdString();
    // The image is in device pixels and the window's size in logical ones: a window 800 wide at a
    // ratio of 2 gives an image 1600 wide.
    EXPECT_EQ(QImage(folder + QStringLiteral("window.png")).size(),
              w.window->size() * w.window->devicePixelRatio());

    // A dialog: its own picture, and it is closed again without a change.
    const Outcome dialog = take(
        w, {folder + QStringLiteral("preferences.png"), QStringLiteral("OptionsPreferences"), {}});
    EXPECT_TRUE(dialog.written) << dialog.error.toStdString();
    const QImage preferences(folder + QStringLiteral("preferences.png"));
    EXPECT_FALSE(preferences.isNull());
    // Narrower than the window, so the picture shows the dialog alone.
    EXPECT_LT(preferences.width(), w.window->width() * w.window->devicePixelRatio());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is closed";

    // A pane: the window with it, after the text was typed into it.
    const Outcome pane = take(w, {folder + QStringLiteral("search.png"),
                                  QStringLiteral("SearchInDocument"), QStringLiteral("keeper")});
    EXPECT_TRUE(pane.written) << pane.error.toStdString();
    auto* pattern = w.window->findChild<QLineEdit*>(QStringLiteral("edSearchPattern"));
    ASSERT_NE(pattern, nullptr);
    // Unlike a dialog, the pane stays open after the picture, with the typed text still in it.
    EXPECT_TRUE(pattern->isVisible());
    EXPECT_EQ(pattern->text(), QStringLiteral("keeper"));
    EXPECT_EQ(QImage(folder + QStringLiteral("search.png")).size(),
              w.window->size() * w.window->devicePixelRatio());

    const Outcome unknown =
        take(w, {folder + QStringLiteral("x.png"), QStringLiteral("NoSuchCommand"), {}});
    EXPECT_FALSE(unknown.written);
    EXPECT_TRUE(unknown.error.contains(u"NoSuchCommand"));
    // The folder "none" was never made, so this request fails when the file is saved, later than
    // the unknown command does, and must still give a reason.
    const Outcome unwritable = take(w, {folder + QStringLiteral("none/x.png"), {}, {}});
    EXPECT_FALSE(unwritable.written);
    EXPECT_FALSE(unwritable.error.isEmpty());
}

} // namespace
