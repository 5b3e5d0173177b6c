// The change loop with a clock set by hand: passes, the wait, day periods, new days, the
// list reader's messages and the tray commands' effect on the loop.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dawnshift/core/ChangeLoop.h"
#include "dawnshift/core/Clock.h"
#include "dawnshift/core/Prompts.h"
#include "dawnshift/core/RandomSource.h"
#include "DawnshiftTestUtil.h"
#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"
#include "DawnshiftFakes.h"

namespace {

// startOf() works out the day period starts for this place. The tests around "Abend" hold only
// while the loop uses the same starts, and the fixture stores no place in the settings.
const double kLon = 10.4477, kLat = 51.1634;

// Answers from the queue; `onAsk` runs first (the drive comes up while the question waits).
struct TestPrompts : FakePrompts
{
    QString message(const Message &m) override
    {
        // Runs before the answer is taken from the queue, so a test can change the folder while
        // the question is still open and the answer then acts on the new state.
        if (onAsk)
            onAsk();
        return FakePrompts::message(m);
    }
    std::function<void()> onAsk;
};

// Joins a loop to a hand-set clock, a recording setter, queued answers and settings in memory. A
// test writes its settings and its list, calls make() and start(), then moves time with second().
// What the loop did is read from setter.paths, prompts.messages, the stored settings and state().
struct LoopFixture : ::testing::Test
{
    // Must stay ahead of pictures, whose initializer calls dir.path(); members are initialized in
    // the order they are declared.
    QTemporaryDir dir;
    QString pictures = dir.path() + QStringLiteral("/Bilder/");
    MemorySettingsStore settings{QStringLiteral("DawnshiftLoop")};
    FakeWallpaperSetter setter;
    TestPrompts prompts;
    FakeClock clock{QDateTime(QDate(2024, 7, 14), QTime(12, 0, 0))};
    FakeRandom random;
    // Declared last, so it is destroyed first: the loop holds pointers to the settings, the
    // setter, the prompts, the clock and the random source above.
    std::unique_ptr<ChangeLoop> loop;

    LoopFixture()
    {
        // Has to come before the values below, or it would remove them again.
        MemorySettingsStore::clearAll();
        settings.setValue(QStringLiteral("PfadBildOrdner"), pictures);
        settings.setValue(QStringLiteral("maxBildhohe"), QString());  // the pictures themselves
        settings.setValue(QStringLiteral("maxBildbreite"), QString());
    }

    ChangeLoop &make()
    {
        ChangeLoop::Services s;
        s.settings = &settings;
        s.setter = &setter;
        s.prompts = &prompts;
        s.clock = &clock;
        s.random = &random;
        s.programFolder = dir.path() + QStringLiteral("/programm/");
        s.cacheFolder = dir.path() + QStringLiteral("/cache/");
        // Assigning destroys the loop of an earlier make(), so references returned before are
        // dangling from here on. Settings, setter and prompts stay as they are, and a second loop
        // goes on with what the first one saved.
        loop = std::make_unique<ChangeLoop>(s);
        // With its timers off the loop moves on only when a test calls tick(), so no real time has
        // to pass and the number of ticks is exact.
        loop->setTimersEnabled(false);
        return *loop;
    }

    // A list of n ticked pictures "1.jpg" .. "n.jpg" with the codes given (default "OO00").
    void writeList(int n, const QStringList &codes = {})
    {
        QDir().mkpath(pictures);
        // The count comes first, then a group name and a "1", then one line a picture. For n = 1
        // the picture line is a tab, "1.jpg", a tab, "OO00", two tabs and "1".
        QByteArray text = QByteArray::number(n) + "\r\nBildgruppe\r\n1\r\n";
        for (int i = 1; i <= n; ++i) {
            const QByteArray name = QByteArray::number(i) + ".jpg";
            DawnshiftTest::writePicture(pictures + QString::fromLatin1(name), QSize(16, 16));
            // Pictures count from 1 and codes from 0. With two codes for five pictures, 1.jpg and
            // 2.jpg get codes[0] and codes[1], and 3.jpg to 5.jpg get "OO00".
            const QByteArray code = i <= codes.size() ? codes[i - 1].toLatin1() : QByteArray("OO00");
            text += "\t" + name + "\t" + code + "\t\t1\r\n";
        }
        TestSupport::writeBytes(pictures + QStringLiteral("Wallpaper.ini"), text);
    }

