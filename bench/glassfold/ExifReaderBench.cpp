// Parsing the EXIF data of 12-megapixel JPEGs, warm, on one thread: Load plus the 37
// lookups of the short table per file. Target: 0.05 ms a file or less. Two sets: 1,000
// files tagged by ExifTool (a small EXIF block), and 300 camera files whose EXIF block of
// about 40 KiB holds a maker note and a thumbnail. Beside them libexiv2 and libexif reading
// the same values in this process (the floor: the faster of the two), the exiv2 command,
// and the bytes each parse reads (only the EXIF block should be read).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "ExifLibraries.h"
#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifShortTable.h"

namespace {

constexpr int kFiles = 1000;
// 34850 stands here twice, so the 37 lookups cover 36 different tags. The list must stay the same
// as kTags in ExifLibraries.cpp, or the ratio to the floor would compare unequal work.
constexpr qint32 kShortTableTags[] = {271, 272, 282, 296, 305, 531, 34855, 33434, 33437, 34850,
                                      36864, 306, 36868, 36867, 37121, 37122, 37379, 37380, 37381,
                                      37383, 37384, 37385, 37386, 37500, 40960, 40961, 40962, 40963,
                                      1, 2, 41728, 41729, 34850, 318, 41495, 34665, 33432};

constexpr int kCameraFiles = 300;
// Both lists are filled by the prepare functions before the benchmarks run; fileSet() picks one by
// the benchmark's argument.
QStringList g_files;
QStringList g_cameraFiles;

QString benchDir()
{
    // The folder outlives the run, so later runs find the pictures ready. Setting the variable
    // moves it away from the temporary directory.
    const QString dir = qEnvironmentVariable("GLASSFOLD_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/glassfold-bench-12mp") : dir;
}

// A photo-like 4000 x 3000 picture: gradients with fine texture, so the JPEG has a
// camera file's size.
QImage photo()
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    // A fixed start value makes the same picture each time.
    quint32 seed = 12345;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so n runs from -8 to 7. The high bits are taken
            // because the low bits of such a generator repeat after short periods.
            const int n = int(seed >> 28) - 8;
            // At the edges the noise would leave the range of a colour: x = 0 with n = -8 gives -8
            // and is held at 0, and x = 3999 with n = 7 gives 254 + 7 = 261 and is held at 255.
            line[x] = qRgb(qBound(0, x * 255 / 4000 + n, 255), qBound(0, y * 255 / 3000 + n, 255),
                           qBound(0, 128 + ((x ^ y) & 31) + n, 255));
        }
    }
    return img;
}

