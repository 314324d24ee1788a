/*
 * Turns an icon index into a picture: a numbered SVG is read from the compiled-in resources and
 * painted at the size and pixel density asked for. Icons and single pixmaps both go through
 * svgData and then paintPicture, so the light chip under a dark palette looks alike in both. An
 * icon holds an engine that keeps its rendered pixmaps, and the icons themselves are kept by
 * index, so drawing a node again needs no SVG parsing. The index ties name, picture and icon
 * together, and one outside the list gives an empty result.
 */
#include "NodeIcons.h"

#include <QBuffer>
#include <QCoreApplication>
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
    // The macro declares a function in the scope where it is used, so it must stand outside the
    // namespaces; inside one, the linker would look for a namespaced symbol and fail.
    Q_INIT_RESOURCE(nodeicons);
}

namespace {

// Under a dark desktop palette the pictures, drawn for a light tree, stand on a light chip: several
// are black or dark grey and would vanish on a dark ground.
bool onDarkGround() {
    // Lightness runs from 0 to 255, so 128 splits it in the middle: a base colour of #202020 has
    // lightness 32 and counts as dark, white has 255 and does not. The palette is read at each
    // call, so a change of theme shows at the next rendering.
    return QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
}

// Draws from the painter's origin, so the caller hands over a painter on an image of `size` pixels
// that is already filled with transparency.
void paintPicture(QPainter& painter, const QByteArray& svg, const QSizeF& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (onDarkGround()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xee, 0xee, 0xee));
        // With Qt::RelativeSize the radii are percentages of half the width and height: on a 32 x
        // 32 picture, 20 percent of 16 gives corners of 3.2 pixels, and the chip keeps its shape
        // at other sizes.
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 20, 20, Qt::RelativeSize);
    }
    // Drawn by Qt's SVG image reader, which the program loads when first needed (start-up
    // prepares the image readers on a second thread) instead of linking the SVG library.
    QByteArray data = svg;
    // QBuffer needs a byte array it could write to, hence the local copy. The array must live as
    // long as the buffer and the reader that draw on it.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "svg");
    // Set before read(), so that the vector picture is rendered at its final resolution instead of
    // being stretched afterwards.
    reader.setScaledSize(size.toSize());
    // If the SVG cannot be decoded, read() returns a null image and nothing is drawn here: the
    // result stays transparent, or shows the bare chip on a dark ground.
    painter.drawImage(QRectF(QPointF(0, 0), size), reader.read());
}

// Draws one SVG at whatever size and pixel density is asked for, keeping the results.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    // Renders in device pixels and draws the result into the logical rectangle: a 16 x 16 rect on
    // a device of ratio 1.5 asks render for 24 x 24 pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        Q_UNUSED(state);
        painter->drawPixmap(rect, render(rect.size() * ratio, mode, ratio));
    }

    // No pixel density is passed here, so the size is taken as plain pixels at ratio 1.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return render(size, mode, 1.0);
    }

    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        return render(size, mode, scale);
    }

    // A vector picture has no fixed sizes to choose from, so the size asked for is the size given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy gets the same SVG but starts with an empty cache, so it renders its pictures anew.
    QIconEngine* clone() const override { return new SvgIconEngine(m_svg); }
    QString key() const override { return QStringLiteral("VarnelNodeIcon"); }

