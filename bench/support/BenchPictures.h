#pragma once
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace BenchPictures {

// A photo-like 12-megapixel picture: gradients and noise, so the JPEG decoder has real work.
inline QImage photo(int seed)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv((seed * 53) % 360, 120, 220));
    g.setColorAt(1, QColor::fromHsv((seed * 53 + 140) % 360, 200, 90));
    p.fillRect(img.rect(), g);
    p.end();
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(32)) - 16;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img;
}

}  // namespace BenchPictures