    // value() gives an empty string for an index past the end, so a picture that was not set fails
    // the comparison instead of stopping the program.
    QString setName(int i) const { return QFileInfo(setter.paths.value(i)).fileName(); }
    QString number() const { return settings.value(QStringLiteral("BildChangeNr"), {}); }

    // One second of the wait.
    void second()
    {
        // The clock moves first, so that the tick already sees the new second.
        clock.advance(1);
        loop->tick();
    }
    // The start of a day period today at the home place, as "HH:mm", and that time.
    QDateTime startOf(int period) const
    {
        // The date is taken from the clock as it stands, so a test that also moves the clock to
        // another day must do that first. The result falls on second 0 of its minute.
        const auto starts = PassMoment::dayPeriodStarts(kLon, kLat, clock.now().date());
        return QDateTime(clock.now().date(), QTime::fromString(starts[period], QStringLiteral("HH:mm")));
    }
};

}  // namespace

TEST_F(LoopFixture, NoIntervalChangesOnceAndEnds)
{
    writeList(3);
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("1"));
    ChangeLoop &l = make();
    // Without an interval the loop ends inside start(), so the spy has to be connected before that
    // call or it would miss the signal.
    QSignalSpy ended(&l, &ChangeLoop::ended);
    l.start();
    EXPECT_EQ(setter.paths, QStringList{pictures + QStringLiteral("2.jpg")});
    EXPECT_EQ(number(), QStringLiteral("2"));
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(l.hasEnded());
    EXPECT_EQ(l.pending(), ChangeLoop::Pending::None);
    EXPECT_EQ(l.state().BildAnzahl, 3);
}

TEST_F(LoopFixture, AStoredNumberThatNamesNoEntryStartsAtTheFirst)
{
    // A negative number would make every candidate miss the list, so no pass ever set a
    // picture; such a value (and one that is no number) counts as the start value.
    const struct
    {
        // A pass sets the entry after the stored number. "2 Bilder" counts as 2 and gives 3.jpg;
        // "99" is beyond the three entries and gives 2.jpg, the same as a stored 1 would.
        const char *stored;
        const char *set;
    } cases[] = {{"-5", "1.jpg"}, {"-1", "1.jpg"}, {"-2147483648", "1.jpg"}, {"-0.4", "1.jpg"},
                 {"abc", "1.jpg"}, {"", "1.jpg"},  {"2 Bilder", "3.jpg"},   {"99", "2.jpg"}};
    writeList(3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The setter is shared by the loops of all cases; without clearing it, setName(0) would
        // still name the picture of the first case.
        setter.paths.clear();
        settings.setValue(QStringLiteral("BildChangeNr"), QString::fromLatin1(c.stored));
        ChangeLoop &l = make();
        l.start();
        ASSERT_EQ(setter.paths.size(), 1);
        EXPECT_EQ(setName(0), QString::fromLatin1(c.set));
    }

    ChangeLoop &l = make();
    l.start();
    // Written after start(), because the pass saves its own number and would replace the bad value
    // before the command could read it.
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("-3"));
    l.takeNumberFromSettings();
    EXPECT_EQ(l.state().BildChangeNr, 1);  // the command's default
}

TEST_F(LoopFixture, AnIntervalThatIsNoNumberCountsAsNone)
{
    writeList(2);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("zehn"));
    ChangeLoop &l = make();
    l.start();
    EXPECT_EQ(setter.paths.size(), 1);
    EXPECT_TRUE(l.hasEnded());
}

