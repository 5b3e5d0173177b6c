#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/BoxMessage.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifTab.h"

class ExifToolSession;

// ExifToolLaden without the window: finds or makes the picture's ExifTool text file and
// reads it into the EXIF tab's rows. ExifTool runs only when the text file is missing (or
// empty), and its report takes the text file's name only when the run ended well; the
// wait keeps the window alive, ends after a time-out, and never runs inside itself: a
// load asked for while one runs is remembered and handed back, not nested.
class ExifToolLoader
{
public:
    // programFolder ends in "/"; ExifTool is looked for there first, then on PATH.
    ExifToolLoader(ProcessRunner &runner, const QString &programFolder, int timeoutMs = ExifTab::TimeoutMs);

    struct Result
    {
        enum class Status {
            Loaded,          // the tab is cleared and takes `rows` (then ExiftoolDatenabgleich)
            NoTextFile,      // ExifTool missing, failed or wrote nothing: the tab is cleared,
                             // stays empty, and ExiftoolDatenabgleich still runs
            PictureMissing,  // show `message`; the tab keeps its rows, nothing else runs (also
                             // for a path whose entry is no plain file name)
            Busy             // a load (or another wait of the program) is running: nothing
                             // changes now; the running load hands the picture back in
                             // supersededBy, otherwise takePending() has it
        };
        Status status = Status::NoTextFile;
        QList<ExifTab::TabRow> rows;
        QString textFile;
        bool ranExifTool = false;
        std::optional<ProcessStatus> run;  // how the run ended, when there was one
        // Picture missing, or ExifTool hung and was ended (it leaves no text file).
        std::optional<BoxMessage> message;
        // A load for another picture was asked for while this one ran: the window shows
        // that picture now and loads the tab again for it.
        QString supersededBy;
    };

    // ExifToolLaden for the picture's full path.
    Result ExifToolLaden(const QString &picturePath);
    // The same with the report in textFile (beside the picture or elsewhere). refresh runs
    // ExifTool also when the file is there, and its report replaces the file only when that
    // is an ExifTool report: a text file of the user's own is never written over.
    Result ExifToolLaden(const QString &picturePath, const QString &textFile, bool refresh);

    // mnuFotoTXT_Click's runs: a text file for every picture that has none, all of them
    // through one ExifTool kept open when the runner starts real programs. progress hears
    // (pictures done, picture count) before each picture and at the end, and cancels the
    // rest by returning false. Pictures that are not there are passed over.
    struct Batch
    {
        int created = 0;         // text files that exist now and did not before
        int runs = 0;
        bool cancelled = false;
        bool busy = false;       // another load was running: nothing done
        QStringList hung;        // pictures whose run was ended after the time-out
    };
    Batch createTextFiles(const QStringList &picturePaths, const std::function<bool(int, int)> &progress = {});

    bool busy() const { return m_busy; }
    // The picture last asked for while busy ("" when none), and forgets it.
    QString takePending();

private:
    // Runs ExifTool once for the picture; how it ended.
    ProcessResult runExifTool(const QString &picturePath, const QString &textFile, bool refresh = false);

    // One picture of createTextFiles that needs its text file.
    struct Job
    {
        QString picture;
        QString textFile;
        ExifToolText::PartFile part;
        int command = 0;  // its number in the session; 0: not handed to one
    };
    // The job for a picture, none when it is not there or has its text file.
    std::optional<Job> jobFor(const QString &picture) const;
    // Hands the job to the session.
    void send(ExifToolSession &session, Job &job) const;
    // Waits for a job handed to the session and throws its report away.
    void drop(ExifToolSession &session, Job &job) const;
    // The job's result: from the session, or from a run of its own when it has none or the
    // session could not take it.
    ProcessResult finish(ExifToolSession *session, Job &job);

    ProcessRunner &m_runner;
    QString m_programFolder;
    int m_timeoutMs;
    bool m_busy = false;
    QString m_pending;
};
