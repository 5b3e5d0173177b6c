// The parameter editor as the user meets it: opened from the main window on the sample
// collection, driven through its buttons, and what reaches "Wallpaper.ini".
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QRadioButton>
#include <QScreen>

#include "collection/LookupList.h"
#include "controls/CaptionTextBox.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/frmParameter.h"
#include "CollectionCommandsFixture.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Finds a control by its object name or ends the test program, so no caller has to check for null.
// It is a free function, which lets lambdas use it without capturing the fixture.
template <class T>
T *in(QWidget *dialog, const QString &name)
{
    T *found = dialog->findChild<T *>(name);
    if (!found)
        qFatal("The editor has no %s", qPrintable(name));
    return found;
}

// Returns the first line whose key is empty and whose first column is exactly `name`; the tab on
// either side keeps a longer name from matching. The line keeps its carriage return because the
// split is at the line feed. Without a match the result is empty.
QByteArray lineOf(const QByteArray &file, const QByteArray &name)
{
    for (const QByteArray &line : file.split('\n'))
        if (line.startsWith(QByteArray('\t' + name + '\t')))
            return line;
    return {};
}

}  // namespace

// The menu commands open the editor modally and return only when it is closed. A test therefore
// registers with inEditor() what is to happen inside, calls the command, and checks the files and
// the state afterwards. The registered action has to close the editor itself, or the command would
// not come back.
class ParameterEditorWindow : public CollectionCommandsFixture
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void startOn(const QString &name)
    {
        sampleCollection();
        ASSERT_TRUE(start());
        selectEntry(name);
    }
    // If no row has the name, the selection stays where it was, so the last check makes sure that
    // the right row is selected. Should two rows share a name, the later one wins.
    void selectEntry(const QString &name)
    {
        for (int row = 1; row <= lvwBilder()->items().count(); ++row)
            if (lvwBilder()->items().text(row, 1) == name)
                lvwBilder()->setSelectedItem(row);
        ASSERT_EQ(lvwBilder()->items().text(lvwBilder()->selectedItem(), 1), name);
    }
    // Runs `act` in the editor once it is open; counts the openings.
    void inEditor(std::function<void(frmParameter *)> act)
    {
        // The action is copied into the lambda because it runs after inEditor() has returned.
        // Locals that a test captures by reference are still alive then, as the command returns
        // only after the editor has closed.
        whenModal<frmParameter>([this, act](frmParameter *d) {
            ++openings;
            act(d);
        });
    }
    // Shows whether an action ran at all. Without it, a test whose editor never opened could pass
    // on untouched values.
    int openings = 0;
};

// Choosing winter turns OT07 into WT00: the season's letter comes in and the month falls back to
// 00. The new code must reach the file, the status bar and LetzterParameter alike, while the date
// columns at the end of the line stay as they were.
TEST_F(ParameterEditorWindow, WinterAndDayConfirmedReachTheListFile)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    QString shownCode;
    inEditor([&](frmParameter *d) {
        shownCode = in<CaptionTextBox>(d, "txtParameter")->text();
        in<QRadioButton>(d, "optJahreszeit4")->click();
        in<QRadioButton>(d, "optTageszeit2")->click();
        in<CommandButton>(d, "cmdOK")->click();
    });
    window->editor().mnuParameter_Click();
    EXPECT_EQ(openings, 1);
    // The stored ST07 opens as OT07: a month wins over a season.
    EXPECT_EQ(shownCode, QStringLiteral("OT07"));
    const QByteArray line = lineOf(readBytes(listFile()), "Bergsee am Mittag.jpg");
    EXPECT_TRUE(line.contains("\tWT00\t")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("\t2020\t07\t12\t12.40.00\r")) << line.toStdString();
    EXPECT_EQ(staBar()->panelText(4), QStringLiteral("WT00"));
    EXPECT_EQ(state->LetzterParameter, QStringLiteral("WT00"));
}

