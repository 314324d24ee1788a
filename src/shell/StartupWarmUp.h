#pragma once

#include <thread>

// Work the first window will wait for, started on a second processor while the window is built:
// the font list (the first text measured reads every installed font's description) and the
// image format plug-ins (the first picture read from a file loads all of them, and Qt's own
// widgets read a few). Both are shared by every thread and guarded by Qt, so the window's
// thread later finds them ready instead of doing the work itself.
class StartupWarmUp {
public:
    // Needs the application object to exist.
    StartupWarmUp();
    // Waits for the work: it must not outlive the application object.
    ~StartupWarmUp();

    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread m_worker;
};
