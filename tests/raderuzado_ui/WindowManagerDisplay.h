// A private X server (Xvfb) with the openbox window manager, for the tests that must see
// the program as a user does: framed by a window manager, on the xcb platform.
#pragma once
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

class WindowManagerDisplay
{
public:
    // Starts Xvfb on a display number it finds free and openbox on it. display() stays
    // empty when either program is missing or did not start; problem() says why.
    WindowManagerDisplay()
    {
        for (const char *tool : {"Xvfb", "openbox", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                m_problem = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return;
            }
        // Xvfb writes its display number to its output when it takes connections.
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-dpi"),
                               QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.start();
        QElapsedTimer clock;
        clock.start();
        QByteArray number;
        while (!number.contains('\n') && clock.elapsed() < 30000 && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            m_problem = QStringLiteral("Xvfb did not start");
            return;
        }
        const QString display = u':' + QString::fromLatin1(number.trimmed());
        // openbox runs its start-up command once it manages the screen.
        const QString ready = m_dir.path() + QStringLiteral("/ready");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path());
        m_manager.setProcessEnvironment(env);
        m_manager.setProgram(QStringLiteral("openbox"));
        m_manager.setArguments({QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                QStringLiteral("touch ") + ready});
        m_manager.start();
        while (!QFile::exists(ready) && clock.elapsed() < 60000 && m_manager.state() != QProcess::NotRunning)
            QThread::msleep(20);
        if (!QFile::exists(ready)) {
            m_problem = QStringLiteral("openbox did not start");
            return;
        }
        m_display = display;
    }

    ~WindowManagerDisplay()
    {
        for (QProcess *p : {&m_manager, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000)) {
                    p->kill();
                    p->waitForFinished(1000);
                }
            }
    }

    QString display() const { return m_display; }
    QString problem() const { return m_problem; }

    // A top-level window of Raderuzado as the X server sees it.
    struct Window
    {
        QString id;
        QRect client;   // absolute
        QMargins frame; // the window manager's frame around it
        QRect outer() const { return client.marginsAdded(frame); }
    };

    // The framed and mapped window titled `title` once it has kept its place for a few
    // looks; nothing after `ms` milliseconds.
    std::optional<Window> settledWindow(const QString &title, int ms = 30000) const
    {
        QElapsedTimer clock;
        clock.start();
        std::optional<Window> last;
        int same = 0;
        while (clock.elapsed() < ms) {
            const std::optional<Window> now = window(title);
            if (now && last && now->outer() == last->outer() && now->client == last->client) {
                if (++same >= 4)
                    return now;
            } else {
                same = 0;
            }
            last = now;
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    // The mapped and framed window now, if there is one.
    std::optional<Window> window(const QString &title) const
    {
        const QString tree = run({QStringLiteral("xwininfo"), QStringLiteral("-root"), QStringLiteral("-tree")});
        const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\": \\(\"raderuzado\" \"Raderuzado\"\\)\\s+"
                                                     "(\\d+)x(\\d+)\\S*\\s+\\+(-?\\d+)\\+(-?\\d+)")
                                          .arg(QRegularExpression::escape(title)));
        for (const QRegularExpressionMatch &m : line.globalMatch(tree)) {
            Window w;
            w.id = m.captured(1);
            w.client = QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            if (!run({QStringLiteral("xwininfo"), QStringLiteral("-id"), w.id}).contains(QStringLiteral("IsViewable")))
                continue;
            const QRegularExpressionMatch e =
                QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                    .match(run({QStringLiteral("xprop"), QStringLiteral("-id"), w.id, QStringLiteral("_NET_FRAME_EXTENTS")}));
            if (!e.hasMatch())
                continue;
            w.frame = QMargins(e.captured(1).toInt(), e.captured(3).toInt(), e.captured(2).toInt(), e.captured(4).toInt());
            return w;
        }
        return std::nullopt;
    }

private:
    QString run(QStringList command) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(command.takeFirst(), command);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_problem;
};
