#pragma once

#include <QComboBox>

// A drop-down list of the installed font families. A name that is not installed (a style made
// on another computer) is added to the list, so it is shown and kept as it is.
class FontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameBox(const QString& objectName, QWidget* parent = nullptr);

    QString fontName() const { return currentText(); }
    void setFontName(const QString& name);
};
