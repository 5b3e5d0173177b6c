/*
 * Builds the rows of a short EXIF table from a fixed list of captions, tag numbers and text rules.
 * One reader is loaded with the picture and then asked for each tag in turn. Every value found
 * passes through ExifWords::valueText and then through the rule of its row, which either keeps the
 * text or turns it into a word or a formatted number. The row count and order depend only on the
 * list, not on what the picture contains.
 */
#include "glassfold/core/ExifShortTable.h"

#include <iterator>

#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifWords.h"

namespace {

enum class Rule { Text, ExposureTime, FNumber, ExposureProgram, MeteringMode };

// One line of the table as it is defined. The caption is shown as it stands and plays no part in
// the lookup, which uses the tag number alone.
struct RowSpec
{
    const char *caption;
    qint32 tag;
    bool bold;
    Rule rule;
};

// The order here is the order on screen. Tag 34850 is listed twice on purpose of display: once
// bold as a word and once further down as the raw code, so a value of "2" gives "Standard" and
// "2".
constexpr RowSpec kRows[] = {
    {"Make", 271, true, Rule::Text},
    {"Model", 272, true, Rule::Text},
    {"XResolution", 282, false, Rule::Text},
    {"ResolutionUnit", 296, false, Rule::Text},
    {"Software", 305, true, Rule::Text},
    {"YCbCrPositioning", 531, false, Rule::Text},
    {"ISO", 34855, true, Rule::Text},
    {"Verschlusszeit", 33434, true, Rule::ExposureTime},
    {"Blende", 33437, true, Rule::FNumber},
    {"ExposureProgram", 34850, true, Rule::ExposureProgram},
    {"ExifVersion", 36864, false, Rule::Text},
    {"DateTime", 306, false, Rule::Text},
    {"DateTimeDigitized", 36868, false, Rule::Text},
    {"DateTimeOriginal", 36867, true, Rule::Text},
    {"ComponentsConfiguration", 37121, false, Rule::Text},
    {"CompressedBitsPerPixel", 37122, false, Rule::Text},
    {"BrightnessValue", 37379, false, Rule::Text},
    {"ExposureBiasValue", 37380, false, Rule::Text},
    {"MaxApertureValue", 37381, false, Rule::Text},
    {"MeteringMode", 37383, true, Rule::MeteringMode},
    {"LightSource", 37384, false, Rule::Text},
    {"Flash", 37385, false, Rule::Text},
    {"FocalLength", 37386, true, Rule::Text},
    {"MakerNote", 37500, false, Rule::Text},
    {"FlashPixVersion", 40960, false, Rule::Text},
    {"ColorSpace", 40961, false, Rule::Text},
    {"ExifImageWidth", 40962, false, Rule::Text},
    {"ExifImageHeight", 40963, false, Rule::Text},
    {"InteroperabilityIndex", 1, false, Rule::Text},
    {"InteroperabilityVersion", 2, false, Rule::Text},
    {"FileSource", 41728, false, Rule::Text},
    {"SceneType", 41729, false, Rule::Text},
    {"ExposureProgram", 34850, false, Rule::Text},
    {"WhitePoint", 318, false, Rule::Text},
    {"SensingMethod", 41495, false, Rule::Text},
    {"ExifOffset", 34665, false, Rule::Text},
    {"Copyright", 33432, false, Rule::Text},
};

// Expects text that valueText has already made. The word and f-number rules give an empty cell for
// text they cannot interpret, while ExposureTime adds its unit to whatever it gets.
QString cellText(Rule rule, const QString &text)
{
    switch (rule) {
    case Rule::Text:
        return text;
    case Rule::ExposureTime:
        return ExifWords::exposureTimeText(text);
    case Rule::FNumber:
        return ExifWords::fNumberText(text);
    case Rule::ExposureProgram:
        return ExifWords::exposureProgramWord(text);
    case Rule::MeteringMode:
        return ExifWords::meteringModeWord(text);
    }
    // Reached only by a rule without a case above, so a new Rule needs its own case or its cells
    // stay empty.
    return {};
}

}  // namespace

namespace ExifShortTable {

QList<ExifTableRow> rows(const QString &picturePath)
{
    ExifReader reader;
    reader.Load(picturePath);
    QList<ExifTableRow> out;
    out.reserve(int(std::size(kRows)));
    for (const RowSpec &def : kRows) {
        // The row starts with an empty value and is appended in any event, so a tag that is not
        // found still keeps its place in the table.
        ExifTableRow row{QString::fromLatin1(def.caption), {}, def.bold};
        bool ok = false;
        const QVariant value = reader.Tag(def.tag, &ok);
        // A failing lookup (no Exif data at all) leaves the cell empty, " sec" included.
        if (ok)
            row.value = cellText(def.rule, ExifWords::valueText(value));
        out.append(row);
    }
    return out;
}

}  // namespace ExifShortTable
