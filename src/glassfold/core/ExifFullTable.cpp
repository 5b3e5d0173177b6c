/*
 * Builds the full EXIF table of one picture from fixed lists of captions and tag numbers. rows()
 * loads the file once, then walks the groups in order and asks the reader for each tag. The table
 * has the same rows in the same order for every picture; a missing value changes a row's text,
 * never the number of rows. The groups only arrange the display, since the reader looks a tag up
 * by number without regard to the directory it came from.
 */
#include "glassfold/core/ExifFullTable.h"

#include <iterator>

#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifWords.h"

namespace {

// A caption and the tag number it shows. Captions are converted as Latin-1, so they must stay
// within that character set. Tag 0 must not be listed: the reader answers it with its record
// count.
struct TagRow
{
    const char *caption;
    qint32 tag;
};

// The pointer to the rows does not carry the array's length, so count is stored beside it.
struct Group
{
    const char *header;
    const TagRow *rows;
    int count;
};

constexpr TagRow kIfd0[] = {
    {"ImageDescription", 270}, {"(Make)", 271},         {"Model", 272},
    {"Orientation", 274},      {"XResolution", 282},    {"YResolution", 283},
    {"ResolutionUnit", 296},   {"Software", 305},       {"DateTime", 306},
    {"WhitePoint", 318},       {"PrimaryChromaticities", 319},
    {"YCbCrCoefficients", 529}, {"YCbCrPositioning", 531}, {"ReferenceBlackWhite", 532},
    {"Copyright", 33432},      {"ExifOffset", 34665},
};

constexpr TagRow kExifSub[] = {
    {"ExposureTime", 33434},           {"FNumber", 33437},
    {"ExposureProgram", 34850},        {"ISOSpeedRatings", 34855},
    {"ExifVersion", 36864},            {"DateTimeOriginal", 36867},
    {"DateTimeDigitized", 36868},      {"ComponentsConfiguration", 37121},
    {"CompressedBitsPerPixel", 37122}, {"ShutterSpeedValue", 37377},
    {"ApertureValue", 37378},          {"BrightnessValue", 37379},
    {"ExposureBiasValue", 37380},      {"MaxApertureValue", 37381},
    {"SubjectDistance", 37382},        {"MeteringMode", 37383},
    {"LightSource", 37384},            {"Flash", 37385},
    {"FocalLength", 37386},            {"MakerNote", 37500},
    {"UserComment", 37510},            {"SubsecTime", 37520},
    {"SubsecTimeOriginal", 37521},     {"SubsecTimeDigitized", 37522},
    {"FlashPixVersion", 40960},        {"ColorSpace", 40961},
    {"ExifImageWidth", 40962},         {"ExifImageHeight", 40963},
    {"RelatedSoundFile", 40964},       {"ExifInteroperabilityOffset", 40965},
    {"FocalPlaneXResolution", 41486},  {"FocalPlaneYResolution", 41487},
    {"FocalPlaneResolutionUnit", 41488}, {"ExposureIndex", 41493},
    {"SensingMethod", 41495},          {"FileSource", 41728},
    {"SceneType", 41729},              {"CFAPattern", 41730},
};

constexpr TagRow kInterop[] = {
    {"InteroperabilityIndex", 1},    {"InteroperabilityVersion", 2},
    {"RelatedImageFileFormat", 4096}, {"RelatedImageWidth", 4097},
    {"RelatedImageLength", 4098},
};

// Six numbers here also stand in kIfd0: 282, 283, 296, 529, 531 and 532. The reader returns the
// first record with a number, so XResolution and XResolution2 show the same value.
constexpr TagRow kIfd1[] = {
    {"ImageWidth", 256},          {"ImageHeight", 257},
    {"BitsPerSample", 258},       {"Compression", 259},
    {"PhotometricInterpretation", 262}, {"StripOffsets", 273},
    {"SamplePerPixel", 277},      {"RowsPerStrip", 278},
    {"StripByteCounts", 279},     {"XResolution2", 282},
    {"YResolution2", 283},        {"PlanarConfiguration", 284},
    {"ResolutionUnit2", 296},     {"JPEGInterchangeFormat", 513},
    {"JPEGInterchangeFormatLength", 514}, {"YCbCrCoeffecients", 529},
    {"YCbCrSubSampling", 530},    {"YCbCrPositioning2", 531},
    {"ReferenceBlackWhite2", 532},
};

// Here a trailing 2 marks a different number under a like name: CFAPattern2 is 33422, CFAPattern
// in kExifSub is 41730.
constexpr TagRow kMisc[] = {
    {"NewSubfileType", 254},      {"SubfileType", 255},
    {"TransferFunction", 301},    {"Artist", 315},
    {"Predictor", 317},           {"TileWidth", 322},
    {"TileLength", 323},          {"TileOffsets", 324},
    {"TileByteCounts", 325},      {"SubIFDs", 330},
    {"JPEGTables", 347},          {"CFARepeatPatternDim", 33421},
    {"CFAPattern2", 33422},       {"BatteryLevel", 33423},
    {"IPTC_NAA", 33723},          {"InterColorProfile", 34675},
    {"SpectralSensitivity", 34852}, {"GPSInfo", 34853},
    {"OECF", 34856},              {"Interlace", 34857},
    {"TimeZoneOffset", 34858},    {"SelfTimerMode", 34859},
    {"FlashEnergy", 37387},       {"SpatialFrequencyResponse", 37388},
    {"Noise", 37389},             {"ImageNumber", 37393},
    {"SecurityClassification", 37394}, {"ImageHistory", 37395},
    {"SubjectLocation", 37396},   {"ExposureIndex2", 37397},
    {"TIFFEPStandardID", 37398},  {"FlashEnergy2", 41483},
    {"SpatialFrequencyResponse2", 41484}, {"SubjectLocation2", 41492},
};

// The order here is the order of the groups in the table. std::size keeps each count in step with
// its list.
constexpr Group kGroups[] = {
    {"IFD0 Tags", kIfd0, int(std::size(kIfd0))},
    {"ExifSubIFD Tags", kExifSub, int(std::size(kExifSub))},
    {"Interoperability IFD Tags", kInterop, int(std::size(kInterop))},
    {"IFD1 Tags", kIfd1, int(std::size(kIfd1))},
    {"Misc Tags", kMisc, int(std::size(kMisc))},
};

}  // namespace

