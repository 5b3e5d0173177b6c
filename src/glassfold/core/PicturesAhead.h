#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The picture on view and those the user is likely to want next, decoded on a thread of
// their own, so a step to a neighbour finds its picture ready. Only the pictures last asked
// for are kept (at most three); the others are dropped as soon as the view moves on.
// A view owns one; it is used from the view's thread only.
class PicturesAhead : public QObject
{
    Q_OBJECT

public:
    // The size, in device pixels, a picture of upright size `natural` takes on the screen;
    // invalid: its own size. Runs on the decoding thread: it may only read what it holds.
    using Sizer = std::function<QSize(QSize natural)>;

    struct Picture
    {
        QImage image;     // upright; at the shown size when that is smaller than its own
        QSize natural;    // upright size from the header; invalid when it gives none
        QString errText;  // the loader's error text when there is no picture
    };

    static constexpr int Kept = 3;

    explicit PicturesAhead(QObject *parent = nullptr);
    ~PicturesAhead() override;

    // The pictures wanted now, the one on view first, then the others in the order they are
    // likely to be needed; only the first `Kept` count. `sizing` names the sizer's
    // arguments: a picture decoded under another sizing is decoded again.
    void want(const QStringList &paths, const Sizer &sizer, const QString &sizing);

    // The decoded picture of a wanted path, shared, not copied; nothing while it is being
    // decoded or when it is not wanted.
    std::optional<Picture> ready(const QString &path) const;

    // As `ready`, waiting for the decode; for a path that is not wanted, an empty picture.
    Picture wait(const QString &path);

    // The paths whose pictures are held decoded now.
    QStringList decodedPaths() const;

    // One picture as `want` decodes it, on the calling thread.
    static Picture decode(const QString &path, const Sizer &sizer);

Q_SIGNALS:
    // A wanted picture is ready; `ready(path)` hands it over.
    void decoded(const QString &path);

private:
    struct Entry
    {
        QString path;
        QString sizing;
        std::shared_ptr<const Sizer> sizer;
        bool busy = false;
        std::optional<Picture> picture;
    };

    void work();

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;  // the wanted ones, in order of need
    bool m_stop = false;
    std::thread m_thread;
};
