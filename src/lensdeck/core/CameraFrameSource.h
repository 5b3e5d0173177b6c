#pragma once
#include <QCameraDevice>
#include <QVideoFrame>

#include "lensdeck/core/FrameSource.h"

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

// A camera of the system through Qt Multimedia. The frame is turned into a picture only
// when someone asks for it.
class CameraFrameSource : public FrameSource
{
    Q_OBJECT
public:
    CameraFrameSource(const QCameraDevice &device, QObject *parent = nullptr);
    ~CameraFrameSource() override;

    void start() override;
    void stop() override;
    QImage currentFrame() const override;
    QString description() const override;

    // Camera number index of the system, the first when there is no such number; nothing
    // (an invalid device) when the system has no camera.
    static QCameraDevice device(int index);

private:
    QCameraDevice m_device;
    QCamera *m_camera = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QVideoSink *m_sink = nullptr;
    QVideoFrame m_frame;
    mutable QImage m_image;
    mutable bool m_imageStale = true;
};