// The Exif APP1 segment of a JPEG, found by walking its segments.
QByteArray exifSegment(const QByteArray &jpeg)
{
    // Starts behind the two bytes of SOI, which has no length field.
    qsizetype p = 2;
    while (p + 4 <= jpeg.size() && uchar(jpeg[p]) == 0xFF) {
        const uchar marker = uchar(jpeg[p + 1]);
        // The length is big-endian and counts its own two bytes but not the marker, so a segment
        // takes 2 + len bytes. With len = 16 at p = 2, the next segment starts at 20.
        const int len = uchar(jpeg[p + 2]) << 8 | uchar(jpeg[p + 3]);
        // The size 6 is given because the text holds zero bytes, at which a plain C string would
        // end. The marker alone is not enough, since other data such as XMP also uses APP1.
        if (marker == 0xE1 && jpeg.mid(p + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(p, 2 + len);
        // Behind the start of scan comes compressed data, which can't be walked by segment
        // lengths.
        if (marker == 0xDA)
            break;
        p += 2 + len;
    }
    return {};
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    // Shows the program's error messages on this process's stderr, where they explain a failed
    // preparation.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Makes the 1,000 files once: one encoded picture, a thumbnail, and 1,000 different Exif
// blocks that ExifTool writes in one run, each spliced into a copy of the picture.
bool prepareFiles()
{
    const QDir dir(benchDir());
    // The names are needed in every run, so they are listed before the check that may return
    // early.
    for (int i = 1; i <= kFiles; ++i)
        g_files << dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    // This marker is written after the last picture, so a run that was broken off makes the set
    // again.
    if (QFile::exists(dir.filePath(QStringLiteral("complete"))))
        return true;

    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) {
        std::fprintf(stderr, "exiftool is needed to tag the benchmark's pictures\n");
        return false;
    }
    QDir().mkpath(dir.filePath(QStringLiteral("carriers")));
    std::fprintf(stderr, "Making %d 12-megapixel pictures in %s (once)...\n", kFiles, qPrintable(dir.path()));
    QElapsedTimer t;
    t.start();
    // Drawing and encoding 12 megapixels is slow, so it is done once and the encoded bytes are
    // reused for all the files.
    const QImage img = photo();
    QByteArray base;
    {
        const QString basePath = dir.filePath(QStringLiteral("base.jpg"));
        if (!img.save(basePath, "JPG", 92))
            return false;
        QFile f(basePath);
        f.open(QIODevice::ReadOnly);
        base = f.readAll();
    }
    // prepareCameraFiles() reads this thumbnail and base.jpg again, so both stay in the folder.
    const QString thumb = dir.filePath(QStringLiteral("thumb.jpg"));
    img.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(thumb, "JPG", 80);
    // ExifTool tags these 8 x 8 pictures in place of the large ones, so it has little to rewrite.
    // Only their Exif segments are used afterwards.
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::gray);

    const QString argFile = dir.filePath(QStringLiteral("tags.args"));
    {
        QFile f(argFile);
        f.open(QIODevice::WriteOnly);
        // Declared after f and so destroyed before it: the stream writes out its buffer while the
        // file is still open, and the block ends before ExifTool reads the file.
        QTextStream out(&f);
        const char *makes[] = {"Canon", "NIKON CORPORATION", "SONY", "FUJIFILM", "OLYMPUS CORPORATION"};
        for (int i = 0; i < kFiles; ++i) {
            const QString carrier = dir.filePath(QStringLiteral("carriers/%1.jpg").arg(i));
            tiny.save(carrier, "JPG", 50);
            // An argument file holds one argument a line, and -execute closes the commands for one
            // picture, so a single process handles them all. With -n the values are taken as plain
            // numbers, as in -Flash=16. The remainders have different periods, which mixes the
            // values from file to file, and odd files get the big-endian byte order.
            out << "-q\n-overwrite_original\n-n\n"
                << "-ExifByteOrder=" << (i % 2 ? "MM" : "II") << '\n'
                << "-Make=" << makes[i % 5] << '\n'
                << "-Model=Model " << (i % 17) << '\n'
                << "-Software=Firmware 1." << (i % 9) << '\n'
                << "-ModifyDate=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-DateTimeOriginal=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-CreateDate=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-ISO=" << 100 * (1 + i % 32) << '\n'
                << "-FNumber=" << 1.4 + 0.1 * (i % 150) << '\n'
                << "-ExposureTime=" << 1.0 / (30 + i) << '\n'
                << "-ExposureProgram=" << i % 9 << '\n'
                << "-MeteringMode=" << i % 7 << '\n'
                << "-FocalLength=" << 10 + i % 290 << '\n'
                << "-Flash=16\n-LightSource=0\n-ExifImageWidth=4000\n-ExifImageHeight=3000\n"
                << "-Copyright=Bench " << i << '\n'
                << "-UserComment=Picture number " << i << '\n'
                << "-ThumbnailImage<=" << thumb << '\n'
                << carrier << "\n-execute\n";
        }
    }
    if (!run(exiftool, {QStringLiteral("-@"), argFile}))
        return false;

    for (int i = 0; i < kFiles; ++i) {
        QFile c(dir.filePath(QStringLiteral("carriers/%1.jpg").arg(i)));
        c.open(QIODevice::ReadOnly);
        // The whole segment with its marker and length, ready to be inserted unchanged.
        const QByteArray app1 = exifSegment(c.readAll());
        if (app1.isEmpty())
            return false;
        // Behind SOI and the JFIF segment, where ExifTool puts it.
        const int app0 = 4 + (uchar(base[4]) << 8 | uchar(base[5]));
        QFile f(g_files[i]);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // The picture is cut at the end of its JFIF segment and the Exif segment is put in
        // between; the compressed data stays as it was.
        f.write(base.left(app0));
        f.write(app1);
        f.write(base.mid(app0));
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    done.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "...done in %.1f s, %.1f MB a file\n", t.elapsed() / 1000.0, base.size() / 1e6);
    return true;
}

// --- generated camera files: a small TIFF writer (Intel order)

struct Tag
{
    quint16 tag;
    // The TIFF type number: 2 is text, 3 a 16-bit and 4 a 32-bit number, 5 a fraction, 7 raw bytes
    // and 10 a signed fraction.
    quint16 type;
    // Counts values of the type, not bytes: two shorts have count 2 and take four bytes.
    quint32 count;
    // The value as it goes into the file, already in Intel order; left unused when `at` is set.
    QByteArray bytes;
    qint64 at = -1;  // where the value lies when it is placed apart from the IFD
};

QByteArray le16(quint32 v)
{
    // Low byte first, so 0x1234 becomes 34 12. Anything above 16 bits is cut off.
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8 & 0xFF);
    return b;
}

