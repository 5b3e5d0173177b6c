#pragma once
#include <QLocale>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The logic of the full-screen view: its position in the folder's list, the wrap question
// at either end and the geometry of the fitted and the natural-size picture.
namespace FullScreenView {

// The position of the current file in the list: its exact (case-sensitive) entry, the
// first picture when the list lacks it, -1 when the list is empty (nothing is shown).
int startIndex(const QStringList &files, const QString &current);

enum class Wrap { None, First, Last };

struct Step
{
    int index = -1;         // the entry to show next
    Wrap ask = Wrap::None;  // the wrap question to ask before showing it
};

// One arrow step (delta -1 or +1) from `index` in a list of `count` entries. Past either
// end the index stays on the end entry and the wrap question is asked.
Step step(int index, int delta, int count);

// The wrap question's text ("...!" CR LF CR LF "...?").
QString wrapQuestion(Wrap ask);
inline const QString WrapTitle = QStringLiteral("Bilder im Ordner");

// The entry after the wrap question: "Ok" goes to the other end, "Exit" stays; a box
// closed without a button stays too, so the index never leaves the list.
int wrapAnswer(Wrap ask, bool ok, int count);

// Where the three pictures go on a screen of `screen` size (any one unit).
struct Layout
{
    QRectF fitted;        // Image1: the picture's proportions, touching two opposite edges
    QRectF natural;       // Image2: its own size, centred
    bool large = false;   // larger than the screen both ways: the fill picture Image3 shows
    QRectF fill;          // Image3: the fitted place, so a large picture keeps proportions too
};

// The places of the three pictures and whether the fill picture is shown.
Layout PictureFaktor(QSizeF picture, QSizeF screen);

// Which picture is on the screen. A picture larger than the screen both ways shows as the
// fill picture Image3 in either view; otherwise fitted is Image1 and natural size Image2 at
// its own size, centred (a picture larger one way only is cut evenly at those edges).
// None without a picture.
enum class Layer { None, Fitted, Natural, Fill };
Layer shownLayer(const Layout &layout, bool eingepasst);
// The fitted place: the largest rectangle of the picture's proportions on the screen.
QRectF ImageFaktor(QSizeF picture, QSizeF screen);

// The exposure panel's value: the reciprocal of the exposure time, cut to 5 characters
// ("1/250" gives "250", "3/10" gives "3,333" in German); "" when missing.
QString reciprocalExposure(const QString &value, const QLocale &locale = QLocale());
// The nine panels of the view's EXIF line for a picture's tags (`tag` gives an invalid
// QVariant for a missing one), and the same read from a file.
QStringList exifLine(const std::function<QVariant(int tag)> &tag, const QLocale &locale = QLocale());
QStringList exifLineOfFile(const QString &path, const QLocale &locale = QLocale());

}  // namespace FullScreenView