TEST_F(LoopFixture, ChangesWhenTheIntervalIsOver)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("10"));
    ChangeLoop &l = make();
    l.start();
    ASSERT_EQ(setter.paths.size(), 1);
    EXPECT_EQ(setName(0), QStringLiteral("1.jpg"));  // "0" is before the first
    EXPECT_EQ(l.pending(), ChangeLoop::Pending::WaitRound);
    // The change time is counted in seconds of the day: 12:00:00 is 43200, plus the interval of 10
    // makes 43210. The change needs a time beyond that, so the tenth tick (43210) does nothing and
    // the eleventh (43211) starts the pass.
    EXPECT_EQ(l.state().NaechsterWechsel, 12 * 3600 + 10);
    for (int i = 0; i < 10; ++i)
        second();  // 12:00:10 is not yet beyond the change time
    EXPECT_EQ(setter.paths.size(), 1);
    second();
    ASSERT_EQ(setter.paths.size(), 2);
    EXPECT_EQ(setName(1), QStringLiteral("2.jpg"));
    EXPECT_EQ(l.passes(), 2);
    // This trails the shown picture by one pass: with 2.jpg on the desktop it names 1.jpg.
    EXPECT_EQ(l.state().LastWallpaper, pictures + QStringLiteral("1.jpg"));
}

TEST_F(LoopFixture, ReadsTheSettingsAndTheListAgainInEveryPass)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("5"));
    ChangeLoop &l = make();
    l.start();
    EXPECT_EQ(setName(0), QStringLiteral("1.jpg"));
    // Raderuzado moves the number on and the list grows.
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("3"));
    // The next pass tries entry 4, which only the longer list has. So 4.jpg shows that both the
    // number and the list were read again.
    writeList(5);
    for (int i = 0; i < 6; ++i)
        second();
    EXPECT_EQ(setName(1), QStringLiteral("4.jpg"));
    EXPECT_EQ(l.state().BildAnzahl, 5);
}

TEST_F(LoopFixture, ADayPeriodStartChangesOnceEvenWhenTheIntervalIsDueToo)
{
    writeList(5);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("30"));
    // With an interval of 30 both events fall on the same tick: the change time is exactly the
    // start of "Abend".
    clock.set(startOf(2).addSecs(-30));  // half a minute before "Abend"
    ChangeLoop &l = make();
    l.start();
    ASSERT_EQ(setter.paths.size(), 1);
    for (int i = 0; i < 30; ++i)
        second();  // the start of "Abend" and the end of the interval come together
    EXPECT_EQ(setter.paths.size(), 2);
    // The mark at index 2 stands for the start that has just been used, the one startOf(2) gives.
    EXPECT_EQ(l.dayPeriodFlags(), (std::array<bool, 4>{false, false, true, false}));
    // The rest of that minute changes nothing more.
    for (int i = 0; i < 59; ++i) {
        // These ticks are seconds 1 to 59 of the minute in which the period starts; the loop stays
        // in Hold so that the same start cannot trigger twice.
        second();
        EXPECT_EQ(l.pending(), ChangeLoop::Pending::Hold);
    }
    // Second 60 ends the hold without a pass and starts a new interval. Counted from the period
    // start, the next change time is 60 + 30 = 90, so the tick at 90 does nothing and the one at
    // 91 changes.
    second();
    EXPECT_EQ(setter.paths.size(), 2);
    EXPECT_EQ(l.pending(), ChangeLoop::Pending::WaitRound);
    // Then the interval counts again from the end of the minute.
    for (int i = 0; i < 30; ++i)
        second();
    EXPECT_EQ(setter.paths.size(), 2);
    second();
    EXPECT_EQ(setter.paths.size(), 3);
}

TEST_F(LoopFixture, ADayPeriodStartAloneTriggersAPass)
{
    writeList(5, {QStringLiteral("OO00"), QStringLiteral("SA07")});
    // Ten hours, so the interval cannot be what starts the pass three seconds later.
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("36000"));
    clock.set(startOf(2).addSecs(-3));
    ChangeLoop &l = make();
    l.start();
    EXPECT_EQ(l.moment().dayPeriod, QStringLiteral("T"));
    EXPECT_EQ(setName(0), QStringLiteral("1.jpg"));
    for (int i = 0; i < 3; ++i)
        second();
    ASSERT_EQ(setter.paths.size(), 2);
    EXPECT_EQ(l.moment().dayPeriod, QStringLiteral("A"));
    EXPECT_EQ(setName(1), QStringLiteral("2.jpg"));  // the summer evening in July fits now
}

