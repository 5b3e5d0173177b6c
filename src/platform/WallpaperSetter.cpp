/*
 * Sets the desktop background by running the tool that belongs to the current desktop. The factory
 * at the end picks a back-end name from an environment variable, a configured command or the
 * desktop's name, and fixes it for the life of the object. Each call to set a picture checks the
 * file, then branches on that name to a helper that builds the argument list. The helpers start
 * their programs through one shared run step, which applies the time limit and records the reason
 * of a failure for lastError().
 */
#include "platform/WallpaperSetter.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>

#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"

namespace {

// One back-end: the desktop's own tool, run with an argument list and a time limit.
class DesktopWallpaperSetter : public WallpaperSetter
{
public:
    // A runner passed in is only borrowed and must outlive this object. Without one the object
    // makes its own, and m_runner then points into m_ownRunner, so the other methods need not tell
    // the two cases apart.
    DesktopWallpaperSetter(const QString &backend, ProcessRunner *runner, const QString &command)
        : m_backend(backend), m_runner(runner), m_command(command)
    {
        if (!m_runner) {
            m_ownRunner = std::make_unique<LinuxProcessRunner>();
            m_runner = m_ownRunner.get();
        }
    }

    QString backendName() const override { return m_backend; }
    QString lastError() const override { return m_error; }
    void setTimeoutMs(int ms) override { m_timeoutMs = ms; }

    // Clears the previous error first, so a failure text left from an earlier call is not mistaken
    // for this one's. The name is compared literally, and a name without a branch here ends at
    // feh.
    bool setWallpaper(const QString &path) override
    {
        m_error.clear();
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile())
            return fail(QStringLiteral("no such picture file: ") + path);
        // The path is handed to other processes, which may resolve a relative one against a
        // different folder or keep it for later.
        const QString absolute = file.absoluteFilePath();
        const QString b = m_backend;
        if (b == QLatin1String("gnome"))
            return gnome(absolute);
        if (b == QLatin1String("cinnamon"))
            return run(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.cinnamon.desktop.background"),
                                                     QStringLiteral("picture-uri"), fileUri(absolute)});
        // The MATE key holds a plain file name, whereas the Cinnamon key above takes a URI.
        if (b == QLatin1String("mate"))
            return run(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.mate.background"),
                                                     QStringLiteral("picture-filename"), absolute});
        if (b == QLatin1String("xfce"))
            return xfce(absolute);
        if (b == QLatin1String("kde"))
            return kde(absolute);
        if (b == QLatin1String("lxqt"))
            return run(QStringLiteral("pcmanfm-qt"), {QStringLiteral("--set-wallpaper"), absolute});
        if (b == QLatin1String("lxde"))
            return run(QStringLiteral("pcmanfm"), {QStringLiteral("--set-wallpaper"), absolute});
        if (b == QLatin1String("sway"))
            return sway(absolute);
        if (b == QLatin1String("command"))
            return userCommand(absolute);
        // feh, the last resort: --bg-max shows the whole picture; feh remembers it in ~/.fehbg.
        return run(QStringLiteral("feh"), {QStringLiteral("--bg-max"), absolute});
    }

