#pragma once

#include <QComboBox>

#include <functional>

// The zoom box `cboZoom`: a drop-down list of percentages, nothing chosen at start. Choosing an
// entry hands its percentage to the zoom target (the editor); errors there are ignored.
class ZoomBox : public QComboBox {
    Q_OBJECT
public:
    explicit ZoomBox(QWidget* parent = nullptr);

    static QStringList entries();

    void setZoomTarget(std::function<void(int percent)> target) { m_target = std::move(target); }

    // Chooses the entry with `text` as the person would; false when there is no such entry.
    bool choose(const QString& text);

private:
    void applyEntry(int index);

    std::function<void(int)> m_target;
};
