// What may run while Lensdeck waits: for the answer of a running Lensdeck, for the options
// dialog, for an ending Skyferry to let go of its place.
#include <QApplication>
#include <QLockFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "LensdeckWindowFixture.h"

namespace {

// Closes every modal dialog as soon as it shows and counts them; `onClose` runs after each.
class DialogCloser
{
public:
    explicit DialogCloser(std::function<void()> onClose = {}) : m_onClose(std::move(onClose))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            ++shown;
            dialog->close();
            if (m_onClose)
                m_onClose();
        });
        m_timer.start();
    }
    int shown = 0;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::function<void()> m_onClose;
};

// The real channel waits for the answer with events running.
class WaitingSingleInstance : public FakeSingleInstance
{
public:
    bool sendToPrimary(const QString &command, int timeoutMs) override
    {
        QCoreApplication::processEvents();
        return FakeSingleInstance::sendToPrimary(command, timeoutMs);
    }
};

}  // namespace

class LensdeckWaits : public LensdeckWindowFixture
{
protected:
    void SetUp() override
    {
        LensdeckWindowFixture::SetUp();
        settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
        skyferry.primaryAnswer = false;  // a Skyferry runs and takes the "quit"
        ASSERT_TRUE(skyferryPlace.tryLock(0));
    }

    QLockFile skyferryPlace{SingleInstance::lockPath(QStringLiteral("Skyferry"))};
};

TEST_F(LensdeckWaits, TheWindowRunsOnWhileTheEndingSkyferryHoldsItsPlaceAndStartsTheNewOneWhenItIsGone)
{
    load();
    ASSERT_EQ(runner.calls.size(), 1);  // the start's Skyferry
    DialogCloser closer;
    window->mnuOptionen_Click();
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(runner.calls.size(), 1);  // the old one has not ended yet
    window->mnuFoto_Click();
    EXPECT_EQ(photos().size(), 1);

    skyferryPlace.unlock();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runner.calls.size() == 2; }, 10000));
    EXPECT_EQ(runner.calls.last().program, QStringLiteral("/bin/true"));
}

TEST_F(LensdeckWaits, AnOldSkyferryThatDoesNotEndIsNotWaitedForLongerThanFiveSeconds)
{
    load();
    DialogCloser closer;
    window->mnuOptionen_Click();
    // Still held after 5 s: the new one is started all the same.
    elapsed += 5000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return runner.calls.size() == 2; }, 10000));
}

TEST_F(LensdeckWaits, AQuitWhileTheEndingSkyferryHoldsItsPlaceStartsNoNewOne)
{
    load();
    QSignalSpy unloaded(window.get(), &frmLensdeck::unloaded);
    // The quit comes a moment after the options were closed, while Lensdeck waits.
    DialogCloser closer([&] { QTimer::singleShot(100, window.get(), [&] { window->mnuBeenden_Click(); }); });
    window->mnuOptionen_Click();
    EXPECT_TRUE(!unloaded.isEmpty() || unloaded.wait(10000));
    skyferryPlace.unlock();
    elapsed += 10000;
    QCoreApplication::processEvents();
    const auto *wait = window->findChild<QTimer *>(QStringLiteral("SkyferryWait"));
    EXPECT_TRUE(!wait || !wait->isActive());
    EXPECT_EQ(runner.calls.size(), 1);  // only the start's Skyferry
}

TEST_F(LensdeckWaits, ASecondOptionsCommandBeforeTheDialogShowsOpensNoSecondDialogInsideTheFirst)
{
    load();
    DialogCloser closer;
    QTimer::singleShot(0, window.get(), [&] { window->mnuOptionen_Click(); });
    window->mnuOptionen_Click();
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(skyferry.sent.size(), 1);
}

TEST_F(LensdeckWaits, AQuitWhileASecondStartWaitsForTheFirstsAnswerShowsNoNote)
{
    WaitingSingleInstance waiting;
    waiting.primaryAnswer = false;  // another Lensdeck answers
    frmLensdeck::Setup s = setup();
    s.instance = &waiting;
    window = std::make_unique<frmLensdeck>(s);
    QTimer::singleShot(0, window.get(), [&] { window->mnuBeenden_Click(); });
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(waiting.sent, QStringList{SingleInstance::Activate});
    EXPECT_TRUE(seam->requests().isEmpty());
}
