// The editor's rules without its window: coordinates, the lookup lists' take-over and edit
// prompts, the searches and the column-width keys.
#include <gtest/gtest.h>

#include "raderuzado/core/ParameterTools.h"

using namespace ParameterTools;

// The expected code is what the box should receive: 0 where a character is dropped, otherwise a
// code to type. The comma (44) and the degree sign (176) both turn into the full stop (46), the
// same change the clean-up makes. N and E (78, 69) are dropped, while S and W (83, 87) pass,
// because those two carry the sign of the coordinate.
TEST(CoordinateBoxes, KeyFilter)
{
    struct Case
    {
        int code;
        int result;
    };
    const Case cases[] = {
        {44, 46},  {176, 46}, {34, 0},   {39, 0},   {63, 0},   {66, 0},   {69, 0},   {78, 0},   {79, 0},
        {96, 0},   {98, 0},   {101, 0},  {108, 0},  {110, 0},  {111, 0},  {130, 0},  {132, 0},  {145, 0},
        {146, 0},  {147, 0},  {148, 0},  {180, 0},  {48, 48},  {57, 57},  {45, 45},  {43, 43},  {32, 32},
        {46, 46},  {83, 83},  {87, 87},  {76, 76},  {65, 65},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coordinateKey(c.code), c.result) << c.code;
}

TEST(CoordinateBoxes, CleanUpWhenLeft)
{
    // The degree sign and the comma become a full stop; blanks, straight quotes and the letters N,
    // E and L vanish. Minutes are not converted, the digits simply close up: 45°12'34 N gives
    // 45.1234. S and W stay, closing zeros stay, and so does the typographic quote in the last
    // row.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("45°12'34 N"), QStringLiteral("45.1234")},
        {QStringLiteral("7,6543 E"), QStringLiteral("7.6543")},
        {QStringLiteral("S 33.86"), QStringLiteral("S33.86")},
        {QStringLiteral("45°12'34\""), QStringLiteral("45.1234")},
        {QStringLiteral("12.345600N"), QStringLiteral("12.345600")},
        {QStringLiteral("45.1L"), QStringLiteral("45.1")},
        {QStringLiteral("W 8,5 ‘"), QStringLiteral("W8.5‘")},
    };
    for (const auto &[before, after] : cases)
        EXPECT_EQ(cleanCoordinate(before), after) << before.toStdString();
}

