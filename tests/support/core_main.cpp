// Test main of the core tests: a GUI application on the offscreen platform (text documents need
// fonts) inside a private test environment, fresh for every case.
#include "TestEnvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    TestEnvironment::setUp();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestEnvironment::resetEachCase();
    return RUN_ALL_TESTS();
}