QByteArray le32(quint32 v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}

Tag ascii(quint16 tag, const QByteArray &text)
{
    // The closing zero belongs to the value and is counted, so "Canon" has count 6.
    return {tag, 2, quint32(text.size() + 1), text + '\0'};
}

Tag shorts(quint16 tag, const QList<quint16> &values)
{
    QByteArray b;
    for (quint16 v : values)
        b += le16(v);
    return {tag, 3, quint32(values.size()), b};
}

Tag longValue(quint16 tag, quint32 v)
{
    return {tag, 4, 1, le32(v)};
}

Tag rational(quint16 tag, quint32 num, quint32 den, quint16 type = 5)
{
    // Numerator first, then denominator, eight bytes in all. Callers pass type 10 for the signed
    // kind.
    return {tag, type, 1, le32(num) + le32(den)};
}

Tag undefined(quint16 tag, const QByteArray &bytes, qint64 at = -1)
{
    // With `at` at 0 or more the entry points there and its bytes are not written by ifd();
    // whoever builds the file has to put the data at that place.
    return {tag, 7, quint32(bytes.size()), bytes, at};
}

qint64 ifdSize(const QList<Tag> &tags)
{
    // Entry count, 12 bytes for each entry, and the offset of the next IFD. One entry "Canon"
    // needs 2 + 12 + 4 and 6 bytes for its text, 24 in all. This has to agree with what ifd()
    // writes, since the offsets in cameraSegment() are computed from it before anything is
    // written.
    qint64 n = 2 + 12 * tags.size() + 4;
    for (const Tag &t : tags) {
        if (t.at < 0 && t.bytes.size() > 4)
            n += t.bytes.size() + (t.bytes.size() & 1);
    }
    return n;
}

// The IFD at `start` (from the TIFF header) with its values behind it.
QByteArray ifd(qint64 start, const QList<Tag> &tags, quint32 next)
{
    QByteArray head = le16(quint32(tags.size()));
    QByteArray values;
    // Values lie straight behind the IFD's fixed part, and offsets count from the TIFF header,
    // hence the start in the sum.
    qint64 valueAt = start + 2 + 12 * tags.size() + 4;
    for (const Tag &t : tags) {
        head += le16(t.tag) + le16(t.type) + le32(t.count);
        if (t.at >= 0) {
            head += le32(quint32(t.at));
        } else if (t.bytes.size() <= 4) {
            // A value of up to four bytes stands in the entry itself, at its left end: the short 1
            // becomes 01 00 00 00.
            head += t.bytes + QByteArray(4 - t.bytes.size(), '\0');
        } else {
            head += le32(quint32(valueAt + values.size()));
            values += t.bytes;
            // A filler byte after an odd length keeps the next value at an even offset. ifdSize()
            // counts it too.
            if (t.bytes.size() & 1)
                values += '\0';
        }
    }
    return head + le32(next) + values;
}

