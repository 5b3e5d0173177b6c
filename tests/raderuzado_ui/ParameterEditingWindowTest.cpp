// The editor's lists, place box, coordinate boxes, caption copies, tab search, column
// widths and ExifTool import, driven as the user drives them.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "collection/LookupList.h"
#include "common/ui/modFormUtils.h"
#include "controls/CaptionTextBox.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/ui/frmParameter.h"
#include "CollectionCommandsFixture.h"
#include "ExifFakeRunner.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// The lookup lists are Windows-1252 files.
const QByteArray kGeo = "\tKassel\t51.3\t9.4\t 611 \tWilhelmsh\xF6he\r\n\tErfurt\t50.97\t11.03\t\t\r\n";

}  // namespace

// Holds what an editor needs to outlive it. SetUp lays down four small lookup lists, and open()
// then builds a frmParameter over the shared state, memory and loader. The tests queue answers in
// the seam, emit a control's signal and compare the boxes, the list rows and the raw bytes of the
// files. Emitting the signal runs the handler at once, so answers must be queued before it.
class ParameterEditing : public CollectionCommandsFixture
{
protected:
    // The lists are written before any test opens an editor. A test that needs other rows
    // overwrites a file before it calls open(), as RowsOfATakenKeyAreWrittenBack does. A failed
    // start() leaves SetUp early, and GoogleTest then skips the test body.
    void SetUp() override
    {
        CollectionCommandsFixture::SetUp();
        sampleCollection();
        ASSERT_TRUE(start());
        writeBytes(program + LookupList::GeoDaten, kGeo);
        // The blank after "Hbf" is deliberate: a double click must trim it, while an edit that is
        // given up must leave it in the file. The rows stand in the file as Kassel, Fulda, so
        // their order also shows whether a sort has run.
        writeBytes(program + LookupList::Bahnhof, "\tKassel\tHbf \t611\r\n\tFulda\tKassel-Nord\t\r\n");
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the F of "Fulda" would join \x96. Byte 0x96 is the en dash in Windows-1252, so the
        // editor shows "Kassel–Fulda".
        writeBytes(program + LookupList::KBS, "\tKassel\x96" "Fulda\t611\t  \r\n");
        writeBytes(program + LookupList::IBNR, "\tKassel Hbf\t\t8000193\r\n");
    }
    // An opened editor on "Bergsee am Mittag.jpg", its ExifTool run answered by `runner`.
    std::unique_ptr<frmParameter> open(const PictureEntry &entry = {})
    {
        // A copy, so that a test can fill in other fields and leave the name to the default.
        PictureEntry e = entry;
        if (e.Wallpaper.isEmpty())
            e.Wallpaper = QStringLiteral("Bergsee am Mittag.jpg");
        auto d = std::make_unique<frmParameter>(*state, memory, e, QPixmap(), window.get());
        // The loader must be set before the load and activation below, because the ExifTool run
        // has already happened when open() returns. The first test counts one run at that point.
        d->setExifLoader(&loader);
        d->setCacheFolder(program + QStringLiteral("cache/"));
        // ADD_FAILURE records the failure and goes on. The ASSERT macros return without a value,
        // so they don't compile in a function that returns a pointer.
        if (!d->Form_Load())
            ADD_FAILURE() << "not loaded";
        // Called by hand because the window is not shown here. Tests that type into a box or
        // compare positions call show() themselves.
        d->Form_Activate();
        return d;
    }
    // Finds a control by its object name. A missing one ends the whole test program through
    // qFatal, so callers use the result without a null check.
    template <class T>
    T *in(QWidget *d, const char *name)
    {
        T *found = d->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("The editor has no %s", name);
        return found;
    }
    CaptionTextBox *box(QWidget *d, const char *name) { return in<CaptionTextBox>(d, name); }
    ListView *list(QWidget *d, const char *name) { return in<ListView>(d, name); }