// Clearing the date box and confirming stores the date an empty one opens as, never the
// mask's separators, and the next opening shows it in its mask. The sample's date
// ("2020.07.12 12.40.00") opens without the mask, the stored one with it.
TEST_F(ParameterEditorWindow, AClearedDateIsStoredAsNoDate)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    // Backspace comes twice because the first round starts from the sample's date without a mask.
    // The later rounds start from the stored date, so that Delete and Backspace are both tried
    // against the mask.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Backspace}) {
        inEditor([key](frmParameter *d) {
            QLineEdit *date = in<CaptionTextBox>(d, "txtDatum")->lineEdit();
            date->setFocus();
            date->selectAll();
            QTest::keyClick(date, key);
            in<CommandButton>(d, "cmdOK")->click();
        });
        window->editor().mnuParameter_Click();
        // chopped(1) takes off the carriage return, which would otherwise stick to the time in the
        // last field. The line begins with a tab, so field 0 is the empty key and the name is
        // field 1. The date stands whole in field 8 and again in parts in fields 28 to 31.
        const QList<QByteArray> fields = lineOf(readBytes(listFile()), "Bergsee am Mittag.jpg").chopped(1).split('\t');
        ASSERT_EQ(fields.size(), 32);
        EXPECT_EQ(fields[8], QByteArray("0000:00:00 00:00:00")) << key;
        EXPECT_EQ(fields.mid(28), (QList<QByteArray>{"0000", "00", "00", "00:00:00"})) << key;

        QString shown;
        QString mask;
        // The second opening only looks, and leaves through Exit so that the stored line is the
        // same for the next round.
        inEditor([&](frmParameter *d) {
            shown = in<CaptionTextBox>(d, "txtDatum")->lineEdit()->displayText();
            mask = in<CaptionTextBox>(d, "txtDatum")->lineEdit()->inputMask();
            in<CommandButton>(d, "cmdExit")->click();
        });
        window->editor().mnuParameter_Click();
        EXPECT_EQ(shown, QStringLiteral("0000:00:00 00:00:00"));
        EXPECT_FALSE(mask.isEmpty());
    }
}

TEST_F(ParameterEditorWindow, ThePictureKeepsItsProportions)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    QRect drawn;
    QSize box;
    // The sizes are copied out while the editor is open and compared after it has gone.
    inEditor([&](frmParameter *d) {
        PictureBox *picture = in<PictureBox>(d, "imgFoto");
        drawn = picture->pictureRect();
        box = picture->size();
        in<CommandButton>(d, "cmdExit")->click();
    });
    window->editor().mnuParameter_Click();
    // Also guards the division below against a height of 0.
    ASSERT_FALSE(drawn.isEmpty());
    // The sample pictures are 1280 x 800; the box is far wider than that shape.
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 1.6, 0.05);
    EXPECT_LE(drawn.height(), box.height());
    EXPECT_LT(drawn.width(), box.width());
}

// Winter is chosen before Exit, so a line that is still the same shows that the choice was dropped
// and not merely that nothing was done.
TEST_F(ParameterEditorWindow, ExitChangesNothingButStopsAnImport)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    const QByteArray before = lineOf(readBytes(listFile()), "Bergsee am Mittag.jpg");
    inEditor([](frmParameter *d) {
        in<QRadioButton>(d, "optJahreszeit4")->click();
        in<CommandButton>(d, "cmdExit")->click();
    });
    window->editor().mnuParameter_Click();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lineOf(readBytes(listFile()), "Bergsee am Mittag.jpg"), before);
    EXPECT_TRUE(state->ImportAbbruch);
    // Position and tab are stored on every way out.
    EXPECT_FALSE(storedSetting(QStringLiteral("TabulatorNr")).isEmpty());
}

// Without sampleCollection() the list is empty. The action is registered all the same: an editor
// that did open would be counted and closed at once, and the test would fail and not hang.
TEST_F(ParameterEditorWindow, AnEmptyListGivesTheNoticeAndNoEditor)
{
    ASSERT_TRUE(start());
    inEditor([](frmParameter *d) { d->reject(); });
    window->editor().mnuParameter_Click();
    EXPECT_EQ(openings, 0);
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests()[0].prompt,
              QStringLiteral("Mindestens ein Wallpaper muss in der Liste stehen und markiert sein"));
    EXPECT_EQ(seam->requests()[0].title, QStringLiteral("Bedienungshinweis"));
    EXPECT_EQ(seam->requests()[0].style, 3);
}

TEST_F(ParameterEditorWindow, AMonthEntryNotFoundOpensNoEditor)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    // A row that stands in the month list only. The tab has to be switched before the command, so
    // that this row is the one looked for. When it is not found, the first tab comes to the front
    // and a message appears.
    lvwMonat()->items().addRow({QStringLiteral("gibt es nicht.jpg"), "", "", "", ""});
    lvwMonat()->setSelectedItem(lvwMonat()->items().count());
    tabBilder()->setSelectedTab(5);
    inEditor([](frmParameter *d) { d->reject(); });
    window->editor().mnuParameter_Click();
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    ASSERT_FALSE(seam->requests().isEmpty());
    EXPECT_EQ(seam->requests().constLast().title, QStringLiteral("Suchen"));
}

