// The parameter editor's rules without its window: the option buttons and the code, the
// day-period captions, and how an entry goes into the boxes and back.
#include <gtest/gtest.h>

#include "raderuzado/core/ParameterCode.h"
#include "raderuzado/core/ParameterRecord.h"

using ParameterCode::Evaluation;

TEST(ParameterCode, ButtonsFromACode)
{
    // The first letter selects the season, the second the day period, the rest the month; no value
    // means no button is selected. The column after is the code as evaluate returns it, which
    // differs from the input only where season and month collide: "SA05" keeps month 5 and its S
    // turns into O.
    const struct {
        QString code;
        std::optional<int> season, day, month;
        QString after;
    } cases[] = {
        {"OO00", 0, 0, 0, "OO00"},
        {"WT00", 4, 2, 0, "WT00"},
        {"ON07", 0, 4, 7, "ON07"},
        // Season and month at once: the month wins.
        {"SA05", 0, 3, 5, "OA05"},
        // A month part that names no month selects no month button.
        {"WT1", 4, 2, std::nullopt, "WT1"},
        {"WT13", 4, 2, std::nullopt, "WT13"},
        // Lower case and unknown letters select nothing.
        {"wt00", std::nullopt, std::nullopt, 0, "wt00"},
        {"XY00", std::nullopt, std::nullopt, 0, "XY00"},
        {"", std::nullopt, std::nullopt, std::nullopt, ""},
        {"W", 4, std::nullopt, std::nullopt, "W"},
    };
    for (const auto &c : cases) {
        const Evaluation e = ParameterCode::evaluate(c.code);
        EXPECT_EQ(e.season, c.season) << c.code.toStdString();
        EXPECT_EQ(e.dayPeriod, c.day) << c.code.toStdString();
        EXPECT_EQ(e.month, c.month) << c.code.toStdString();
        EXPECT_EQ(e.code, c.after) << c.code.toStdString();
    }
}

TEST(ParameterCode, ButtonsRebuildTheCode)
{
    // HN00 -> Oktober -> Herbst -> Morgen -> Ohne, then ohne Monate on ON10.
    QString code = QStringLiteral("HN00");
    // Choosing a month clears the season and choosing a season clears the month, so the two never
    // stand together: HN00 becomes ON10, and Herbst then turns that into HN00. The day letter N
    // survives both steps.
    code = ParameterCode::afterMonth(code, 10);
    EXPECT_EQ(code, QStringLiteral("ON10"));
    code = ParameterCode::afterSeason(code, 3);
    EXPECT_EQ(code, QStringLiteral("HN00"));
    // A day period replaces the second letter only and leaves season and month as they are.
    code = ParameterCode::afterDayPeriod(code, 1);
    EXPECT_EQ(code, QStringLiteral("HM00"));
    code = ParameterCode::afterSeason(code, 0);
    EXPECT_EQ(code, QStringLiteral("OM00"));
    // Month 0 sets the month part back to "00" and keeps the first two letters.
    EXPECT_EQ(ParameterCode::afterMonth(QStringLiteral("ON10"), 0), QStringLiteral("ON00"));
    EXPECT_EQ(ParameterCode::afterSeason(QStringLiteral("OT00"), 4), QStringLiteral("WT00"));
    EXPECT_EQ(ParameterCode::afterDayPeriod(QStringLiteral("WO00"), 2), QStringLiteral("WT00"));
}

TEST(ParameterCode, ShortAndMalformedCodesAreTakenByPosition)
{
    // Nothing is validated or padded to four characters. With season 0 the O goes in front of the
    // lone T and no month part is added.
    EXPECT_EQ(ParameterCode::afterSeason(QStringLiteral("T"), 0), QStringLiteral("OT"));
    // A season other than 0 brings its own "00", but there is no day letter to carry over, so the
    // code has three characters.
    EXPECT_EQ(ParameterCode::afterSeason(QStringLiteral(""), 2), QStringLiteral("S00"));
    // The result fits a cut by position: the first character, the new letter, then up to two
    // characters from the end. A lone W is thus used at both ends.
    EXPECT_EQ(ParameterCode::afterDayPeriod(QStringLiteral("W"), 4), QStringLiteral("WNW"));
    EXPECT_EQ(ParameterCode::afterMonth(QStringLiteral("X"), 3), QStringLiteral("O03"));
    // Only the first two characters are kept, so whatever followed them is dropped along with the
    // old month.
    EXPECT_EQ(ParameterCode::afterMonth(QStringLiteral("ABCDE"), 0), QStringLiteral("AB00"));
}

