/*
 * Turns one frame into a JPEG and, when asked, into a queued copy and a new entry in the web page.
 * take first retries the frames kept from earlier failures, then names the new photo and hands it
 * to write, which saves it, queues it and calls updatePage. The list of kept frames and the last
 * name are the state shared between calls, and name consults both. An empty path in a result means
 * the JPEG was not saved, and take decides by it what to keep.
 */
#include "lensdeck/core/PhotoWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>

#include "lensdeck/core/PhotoNames.h"
#include "lensdeck/core/WebcamPage.h"
#include "platform/AtomicSave.h"
#include "platform/TextFile.h"

PhotoWriter::PhotoWriter(Setup setup) : m_setup(std::move(setup)) {}

QString PhotoWriter::writeJpeg(const QImage &frame, const QString &path, int quality)
{
    if (frame.isNull())
        return QStringLiteral("Die Kamera liefert kein Bild.");
    // The picture is encoded in memory first, so a failed conversion leaves a file already at path
    // untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qBound(0, quality, 100));
    if (!writer.write(frame))
        return QStringLiteral("JPEG-Umwandlung gescheitert: ") + writer.errorString();
    const AtomicSave::Result saved = AtomicSave::write(path, bytes);
    if (!saved)
        return QStringLiteral("Speichern gescheitert: ") + QDir::toNativeSeparators(path) + QStringLiteral("\n") + saved.error;
    return QString();
}

namespace {

// rename() replaces an existing target in one step; QFile::rename would refuse it.
QString moveInto(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        // The hidden copy goes away when it cannot take its final name, so failed tries do not
        // pile up in the queue.
        QFile::remove(from);
        return QStringLiteral("Umbenennen gescheitert: ") + QDir::toNativeSeparators(to);
    }
    return QString();
}

}  // namespace

QString PhotoWriter::queueBytes(const QByteArray &bytes, const QString &queueFolder, const QString &name)
{
    // The hidden file lies in the same folder as the final one, because a rename cannot cross file
    // systems.
    const QString hidden = queueFolder + u'.' + name;
    const AtomicSave::Result saved = AtomicSave::write(hidden, bytes);
    if (!saved)
        return QStringLiteral("Kopie für den Upload gescheitert: ") + saved.error;
    return moveInto(hidden, queueFolder + name);
}

QString PhotoWriter::queueFile(const QString &source, const QString &queueFolder, const QString &name)
{
    const QString hidden = queueFolder + u'.' + name;
    const AtomicSave::Result copied = AtomicSave::copy(source, hidden);
    if (!copied)
        return QStringLiteral("Kopie für den Upload gescheitert: ") + copied.error;
    return moveInto(hidden, queueFolder + name);
}

QString PhotoWriter::name(const Request &request, const QString &folder) const
{
    if (request.staticNames)
        return PhotoNames::fileName(m_setup.host, PhotoNames::staticName(request.staticNumber));
    const QString wanted = PhotoNames::fileName(m_setup.host, PhotoNames::dateName(m_setup.now()));
    // Two photos in one second: the second gets a name of its own.
    return PhotoNames::unused(wanted, [&](const QString &candidate) {
        // A name counts as taken in three cases: it was the last one given, a file has it, or a
        // kept frame waits for it. The kept frames have no file yet, so without the third test a
        // new photo could get such a name and be overwritten by the retry.
        return candidate == m_lastName || QFileInfo::exists(folder + candidate)
            || std::any_of(m_kept.cbegin(), m_kept.cend(), [&](const Kept &k) { return k.fotoName == candidate; });
    });
}

PhotoWriter::Result PhotoWriter::take(const Request &request)
{
    // Frames an earlier photo could not write go first, under the names they had.
    QList<Kept> kept;
    // Swapping empties m_kept, so the loop can put back what fails again without changing the list
    // it walks. The order stays oldest first.
    kept.swap(m_kept);
    for (const Kept &k : kept) {
        // The kept request holds its own folder, quality and number, so later changes of the
        // options do not redirect an old photo.
        const Result r = write(k.request, k.fotoName);
        if (r.path.isEmpty())
            m_kept.append(k);
    }
    const QString fotoName = name(request, request.pictureFolder);
    // Remembered before writing, so the name counts as used even if the save fails.
    m_lastName = fotoName;
    Result result = write(request, fotoName);
    // A null frame is not kept, since no retry could ever write it.
    if (result.path.isEmpty() && !request.frame.isNull()) {
        m_kept.append({request, fotoName});
        while (m_kept.size() > MaxKept)
            m_kept.removeFirst();
    }
    return result;
}

PhotoWriter::Result PhotoWriter::write(const Request &request, const QString &fotoName)
{
    Result r;
    r.fotoName = fotoName;
    const QString target = request.pictureFolder + fotoName;
    if (const QString error = writeJpeg(request.frame, target, request.quality); !error.isEmpty()) {
        r.errors.append(error);
        return r;
    }
    // From here the photo counts as taken: a later error in the queue or the page is reported, but
    // path stays set, so take does not keep the frame and write it twice.
    r.path = target;
    if (!request.queueCopy)
        return r;
    // A missing queue folder was reported at start; the photo itself is safe.
    if (QFileInfo(m_setup.queueFolder).isDir()) {
        if (const QString error = queueFile(target, m_setup.queueFolder, fotoName); !error.isEmpty())
            r.errors.append(error);
    }
    // Reached only with queueCopy set, so without it the page keeps its old entry even for static
    // names.
    if (request.staticNames)
        updatePage(request.staticNumber, r.errors);
    return r;
}

void PhotoWriter::updatePage(int number, QStringList &errors)
{
    const QString page = m_setup.programFolder + QStringLiteral("webcam.html");
    if (!QFileInfo::exists(page))
        return;
    QByteArray bytes;
    QString error;
    if (!TextFile::readBytes(page, bytes, error)) {
        errors.append(QStringLiteral("webcam.html: ") + error);
        return;
    }
    // A page without an entry for this number is left as it is, and that is not reported as an
    // error.
    const auto updated = WebcamPage::updateBytes(bytes, number, PhotoNames::dateTimeText(m_setup.now()));
    if (!updated)
        return;
    // The queued copy and the local page are written independently; if one fails, the other is
    // still tried and each adds its own error.
    if (QFileInfo(m_setup.queueFolder).isDir()) {
        if (const QString e = queueBytes(*updated, m_setup.queueFolder, QStringLiteral("webcam.html")); !e.isEmpty())
            errors.append(e);
    }
    if (const AtomicSave::Result saved = AtomicSave::write(page, *updated); !saved)
        errors.append(QStringLiteral("webcam.html: ") + saved.error);
}