private:
    // Returns false in every case, so a caller can record the reason and leave in one statement.
    bool fail(const QString &text)
    {
        m_error = text;
        return false;
    }

    // Tells three endings apart: success, a program that ended but reported failure (its exit code
    // goes into the error), and one that did not finish, where the runner's own text is used. A
    // success leaves m_error as it was, which the callers that run several programs have to allow
    // for.
    bool run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
    {
        ProcessOptions options;
        options.timeoutMs = m_timeoutMs;
        options.captureOutput = output != nullptr;
        // These tools answer at once; a plain wait also works inside another program wait.
        options.eventsWhileWaiting = false;
        const ProcessResult r = m_runner->run(program, args, options);
        if (output)
            *output = r.standardOutput;
        if (r.succeeded())
            return true;
        if (r.finished())
            return fail(QStringLiteral("%1 ended with code %2").arg(program).arg(r.exitCode));
        return fail(program + QStringLiteral(": ") + r.errorText);
    }

    // Percent-encoded file URI, as the GSettings keys expect. Never parsed as a GVariant
    // text by gsettings: "file:" starts no valid one, so it takes the text as it stands.
    static QString fileUri(const QString &path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

    // Only the first key decides the result. The second call may fail and overwrite m_error, so
    // the earlier text is saved and put back to keep a successful call from reporting an error.
    bool gnome(const QString &path)
    {
        const QString uri = fileUri(path);
        const QString schema = QStringLiteral("org.gnome.desktop.background");
        if (!run(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, QStringLiteral("picture-uri"), uri}))
            return false;
        // The dark-style key exists from GNOME 42 on; older versions lack it, which is no failure.
        const QString error = m_error;
        run(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, QStringLiteral("picture-uri-dark"), uri});
        m_error = error;
        return true;
    }

    // Xfce keeps the picture in separate properties per monitor and workspace, so their names are
    // listed first and each one ending in "/last-image" is set.
    bool xfce(const QString &path)
    {
        const QString channel = QStringLiteral("xfce4-desktop");
        QByteArray list;
        if (!run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-l")}, &list))
            return false;
        QStringList properties;
        for (const QString &line : QString::fromUtf8(list).split(u'\n')) {
            const QString p = line.trimmed();
            if (p.endsWith(QLatin1String("/last-image")))
                properties << p;
        }
        if (properties.isEmpty())
            return fail(QStringLiteral("xfconf-query: no last-image property in xfce4-desktop"));
        // A failed property does not stop the loop: if the second of three fails, the first and
        // third are still set, the result is false and the error is that of the second. With
        // several failures the last one is reported.
        bool all = true;
        QString error;
        for (const QString &p : properties) {
            if (!run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-p"), p,
                                                      QStringLiteral("-s"), path})) {
                all = false;
                error = m_error;
            }
        }
        m_error = error;
        return all;
    }

    bool kde(const QString &path)
    {
        // The path goes into the script as a JSON string literal, so nothing in it is code.
        const QByteArray array = QJsonDocument(QJsonArray{fileUri(path)}).toJson(QJsonDocument::Compact);
        const QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
        const QString script = QStringLiteral(
                                   "var all = desktops();"
                                   "for (var i = 0; i < all.length; i++) {"
                                   " var d = all[i];"
                                   " d.wallpaperPlugin = 'org.kde.image';"
                                   " d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
                                   " d.writeConfig('Image', %1);"
                                   "}")
                                   .arg(literal);
        // Plasma's scripting interface sets the picture on every desktop in the loop. Where
        // dbus-send is missing or its call fails, control falls through to Plasma's own
        // command-line tool, whose result then counts.
        if (!ProcessRunner::findProgram(QStringLiteral("dbus-send")).isEmpty()
            && run(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.kde.plasmashell"),
                    QStringLiteral("/PlasmaShell"), QStringLiteral("org.kde.PlasmaShell.evaluateScript"),
                    QStringLiteral("string:") + script}))
            return true;
        return run(QStringLiteral("plasma-apply-wallpaperimage"), {path});
    }

    bool sway(const QString &path)
    {
        // swaymsg joins its arguments into one sway command, and sway expands the file part
        // like a shell word: a path with such characters could run commands, so refuse it.
        static const QString special = QStringLiteral("\"'\\$`;,|&<>(){}[]*?#~\n\r\t");
        // This check has to come before the path is quoted below: the quotes keep a path with
        // spaces together as one word, but a quote inside the path would end it early.
        for (const QChar c : path) {
            if (special.contains(c))
                return fail(QStringLiteral("sway: unsupported character in the path: ") + path);
        }
        // sway needs a mode with every file; "fill" is its own default.
        return run(QStringLiteral("swaymsg"), {QStringLiteral("output"), QStringLiteral("*"), QStringLiteral("bg"),
                                               u'"' + path + u'"', QStringLiteral("fill")});
    }

    // The configured text is split into words, with quotes respected, and the picture is added as
    // the last argument: "feh --bg-fill" runs feh with --bg-fill and the path. An empty command is
    // refused first, since takeFirst() needs a non-empty list.
    bool userCommand(const QString &path)
    {
        QStringList args = QProcess::splitCommand(m_command);
        if (args.isEmpty())
            return fail(QStringLiteral("no wallpaper command set (%1)").arg(CommandKey));
        const QString program = args.takeFirst();
        args << path;
        return run(program, args);
    }

    QString m_backend;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    ProcessRunner *m_runner;
    QString m_command;
    QString m_error;
    // The limit applies to each program run, not to the whole call: on Xfce with three properties,
    // four runs can each use it up.
    int m_timeoutMs = DefaultTimeoutMs;
};

}  // namespace