namespace ExifFullTable {

QList<ExifTableRow> rows(const QString &folder, const QString &fileName)
{
    const QString blank = QStringLiteral(" ");
    QList<ExifTableRow> out;
    // 2 rows for folder and name, 2 for each of the 5 groups, and 16 + 38 + 5 + 19 + 34 = 112 tags
    // make 124. The number only reserves space, so a longer list still gets all its rows.
    out.reserve(124);
    out.append({QStringLiteral("Pfad"), folder, false});
    out.append({QStringLiteral("Bildname"), fileName, true});

    // The folder ends with its separator, so the path is the two joined.
    ExifReader reader;
    // The status is not needed: a damaged file keeps the records read before the break, and they
    // are shown. After a failed load, Tag does not try the same file again for each row.
    reader.Load(folder + fileName);
    for (const Group &group : kGroups) {
        out.append({blank, blank, false});
        out.append({QString::fromLatin1(group.header), blank, true});
        for (int i = 0; i < group.count; ++i) {
            bool ok = false;
            // ok turns false when there is no record list, as in a file without Exif data, and the
            // text is then empty. If records exist but lack this tag, ok stays true and valueText
            // gets an empty value. An exposure time stored as the rational 1 over 60 arrives as
            // the text 1/60.
            const QVariant value = reader.Tag(group.rows[i].tag, &ok);
            out.append({QString::fromLatin1(group.rows[i].caption),
                        ok ? ExifWords::valueText(value) : QString(), false});
        }
    }
    return out;
}

}  // namespace ExifFullTable
