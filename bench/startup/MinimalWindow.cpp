// The yardstick for varnel's start-up: a bare QMainWindow built with the same flags. With
// --self-test it reports when its window has been painted once and then closes, as varnel does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class MinimalWindow : public QMainWindow {
public:
    explicit MinimalWindow(bool closeWhenPainted) : m_closeWhenPainted(closeWhenPainted) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (m_closeWhenPainted) {
            m_closeWhenPainted = false;
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("painted main %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                close();
            });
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
