/*
 * Checks how report rows become the twelve texts of the camera panel and the paths of a camera and
 * a lens picture. Rows come from a report fixture read through TagList, or are written by hand
 * where order, missing tags or groups matter. Kamera() turns them into a fill whose labels are
 * addressed by index, so the order of the expected lists counts: 0 is the f-number, 2 the focal
 * line, 5 the camera line. DATEIZEICHEN() and makerAddress() are also checked alone, the latter
 * taking a camera line and giving a web address.
 */
#include <gtest/gtest.h>

#include "tagscope/core/TagList.h"
#include "tagscope/core/TagscopeCameraPanel.h"
#include "TestSupport.h"

namespace {

// Drops the ok flag of read(): an unreadable fixture gives no rows and shows up as failed label
// checks.
QList<TagRow> fixtureRows(const char *name)
{
    return TagList::read(TestSupport::fixture(QString::fromLatin1(name))).rows;
}

// Sets tag and value only, so the row carries no group name. Values are passed with the leading
// blank a report has after its colon. UTF-8 is needed for tags such as "Gerätehersteller".
TagRow row(const char *tag, const char *value)
{
    return TagRow{QString::fromUtf8(tag), QString::fromUtf8(value)};
}

}  // namespace

TEST(TagscopeCameraPanel, EnglishReportFillsEveryLabel)
{
    const auto fill = TagscopeCameraPanel::Kamera(fixtureRows("tagscope/IMG_0815_en.txt"), QStringLiteral("/prog/"));
    // The third text joins three rows: focal length 35.0 mm, factor 1.6 and the 35 mm length of
    // 56.
    const TagscopeCameraPanel::Labels expected = {
        QStringLiteral("f/5.6"), QStringLiteral("1/250 sec"), QStringLiteral("35.0 mm x 1.6 = 56 mm KB"),
        QStringLiteral("200"), QStringLiteral("EF-S 18-55mm"), QStringLiteral("Canon EOS 80D"),
        QStringLiteral("Multi-segment"), QStringLiteral("-0.3 EV"), QStringLiteral("Program AE"),
        QStringLiteral("Auto"), QStringLiteral("Auto"), QStringLiteral("11.65 m"),
    };
    for (int i = 0; i < TagscopeCameraPanel::LabelCount; ++i)
        EXPECT_EQ(fill.labels[size_t(i)], expected[size_t(i)]) << "lblExif(" << i << ")";
    // The file name joins maker and model in full, "Canon" and "Canon EOS 80D", although the label
    // names the maker once.
    EXPECT_EQ(fill.cameraPicture, QStringLiteral("/prog/Canon Canon EOS 80D.jpg"));
    EXPECT_EQ(fill.lensPicture, QStringLiteral("/prog/EF-S 18-55mm.jpg"));
}

TEST(TagscopeCameraPanel, GermanReportFillsEveryLabel)
{
    // The folder comes without its closing slash here and with one in the English test; both must
    // give the same picture path.
    const auto fill = TagscopeCameraPanel::Kamera(fixtureRows("tagscope/IMG_0815_de.txt"), QStringLiteral("/prog"));
    EXPECT_EQ(fill.labels[5], QStringLiteral("Canon EOS 80D"));
    EXPECT_EQ(fill.labels[4], QStringLiteral("EF-S 18-55mm"));
    // The first "Brennweite" only; the composite one with its 35 mm note is passed over.
    EXPECT_EQ(fill.labels[2], QStringLiteral("35.0 mm x 1.6 = 56 mm KB"));
    EXPECT_EQ(fill.labels[1], QStringLiteral("1/250 sec"));
    EXPECT_EQ(fill.labels[0], QStringLiteral("f/5.6"));
    EXPECT_EQ(fill.labels[9], QStringLiteral("Automatische Belichtung"));
    EXPECT_EQ(fill.labels[10], QStringLiteral("Automatisch"));
    EXPECT_EQ(fill.labels[11], QStringLiteral("11.65 m"));
    EXPECT_EQ(fill.cameraPicture, QStringLiteral("/prog/Canon Canon EOS 80D.jpg"));
}

// A maker alone does not identify a camera, so neither the line nor a picture path is made from
// it.
TEST(TagscopeCameraPanel, MakerWithoutModelLeavesTheLineEmpty)
{
    const auto fill = TagscopeCameraPanel::Kamera({row("Make          ", " Canon")}, QStringLiteral("/prog/"));
    EXPECT_EQ(fill.labels[5], QString());
    EXPECT_EQ(fill.cameraPicture, QString());
    EXPECT_EQ(fill.lensPicture, QString());
    for (const QString &label : fill.labels)
        EXPECT_EQ(label, QString());  // a fill shows these rows' values only
}

