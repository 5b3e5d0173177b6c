#include "raderuzado/core/ExifToolLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "raderuzado/core/ExifToolSession.h"
#include "raderuzado/core/PictureDisplay.h"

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

// A picture path made of the folder and a list entry: an entry such as "../outside.jpg"
// would have ExifTool write a text file outside the picture folder.
bool isPlainPath(const QString &picturePath)
{
    const QStringList parts = picturePath.split(u'/');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty() || parts[i] == u"." || parts[i] == u"..")
            return false;
    }
    return !picturePath.isEmpty();
}

// Where a run may put the text file: nothing there yet, or an empty regular file (a run
// on a full disk). A FIFO, a folder or a link there is left alone.
bool mayWrite(const QString &textFile)
{
    const QFileInfo info(textFile);
    if (info.isSymLink())
        return false;
    return !info.exists() || (info.isFile() && info.size() == 0);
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

ProcessResult ExifToolLoader::runExifTool(const QString &picturePath, const QString &textFile, bool refresh)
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
    // ExifTool writes a part file; only a whole report of a run that ended well becomes
    // the text file, and only where no usable one has appeared meanwhile.
    const QString folder = QFileInfo(textFile).absolutePath();
    const bool beside = textFile == ExifToolText::textFileName(picturePath);
    if (!beside)
        QDir().mkpath(folder);
    const ExifToolText::PartFile part = ExifToolText::partFile(picturePath, beside ? QString() : folder);
    if (part.target.isEmpty()) {
        ProcessResult none;
        none.errorText = QStringLiteral("no part file in ") + folder;
        return none;
    }
    const ProcessResult run = m_runner.run(
        program, ExifToolText::arguments(ExifTab::Language, picturePath, false, part.target), options);
    const bool replaceable = mayWrite(textFile) || (refresh && ExifToolText::isExifToolReport(textFile));
    ExifToolText::finishReport(part.path, textFile, run.succeeded() && replaceable);
    return run;
}

ExifToolLoader::Result ExifToolLoader::ExifToolLaden(const QString &picturePath)
{
    return ExifToolLaden(picturePath, ExifToolText::textFileName(picturePath), false);
}

ExifToolLoader::Result ExifToolLoader::ExifToolLaden(const QString &picturePath, const QString &textFile,
                                                     bool refresh)
{
    Result r;
    if (m_busy) {
        m_pending = picturePath;
        r.status = Result::Status::Busy;
        return r;
    }
    if (!isPlainPath(picturePath) || !PictureDisplay::pictureFileExists(picturePath)) {
        r.status = Result::Status::PictureMissing;
        r.message = ExifTab::pictureMissingMessage(picturePath);
        return r;
    }
    r.textFile = textFile;
    {
        BusyFlag busy(m_busy);
        const bool missing = !ExifToolText::isUsableReport(r.textFile) && mayWrite(r.textFile);
        if (missing || (refresh && ExifToolText::isExifToolReport(r.textFile))) {
            const ProcessResult run = runExifTool(picturePath, r.textFile, refresh);
            if (run.status == ProcessStatus::Busy) {
                // Another wait of the program is running; try again when it has ended.
                m_pending = picturePath;
                r.status = Result::Status::Busy;
                return r;
            }
            r.ranExifTool = run.status != ProcessStatus::FailedToStart;
            r.run = run.status;
            if (run.status == ProcessStatus::TimedOut)
                r.message = ExifTab::hungMessage(picturePath, m_timeoutMs);
        }
    }
    // An empty text file (a run on a full disk) is no cache.
    if (ExifToolText::isUsableReport(r.textFile)) {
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

std::optional<ExifToolLoader::Job> ExifToolLoader::jobFor(const QString &picture) const
{
    if (!isPlainPath(picture) || !PictureDisplay::pictureFileExists(picture))
        return std::nullopt;
    Job job;
    job.picture = picture;
    job.textFile = ExifToolText::textFileName(picture);
    if (ExifToolText::isUsableReport(job.textFile) || !mayWrite(job.textFile))
        return std::nullopt;
    return job;
}

void ExifToolLoader::send(ExifToolSession &session, Job &job) const
{
    job.part = ExifToolText::partFile(job.picture);
    job.command = session.send(ExifToolText::arguments(ExifTab::Language, job.picture, false, job.part.target));
}

void ExifToolLoader::drop(ExifToolSession &session, Job &job) const
{
    session.wait(job.command);
    ExifToolText::finishReport(job.part.path, job.textFile, false);
}

ProcessResult ExifToolLoader::finish(ExifToolSession *session, Job &job)
{
    if (job.command > 0) {
        const ProcessResult run = session->wait(job.command);
        if (run.status != ProcessStatus::FailedToStart) {
            ExifToolText::finishReport(job.part.path, job.textFile, run.succeeded() && mayWrite(job.textFile));
            return run;
        }
        // The session ended: whatever it left is dropped, and the picture runs on its own.
        ExifToolText::finishReport(job.part.path, job.textFile, false);
    }
    return runExifTool(job.picture, job.textFile);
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
    // One ExifTool answers for all pictures, started with the first that needs it. The next
    // picture is handed to it before this one's answer is read, so that it never waits for us.
    const std::unique_ptr<ExifToolSession> session =
        ExifToolSession::forRunner(m_runner, ExifTab::findExifTool(m_programFolder), m_timeoutMs);
    const int total = int(picturePaths.size());
    int aheadIndex = -1;
    std::optional<Job> ahead;
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            b.cancelled = true;
            if (ahead && ahead->command > 0)
                drop(*session, *ahead);  // already with ExifTool: its report is not kept
            return b;
        }
        std::optional<Job> job = aheadIndex == i ? std::move(ahead) : jobFor(picturePaths[i]);
        ahead.reset();
        if (!job)
            continue;
        if (job->command > 0 && !jobFor(job->picture)) {
            // The picture before wrote this text file meanwhile ("Abend.jpg" and
            // "Abend.jpeg" share one): it stays, and this picture counts no run.
            drop(*session, *job);
            continue;
        }
        if (session) {
            if (job->command == 0)
                send(*session, *job);
            if (i + 1 < total) {
                aheadIndex = i + 1;
                ahead = jobFor(picturePaths[i + 1]);
                if (ahead)
                    send(*session, *ahead);
            }
        }
        const ProcessResult run = finish(session.get(), *job);
        ++b.runs;
        if (run.status == ProcessStatus::TimedOut)
            b.hung.append(job->picture);
        if (ExifToolText::isUsableReport(job->textFile))
            ++b.created;
    }
    if (progress)
        progress(total, total);
    return b;
}
