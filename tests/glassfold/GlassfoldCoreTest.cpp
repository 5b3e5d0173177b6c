// The viewer's logic without windows: command line, status texts, layout, settings.
#include <QLocale>
#include <gtest/gtest.h>
#include <map>

#include "glassfold/core/GlassfoldCommandLine.h"
#include "glassfold/core/GlassfoldLayout.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/core/StatusTexts.h"
#include "platform/SettingsStore.h"
#include "QtPrinters.h"
#include "fakes/MemorySettingsStore.h"

using GlassfoldCommandLine::parse;

namespace {

// Fixed locales, so the decimal sign in the expected texts does not depend on the machine.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

}  // namespace

// parse splits the arguments into folder, name and five option fields. It asks the given function
// whether a path exists, so the cases need no files on disk.
TEST(GlassfoldCommandLine, PathAndFields)
{
    const QString picture = QStringLiteral("/home/anna/Meine Bilder/a b.jpg");
    // Blanks and quotes are part of a name: never taken off one that is there.
    const QString odd = QStringLiteral("/home/anna/Meine Bilder/ \"c\" .jpg ");
    // Exactly two files exist. That decides how the rest is read: quotes come off and a joined
    // tail is split only where an existing file is found that way.
    const auto exists = [&](const QString &path) { return path == picture || path == odd; };
    struct Case
    {
        QStringList args;
        QString folder, name, fields;  // fields joined by "|"
        // False for no argument and for an empty first one.
        bool given;
    };
    // The options are split at slashes and trimmed, and a sixth field is dropped: " 5 /
    // 500/1/0/1/9" gives 5, 500, 1, 0, 1. Fewer fields leave the rest empty. Where no leading part
    // exists, as in "/nowhere/x.jpg/5/300", the last slash alone separates the folder
    // "/nowhere/x.jpg/5/" from the name "300".
    const Case cases[] = {
        {{}, {}, {}, QStringLiteral("||||"), false},
        {{QStringLiteral("")}, {}, {}, QStringLiteral("||||"), false},
        {{picture}, QStringLiteral("/home/anna/Meine Bilder/"), QStringLiteral("a b.jpg"), QStringLiteral("||||"), true},
        {{QStringLiteral("\"") + picture + QStringLiteral("\"")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral("a b.jpg"), QStringLiteral("||||"), true},
        {{picture, QStringLiteral(" 5 / 500/1/0/1/9")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral("a b.jpg"), QStringLiteral("5|500|1|0|1"), true},
        {{picture, QStringLiteral("5/300")}, QStringLiteral("/home/anna/Meine Bilder/"), QStringLiteral("a b.jpg"),
         QStringLiteral("5|300|||"), true},
        // The old joined form, split only behind an existing file.
        {{picture + QStringLiteral("/5/300/1/0/1")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral("a b.jpg"), QStringLiteral("5|300|1|0|1"), true},
        {{picture + QStringLiteral("/")}, QStringLiteral("/home/anna/Meine Bilder/"), QStringLiteral("a b.jpg"),
         QStringLiteral("||||"), true},
        {{QStringLiteral("/nowhere/x.jpg/5/300")}, QStringLiteral("/nowhere/x.jpg/5/"), QStringLiteral("300"),
         QStringLiteral("||||"), true},
        {{QStringLiteral("a.jpg")}, QString(), QStringLiteral("a.jpg"), QStringLiteral("||||"), true},
        {{odd}, QStringLiteral("/home/anna/Meine Bilder/"), QStringLiteral(" \"c\" .jpg "), QStringLiteral("||||"),
         true},
        {{odd, QStringLiteral("5/300")}, QStringLiteral("/home/anna/Meine Bilder/"), QStringLiteral(" \"c\" .jpg "),
         QStringLiteral("5|300|||"), true},
        {{odd + QStringLiteral("/5/300/1/0/1")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral(" \"c\" .jpg "), QStringLiteral("5|300|1|0|1"), true},
        {{QStringLiteral("\"") + picture + QStringLiteral("/5/300\"")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral("a b.jpg"), QStringLiteral("5|300|||"), true},
        // A name that is not there stays as given, for the window to say so.
        {{QStringLiteral("/home/anna/Meine Bilder/ a b.jpg")}, QStringLiteral("/home/anna/Meine Bilder/"),
         QStringLiteral(" a b.jpg"), QStringLiteral("||||"), true},
        {{QStringLiteral("/home/anna/\"x\".jpg")}, QStringLiteral("/home/anna/"), QStringLiteral("\"x\".jpg"),
         QStringLiteral("||||"), true},
    };
    for (const Case &c : cases) {
        const auto p = parse(c.args, exists);
        // The arguments joined by "#" name the failing case in the output.
        const QString what = c.args.join(u'#');
        EXPECT_EQ(p.given, c.given) << what.toStdString();
        EXPECT_EQ(p.AktuellerPfad, c.folder) << what.toStdString();
        EXPECT_EQ(p.AktuellerDateiname, c.name) << what.toStdString();
        // Joined in the same order as the fields of the joined command line form.
        EXPECT_EQ(QStringList({p.CmdIntervall, p.CmdBildwechsel, p.CmdDauerlauf, p.CmdStatusleiste, p.CmdErstesBild})
                      .join(u'|'),
                  c.fields)
            << what.toStdString();
    }
}

// fromSystem turns the raw bytes into text, leaves out the program name and reports through the
// flag whether an argument could not be decoded.
TEST(GlassfoldCommandLine, ArgumentsAsTheSystemGivesThem)
{
    struct Case
    {
        QByteArray first;
        QString decoded;
        bool undecodable;
    };
    // A blank and a quote arrive untouched, and valid UTF-8 is decoded. The single byte e4 is not
    // valid UTF-8, so it sets the flag.
    const Case cases[] = {
        {QByteArray(" a\".jpg"), QStringLiteral(" a\".jpg"), false},
        {QByteArray("/b/\xc3\xa4 x.png"), QStringLiteral("/b/\u00e4 x.png"), false},
        {QByteArray("/b/\xe4 x.png"), {}, true},  // Latin-1 bytes: no text names them again
    };
    for (const Case &c : cases) {
        const char *argv[] = {"glassfold", c.first.constData(), "5/500/1/0/1"};
        // Starts as the opposite of what is expected, so a call that leaves the flag alone fails.
        bool undecodable = !c.undecodable;
        const QStringList arguments = GlassfoldCommandLine::fromSystem(3, argv, &undecodable);
        EXPECT_EQ(undecodable, c.undecodable) << c.first.toStdString();
        // An argument that cannot be decoded still keeps its place, so the options remain the
        // second entry.
        ASSERT_EQ(arguments.size(), 2);
        if (!c.undecodable) {
            EXPECT_EQ(arguments[0], c.decoded);
        }
        EXPECT_EQ(arguments[1], QStringLiteral("5/500/1/0/1"));
    }
    // With the program name alone nothing remains, and the flag, true beforehand, has to be set
    // back to false.
    const char *alone[] = {"glassfold"};
    bool undecodable = true;
    EXPECT_TRUE(GlassfoldCommandLine::fromSystem(1, alone, &undecodable).isEmpty());
    EXPECT_FALSE(undecodable);
}

TEST(GlassfoldStatusTexts, KBMB)
{
    // The unit changes at 1000 and 1000000, but the division is by 1024 and 1048576, rounded to
    // whole numbers: 1000 bytes are 0.98 and read "1 KB", 999999 bytes are 976.6 and read "977
    // KB". Each text ends in two blanks.
    const std::pair<double, const char *> cases[] = {
        {0, "0 Byte  "},        {999, "999 Byte  "},    {1000, "1 KB  "},    {1536, "2 KB  "},
        {999999, "977 KB  "},   {1000000, "1 MB  "},    {5000000, "5 MB  "}, {1572864, "2 MB  "},
    };
    for (const auto &[size, text] : cases)
        EXPECT_EQ(StatusTexts::KBMB(size), QString::fromLatin1(text)) << size;
}

TEST(GlassfoldStatusTexts, DateiDatum)
{
    // The date is taken from the 14 characters in front of a four-character ending and only
    // rearranged. With ".jpeg" that window slips by one and takes in the dot, so the result is
    // empty. A blank or a dot among the digits and a name that is too short give an empty text as
    // well.
    const std::pair<const char *, const char *> cases[] = {
        {"Bild_20230415183005.jpg", "15.04.2023 18:30:05"},
        {"20231399250000.png", "99.13.2023 25:00:00"},  // values are not checked
        {"IMG_1234.jpg", ""},
        {"20230415183005.jpeg", ""},
        {"Bild_2023041518 005.jpg", ""},
        {"Bild_2023041518.005.jpg", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const auto &[name, text] : cases)
        EXPECT_EQ(StatusTexts::DateiDatum(QString::fromLatin1(name)), QString::fromLatin1(text)) << name;
}

// quotient divides and writes the result with the decimal sign of the locale but without a group
// separator, so 12345 stays "12345". A zero divisor cannot be divided by: the text comes back as
// it was, only trimmed.
TEST(GlassfoldStatusTexts, QuotientAndExposure)
{
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral("28/10"), German), QStringLiteral("2,8"));
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral("28/10"), English), QStringLiteral("2.8"));
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral("45/10"), German), QStringLiteral("4,5"));
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral("50/1"), German), QStringLiteral("50"));
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral("12345/1"), German), QStringLiteral("12345"));
    EXPECT_EQ(StatusTexts::quotient(QStringLiteral(" 5/0 "), German), QStringLiteral("5/0"));
    EXPECT_EQ(StatusTexts::quotient(QString(), German), QString());
    // Under one second the exposure reads "1/n", never a cut "0,000".
    const std::pair<const char *, const char *> exposures[] = {
        {"1/250", "1/250"}, {"10/2500", "1/250"}, {"1/3", "1/3"},   {"1/4000", "1/4000"}, {"3/10", "1/3"},
        {"1/1", "1"},       {"2/1", "2"},         {"15/10", "1,5"}, {"30/1", "30"},       {"1/0", "1/0"},
        {"", ""},
    };
    // Under one second the value is turned over and rounded: 10/2500 gives 1/250, and 3/10 gives
    // 1/3 from 3.33. From one second on it is a plain quotient, so 15/10 reads "1,5". A zero
    // divisor leaves the text unchanged.
    for (const auto &[value, text] : exposures)
        EXPECT_EQ(StatusTexts::exposure(QString::fromLatin1(value), German), QString::fromLatin1(text)) << value;
}

