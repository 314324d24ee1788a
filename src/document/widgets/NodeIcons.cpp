/*
 * Turns a node's icon index into a picture by reading an SVG from the compiled-in resources and
 * drawing it at the pixel size asked for. There are two ways out: an icon whose engine draws on
 * demand and keeps its results, and a single pixmap drawn afresh at each call. Both get their
 * source from svgData and draw through paintPicture, so the light chip for dark desktops looks the
 * same in each. An index outside the list gives empty data, which the callers turn into a null
 * icon or pixmap.
 */
#include "NodeIcons.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <memory>

// The pictures are compiled into the program; a static library needs to register them.
static void registerNodeIconResources() {
    // The macro declares a function of its own and does not work inside a namespace, which is why
    // this wrapper stands at file scope.
    Q_INIT_RESOURCE(nodeicons);
}

namespace {

// Under a dark desktop palette the pictures, drawn for a light tree, stand on a light chip: several
// are black or dark grey and would vanish on a dark ground.
bool onDarkGround() {
    // Lightness runs from 0 to 255, so 128 splits the range in half. The palette is read at every
    // call, so a change of desktop theme counts from the next drawing on.
    return QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
}

// The size is in the painter's own units. Both callers paint on an image whose pixel ratio is
// still 1, so here it means device pixels.
void paintPicture(QPainter& painter, const QByteArray& svg, const QSizeF& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (onDarkGround()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xee, 0xee, 0xee));
        // With Qt::RelativeSize the radii are percentages of half the width and height: on a
        // picture of 16 pixels, 20 percent of 8 gives corners of 1.6 pixels.
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 20, 20, Qt::RelativeSize);
    }
    // Drawn by Qt's SVG image reader, which the program loads when first needed (start-up
    // prepares the image readers on a second thread) instead of linking the SVG library.
    QByteArray data = svg;
    // QBuffer wants a pointer to an array it may change, hence the local copy, which has to
    // outlive the reader. The reader opens the buffer itself.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "svg");
    // Set before reading, so that the drawing is rendered at its final size instead of being
    // enlarged from a small bitmap.
    reader.setScaledSize(size.toSize());
    // If the reader fails it returns a null image, which draws nothing: the ground stays
    // transparent, or shows the bare chip under a dark palette.
    painter.drawImage(QRectF(QPointF(0, 0), size), reader.read());
}

// Draws one SVG at whatever size and pixel density is asked for, keeping the results.
class SvgIconEngine : public QIconEngine {
public:
    // Takes the array by value and moves it into place; the engine needs nothing from the resource
    // file afterwards.
    explicit SvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Without a device to ask, the picture is drawn for an ordinary screen.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        Q_UNUSED(state);
        // The rectangle is in logical units and render wants pixels: 16 by 16 at a ratio of 1.5
        // becomes 24 by 24. The same ratio is stored in the pixmap, so it fills the rectangle
        // without being scaled again.
        painter->drawPixmap(rect, render(rect.size() * ratio, mode, ratio));
    }

    // This call carries no screen scale, so the size is taken as pixels at a ratio of 1. The on or
    // off state makes no difference to the picture.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return render(size, mode, 1.0);
    }

    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        return render(size, mode, scale);
    }

    // A vector picture can be drawn at whatever size is wanted, so the request is returned
    // unchanged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy shares the SVG source but starts with an empty cache and fills it by its own
    // drawing.
    QIconEngine* clone() const override { return new SvgIconEngine(m_svg); }
    QString key() const override { return QStringLiteral("VarnelNodeIcon"); }

