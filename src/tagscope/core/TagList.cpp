#include "tagscope/core/TagList.h"

#include <array>

#include "common/core/ExifToolText.h"

namespace TagList {

const QStringList &keyTags()
{
    static const QStringList tags = {
        // German
        QStringLiteral("Erstellertool"), QStringLiteral("Änderungsdatum"), QStringLiteral("Gerätehersteller"),
        QStringLiteral("Kameramodell"), QStringLiteral("Belichtungsprogramm"), QStringLiteral("ISO-Empfindlichkeit"),
        QStringLiteral("Belichtungszeit"), QStringLiteral("Belichtungsdauer"), QStringLiteral("Blende"),
        QStringLiteral("F-Wert"), QStringLiteral("Belichtungskorrektur"), QStringLiteral("Brennweite"),
        QStringLiteral("Belichtungsmodus"), QStringLiteral("Szenenaufnahmetyp"), QStringLiteral("Objektiv-Typ"),
        QStringLiteral("Objektiv"), QStringLiteral("Erstellungsdatum/-uhrzeit"), QStringLiteral("Belichtungsmessmethode"),
        QStringLiteral("Weißabgleich"), QStringLiteral("Geräte-Modell"), QStringLiteral("Geräte-Hersteller"),
        QStringLiteral("Messmethode"), QStringLiteral("Formatfaktor zu 35 mm"), QStringLiteral("Objektiv-ID"),
        QStringLiteral("Hyperfokale Entfernung"), QStringLiteral("Brennweite in 35 mm-Kleinbildformat"),
        // English
        QStringLiteral("Creator Tool"), QStringLiteral("Modify Date"), QStringLiteral("Make"),
        QStringLiteral("Camera Model Name"), QStringLiteral("Exposure Program"), QStringLiteral("ISO"),
        QStringLiteral("Exposure Time"), QStringLiteral("Aperture Value"), QStringLiteral("F Number"),
        QStringLiteral("Aperture"), QStringLiteral("Exposure Compensation"), QStringLiteral("Focal Length"),
        QStringLiteral("Exposure Mode"), QStringLiteral("Scene Capture Type"), QStringLiteral("Lens Model"),
        QStringLiteral("Lens"), QStringLiteral("Shutter Speed Value"), QStringLiteral("Shutter Speed"),
        QStringLiteral("Date/Time Original"), QStringLiteral("Metering Mode"), QStringLiteral("White Balance"),
        QStringLiteral("Device Manufacturer"), QStringLiteral("Device Model"), QStringLiteral("Scale Factor To 35 mm"),
        QStringLiteral("Scale Factor To 35 mm Equivalent"), QStringLiteral("Lens ID"),
        QStringLiteral("Hyperfocal Distance"), QStringLiteral("Focal Length In 35mm Format"),
    };
    return tags;
}

bool isKeyTag(const QString &tag)
{
    return keyTags().contains(ExifToolText::trimBlanks(tag));
}

ReadResult read(const QString &textFile)
{
    ReadResult r;
    const ExifToolText::ReadResult file = ExifToolText::read(textFile);
    r.ok = file.ok;
    r.error = file.error;
    r.rows.reserve(file.rows.size());
    const QStringList groups = ExifToolText::groupsOf(file.rows);
    for (qsizetype i = 0; i < file.rows.size(); ++i) {
        const ExifToolText::Row &line = file.rows[i];
        TagRow row{line.label, line.value, false, line.header, groups[i]};
        row.bold = !row.header && isKeyTag(row.tag);
        r.rows.append(std::move(row));
    }
    return r;
}

std::span<const GroupButton> groupButtons()
{
    static constexpr std::array<GroupButton, 6> buttons = {{
        {"All", " goto first line ", ""},
        {"IFD0", " goto IDD0 line ", "---- IFD0 ----"},
        {"Exif", " goto Exif line ", "---- ExifIFD ----"},
        {"Xmp", " goto Xmp line ", "---- XMP-x ----"},
        {"Iptc", " goto Iptc line ", "---- IPTC ----"},
        {"Composite", " goto Composite line ", "---- Composite ----"},
    }};
    return buttons;
}

int groupRow(const QStringList &valuesInViewOrder, int button)
{
    const auto buttons = groupButtons();
    if (button < 0 || button >= int(buttons.size()))
        return -1;
    if (button == 0)
        return valuesInViewOrder.isEmpty() ? -1 : 0;
    return int(valuesInViewOrder.indexOf(QString::fromLatin1(buttons[size_t(button)].header)));
}

}  // namespace TagList