// The f-number wins over the aperture value whichever comes first; the maker is found
// wherever its row stands; without a 35 mm length the focal line ends at the factor.
TEST(TagscopeCameraPanel, RowOrderDoesNotDecideTheCameraLine)
{
    struct Case {
        QList<TagRow> rows;
        int label;
        const char *text;
    };
    // The 35 mm length is read from its row, not calculated: 4.6 x 7.5 is 34.5, but the line ends
    // in the row's 35. The cases with German tag names show that both languages lead to the same
    // labels.
    const Case cases[] = {
        {{row("F Number", " 2.4"), row("Aperture Value", " 2.8")}, 0, "f/2.4"},
        {{row("Aperture Value", " 2.8"), row("F Number", " 2.4")}, 0, "f/2.4"},
        {{row("F-Wert", " 2.4"), row("Blende", " 2.8")}, 0, "f/2.4"},
        {{row("Aperture Value", " 2.8")}, 0, "f/2.8"},
        {{row("Camera Model Name", " XT912"), row("Make", " Motorola")}, 5, "Motorola XT912"},
        {{row("Kameramodell", " XT912"), row("Gerätehersteller", " Motorola")}, 5, "Motorola XT912"},
        {{row("Focal Length", " 35.0 mm"), row("Scale Factor To 35 mm Equivalent", " 1.0")}, 2, "35.0 mm x 1.0"},
        {{row("Focal Length", " 4.6 mm"), row("Scale Factor To 35 mm Equivalent", " 7.5"),
          row("Focal Length In 35mm Format", " 35 mm")},
         2, "4.6 mm x 7.5 = 35 mm KB"},
        {{row("Focal Length", " 4.6 mm")}, 2, "4.6 mm"},
    };
    for (const Case &c : cases) {
        const auto fill = TagscopeCameraPanel::Kamera(c.rows, QStringLiteral("/p/"));
        EXPECT_EQ(fill.labels[size_t(c.label)], QString::fromUtf8(c.text)) << c.text;
    }
    // The picture path has to put the maker first as well, even when the model's row comes before
    // it.
    const auto modelFirst =
        TagscopeCameraPanel::Kamera({row("Camera Model Name", " XT912"), row("Make", " Motorola")}, QStringLiteral("/p/"));
    EXPECT_EQ(modelFirst.cameraPicture, QStringLiteral("/p/Motorola XT912.jpg"));
}

TEST(TagscopeCameraPanel, ModelNameGivesAFileNameWithoutForbiddenCharacters)
{
    const auto fill = TagscopeCameraPanel::Kamera({row("Make", " OLYMPUS"), row("Camera Model Name", " E-M5 Mark II/III: \"x\"")},
                                          QStringLiteral("/prog/"));
    // The label shows the name as the camera wrote it; only the file name loses characters.
    EXPECT_EQ(fill.labels[5], QStringLiteral("OLYMPUS E-M5 Mark II/III: \"x\""));
    // Forbidden characters are removed, not replaced, so "II/III" closes up to "IIIII" and the
    // quotes around x vanish.
    EXPECT_EQ(fill.cameraPicture, QStringLiteral("/prog/OLYMPUS E-M5 Mark IIIII x.jpg"));
}

TEST(TagscopeCameraPanel, FirstFocalLengthAndTheCropLine)
{
    // The focal length occurs twice, and the second one has a note in brackets. Taking the last
    // one would put that note into the middle of the line, before the factor 1.5.
    const QList<TagRow> rows = {
        row("Focal Length", " 50.0 mm"),
        row("Focal Length In 35mm Format", " 75 mm"),
        row("Focal Length", " 50.0 mm (35 mm equivalent: 75.0 mm)"),
        row("Scale Factor To 35 mm Equivalent", " 1.5"),
    };
    EXPECT_EQ(TagscopeCameraPanel::Kamera(rows, QString()).labels[2], QStringLiteral("50.0 mm x 1.5 = 75 mm KB"));
}