TEST(CoordinateBoxes, Paste)
{
    struct Case
    {
        QString clip;
        QString lat;
        QString lng;
    };
    // A comma can be the decimal sign or the separator, so these rows fix how the two are told
    // apart. In "45.1234,7.6543" it separates, as the numbers have full stops; in "45,1234,
    // 7,6543" only the comma before the blank separates and the other two become full stops. The
    // first number is the latitude whatever its size: "7,6543, 45,1234" is not swapped.
    const Case cases[] = {
        {QStringLiteral("45.1234, 7.6543"), QStringLiteral("45.1234"), QStringLiteral("7.6543")},
        {QStringLiteral("45.1234,7.6543"), QStringLiteral("45.1234"), QStringLiteral("7.6543")},
        {QStringLiteral("45.1234 7.6543"), QStringLiteral("45.1234"), QStringLiteral("7.6543")},
        {QStringLiteral("45,1234, 7,6543"), QStringLiteral("45.1234"), QStringLiteral("7.6543")},
        {QStringLiteral("7,6543, 45,1234"), QStringLiteral("7.6543"), QStringLiteral("45.1234")},
        {QStringLiteral("45,1234 7,6543"), QStringLiteral("45.1234"), QStringLiteral("7.6543")},
        {QStringLiteral(" -33.86 , 151.2 \n"), QStringLiteral("-33.86"), QStringLiteral("151.2")},
        {QStringLiteral("45 7"), QStringLiteral("45"), QStringLiteral("7")},
    };
    for (const Case &c : cases) {
        const std::optional<Pair> p = pastedCoordinates(c.clip);
        // ASSERT ends the test here, as reading an empty optional in the next lines would be
        // undefined.
        ASSERT_TRUE(p) << c.clip.toStdString();
        EXPECT_EQ(p->latitude, c.lat) << c.clip.toStdString();
        EXPECT_EQ(p->longitude, c.lng) << c.clip.toStdString();
    }
    // Nothing is pasted unless the clip holds exactly two numbers: one number, a word beside a
    // number, three numbers and a semicolon as separator are all refused.
    for (const QString &bad : {QString(), QStringLiteral("45.1234"), QStringLiteral("Kassel 51.3"),
                               QStringLiteral("45.1 7.6 8.1"), QStringLiteral("45.1;7.6")})
        EXPECT_FALSE(pastedCoordinates(bad)) << bad.toStdString();
    // What the copy gives, the paste takes back.
    const std::optional<Pair> back = pastedCoordinates(copiedCoordinates(QStringLiteral("45.1234"), QStringLiteral("7.6543")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->latitude, QStringLiteral("45.1234"));
    EXPECT_EQ(back->longitude, QStringLiteral("7.6543"));
}

TEST(LookupTakeOver, Rows)
{
    // Only the last two columns lose their outer blanks; place, latitude and longitude are taken
    // over as they stand. A column of mere blanks ends up empty.
    const PlaceTakeOver p =
        fromPlaceRow({QStringLiteral(" Kassel"), QStringLiteral("51.3 "), QStringLiteral(" 9.4"), QStringLiteral(" 611 "),
                      QStringLiteral("   ")});
    EXPECT_EQ(p.ort, QStringLiteral(" Kassel"));
    EXPECT_EQ(p.geoBreit, QStringLiteral("51.3 "));
    EXPECT_EQ(p.geoLang, QStringLiteral(" 9.4"));
    EXPECT_EQ(p.kbs, QStringLiteral("611"));
    EXPECT_EQ(p.bhf, QString());

    // The station goes before the place although the row holds them the other way round, and each
    // is trimmed before " - " joins them.
    const StationTakeOver s = fromStationRow({QStringLiteral("Kassel"), QStringLiteral("Wilhelmshöhe "), QString()});
    EXPECT_EQ(s.bhf, QStringLiteral("Wilhelmshöhe - Kassel"));
    EXPECT_EQ(s.kbs, QString());

    // The line number moves to the front. The third column follows after a comma only if something
    // is left of it after trimming, so a blank one leaves no loose comma.
    EXPECT_EQ(fromLineRow({QStringLiteral("Kassel–Fulda"), QStringLiteral("611"), QStringLiteral("  ")}),
              QStringLiteral("611 Kassel–Fulda"));
    EXPECT_EQ(fromLineRow({QStringLiteral("Kassel–Fulda "), QStringLiteral(" 611"), QStringLiteral("SFS")}),
              QStringLiteral("611 Kassel–Fulda, SFS"));
    // Columns one and three are joined; the empty middle column leaves no trace in the text.
    EXPECT_EQ(fromNumberRow({QStringLiteral("Kassel Hbf "), QString(), QStringLiteral(" 8000193")}),
              QStringLiteral("Kassel Hbf, 8000193"));
}

TEST(LookupTakeOver, EditPromptsAndColumns)
{
    // Folds the steps of one list into a single text such as "Ort@1|Bhf@2", so that one comparison
    // covers the prompts, their order and the column each one writes to. Columns count from 1.
    const auto prompts = [](int list) {
        QStringList out;
        for (const EditStep &s : editSteps(list))
            out.append(s.prompt + u'@' + QString::number(s.column));
        return out.join(u'|');
    };
    EXPECT_EQ(prompts(0), QStringLiteral("Ort@1|geo. Breite@2|geo. Länge@3|KBS@4|Bhf@5"));
    EXPECT_EQ(prompts(1), QStringLiteral("Ort@1|Bhf@2|KBS@3"));
    EXPECT_EQ(prompts(2), QStringLiteral("Kursbahnstrecke@1|KBS@2|Bezeichnung@3"));
    // Column 2 is skipped here, so the column cannot be worked out from the position of the step.
    EXPECT_EQ(prompts(3), QStringLiteral("Bahnhof@1|IBNR@3"));
}

TEST(EditorSearch, PlaceLookUpAndStationSearch)
{
    const QStringList places = {QStringLiteral("Bad Wildungen"), QStringLiteral("Kassel"), QStringLiteral("Kasselberg")};
    // Rows count from 1 and 0 means not found. Case is ignored, and the first hit wins: "SSE" is
    // in both Kassel and Kasselberg, and row 2 is returned. An empty search text matches the first
    // row, unless the list has none.
    EXPECT_EQ(firstRowContaining(places, QStringLiteral("SSE")), 2);
    EXPECT_EQ(firstRowContaining(places, QString()), 1);
    EXPECT_EQ(firstRowContaining(places, QStringLiteral("Erfurt")), 0);
    EXPECT_EQ(firstRowContaining({}, QString()), 0);

    const QList<QStringList> stations = {
        {QStringLiteral("Kassel"), QStringLiteral("Hbf"), QStringLiteral("611")},
        {QStringLiteral("Fulda"), QStringLiteral("Kassel-Nord"), QStringLiteral("611")},
        {QStringLiteral("Erfurt"), QStringLiteral("Hbf"), QStringLiteral("600")},
    };
    // The last argument is the row to start at, counted from 1 and itself included; 0 also starts
    // at the top. A start at 2 finds row 2 again, so searching on after a hit must begin one row
    // further. From row 3 nothing is found, because the search does not wrap round.
    EXPECT_EQ(findStation(stations, QStringLiteral("kassel"), 0), 1);
    EXPECT_EQ(findStation(stations, QStringLiteral("kassel"), 2), 2);
    EXPECT_EQ(findStation(stations, QStringLiteral("kassel"), 3), 0);
    // The line column is not searched.
    EXPECT_EQ(findStation(stations, QStringLiteral("600"), 1), 0);
}

TEST(EditorColumnWidths, SixteenKeysWithTheirDefaults)
{
    // Each list contributes one key per column, numbered from 1: 2 + 5 + 3 + 3 + 3 = 16.
    QStringList keys;
    for (const WidthList &w : widthLists())
        for (int i = 1; i <= w.columns; ++i)
            keys.append(widthKey(w, i) + u'=' + w.defaultTwips);
    EXPECT_EQ(keys, (QStringList{
                        QStringLiteral("lvwExiftoolHeaderParameter1=5000"), QStringLiteral("lvwExiftoolHeaderParameter2=5000"),
                        QStringLiteral("lvwGeoDatenHeader1=2000"),          QStringLiteral("lvwGeoDatenHeader2=2000"),
                        QStringLiteral("lvwGeoDatenHeader3=2000"),          QStringLiteral("lvwGeoDatenHeader4=2000"),
                        QStringLiteral("lvwGeoDatenHeader5=2000"),          QStringLiteral("lvwBhfHeader1=2000"),
                        QStringLiteral("lvwBhfHeader2=2000"),               QStringLiteral("lvwBhfHeader3=2000"),
                        QStringLiteral("lvwKBSHeader1=2000"),               QStringLiteral("lvwKBSHeader2=2000"),
                        QStringLiteral("lvwKBSHeader3=2000"),               QStringLiteral("lvwIBNRHeader1=2000"),
                        QStringLiteral("lvwIBNRHeader2=2000"),              QStringLiteral("lvwIBNRHeader3=2000"),
                    }));
}
