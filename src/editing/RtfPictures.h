#pragma once

#include "editing/TextAttributes.h"

#include <QByteArray>
#include <QImage>

class QTextDocument;

// Pictures of RTF pages: decoding the picture data of a \pict group and the placeholder shown
// for pictures that cannot be drawn (metafiles, damaged data).
namespace RtfPictures {

// What the \pict group says about the picture's size and layout.
struct Geometry {
    bool isDib = false;       // \dibitmap: a device-independent bitmap without its file header
    bool isDdb = false;       // \wbitmap: raw bitmap rows
    int picw = 0, pich = 0;   // pixels for bitmaps, 0.01 mm for metafiles
    int goalw = 0, goalh = 0; // twips
    int scalex = 100, scaley = 100;
    int bitsPerPixel = 1, widthBytes = 0;
};

struct Picture {
    QImage image;
    qreal width = 0; // layout units
    qreal height = 0;
    bool keepBytes = false; // write the original bytes back (JPEG, PNG, metafiles, damaged data)
};

Picture decode(TextAttributes::PictureKind kind, const QByteArray& data, const Geometry& geometry);

// A grey framed picture standing in for one that cannot be drawn.
QImage placeholder(const QString& label);

// The picture a page holds under `name`, whichever form the page keeps it in (image, pixmap or
// encoded bytes); a null image when there is none.
QImage imageResource(const QTextDocument& document, const QString& name);

} // namespace RtfPictures
