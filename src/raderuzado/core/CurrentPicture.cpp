/*
 * Drives the preview and the texts around it from one chosen picture, and runs ExifTool for the
 * EXIF tab. show() starts the decode and then sends the panel texts; the decode's result comes
 * back through previewLoaded(), which compares its path with m_previewPath to drop outdated ones.
 * loadExif() is separate: it asks m_exifSubject for the picture and repeats when another was
 * chosen meanwhile. The process runner and the ExifTool loader are made on first use.
 */
#include "raderuzado/core/CurrentPicture.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifSummary.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/PreviewLoader.h"

using PictureDisplay::ShowProcedure;

namespace {

// The hourglass while ExifTool may run; set back on every way out.
class Hourglass
{
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
    // restore twice.
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

}  // namespace

// The folder is held by reference: the caller's string must outlive this object, and a temporary
// must not be passed.
CurrentPicture::CurrentPicture(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_loader(new PreviewLoader(this))
{
    connect(m_loader, &PreviewLoader::loaded, this, &CurrentPicture::previewLoaded);
}

// Defined here because the unique_ptr members need the complete types that the header only
// declares. m_exifLoader is declared after m_ownRunner and so goes first, while the runner it was
// built with still exists.
CurrentPicture::~CurrentPicture() = default;

// --- the preview and the panels

void CurrentPicture::clear()
{
    m_loader->cancel();
    // With no path remembered, a result that still arrives fails the comparison in
    // previewLoaded().
    m_previewPath.clear();
    m_reduced = false;
    Q_EMIT cleared();
}

bool CurrentPicture::previewLoading() const
{
    return m_loader->busy();
}

QSize CurrentPicture::startPreview(const QString &path, QSize box, bool keepOnFailure)
{
    // The members are set before load(), since a small picture may be reported before load()
    // returns, and previewLoaded() already needs the new path and flag.
    m_previewPath = path;
    m_keepOnFailure = keepOnFailure;
    m_reduced = false;
    return m_loader->load(path, box);
}

void CurrentPicture::previewLoaded(const QString &path, const QImage &image, bool reduced)
{
    if (path != m_previewPath)
        return;
    if (image.isNull()) {
        m_reduced = false;
        Q_EMIT previewFailed(path, m_keepOnFailure);
        // What could not be decoded has no size to show.
        PictureDisplay::StatusPanels panels;
        panels.staExif[7] = PictureDisplay::fotoText(QSize(0, 0));
        Q_EMIT panelsReady(panels);
        return;
    }
    m_reduced = reduced;
    Q_EMIT previewReady(path, image);
}

void CurrentPicture::fitPreview(QSize box, QSize shown)
{
    // Only a reduced picture can gain detail from another decode, and a decode in progress is left
    // to finish.
    if (m_previewPath.isEmpty() || !m_reduced || m_loader->busy())
        return;
    // More than ten percent growth in either direction is needed, so small resizes start no
    // decode. For a shown width of 1000, a box of 1100 is not enough (11000 against 11000), but
    // 1101 is.
    if (box.width() * 10 > shown.width() * 11 || box.height() * 10 > shown.height() * 11)
        startPreview(m_previewPath, box, true);
}

void CurrentPicture::show(const Choice &choice, QSize box)
{
    const bool keep = choice.procedure == ShowProcedure::WallpaperAktuell;
    if (!keep)
        clear();
    Q_EMIT chosen(choice);
    const QSize pixels = startPreview(choice.path, box, keep);
    // Stays empty when the path is no existing file, which keeps "no size" apart from a file of 0
    // bytes.
    std::optional<qint64> size;
    const QFileInfo file(choice.path);
    if (file.isFile())
        size = file.size();
    Q_EMIT panelsReady(PictureDisplay::showPanels(choice.procedure, choice.entry, choice.path, size, pixels,
                                                  choice.pictureListEntry ? &*choice.pictureListEntry : nullptr));
    CameraPanel::Texts metering;
    metering.lblExif[CameraPanel::Messmodus] = QStringLiteral("Messmodus: ")
                                               + ExifSummary::messmodus(choice.entry.Messmodus);
    // What ExifTool said of the picture shown before goes with it; this picture's rows
    // come with its EXIF stage.
    for (const CameraPanel::Label label : CameraPanel::ExifToolOnly)
        metering.lblExif[size_t(label)] = QString();
    Q_EMIT cameraReady(metering);
    if (choice.cameraEntry)
        describeCamera(*choice.cameraEntry);
}

void CurrentPicture::summarize(const PictureEntry &entry, const PictureEntry *pictureListEntry,
                               bool searchListVariant, const std::optional<PictureEntry> &cameraEntry)
{
    const ExifSummary::Summary summary = searchListVariant
                                             ? ExifSummary::IsoBlendeVerschlussSuchliste(entry, pictureListEntry)
                                             : ExifSummary::IsoBlendeVerschluss(entry);
    Q_EMIT panelsReady(summary.panels);
    CameraPanel::Texts metering;
    metering.lblExif[CameraPanel::Messmodus] = summary.lblExif13;
    Q_EMIT cameraReady(metering);
    if (cameraEntry)
        describeCamera(*cameraEntry);
}

void CurrentPicture::describeCamera(const PictureEntry &entry)
{
    Q_EMIT cameraReady(CameraPanel::ExifKamera(entry, m_programFolder));
}

void CurrentPicture::count(std::optional<int> currentPosition, int selected, int entries, int checked)
{
    Q_EMIT panelsReady(PictureDisplay::countPanels(currentPosition, selected, entries, checked));
}

void CurrentPicture::emptyPanels()
{
    Q_EMIT panelsReady(PictureDisplay::StatusleistenLeeren());
}

// --- ExifTool

void CurrentPicture::setProcessRunner(ProcessRunner *runner)
{
    m_runner = runner;
    // The loader was built with the old runner, so it is dropped and exifLoader() makes a new one
    // on demand. Not to be called while loadExif() is still inside that loader.
    m_exifLoader.reset();
}

ProcessRunner &CurrentPicture::processRunner()
{
    // A runner of our own is made only when none was set; m_ownRunner owns it, while m_runner
    // merely points to whichever is in use.
    if (!m_runner) {
        m_ownRunner = ProcessRunner::create();
        m_runner = m_ownRunner.get();
    }
    return *m_runner;
}

ExifToolLoader &CurrentPicture::exifLoader()
{
    if (!m_exifLoader)
        m_exifLoader = std::make_unique<ExifToolLoader>(processRunner(), m_programFolder);
    return *m_exifLoader;
}

void CurrentPicture::loadExif()
{
    const Hourglass hourglass;
    // A picture chosen while ExifTool ran for another one is loaded right after it.
    for (int round = 0; round < 16; ++round) {
        // The limit on rounds ends the loop even if the choice keeps changing; after the last one
        // it stops without a signal and the tab keeps its rows.
        const QString picture = m_exifSubject ? m_exifSubject() : QString();
        if (picture.isEmpty())
            return;  // no entry: no run, and the tab keeps its rows
        const ExifToolLoader::Result r = exifLoader().ExifToolLaden(picture);
        switch (r.status) {
        case ExifToolLoader::Result::Status::Busy:
            // The load that runs takes this picture over when it ends; a wait of another
            // command is waited out.
            if (!exifLoader().busy() && !m_exifRetryPending) {
                // The flag allows one waiting timer at a time, however often loadExif() is called
                // meanwhile.
                m_exifRetryPending = true;
                QTimer::singleShot(250, this, [this] {
                    // Cleared before the retry, so that a load that finds the runner still taken
                    // can start the next wait of 250 ms.
                    m_exifRetryPending = false;
                    if (!exifLoader().takePending().isEmpty())
                        loadExif();
                });
            }
            return;
        case ExifToolLoader::Result::Status::PictureMissing:
            // The message is read without a check: this status has to come with one.
            Q_EMIT exifMissing(*r.message);
            return;
        case ExifToolLoader::Result::Status::Loaded:
        case ExifToolLoader::Result::Status::NoTextFile:
            break;
        }
        if (!r.supersededBy.isEmpty())
            continue;  // the rows of the picture that is shown now, not these
        Q_EMIT exifReady(r.rows, r.message);
        return;
    }
}