TEST(GlassfoldStatusTexts, WordTables)
{
    // The words are looked up by exact text, so "05" finds nothing although "5" does, and a value
    // outside the table gives an empty word.
    const std::map<QString, QString> metering{{"0", "Unbekannt"}, {"1", "Durchschnitt"}, {"2", "Mitte"},
                                              {"3", "Spot"},      {"4", "Multispot"},    {"5", "All"},
                                              {"6", "Teilweise"}, {"255", "andere"},     {"7", ""},
                                              {"05", ""},         {"", ""}};
    for (const auto &[value, word] : metering)
        EXPECT_EQ(StatusTexts::meteringWord(value), word) << value.toStdString();
    // A table of its own, in which "0" is written small, unlike in the metering words.
    const std::map<QString, QString> program{{"0", "unbekannt"}, {"1", "Manuell"}, {"2", "Standard"},
                                             {"3", "Blende"},    {"4", "Zeit"},    {"5", "Kreativ"},
                                             {"6", "Sport"},     {"7", "Portrait"}, {"8", "Landschaft"},
                                             {"9", ""},          {"", ""}};
    for (const auto &[value, word] : program)
        EXPECT_EQ(StatusTexts::programWord(value), word) << value.toStdString();
}

TEST(GlassfoldStatusTexts, ExifLine)
{
    // Numbers and texts are mixed on purpose, since exifLine has to turn both into text. The 9 for
    // the program is not in the word table.
    const std::map<int, QVariant> tags{{271, QStringLiteral("Canon ")}, {272, QStringLiteral("EOS 5D")},
                                       {36867, QStringLiteral("2023:04:15 18:30:05")}, {34855, 200},
                                       {33437, QStringLiteral("28/10")},  {33434, QStringLiteral("1/250")},
                                       {37386, QStringLiteral("50/1")},   {37383, 5},
                                       {34850, 9}};
    // A tag that is absent gives an invalid QVariant; asking the map directly would throw.
    const auto tag = [&](int t) { return tags.count(t) ? tags.at(t) : QVariant(); };
    // The exposure keeps its "1/250" form here, where the full-screen line shows only the 250. The
    // program without a word leaves its label bare.
    EXPECT_EQ(StatusTexts::exifLine(tag, German),
              QStringList({QStringLiteral("Kamera: Canon"), QStringLiteral(" Modell: EOS 5D"),
                           QStringLiteral(" Datum: 2023:04:15 18:30:05"), QStringLiteral("ISO: 200"),
                           QStringLiteral("Blende: 2,8"), QStringLiteral("Verschlusszeit: 1/250"),
                           QStringLiteral("Brennweite: 50"), QStringLiteral("Messmodus: All"),
                           QStringLiteral("Programm: ")}));
    // A picture without EXIF data: the labels alone.
    EXPECT_EQ(StatusTexts::exifLine([](int) { return QVariant(); }, German),
              QStringList({QStringLiteral("Kamera: "), QStringLiteral(" Modell: "), QStringLiteral(" Datum: "),
                           QStringLiteral("ISO: "), QStringLiteral("Blende: "), QStringLiteral("Verschlusszeit: "),
                           QStringLiteral("Brennweite: "), QStringLiteral("Messmodus: "), QStringLiteral("Programm: ")}));
}

