/*
 * Builds a fixed-size modal box of a picture, three centred labels and an OK button, then places
 * it in the middle of the primary screen. Its size has to be settled before the position is worked
 * out from it.
 */
#include "TfrmAbout.h"

#include "BrandPicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The number is put in after translation, so translators see only the pattern. The macro must be a
// string literal, as it is compiled into the text.
QString TfrmAbout::versionLine() {
    return tr("Version %1").arg(QStringLiteral(VARNEL_VERSION));
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About - Brindle"));
    setModal(true);

    // The widgets are made without a parent; adding them to the dialog's layout makes them its
    // children, which it deletes.
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgProgram"));
    picture->setPixmap(brandPicture(QSize(222, 150)));
    picture->setAlignment(Qt::AlignCenter);

    auto* product = new QLabel(QStringLiteral("Varnel"));
    product->setObjectName(QStringLiteral("lblProduct"));
    QFont productFont = product->font();
    // Relative to the default font: 10 points become 16.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.6);
    productFont.setBold(true);
    product->setFont(productFont);
    auto* version = new QLabel(versionLine());
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* notice = new QLabel(tr("A notebook for writers of fiction.\n"
                                 "Free to use; your stories stay your own."));
    notice->setObjectName(QStringLiteral("lblNotice"));

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    for (QLabel* label : {product, version, notice}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The dialog follows its contents' size and can't be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    // Centres within the area left free by task bars and the like. Without a screen the box keeps
    // the position it has.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
