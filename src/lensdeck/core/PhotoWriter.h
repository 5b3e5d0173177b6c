#pragma once
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// Everything a photo does with its frame once it is taken: the name, the JPEG in the
// picture folder, the copy queued for Skyferry and the web page's entry. A frame whose
// JPEG could not be written is kept and written first by the next photo, so no photo is
// lost silently.
class PhotoWriter
{
public:
    struct Setup {
        QString programFolder;  // with "/": "webcam.html"
        QString queueFolder;    // with "/": "PhotoTemp/"
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        QString host;
    };
    struct Request {
        QImage frame;
        QString pictureFolder;  // with "/"
        int quality = 70;
        bool staticNames = false;
        int staticNumber = 0;   // the ring's number for this photo, with staticNames
        bool queueCopy = false; // FTP on: a copy for Skyferry and the web page
    };
    struct Result {
        QString fotoName;       // file name without folder
        QString path;           // where the JPEG went; empty when it was not written
        QStringList errors;     // German, one per failed photo or step worth reporting
    };
    // Frames kept after a failed save, at most this many (the oldest go first).
    static constexpr int MaxKept = 20;

    explicit PhotoWriter(Setup setup);

    Result take(const Request &request);

    int keptFrames() const { return int(m_kept.size()); }

    // Writes the frame as a JPEG of that quality, atomically. "" or what went wrong.
    static QString writeJpeg(const QImage &frame, const QString &path, int quality);
    // Puts a file into the queue complete: written as "." and the name, then renamed, so
    // the uploader never sees half a file. An older file of that name is replaced.
    static QString queueFile(const QString &source, const QString &queueFolder, const QString &name);
    static QString queueBytes(const QByteArray &bytes, const QString &queueFolder, const QString &name);

private:
    struct Kept {
        Request request;
        QString fotoName;
    };
    Result write(const Request &request, const QString &fotoName);
    QString name(const Request &request, const QString &folder) const;
    void updatePage(int number, QStringList &errors);

    Setup m_setup;
    QList<Kept> m_kept;
    QString m_lastName;
};
