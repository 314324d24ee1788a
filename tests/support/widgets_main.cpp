// Test main of the widget tests: a widgets application on the offscreen platform inside a
// private test environment, fresh for every case. No window ever waits for a person.
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A window a case left open would take the next case's keys, focus and modal questions: it is
// named and closed.
void closeLeftWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "%s.%s left the window %s \"%s\" open\n",
                     test ? test->test_suite_name() : "?", test ? test->name() : "?",
                     window->metaObject()->className(), qPrintable(window->windowTitle()));
        window->close();
    }
}

// A simulated key click with Ctrl, Shift or Alt leaves the application believing the modifier is
// still held: the modifier's release carries the modifier itself, as the X server sends it. A
// later case's view would then toggle or extend its selection where the code only sets the
// current row. Every case starts with no modifier held.
void releaseModifiers() {
    if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
        return;
    QWidget sink;
    QTest::keyRelease(&sink, Qt::Key_Control, Qt::NoModifier);
}

void endCase() {
    closeLeftWindows();
    releaseModifiers();
}

} // namespace

int main(int argc, char** argv) {
    TestEnvironment::setUp();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestEnvironment::resetEachCase(endCase);
    return RUN_ALL_TESTS();
}
