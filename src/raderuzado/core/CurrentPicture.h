#pragma once
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "collection/PictureEntry.h"
#include "common/core/BoxMessage.h"
#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/core/PictureDisplay.h"

class ExifToolLoader;
class PreviewLoader;
class ProcessRunner;

// The picture the user has chosen in the main window and what is shown of it. Choosing a
// picture runs its stages in a fixed order and announces each by a signal; the preview,
// the status bars, the history, the camera panel and the EXIF tab listen and fill
// themselves, so that no procedure has to call them one by one:
//
//   show():     cleared (not for WallpaperAktuell), chosen, previewReady or previewFailed
//               (a large picture's later, from its decode), panelsReady, cameraReady
//               (the metering mode), cameraReady (the camera panel, when an entry is given)
//   loadExif(): exifReady, or exifMissing
//
// Only the newest choice's preview is announced: a decode still running for an older one
// is dropped.
class CurrentPicture : public QObject
{
    Q_OBJECT
public:
    // programFolder (ending in "/") holds the camera and lens pictures and ExifTool; it is
    // read when used, so it may be set after this object is made.
    explicit CurrentPicture(const QString &programFolder, QObject *parent = nullptr);
    ~CurrentPicture() override;

    struct Choice
    {
        PictureDisplay::ShowProcedure procedure = PictureDisplay::ShowProcedure::BildWahl;
        PictureEntry entry;
        QString path;  // the picture's full path
        // The picture list's selected entry: the search list's procedure shows its link.
        std::optional<PictureEntry> pictureListEntry;
        // The entry the camera panel describes after the summary; none: the panel keeps it.
        std::optional<PictureEntry> cameraEntry;
    };

    // Shows a chosen picture in a preview box of `box` device pixels. WallpaperAktuell
    // keeps the picture shown until the new one is there and when it cannot be decoded.
    void show(const Choice &choice, QSize box);
    // The EXIF summary of an entry (IsoBlendeVerschluss): its panels, the metering mode,
    // then the camera panel from `cameraEntry`.
    void summarize(const PictureEntry &entry, const PictureEntry *pictureListEntry, bool searchListVariant,
                   const std::optional<PictureEntry> &cameraEntry);
    // The camera panel from a list entry (ExifKamera, ExifSuchliste).
    void describeCamera(const PictureEntry &entry);
    // The counting panels of the active list (staBarAktuell).
    void count(std::optional<int> currentPosition, int selected, int entries, int checked);
    // Every panel's bare caption (StatusleistenLeeren).
    void emptyPanels();
    // Forgets the picture and a decode still running; the preview empties.
    void clear();
    // Decodes the picture again once the box (device pixels) has outgrown the reduced
    // picture `shown`.
    void fitPreview(QSize box, QSize shown);
    // A large picture is still being decoded.
    bool previewLoading() const;
    const QString &previewPath() const { return m_previewPath; }

    // The picture whose ExifTool data the EXIF tab shows ("" for none), asked anew on each
    // round: a picture chosen while ExifTool ran for another one is loaded right after it.
    void setExifSubject(std::function<QString()> subject) { m_exifSubject = std::move(subject); }
    // ExifToolLaden for the subject.
    void loadExif();
    // The runner ExifTool and Tagscope start with (tests give a fake); not owned.
    void setProcessRunner(ProcessRunner *runner);
    ProcessRunner &processRunner();
    ExifToolLoader &exifLoader();

Q_SIGNALS:
    // The preview empties; nothing is chosen.
    void cleared();
    void chosen(const CurrentPicture::Choice &choice);
    // The decoded preview of `path`, about the size of the box it was decoded for.
    void previewReady(const QString &path, const QImage &image);
    // `path` could not be decoded; `keepShown`: the preview keeps what it shows.
    void previewFailed(const QString &path, bool keepShown);
    // Texts for the status bars and the link line; a panel without a value keeps its text.
    void panelsReady(const PictureDisplay::StatusPanels &panels);
    // Texts for the camera panel; an empty picture path keeps the picture shown.
    void cameraReady(const CameraPanel::Texts &texts);
    // The EXIF tab's rows; `hung`: ExifTool hung and was ended.
    void exifReady(const QList<ExifTab::TabRow> &rows, const std::optional<BoxMessage> &hung);
    // The picture whose EXIF data was asked for is not there.
    void exifMissing(const BoxMessage &message);

private:
    QSize startPreview(const QString &path, QSize box, bool keepOnFailure);
    void previewLoaded(const QString &path, const QImage &image, bool reduced);

    const QString &m_programFolder;
    PreviewLoader *m_loader = nullptr;
    QString m_previewPath;
    bool m_keepOnFailure = false;
    bool m_reduced = false;
    std::function<QString()> m_exifSubject;
    ProcessRunner *m_runner = nullptr;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    std::unique_ptr<ExifToolLoader> m_exifLoader;
    bool m_exifRetryPending = false;
};
