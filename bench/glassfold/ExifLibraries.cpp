/*
 * Looks up one table of tags in a file through libexiv2 or libexif and counts those present. Each
 * function picks the directory by tag number and turns found values into text, so that formatting
 * is part of the measured work. Both return -1 when the file can't be read.
 */
#include "ExifLibraries.h"

#include <QFile>
#include <exiv2/exiv2.hpp>
#include <libexif/exif-data.h>

namespace {

// The tags of the short table (IFD0, Exif and GPS IFDs), as exiv2 keys and libexif ids.
constexpr unsigned kTags[] = {271, 272, 282, 296, 305, 531, 34855, 33434, 33437, 34850, 36864, 306, 36868,
                              36867, 37121, 37122, 37379, 37380, 37381, 37383, 37384, 37385, 37386, 37500,
                              40960, 40961, 40962, 40963, 1, 2, 41728, 41729, 34850, 318, 41495, 34665, 33432};

// Only tags 1 and 2 of the table lie below 32; the next is 271.
bool gpsTag(unsigned tag)
{
    return tag < 32;
}

}  // namespace

namespace ExifLibraries {

int exiv2Values(const QString &path)
{
    int found = 0;
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        const Exiv2::ExifData &data = image->exifData();
        for (unsigned tag : kTags) {
            // For example, 1 goes to GPSInfo, 271 to Image and 33434 to Photo; 33432 is named
            // because it belongs to Image despite its number.
            const auto it = data.findKey(Exiv2::ExifKey(uint16_t(tag), gpsTag(tag) ? "GPSInfo" : tag < 33000 || tag == 33432 ? "Image" : "Photo"));
            if (it != data.end()) {
                ++found;
                (void)it->toString();
            }
        }
    } catch (const Exiv2::AnyError &) {
        return -1;
    }
    return found;
}

int libexifValues(const QString &path)
{
    ExifData *data = exif_data_new_from_file(QFile::encodeName(path).constData());
    if (!data)
        return -1;
    int found = 0;
    char text[256];
    for (unsigned tag : kTags) {
        const ExifIfd ifd = gpsTag(tag) ? EXIF_IFD_GPS : tag < 33000 || tag == 33432 ? EXIF_IFD_0 : EXIF_IFD_EXIF;
        if (ExifEntry *e = exif_content_get_entry(data->ifd[ifd], ExifTag(tag))) {
            ++found;
            exif_entry_get_value(e, text, sizeof text);
        }
    }
    // Frees the entries too, which data owns.
    exif_data_unref(data);
    return found;
}

}  // namespace ExifLibraries
