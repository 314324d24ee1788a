#pragma once

#include <QWidget>

// The borderless window shown while the program starts: the program picture, centred on the
// screen.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    TfrmSplash();
};
