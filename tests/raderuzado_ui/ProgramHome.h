// The real Raderuzado in its own process, as a user of its own, offscreen or on an X
// server with a window manager.
#pragma once
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <optional>

#include "TestSupport.h"

// A user of their own: settings, program and runtime folders, and a picture folder with
// the sample collection.
class ProgramHome
{
public:
    ProgramHome()
    {
        const QDir top(m_dir.path());
        for (const char *folder : {"config/raderuzado-suite", "data", "cache", "runtime", "pictures"})
            top.mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(path(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        const QDir data(QStringLiteral(RADERUZADO_SAMPLES));
        for (const QString &name : data.entryList({QStringLiteral("*.jpg"), QStringLiteral("Wallpaper.ini")}, QDir::Files))
            QFile::copy(data.filePath(name), pictures() + name);
        writeSettings(QByteArray());
    }

    QString path(const QString &rel) const { return m_dir.path() + u'/' + rel; }
    QString pictures() const { return path(QStringLiteral("pictures/")); }
    QString listFile() const { return pictures() + QStringLiteral("Wallpaper.ini"); }
    QString settingsFile() const { return path(QStringLiteral("config/raderuzado-suite/Raderuzado.ini")); }
    // The settings of a user past the first start, with `more` lines of "Options".
    void writeSettings(const QByteArray &more) const
    {
        TestSupport::writeBytes(settingsFile(), "[Options]\nFirstStart=True\nPfadBildOrdner=" + pictures().toUtf8() +
                                                    "\n" + more);
    }

    // Starts Raderuzado as this user: offscreen, or on X display `display`.
    std::unique_ptr<QProcess> start(const QStringList &arguments = {}, const QString &display = QString()) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(RADERUZADO_EXE));
        p->setArguments(arguments);
        p->start();
        p->waitForStarted(30000);
        return p;
    }

    // Waits until a started Raderuzado has read its settings and its list (it stores its
    // start settings then).
    bool waitUntilRunning(QProcess &p) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (p.state() != QProcess::Running)
                return false;
            if (TestSupport::readBytes(settingsFile()).contains("ErscheinungsJahr=1999"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // One stored number of "Options"; nothing when the key is missing.
    std::optional<int> storedNumber(const char *key) const
    {
        const QRegularExpression line(QStringLiteral("(?:^|\\n)%1=(-?\\d+)").arg(QLatin1String(key)));
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(TestSupport::readBytes(settingsFile())));
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toInt();
    }

private:
    QTemporaryDir m_dir;
};

inline bool endsWithin(QProcess &p, int ms)
{
    return p.state() == QProcess::NotRunning || p.waitForFinished(ms);
}