QByteArray noise(int size, quint32 seed)
{
    QByteArray b(size, '\0');
    for (char &c : b) {
        // The same generator as in photo(). Equal seeds give equal bytes, so a file's maker note
        // doesn't change between runs.
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return b;
}

// The Exif APP1 segment of a camera file: IFD0, the Exif IFD with a maker note of 37 entries
// (about 35 KiB, its offsets counted from the TIFF header as Canon's are) and IFD1 with a
// thumbnail.
QByteArray cameraSegment(int i, const QByteArray &thumbnail)
{
    const QByteArray date = QByteArray("2023:08:") + QByteArray::number(10 + i % 20) + " 09:" + QByteArray::number(10 + i % 50) + ":00";
    // Entries must stand in ascending tag order, as TIFF asks, here and in the other lists. The
    // last one is a placeholder for the offset of the Exif IFD.
    QList<Tag> ifd0 = {ascii(271, "Canon"), ascii(272, "Canon EOS 5D Mark IV"), shorts(274, {1}), rational(282, 72, 1),
                       rational(283, 72, 1), shorts(296, {2}), ascii(305, "Firmware Version 1.3.3"), ascii(306, date),
                       ascii(315, "Max Mustermann"), shorts(531, {2}), ascii(33432, "Copyright Max Mustermann"),
                       longValue(34665, 0)};
    // IFD0 starts behind the 8-byte header. A long fits into its entry, so putting in the real
    // offset doesn't change the size just computed.
    const qint64 exifAt = 8 + ifdSize(ifd0);
    ifd0.last() = longValue(34665, quint32(exifAt));

    QList<Tag> maker;
    for (int k = 0; k < 37; ++k) {
        // Tags run from 1 to 30 and then from 0x401E to 0x4024, so they stay ascending.
        const quint16 tag = quint16(k < 30 ? k + 1 : 0x4000 + k);
        // Six of the 37 entries are large and hold most of the note: k = 5 gives 4800 + 185 = 4985
        // bytes. The others have 8 to 104.
        const int size = k % 6 == 5 ? 4800 + 37 * k : 8 + 24 * (k % 5);
        maker.append({tag, 7, quint32(size), noise(size, quint32(i * 131 + k))});
    }
    // The maker note's entry gets 0 as its place for now, which already makes ifdSize() leave its
    // bytes out of the Exif IFD.
    QList<Tag> exif = {rational(33434, 1, 30 + i % 500), rational(33437, 28 + i % 50, 10), shorts(34850, {quint16(i % 9)}),
                       shorts(34855, {quint16(100 * (1 + i % 32))}), undefined(36864, "0231"), ascii(36867, date),
                       ascii(36868, date), rational(37377, 7, 1, 10), rational(37378, 3, 1), rational(37380, 0, 3, 10),
                       shorts(37383, {5}), shorts(37385, {16}), rational(37386, 24 + i % 80, 1), undefined(37500, {}, 0),
                       undefined(37510, QByteArray(8, '\0') + QByteArray(256, ' ')), undefined(40960, "0100"),
                       shorts(40961, {1}), longValue(40962, 4000), longValue(40963, 3000), shorts(41986, {0}),
                       shorts(41987, {0}), shorts(41990, {0}), ascii(42036, "EF24-105mm f/4L IS USM")};
    const qint64 makerAt = exifAt + ifdSize(exif);
    const qint64 makerSize = ifdSize(maker);
    // Index 13 is the placeholder with tag 37500. An entry added or removed before it in the list
    // means this index has to change.
    exif[13] = {37500, 7, quint32(makerSize), {}, makerAt};
    const qint64 ifd1At = makerAt + makerSize;
    QList<Tag> ifd1 = {shorts(259, {6}), rational(282, 72, 1), rational(283, 72, 1), shorts(296, {2}),
                       longValue(513, 0), longValue(514, quint32(thumbnail.size()))};
    const qint64 thumbAt = ifd1At + ifdSize(ifd1);
    // Index 4 is the thumbnail's offset, tag 513, known only once the size of IFD1 is.
    ifd1[4] = longValue(513, quint32(thumbAt));

    // The parts must follow each other in the order in which their offsets were added up: IFD0,
    // Exif IFD, maker note, IFD1, thumbnail. The header's 8 is the offset of IFD0.
    const QByteArray tiff = QByteArray("II*\0", 4) + le32(8) + ifd(8, ifd0, quint32(ifd1At)) + ifd(exifAt, exif, 0) +
                            ifd(makerAt, maker, 0) + ifd(ifd1At, ifd1, 0) + thumbnail;
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length is big-endian even though the TIFF data inside is not, and it includes
    // its own two bytes.
    return QByteArray("\xFF\xE1", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
}

bool prepareCameraFiles()
{
    const QDir dir(benchDir() + QStringLiteral("/camera"));
    for (int i = 1; i <= kCameraFiles; ++i)
        g_cameraFiles << dir.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
    if (QFile::exists(dir.filePath(QStringLiteral("complete"))))
        return true;
    QDir().mkpath(dir.path());
    // Both files come from prepareFiles(), which therefore has to run first, in this run or an
    // earlier one.
    QFile baseFile(benchDir() + QStringLiteral("/base.jpg"));
    QFile thumbFile(benchDir() + QStringLiteral("/thumb.jpg"));
    if (!baseFile.open(QIODevice::ReadOnly) || !thumbFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray base = baseFile.readAll();
    const QByteArray thumb = thumbFile.readAll();
    // The JFIF segment starts at 2 and its length field at 4, so it ends at 4 plus that length: 20
    // for the usual 16.
    const int app0 = 4 + (uchar(base[4]) << 8 | uchar(base[5]));
    for (int i = 0; i < kCameraFiles; ++i) {
        const QByteArray app1 = cameraSegment(i, thumb);
        // The length field holds at most 65535, and the two marker bytes come on top. A larger
        // segment would store a cut-off length and make the file unreadable.
        if (app1.size() > 65537)
            return false;
        QFile f(g_cameraFiles[i]);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // Only SOI is kept from the front of the picture, because the JFIF segment is left out of
        // these files.
        f.write(base.left(2));
        f.write(app1);  // where cameras put it: straight after SOI
        f.write(base.mid(app0 > 2 ? app0 : 2));
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    done.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "Made %d camera files, EXIF block %.1f KiB\n", kCameraFiles, cameraSegment(0, thumb).size() / 1024.0);
    return true;
}

// Bytes this process has read through system calls so far.
qint64 bytesRead()
{
    // The rchar line counts what read calls returned, whether it came from the disk or the page
    // cache, so warm files count too. Data read through a memory mapping is not in it.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

const QStringList &fileSet(const benchmark::State &state)
{
    return state.range(0) == 0 ? g_files : g_cameraFiles;
}

// The floor of each set: the faster library's milliseconds a file.
double g_floorMs[2] = {0, 0};

// Wall-clock milliseconds a file, and what a file cost in bytes read.
void perFile(benchmark::State &state, const QElapsedTimer &timer, qint64 readBefore, bool floor = false)
{
    // One iteration goes through the whole set, so 4 iterations over 1,000 files are 4,000 files;
    // 200 ms for them gives 0.05 ms a file.
    const double files = double(state.iterations()) * double(fileSet(state).size());
    state.SetItemsProcessed(int64_t(files));
    const double ms = double(timer.nsecsElapsed()) / 1e6 / files;
    state.counters["ms_per_file"] = ms;
    // A negative start value means that the caller didn't measure bytes or /proc/self/io couldn't
    // be read, and then the counter is left out.
    if (readBefore >= 0)
        state.counters["bytes_read_per_file"] = double(bytesRead() - readBefore) / files;
    // The libraries lower this value whenever they are faster than before. The others only read
    // it, and show no ratio while it is still 0.
    double &best = g_floorMs[state.range(0)];
    if (floor)
        best = best > 0 ? std::min(best, ms) : ms;
    else if (best > 0)
        state.counters["ratio_to_floor"] = ms / best;
}

// One pass first, so every file's head is in the page cache.
template<typename Read>
void warm(const QStringList &files, const Read &read)
{
    for (const QString &f : files)
        read(f);
}

// The library function is a template argument, so both libraries run through the same loop.
template<int (*Read)(const QString &)>
void BM_Library(benchmark::State &state)
{
    const QStringList &files = fileSet(state);
    warm(files, Read);
    // Catches a library that can't read the set, including its -1, before a meaningless time
    // becomes the floor. Only the first file is tried.
    if (Read(files.first()) < 10) {
        state.SkipWithError("the library found too few values");
        return;
    }
    // Taken after the warm-up, whose reads would otherwise be charged to the timed loop.
    const qint64 before = bytesRead();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &f : files)
            benchmark::DoNotOptimize(Read(f));
    }
    perFile(state, timer, before, true);
}
// Both libraries are registered ahead of the reader's benchmarks, so the floor is known when those
// report.
BENCHMARK(BM_Library<ExifLibraries::libexifValues>)->Name("BM_Libexif")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_Library<ExifLibraries::exiv2Values>)->Name("BM_Libexiv2")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)->UseRealTime();