// These are the values accepted from the environment variable in create(). A name added here also
// needs its branch in setWallpaper(), or it would run feh.
QStringList WallpaperSetter::backendNames()
{
    return {QStringLiteral("gnome"), QStringLiteral("cinnamon"), QStringLiteral("mate"), QStringLiteral("xfce"),
            QStringLiteral("kde"),   QStringLiteral("lxqt"),     QStringLiteral("lxde"), QStringLiteral("sway"),
            QStringLiteral("feh"),   QStringLiteral("command")};
}

// The value is a colon-separated list and the first entry known here wins: "ubuntu:GNOME" skips
// ubuntu and gives gnome. An empty or wholly unknown value gives feh.
QString WallpaperSetter::backendForDesktop(const QString &xdgCurrentDesktop)
{
    for (const QString &raw : xdgCurrentDesktop.split(u':', Qt::SkipEmptyParts)) {
        const QString d = raw.trimmed().toLower();
        if (d == QLatin1String("x-cinnamon") || d == QLatin1String("cinnamon"))
            return QStringLiteral("cinnamon");
        if (d == QLatin1String("mate"))
            return QStringLiteral("mate");
        if (d == QLatin1String("xfce"))
            return QStringLiteral("xfce");
        if (d == QLatin1String("kde"))
            return QStringLiteral("kde");
        if (d == QLatin1String("lxqt"))
            return QStringLiteral("lxqt");
        if (d == QLatin1String("lxde"))
            return QStringLiteral("lxde");
        if (d == QLatin1String("sway"))
            return QStringLiteral("sway");
        if (d == QLatin1String("gnome") || d == QLatin1String("unity") || d == QLatin1String("budgie")
            || d == QLatin1String("gnome-classic") || d == QLatin1String("gnome-flashback"))
            return QStringLiteral("gnome");
    }
    return QStringLiteral("feh");
}

// A valid name in the environment variable wins, then a non-empty configured command, then the
// desktop. An unknown name is only warned about and the choice goes on as if it were unset.
// Choosing "command" through the variable without a configured command is accepted here and fails
// later, in setWallpaper().
std::unique_ptr<WallpaperSetter> WallpaperSetter::create(SettingsStore *settings, ProcessRunner *runner)
{
    const QString command = settings ? settings->value(CommandKey).trimmed() : QString();
    QString backend = qEnvironmentVariable("SUITE_WALLPAPER_BACKEND").trimmed().toLower();
    if (!backendNames().contains(backend)) {
        if (!backend.isEmpty())
            qWarning("SUITE_WALLPAPER_BACKEND: unknown back-end \"%s\"", qPrintable(backend));
        backend = !command.isEmpty() ? QStringLiteral("command")
                                     : backendForDesktop(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    }
    return std::make_unique<DesktopWallpaperSetter>(backend, runner, command);
}
