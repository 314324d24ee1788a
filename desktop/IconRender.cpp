// Build step: renders the scalable application icon into the PNG sizes of the hicolor theme.
// usage: varnel-iconrender ICON.svg OUT_DIR NAME SIZE...
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Exits with 2 for bad arguments and 1 when a file can't be read or written. It stops at the first
// failure, and sizes already written stay on disk.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: varnel-iconrender ICON.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform when constructed; offscreen
    // lets the step run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "varnel-iconrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // toInt gives 0 for anything that isn't wholly a number, so "48x" is refused just like
        // "0".
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "varnel-iconrender: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the icon is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // One arg call fills both %2 places: size 48 gives OUT_DIR/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + u'/' + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "varnel-iconrender: cannot write into %s\n",
                         folder.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
