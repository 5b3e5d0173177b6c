#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder of (empty) pictures and its "Wallpaper.ini" in Windows-1252: 32 fields a line,
// about 345 bytes, with the few distinct codes, places and cameras of a real collection.
struct BenchCollection
{
    QTemporaryDir dir;
    QString folder;  // ends in "/"
    QString ini;
    qint64 bytes = 0;

    // In a temporary folder, or in `into` (kept) when given.
    explicit BenchCollection(int entries, const QString &into = {})
    {
        folder = (into.isEmpty() ? dir.path() : into) + u'/';
        QDir().mkpath(folder);
        ini = folder + QStringLiteral("Wallpaper.ini");
        QByteArray file = QByteArray::number(entries) + "\r\nBildgruppe\r\n1\r\n";
        file.reserve(qsizetype(entries) * 360 + 64);
        const char *codes[] = {"OO00", "SO00", "OT00", "WO12", "OO07"};
        const char *places[] = {"K\xF6ln", "D\xFCren", "Gro\xDF K\xF6ris", "M\xFCnster", "Oschatz"};
        for (int i = 0; i < entries; ++i) {
            // In name order, as the program writes its list.
            const QByteArray name = "Urlaub " + QByteArray::number(2000 + qint64(i) * 25 / entries) + " Bild " +
                                    QByteArray::number(i).rightJustified(6, '0') + ".jpg";
            QFile(folder + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
            file += '\t' + name + '\t' + codes[i % 5] + "\tEin Tag am Meer mit Freunden, Nummer " + QByteArray::number(i) +
                    '\t' + (i % 10 ? '1' : '0') + "\t6.9582\t50.9413\t" + places[i % 5] +
                    "\t12.07.2019 14:31:07\tEF24-105mm f/4L IS USM\t0\t200\tf/8.0\t1/250\t47 mm\tMehrfeld"
                    "\tProgramm\tCanon\tCanon EOS 5D Mark IV\thttps://example.org/bilder/" +
                    QByteArray::number(i) + "\tMax Mustermann\t{6F9619FF-8B86-D011-B42D-00CF4FC964FF}\tK\xF6ln Hbf"
                    "\t470\tAF-S\tMitte\tAuto\t\t2019\t07\t12\t14:31:07\r\n";
        }
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write(file);
        bytes = file.size();
    }
};