void BM_ExifReaderLoadAndShortTableTags(benchmark::State &state)
{
    const QStringList &files = fileSet(state);
    warm(files, [](const QString &f) {
        ExifReader r;
        r.Load(f);
    });
    const qint64 before = bytesRead();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &f : files) {
            // A new reader for each file, so its construction and clean-up are part of the time.
            ExifReader r;
            r.Load(f);
            for (qint32 tag : kShortTableTags)
                benchmark::DoNotOptimize(r.Tag(tag));
        }
    }
    perFile(state, timer, before);
}
BENCHMARK(BM_ExifReaderLoadAndShortTableTags)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ShortTableRows(benchmark::State &state)
{
    const QStringList &files = fileSet(state);
    // Measures the finished rows of the short table, not only the lookups. It has no warm-up of
    // its own and passes -1 below, so no bytes are reported.
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &f : files)
            benchmark::DoNotOptimize(ExifShortTable::rows(f));
    }
    perFile(state, timer, -1);
}
BENCHMARK(BM_ShortTableRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// exiv2 prints every Exif value of all 1,000 files in one process; start-up is shared.
void BM_Exiv2Command(benchmark::State &state)
{
    const QString exiv2 = QStandardPaths::findExecutable(QStringLiteral("exiv2"));
    if (exiv2.isEmpty()) {
        state.SkipWithError("exiv2 is not installed");
        return;
    }
    QStringList args{QStringLiteral("-q"), QStringLiteral("-pv")};
    // All files of the set go into one command line, so the start of the process is divided among
    // them in the time per file.
    args += fileSet(state);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QProcess p;
        // The output is thrown away by the system, so this process spends no time collecting it.
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(exiv2, args);
        if (!p.waitForFinished(-1)) {
            state.SkipWithError("exiv2 failed");
            return;
        }
    }
    perFile(state, timer, -1);
}
// The work happens in another process, so real time is what counts here.
BENCHMARK(BM_Exiv2Command)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before QGuiApplication is constructed, which loads the platform plugin; the
    // bench then runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The order matters, as the camera files are built from the first set's picture and thumbnail.
    // If the first step fails, the second is not tried.
    if (!prepareFiles() || !prepareCameraFiles()) {
        std::fprintf(stderr, "could not make the benchmark's pictures\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
