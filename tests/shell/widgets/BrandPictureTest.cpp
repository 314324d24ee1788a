/*
 * Checks the splash picture kept on disk. The function brandPicture draws it, while
 * cachedBrandPicture returns a kept copy if that is whole and otherwise draws the picture and
 * writes it to the folder. Both sides are converted to one pixel format before they are compared,
 * because images of different formats are not equal.
 */
#include "shell/widgets/BrandPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList keptFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("splash-*.pic")}, QDir::Files);
}

} // namespace

TEST(BrandPicture, TheSplashPictureIsKeptBetweenStarts) {
    QTemporaryDir dir;
    // Neither part of this path exists yet, so the first call has to create the folders.
    const QString folder = dir.path() + QStringLiteral("/cache/varnel");
    const QSize size(120, 80);
    const QImage drawn = brandPicture(size).toImage().convertToFormat(QImage::Format_RGB32);

    // The first start draws the picture and keeps it.
    EXPECT_EQ(cachedBrandPicture(size, folder).toImage().convertToFormat(QImage::Format_RGB32),
              drawn);
    const QStringList kept = keptFiles(folder);
    ASSERT_EQ(kept.size(), 1);
    const QString path = folder + u'/' + kept.first();

    // The next start shows the kept picture: one changed on disk is shown as it is.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Four bytes a pixel: 120 * 80 * 4 = 38400. The pixels fill the end of the file, and what
    // stands before them is the header.
    const qsizetype pixels = qsizetype(size.width()) * size.height() * 4;
    ASSERT_GT(bytes.size(), pixels);
    // Only pixels are overwritten. Header and length stay valid, so the file is accepted and its
    // new colour proves that it was read, not drawn again.
    for (qsizetype i = bytes.size() - pixels; i < bytes.size(); i += 4) // 0xff102030 in BGRA
        bytes.replace(i, 4, QByteArray("\x30\x20\x10\xff", 4));
    file.seek(0);
    file.write(bytes);
    file.close();
    const QImage shown = cachedBrandPicture(size, folder).toImage();
    // One pixel near the start and the very last one show that the whole area came from the file.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(shown.pixel(size.width() - 1, size.height() - 1), qRgb(0x10, 0x20, 0x30));
}

TEST(BrandPicture, ADamagedOrForeignKeptPictureIsDrawnAgain) {
    const QSize size(90, 60);
    const QImage drawn = brandPicture(size).toImage().convertToFormat(QImage::Format_RGB32);
    struct Case {
        const char* what;
        QByteArray (*damage)(const QByteArray&);
    };
    // Each function turns the bytes of a good file into a bad one. "PNG?" replaces four bytes
    // without changing the length, so only the header can give it away; the extra byte shows that
    // a file which is too long is refused as well.
    const Case cases[] = {
        {"cut short", [](const QByteArray& b) -> QByteArray { return b.left(b.size() / 2); }},
        {"empty", [](const QByteArray&) -> QByteArray { return QByteArray(); }},
        {"another header",
         [](const QByteArray& b) -> QByteArray { return QByteArray("PNG?") + b.mid(4); }},
        {"one byte more", [](const QByteArray& b) -> QByteArray { return b + 'x'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // Called for its effect on the folder: it leaves the good file that is damaged next.
        cachedBrandPicture(size, dir.path());
        const QString path = dir.path() + u'/' + keptFiles(dir.path()).value(0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.damage(whole));
        file.close();

        EXPECT_EQ(
            cachedBrandPicture(size, dir.path()).toImage().convertToFormat(QImage::Format_RGB32),
            drawn);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Drawing again is not enough; the damaged file must also be replaced, byte for byte as it
        // was.
        EXPECT_EQ(file.readAll(), whole) << "kept again, whole";
    }
}

TEST(BrandPicture, OnlyThePictureInUseIsKept) {
    QTemporaryDir dir;
    cachedBrandPicture(QSize(60, 40), dir.path());
    const QStringList first = keptFiles(dir.path());
    // Another size writes a file with another name, and the file of the earlier size has to go.
    cachedBrandPicture(QSize(70, 40), dir.path());
    const QStringList second = keptFiles(dir.path());
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(first, second);
}

TEST(BrandPicture, AFolderThatCannotBeWrittenOnlyCostsTheDrawing) {
    QTemporaryDir dir;
    // A plain file stands where a parent folder would be needed, so creating the cache folder
    // fails whatever rights the user has. The picture must still come back as drawn.
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QSize size(50, 30);
    const QPixmap picture = cachedBrandPicture(size, blocker.fileName() + QStringLiteral("/cache"));
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32),
              brandPicture(size).toImage().convertToFormat(QImage::Format_RGB32));
}