    // The editor writes its marks and search positions here, and the tests read them back after a
    // click. It is shared by the editors a test opens one after another, so a value left by one is
    // seen by the next.
    ParameterRecord::Memory memory;
    ExifFakeRunner runner;
    // Built from the runner, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    ExifToolLoader loader{runner, QString()};
};

// An entry with its own camera and date meets a report that names both. The camera stays as
// entered, the empty boxes are filled, and the date is replaced by the report's, from 2018 to
// 2021.
TEST_F(ParameterEditing, ExifToolFillsOnlyTheEmptyBoxes)
{
    runner.report = [](const QString &) {
        return QByteArray("---- ExifTool ----\r\nExifTool-Version : 12.57\r\n---- IFD0 ----\r\n"
                          "Gerätehersteller                : Can\\on\r\nKameramodell : EOS R6\r\n"
                          "---- ExifIFD ----\r\nBelichtungsdauer : 1/250\r\nBelichtungskorrektur : +1/3\r\n"
                          "Erstellungsdatum/-uhrzeit : 2021:06:01 10:11:12\r\n---- GPS ----\r\n"
                          "Geografische Breite : 12 deg 34' 56.00\" N\r\nGPS Höhe : 182.3 m Above Sea Level\r\n");
    };
    PictureEntry e;
    e.Kamera = QStringLiteral("Eigene Kamera");
    e.Datum = QStringLiteral("2018:09:05 16:41:19");
    auto d = open(e);
    EXPECT_EQ(runner.runs(), 1);
    // The report says "Can\on" with a single backslash, and the box must show the name without it.
    EXPECT_EQ(box(d.get(), "txtHersteller")->text(), QStringLiteral("Canon"));
    EXPECT_EQ(box(d.get(), "txtKamera")->text(), QStringLiteral("Eigene Kamera"));
    // The report's bare values get their unit on the way into the box, 1/250 becoming "1/250 s"
    // and +1/3 becoming "+1/3 EV". The height is cut after its unit instead.
    EXPECT_EQ(box(d.get(), "txtVerschlusszeit")->text(), QStringLiteral("1/250 s"));
    EXPECT_EQ(box(d.get(), "txtBelichtung")->text(), QStringLiteral("+1/3 EV"));
    EXPECT_EQ(box(d.get(), "txtDatum")->text(), QStringLiteral("2021:06:01 10:11:12"));
    // The expected text sets degrees, minutes and seconds one after another, 12 then 34 56 00 and
    // the N, with no conversion to decimal degrees.
    EXPECT_EQ(box(d.get(), "txtGeoBreit")->text(), QStringLiteral("12.345600N"));
    EXPECT_EQ(box(d.get(), "txtHoch")->text(), QStringLiteral("182.3 m"));
    // A reference to the list's own model, so the count after the refresh below is read from the
    // new rows.
    const ListViewModel &rows = list(d.get(), "lvwExifTool")->items();
    // Four group lines and eight values make twelve rows. Rows count from 1: the ExifTool group is
    // row 1, its version row 2, the IFD0 group row 3 and the manufacturer row 4.
    ASSERT_EQ(rows.count(), 12);
    EXPECT_TRUE(rows.isBold(4));    // Gerätehersteller
    EXPECT_FALSE(rows.isBold(2));   // ExifTool-Version
    EXPECT_EQ(rows.text(3, 1), QStringLiteral("ExifTool-Version "));  // a group line repeats the label

    // The refresh runs ExifTool again and its report replaces the old one.
    runner.report = [](const QString &) { return QByteArray("---- ExifTool ----\r\nGerätehersteller : Nikon\r\n"); };
    in<CommandButton>(d.get(), "Exiftool")->click();
    EXPECT_EQ(runner.runs(), 2);
    EXPECT_EQ(rows.count(), 2);
    // The report is also kept as a text file beside the picture. This one came from the first run,
    // so the refresh may overwrite it.
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Bergsee am Mittag.txt")),
              QByteArray("---- ExifTool ----\r\nGerätehersteller : Nikon\r\n"));
}

