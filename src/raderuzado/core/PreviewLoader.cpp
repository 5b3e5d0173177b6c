/*
 * Decodes a preview either at once or on the thread pool, and reports it through loaded(). Each
 * load() and cancel() raises a generation number, and a worker's result is delivered only if its
 * number is still the current one. That number and the busy flag are touched only on the loader's
 * side, not by the worker.
 */
#include "raderuzado/core/PreviewLoader.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "raderuzado/core/PictureDisplay.h"

PreviewLoader::PreviewLoader(QObject *parent) : QObject(parent)
{
}

void PreviewLoader::cancel()
{
    ++m_generation;
    m_busy = false;
}

QSize PreviewLoader::load(const QString &path, QSize box)
{
    const quint64 generation = ++m_generation;
    QImageReader header(path);
    header.setDecideFormatFromContent(true);
    header.setAutoTransform(false);
    QSize pixels = header.size();
    if (!pixels.isValid())
        pixels = QSize(0, 0);

    // The product is taken in 64 bits, as large sides could overflow an int. An unreadable picture
    // counts as 0 x 0 and comes here too, so its null image is reported before load() returns.
    if (qint64(pixels.width()) * pixels.height() <= SmallPicture) {
        m_busy = false;
        const PictureDisplay::Preview p = PictureDisplay::loadPreview(path, box);
        Q_EMIT loaded(path, p.image, !p.image.isNull() && p.image.size() != p.pixels);
        return p.image.isNull() ? QSize(0, 0) : p.pixels;
    }

    m_busy = true;
    // A QPromise can only be moved, so a shared pointer carries it into the task.
    auto promise = std::make_shared<QPromise<PictureDisplay::Preview>>();
    auto *watcher = new QFutureWatcher<PictureDisplay::Preview>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, path] {
        // Placed before the generation check, so that outdated watchers are freed too.
        watcher->deleteLater();
        if (generation != m_generation)
            return;  // a newer picture was asked for meanwhile
        m_busy = false;
        const QFuture<PictureDisplay::Preview> f = watcher->future();
        const PictureDisplay::Preview p = f.resultCount() > 0 ? f.result() : PictureDisplay::Preview();
        Q_EMIT loaded(path, p.image, !p.image.isNull() && p.image.size() != p.pixels);
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path, box] {
        promise->start();
        promise->addResult(PictureDisplay::loadPreview(path, box));
        promise->finish();
    });
    return pixels;
}
