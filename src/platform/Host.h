#pragma once

#include <QRect>

// What the core must ask of the window it runs in while it works: the busy state, progress,
// letting events through, and where the tree pane sits. Everything the window only follows (the
// caption, the editor focus, the command states, the document modified, a node switched, a
// document opened or saved) is a signal of the core objects. The window implements it; the tool
// and the tests use NullHost.
class Host {
public:
    virtual ~Host() = default;

    virtual void setBusy(bool busy) = 0;
    // Progress of a long operation in percent; a negative value hides the gauge.
    virtual void setProgress(int percent) = 0;
    // Lets pending window events through during a long operation.
    virtual void processEvents() = 0;
    // Where the tree pane sits in the window (written into the tree file); empty without one.
    virtual QRect treePaneGeometry() const { return {}; }
};

// A host that shows nothing: the command-line tool and headless tests use it.
class NullHost : public Host {
public:
    void setBusy(bool) override {}
    void setProgress(int) override {}
    void processEvents() override {}
};
