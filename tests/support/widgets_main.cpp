// Test main of the widget tests: a widgets application on the offscreen platform inside a
// private test environment. No window ever waits for a person.
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    TestEnvironment::setUp();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
