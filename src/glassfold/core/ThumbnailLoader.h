#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// Decodes one picture for a thumbnail cell, off the window's thread: only regular files,
// upright by their EXIF orientation, at the size the cell shows it (JPEG then decodes at
// 1/2 to 1/8 of its size), or from the shared thumbnail cache. The picture itself is
// always what is shown: an EXIF thumbnail is left alone, as it may predate an edit.
namespace ThumbnailLoader {

struct Thumbnail
{
    QImage image;   // null when the file could not be read; upright, in its own shape
    QSize natural;  // the picture's own size as seen (upright), pixels
    // With Request::cacheWriteLater: the write of the new cache entry, left to the caller
    // (it may run on any thread); empty when there is none to write.
    std::function<void()> cacheWrite;
};

struct Request
{
    QString path;
    // For the natural size, the size the cell shows the picture at (pixels).
    std::function<QSize(QSize natural)> shownSize;
    QString cacheRoot;  // the shared thumbnail cache; empty: none is read or written
    int cellSide = 0;   // pixels; chooses the cache's flavour
    // The picture is handed over before its cache entry is written: the caller runs
    // Thumbnail::cacheWrite when it likes.
    bool cacheWriteLater = false;
};

// The picture is never decoded larger than it is; a cell that stretches it does that.
Thumbnail load(const Request &request);

// The order in which `workers` threads decode a page of `count` cells: page order, so the
// page fills from its top, but its last 2 x workers cells largest file first, so that no
// thread is left alone with a large picture at the end. fileSize(cell) is asked only for
// those.
std::vector<int> decodeOrder(int count, int workers, const std::function<qint64(int cell)> &fileSize);

}  // namespace ThumbnailLoader
