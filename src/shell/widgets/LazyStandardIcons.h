#pragma once

#include <QProxyStyle>

// The application style with the style's standard pictures made when first drawn. Qt builds
// several of them (the menu bar's and the tool bars' overflow arrows) from picture files, and
// reading the first picture file loads every image format plug-in on the system, before the
// window can show; most of those pictures are never drawn at all.
class LazyStandardIcons : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the application's current style and makes the result the application style.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
