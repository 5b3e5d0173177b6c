#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

// Loads the preview's picture at the size it is shown. A small picture is decoded at once;
// a large one on a worker thread, so that the window stays responsive, and only the
// newest request is delivered: a picture chosen while another one still decodes replaces
// it, and the older one never shows.
class PreviewLoader : public QObject
{
    Q_OBJECT
public:
    explicit PreviewLoader(QObject *parent = nullptr);

    // Pictures up to this many pixels are decoded on the window's thread.
    static constexpr qint64 SmallPicture = 2'500'000;

    // Starts loading `path` for a box of `box` device pixels and returns the picture's own
    // size as its header gives it (0 x 0 when it cannot be read). loaded() follows, at once
    // for a small picture.
    QSize load(const QString &path, QSize box);
    // Forgets the running request: its result will not be delivered.
    void cancel();
    bool busy() const { return m_busy; }

Q_SIGNALS:
    // The decoded picture (null when it could not be loaded) for request `path`. `reduced`
    // tells that it was decoded smaller than the picture's own size.
    void loaded(const QString &path, const QImage &image, bool reduced);

private:
    quint64 m_generation = 0;
    bool m_busy = false;
};
