#include "glassfold/core/ThumbnailLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <utility>

#include "glassfold/core/ThumbnailCache.h"

namespace ThumbnailLoader {

namespace {

// Down to the shown size in the thumbnail's own shape: a cache entry another program wrote
// may be shaped a little differently, and is never stretched to ours.
QImage toShown(const QImage &image, QSize shown)
{
    if (image.isNull() || !shown.isValid() || (image.width() <= shown.width() && image.height() <= shown.height()))
        return image;
    return image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A cache entry turned against the picture (landscape for a portrait picture, or the other
// way) was written from the stored pixels without their orientation; it is made anew.
bool turnedAgainst(QSize thumb, QSize natural)
{
    const auto shape = [](QSize s) { return s.width() > s.height() ? 1 : s.width() < s.height() ? -1 : 0; };
    return shape(thumb) * shape(natural) < 0;
}

// JPEG files up to this size are read whole before they are decoded, while all the files
// held so at once stay within the budget: a page of large camera files on every core
// would otherwise hold a gigabyte.
constexpr qint64 WholeFileLimit = qint64(64) << 20;
constexpr qint64 WholeFilesBudget = qint64(128) << 20;
std::atomic<qint64> wholeFilesHeld{0};

// A share of the budget, given back when it goes; empty when the budget has no room.
class WholeFileShare
{
public:
    explicit WholeFileShare(qint64 bytes)
    {
        qint64 held = wholeFilesHeld.load();
        do {
            if (held + bytes > WholeFilesBudget)
                return;
        } while (!wholeFilesHeld.compare_exchange_weak(held, held + bytes));
        m_bytes = bytes;
    }
    ~WholeFileShare() { wholeFilesHeld -= m_bytes; }
    WholeFileShare(const WholeFileShare &) = delete;
    WholeFileShare &operator=(const WholeFileShare &) = delete;
    explicit operator bool() const { return m_bytes > 0; }

private:
    qint64 m_bytes = 0;
};

// The picture as `reader` is set up to decode it (scaled, turned, its quality). libjpeg
// takes its fast path only while a good stretch of the file lies ready; read in the 4 KiB
// pieces of a file device it mostly takes the slow one. So a JPEG is read whole first and
// decoded from memory, by the same decoder with the same settings: the same pixels.
QImage decode(QImageReader &reader, QFile &file)
{
    if (reader.format() != "jpeg" || !file.isOpen() || file.size() > WholeFileLimit)
        return reader.read();
    const WholeFileShare share(file.size());
    if (!share || !file.seek(0))
        return reader.read();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader whole(&buffer, reader.format());
    whole.setAutoTransform(reader.autoTransform());
    whole.setQuality(reader.quality());
    whole.setScaledSize(reader.scaledSize());
    return whole.read();
}

}  // namespace

Thumbnail load(const Request &request)
{
    Thumbnail t;
    const QFileInfo info(request.path);
    if (!info.isFile() || info.size() <= 0)
        return t;
    // Opened once for the header, the orientation and the pixels.
    QFile file(request.path);
    QImageReader reader;
    if (file.open(QIODevice::ReadOnly))
        reader.setDevice(&file);
    else
        reader.setFileName(request.path);
    reader.setAutoTransform(true);  // upright by the picture's EXIF orientation
    reader.setQuality(25);          // a thumbnail takes the decoder's faster, plainer path
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        t.image = reader.read();
        t.natural = t.image.size();
        return t;
    }
    // The decoder scales in the stored orientation and turns afterwards.
    const bool quarter = reader.transformation() & QImageIOHandler::TransformationRotate90;
    t.natural = quarter ? stored.transposed() : stored;
    const auto asStored = [quarter](QSize upright) { return quarter ? upright.transposed() : upright; };
    const QSize shown = request.shownSize ? request.shownSize(t.natural) : t.natural;
    std::optional<ThumbnailCache::Flavour> flavour;
    if (!request.cacheRoot.isEmpty())
        flavour = ThumbnailCache::flavourFor(request.cellSide);
    // A picture no larger than the cache's thumbnails is read directly.
    if (flavour && t.natural.width() <= flavour->size && t.natural.height() <= flavour->size)
        flavour.reset();
    if (flavour) {
        if (const auto hit = ThumbnailCache::read(request.cacheRoot, info, *flavour);
            hit && !turnedAgainst(hit->image.size(), t.natural)) {
            t.image = toShown(hit->image, shown);
            return t;
        }
        reader.setScaledSize(asStored(t.natural.scaled(flavour->size, flavour->size, Qt::KeepAspectRatio)));
        const QImage thumb = decode(reader, file);
        t.cacheWrite = [root = request.cacheRoot, info, f = *flavour, thumb, natural = t.natural] {
            ThumbnailCache::write(root, info, f, thumb, natural);
        };
        if (!request.cacheWriteLater)
            std::exchange(t.cacheWrite, nullptr)();
        t.image = toShown(thumb, shown);
        return t;
    }
    if (shown.isValid() && shown.width() < t.natural.width() && shown.height() < t.natural.height())
        reader.setScaledSize(asStored(shown));
    t.image = decode(reader, file);
    return t;
}

std::vector<int> decodeOrder(int count, int workers, const std::function<qint64(int cell)> &fileSize)
{
    std::vector<int> order(size_t(std::max(0, count)));
    std::iota(order.begin(), order.end(), 0);
    const int tail = std::min(count, 2 * std::max(1, workers));
    if (tail < 2 || !fileSize)
        return order;
    std::vector<std::pair<qint64, int>> sized;
    for (int cell = count - tail; cell < count; ++cell)
        sized.emplace_back(fileSize(cell), cell);
    std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int k = 0; k < tail; ++k)
        order[size_t(count - tail + k)] = sized[size_t(k)].second;
    return order;
}

}  // namespace ThumbnailLoader
