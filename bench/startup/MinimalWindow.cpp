// The yardstick for varnel's start-up: a bare QMainWindow built with the same flags. With
// --self-test it closes as soon as its window has been painted once, as varnel does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

class MinimalWindow : public QMainWindow {
public:
    explicit MinimalWindow(bool closeWhenPainted) : m_closeWhenPainted(closeWhenPainted) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (m_closeWhenPainted) {
            m_closeWhenPainted = false;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }

private:
    bool m_closeWhenPainted;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MinimalWindow window(QApplication::arguments().contains(QStringLiteral("--self-test")));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
