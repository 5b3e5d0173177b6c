/*
 * Decodes the wanted pictures on one worker thread and hands them over through a short shared
 * list. want() replaces the list and wakes work(), which takes the first entry still to be done,
 * decodes it with the lock released, stores the result and announces it. ready() looks without
 * waiting for a decode, while wait() sleeps until the entry is filled or gone. m_lock guards the
 * list and the stop flag, and m_changed is notified after a change to either.
 */
#include "glassfold/core/PicturesAhead.h"

#include "glassfold/core/UprightPicture.h"

// The thread starts inside the initialiser list and uses the lock, the condition and the list at
// once, so m_thread has to stay the last member declared.
PicturesAhead::PicturesAhead(QObject *parent) : QObject(parent), m_thread([this] { work(); })
{
}

PicturesAhead::~PicturesAhead()
{
    {
        // Set under the lock, so the worker cannot miss the flag between testing it and going to
        // sleep.
        std::lock_guard<std::mutex> l(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    // Waits for a decode in progress to end; the worker would otherwise go on using destroyed
    // members.
    m_thread.join();
}

void PicturesAhead::want(const QStringList &paths, const Sizer &sizer, const QString &sizing)
{
    // New entries share one copy of the sizer, and the worker holds it too while decoding, so it
    // outlives an entry dropped meanwhile.
    const auto shared = std::make_shared<const Sizer>(sizer);
    {
        std::lock_guard<std::mutex> l(m_lock);
        std::vector<Entry> next;
        for (const QString &path : paths) {
            if (int(next.size()) == Kept)
                break;
            // A repeated path takes one place only: A, B, A, C becomes A, B, C.
            if (std::any_of(next.begin(), next.end(), [&](const Entry &e) { return e.path == path; }))
                continue;
            // A kept entry brings its picture or its busy mark along, so its decode is not started
            // again.
            auto old = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &e) { return e.path == path && e.sizing == sizing; });
            if (old != m_entries.end())
                next.push_back(std::move(*old));
            else
                next.push_back(Entry{path, sizing, shared, false, std::nullopt});
        }
        // What is no longer near goes here.
        m_entries = std::move(next);
    }
    m_changed.notify_all();
}

std::optional<PicturesAhead::Picture> PicturesAhead::ready(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_lock);
    for (const Entry &e : m_entries)
        if (e.path == path)
            return e.picture;
    return std::nullopt;
}

PicturesAhead::Picture PicturesAhead::wait(const QString &path)
{
    std::unique_lock<std::mutex> l(m_lock);
    for (;;) {
        // Searched anew after each wake-up, because waiting releases the lock and the list may
        // have been replaced.
        auto e = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &x) { return x.path == path; });
        if (e == m_entries.end())
            return Picture();
        if (e->picture)
            return *e->picture;
        m_changed.wait(l);
    }
}

QStringList PicturesAhead::decodedPaths() const
{
    std::lock_guard<std::mutex> l(m_lock);
    QStringList paths;
    for (const Entry &e : m_entries)
        if (e.picture)
            paths << e.path;
    return paths;
}

PicturesAhead::Picture PicturesAhead::decode(const QString &path, const Sizer &sizer)
{
    Picture p;
    p.natural = UprightPicture::size(path);
    const QSize natural = p.natural;
    // Without a sizer or a usable header size, shown stays invalid and the picture is loaded at
    // its own size below.
    const QSize shown = sizer && natural.isValid() && !natural.isEmpty() ? sizer(natural) : QSize();
    if (shown.isValid() && !shown.isEmpty() && shown.width() <= natural.width() && shown.height() <= natural.height()
        && shown != natural) {
        // Decoded just large enough to cover the shown size, then brought to it exactly, so
        // painting draws the pixels as they are.
        const QSize cover = natural.scaled(shown, Qt::KeepAspectRatioByExpanding);
        // Rounding can make the shown shape differ slightly: 4000 by 3000 shown at 800 by 599 is
        // loaded to cover it at 800 by 600 and then brought to 800 by 599.
        p.image = UprightPicture::load(path, p.errText, cover);
        if (!p.image.isNull() && p.image.size() != shown)
            p.image = p.image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        p.image = UprightPicture::load(path, p.errText, QSize());
    }
    return p;
}

void PicturesAhead::work()
{
    std::unique_lock<std::mutex> l(m_lock);
    for (;;) {
        const auto waiting = [this] {
            return std::find_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return !e.picture && !e.busy; });
        };
        m_changed.wait(l, [&] { return m_stop || waiting() != m_entries.end(); });
        if (m_stop)
            return;
        Entry &e = *waiting();
        e.busy = true;
        // Copied before unlocking, because want() may replace the list during the decode and leave
        // e dangling.
        const QString path = e.path;
        const QString sizing = e.sizing;
        const std::shared_ptr<const Sizer> sizer = e.sizer;
        l.unlock();
        Picture picture = decode(path, *sizer);
        l.lock();
        // Asked for again while it was decoded counts too; dropped meanwhile, it goes.
        auto done = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry &x) { return x.path == path && x.sizing == sizing && !x.picture; });
        if (done != m_entries.end()) {
            done->busy = false;
            done->picture = std::move(picture);
            // Queued, so the signal is emitted on the thread this object belongs to and a slot can
            // call ready() without a deadlock on the lock held here.
            QMetaObject::invokeMethod(this, [this, path] { Q_EMIT decoded(path); }, Qt::QueuedConnection);
        }
        m_changed.notify_all();
    }
}