// Typed in small letters, the code must be in capitals in the file, in the status bar and as the
// offer of the next prompt. The second prompt is left with an empty answer, as only its default
// text matters.
TEST_F(ParameterEditorWindow, DirectInputStoresTheCodeUpperCased)
{
    startOn(QStringLiteral("Bergsee am Mittag.jpg"));
    seam->answer(QStringLiteral("wt00"));
    window->editor().mnuParameterDirekteingabe_Click();
    EXPECT_TRUE(lineOf(readBytes(listFile()), "Bergsee am Mittag.jpg").contains("\tWT00\t"));
    EXPECT_EQ(staBar()->panelText(4), QStringLiteral("WT00"));
    // The next input offers it.
    seam->answer(QString());
    window->editor().mnuParameterDirekteingabe_Click();
    EXPECT_EQ(seam->requests().constLast().defaultText, QStringLiteral("WT00"));
}

// The editor on its own, over the window's state.
class ParameterEditorDialog : public ParameterEditorWindow
{
protected:
    // Builds an entry by hand, with a name and a date, so that a test controls what the editor
    // starts from without going through the list.
    PictureEntry entryNamed(const QString &name)
    {
        PictureEntry e;
        e.Wallpaper = name;
        e.Datum = QStringLiteral("2018:09:05 16:41:19");
        return e;
    }
    // Handed to each editor a test creates, so marks left by one are there when the next one
    // opens.
    ParameterRecord::Memory memory;
};

// The text file beside the picture supplies the rows, one for each line. After it has grown to two
// lines, another activation must still show one row, and only the refresh button brings the
// second. The GUID has 36 characters, which is the form with hyphens and without braces.
TEST_F(ParameterEditorDialog, ActivationGivesAGuidAndImportsExifOnlyOnce)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QString text = pictures + QStringLiteral("Bergsee am Mittag.txt");
    writeBytes(text, "Make                            : First\n");
    // The editor lives on the stack although it has a parent. That works because it is destroyed
    // at the end of the test, before the window could delete it as its child.
    frmParameter d(*state, memory, entryNamed(QStringLiteral("Bergsee am Mittag.jpg")), QPixmap(), window.get());
    ASSERT_TRUE(d.Form_Load());
    d.Form_Activate();
    const QString guid = in<CaptionTextBox>(&d, "txtGUID")->text();
    EXPECT_EQ(guid.size(), 36);
    auto *exif = in<ListView>(&d, "lvwExifTool");
    ASSERT_EQ(exif->items().count(), 1);
    // After a message box the editor is activated again: nothing is reloaded behind the
    // user's back, and the GUID stays.
    writeBytes(text, "Make                            : Second\nModel : X\n");
    d.Form_Activate();
    EXPECT_EQ(exif->items().count(), 1);
    EXPECT_EQ(in<CaptionTextBox>(&d, "txtGUID")->text(), guid);
    // The refresh picture loads it anew.
    in<CommandButton>(&d, "Exiftool")->click();
    EXPECT_EQ(exif->items().count(), 2);
    d.reject();
}

// The entry's place is not in the list and the mark says that a place was changed, which together
// would add Königssee on OK. Loading must therefore not let the old mark count for the new
// picture.
TEST_F(ParameterEditorDialog, APlaceMarkFromAnotherPictureAddsNoPlace)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QString geo = program + LookupList::GeoDaten;
    writeBytes(geo, "\tKassel\t51.3\t9.4\t\t\r\n");
    memory.OrtGeaendert = true;  // left over from an earlier opening
    PictureEntry e = entryNamed(QStringLiteral("Bergsee am Mittag.jpg"));
    e.Ort = QStringLiteral("Königssee");
    frmParameter d(*state, memory, e, QPixmap(), window.get());
    ASSERT_TRUE(d.Form_Load());
    in<CommandButton>(&d, "cmdOK")->click();
    EXPECT_EQ(readBytes(geo), QByteArray("\tKassel\t51.3\t9.4\t\t\r\n"));
}

