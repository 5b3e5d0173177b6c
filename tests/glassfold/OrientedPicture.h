#pragma once
// Phone-style JPEGs for the tests: the pixels are stored turned and the EXIF orientation
// says how to turn them back. Upright, the picture is red at its top left, green at its
// top right and blue in its lower half, so a view that shows it turned or mirrored is
// caught by three pixels.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdlib>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TiffBuilder.h"

namespace OrientedPicture {

inline QImage upright(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height() / 2, Qt::green);
    return image;
}

// The JPEG that shows `uprightSize` upright under EXIF orientation 1, 3, 6 or 8.
inline QByteArray jpeg(QSize uprightSize, int orientation)
{
    const int turn = orientation == 3 ? 180 : orientation == 6 ? -90 : orientation == 8 ? 90 : 0;
    const QImage stored = upright(uprightSize).transformed(QTransform().rotate(turn));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    b.shorts(ifd0, 274, {quint16(orientation)});
    return TiffBuilder::splice(encoded, b.build());
}

inline void write(const QString &path, QSize uprightSize, int orientation)
{
    TestSupport::writeBytes(path, jpeg(uprightSize, orientation));
}

inline bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 && std::abs(a.blue() - b.blue()) < 60;
}

// Whether `image` shows the picture upright (at any size).
inline ::testing::AssertionResult isUpright(const QImage &image)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no picture";
    const int w = image.width(), h = image.height();
    const QColor tl = image.pixelColor(w / 4, h / 4), tr = image.pixelColor(3 * w / 4, h / 4),
                 bottom = image.pixelColor(w / 2, 3 * h / 4);
    if (near(tl, Qt::red) && near(tr, Qt::green) && near(bottom, Qt::blue))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "top left " << tl.name().toStdString() << ", top right "
                                         << tr.name().toStdString() << ", bottom " << bottom.name().toStdString();
}

}  // namespace OrientedPicture
