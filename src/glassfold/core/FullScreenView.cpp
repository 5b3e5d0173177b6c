/*
 * Works out which entry of a folder's list is on show, where its picture goes on the screen and
 * what the EXIF line says, keeping no state between calls. A caller begins with startIndex and
 * moves with step; when that reports a wrap, it shows wrapQuestion and hands the reply to
 * wrapAnswer for the final index. PictureFaktor computes the rectangles, and shownLayer chooses
 * among them.
 */
#include "glassfold/core/FullScreenView.h"

#include <algorithm>

#include "glassfold/core/ExifReader.h"
#include "glassfold/core/PictureFit.h"
#include "glassfold/core/StatusTexts.h"

namespace FullScreenView {

int startIndex(const QStringList &files, const QString &current)
{
    if (files.isEmpty())
        return -1;
    const int found = static_cast<int>(files.indexOf(current));
    return found < 0 ? 0 : found;
}

Step step(int index, int delta, int count)
{
    if (count <= 0)
        return {};
    const int next = index + delta;
    if (next < 0)
        return {0, Wrap::First};
    // With 5 entries, a step of +1 from index 4 gives 5, which is past 4, so the result is entry 4
    // with Wrap::Last.
    if (next > count - 1)
        return {count - 1, Wrap::Last};
    return {next, Wrap::None};
}

QString wrapQuestion(Wrap ask)
{
    const QString gap = QStringLiteral("\r\n\r\n");
    if (ask == Wrap::First)
        return QStringLiteral("Dies ist das erste Bild in diesem Ordner!") + gap +
               QStringLiteral("Soll das letzte Bild wieder angezeigt werden?");
    if (ask == Wrap::Last)
        return QStringLiteral("Dies ist das letzte Bild in diesem Ordner!") + gap +
               QStringLiteral("Soll das erste Bild wieder angezeigt werden?");
    return QString();
}

int wrapAnswer(Wrap ask, bool ok, int count)
{
    if (count <= 0)
        return -1;
    const int first = 0;
    const int last = count - 1;
    if (ask == Wrap::First)
        return ok ? last : first;
    if (ask == Wrap::Last)
        return ok ? first : last;
    return first;
}

QRectF ImageFaktor(QSizeF picture, QSizeF screen)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRectF();
    return PictureFit::centred(PictureFit::inside(picture, screen), screen);
}

Layout PictureFaktor(QSizeF picture, QSizeF screen)
{
    Layout l;
    l.natural = PictureFit::centred(picture, screen);
    l.fitted = ImageFaktor(picture, screen);
    // A centred rectangle starts below zero on an axis where the picture exceeds the screen: 1000
    // x 900 on 800 x 600 gives left -100 and top -150, so it is large, while 1000 x 500 has top 50
    // and is not.
    l.large = l.natural.top() < 0 && l.natural.left() < 0;
    l.fill = l.fitted;
    return l;
}

Layer shownLayer(const Layout &layout, bool eingepasst)
{
    if (layout.natural.isEmpty())
        return Layer::None;
    // A picture larger than the screen both ways shows filled in either view.
    if (layout.large)
        return Layer::Fill;
    return eingepasst ? Layer::Fitted : Layer::Natural;
}

QString reciprocalExposure(const QString &value, const QLocale &locale)
{
    const QString text = value.trimmed();
    const qsizetype slash = text.indexOf(u'/');
    if (text.isEmpty() || slash < 0)
        return QString();
    const QString swapped = text.mid(slash + 1).trimmed() + u'/' + text.left(slash).trimmed();
    const QString q = StatusTexts::quotient(swapped, locale);
    // Getting the swapped text back unchanged counts as no result.
    return q == swapped ? QString() : q.left(5);  // a zero side gives no value
}

QStringList exifLine(const std::function<QVariant(int tag)> &tag, const QLocale &locale)
{
    QStringList line = StatusTexts::exifLine(tag, locale);
    const QVariant v = tag(33434);
    // Replaces the sixth panel, so the line must hold at least six entries; without the tag only
    // the label remains.
    line[5] = QStringLiteral("Verschlusszeit: ") + reciprocalExposure(v.isValid() ? v.toString() : QString(), locale);
    return line;
}

QStringList exifLineOfFile(const QString &path, const QLocale &locale)
{
    ExifReader reader;
    reader.Load(path);
    return exifLine([&reader](int tag) { return reader.Tag(tag); }, locale);
}

}  // namespace FullScreenView