TEST_F(LoopFixture, ANewDayStartsAPassAtMidnightAndClearsTheFlags)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("600"));
    clock.set(QDateTime(QDate(2024, 7, 14), QTime(23, 59, 59)));
    ChangeLoop &l = make();
    l.start();
    // The time of day never gets past 86399, so a change time of 86999 cannot be reached by the
    // clock. Only the new day gets the loop out of this wait, after which the change time is 0 +
    // 600.
    EXPECT_EQ(l.state().NaechsterWechsel, 86399 + 600);  // beyond midnight
    second();  // 00:00:00 of the next day
    EXPECT_EQ(setter.paths.size(), 2);
    EXPECT_FALSE(l.state().Neustart);  // used up by the wait after the pass
    EXPECT_EQ(l.dayPeriodFlags(), (std::array<bool, 4>{}));
    EXPECT_EQ(l.state().NaechsterWechsel, 600);
}

TEST_F(LoopFixture, ANewMonthStartsAPass)
{
    writeList(3);
    // Longer than the 86400 seconds of a day, which leaves the change of date as the reason for
    // the pass. The first tick is 23:59:59, still July, and the second is midnight.
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("100000"));
    clock.set(QDateTime(QDate(2024, 7, 31), QTime(23, 59, 58)));
    ChangeLoop &l = make();
    l.start();
    second();
    EXPECT_EQ(setter.paths.size(), 1);
    second();
    EXPECT_EQ(setter.paths.size(), 2);
    EXPECT_EQ(l.moment().month, QStringLiteral("08"));
}

TEST_F(LoopFixture, MissingPicturesAreReportedOnceARun)
{
    DawnshiftTest::makeFixtureFolder(pictures);
    // Makes a third missing picture, between the two "Fehlt" ones; the message below must name
    // them in this order.
    QFile::remove(pictures + QStringLiteral("Kurz.jpg"));
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("5"));
    ChangeLoop &l = make();
    l.start();
    ASSERT_EQ(prompts.messages.size(), 1);
    const Prompts::Message &m = prompts.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Wallpaper nicht gefunden"));
    EXPECT_EQ(m.prompt, QStringLiteral("3 Wallpaper im Ordnerpfad nicht gefunden:\r\n\r\n") + pictures +
                            QStringLiteral("\r\n\r\nFehlt 1.jpg\r\nKurz.jpg\r\nFehlt 2.jpg\r\n"));
    EXPECT_EQ(m.style, 1);
    EXPECT_EQ(m.back, MessageColors::ErrorBackOrange);
    EXPECT_FALSE(m.placed);
    EXPECT_EQ(l.state().BildAnzahl, 5);  // rows numbered 1 to 5 in file order
    EXPECT_EQ(l.state().lvwBilder[1].Wallpaper, QStringLiteral("Sommerabend.jpg"));
    for (int i = 0; i < 6; ++i)
        second();
    EXPECT_EQ(l.passes(), 2);
    EXPECT_EQ(prompts.messages.size(), 1);  // not again in this run
}

TEST_F(LoopFixture, AMissingListGivesAnEmptyPassWithoutAMessage)
{
    // The folder exists and only the list file is missing. That is an empty list, while a missing
    // folder would lead to ReadRetry and a question.
    QDir().mkpath(pictures);
    ChangeLoop &l = make();
    l.start();
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(l.hasEnded());
    EXPECT_EQ(number(), QStringLiteral("1"));  // the one candidate, saved
}

TEST_F(LoopFixture, AFolderThatBecomesReachableWithinFiveSecondsIsReadWithoutAQuestion)
{
    ChangeLoop &l = make();
    l.start();  // the folder is not there yet
    // start() does not block while the folder is away; it returns in this state and leaves the
    // next attempt to tick().
    EXPECT_EQ(l.pending(), ChangeLoop::Pending::ReadRetry);
    EXPECT_TRUE(setter.paths.isEmpty());
    writeList(2);
    // A plain tick() leaves the clock where it is, so no waiting time has passed when the folder
    // is found.
    l.tick();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(setter.paths.size(), 1);
}

