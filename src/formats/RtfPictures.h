#pragma once

#include "formats/TextAttributes.h"

#include <QByteArray>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>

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

// Adds `image` to the page under a name no picture of the page has yet ("PREFIX:N"), and returns
// that name. Picture names only mean something within their own page: text carried into another
// page (a paste, a restored snapshot) gets its pictures under fresh names.
QString addUnderFreshName(QTextDocument& page, const QImage& image, const QString& prefix);

// The pictures of `text`, drawn from its own resources, get names of their own in `page` (under
// `prefix`), and `text` refers to them by those names: its content can then be inserted into
// `page` with its pictures.
void givePicturesTo(QTextDocument& text, QTextDocument& page, const QString& prefix);

// Calls `visit(position, length, format)` for each run of pictures in [from, to).
template <typename Visit>
void forEachPicture(const QTextDocument& document, int from, int to, Visit visit) {
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start < end && fragment.charFormat().isImageFormat())
                visit(start, end - start, fragment.charFormat().toImageFormat());
        }
    }
}

} // namespace RtfPictures