// The text file is there before the editor opens. It then takes the place of an ExifTool run both
// at opening and on the refresh, hence zero runs, and its bytes stay as they were.
TEST_F(ParameterEditing, ARefreshLeavesTheUsersOwnTextFile)
{
    const QByteArray own = "Notizen: Bergsee, Juli\r\n";
    writeBytes(pictures + QStringLiteral("Bergsee am Mittag.txt"), own);
    auto d = open();
    in<CommandButton>(d.get(), "Exiftool")->click();
    EXPECT_EQ(runner.runs(), 0);
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Bergsee am Mittag.txt")), own);
}

// A right click asks "Ja" or "Nein" and then prompts for one column after another. Nothing may
// reach the row or the file until the last prompt is answered, so a place already typed is dropped
// when a later prompt is left.
TEST_F(ParameterEditing, ExitDuringARowEditChangesNothing)
{
    auto d = open();
    ListView *geo = list(d.get(), "lvwGeoDaten");
    geo->setSelectedItem(1);
    // "Ja", a new place, then Exit at the second prompt.
    seam->answer(QStringLiteral("Ja"));
    seam->answer(QStringLiteral("Kassel-Wilhelmshöhe"));
    seam->answer(QString());
    Q_EMIT geo->mouseUp(Qt::RightButton);
    EXPECT_EQ(geo->items().text(1, 1), QStringLiteral("Kassel"));
    EXPECT_EQ(geo->items().text(1, 2), QStringLiteral("51.3"));
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten), kGeo);
    // Request 0 is the "Ja" or "Nein" question, so request 1 is the first column's prompt. It
    // offers the cell's present text.
    EXPECT_EQ(seam->requests().at(1).title, QStringLiteral("Daten ändern"));
    EXPECT_EQ(seam->requests().at(1).defaultText, QStringLiteral("Kassel"));

    // The same in the station list.
    ListView *bhf = list(d.get(), "lvwBhf");
    bhf->setSelectedItem(1);
    seam->answer(QStringLiteral("Ja"));
    seam->answer(QStringLiteral("Göttingen"));
    seam->answer(QString());
    Q_EMIT bhf->mouseUp(Qt::RightButton);
    EXPECT_EQ(bhf->items().text(1, 1), QStringLiteral("Kassel"));
    EXPECT_EQ(readBytes(program + LookupList::Bahnhof), QByteArray("\tKassel\tHbf \t611\r\n\tFulda\tKassel-Nord\t\r\n"));

    // "Nein" and the left button ask nothing further.
    const qsizetype asked = seam->requests().size();
    // The one request more is the question itself, asked for the right button. The left button
    // adds none.
    seam->answer(QStringLiteral("Nein"));
    Q_EMIT geo->mouseUp(Qt::RightButton);
    Q_EMIT geo->mouseUp(Qt::LeftButton);
    EXPECT_EQ(seam->requests().size(), asked + 1);

    // "Ja" on an empty list ends in the error box and writes nothing.
    ListView *kbs = list(d.get(), "lvwKBS");
    // Only the view is emptied. The file keeps its row, which the last check relies on.
    kbs->items().clear();
    seam->answer(QStringLiteral("Ja"));
    Q_EMIT kbs->mouseUp(Qt::RightButton);
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmParameter_lvwKBS_MouseUp"));
    EXPECT_EQ(readBytes(program + LookupList::KBS), QByteArray("\tKassel\x96" "Fulda\t611\t  \r\n"));
}