TEST(ParameterCode, CoordinateTexts)
{
    // A comma counts as a point, blanks are dropped even between digits, so "1 0.5" is 10.5, and
    // reading stops at the first character that does not fit. Text without a leading number gives
    // 0, which cannot be told from a real 0.
    const struct {
        QString text;
        double value;
    } cases[] = {
        {"45.25", 45.25}, {"45,25", 45.25}, {"  51.1634 ", 51.1634}, {"", 0}, {"abc", 0},
        {"-12.5x", -12.5}, {"1 0.5", 10.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ParameterCode::coordinateValue(c.text), c.value) << c.text.toStdString();
}

TEST(ParameterCode, DayPeriodCaptions)
{
    // One date on each side of the summer time change: the same time is shown as given in January
    // and one hour later in July.
    const QDate winter(2024, 1, 15);
    const QDate summer(2024, 7, 15);
    // Seconds are cut off, not rounded: 6:41:59 still shows 06:41.
    EXPECT_EQ(ParameterCode::dayPeriodCaption("Morgen", winter, QTime(6, 41, 59)), QStringLiteral("Morgen  06:41"));
    EXPECT_EQ(ParameterCode::dayPeriodCaption("Morgen", summer, QTime(6, 41, 59)), QStringLiteral("Morgen  07:41"));
    // Summer time pushes a late night past midnight.
    EXPECT_EQ(ParameterCode::dayPeriodCaption("Nacht", summer, QTime(23, 10)), QStringLiteral("Nacht  00:10"));
    EXPECT_EQ(ParameterCode::dayPeriodCaption("Nacht", winter, QTime(0, 0)), QStringLiteral("Nacht  00:00"));

    const QStringList captions = ParameterCode::dayPeriodCaptions("10.4477", "51.1634", winter);
    // The loop below indexes four captions, so a wrong count has to end the test here.
    ASSERT_EQ(captions.size(), 4);
    const char *names[] = {"Morgen  ", "Tag  ", "Abend  ", "Nacht  "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(captions[i].startsWith(QLatin1String(names[i]))) << captions[i].toStdString();
        // Checks the shape only: the name with its two blanks, then the five characters of hh:mm.
        // The calculated times themselves are not pinned.
        EXPECT_EQ(captions[i].size(), qsizetype(qstrlen(names[i]) + 5));
    }
    // A decimal comma reads as a point.
    EXPECT_EQ(ParameterCode::dayPeriodCaptions("10,4477", "51,1634", winter), captions);
}

TEST(ParameterRecord, LoadDefaultsAndDerivations)
{
    PictureEntry e;
    e.Wallpaper = QStringLiteral("a.b.jpg");
    e.Hersteller = QStringLiteral("NIKON");
    e.Kamera = QStringLiteral("NIKON D750 ");
    e.Internet = QStringLiteral("https://example.org/p");
    // Goes in and out of load: during an import run an empty code is replaced by "OO00" for the
    // pictures that follow, while outside one it stays untouched.
    QString last;
    ParameterRecord::Loaded l = ParameterRecord::load(e, false, last);
    EXPECT_FALSE(l.close);
    EXPECT_EQ(l.boxes.Parameter, QStringLiteral("OO00"));
    EXPECT_TRUE(last.isEmpty());
    // The info text is the file name up to its last dot, so the inner dot of "a.b.jpg" stays.
    EXPECT_EQ(l.boxes.Info, QStringLiteral("a.b"));
    EXPECT_EQ(l.boxes.Kamera, QStringLiteral("D750"));
    EXPECT_EQ(l.boxes.Datum, ParameterRecord::NoDate);
    EXPECT_EQ(l.online, QStringLiteral("Online: Foto"));

    // During an import run the code last confirmed, "OO00" when there is none.
    l = ParameterRecord::load(e, true, last);
    EXPECT_EQ(last, QStringLiteral("OO00"));
    last = QStringLiteral("WT00");
    EXPECT_EQ(ParameterRecord::load(e, true, last).boxes.Parameter, QStringLiteral("WT00"));
    // A code of the entry's own goes before the one last confirmed.
    e.Parameter = QStringLiteral("SM06");
    EXPECT_EQ(ParameterRecord::load(e, true, last).boxes.Parameter, QStringLiteral("SM06"));

    // An entry with nothing filled in asks the caller to close.
    EXPECT_TRUE(ParameterRecord::load(PictureEntry(), false, last).close);
}

TEST(ParameterRecord, LoadTables)
{
    EXPECT_EQ(ParameterRecord::infoFromName("noDot"), QString());
    // The maker is removed wherever it occurs, not just at the front, and the blanks left around
    // the model are trimmed.
    EXPECT_EQ(ParameterRecord::cameraWithoutMaker("Canon EOS Canon", "Canon"), QStringLiteral("EOS"));
    EXPECT_EQ(ParameterRecord::cameraWithoutMaker(" X100 ", "Fuji"), QStringLiteral("X100"));
    EXPECT_EQ(ParameterRecord::cameraWithoutMaker(" X100 ", ""), QStringLiteral("X100"));
    for (const QString &d : {QString(), QStringLiteral("   "), ParameterRecord::EmptyDateMask})
        EXPECT_EQ(ParameterRecord::dateOrNone(d), ParameterRecord::NoDate);
    EXPECT_EQ(ParameterRecord::dateOrNone("2018:09:05 16:41:19"), QStringLiteral("2018:09:05 16:41:19"));
    // Without an address the caption stays bare even though a service name is given.
    EXPECT_EQ(ParameterRecord::onlineCaption("", "Flickr"), QStringLiteral("Online:"));
    EXPECT_EQ(ParameterRecord::onlineCaption("x", "Flickr"), QStringLiteral("Online: Flickr"));
    // The service name is not trimmed: its blank follows the one after the colon.
    EXPECT_EQ(ParameterRecord::onlineCaption("x", " "), QStringLiteral("Online:  "));
}

TEST(ParameterRecord, DateSplit)
{
    using P = ParameterRecord::DateParts;
    // The parts are cut by position and nothing is checked, so a date of zeros splits like any
    // other.
    EXPECT_EQ(ParameterRecord::splitDate("2018:09:05 16:41:19"), (P{"2018", "09", "05", "16:41:19"}));
    EXPECT_EQ(ParameterRecord::splitDate("0000:00:00 00:00:00"), (P{"0000", "00", "00", "00:00:00"}));
    // The time is the last eight characters. A shorter text is returned whole as the time, and the
    // day, which lies past its end, is empty.
    EXPECT_EQ(ParameterRecord::splitDate("2018:0"), (P{"2018", "0", "", "2018:0"}));
    EXPECT_EQ(ParameterRecord::splitDate(""), (P{"", "", "", ""}));
}

TEST(ParameterRecord, SaveReplacesWordsInTheListOnly)
{
    ParameterRecord::Boxes b;
    b.Bildname = QStringLiteral("x.jpg");
    b.Parameter = QStringLiteral("WT00");
    // The replacement respects case and must take the longer word whole: "Automatische" becomes
    // "Auto.", not "Auto.e". The lower-case spellings below stay as typed.
    b.ISO = QStringLiteral("Automatische");
    b.Belichtung = QStringLiteral("Automatisch");
    b.Programm = QStringLiteral("automatisch");
    b.BeliMod = QStringLiteral("Automatische Belichtung");
    b.Messmodus = QStringLiteral("Andere");
    b.Focusmodus = QStringLiteral("andere");
    b.Datum = QStringLiteral("2018:09:05 16:41:19");
    PictureEntry e;
    e.Wallpaper = QStringLiteral("x.jpg");
    // These two fields have no box. They are set here to show that save updates the entry in place
    // and does not reset what it does not own.
    e.checked = true;
    e.key = QStringLiteral("k");
    const ParameterRecord::Boxes before = b;
    ParameterRecord::save(b, e);
    EXPECT_EQ(b, before);
    EXPECT_EQ(e.Parameter, QStringLiteral("WT00"));
    EXPECT_EQ(e.ISO, QStringLiteral("Auto."));
    EXPECT_EQ(e.EV, QStringLiteral("Auto."));
    EXPECT_EQ(e.BelichtProg, QStringLiteral("automatisch"));
    EXPECT_EQ(e.BelichtMod, QStringLiteral("Auto. Belichtung"));
    EXPECT_EQ(e.Messmodus, QStringLiteral("Highlight"));
    EXPECT_EQ(e.Focusmodus, QStringLiteral("andere"));
    EXPECT_EQ(e.Jahr, QStringLiteral("2018"));
    EXPECT_EQ(e.Monat, QStringLiteral("09"));
    EXPECT_EQ(e.Tag, QStringLiteral("05"));
    EXPECT_EQ(e.Uhrzeit, QStringLiteral("16:41:19"));
    EXPECT_TRUE(e.checked);
    EXPECT_EQ(e.key, QStringLiteral("k"));
    // "Daten vom letzten Foto" keeps the box's text, not the list's.
    EXPECT_EQ(ParameterRecord::lastPhotoOf(b).Messmodus, QStringLiteral("Andere"));

    // Panels are built from the boxes, and an empty box still gives its label with the blank after
    // it.
    const ParameterRecord::Panels p = ParameterRecord::panels(b);
    EXPECT_EQ(p.parameter, QStringLiteral("WT00"));
    EXPECT_EQ(p.bhf, QStringLiteral("Bhf: "));
    EXPECT_EQ(p.breite, QStringLiteral("B "));
}

TEST(ParameterRecord, APlaceIsAddedOnlyWhenTyped)
{
    const QStringList known{"Kassel"};
    EXPECT_TRUE(ParameterRecord::addsPlace("Erfurt", true, known));
    // The comparison with the known places respects case, so another spelling counts as a new
    // place. Text, the typed flag and an unknown name are all needed; the checks below drop one at
    // a time.
    EXPECT_TRUE(ParameterRecord::addsPlace("KASSEL", true, known));
    EXPECT_FALSE(ParameterRecord::addsPlace("Kassel", true, known));
    EXPECT_FALSE(ParameterRecord::addsPlace("Erfurt", false, known));
    EXPECT_FALSE(ParameterRecord::addsPlace("", true, known));
}
