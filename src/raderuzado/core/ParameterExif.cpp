/*
 * Finds the text file for a picture's ExifTool report, turns parsed report lines into display rows
 * and carries selected values into the editor's boxes. The result of rows is the input of
 * Datenabgleich, which looks up each label in a static table that names a box and an overwrite
 * rule. On the way textFor adds units or reshapes coordinates and altitudes. Row order matters:
 * under Fill the first value stays, under Replace and Always the last one does.
 */
#include "raderuzado/core/ParameterExif.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace ParameterExif {

namespace {

bool isPictureName(const QString &name)
{
    static const QStringList extensions = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"),
        QStringLiteral("png"), QStringLiteral("bmp"),  QStringLiteral("gif"), QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"),
    };
    // Only the part after the last dot counts, in any case; a name without a dot is no picture.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && extensions.contains(name.mid(dot + 1).toLower());
}

}  // namespace

QString reportFile(const QString &picturePath, const QString &cacheFolder)
{
    const QString beside = ExifToolText::textFileName(picturePath);
    const QFileInfo picture(picturePath);
    const QDir dir = picture.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QString owner;
    // Looks at the pictures in the folder whose report would get the same file name as this one's.
    // The smallest name by QString's own comparison becomes the owner, independent of the
    // listing's sort order, so the pictures that share a report name agree on one owner.
    for (const QString &name : names) {
        if (!isPictureName(name) || ExifToolText::textFileName(name) != QFileInfo(beside).fileName())
            continue;
        if (owner.isEmpty() || name < owner)
            owner = name;
    }
    // No owner is found when no listed picture claims the name, for instance in a folder that
    // cannot be listed; the file beside the picture is then used.
    if (owner.isEmpty() || owner == picture.fileName())
        return beside;
    // One sub-folder a picture folder, so that equal names of two folders stay apart.
    const QByteArray folder = QCryptographicHash::hash(dir.absolutePath().toUtf8(), QCryptographicHash::Sha256);
    // The folder part is the first 16 hex digits of the hash. The file name keeps the picture's
    // extension, so "a.jpg" and "a.png" become "a.jpg.txt" and "a.png.txt" and cannot collide.
    // Only the path is built here; no folder is created.
    return cacheFolder + QStringLiteral("exif/") + QString::fromLatin1(folder.toHex().left(16)) + u'/'
           + picture.fileName() + QStringLiteral(".txt");
}

QList<Row> rows(const QList<ExifToolText::Row> &fileRows)
{
    QList<Row> out;
    out.reserve(fileRows.size());
    for (const ExifToolText::Row &r : fileRows) {
        Row row;
        if (r.header) {
            // The label comes from the row already built, so several header lines in a row pass
            // the same label on. Such a row stays unbolded even if the label is a key label; at
            // the start of the report the label is empty.
            row.label = out.isEmpty() ? QString() : out.constLast().label;
            row.value = r.value;
        } else {
            row.label = r.label;
            row.value = r.value;
            row.bold = isKeyLabel(r.label);
        }
        out.append(row);
    }
    return out;
}

const QStringList &keyLabels()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList labels = ExifToolText::keyLabelsWith(
        {QStringLiteral("Geografische Breite"), QStringLiteral("GPS Latitude"), QStringLiteral("Geografische Länge"),
         QStringLiteral("GPS Longitude"), QStringLiteral("GPS Höhe"), QStringLiteral("GPS Altitude")});
    return labels;
}

bool isKeyLabel(QStringView label)
{
    // The set is made once from the list, which spares a search through the whole list for each
    // report row.
    static const QSet<QString> set(keyLabels().cbegin(), keyLabels().cend());
    return ExifToolText::isKeyLabel(label, set);
}