// A place's later prompts answered with an emptied box (OK, not Exit) clear their columns;
// an emptied first prompt, or any emptied prompt of the other lists, ends the edit.
TEST_F(ParameterEditing, EmptiedAnswersClearAPlacesLaterColumns)
{
    auto d = open();
    ListView *geo = list(d.get(), "lvwGeoDaten");
    geo->setSelectedItem(1);
    ASSERT_EQ(geo->items().text(1, 1), QStringLiteral("Kassel"));
    // A text of blanks is what OK gives on an emptied box: its answer is empty.
    for (const char *a : {"Ja", "Kassel", "51.3", " ", "  ", " "})
        seam->answer(QString::fromUtf8(a));
    Q_EMIT geo->mouseUp(Qt::RightButton);
    EXPECT_EQ(geo->items().text(1, 3), QString());
    EXPECT_EQ(geo->items().text(1, 4), QString());
    EXPECT_EQ(geo->items().text(1, 5), QString());
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten),
              QByteArray("\tKassel\t51.3\t\t\t\r\n\tErfurt\t50.97\t11.03\t\t\r\n"));

    // The edit above has changed the place list, so the first case below has to be compared with
    // this state and not with kGeo.
    const QByteArray written = readBytes(program + LookupList::GeoDaten);
    // Each case answers up to the prompt that is emptied: the place itself, the second column of
    // the stations and the third of the routes.
    const struct
    {
        const char *list;
        QStringList answers;
        QString file;
        QByteArray bytes;
    } ends[] = {
        {"lvwGeoDaten", {QStringLiteral("Ja"), QStringLiteral(" ")}, LookupList::GeoDaten, written},
        {"lvwBhf", {QStringLiteral("Ja"), QStringLiteral("Kassel"), QStringLiteral(" ")}, LookupList::Bahnhof,
         "\tKassel\tHbf \t611\r\n\tFulda\tKassel-Nord\t\r\n"},
        {"lvwKBS", {QStringLiteral("Ja"), QStringLiteral("Kassel-Fulda"), QStringLiteral("611"), QStringLiteral(" ")},
         LookupList::KBS, "\tKassel\x96" "Fulda\t611\t  \r\n"},
    };
    for (const auto &c : ends) {
        ListView *lvw = list(d.get(), c.list);
        lvw->setSelectedItem(1);
        const QString first = lvw->items().text(1, 1);
        for (const QString &a : c.answers)
            seam->answer(a);
        Q_EMIT lvw->mouseUp(Qt::RightButton);
        EXPECT_EQ(lvw->items().text(1, 1), first) << c.list;
        EXPECT_EQ(readBytes(program + c.file), c.bytes) << c.list;
        // Nothing left over shows that each queued answer was taken, so the edit did reach the
        // emptied prompt and did not stop before it.
        EXPECT_TRUE(seam->pending().isEmpty()) << c.list;
    }
}

// Two rows with one key: the list view shows the key once, and the next save of the list
// writes every row that was read.
TEST_F(ParameterEditing, RowsOfATakenKeyAreWrittenBack)
{
    writeBytes(program + LookupList::GeoDaten, "Hamburg\r\n\tKassel\t51.3\t9.4\t\t\r\nHamburg\r\n"
                                               "k1\tErfurt\t50.97\t11.03\t\t\r\nk1\tWeimar\t50.98\t11.32\t\t\r\n");
    auto d = open();
    ListView *geo = list(d.get(), "lvwGeoDaten");
    QStringList keys;
    // Rows count from 1, so 0 means not found.
    int kassel = 0;
    for (int r = 1; r <= geo->items().count(); ++r) {
        keys.append(geo->items().key(r));
        if (geo->items().text(r, 1) == QStringLiteral("Kassel"))
            kassel = r;
    }
    // Sorted because the order of the rows is not what is tested here.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QStringList{QString(), QStringLiteral("Hamburg"), QStringLiteral("k1")}));
    ASSERT_GT(kassel, 0);
    geo->setSelectedItem(kassel);
    Q_EMIT geo->keyUp(Qt::Key_Delete);
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last one, hence the "" in the expected list. A bare "Hamburg" comes back with five tabs,
    // one for each column.
    QList<QByteArray> lines = readBytes(program + LookupList::GeoDaten).split('\n');
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (QList<QByteArray>{"", "Hamburg\t\t\t\t\t\r", "Hamburg\t\t\t\t\t\r",
                                        "k1\tErfurt\t50.97\t11.03\t\t\r", "k1\tWeimar\t50.98\t11.32\t\t\r"}));
}