TEST(GlassfoldStatusTexts, ExifLineShowsATextUpToItsZeroCharacter)
{
    // Big-endian files keep the closing zero byte in a text value.
    const QString nul(QChar(0));
    // The text is cut at the first zero character and trimmed afterwards: " Canon ", a zero and
    // "rest" give "Canon". A zero in front leaves nothing but the label. The panel is the position
    // of that tag's text in the line.
    const struct
    {
        int tag, panel;
        QString value, shown;
    } cases[] = {
        {271, 0, "Canon" + nul, "Kamera: Canon"},
        {272, 1, "EOS 5D" + nul, " Modell: EOS 5D"},
        {36867, 2, "2023:07:14 10:14:00" + nul, " Datum: 2023:07:14 10:14:00"},
        {271, 0, " Canon " + nul + "rest", "Kamera: Canon"},
        {271, 0, nul + "Canon", "Kamera: "},
        {271, 0, "Canon", "Kamera: Canon"},
    };
    for (const auto &c : cases) {
        // Only the tag under test has a value, so the panel checked cannot be filled from another
        // one.
        const auto line = StatusTexts::exifLine([&](int t) { return t == c.tag ? QVariant(c.value) : QVariant(); },
                                                German);
        EXPECT_EQ(line[c.panel], c.shown) << c.value.toStdString();
    }
}