// The two rounds share the memory and the file. In the second one Erfurt is already listed, so the
// file must end with a single Erfurt line.
TEST_F(ParameterEditorDialog, ATypedPlaceIsAddedOnce)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QString geo = program + LookupList::GeoDaten;
    writeBytes(geo, "\tKassel\t51.3\t9.4\t\t\r\n");
    for (int i = 0; i < 2; ++i) {
        frmParameter d(*state, memory, entryNamed(QStringLiteral("Bergsee am Mittag.jpg")), QPixmap(), window.get());
        ASSERT_TRUE(d.Form_Load());
        auto *ort = in<CaptionTextBox>(&d, "txtOrt");
        // Stands for the user entering the box, and comes before the text is changed so that the
        // change counts as the user's own.
        Q_EMIT ort->gotFocus();
        ort->setText(QStringLiteral("Erfurt"));
        in<CaptionTextBox>(&d, "txtGeoBreit")->setText(QStringLiteral("50.97"));
        in<CaptionTextBox>(&d, "txtGeoLang")->setText(QStringLiteral("11.03"));
        in<CommandButton>(&d, "cmdOK")->click();
        EXPECT_TRUE(d.confirmed());
        // Added the first time, which clears the mark; a place already listed keeps it.
        EXPECT_EQ(memory.OrtGeaendert, i == 1);
    }
    EXPECT_EQ(readBytes(geo), QByteArray("\tKassel\t51.3\t9.4\t\t\r\n\tErfurt\t50.97\t11.03\t\t\r\n"));
    EXPECT_EQ(storedSetting(QStringLiteral("Laengengrad")), QStringLiteral("10.4477"));
}

// One line beyond the limit makes the whole list unread, so not even the Kassel row is shown. OK
// must then not save the typed place: the view holds none of the file's rows, and writing it would
// replace them.
TEST_F(ParameterEditorDialog, APlaceListWithAnOverlongLineIsReportedAndKept)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QString geo = program + LookupList::GeoDaten;
    const QByteArray bytes = "\tKassel\t51.3\t9.4\t\t\r\n\t" + QByteArray(ListFileCodec::MaxLineBytes + 1, 'x') + "\r\n";
    writeBytes(geo, bytes);
    frmParameter d(*state, memory, entryNamed(QStringLiteral("Bergsee am Mittag.jpg")), QPixmap(), window.get());
    ASSERT_TRUE(d.Form_Load());
    ASSERT_FALSE(seam->requests().isEmpty());
    EXPECT_EQ(seam->requests()[0].title, LookupList::GeoDaten);
    EXPECT_TRUE(seam->requests()[0].prompt.contains(geo)) << seam->requests()[0].prompt.toStdString();
    EXPECT_EQ(in<ListView>(&d, "lvwGeoDaten")->items().count(), 0);
    auto *ort = in<CaptionTextBox>(&d, "txtOrt");
    Q_EMIT ort->gotFocus();
    ort->setText(QStringLiteral("Erfurt"));
    in<CommandButton>(&d, "cmdOK")->click();
    EXPECT_TRUE(d.confirmed());
    EXPECT_EQ(readBytes(geo), bytes);
}

// The settings have to be there before the editor loads, since that is when it takes its position.
// Any screen will do, and only the top left corner is checked.
TEST_F(ParameterEditorDialog, AStoredPlaceOutsideEveryScreenComesBackOntoOne)
{
    setting(QStringLiteral("ParameterFormLeft"), QStringLiteral("900000"));
    setting(QStringLiteral("ParameterFormTop"), QStringLiteral("-900000"));
    sampleCollection();
    ASSERT_TRUE(start());
    frmParameter d(*state, memory, entryNamed(QStringLiteral("Bergsee am Mittag.jpg")), QPixmap(), window.get());
    ASSERT_TRUE(d.Form_Load());
    bool onScreen = false;
    for (const QScreen *s : QGuiApplication::screens())
        onScreen = onScreen || s->availableGeometry().contains(d.pos());
    EXPECT_TRUE(onScreen);
}

// The default entry has an empty name, and Form_Load answers that with false.
TEST_F(ParameterEditorDialog, AnEntryWithoutNameIsNotShown)
{
    ASSERT_TRUE(start());
    frmParameter d(*state, memory, PictureEntry(), QPixmap(), window.get());
    EXPECT_FALSE(d.Form_Load());
}

