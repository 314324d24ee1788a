#pragma once

#include <QWidget>

#include <functional>

// Work that waits until a window has been painted once: whatever the first frame does not need
// (reading the spelling lists, for one) starts after the person sees the window.
namespace FirstPaint {

// Runs `work` from the event loop once `window` or one of its children has been painted, or at
// once (queued) when a paint was waited for before. Runs at most once; not at all when the window
// is gone first. Call it before the window shows.
void then(QWidget& window, std::function<void()> work);

// True once a paint of `window` that work waited for has happened.
bool hasHappened(const QWidget& window);

} // namespace FirstPaint