namespace {

// How a row may change its box: Fill puts a value only into an empty box, Replace overwrites with
// a value that is not empty, and Always writes even an empty result.
enum class Rule { Fill, Replace, Always };

struct Target
{
    // Alternative labels for the same box, compared exactly and in full. Their order here has no
    // effect; under Fill the report's row order decides which one is taken.
    QStringList labels;
    Box box;
    Rule rule;
};

const QList<Target> &targets()
{
    // Datenabgleich uses the first entry that lists a label, so a label repeated in a later entry
    // would have no effect.
    static const QList<Target> t = {
        {{QStringLiteral("Gerätehersteller"), QStringLiteral("Make")}, Box::Hersteller, Rule::Fill},
        {{QStringLiteral("Kameramodell"), QStringLiteral("Camera Model Name")}, Box::Kamera, Rule::Fill},
        {{QStringLiteral("Objektiv-ID"), QStringLiteral("Lens ID")}, Box::Objektiv, Rule::Fill},
        {{QStringLiteral("Belichtungsprogramm"), QStringLiteral("Exposure Program")}, Box::Programm, Rule::Fill},
        {{QStringLiteral("Brennweite"), QStringLiteral("Focal Length")}, Box::Brennweite, Rule::Fill},
        {{QStringLiteral("Belichtungszeit"), QStringLiteral("Belichtungsdauer"), QStringLiteral("Shutter Speed Value"),
          QStringLiteral("Shutter Speed")},
         Box::Verschlusszeit,
         Rule::Fill},
        {{QStringLiteral("Blende"), QStringLiteral("F-Wert"), QStringLiteral("Aperture Value"), QStringLiteral("F Number")},
         Box::Blende,
         Rule::Fill},
        {{QStringLiteral("ISO-Empfindlichkeit"), QStringLiteral("ISO")}, Box::ISO, Rule::Fill},
        {{QStringLiteral("Belichtungskorrektur"), QStringLiteral("Exposure Compensation")}, Box::Belichtung, Rule::Fill},
        {{QStringLiteral("Belichtungsmessmethode"), QStringLiteral("Metering Mode")}, Box::Messmodus, Rule::Fill},
        {{QStringLiteral("Belichtungsmodus"), QStringLiteral("Exposure Mode")}, Box::BeliMod, Rule::Fill},
        {{QStringLiteral("Weißabgleich"), QStringLiteral("White Balance")}, Box::Weissabgleich, Rule::Fill},
        {{QStringLiteral("Hyperfokale Entfernung"), QStringLiteral("Hyperfocal Distance")}, Box::HyperDistanz,
         Rule::Fill},
        {{QStringLiteral("Erstellungsdatum/-uhrzeit"), QStringLiteral("Date/Time Original")}, Box::Datum,
         Rule::Replace},
        {{QStringLiteral("Geografische Breite"), QStringLiteral("GPS Latitude")}, Box::GeoBreit, Rule::Fill},
        {{QStringLiteral("Geografische Länge"), QStringLiteral("GPS Longitude")}, Box::GeoLang, Rule::Fill},
        {{QStringLiteral("GPS Höhe"), QStringLiteral("GPS Altitude")}, Box::Hoch, Rule::Always},
    };
    return t;
}

QString textFor(Box box, const QString &value)
{
    switch (box) {
    case Box::Hersteller:
    case Box::Kamera:
    case Box::Objektiv: {
        QString v = value;
        return v.remove(u'\\');
    }
    case Box::Verschlusszeit:
        // The unit is added without a test; both unit boxes have the rule Fill, whose check for an
        // empty value keeps a bare " s" or " EV" out of them.
        return value + QStringLiteral(" s");
    case Box::Belichtung:
        return value + QStringLiteral(" EV");
    case Box::GeoBreit:
    case Box::GeoLang:
        return coordinateText(value);
    case Box::Hoch:
        return altitudeText(value);
    default:
        return value;
    }
}

}  // namespace

void Datenabgleich(const QList<Row> &rows, BoxTexts &boxes)
{
    for (const Row &row : rows) {
        const QString label = ExifToolText::trimBlanks(row.label);
        const QString value = ExifToolText::trimBlanks(row.value);
        // A group line repeats the label of the row above it; its text is no value (an
        // altitude of "---- Com" or a date of "---- GPS ----" otherwise).
        if (!ExifToolText::groupName(value).isEmpty())
            continue;
        for (const Target &t : targets()) {
            if (!t.labels.contains(label))
                continue;
            // A reference into the caller's array, so texts that were there before the import
            // count as filled and survive Fill.
            QString &box = at(boxes, t.box);
            switch (t.rule) {
            case Rule::Fill:
                if (!value.isEmpty() && box.isEmpty())
                    box = textFor(t.box, value);
                break;
            case Rule::Replace:
                if (!value.isEmpty())
                    box = textFor(t.box, value);
                break;
            case Rule::Always:
                // No test for an empty value: if "182.3 m Above Sea Level" is followed by an
                // altitude row without "m", altitudeText gives "" and the box is emptied again.
                box = textFor(t.box, value);
                break;
            }
            // Ends the table search for this row, even when the rule wrote nothing.
            break;
        }
    }
}

QString coordinateText(const QString &value)
{
    const QString v = ExifToolText::trimBlanks(value);
    const qsizetype blank = v.indexOf(u' ');
    // Without a blank there is no rest: the degrees alone, and the point.
    const QString degrees = blank < 0 ? v : v.left(blank);
    // From "12 deg 34' 56.00\" N" the degrees are "12" and the rest shrinks from "deg 34' 56.00\"
    // N" to "345600N". Minutes and seconds are strung together as digits, not converted to a
    // decimal fraction: "12 deg 30'" gives "12.30".
    QString rest = blank < 0 ? QString() : v.mid(blank + 1);
    rest.remove(u' ');
    rest.remove(QStringLiteral("deg"));
    rest.remove(u'\'');
    rest.remove(u'.');
    rest.remove(u'"');
    return degrees + u'.' + rest;
}

QString altitudeText(const QString &value)
{
    // The cut comes right after the first small "m", wherever it stands in the value.
    const qsizetype m = value.indexOf(u'm');
    return m < 0 ? QString() : value.left(m + 1);
}

}  // namespace ParameterExif
