#pragma once
#include <QCameraDevice>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

// Where Lensdeck's frames come from: a camera, or a generated picture for tests and for
// machines without one. Frames are taken from here directly, never through the clipboard.
class FrameSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~FrameSource() override = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    // The frame shown now; null while none has arrived.
    virtual QImage currentFrame() const = 0;
    // What the source is, for the log and the window ("Kamera ...", "Testbild", ...).
    virtual QString description() const = 0;
    // The picture shown because no camera was found: the preview may show it, but no
    // photo is ever taken of it.
    bool standsInForCamera() const { return m_standIn; }

    // LENSDECK_SOURCE chooses: "camera", "pattern", "folder:<path>"; unset or "camera"
    // takes camera number `cameraIndex` when the system has cameras, else a stand-in.
    static std::unique_ptr<FrameSource> create(int cameraIndex, QObject *parent = nullptr);
    // `camera`: the system's camera for the index; invalid when there is none.
    static std::unique_ptr<FrameSource> create(const QString &choice, const QCameraDevice &camera,
                                               QObject *parent = nullptr);

Q_SIGNALS:
    // A new frame is there.
    void frameChanged();

private:
    bool m_standIn = false;
};

// A frame set by hand; for tests.
class StillFrameSource : public FrameSource
{
    Q_OBJECT
public:
    using FrameSource::FrameSource;
    void start() override {}
    void stop() override {}
    QImage currentFrame() const override { return m_frame; }
    QString description() const override { return QStringLiteral("Standbild"); }
    void setFrame(const QImage &frame)
    {
        m_frame = frame;
        Q_EMIT frameChanged();
    }

private:
    QImage m_frame;
};
