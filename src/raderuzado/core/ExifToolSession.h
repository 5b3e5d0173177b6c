#pragma once
#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/ProcessRunner.h"

// One ExifTool kept open for a run over many pictures ("-stay_open True -@ -"): each
// picture is one command on ExifTool's standard input and writes the same report a run of
// its own would write, without starting ExifTool (and its Perl) again for every picture.
class ExifToolSession
{
public:
    ExifToolSession(const QString &program, int timeoutMs);
    ~ExifToolSession();
    ExifToolSession(const ExifToolSession &) = delete;
    ExifToolSession &operator=(const ExifToolSession &) = delete;

    // A session for a runner that starts real programs (the Linux runner), when ExifTool
    // was found; otherwise none, and every picture keeps its own run through the runner.
    static std::unique_ptr<ExifToolSession> forRunner(ProcessRunner &runner, const QString &program,
                                                      int timeoutMs);

    // Whether the arguments can travel as lines of ExifTool's argument stream: no line
    // breaks or other control characters, nothing that ExifTool would read as a comment
    // or trim.
    static bool canPass(const QStringList &arguments);

    // One command with these arguments. Finished with ExifTool's exit status for that
    // command; TimedOut when it did not answer in time (ExifTool is ended then);
    // FailedToStart when the session could not start or has ended, so that the caller can
    // run the picture on its own.
    ProcessResult run(const QStringList &arguments);
    // The same in two halves, so that ExifTool can work on the next picture while the
    // caller finishes this one: send() hands the command over and gives its number (0 when
    // the session cannot take it), wait() gives its result. Commands are waited for in the
    // order they were sent.
    int send(const QStringList &arguments);
    ProcessResult wait(int command);

    bool alive() const { return !m_dead; }

private:
    bool start();
    void end();
    // Moves the complete answers read so far from the output to m_answers.
    void takeAnswers();

    QString m_program;
    int m_timeoutMs;
    QProcess m_process;
    QTemporaryDir m_workDir;  // where a program that misreads the stream may leave files
    QByteArray m_output;
    QHash<int, ProcessResult> m_answers;
    int m_command = 0;
    bool m_started = false;
    bool m_dead = false;
};
