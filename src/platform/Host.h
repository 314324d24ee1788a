#pragma once

#include <QString>

// What the core needs from the window it runs in: the busy state, captions, status texts,
// progress and repaints. The window implements it; the tool and the tests use NullHost.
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
    // The editor change step: the window shows the save indicator as the modified flag says.
    virtual void editorChanged() {}
    // The command-state refresh: enables and checks the commands as the document says.
    virtual void updateCommandStates() {}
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
