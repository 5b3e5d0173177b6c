#pragma once
#include <QDateTime>
#include <QStringList>

#include "lensdeck/core/FrameSource.h"

class QTimer;

// A camera stand-in: a test picture with a square that crosses it and the time written in
// it, or the pictures of a folder one after the other, 640 x 480 either way.
class GeneratedFrameSource : public FrameSource
{
    Q_OBJECT
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    // An empty folder makes the moving pattern.
    explicit GeneratedFrameSource(const QString &folder = QString(), int intervalMs = 100, QObject *parent = nullptr);

    void start() override;
    void stop() override;
    QImage currentFrame() const override { return m_frame; }
    QString description() const override;

    // The pattern's frame number n at a given time.
    static QImage pattern(int n, const QDateTime &when);
    // Advances one frame at once (also what the timer does).
    void advance();

private:
    QString m_folder;
    QStringList m_pictures;
    QTimer *m_timer = nullptr;
    int m_n = 0;
    QImage m_frame;
};