private:
    QPixmap render(const QSize& pixels, QIcon::Mode mode, qreal scale) {
        // Packs all that changes the picture into one number. For 24 x 24 pixels at scale 1.5, the
        // width 24 stands from bit 32, the height 24 from bit 12 and the scale, counted in
        // quarters as 6, from bit 2. Bit 1 marks a dark ground: after a palette change the lookup
        // misses and the picture is drawn again with or without its chip.
        const quint64 key = (quint64(pixels.width()) << 32) | (quint64(pixels.height()) << 12) |
                            (quint64(scale * 4) << 2) | (onDarkGround() ? 2 : 0) |
                            (mode == QIcon::Disabled ? 1 : 0);
        if (auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
            return *cached;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; without the fill, leftovers would show wherever the
        // SVG draws nothing.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is changed or converted below.
            QPainter painter(&image);
            paintPicture(painter, m_svg, QSizeF(pixels));
        }
        // Disabled is the one mode with a look of its own. Active and Selected are drawn like
        // Normal and share its cache entry, as the key keeps a single bit for the mode.
        if (mode == QIcon::Disabled)
            image = disabled(image);
        QPixmap result = QPixmap::fromImage(image);
        // Gives the pixmap its logical size: 24 pixels at ratio 1.5 count as 16. It is set before
        // the insert, so cached copies carry it too.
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

    // Set in the constructor and not changed after, so the cached pictures cannot go stale against
    // it.
    QByteArray m_svg;
    // Nothing is evicted: there is one entry for each combination of size, scale, ground and
    // disabled state that was drawn.
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

namespace NodeIcons {

// The names of the icons, in English; the chooser shows them translated (displayName).
const QStringList& names() {
    // The position in the list is the icon index, and it also selects the SVG file, so the order
    // must not change and the length must stay equal to kCount. The texts double as translation
    // keys: rewording one loses its translations.
    static const QStringList list = {
        QT_TRANSLATE_NOOP("NodeIcons", "Navy Page"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Page"),
        QT_TRANSLATE_NOOP("NodeIcons", "Sky Blue Page"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Page"),
        QT_TRANSLATE_NOOP("NodeIcons", "Purple Book"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow Book"),
        QT_TRANSLATE_NOOP("NodeIcons", "Help Book"),
        QT_TRANSLATE_NOOP("NodeIcons", "Open Folder"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Book"),
        QT_TRANSLATE_NOOP("NodeIcons", "Notepad"),
        QT_TRANSLATE_NOOP("NodeIcons", "Blue Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "White Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "Pink Post It"),
        QT_TRANSLATE_NOOP("NodeIcons", "Microchip"),
        QT_TRANSLATE_NOOP("NodeIcons", "Keys"),
        QT_TRANSLATE_NOOP("NodeIcons", "Telephone"),
        QT_TRANSLATE_NOOP("NodeIcons", "Computer"),
        QT_TRANSLATE_NOOP("NodeIcons", "Video Camera"),
        QT_TRANSLATE_NOOP("NodeIcons", "Television"),
        QT_TRANSLATE_NOOP("NodeIcons", "Speaker"),
        QT_TRANSLATE_NOOP("NodeIcons", "Clock"),
        QT_TRANSLATE_NOOP("NodeIcons", "Calander"),
        QT_TRANSLATE_NOOP("NodeIcons", "Card Deck"),
        QT_TRANSLATE_NOOP("NodeIcons", "Robot"),
        QT_TRANSLATE_NOOP("NodeIcons", "Smiley Face"),
        QT_TRANSLATE_NOOP("NodeIcons", "Mine"),
        QT_TRANSLATE_NOOP("NodeIcons", "Silver Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Globe"),
        QT_TRANSLATE_NOOP("NodeIcons", "Telephone World"),
        QT_TRANSLATE_NOOP("NodeIcons", "World"),
        QT_TRANSLATE_NOOP("NodeIcons", "Caution"),
        QT_TRANSLATE_NOOP("NodeIcons", "Question Mark"),
        QT_TRANSLATE_NOOP("NodeIcons", "Warning"),
        QT_TRANSLATE_NOOP("NodeIcons", "Information"),
        QT_TRANSLATE_NOOP("NodeIcons", "Two Heads"),
        QT_TRANSLATE_NOOP("NodeIcons", "Upside Down Man"),
        QT_TRANSLATE_NOOP("NodeIcons", "Falling Man"),
        QT_TRANSLATE_NOOP("NodeIcons", "People"),
        QT_TRANSLATE_NOOP("NodeIcons", "Hate Computer"),
        QT_TRANSLATE_NOOP("NodeIcons", "Ying Yang (Red/Yellow)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Target"),
        QT_TRANSLATE_NOOP("NodeIcons", "Data CD"),
        QT_TRANSLATE_NOOP("NodeIcons", "Audio CD"),
        QT_TRANSLATE_NOOP("NodeIcons", "Floppy Disk"),
        QT_TRANSLATE_NOOP("NodeIcons", "Desk"),
        QT_TRANSLATE_NOOP("NodeIcons", "I-Grid"),
        QT_TRANSLATE_NOOP("NodeIcons", "Brain"),
        QT_TRANSLATE_NOOP("NodeIcons", "Nut and Bolt"),
        QT_TRANSLATE_NOOP("NodeIcons", "Rocket"),
        QT_TRANSLATE_NOOP("NodeIcons", "Orange Pepper"),
        QT_TRANSLATE_NOOP("NodeIcons", "Tomato"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Pepper"),
        QT_TRANSLATE_NOOP("NodeIcons", "Pumpkin"),
        QT_TRANSLATE_NOOP("NodeIcons", "Aqua Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Blue Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Lilac Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Spikey Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Purple Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "White Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Pink Flower"),
        QT_TRANSLATE_NOOP("NodeIcons", "Rose"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Cog"),
        QT_TRANSLATE_NOOP("NodeIcons", "Blue Star"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow and Red Star"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow Star"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Star"),
        QT_TRANSLATE_NOOP("NodeIcons", "Four Triangles"),
        QT_TRANSLATE_NOOP("NodeIcons", "Hammer"),
        QT_TRANSLATE_NOOP("NodeIcons", "Eye"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "Bee"),
        QT_TRANSLATE_NOOP("NodeIcons", "Pink Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yellow Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "Heart"),
        QT_TRANSLATE_NOOP("NodeIcons", "Hand"),
        QT_TRANSLATE_NOOP("NodeIcons", "Bowling Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Music Note"),
        QT_TRANSLATE_NOOP("NodeIcons", "Flame"),
        QT_TRANSLATE_NOOP("NodeIcons", "Skull"),
        QT_TRANSLATE_NOOP("NodeIcons", "Aeroplane"),
        QT_TRANSLATE_NOOP("NodeIcons", "Paw Print"),
        QT_TRANSLATE_NOOP("NodeIcons", "Light Bulb"),
        QT_TRANSLATE_NOOP("NodeIcons", "Spade (Card)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Diamond (Card)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Club (Card)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Heart (Card)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Coin"),
        QT_TRANSLATE_NOOP("NodeIcons", "Mug"),
        QT_TRANSLATE_NOOP("NodeIcons", "Lamp"),
        QT_TRANSLATE_NOOP("NodeIcons", "Crystal Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Lovers (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Chariot (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Death (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Devil (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Emperor (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Empress (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Hang (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Hermit (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Judge (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Justice (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Magician (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Moon (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Pope (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Prestess (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Star (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Strength (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Sun (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Temperance (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Tower (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Universe (Tarot)"),
        QT_TRANSLATE_NOOP("NodeIcons", "Key"),
        QT_TRANSLATE_NOOP("NodeIcons", "Running Man"),
        QT_TRANSLATE_NOOP("NodeIcons", "Purple Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "Blue Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "White Butterfly"),
        QT_TRANSLATE_NOOP("NodeIcons", "Light Blue Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Blue Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Orange Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Ball"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 0"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 1"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 2"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 3"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 4"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 5"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 6"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 7"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 8"),
        QT_TRANSLATE_NOOP("NodeIcons", "Number 9"),
        QT_TRANSLATE_NOOP("NodeIcons", "Cat"),
        QT_TRANSLATE_NOOP("NodeIcons", "Picture Frame"),
        QT_TRANSLATE_NOOP("NodeIcons", "Green Tick"),
        QT_TRANSLATE_NOOP("NodeIcons", "Red Cross"),
        QT_TRANSLATE_NOOP("NodeIcons", "Mouth"),
        QT_TRANSLATE_NOOP("NodeIcons", "Lightning Bolt"),
        QT_TRANSLATE_NOOP("NodeIcons", "Beach"),
        QT_TRANSLATE_NOOP("NodeIcons", "Snow Flake"),
        QT_TRANSLATE_NOOP("NodeIcons", "Dice"),
        QT_TRANSLATE_NOOP("NodeIcons", "Cocktail"),
        QT_TRANSLATE_NOOP("NodeIcons", "Yin Yang"),
        QT_TRANSLATE_NOOP("NodeIcons", "Female"),
        QT_TRANSLATE_NOOP("NodeIcons", "Male"),
        QT_TRANSLATE_NOOP("NodeIcons", "Candle"),
        QT_TRANSLATE_NOOP("NodeIcons", "Man In Box"),
    };
    return list;
}

QString displayName(int index) {
    const QStringList& list = names();
    if (index < 0 || index >= list.size())
        return {};
    // The context must be the one named in QT_TRANSLATE_NOOP above. Without a translation for the
    // current language, translate returns the English name itself.
    return QCoreApplication::translate("NodeIcons", list.at(index).toUtf8().constData());
}

QByteArray svgData(int index) {
    if (index < 0 || index >= kCount)
        return {};
    // The static is initialised once, at the first valid request; the comma expression runs the
    // registration and yields true. It has to come before the file is opened, or the resource path
    // would not be found in a static build.
    static const bool registered = (registerNodeIconResources(), true);
    Q_UNUSED(registered);
    // The number is padded to three digits: index 7 reads ":/nodeicons/007.svg".
    QFile file(QStringLiteral(":/nodeicons/%1.svg").arg(index, 3, 10, QLatin1Char('0')));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon icon(int index) {
    // Shared by all callers and without a lock, so icon() belongs on the GUI thread.
    static QHash<int, QIcon> icons;
    if (auto found = icons.constFind(index); found != icons.constEnd())
        return *found;
    const QByteArray svg = svgData(index);
    // A failure is not remembered: a bad index is tried again at the next call and leaves no entry
    // in the hash.
    if (svg.isEmpty())
        return {};
    // QIcon takes ownership of the engine. Copies of the icon share that engine, and with it the
    // pictures already rendered.
    QIcon result(new SvgIconEngine(svg));
    icons.insert(index, result);
    return result;
}

QPixmap pixmap(int index, int size, qreal devicePixelRatio) {
    const QByteArray svg = svgData(index);
    if (svg.isEmpty())
        return {};
    // One image pixel per device pixel: size 16 at ratio 1.5 gives 24 x 24. Nothing is cached on
    // this path, so each call parses and renders the SVG again.
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintPicture(painter, svg, QSizeF(image.size()));
    }
    QPixmap result = QPixmap::fromImage(image);
    // Makes the pixmap count as `size` logical pixels again when it is drawn.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace NodeIcons
