/*
 * Does the arithmetic and drawing for the print preview: stored settings become adjustment values,
 * the picture is fitted into a box or onto the page, and the adjustments are applied to it. The
 * table in adjustments() ties this together, since its position numbers select the setting key in
 * settingKey() and pair each value with its operation in applyAll().
 */
#include "raderuzado/core/PrintPreview.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace PrintPreview {

namespace {

int roundEven(double value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

}  // namespace

const std::array<Adjustment, 6> &adjustments()
{
    using Op = modBrightness::Operation;
    static const std::array<Adjustment, 6> table = {{
        {"Helligkeit", "HellAlle", 10, Op::Brighten},
        {"Kontrast", "KontrastAlle", -5, Op::Contrast},
        {"Sättigung", "SättigungAlle", -3, Op::Saturation},
        {"Farbtemperatur", "FarbtempAlle", 0, Op::ColorTemperature},
        {"Dynamik", "DynamikAlle", 2, Op::Vibrance},
        {"Schärfen", "SchärfenAlle", 0, Op::Sharpen},
    }};
    return table;
}

QString settingKey(int index)
{
    // The index must be 0 to 5, as the array access does not check it.
    return QString::fromUtf8(adjustments()[size_t(index)].key);
}

int storedValue(const QString &stored, int defaultValue)
{
    const QString text = stored.trimmed();
    bool ok = false;
    double value = text.toInt(&ok);
    if (!ok) {
        // A decimal number written in either form ("2,5" or "2.5").
        QString point = text;
        point.replace(u',', u'.');
        value = QLocale::c().toDouble(point, &ok);
        if (!ok || !std::isfinite(value))
            return defaultValue;
    }
    // The inner limit comes first because converting a huge double to int is undefined. So "2,5"
    // gives 2 and "250" gives 100, while the default above is returned without any limit.
    return std::clamp(roundEven(std::clamp(value, -1000.0, 1000.0)), -100, 100);
}

QRect fitIntoBox(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const double bw = box.width(), bh = box.height();
    const double w = picture.width(), h = picture.height();
    // The width is fitted first, and the height takes over if the result is too tall. For 400 x
    // 300 in 200 x 100, a factor of 0.5 gives a height of 150, so 100 / 300 is used: 133 x 100,
    // with left = 67 / 2 = 33.
    double factor = bw / w;
    if (float(h * factor) > float(bh))  // compared in single precision
        factor = bh / h;
    const int drawnW = roundEven(w * factor);
    const int drawnH = roundEven(h * factor);
    const int left = roundEven(bw - drawnW) / 2;
    const int top = roundEven(bh - drawnH) / 2;
    return {left, top, drawnW, drawnH};
}

QImage snapshot(const QImage &picture, QSize box, quint32 backBgr)
{
    QImage surface(box, QImage::Format_RGB32);
    // Red sits in the lowest byte, so 0x0000FF fills the surface with red.
    surface.fill(QColor(int(backBgr & 0xFF), int((backBgr >> 8) & 0xFF), int((backBgr >> 16) & 0xFF)));
    const QRect drawn = fitIntoBox(picture.size(), box);
    if (!drawn.isEmpty()) {
        QPainter p(&surface);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(drawn, picture);
    }
    return surface;
}

Failure applyAll(QImage &picture, const std::array<int, 6> &values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0)
            continue;
        const modBrightness::Operation op = adjustments()[i].operation;
        // The picture is changed in place, so on a failure the adjustments before this one remain
        // in it and the later ones are not tried.
        if (!modBrightness::apply(op, picture, values[i]))
            return {true, op};
    }
    return {};
}

QRect printPlacement(QSize printableTwips, QSize pictureHimetric)
{
    if (pictureHimetric.isEmpty())
        return {};
    const int aw = printableTwips.width() - 2 * MarginTwips;
    const int ah = printableTwips.height() - 2 * MarginTwips;
    const double w = pictureHimetric.width(), h = pictureHimetric.height();
    // The smaller ratio makes both sides fit, and the limit of 1 below keeps a small picture from
    // growing.
    double s = std::min(aw / w, ah / h);
    if (s > 1.0)
        s = 1.0;
    const int printedW = roundEven(w * s);
    const int printedH = roundEven(h * s);
    // Halved in whole numbers, truncated towards zero.
    const int left = (aw - printedW) / 2 + MarginTwips;
    const int top = (ah - printedH) / 2 + MarginTwips;
    return {left, top, printedW, printedH};
}

QSize himetricSize(QSize pixels)
{
    // An inch is 2540 himetric units and is taken as 96 pixels, so 1920 pixels give 50800.
    return {roundEven(pixels.width() * 2540.0 / 96.0), roundEven(pixels.height() * 2540.0 / 96.0)};
}

}  // namespace PrintPreview