// Saving rewrites the whole file, so the untouched row counts as well: its " 611 " must keep both
// blanks, and the ö must go back to the single byte 0xF6.
TEST_F(ParameterEditing, AnsweredRowEditsAreWrittenByteExact)
{
    auto d = open();
    ListView *geo = list(d.get(), "lvwGeoDaten");
    geo->setSelectedItem(2);
    for (const char *a : {"Ja", "Erfurt Hbf", "50.972", "11.038", "600", "Hbf"})
        seam->answer(QString::fromUtf8(a));
    Q_EMIT geo->mouseUp(Qt::RightButton);
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten),
              QByteArray("\tKassel\t51.3\t9.4\t 611 \tWilhelmsh\xF6he\r\n\tErfurt Hbf\t50.972\t11.038\t600\tHbf\r\n"));

    // Station numbers: the column "leer" is not asked.
    ListView *ibnr = list(d.get(), "lvwIBNR");
    ibnr->setSelectedItem(1);
    // Two answers serve three columns. The middle one is skipped and stays empty, which gives the
    // two tabs in a row in the file.
    for (const char *a : {"Ja", "Kassel-Wilhelmshöhe", "8003200"})
        seam->answer(QString::fromUtf8(a));
    Q_EMIT ibnr->mouseUp(Qt::RightButton);
    EXPECT_EQ(readBytes(program + LookupList::IBNR), QByteArray("\tKassel-Wilhelmsh\xF6he\t\t8003200\r\n"));
}

// Each list hands its row over in its own way. A place fills several boxes, a station becomes "Hbf
// - Kassel", and a route puts its number before its name. Blanks around a value are trimmed, so "
// 611 " arrives as "611". A station number goes to the clipboard and not into a box.
TEST_F(ParameterEditing, DoubleClicksTakeRowsOver)
{
    auto d = open();
    ListView *geo = list(d.get(), "lvwGeoDaten");
    geo->setSelectedItem(1);
    Q_EMIT geo->doubleClick();
    EXPECT_EQ(box(d.get(), "txtOrt")->text(), QStringLiteral("Kassel"));
    EXPECT_EQ(box(d.get(), "txtGeoBreit")->text(), QStringLiteral("51.3"));
    EXPECT_EQ(box(d.get(), "txtKBS")->text(), QStringLiteral("611"));
    EXPECT_EQ(box(d.get(), "txtBhf")->text(), QStringLiteral("Wilhelmshöhe"));

    ListView *bhf = list(d.get(), "lvwBhf");
    bhf->setSelectedItem(1);
    Q_EMIT bhf->doubleClick();
    EXPECT_EQ(box(d.get(), "txtBhf")->text(), QStringLiteral("Hbf - Kassel"));
    EXPECT_EQ(box(d.get(), "txtKBS")->text(), QStringLiteral("611"));

    ListView *kbs = list(d.get(), "lvwKBS");
    kbs->setSelectedItem(1);
    Q_EMIT kbs->doubleClick();
    EXPECT_EQ(box(d.get(), "txtKBS")->text(), QStringLiteral("611 Kassel–Fulda"));

    ListView *ibnr = list(d.get(), "lvwIBNR");
    ibnr->setSelectedItem(1);
    Q_EMIT ibnr->doubleClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kassel Hbf, 8000193"));
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Bahnhof und IBNR in die Zwischenablage kopiert!"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("Kopieren"));
}

