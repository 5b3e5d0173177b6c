#include "ExifToolLoader.h"

#include <QFile>
#include <QFileInfo>

#include "PictureDisplay.h"

namespace {

// Marks the loader busy for as long as it lives.
class BusyFlag
{
public:
    explicit BusyFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~BusyFlag() { m_flag = false; }
    BusyFlag(const BusyFlag &) = delete;
    BusyFlag &operator=(const BusyFlag &) = delete;

private:
    bool &m_flag;
};

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// A run ended after its time-out may have left half a report; it was not there before
// the run, and as a cache it would stand for the picture's data from now on.
void dropUnfinished(const QString &textFile)
{
    if (isFile(textFile))
        QFile::remove(textFile);
}

}  // namespace

ExifToolLoader::ExifToolLoader(ProcessRunner &runner, const QString &programFolder, int timeoutMs)
    : m_runner(runner), m_programFolder(programFolder), m_timeoutMs(timeoutMs)
{
}

QString ExifToolLoader::takePending()
{
    QString p = m_pending;
    m_pending.clear();
    return p;
}

ProcessResult ExifToolLoader::runExifTool(const QString &picturePath)
{
    const QString program = ExifTab::findExifTool(m_programFolder);
    if (program.isEmpty()) {
        ProcessResult none;
        none.errorText = QStringLiteral("exiftool not found");
        return none;
    }
    ProcessOptions options;
    options.timeoutMs = m_timeoutMs;
    options.eventsWhileWaiting = true;
    return m_runner.run(program, ExifTab::arguments(picturePath), options);
}

ExifToolLoader::Result ExifToolLoader::ExifToolLaden(const QString &picturePath)
{
    Result r;
    if (m_busy) {
        m_pending = picturePath;
        r.status = Result::Status::Busy;
        return r;
    }
    if (!PictureDisplay::pictureFileExists(picturePath)) {
        r.status = Result::Status::PictureMissing;
        r.message = ExifTab::pictureMissingMessage(picturePath);
        return r;
    }
    r.textFile = ExifToolText::textFileName(picturePath);
    {
        BusyFlag busy(m_busy);
        if (!isFile(r.textFile)) {
            const ProcessResult run = runExifTool(picturePath);
            if (run.status == ProcessStatus::Busy) {
                // Another wait of the program is running; try again when it has ended.
                m_pending = picturePath;
                r.status = Result::Status::Busy;
                return r;
            }
            r.ranExifTool = run.status != ProcessStatus::FailedToStart;
            r.run = run.status;
            if (run.status == ProcessStatus::TimedOut) {
                dropUnfinished(r.textFile);
                r.message = ExifTab::hungMessage(picturePath, m_timeoutMs);
            }
        }
    }
    if (isFile(r.textFile)) {
        const ExifToolText::ReadResult read = ExifToolText::read(r.textFile);
        r.rows = ExifTab::tabRows(read.rows);
        r.status = Result::Status::Loaded;
    } else {
        r.status = Result::Status::NoTextFile;
    }
    const QString pending = takePending();
    if (!pending.isEmpty() && pending != picturePath)
        r.supersededBy = pending;
    return r;
}

ExifToolLoader::Batch ExifToolLoader::createTextFiles(const QStringList &picturePaths,
                                                      const std::function<bool(int, int)> &progress)
{
    Batch b;
    if (m_busy) {
        b.busy = true;
        return b;
    }
    BusyFlag busy(m_busy);
    const int total = int(picturePaths.size());
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            b.cancelled = true;
            return b;
        }
        const QString &picture = picturePaths[i];
        if (!PictureDisplay::pictureFileExists(picture))
            continue;
        const QString textFile = ExifToolText::textFileName(picture);
        if (isFile(textFile))
            continue;
        const ProcessResult run = runExifTool(picture);
        ++b.runs;
        if (run.status == ProcessStatus::TimedOut) {
            dropUnfinished(textFile);
            b.hung.append(picture);
        }
        if (isFile(textFile))
            ++b.created;
    }
    if (progress)
        progress(total, total);
    return b;
}
