/*
 * Drives the slide show without a window or real time: a run gets its file list, its drawing and
 * its clock from functions that the tests supply. Each tick looks at the clock and moves the run
 * on through clearing, the pause at the change, drawing and the wait, until the box comes up or
 * Escape closes it. The tests move the clock by hand and compare the log of hook calls and the
 * phase reached. The last tests check the helpers for settings, command line, numbers and picture
 * sizes on their own.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "glassfold/core/SlideShow.h"

using SlideShow::Run;

namespace {
// A run over a list with a hand-moved clock; every hook call is written to `log`.
struct Fixture
{
    // The members used by the hooks stand before run, so they exist when it is built. The hooks
    // hold this, so a Fixture must not be copied or moved.
    QStringList files{"a.jpg", "b.jpg", "c.jpg"};
    QSet<QString> missing;
    // Seconds since midnight, so the day ends at 86400.
    double clock = 1000;
    QStringList log;
    Run run{SlideShow::Hooks{
                [this] { return files; },
                [this](const QString &n) { return !missing.contains(n); },
                [this] { log << "clear"; },
                [this](const QString &n, const QString &next) { log << "prepare " + n + ">" + next; },
                [this](const QString &n) { log << "draw " + n; },
                [this](const QString &start) { log << "box " + start; }},
            [this] { return clock; }};

    // Moves on in steps of 0.01 s with a tick after each, because a run only changes phase in a
    // tick; one big jump would skip the phases between.
    void advance(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.01) {
            clock += 0.01;
            run.tick();
        }
    }
    QStringList drawn() const { return log.filter("draw "); }
};

// The pause at the change is 300 ms throughout. The ticks are 0 for off, 1 for on and 2 for grey;
// by default a run starts with the first picture and does not loop.
SlideShow::BoxValues values(const QString &intervall, int loop = 0, int first = 1)
{
    SlideShow::BoxValues v;
    v.intervall = intervall;
    v.millisek = "300";
    v.dauerlauf = loop;
    v.startBild = first;
    return v;
}
}  // namespace

TEST(SlideShowRun, ClearsPausesThenDrawsAndWaitsTheInterval)
{
    Fixture f;
    f.run.start(values("3"), "");
    f.run.tick();
    EXPECT_EQ(f.log, (QStringList{"clear", "prepare a.jpg>b.jpg"}));
    f.advance(0.2);
    EXPECT_TRUE(f.drawn().isEmpty());  // still in the pause at the change
    f.advance(0.2);
    EXPECT_EQ(f.drawn(), QStringList{"draw a.jpg"});
    // a.jpg was drawn at about 0.3 s and its interval ends at about 3.3 s. The clock now stands at
    // 2.9 s; 1.5 s more also covers the next pause, which ends at about 3.6 s.
    f.advance(2.5);
    EXPECT_EQ(f.drawn().size(), 1);
    f.advance(1.5);
    EXPECT_EQ(f.drawn(), (QStringList{"draw a.jpg", "draw b.jpg"}));
}

TEST(SlideShowRun, WaitAcrossMidnightEndsAfterItsInterval)
{
    Fixture f;
    f.clock = 86399.6;
    auto v = values("3");
    // Without a pause the second tick can draw although the clock has not moved.
    v.millisek = "0";
    f.run.start(v, "");
    f.run.tick();
    f.run.tick();  // drawn at 86399.6: the wait runs to 86400 + 3
    ASSERT_EQ(f.drawn().size(), 1);
    // The clock falls back to a value smaller than the time of drawing. Comparing the bare numbers
    // would keep the run waiting almost a whole day.
    f.clock = 0.5;  // after midnight
    f.run.tick();
    EXPECT_EQ(f.run.phase(), Run::Phase::Waiting);
    f.clock = 3.1;
    f.run.tick();
    EXPECT_EQ(f.run.phase(), Run::Phase::Next);
}

TEST(SlideShowRun, EnterAndSpaceAreHonouredOnlyAfterTheInterval)
{
    Fixture f;
    f.run.start(values("2"), "");
    f.advance(1);
    // Pressed at 1 s, while a.jpg still has until about 2.3 s; only then does the run go into
    // Held.
    f.run.space();
    f.advance(2);
    EXPECT_EQ(f.run.phase(), Run::Phase::Held);
    EXPECT_EQ(f.drawn(), QStringList{"draw a.jpg"});
    // Enter while held: one more picture for its full interval, then the box.
    f.run.enter();
    EXPECT_FALSE(f.run.paused());
    // b.jpg follows after the 0.3 s pause and has its full 2 s, so 1.5 s after Enter the box must
    // not be there yet, but after 3.5 s it must.
    f.advance(1.5);
    EXPECT_EQ(f.drawn(), (QStringList{"draw a.jpg", "draw b.jpg"}));
    EXPECT_NE(f.run.phase(), Run::Phase::Box);
    f.advance(2);
    EXPECT_EQ(f.run.phase(), Run::Phase::Box);
    EXPECT_EQ(f.log.last(), "box b.jpg");
    // The box offers the last picture shown as the next start.
    EXPECT_EQ(f.run.startName(), "b.jpg");
}

TEST(SlideShowRun, EscapeEndsAtOnceAndNothingIsTouchedAfterwards)
{
    Fixture f;
    f.run.start(values("3"), "");
    f.advance(1);
    f.run.escape();
    // Copied after escape(), so the comparison covers the ticks that follow: no drawing and no
    // box.
    const auto before = f.log;
    f.advance(10);
    EXPECT_EQ(f.run.phase(), Run::Phase::Closed);
    EXPECT_EQ(f.log, before);
}

TEST(SlideShowRun, StartIndexLoopAndEndOfPass)
{
    struct Case
    {
        const char *what;
        QString startName;
        int first, loop;
        QStringList drawn;
        bool box;
    } cases[] = {
        {"from the current picture", "b.jpg", 0, 0, {"draw b.jpg", "draw c.jpg"}, true},
        {"name differs in case", "B.jpg", 0, 0, {"draw a.jpg", "draw b.jpg", "draw c.jpg"}, true},
        {"first picture ticked", "c.jpg", 1, 0, {"draw a.jpg", "draw b.jpg", "draw c.jpg"}, true},
        {"loop goes on with the first", "c.jpg", 0, 1, {"draw c.jpg", "draw a.jpg", "draw b.jpg"}, false},
        {"grey loop is not a loop", "c.jpg", 0, 2, {"draw c.jpg"}, true},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.run.start(values("1", c.loop, c.first), c.startName);
        // A picture takes 1.3 s, pause and interval together, so 1.9 s each is enough for the pass
        // to end: three need 3.9 s and get 5.7 s. A loop draws further pictures in that time, so
        // only the first ones are compared.
        f.advance(c.drawn.size() * 1.9);
        EXPECT_EQ(f.drawn().mid(0, c.drawn.size()), c.drawn) << c.what;
        EXPECT_EQ(f.run.phase() == Run::Phase::Box, c.box) << c.what;
    }
}

TEST(SlideShowRun, FilesGoneMeanwhileAreSkippedAndThePassEndsCleanly)
{
    Fixture f;
    f.run.start(values("1"), "");
    // a.jpg is on screen by now; the list and the files change during its interval, and the run
    // has to notice when it looks for the next one.
    f.advance(0.5);
    f.missing << "b.jpg";
    f.files.removeLast();  // c.jpg left the list
    f.advance(5);
    EXPECT_EQ(f.drawn(), QStringList{"draw a.jpg"});
    EXPECT_EQ(f.run.phase(), Run::Phase::Box);

    Fixture empty;
    empty.files.clear();
    // With nothing to draw, a loop that simply began again would never end.
    empty.run.start(values("1", 1), "");
    empty.advance(1);
    EXPECT_EQ(empty.run.phase(), Run::Phase::Box);  // also with the loop ticked
    EXPECT_TRUE(empty.drawn().isEmpty());
}

TEST(SlideShow, CommandLineFieldsFillTheBox)
{
    SlideShow::BoxValues v;
    // The fields come in the order interval, pause, loop, status bar, first picture. The same v
    // goes through all three calls, so a field left alone keeps its value from the call before.
    SlideShow::applyCommandLine(v, "5", "500", "1", "0", "1");
    EXPECT_EQ(v.intervall, "5");
    EXPECT_EQ(v.millisek, "500");
    EXPECT_EQ(v.dauerlauf, 1);
    EXPECT_EQ(v.statusleiste, 0);
    EXPECT_EQ(v.startBild, 1);
    SlideShow::applyCommandLine(v, "5", "", "x1", "2", "");
    EXPECT_EQ(v.millisek, "");      // copied also when empty
    EXPECT_EQ(v.dauerlauf, 0);      // a letter reads as 0
    EXPECT_EQ(v.statusleiste, 2);   // grey
    EXPECT_EQ(v.startBild, 1);      // not given: unchanged
    SlideShow::applyCommandLine(v, "5", "", "7", "", "");
    EXPECT_EQ(v.dauerlauf, 0);      // a box cannot take 7
}

TEST(SlideShow, SettingsRoundTrip)
{
    QMap<QString, QString> store;
    // Gives the default only for a key that is absent; a stored empty text comes back empty, which
    // the cleared interval below relies on.
    const auto read = [&](const QString &k, const QString &missing) { return store.value(k, missing); };
    auto v = SlideShow::readSettings(read);
    EXPECT_EQ(v.intervall, "3");
    EXPECT_EQ(v.millisek, "300");
    EXPECT_EQ(v.dauerlauf + v.statusleiste + v.startBild, 0);
    v.intervall = "";
    // Grey is stored as "ein" like a plain tick, so the third state does not survive the round
    // trip.
    v.statusleiste = 2;
    SlideShow::writeSettings(v, [&](const QString &k, const QString &val) { store[k] = val; });
    EXPECT_EQ(store.value("DiaIntervallzeit"), "");
    EXPECT_EQ(store.value("DiaStatusleiste"), "ein");
    EXPECT_EQ(store.value("DiaDauerlauf"), "aus");
    store["DiaDauerlauf"] = "Aus";  // only exactly "aus" is off
    const auto back = SlideShow::readSettings(read);
    EXPECT_EQ(back.intervall, "");
    EXPECT_EQ(back.dauerlauf, 1);
}

TEST(SlideShow, NumbersSizesAndFit)
{
    EXPECT_EQ(SlideShow::numberAtStart("50ab"), 50);
    EXPECT_EQ(SlideShow::numberAtStart("x"), 0);
    EXPECT_EQ(SlideShow::numberAtStart("2.5"), 2);  // half to even
    // Too big for an int gives no value, unlike text without a number, which gives 0.
    EXPECT_EQ(SlideShow::numberAtStart("99999999999"), std::nullopt);
    // The unit changes at 1000 and 1000000, but the division is by 1024: 999999 / 1024 is 976.6,
    // shown as 977.
    EXPECT_EQ(SlideShow::KBMB(999), "999 Byte ");
    EXPECT_EQ(SlideShow::KBMB(1000), "1 KB ");
    EXPECT_EQ(SlideShow::KBMB(999999), "977 KB ");
    EXPECT_EQ(SlideShow::KBMB(1000000), "1 MB ");
    EXPECT_EQ(SlideShow::KBMB(1536), "2 KB ");  // 1.5 rounds up
    // The smaller ratio decides: 1080 / 3000 = 0.36 gives 1440 x 1080, and half of the remaining
    // 480 is the left edge. A picture that already fits is only centred, not enlarged.
    EXPECT_EQ(SlideShow::fit({4000, 3000}, {1920, 1080}), QRectF(240, 0, 1440, 1080));
    EXPECT_EQ(SlideShow::fit({800, 600}, {1920, 1080}), QRectF(560, 240, 800, 600));
}
