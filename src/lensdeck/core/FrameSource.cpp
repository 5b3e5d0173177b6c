/*
 * Picks the frame source from the LENSDECK_SOURCE text and the camera found. A text other than the
 * pattern or folder forms counts as a camera request.
 */
#include "lensdeck/core/FrameSource.h"

#include "lensdeck/core/CameraFrameSource.h"
#include "lensdeck/core/GeneratedFrameSource.h"

std::unique_ptr<FrameSource> FrameSource::create(int cameraIndex, QObject *parent)
{
    const QString choice = qEnvironmentVariable("LENSDECK_SOURCE");
    // Cameras are looked up only when the choice needs one.
    const bool generated = choice == QLatin1String("pattern") || choice.startsWith(QLatin1String("folder:"));
    return create(choice, generated ? QCameraDevice() : CameraFrameSource::device(cameraIndex), parent);
}

std::unique_ptr<FrameSource> FrameSource::create(const QString &choice, const QCameraDevice &camera, QObject *parent)
{
    if (choice == QLatin1String("pattern"))
        return std::make_unique<GeneratedFrameSource>(QString(), 100, parent);
    // "folder:/tmp/a" leaves "/tmp/a"; a bare "folder:" leaves an empty folder and so the pattern.
    if (choice.startsWith(QLatin1String("folder:")))
        return std::make_unique<GeneratedFrameSource>(choice.mid(7), 100, parent);
    if (camera.isNull()) {
        auto standIn = std::make_unique<GeneratedFrameSource>(QString(), 100, parent);
        // Only this fallback is marked; for a pattern chosen by the setting standsInForCamera
        // stays false.
        standIn->m_standIn = true;
        return standIn;
    }
    return std::make_unique<CameraFrameSource>(camera, parent);
}