private:
    // The one place where the engine draws. It looks for a kept result first and stores each new
    // one. Only the disabled mode gets a look of its own; active and selected icons come out like
    // normal ones.
    QPixmap render(const QSize& pixels, QIcon::Mode mode, qreal scale) {
        // Packs everything that affects the result into one number: width from bit 32, height from
        // bit 12, the scale in quarters from bit 2, then the dark and disabled flags. 24 by 24
        // pixels at 1.5 has 24, 24 and 6 in its number fields. Heights below 1048576 and scales
        // below 256 stay clear of the next field. The dark flag keeps a picture drawn for one
        // theme from being shown under the other.
        const quint64 key = (quint64(pixels.width()) << 32) | (quint64(pixels.height()) << 12) |
                            (quint64(scale * 4) << 2) | (onDarkGround() ? 2 : 0) |
                            (mode == QIcon::Disabled ? 1 : 0);
        if (auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
            return *cached;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before anything is painted
        // over it.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is changed or converted below.
            QPainter painter(&image);
            paintPicture(painter, m_svg, QSizeF(pixels));
        }
        if (mode == QIcon::Disabled)
            image = disabled(image);
        QPixmap result = QPixmap::fromImage(image);
        // Set only after painting. Set earlier on the image, the ratio would make the painter work
        // in logical units, and a size given in pixels would come out too large.
        result.setDevicePixelRatio(scale);
        m_cache.insert(key, result);
        return result;
    }

    static QImage disabled(QImage image) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
            }
        }
        return image;
    }

    QByteArray m_svg;
    // Results by the key packed in render. Nothing here removes entries, so the cache grows with
    // the number of different sizes, scales and looks asked for.
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