// The Delete key is ignored by the station list. In the place list it removes the row, saves the
// file and clears OrtGeaendert, which is set beforehand so that the clearing can be seen.
TEST_F(ParameterEditing, DeleteRemovesAPlaceOnlyAndHeadersToggleTheOrder)
{
    memory.OrtGeaendert = true;
    auto d = open();
    ListView *bhf = list(d.get(), "lvwBhf");
    bhf->setSelectedItem(1);
    Q_EMIT bhf->keyUp(Qt::Key_Delete);
    EXPECT_EQ(bhf->items().count(), 2);
    ListView *geo = list(d.get(), "lvwGeoDaten");
    geo->setSelectedItem(1);
    Q_EMIT geo->keyUp(Qt::Key_Delete);
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten), QByteArray("\tErfurt\t50.97\t11.03\t\t\r\n"));
    EXPECT_FALSE(memory.OrtGeaendert);

    // The list has one sort order that flips with each header click, whichever column is clicked.
    // The first click therefore sorts descending, with Kassel before Fulda, and the third one does
    // so again on column 2 while the arrow moves there.
    Q_EMIT bhf->columnClick(1);
    EXPECT_EQ(bhf->items().sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(bhf->items().text(1, 1), QStringLiteral("Kassel"));
    Q_EMIT bhf->columnClick(1);
    EXPECT_EQ(bhf->items().sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(bhf->items().text(1, 1), QStringLiteral("Fulda"));
    Q_EMIT bhf->columnClick(2);  // another column: the order flips again
    EXPECT_EQ(bhf->items().sortOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(bhf->items().hasHeaderIcon(1));
    EXPECT_TRUE(bhf->items().hasHeaderIcon(2));
}

// The look-up while typing ignores case and also finds text inside a name: "FUL" matches Fulda and
// the second half of Kassel–Fulda.
TEST_F(ParameterEditing, ThePlaceBoxLooksUpAndItsButtonAddsOnce)
{
    auto d = open();
    d->show();
    CaptionTextBox *ort = box(d.get(), "txtOrt");
    ort->lineEdit()->setFocus();
    QTest::keyClicks(ort->lineEdit(), QStringLiteral("FUL"));
    EXPECT_EQ(list(d.get(), "lvwBhf")->selectedItem(), 2);
    EXPECT_EQ(list(d.get(), "lvwKBS")->selectedItem(), 1);  // "Kassel–Fulda"

    ort->setText(QStringLiteral("Kassel"));
    in<CommandButton>(d.get(), "picOrt")->click();
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten), kGeo);
    EXPECT_EQ(list(d.get(), "lvwGeoDaten")->selectedItem(), 1);
    // Adding, unlike the look-up, does compare the case. "Kassel" is already listed and is only
    // selected, while "kassel" becomes a third row that takes its latitude from the box.
    ort->setText(QStringLiteral("kassel"));
    box(d.get(), "txtGeoBreit")->setText(QStringLiteral("51.31"));
    in<CommandButton>(d.get(), "picOrt")->click();
    EXPECT_EQ(readBytes(program + LookupList::GeoDaten), kGeo + "\tkassel\t51.31\t\t\t\r\n");
    EXPECT_EQ(list(d.get(), "lvwGeoDaten")->selectedItem(), 3);
}