TEST_F(LoopFixture, AnUnreachableFolderAsksAndRetriesOnWiederholen)
{
    ChangeLoop &l = make();
    l.start();
    // Both answers are used up within one tick: "Wiederholen" reads again, fails and asks a second
    // time, then "Exit" gives up and lets the pass go on with an empty list.
    prompts.answers = {QStringLiteral("Wiederholen"), QStringLiteral("Exit")};
    l.tick();  // still not there: asked twice, then Exit
    ASSERT_EQ(prompts.messages.size(), 2);
    const Prompts::Message &m = prompts.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Programm: Dawnshift (lvw_ReadData)"));
    EXPECT_EQ(m.style, 43);
    EXPECT_EQ(m.defaultButton, 5);
    EXPECT_EQ(m.back, MessageColors::ErrorBackOrange);
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_TRUE(l.hasEnded());  // no interval: the empty pass was the only one

    // Wiederholen after the drive came up reads the list.
    ChangeLoop &again = make();
    // make() has destroyed the first loop, so l must not be used any more. The messages are
    // cleared to count only those of the second run.
    prompts.messages.clear();
    prompts.answers = {QStringLiteral("Wiederholen")};
    // The folder and its list appear while the question is open, so the read that follows
    // "Wiederholen" finds them and no second question comes.
    prompts.onAsk = [this] { writeList(1); };
    again.start();
    again.tick();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(setter.paths, QStringList{pictures + QStringLiteral("1.jpg")});
}

TEST_F(LoopFixture, NextChangesWithinASecond)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("3600"));
    ChangeLoop &l = make();
    l.start();
    // The command sets no picture itself. It raises Neustart, and the next tick ends the wait and
    // runs the pass, with the interval left at 3600.
    l.mnuNext();
    EXPECT_TRUE(l.state().Neustart);
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("3600"));
    second();
    EXPECT_EQ(setter.paths.size(), 2);
}

TEST_F(LoopFixture, PauseSetsNothingAndResumingChangesAtOnce)
{
    writeList(4);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("2"));
    ChangeLoop &l = make();
    QSignalSpy paused(&l, &ChangeLoop::pauseChanged);
    l.start();
    EXPECT_TRUE(l.togglePause());
    // With an interval of 2 the third tick is the first beyond the change time, so exactly one
    // pass runs during the pause.
    for (int i = 0; i < 3; ++i)
        second();
    EXPECT_EQ(l.passes(), 2);
    EXPECT_EQ(setter.paths.size(), 1);        // the pass ran, nothing was set
    EXPECT_EQ(number(), QStringLiteral("2")); // but the choice saved its number
    EXPECT_FALSE(l.togglePause());
    second();
    EXPECT_EQ(setter.paths.size(), 2);
    // The paused pass used up number 2 without showing it, so 2.jpg is skipped and 3.jpg comes
    // after 1.jpg.
    EXPECT_EQ(setName(1), QStringLiteral("3.jpg"));
    EXPECT_EQ(paused.size(), 2);
}

TEST_F(LoopFixture, NewInterval)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("3600"));
    ChangeLoop &l = make();
    QSignalSpy ended(&l, &ChangeLoop::ended);
    l.start();

    EXPECT_FALSE(l.applyNewInterval(QString()));  // cancelled: nothing changes
    EXPECT_EQ(l.state().Intervall, 3600);

    // Blanks around the number are ignored, and 2 is what gets stored and used.
    EXPECT_TRUE(l.applyNewInterval(QStringLiteral(" 1 ")));  // 1 becomes 2
    EXPECT_EQ(l.state().Intervall, 2);
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("2"));
    // The new interval of 2 would not be over after one second; the pass comes because a new
    // interval also ends the current wait.
    second();  // the wait ends at once
    EXPECT_EQ(setter.paths.size(), 2);

    EXPECT_TRUE(l.applyNewInterval(QStringLiteral("90 Sekunden")));
    EXPECT_EQ(l.state().Intervall, 90);

    // Zero ends the loop at once and ended() is emitted during the call; the tick afterwards must
    // not set a picture.
    EXPECT_TRUE(l.applyNewInterval(QStringLiteral("0")));
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("0"));
    EXPECT_EQ(ended.size(), 1);
    second();
    EXPECT_EQ(setter.paths.size(), 2);
}