namespace NodeIcons {

// The position in the list is the icon index: 0 is "Navy Page" and 149 is "Man In Box". The 150
// entries match kCount and the picture files are numbered the same way, so inserting or moving a
// name would put it beside another picture.
const QStringList& names() {
    static const QStringList list = {"Navy Page",
                                     "Red Page",
                                     "Sky Blue Page",
                                     "Green Page",
                                     "Purple Book",
                                     "Yellow Book",
                                     "Help Book",
                                     "Open Folder",
                                     "Red Book",
                                     "Notepad",
                                     "Blue Post It",
                                     "Green Post It",
                                     "Red Post It",
                                     "Yellow Post It",
                                     "White Post It",
                                     "Pink Post It",
                                     "Microchip",
                                     "Keys",
                                     "Telephone",
                                     "Computer",
                                     "Video Camera",
                                     "Television",
                                     "Speaker",
                                     "Clock",
                                     "Calander",
                                     "Card Deck",
                                     "Robot",
                                     "Smiley Face",
                                     "Mine",
                                     "Silver Ball",
                                     "Globe",
                                     "Telephone World",
                                     "World",
                                     "Caution",
                                     "Question Mark",
                                     "Warning",
                                     "Information",
                                     "Two Heads",
                                     "Upside Down Man",
                                     "Falling Man",
                                     "People",
                                     "Hate Computer",
                                     "Ying Yang (Red/Yellow)",
                                     "Target",
                                     "Data CD",
                                     "Audio CD",
                                     "Floppy Disk",
                                     "Desk",
                                     "I-Grid",
                                     "Brain",
                                     "Nut and Bolt",
                                     "Rocket",
                                     "Orange Pepper",
                                     "Tomato",
                                     "Red Pepper",
                                     "Pumpkin",
                                     "Aqua Ball",
                                     "Blue Flower",
                                     "Lilac Flower",
                                     "Spikey Flower",
                                     "Yellow Flower",
                                     "Purple Flower",
                                     "White Flower",
                                     "Red Flower",
                                     "Green Flower",
                                     "Pink Flower",
                                     "Rose",
                                     "Red Cog",
                                     "Blue Star",
                                     "Yellow and Red Star",
                                     "Yellow Star",
                                     "Green Star",
                                     "Four Triangles",
                                     "Hammer",
                                     "Eye",
                                     "Red Butterfly",
                                     "Bee",
                                     "Pink Butterfly",
                                     "Yellow Butterfly",
                                     "Heart",
                                     "Hand",
                                     "Bowling Ball",
                                     "Music Note",
                                     "Flame",
                                     "Skull",
                                     "Aeroplane",
                                     "Paw Print",
                                     "Light Bulb",
                                     "Spade (Card)",
                                     "Diamond (Card)",
                                     "Club (Card)",
                                     "Heart (Card)",
                                     "Coin",
                                     "Mug",
                                     "Lamp",
                                     "Crystal Ball",
                                     "Lovers (Tarot)",
                                     "Chariot (Tarot)",
                                     "Death (Tarot)",
                                     "Devil (Tarot)",
                                     "Emperor (Tarot)",
                                     "Empress (Tarot)",
                                     "Hang (Tarot)",
                                     "Hermit (Tarot)",
                                     "Judge (Tarot)",
                                     "Justice (Tarot)",
                                     "Magician (Tarot)",
                                     "Moon (Tarot)",
                                     "Pope (Tarot)",
                                     "Prestess (Tarot)",
                                     "Star (Tarot)",
                                     "Strength (Tarot)",
                                     "Sun (Tarot)",
                                     "Temperance (Tarot)",
                                     "Tower (Tarot)",
                                     "Universe (Tarot)",
                                     "Key",
                                     "Running Man",
                                     "Purple Butterfly",
                                     "Blue Butterfly",
                                     "White Butterfly",
                                     "Light Blue Ball",
                                     "Blue Ball",
                                     "Orange Ball",
                                     "Green Ball",
                                     "Number 0",
                                     "Number 1",
                                     "Number 2",
                                     "Number 3",
                                     "Number 4",
                                     "Number 5",
                                     "Number 6",
                                     "Number 7",
                                     "Number 8",
                                     "Number 9",
                                     "Cat",
                                     "Picture Frame",
                                     "Green Tick",
                                     "Red Cross",
                                     "Mouth",
                                     "Lightning Bolt",
                                     "Beach",
                                     "Snow Flake",
                                     "Dice",
                                     "Cocktail",
                                     "Yin Yang",
                                     "Female",
                                     "Male",
                                     "Candle",
                                     "Man In Box"};
    return list;
}

QByteArray svgData(int index) {
    // Both ends are checked here, which lets icon and pixmap pass on an index without a test of
    // their own.
    if (index < 0 || index >= kCount)
        return {};
    // The initialiser of a static local runs once, so the pictures are registered at the first
    // valid request and before the first file is opened.
    static const bool registered = (registerNodeIconResources(), true);
    Q_UNUSED(registered);
    // The number is padded with zeros to three digits, so index 7 reads 007.svg and index 149
    // reads 149.svg.
    QFile file(QStringLiteral(":/nodeicons/%1.svg").arg(index, 3, 10, QLatin1Char('0')));
    // A picture that cannot be opened gives the same empty result as an index outside the list.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands out copies of one kept icon per index. Copies of a QIcon share their engine, so nodes with
// the same index also share the pixmaps it has drawn.
QIcon icon(int index) {
    static QHash<int, QIcon> icons;
    if (auto found = icons.constFind(index); found != icons.constEnd())
        return *found;
    const QByteArray svg = svgData(index);
    // Failures are not kept, so the same index is looked up again next time.
    if (svg.isEmpty())
        return {};
    // The icon takes ownership of the engine.
    QIcon result(new SvgIconEngine(svg));
    icons.insert(index, result);
    return result;
}

// Draws anew at each call and leaves the engine's cache alone, which suits occasional use such as
// the picture under a drag.
QPixmap pixmap(int index, int size, qreal devicePixelRatio) {
    const QByteArray svg = svgData(index);
    if (svg.isEmpty())
        return {};
    // The image is made in device pixels: a size of 16 at a ratio of 2 gives 32 by 32, which the
    // ratio set below shows as 16 logical pixels again.
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintPicture(painter, svg, QSizeF(image.size()));
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace NodeIcons
