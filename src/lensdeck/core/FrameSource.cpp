#include "lensdeck/core/FrameSource.h"

#include "lensdeck/core/CameraFrameSource.h"
#include "lensdeck/core/GeneratedFrameSource.h"

std::unique_ptr<FrameSource> FrameSource::create(int cameraIndex, QObject *parent)
{
    return create(qEnvironmentVariable("LENSDECK_SOURCE"), cameraIndex, parent);
}

std::unique_ptr<FrameSource> FrameSource::create(const QString &choice, int cameraIndex, QObject *parent)
{
    if (choice == QLatin1String("pattern"))
        return std::make_unique<GeneratedFrameSource>(QString(), 100, parent);
    if (choice.startsWith(QLatin1String("folder:")))
        return std::make_unique<GeneratedFrameSource>(choice.mid(7), 100, parent);
    const QCameraDevice device = CameraFrameSource::device(cameraIndex);
    if (device.isNull())
        return std::make_unique<GeneratedFrameSource>(QString(), 100, parent);
    return std::make_unique<CameraFrameSource>(device, parent);
}
