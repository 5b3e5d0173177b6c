/*
 * Delivers the frames of one system camera. The capture session feeds the sink, whose signal
 * stores the latest frame, marks the cached picture stale and emits frameChanged. currentFrame
 * converts only a stale picture, so repeated calls for one frame share a single conversion.
 */
#include "lensdeck/core/CameraFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

CameraFrameSource::CameraFrameSource(const QCameraDevice &device, QObject *parent)
    : FrameSource(parent), m_device(device)
{
    m_camera = new QCamera(device, this);
    m_session = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        m_frame = frame;
        m_imageStale = true;
        Q_EMIT frameChanged();
    });
}

CameraFrameSource::~CameraFrameSource()
{
    // Stops the camera while m_frame still exists; the Qt children are deleted only later, by the
    // QObject base.
    m_camera->stop();
}

void CameraFrameSource::start()
{
    m_camera->start();
}

void CameraFrameSource::stop()
{
    m_camera->stop();
}

QImage CameraFrameSource::currentFrame() const
{
    if (m_imageStale && m_frame.isValid()) {
        m_image = m_frame.toImage();
        m_imageStale = false;
    }
    return m_image;
}

QString CameraFrameSource::description() const
{
    return QStringLiteral("Kamera ") + m_device.description();
}

QCameraDevice CameraFrameSource::device(int index)
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    // Needed before first(), which an empty list does not allow.
    if (cameras.isEmpty())
        return QCameraDevice();
    return index >= 0 && index < cameras.size() ? cameras.at(index) : cameras.first();
}