TEST_F(LoopFixture, TakeTheNumberFromRaderuzado)
{
    writeList(4);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("3600"));
    ChangeLoop &l = make();
    l.start();
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("3"));
    // The number is taken as it stands, whereas a pass would move on by one: 3 makes 3.jpg the
    // current picture, not 4.jpg.
    l.takeNumberFromSettings();
    EXPECT_EQ(l.state().BildChangeNr, 3);
    EXPECT_EQ(l.currentPicture(), pictures + QStringLiteral("3.jpg"));
    // Beyond the four entries of the list, so the number falls back to 1.
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("9"));
    l.takeNumberFromSettings();
    EXPECT_EQ(l.state().BildChangeNr, 1);
    settings.remove(QStringLiteral("BildChangeNr"));
    l.takeNumberFromSettings();
    EXPECT_EQ(l.state().BildChangeNr, 1);  // the default "1"
    EXPECT_EQ(setter.paths.size(), 1);     // no picture is set
}

TEST_F(LoopFixture, LastWallpaperAndReload)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("3600"));
    ChangeLoop &l = make();
    l.start();
    EXPECT_FALSE(l.lastWallpaper().has_value());  // nothing before the second pass
    l.mnuNext();
    second();
    ASSERT_EQ(setter.paths.size(), 2);
    // Sets the earlier picture again but leaves the number alone, which is why reload() below
    // brings back 2.jpg and not 1.jpg.
    const auto last = l.lastWallpaper();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(l.state().LastWallpaper, pictures + QStringLiteral("1.jpg"));
    // Always converted, at its own size, into the cache.
    EXPECT_TRUE(last->decision.convert);
    EXPECT_EQ(DawnshiftTest::pictureSize(setter.paths.last()), QSize(16, 16));
    EXPECT_EQ(l.state().BildChangeNr, 2);  // unchanged

    // Uses the current number, 2, and sets the file from the picture folder, not a converted copy
    // from the cache.
    const auto reload = l.reload();
    ASSERT_TRUE(reload.has_value());
    EXPECT_EQ(setter.paths.last(), pictures + QStringLiteral("2.jpg"));
}

TEST_F(LoopFixture, QuitSavesAndEnds)
{
    writeList(3);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("60"));
    ChangeLoop &l = make();
    QSignalSpy ended(&l, &ChangeLoop::ended);
    l.start();
    // Changed behind the loop's back: quit() must write the values the loop works with, 60 and 1,
    // over these two.
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("5"));
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("3"));
    l.quit();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("60"));
    EXPECT_EQ(number(), QStringLiteral("1"));
    EXPECT_EQ(l.pending(), ChangeLoop::Pending::None);
}

TEST_F(LoopFixture, RandomOrderWithOneEntryNeverSetsAPicture)
{
    writeList(1);
    settings.setValue(QStringLiteral("BildZufaellig"), QStringLiteral("True"));
    // The only entry of the list is then also the current one. In random order the pass sets
    // nothing, while in file order a list of one does set 1.jpg.
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("1"));
    ChangeLoop &l = make();
    l.start();
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_EQ(l.choice().counters().repeat, 0);
}

TEST_F(LoopFixture, TimersDriveTheWait)
{
    writeList(2);
    settings.setValue(QStringLiteral("Intervall"), QStringLiteral("1"));
    ChangeLoop::Services s;
    // Real time, but from noon on: at the start of a day period the loop would wait out the
    // minute.
    struct RunningClock : Clock
    {
        QDateTime start;
        QElapsedTimer elapsed;
        // Adds the time really passed to the fixed start, so the loop sees a clock that runs on
        // from noon whatever the time of the test run.
        QDateTime now() const override { return start.addMSecs(elapsed.elapsed()); }
    } runningClock;
    runningClock.start = clock.now();
    runningClock.elapsed.start();
    s.settings = &settings;
    s.setter = &setter;
    s.prompts = &prompts;
    s.clock = &runningClock;
    s.random = &random;
    s.cacheFolder = dir.path() + QStringLiteral("/cache/");
    // Built by hand because make() turns the timers off and passes the fixed clock. It is declared
    // after runningClock, so it is destroyed before the clock it points to.
    ChangeLoop l(s);
    QSignalSpy passes(&l, &ChangeLoop::passFinished);
    l.start();
    // The first pass runs inside start(), so it is counted before wait() begins; wait() then runs
    // the event loop, which the timers need, until the next passFinished.
    EXPECT_EQ(passes.size(), 1);
    EXPECT_TRUE(passes.wait(30000));  // about two seconds later
    EXPECT_EQ(setter.paths.size(), 2);
    l.quit();
}
