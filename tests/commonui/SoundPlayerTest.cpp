#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/frmMsgKesp.h"
#include "common/modMsgKesp.h"
#include "common/SoundPlayer.h"
#include "DialogTestSupport.h"
#include "platform/ProgramFolder.h"
#include "TestSupport.h"

namespace {

const char *const Sounds[] = {"Infozeichen.wav", "Fragezeichen.wav", "Ausrufezeichen.wav", "Stoppzeichen.wav",
                              "Blues.wav", "Matsch.wav"};

}  // namespace

TEST(Sounds, ShippedAsSmallPcmWaves)
{
    const QString data = ProgramFolder::shippedDataPath();
    ASSERT_FALSE(data.isEmpty());
    for (const char *name : Sounds) {
        SCOPED_TRACE(name);
        const QByteArray bytes = TestSupport::readBytes(data + u'/' + QLatin1String(name));
        ASSERT_GT(bytes.size(), 44);
        EXPECT_LT(bytes.size(), 256 * 1024);
        EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
        EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(bytes.at(20), 1);  // PCM
    }
}

TEST(Sounds, PlayingNeverWaitsWithOrWithoutFilesOrAudio)
{
    // First with no sound files at all, then with the shipped ones in the program folder;
    // this machine may have no audio device.
    for (bool withFiles : {false, true}) {
        SCOPED_TRACE(withFiles);
        if (withFiles) {
            QDir().mkpath(ProgramFolder::path());
            for (const char *name : Sounds)
                QFile::copy(ProgramFolder::shippedDataPath() + u'/' + QLatin1String(name),
                            ProgramFolder::path() + QLatin1String(name));
        }
        QElapsedTimer clock;
        clock.start();
        for (const char *name : Sounds)
            SoundPlayer::play(QLatin1String(name));
        SoundPlayer::play(QStringLiteral("Gibtesnicht.wav"));
        SoundPlayer::stop();
        DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { box->cmdButton[0]->click(); });
        EXPECT_EQ(modMsgKesp::MsgKesp(nullptr, QStringLiteral("Achtung"), MsgIcon::Exclamation, MsgDefault::Ok,
                                      QStringLiteral("Hinweis"), 1),
                  QStringLiteral("Ok"));
        EXPECT_LT(clock.elapsed(), 2000);
    }
    for (const char *name : Sounds)
        QFile::remove(ProgramFolder::path() + QLatin1String(name));
}