// Takes out the nine characters that Windows forbids in file names and leaves blanks alone; an
// empty name stays empty.
TEST(TagscopeCameraPanel, Dateizeichen)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"Canon EOS 80D", "Canon EOS 80D"},
        {"a\\b/c|d:e*f?g\"h<i>j", "abcdefghij"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagscopeCameraPanel::DATEIZEICHEN(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The first word in lower case becomes the host name, and "Fuji" is mapped to fujifilm. A hyphen
// may stay, but a dot, slash, at sign, colon, bracket or umlaut gives no address at all, because
// the text comes from the picture and must not choose any host it likes.
TEST(TagscopeCameraPanel, MakerLinkTakesOnlyPlainWords)
{
    struct Case { const char *line; const char *address; };
    const Case cases[] = {
        {"Canon Canon EOS 80D", "https://www.canon.com"},
        {"NIKON CORPORATION NIKON D850", "https://www.nikon.com"},
        {"Fuji X-T3", "https://www.fujifilm.com"},
        {"FUJIFILM X-T3", "https://www.fujifilm.com"},
        {"Sony-Ericsson K800i", "https://www.sony-ericsson.com"},
        {"Canon", ""},                   // no blank: no word
        {"", ""},
        {"evil.example/x?y Model", ""},
        {"a@b Model", ""},
        {"Könica Model", ""},
        {"javascript:alert(1) Model", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagscopeCameraPanel::makerAddress(QString::fromUtf8(c.line)), QString::fromUtf8(c.address)) << c.line;
}

// Maker notes repeat many labels with values of their own; the standard groups win, and
// the maker line names the maker once.
TEST(TagscopeCameraPanel, MakerNotesOnlyFillWhatTheStandardGroupsLack)
{
    const auto fill = TagscopeCameraPanel::Kamera(fixtureRows("tagscope/Nikon_D750_en.txt"), QStringLiteral("/prog/"));
    // The repeated "Manual" stands for three separate labels, 8 to 10, so a mix-up among them
    // would not show here; the Canon fixtures cover that better.
    const TagscopeCameraPanel::Labels expected = {
        QStringLiteral("f/0.64"), QStringLiteral("1/125 sec"), QStringLiteral("50.0 mm x 1.0 = 50 mm KB"),
        QStringLiteral("100"), QStringLiteral("AF-S Nikkor 50mm f/1.8G"), QStringLiteral("NIKON D750"),
        QStringLiteral("Multi-segment"), QStringLiteral("0 EV"), QStringLiteral("Manual"),
        QStringLiteral("Manual"), QStringLiteral("Manual"), QStringLiteral("13.72 m"),
    };
    for (int i = 0; i < TagscopeCameraPanel::LabelCount; ++i)
        EXPECT_EQ(fill.labels[size_t(i)], expected[size_t(i)]) << "lblExif(" << i << ")";
    EXPECT_EQ(fill.cameraPicture, QStringLiteral("/prog/NIKON CORPORATION NIKON D750.jpg"));
    // The address is made from the shortened line: the first word of "NIKON D750" is enough.
    EXPECT_EQ(TagscopeCameraPanel::makerAddress(fill.labels[5]), QStringLiteral("https://www.nikon.com"));

    // What no standard group has comes from the maker notes.
    const auto lensOnlyInMakerNotes = TagscopeCameraPanel::Kamera(
        {TagRow{QStringLiteral("ISO"), QStringLiteral(" 100"), false, false, QStringLiteral("ExifIFD")},
         TagRow{QStringLiteral("ISO"), QStringLiteral(" 0"), false, false, QStringLiteral("Nikon")},
         TagRow{QStringLiteral("Lens ID"), QStringLiteral(" Nikkor"), false, false, QStringLiteral("Nikon")}},
        QString());
    // Both ISO rows have the same tag, and the ExifIFD value of 100 must not be overwritten by the
    // later 0 from the Nikon group.
    EXPECT_EQ(lensOnlyInMakerNotes.labels[3], QStringLiteral("100"));
    // No other group has a lens here, so the Nikon row is used.
    EXPECT_EQ(lensOnlyInMakerNotes.labels[4], QStringLiteral("Nikkor"));
}

// The maker is left out of the line when the model already starts with the maker's first word; the
// picture's file name keeps both.
TEST(TagscopeCameraPanel, TheMakerLineNamesTheMakerOnce)
{
    struct Case {
        const char *make;
        const char *model;
        const char *line;
        const char *picture;
    };
    // "Canonet" begins with the letters of "Canon" but is a different word, so the maker stays.
    // "NIKON CORPORATION" shares just its first word with the model and is still dropped. An empty
    // maker must leave no blank in front of the model, neither in the line nor in the file name.
    const Case cases[] = {
        {"GoPro", "HERO6 Black", "GoPro HERO6 Black", "/p/GoPro HERO6 Black.jpg"},
        {"Canon", "Canon EOS 80D", "Canon EOS 80D", "/p/Canon Canon EOS 80D.jpg"},
        {"NIKON CORPORATION", "NIKON D750", "NIKON D750", "/p/NIKON CORPORATION NIKON D750.jpg"},
        {"Canon", "Canonet", "Canon Canonet", "/p/Canon Canonet.jpg"},
        {"", "HERO6 Black", "HERO6 Black", "/p/HERO6 Black.jpg"},
    };
    // The rows are written out because row() sets no group, and the groups decide here. With an
    // empty maker the value is a single blank.
    for (const Case &c : cases) {
        // The maker note's model row again, as a GoPro writes it.
        const QList<TagRow> rows = {
            TagRow{QStringLiteral("Make"), u' ' + QString::fromUtf8(c.make), false, false, QStringLiteral("IFD0")},
            TagRow{QStringLiteral("Camera Model Name"), u' ' + QString::fromUtf8(c.model), false, false,
                   QStringLiteral("IFD0")},
            TagRow{QStringLiteral("Camera Model Name"), u' ' + QString::fromUtf8(c.model), false, false,
                   QStringLiteral("GoPro")},
        };
        const auto fill = TagscopeCameraPanel::Kamera(rows, QStringLiteral("/p/"));
        EXPECT_EQ(fill.labels[5], QString::fromUtf8(c.line)) << c.model;
        EXPECT_EQ(fill.cameraPicture, QString::fromUtf8(c.picture)) << c.model;
    }
}
