// The real program in its own processes: the end by SIGTERM and the second start.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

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
        writeBytes(settingsFile(), "[Options]\nFirstStart=True\nPfadBildOrdner=" + pictures().toUtf8() + "\n");
    }

    QString path(const QString &rel) const { return m_dir.path() + u'/' + rel; }
    QString pictures() const { return path(QStringLiteral("pictures/")); }
    QString listFile() const { return pictures() + QStringLiteral("Wallpaper.ini"); }
    QString settingsFile() const { return path(QStringLiteral("config/raderuzado-suite/Raderuzado.ini")); }

    // Starts Raderuzado offscreen as this user.
    std::unique_ptr<QProcess> start(const QStringList &arguments = {}) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(RADERUZADO_EXE));
        p->setArguments(arguments);
        p->start();
        p->waitForStarted(5000);
        return p;
    }

    // Waits until a started Raderuzado has read its settings and its list (it stores its
    // start settings then).
    bool waitUntilRunning(QProcess &p) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            if (p.state() != QProcess::Running)
                return false;
            if (readBytes(settingsFile()).contains("ErscheinungsJahr=1999"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};

bool endsWithin(QProcess &p, int ms)
{
    return p.state() == QProcess::NotRunning || p.waitForFinished(ms);
}

}  // namespace

TEST(RaderuzadoProcess, SigtermSavesTheListAndTheWindowState)
{
    ProgramHome home;
    const QByteArray list = readBytes(home.listFile());
    auto p = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*p)) << p->readAllStandardError().toStdString();
    QFile::remove(home.listFile());  // only a save can bring it back
    ::kill(pid_t(p->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*p, 10000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(readBytes(home.listFile()), list);
    const QByteArray settings = readBytes(home.settingsFile());
    for (const char *key : {"WindowState=0", "FormWidth=", "FormHeight=", "ScrollLeft=", "BildChangeNr="})
        EXPECT_TRUE(settings.contains(key)) << key;
}

TEST(RaderuzadoProcess, ASecondStartEndsAtOnceAndTouchesNothing)
{
    ProgramHome home;
    auto first = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*first)) << first->readAllStandardError().toStdString();
    const QByteArray list = readBytes(home.listFile());
    const QByteArray settings = readBytes(home.settingsFile());

    QElapsedTimer clock;
    clock.start();
    auto second = home.start({QStringLiteral("abend")});
    ASSERT_TRUE(endsWithin(*second, 10000));
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second->readAllStandardError()).contains(QStringLiteral("Raderuzado läuft bereits!")));
    EXPECT_EQ(readBytes(home.listFile()), list);
    EXPECT_EQ(readBytes(home.settingsFile()), settings);
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*first, 10000));
    EXPECT_EQ(readBytes(home.listFile()), list);
}

TEST(RaderuzadoProcess, AListThatFailedToLoadSurvivesTheEnd)
{
    ProgramHome home;
    const QByteArray broken = "7\r\nBildgruppe\r\n";
    writeBytes(home.listFile(), broken);
    auto p = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*p)) << p->readAllStandardError().toStdString();
    ::kill(pid_t(p->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*p, 10000));
    EXPECT_EQ(readBytes(home.listFile()), broken);
    const QString errors = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("lvw_ReadData_Error"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("lvw_WriteData_Error"))) << errors.toStdString();
}
