#pragma once

#include <QString>

#include <functional>

class TfrmBrindle;

// Pictures of the real window for the manual, made by the build: the window itself, a dialog
// one of its commands opens, or the window with the pane a command shows.
namespace WindowPicture {

struct Request {
    QString path;    // the PNG file to write
    QString command; // empty: the window as it is; else run it and picture what it opens
    QString typed;   // typed into the control with the focus after the command, then Return
};

// Takes the picture once the window has been painted and tells `done` whether it was written
// (with the reason when not). A dialog the command opens is closed again with Cancel.
void take(TfrmBrindle& window, const Request& request,
          std::function<void(bool written, const QString& error)> done);

} // namespace WindowPicture