TEST_F(ParameterEditing, CoordinatesAreFilteredCleanedPastedAndCopied)
{
    auto d = open();
    d->show();
    CaptionTextBox *lat = box(d.get(), "txtGeoBreit");
    CaptionTextBox *lng = box(d.get(), "txtGeoLang");
    CaptionTextBox *home = box(d.get(), "txtBreitengrad");
    for (CaptionTextBox *b : {lat, home}) {
        b->setText(QString());
        b->lineEdit()->setFocus();
        // While typing, the comma turns into a point and the letters of NEOBneobl are dropped, but
        // the blank and the capital L get through. Leaving the box removes these two, so "45.12 L"
        // ends as "45.12".
        QTest::keyClicks(b->lineEdit(), QStringLiteral("45,12NEOBneobl L"));
        EXPECT_EQ(b->text(), QStringLiteral("45.12 L"));
        Q_EMIT b->lostFocus();
        EXPECT_EQ(b->text(), QStringLiteral("45.12"));
    }
    // The comma serves both as decimal sign and as separator here, and the pair must still come
    // apart into 45.1234 and 7.6543.
    QGuiApplication::clipboard()->setText(QStringLiteral("45,1234, 7,6543"));
    Q_EMIT lat->buttonClick();
    EXPECT_EQ(lat->text(), QStringLiteral("45.1234"));
    EXPECT_EQ(lng->text(), QStringLiteral("7.6543"));
    // A single number is no pair. The handler ends in its error box, and both boxes keep the
    // values of the paste before.
    QGuiApplication::clipboard()->setText(QStringLiteral("45.1234"));
    Q_EMIT lat->buttonClick();
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmParameter_txtGeoBreit_ButtonClick"));
    EXPECT_EQ(lat->text(), QStringLiteral("45.1234"));
    EXPECT_EQ(lng->text(), QStringLiteral("7.6543"));
    Q_EMIT lng->buttonClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("45.1234 7.6543"));
}

// A caption click copies the text and shifts the box by one pixel until a later event moves it
// back. A second click in between must not shift it again or take the shifted place for the
// resting one, or the box would creep away from where it belongs.
TEST_F(ParameterEditing, ThePressedLookLetsTheWindowRunAndASecondClickOrTheWindowsEndDoNoHarm)
{
    auto d = open();
    d->show();
    CaptionTextBox *guid = box(d.get(), "txtGUID");
    const QPoint at = guid->pos();
    Q_EMIT guid->captionClick();
    EXPECT_EQ(guid->pos(), at + QPoint(1, 1));  // pressed, and the handler has returned
    Q_EMIT guid->captionClick();
    EXPECT_EQ(guid->pos(), at + QPoint(1, 1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), guid->text());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guid->pos() == at; }, 10000));
    // Back once only: still there when a later moment has come.
    bool later = false;
    QTimer::singleShot(300, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 10000));
    EXPECT_EQ(guid->pos(), at);

    // The window goes while a box looks pressed.
    Q_EMIT guid->captionClick();
    // Destroys the editor while the move back is still due. The event loop then runs on for 300
    // ms, so a late move that touched the destroyed box would come up here.
    d.reset();
    later = false;
    QTimer::singleShot(300, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 10000));
}

// The caption copies the bare text, the button puts "GUID: " in front. An empty box empties the
// clipboard too, which shows because the GUID was still in it.
TEST_F(ParameterEditing, CaptionClicksCopyAndTheBoxComesBack)
{
    auto d = open();
    d->show();
    CaptionTextBox *guid = box(d.get(), "txtGUID");
    const QPoint at = guid->pos();
    Q_EMIT guid->captionClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), guid->text());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guid->pos() == at; }, 10000));
    Q_EMIT guid->buttonClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("GUID: ") + guid->text());
    CaptionTextBox *info = box(d.get(), "txtInfo");
    info->setText(QString());
    Q_EMIT info->captionClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    CaptionTextBox *datum = box(d.get(), "txtDatum");
    const QString before = datum->text();
    // Day first, hyphens and a bare year are all refused and leave the date alone. The form with
    // colons and a time is taken over.
    for (const QString &clip : {QStringLiteral("05.09.2018"), QStringLiteral("2018-09-05"), QStringLiteral("2018")}) {
        QGuiApplication::clipboard()->setText(clip);
        Q_EMIT datum->buttonClick();
        EXPECT_EQ(datum->text(), before) << clip.toStdString();
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("2019:01:02 03:04:05"));
    Q_EMIT datum->buttonClick();
    EXPECT_EQ(datum->text(), QStringLiteral("2019:01:02 03:04:05"));
}

