#include "FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace FirstPaint {

namespace {

const char* const kPaintedProperty = "varnelFirstPaintDone";

// Watches the paint events of the whole program until one reaches the window or a child of it.
// The first frame paints its widgets in one go, so work queued from the first of them runs once
// the frame is done.
class Watcher : public QObject {
public:
    Watcher(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(&window), m_work(std::move(work)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            m_window->setProperty(kPaintedProperty, true);
            QTimer::singleShot(0, m_window, m_work);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

} // namespace

void then(QWidget& window, std::function<void()> work) {
    if (hasHappened(window))
        QTimer::singleShot(0, &window, std::move(work));
    else
        new Watcher(window, std::move(work));
}

bool hasHappened(const QWidget& window) {
    return window.property(kPaintedProperty).toBool();
}

} // namespace FirstPaint
