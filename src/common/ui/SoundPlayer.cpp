#include "common/ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/ProgramFolder.h"

namespace {

// Made on the first sound only, so a program that never plays one never opens audio.
QPointer<QSoundEffect> &player()
{
    static QPointer<QSoundEffect> p;
    return p;
}

}  // namespace

namespace SoundPlayer {

void play(const QString &fileName)
{
    stop();
    if (fileName.isEmpty() || !QCoreApplication::instance())
        return;
    ProgramFolder::waitFilled();  // a box at start may sound before the shipped sounds are copied
    const QString path = ProgramFolder::path() + fileName;
    if (!QFileInfo(path).isFile())
        return;
    if (!player())
        player() = new QSoundEffect(QCoreApplication::instance());
    // play() before the file has loaded queues the start; an audio error just ends it.
    player()->setSource(QUrl::fromLocalFile(path));
    player()->play();
}

void stop()
{
    if (player())
        player()->stop();
}

void finish()
{
    QSoundEffect *p = player();
    if (!p)
        return;
    // The sound's reader reports through queued signals, so events run here; input does
    // not. A timer wakes the wait when nothing else comes.
    QTimer wake;
    wake.start(10);
    QElapsedTimer clock;
    clock.start();
    while (p->status() == QSoundEffect::Loading && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    p->stop();
    delete p;
}

}  // namespace SoundPlayer
