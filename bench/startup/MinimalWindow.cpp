// The yardstick for varnel's start-up: a bare QMainWindow built with the same flags. With
// --self-test it closes as soon as its window is shown, as varnel does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--self-test")))
        QTimer::singleShot(0, &window, &QWidget::close);
    return QApplication::exec();
}
