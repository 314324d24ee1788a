#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halcyra"));
    QApplication::setApplicationName(QStringLiteral("Varnel"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varnel"));
    window.setCentralWidget(new QLabel(QStringLiteral("Varnel")));
    window.resize(829, 565);
    window.show();
    if (app.arguments().contains(QStringLiteral("--self-test")))
        QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
