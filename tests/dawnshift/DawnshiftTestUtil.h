#pragma once
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include "TestSupport.h"

namespace DawnshiftTest {

// A small JPEG (or any type Qt writes, by the name's extension) of the size and colour.
inline bool writePicture(const QString &path, QSize size, QColor colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

inline QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    return reader.size();
}

// A picture folder: the fixture "Wallpaper.ini" and the pictures it names, except the two
// named "Fehlt ..." unless `complete`. folder ends in "/".
inline void makeFixtureFolder(const QString &folder, bool complete = false)
{
    QDir().mkpath(folder);
    if (complete) {
        writePicture(folder + QStringLiteral("Fehlt 1.jpg"), QSize(64, 48));
        writePicture(folder + QStringLiteral("Fehlt 2.jpg"), QSize(64, 48));
    }
    QFile::remove(folder + QStringLiteral("Wallpaper.ini"));
    QFile::copy(TestSupport::fixture(QStringLiteral("dawnshift/Wallpaper.ini")), folder + QStringLiteral("Wallpaper.ini"));
    for (const char *name : {"Köln Dom.jpg", "Sommerabend.jpg", "Kurz.jpg", "Lang.jpg", "Leer-X.jpg", "Text-X.jpg"})
        writePicture(folder + QString::fromUtf8(name), QSize(64, 48));
}

// The fixture's rows as Dawnshift keeps them (missing pictures dropped).
inline QStringList fixtureRows()
{
    return {QStringLiteral("Köln Dom.jpg"), QStringLiteral("Sommerabend.jpg"), QStringLiteral("Kurz.jpg"),
            QStringLiteral("Lang.jpg"),     QStringLiteral("Leer-X.jpg"),      QStringLiteral("Text-X.jpg")};
}

}  // namespace DawnshiftTest