TEST_F(ParameterEditorDialog, BoxesTakeTheProgramFontAndTwelvePointsWithoutOne)
{
    sampleCollection();
    ASSERT_TRUE(start());
    // The round without a stored size has to come first, as the setting stays once it is written.
    // "14,5" has a decimal comma and must be read as 14.5. Each round creates a new editor so that
    // the size is read again.
    for (const QString &stored : {QString(), QStringLiteral("14,5")}) {
        SCOPED_TRACE(stored.toStdString());
        if (!stored.isEmpty())
            state->settings->setText(QStringLiteral("ProgSchriftSize"), stored);
        frmParameter d(*state, memory, entryNamed(QStringLiteral("Bergsee am Mittag.jpg")), QPixmap(), window.get());
        ASSERT_TRUE(d.Form_Load());
        const double expected = stored.isEmpty() ? 12 : 14.5;
        for (const char *name : {"txtBildname", "txtDatum", "txtGUID"})
            EXPECT_EQ(in<CaptionTextBox>(&d, QString::fromLatin1(name))->font().pointSizeF(), expected) << name;
        EXPECT_EQ(in<ListView>(&d, "lvwGeoDaten")->font().pointSizeF(), expected);
    }
}

namespace {

// What the user sees of `w`: its rectangle in the window, less what its ancestors clip
// and every other visible control that lies over it.
QRegion uncovered(QWidget *w)
{
    // All rectangles are brought into the window's coordinates, as only there can controls with
    // different parents be compared.
    QWidget *top = w->window();
    const QRect own(w->mapTo(top, QPoint(0, 0)), w->size());
    QRegion seen = QRegion(w->visibleRegion().boundingRect().translated(own.topLeft()));
    for (QWidget *other : top->findChildren<QWidget *>()) {
        // Leaves out what cannot cover the widget: itself, separate windows, hidden controls, the
        // ancestors that contain it and the children that belong to it. The stacking order is not
        // looked at, so an overlapping neighbour counts as covering even when it lies beneath.
        if (other == w || other->isWindow() || !other->isVisibleTo(top) || other->isAncestorOf(w) || w->isAncestorOf(other))
            continue;
        seen -= QRect(other->mapTo(top, QPoint(0, 0)), other->size());
    }
    return seen;
}

}  // namespace

// Checks the finished layout, not the values. The window is really shown, and the picture box and
// buttons are each compared with what is left of them after clipping and overlap.
TEST_F(ParameterEditorDialog, ThePictureIsSeenWholeAndTheEditorFitsItsScreen)
{
    sampleCollection();
    ASSERT_TRUE(start());
    QPixmap picture(1280, 800);
    picture.fill(Qt::darkCyan);
    PictureEntry e = entryNamed(QStringLiteral("Bergsee am Mittag.jpg"));
    // A long value on purpose, as the width check at the end needs a text that a narrow box would
    // cut off.
    e.geoBreite = QStringLiteral("52.3058681");
    frmParameter d(*state, memory, e, picture, window.get());
    ASSERT_TRUE(d.Form_Load());
    d.show();
    // Lets the pending layout and resize events run, so that the sizes measured below are the
    // final ones.
    QApplication::processEvents();

    auto *img = in<PictureBox>(&d, "imgFoto");
    const QRect own(img->mapTo(&d, QPoint(0, 0)), img->size());
    // Equal regions mean that not a single pixel of the box is clipped or covered.
    EXPECT_EQ(uncovered(img), QRegion(own)) << "picture box at " << own.y() << ", " << own.height() << " high";
    EXPECT_GT(img->pictureRect().height(), 100);

    // On this screen (smaller than the editor's design) the whole window stays on it, and
    // OK, Exit and the last photo's button stay in view.
    const QRect area = d.screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so these have to fit on the screen as
    // well.
    EXPECT_TRUE(area.contains(d.frameGeometry()));
    for (const char *name : {"cmdOK", "cmdExit", "cmdClipboard"}) {
        auto *b = in<CommandButton>(&d, QString::fromLatin1(name));
        // Two separate conditions: the button lies inside the window, and nothing hides any part
        // of it.
        EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size()))) << name;
        EXPECT_EQ(uncovered(b), QRegion(QRect(b->mapTo(&d, QPoint(0, 0)), b->size()))) << name;
    }

    // Values show from their start, in boxes as wide as the value.
    for (const char *name : {"txtDatum", "txtGeoBreit"}) {
        QLineEdit *edit = in<CaptionTextBox>(&d, QString::fromLatin1(name))->lineEdit();
        // A line edit scrolls to its cursor, so with the cursor at 0 the beginning of a value is
        // what shows.
        EXPECT_EQ(edit->cursorPosition(), 0) << name;
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text())) << name;
    }
    d.reject();
}
