#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class SettingsStore;

// How every program of the suite starts and ends. run() makes the application (its name
// and version, Qt's own texts in German, the program folder filled), takes SIGTERM, SIGINT,
// SIGHUP and log-out from the very first moment, and hands over to the program's own start.
// A quit request that comes while the program starts is remembered: the start asks
// quitRequested() after every place where events ran and stops there; once the program
// has said how it ends (endWith), a request runs that end, as its Exit command would.
class ProgramStart : public QObject
{
    Q_OBJECT
public:
    struct Program
    {
        QString title;
        QString version;
        bool germanQtTexts = true;
        bool quitOnLastWindowClosed = true;
        bool fillProgramFolder = true;
        // The program's own start runs while the program folder is filled; the fill has
        // ended when the event loop starts. Otherwise it has ended before the start.
        bool fillProgramFolderWhileStarting = false;
        // The program's own start; ends with exec().
        std::function<int(ProgramStart &)> main;
    };

    static int run(int &argc, char **argv, const Program &program);

    const QString &title() const { return m_title; }
    // The command line without the program's own path.
    QStringList arguments() const;
    // The command line as the system gave it, after the application took its own options:
    // for names whose bytes the locale cannot decode.
    int argc() const { return m_argc; }
    char **argv() const { return m_argv; }

    // From now on a quit request runs `end`; a request that came before runs it at once.
    // Until then a request ends the program without saving anything: it loaded nothing.
    void endWith(std::function<void()> end);
    bool quitRequested() const { return m_quitRequested; }
    // The program has ended: the event loop ends, or exec() does not start it.
    void ended();
    bool hasEnded() const { return m_ended; }
    // The event loop, unless the program ended or was told to quit with nothing to end.
    int exec();

    // A settings file that could not be read: said once, in a box with the program's title.
    void tellSettingsProblem(const SettingsStore &settings, QWidget *owner = nullptr) const;

private:
    explicit ProgramStart(const QString &title) : m_title(title) {}
    // Waits for the program folder's fill; says once which files it could not copy.
    void programFolderFilled() const;
    void requestQuit();

    QString m_title;
    int m_argc = 0;
    char **m_argv = nullptr;
    std::function<void()> m_end;
    bool m_quitRequested = false;
    bool m_ended = false;
};
