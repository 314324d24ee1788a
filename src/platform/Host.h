#pragma once

#include <QRect>
#include <QString>

// What the core asks of the window it runs in while it works: the busy state, captions, status
// texts, progress and repaints, and where the tree pane sits. Changes of the document itself
// (modified, a node switched, a document opened or saved) are signals of the core objects. The
// window implements it; the tool and the tests use NullHost.
class Host {
public:
    virtual ~Host() = default;

    virtual void setBusy(bool busy) = 0;
    // The window caption and the application title.
    virtual void setCaption(const QString& caption) = 0;
    virtual void setStatusText(const QString& text) = 0;
    // Progress of a long operation in percent; a negative value hides the gauge.
    virtual void setProgress(int percent) = 0;
    // Lets pending window events through during a long operation.
    virtual void processEvents() = 0;
    virtual void focusEditor() = 0;
    virtual void repaint() = 0;
    // The command-state refresh: enables and checks the commands as the document says.
    virtual void updateCommandStates() {}
    // Where the tree pane sits in the window (written into the tree file); empty without one.
    virtual QRect treePaneGeometry() const { return {}; }
};

// A host that shows nothing: the command-line tool and headless tests use it.
class NullHost : public Host {
public:
    void setBusy(bool) override {}
    void setCaption(const QString&) override {}
    void setStatusText(const QString&) override {}
    void setProgress(int) override {}
    void processEvents() override {}
    void focusEditor() override {}
    void repaint() override {}
};