TEST(GlassfoldLayout, SplitterLimits)
{
    // W = 9000: the bar may stand strictly between 3000 and 8500.
    const int splitterLeft = 5000;
    // The drag offset is added to the bar's position: 5000 - 2000 is 3000, on the limit and
    // refused, while 3001 is accepted. At the other end 8499 passes and 8500 does not. Halves go
    // to the even number: 5000.5 becomes 5000 and 5001.5 becomes 5002.
    const std::pair<double, std::optional<int>> moves[] = {
        {-2000, std::nullopt}, {-1999, 3001}, {3499, 8499}, {3500, std::nullopt}, {0.5, 5000}, {1.5, 5002},
    };
    for (const auto &[x, left] : moves)
        EXPECT_EQ(GlassfoldLayout::dragBarLeft(splitterLeft, x, 9000), left) << x;
    // The bar is 20 wide, so the list starts at 6020 and gets the remaining 2980.
    const auto d = GlassfoldLayout::drop(6000, 9000);
    EXPECT_EQ(d.listWidth, 9000 - 6000 - 20);
    EXPECT_EQ(d.listLeft, 6020);
    // The list keeps its width of 3525 at the right edge: 9000 - 3525 is 5475, and the bar stands
    // 20 before it. The height is what the two last arguments leave: 6000 - 270 - 315 is 5415.
    const auto r = GlassfoldLayout::sizesAfterResize(9000, 6000, 3525, 270, 315);
    EXPECT_EQ(r.listLeft, 5475);
    EXPECT_EQ(r.splitterLeft, 5455);
    EXPECT_EQ(r.listHeight, 5415);
    // 500 - 270 - 315 is below zero, so no height is given.
    EXPECT_EQ(GlassfoldLayout::sizesAfterResize(9000, 500, 3525, 270, 315).listHeight, std::nullopt);
}

