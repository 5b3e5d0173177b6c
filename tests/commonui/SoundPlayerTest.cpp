#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

#include "common/ui/frmMsgKesp.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/SoundPlayer.h"
#include "DialogTestSupport.h"
#include "platform/ProgramFolder.h"
#include "TestSupport.h"

namespace {

const char *const Sounds[] = {"Infozeichen.wav", "Fragezeichen.wav", "Ausrufezeichen.wav", "Stoppzeichen.wav",
                              "Blues.wav", "Matsch.wav"};

// A PCM wave of silence: 8 kHz, 8 bits, mono.
QByteArray silentWave(int seconds)
{
    const quint32 data = quint32(seconds) * 8000;
    const auto le32 = [](quint32 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&v), 4);
    };
    const auto le16 = [](quint16 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&v), 2);
    };
    QByteArray wave = "RIFF" + le32(36 + data) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) +
                      le16(1) + le16(8) + "data" + le32(data);
    wave.append(qsizetype(data), char(0x80));
    return wave;
}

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
        // A sound that plays for ten minutes: a player that waited for the end would hang
        // the test.
        if (withFiles)
            TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("Zehn Minuten.wav"), silentWave(600));
        for (const char *name : Sounds)
            SoundPlayer::play(QLatin1String(name));
        SoundPlayer::play(QStringLiteral("Gibtesnicht.wav"));
        SoundPlayer::play(QStringLiteral("Zehn Minuten.wav"));
        DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { box->cmdButton[0]->click(); });
        EXPECT_EQ(modMsgKesp::MsgKesp(nullptr, QStringLiteral("Achtung"), MsgIcon::Exclamation, MsgDefault::Ok,
                                      QStringLiteral("Hinweis"), 1),
                  QStringLiteral("Ok"));
        SoundPlayer::stop();
    }
    for (const char *name : Sounds)
        QFile::remove(ProgramFolder::path() + QLatin1String(name));
    QFile::remove(ProgramFolder::path() + QStringLiteral("Zehn Minuten.wav"));
}

TEST(SoundsDeathTest, AProgramEndsWhileItsSoundIsStillBeingRead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The end comes while the sound is read, as when a program is told to quit the moment
    // its message box sounds: at one moment after another, each in a program of its own.
    // One that hangs is ended by the alarm.
    for (int us = 0; us < 4000; us += 100) {
        EXPECT_EXIT(
            {
                ::alarm(10);
                QDir().mkpath(ProgramFolder::path());
                TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("Ende.wav"), silentWave(5));
                SoundPlayer::play(QStringLiteral("Ende.wav"));
                ::usleep(useconds_t(us));
                SoundPlayer::finish();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << us << " microseconds after the sound started";
    }
}
