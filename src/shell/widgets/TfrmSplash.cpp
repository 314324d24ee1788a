/*
 * Builds a frameless window exactly as large as its 370 by 250 picture and moves it, without
 * showing it, to the middle of the space that panels leave free.
 */
#include "TfrmSplash.h"

#include "BrandPicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    const QSize pictureSize(370, 250);
    auto* picture = new QLabel(this);
    picture->setPixmap(cachedBrandPicture(
        pictureSize, QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    setFixedSize(pictureSize);
    // With no primary screen the window is left at its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), pictureSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
