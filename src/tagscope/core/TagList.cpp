/*
 * Converts the parsed report into list rows and finds the rows the group buttons jump to. The
 * parsing, the group names and the key labels come from ExifToolText; read() joins them into
 * TagRow objects. groupRow() works on the values as the list shows them now, so its result holds
 * only until the list is sorted again.
 */
#include "tagscope/core/TagList.h"

#include <array>

#include "common/core/ExifToolText.h"

namespace TagList {

const QStringList &keyTags()
{
    return ExifToolText::keyLabels();
}

bool isKeyTag(const QString &tag)
{
    // Built once, at the first call, as read() asks for nearly every row.
    static const QSet<QString> set(keyTags().cbegin(), keyTags().cend());
    return ExifToolText::isKeyLabel(tag, set);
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
        // groups runs parallel to file.rows, so one index serves both.
        TagRow row{line.label, line.value, false, line.header, groups[i]};
        row.bold = !row.header && isKeyTag(row.tag);
        r.rows.append(std::move(row));
    }
    return r;
}

std::span<const GroupButton> groupButtons()
{
    // The position is the button number that groupRow() takes, and 0 must stay "All". Static
    // storage keeps the returned span valid after the call.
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
    // indexOf gives -1 for a group the report does not have.
    return int(valuesInViewOrder.indexOf(QString::fromLatin1(buttons[size_t(button)].header)));
}

}  // namespace TagList