// SuchPosition is the row where the next search starts, one past the last hit. The report gives
// the group line as row 1 and A to D as rows 2 to 5, so the hits leave 3, 5 and 6, and a search
// without a hit sets it back to 1.
TEST_F(ParameterEditing, TabSearchWalksTheHitsAndWraps)
{
    runner.report = [](const QString &) {
        return QByteArray("---- ExifTool ----\r\nA : Rot\r\nB : Blau\r\nC : rot\r\nD : ROT\r\n");
    };
    auto d = open();
    auto *tabs = in<TabStrip>(d.get(), "tabStrip");
    tabs->setSelectedTab(1);
    CaptionTextBox *search = box(d.get(), "txtRegistersuche");
    search->setText(QStringLiteral("rot"));
    ListView *exif = list(d.get(), "lvwExifTool");
    // Hits in rows 2, 4 and 5; the fourth click finds nothing and the fifth starts again.
    QList<int> next;
    for (int i = 0; i < 5; ++i) {
        Q_EMIT search->buttonClick();
        next.append(memory.SuchPosition);
    }
    EXPECT_EQ(next, (QList<int>{3, 5, 6, 1, 3}));
    EXPECT_EQ(exif->selectedItem(), 2);
    EXPECT_TRUE(exif->items().isBold(4));
    EXPECT_FALSE(exif->items().isBold(3));

    // The position carries over to the next tab; the station search keeps its own.
    tabs->setSelectedTab(4);
    // No hit, so the position stays at 1. "kassel" then matches row 1 by its place and row 2 by
    // "Kassel-Nord" in the second column, which leaves 3.
    search->setText(QStringLiteral("611"));  // only in the line column
    Q_EMIT search->buttonClick();
    EXPECT_EQ(memory.BhfSuchPosition, 1);
    search->setText(QStringLiteral("kassel"));
    Q_EMIT search->buttonClick();
    EXPECT_EQ(list(d.get(), "lvwBhf")->selectedItem(), 1);
    Q_EMIT search->buttonClick();
    EXPECT_EQ(list(d.get(), "lvwBhf")->selectedItem(), 2);
    EXPECT_EQ(memory.BhfSuchPosition, 3);

    tabs->setSelectedTab(3);
    Q_EMIT search->buttonClick();
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("In geo. Orte wird die Suche nicht unterstützt!"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("Resiterkartensuche"));
}

// Widths are stored in twips and shown in pixels, so the expected values go through the same
// conversion as the editor's. The inner block ends the first editor before the second one reads
// the settings.
TEST_F(ParameterEditing, ColumnWidthsStartAtTheirDefaultsAndAreKept)
{
    {
        auto d = open();
        ListView *exif = list(d.get(), "lvwExifTool");
        ListView *ibnr = list(d.get(), "lvwIBNR");
        EXPECT_EQ(exif->colWidth(2), modFormUtils::twipsToPixelsX(5000, d.get()));
        EXPECT_EQ(ibnr->colWidth(2), modFormUtils::twipsToPixelsX(2000, d.get()));  // "leer" becomes visible
        // A width of 0 is the delicate case: it has to come back as 0 and must not be taken for a
        // missing setting that calls for the default.
        ibnr->setColWidth(3, 0);
        d->Form_Unload();
    }
    EXPECT_EQ(storedSetting(QStringLiteral("lvwIBNRHeader3")), QStringLiteral("0"));
    EXPECT_EQ(storedSetting(QStringLiteral("lvwExiftoolHeaderParameter1")), QStringLiteral("5000"));
    // The route list was not touched, yet its widths are stored too.
    EXPECT_FALSE(storedSetting(QStringLiteral("lvwKBSHeader3")).isEmpty());
    auto d = open();
    EXPECT_EQ(list(d.get(), "lvwIBNR")->colWidth(3), 0);
}