// read takes each value from the store and falls back to a default where the key is missing. It
// returns a snapshot, so it is called again after every change to the store.
TEST(GlassfoldWindowSettings, FirstStartDefaultsAndFixedGeometry)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(QStringLiteral("Glassfold"));
    auto s = GlassfoldWindowSettings::read(store, QStringLiteral("/prog/"));
    EXPECT_EQ(s.WindowState, 0);
    // Without a saved path both folders start as the one passed in.
    EXPECT_EQ(s.Pfad, QStringLiteral("/prog/"));
    EXPECT_EQ(s.BMPpfad, QStringLiteral("/prog/"));
    // Twenty places, each marked "leer", while the ten folder places below start as empty texts.
    EXPECT_EQ(s.Bildbearbeitung, QStringList(20, QStringLiteral("leer")));
    EXPECT_EQ(s.Verzeichnispfad, QStringList(10, QString()));
    EXPECT_EQ(s.Bilderanzahl, 12);
    EXPECT_EQ(s.Bilderrahmen, 1);
    EXPECT_EQ(s.Bilderrahmen3D, 1);
    EXPECT_FALSE(s.FormStartFix);
    EXPECT_EQ(s.height, 8250);
    EXPECT_EQ(s.width, 11000);
    EXPECT_EQ(s.top, 100);
    EXPECT_EQ(s.left, 100);
    EXPECT_TRUE(s.FensterZentriert);
    EXPECT_EQ(s.FontName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(s.FontSize, 10);
    EXPECT_EQ(s.FontBold, false);
    EXPECT_EQ(s.ForeColor, 0xAEAEAEu);
    EXPECT_EQ(s.Hintergrundfarbe, 0x191919u);
    EXPECT_EQ(s.filBilderWidth, 3525);

    // Two left positions are stored. While FormStartFix is off the first one, 300, counts and the
    // 700 is ignored.
    store.setValue(QStringLiteral("GlassfoldFormLeft"), QStringLiteral("300"));
    store.setValue(QStringLiteral("FormFixLeft"), QStringLiteral("700"));
    // Settings are text and may carry a decimal comma, which has to be read as 9.75.
    store.setValue(QStringLiteral("FontSize"), QStringLiteral("9,75"));
    // A value that is no number gives nullopt, unlike a missing key, which gives the default of
    // 12.
    store.setValue(QStringLiteral("Bilderanzahl"), QStringLiteral("viele"));
    store.setValue(QStringLiteral("Pfad"), QStringLiteral("/bilder/"));
    s = GlassfoldWindowSettings::read(store, QStringLiteral("/prog/"));
    EXPECT_EQ(s.left, 300);
    EXPECT_EQ(s.FontSize, 9.75);
    EXPECT_EQ(s.Bilderanzahl, std::nullopt);  // the page size keeps its value
    // With no value of its own this path follows the saved Pfad.
    EXPECT_EQ(s.BMPpfad, QStringLiteral("/bilder/"));
    // Switches to the fixed geometry: left becomes the stored 700, and top, for which nothing is
    // stored, keeps its default of 100.
    store.setValue(QStringLiteral("FormStartFix"), QStringLiteral("true"));
    s = GlassfoldWindowSettings::read(store, QStringLiteral("/prog/"));
    EXPECT_TRUE(s.FormStartFix);
    EXPECT_EQ(s.left, 700);
    EXPECT_EQ(s.top, 100);
}
