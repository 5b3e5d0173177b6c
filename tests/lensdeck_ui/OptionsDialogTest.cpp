// The options dialog: what it shows of the settings and what OK and Exit leave behind.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/DialogColors.h"
#include "common/ui/modOrdner.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "OptionsDialogFixture.h"
#include "fakes/MemorySettingsStore.h"

namespace Keys = LensdeckKeys;

using OptionsDialog = OptionsDialogFixture;

// The stored interval is in seconds, while the box shows a whole number of the stored unit. Saving
// multiplies that whole number back, so a remainder is lost: 150 s in "Min." is 2.5, shows 2 and
// is saved as 2 * 60 = 120; 7300 s in "Std." shows 2 and is saved as 2 * 3600 = 7200.
TEST_F(OptionsDialog, IntervalShownInItsUnitAndSavedInSeconds)
{
    struct Case
    {
        const char *seconds;
        const char *unit;
        const char *shown;
        const char *saved;
    };
    // The last row pins a unit outside the three converted ones: the box shows 1, OK stores 0
    // seconds, and the unit text itself comes back unchanged.
    const Case cases[] = {
        {"150", "Min.", "2", "120"},
        {"7300", "Std.", "2", "7200"},
        {"45", "Sek.", "45", "45"},
        {"45", "Tage", "1", "0"},
    };
    for (const Case &c : cases) {
        set(Keys::Intervall, QString::fromUtf8(c.seconds));
        set(Keys::IntervallZeit, QString::fromUtf8(c.unit));
        // Each round replaces the dialog, so it reads the two keys just set and not the values
        // saved by the round before.
        open();
        EXPECT_EQ(combo("cboIntervall")->currentText(), QString::fromUtf8(c.unit));
        EXPECT_EQ(box("txtIntervall")->text(), QString::fromUtf8(c.shown)) << c.seconds << c.unit;
        click("cmdOk");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(stored(Keys::Intervall), QString::fromUtf8(c.saved)) << c.seconds << c.unit;
        EXPECT_EQ(stored(Keys::IntervallZeit), QString::fromUtf8(c.unit));
    }
}

// No unit is stored, so the dialog starts in "Sek." with 3. Choosing "Min." must not convert the
// number in the box; the new unit takes effect on saving, where 3 * 60 gives 180 seconds.
TEST_F(OptionsDialog, ChangingOnlyTheUnitKeepsTheNumber)
{
    set(Keys::Intervall, QStringLiteral("3"));
    open();
    combo("cboIntervall")->setCurrentText(QStringLiteral("Min."));
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("3"));
    click("cmdOk");
    EXPECT_EQ(stored(Keys::Intervall), QStringLiteral("180"));
    EXPECT_EQ(stored(Keys::IntervallZeit), QStringLiteral("Min."));
}

// The bar and the box are linked in one direction at opening: a stored 40 stays in the box
// although the bar stands at 1. Once the bar moves, its value replaces the text, within a ring of
// 1 to 999.
TEST_F(OptionsDialog, IntervalScrollBarStartsAtOneAndRunsRound)
{
    set(Keys::Intervall, QStringLiteral("40"));
    open();
    QScrollBar *scroll = bar("VScroll1");
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("40"));  // the bar's start says nothing
    // One step down from 1 would be 0, which is outside the ring, so the bar lands on 999.
    scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(scroll->value(), 999);
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("999"));
    // setValue() clamps to the bar's range, so with a maximum of 999 the value would stay at 999
    // here. Reaching 1 shows that the range extends past the ring and that the overshoot is turned
    // into the other end.
    scroll->setValue(1000);
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("1"));
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("2"));
}

// Repeats the wrap-round with real mouse clicks on the arrows, which also checks which arrow
// counts in which direction.
TEST_F(OptionsDialog, IntervalArrowsStepLikeAScrollBarAndRunRound)
{
    // The bar's small end is at the top: its upper arrow counts down.
    open();
    // The dialog is shown before measuring, so that the bar has its final geometry when the arrow
    // rectangles are taken.
    dialog->show();
    QScrollBar *scroll = bar("VScroll1");
    // QScrollBar::initStyleOption() is protected, so the option is filled by hand. The style works
    // out the arrow rectangles from this orientation, range and position, so they have to match
    // the live bar.
    QStyleOptionSlider option;
    option.initFrom(scroll);
    option.orientation = Qt::Vertical;
    option.minimum = scroll->minimum();
    option.maximum = scroll->maximum();
    option.sliderPosition = scroll->sliderPosition();
    option.sliderValue = scroll->value();
    option.singleStep = scroll->singleStep();
    option.pageStep = scroll->pageStep();
    const QRect up = scroll->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, scroll);
    const QRect down = scroll->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, scroll);
    // A style without arrow buttons may give empty rectangles; clicking their centres would then
    // hit something else, so the test stops here.
    ASSERT_FALSE(up.isEmpty());
    ASSERT_FALSE(down.isEmpty());
    // The bar starts at 1, so the upper arrow goes round to 999; the two clicks on the lower arrow
    // then give 1 and 2.
    QTest::mouseClick(scroll, Qt::LeftButton, Qt::NoModifier, up.center());
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("999"));
    QTest::mouseClick(scroll, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("1"));
    QTest::mouseClick(scroll, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("2"));
}

// Letters, comma and space are dropped one by one while the digits around them get through, so
// "1a,2 x3" leaves "123". The editing keys must still pass the filter: Backspace leaves "12", then
// Home and Delete remove the leading 1 and leave "2".
TEST_F(OptionsDialog, IntervalBoxTakesDigitsOnly)
{
    open();
    QLineEdit *interval = box("txtIntervall");
    // Without settings the box opens with "1", which would otherwise stand before the typed
    // digits.
    interval->clear();
    QTest::keyClicks(interval, QStringLiteral("1a,2 x3"));
    EXPECT_EQ(interval->text(), QStringLiteral("123"));
    QTest::keyClick(interval, Qt::Key_Backspace);
    EXPECT_EQ(interval->text(), QStringLiteral("12"));
    QTest::keyClick(interval, Qt::Key_Home);
    QTest::keyClick(interval, Qt::Key_Delete);
    EXPECT_EQ(interval->text(), QStringLiteral("2"));
}

// Return in the interval box acts like OK and Escape like Exit, even while the box has keys of its
// own to filter.
TEST_F(OptionsDialog, EnterSavesAndEscapeLeaves)
{
    open();
    dialog->show();
    dialog->activateWindow();
    // Window activation is asynchronous, so the test waits up to 30 seconds and stops if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), 30000));
    QTest::keyClicks(box("txtIntervall"), QStringLiteral("5"));
    QTest::keyClick(box("txtIntervall"), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The typed 5 lands behind the default "1", and with the default unit of seconds 15 is stored
    // as it stands.
    EXPECT_EQ(stored(Keys::Intervall), QStringLiteral("15"));

    // The first half has stored 15; without clearing, the check for a missing key at the end would
    // find that value.
    MemorySettingsStore::clearAll();
    open();
    dialog->show();
    QTest::keyClicks(box("txtIntervall"), QStringLiteral("5"));
    QTest::keyClick(box("txtIntervall"), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stored(Keys::Intervall), QStringLiteral("<missing>"));
}

// The two sliders use different scales. The detector key holds a thousand times the percentage, so
// 21500 is 21.5 and shows as 22, while the JPEG key holds the percentage itself. The labels have
// to follow both the initial values and later moves of the bars.
TEST_F(OptionsDialog, SlidersShowTheStoredValuesAndSaveThemScaled)
{
    set(Keys::Detektor, QStringLiteral("21500"));
    set(Keys::JpegKompression, QStringLiteral("85"));
    open();
    EXPECT_EQ(bar("hsbDetektor")->value(), 22);
    EXPECT_EQ(control<QLabel>("lblBez0")->text(), QStringLiteral("Bewegungsdetektor 22%"));
    EXPECT_EQ(bar("hsbJPEG")->value(), 85);
    EXPECT_EQ(control<QLabel>("lblBez1")->text(), QStringLiteral("JPEG Kompression 85%"));
    // Both ends of the scale are saved: 0 must come out as "0", not as a missing key, and 100 must
    // not be cut short.
    bar("hsbDetektor")->setValue(0);
    EXPECT_EQ(control<QLabel>("lblBez0")->text(), QStringLiteral("Bewegungsdetektor 0%"));
    bar("hsbJPEG")->setValue(100);
    EXPECT_EQ(control<QLabel>("lblBez1")->text(), QStringLiteral("JPEG Kompression 100%"));
    click("cmdOk");
    EXPECT_EQ(stored(Keys::Detektor), QStringLiteral("0"));
    EXPECT_EQ(stored(Keys::JpegKompression), QStringLiteral("100"));
}

// Opens with an empty store, checks what is shown, then presses OK without touching anything to
// see that the same defaults are written out.
TEST_F(OptionsDialog, MissingSettingsGiveTheDefaults)
{
    open();
    EXPECT_EQ(bar("hsbDetektor")->value(), 20);
    EXPECT_EQ(bar("hsbJPEG")->value(), 70);
    EXPECT_EQ(box("txtCamNr")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txtIntervall")->text(), QStringLiteral("1"));
    EXPECT_EQ(combo("cboIntervall")->currentText(), QStringLiteral("Sek."));
    EXPECT_EQ(box("txtAufnahmezeit")->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(box("txtAufnahmezeit")->isEnabled());
    EXPECT_EQ(box("txtFTP0")->text(), QStringLiteral("anonymous"));
    EXPECT_EQ(box("txtFTP3")->text(), QStringLiteral("/"));
    // With no stored switch for either group, both frames start disabled.
    EXPECT_FALSE(control<QWidget>("fraFTP")->isEnabled());
    EXPECT_FALSE(control<QWidget>("fraNetsend")->isEnabled());
    click("cmdOk");
    // Empty strings in this table mean that the key is written with no text; stored() would give
    // "<missing>" for a key left out. The detector's 20 percent appears as 20000 because of its
    // scale.
    const std::pair<QString, const char *> written[] = {
        {Keys::WebcamNr, "0"},      {Keys::Intervall, "1"},          {Keys::IntervallZeit, "Sek."},
        {Keys::Detektor, "20000"},  {Keys::JpegKompression, "70"},   {Keys::Aufnahmezeit, "0"},
        {Keys::Aufnahmezeitpunkt, "00:00:00"}, {Keys::Wave, "0"},    {Keys::AlarmWave, "0"},
        {Keys::Filename, "0"},      {Keys::FtpOn, "0"},              {Keys::SmsOn, "0"},
        {Keys::SmsIp1, ""},         {QStringLiteral("FTP-User"), "anonymous"},
        {QStringLiteral("FTP-Server"), ""}, {QStringLiteral("FTP-Ordner"), "/"},
    };
    for (const auto &[key, value] : written)
        EXPECT_EQ(stored(key), QString::fromUtf8(value)) << key.toStdString();
    EXPECT_EQ(stored(Keys::Bildpfad), QStringLiteral("<missing>"));  // only the folder button writes it
}

// Ticking one box unticks the other, in both directions. The clicks go shot, alarm, shot, so the
// shot sound is left on and is saved as 1 with the alarm at 0.
TEST_F(OptionsDialog, TheTwoSoundBoxesExcludeEachOther)
{
    open();
    QCheckBox *shot = check("chkAufnahmeAkustisch");
    QCheckBox *alarm = check("chkAlarmsound");
    shot->click();
    EXPECT_TRUE(shot->isChecked());
    alarm->click();
    EXPECT_TRUE(alarm->isChecked());
    EXPECT_FALSE(shot->isChecked());
    shot->click();
    EXPECT_FALSE(alarm->isChecked());
    click("cmdOk");
    EXPECT_EQ(stored(Keys::Wave), QStringLiteral("1"));
    EXPECT_EQ(stored(Keys::AlarmWave), QStringLiteral("0"));
}

TEST_F(OptionsDialog, BothSoundsStoredKeepOnlyTheAlarm)
{
    // The boxes are filled in the order shot sound, alarm; the later one wins.
    set(Keys::Wave, QStringLiteral("1"));
    set(Keys::AlarmWave, QStringLiteral("1"));
    open();
    EXPECT_FALSE(check("chkAufnahmeAkustisch")->isChecked());
    EXPECT_TRUE(check("chkAlarmsound")->isChecked());
}

// The time can be edited only while its box is ticked. Unticking disables the field with its label
// and resets the text to 00:00:00, so the stored 06:30:00 is gone from the field even when the box
// is ticked again.
TEST_F(OptionsDialog, TimeBoxFollowsItsCheckBox)
{
    set(Keys::Aufnahmezeit, QStringLiteral("1"));
    set(Keys::Aufnahmezeitpunkt, QStringLiteral("06:30:00"));
    open();
    QLineEdit *time = box("txtAufnahmezeit");
    EXPECT_EQ(time->text(), QStringLiteral("06:30:00"));
    EXPECT_TRUE(time->isEnabled());
    EXPECT_TRUE(control<QLabel>("lblBez9")->isEnabled());
    check("chkAufnahmezeit")->click();
    EXPECT_EQ(time->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(time->isEnabled());
    EXPECT_FALSE(control<QLabel>("lblBez9")->isEnabled());
    // Ticking fills in a time by itself. The test fixes only its form, three pairs of digits, and
    // not its value.
    check("chkAufnahmezeit")->click();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time->text()).hasMatch())
        << time->text().toStdString();
    EXPECT_TRUE(time->isEnabled());
    // A time of the test's own shows that OK saves what stands in the field and not what ticking
    // put there.
    time->setText(QStringLiteral("21:15:00"));
    click("cmdOk");
    EXPECT_EQ(stored(Keys::Aufnahmezeit), QStringLiteral("1"));
    EXPECT_EQ(stored(Keys::Aufnahmezeitpunkt), QStringLiteral("21:15:00"));
}

// The check box governs whether the addresses can be edited, not whether they are kept. Box names
// count from 0 and keys from 1, so the value under SmsIp2 shows in txtNetsendIP1.
TEST_F(OptionsDialog, AddressFrameFollowsItsCheckBoxAndIsSavedEitherWay)
{
    set(Keys::SmsIp2, QStringLiteral("192.168.1.7"));
    open();
    EXPECT_EQ(box("txtNetsendIP1")->text(), QStringLiteral("192.168.1.7"));
    check("chkNetsend")->click();
    EXPECT_TRUE(control<QWidget>("fraNetsend")->isEnabled());
    EXPECT_TRUE(box("txtNetsendIP0")->isEnabled());
    box("txtNetsendIP0")->setText(QStringLiteral("kamera-pc"));
    // Unticking again disables the box through its frame, but the name typed before must still be
    // saved, next to a switch of 0.
    check("chkNetsend")->click();
    EXPECT_FALSE(box("txtNetsendIP0")->isEnabled());
    click("cmdOk");
    EXPECT_EQ(stored(Keys::SmsOn), QStringLiteral("0"));
    EXPECT_EQ(stored(Keys::SmsIp1), QStringLiteral("kamera-pc"));
    EXPECT_EQ(stored(Keys::SmsIp2), QStringLiteral("192.168.1.7"));
}

// Ticking the box asks for a count from 1 to 31 and repeats the question after an error message.
// The number is stored as soon as it is accepted: OK is not pressed in this test, yet the key
// holds 12.
TEST_F(OptionsDialog, StaticNamesAreAskedUntilInRangeAndSavedAtOnce)
{
    set(Keys::FtpDateinamen, QStringLiteral("4"));
    // The answers are used up in order: 40 is out of range, "Ok" closes the error message, and 12
    // answers the second question. That makes the three requests checked below.
    seam->answer(QStringLiteral("40"));
    seam->answer(QStringLiteral("Ok"));
    seam->answer(QStringLiteral("12"));
    open();
    check("chkDateinameGleich")->click();
    const auto &asked = seam->requests();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].kind, DialogSeam::Request::Input);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Wieviele statische Dateinamen sollen verwendet werden (1-31)\r\n\r\n"
                                              "(lensdeck1.jpg bis lensdek31.jpg)"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Dateinamen immer gleich"));
    // The question offers the stored count as its default.
    EXPECT_EQ(asked[0].defaultText, QStringLiteral("4"));
    EXPECT_EQ(asked[1].kind, DialogSeam::Request::Message);
    EXPECT_EQ(asked[1].prompt, QStringLiteral("Die Anzahl der möglichen Dateinamen muss zwischen 1 und 31 liegen!"));
    EXPECT_EQ(asked[1].title, QStringLiteral("Falsche Eingabe"));
    EXPECT_EQ(asked[1].style, 3);
    EXPECT_EQ(asked[1].back, DialogColors::ErrorBackOrange);
    EXPECT_EQ(asked[2].kind, DialogSeam::Request::Input);
    EXPECT_EQ(stored(Keys::FtpDateinamen), QStringLiteral("12"));
    EXPECT_TRUE(check("chkDateinameGleich")->isChecked());
}

// The tick and the count are separate keys: Filename holds the tick, FtpDateinamen the number.
// Neither unticking nor leaving the question changes the number, and leaving it does not take the
// tick back either.
TEST_F(OptionsDialog, StaticNamesCancelledOrUntickedKeepTheNumber)
{
    set(Keys::FtpDateinamen, QStringLiteral("4"));
    set(Keys::Filename, QStringLiteral("1"));
    // No answers are queued in this test, so a question asked while the dialog fills itself would
    // show up as a recorded request.
    open();
    EXPECT_TRUE(check("chkDateinameGleich")->isChecked());
    EXPECT_TRUE(seam->requests().isEmpty());  // filling the box asks nothing
    check("chkDateinameGleich")->click();      // unticked: no question
    EXPECT_TRUE(seam->requests().isEmpty());
    check("chkDateinameGleich")->click();      // ticked, the question left with Exit
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(check("chkDateinameGleich")->isChecked());
    EXPECT_EQ(stored(Keys::FtpDateinamen), QStringLiteral("4"));
}

// Two kinds of setting meet here. The folder and the number of static names are written when they
// are chosen, so they survive Exit; the camera number and the tick wait for OK, so Exit leaves
// their keys missing.
TEST_F(OptionsDialog, ExitKeepsTheFolderAndStaticNamesChosenBefore)
{
    QTemporaryDir folder;
    modOrdner::FolderChooserSeam chooser({folder.path()});
    seam->answer(QStringLiteral("7"));
    set(Keys::Bildpfad, QStringLiteral("/alt/"));
    open();
    click("cmdBildpfad");
    EXPECT_EQ(chooser.titles(), QStringList{QStringLiteral("Bildspeicherpfad festlegen")});
    check("chkDateinameGleich")->click();
    box("txtCamNr")->setText(QStringLiteral("3"));
    click("cmdExit");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The folder is stored with a slash at its end, which the chosen path does not have.
    EXPECT_EQ(stored(Keys::Bildpfad), folder.path() + u'/');
    EXPECT_EQ(stored(Keys::FtpDateinamen), QStringLiteral("7"));
    EXPECT_EQ(stored(Keys::WebcamNr), QStringLiteral("<missing>"));
    EXPECT_EQ(stored(Keys::Filename), QStringLiteral("<missing>"));
}

// Cancelling must not overwrite the stored folder with an empty path. The one recorded title
// proves that the chooser was really opened, so the unchanged key is not just the result of a dead
// button.
TEST_F(OptionsDialog, CancelledFolderChooserKeepsTheFolder)
{
    modOrdner::FolderChooserSeam chooser;  // answers Cancel
    set(Keys::Bildpfad, QStringLiteral("/bilder/"));
    open();
    click("cmdBildpfad");
    EXPECT_EQ(chooser.titles().size(), 1);
    EXPECT_EQ(stored(Keys::Bildpfad), QStringLiteral("/bilder/"));
}

// Both sliders are set to 100 percent, because three digits make their captions as wide as they
// get; the detector needs 100000 for that.
TEST_F(OptionsDialog, TextsAreNotCutAndEveryControlLiesInsideItsParent)
{
    set(Keys::Detektor, QStringLiteral("100000"));
    set(Keys::JpegKompression, QStringLiteral("100"));
    open();
    for (const QLabel *l : dialog->findChildren<QLabel *>()) {
        // A label that wraps may be narrower than its size hint, so its width proves nothing about
        // cut text.
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        }
    }
    for (const QCheckBox *c : dialog->findChildren<QCheckBox *>())
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
    for (const QWidget *w : dialog->findChildren<QWidget *>(Qt::FindChildrenRecursively)) {
        // Windows are not placed inside a parent, and unnamed widgets are internal parts of
        // others. isHidden() is used because the dialog is not shown here: isVisible() would be
        // false for all its children, whereas isHidden() picks out those hidden on their own
        // account.
        if (w->isWindow() || !w->parentWidget() || w->objectName().isEmpty() || w->isHidden())
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

// Tab skips disabled widgets, so the three switches are turned on first to bring the time box and
// both frames into the chain.
TEST_F(OptionsDialog, TabReachesEveryControlInTurnAndComesRound)
{
    set(Keys::Aufnahmezeit, QStringLiteral("1"));
    set(Keys::FtpOn, QStringLiteral("1"));
    set(Keys::SmsOn, QStringLiteral("1"));
    open();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList expected{
        QStringLiteral("hsbDetektor"),     QStringLiteral("hsbJPEG"),       QStringLiteral("cmdBildpfad"),
        QStringLiteral("txtCamNr"),        QStringLiteral("txtAufnahmezeit"), QStringLiteral("txtIntervall"),
        QStringLiteral("VScroll1"),        QStringLiteral("cboIntervall"),  QStringLiteral("txtNetsendIP0"),
        QStringLiteral("txtNetsendIP1"),   QStringLiteral("txtNetsendIP2"), QStringLiteral("chkAufnahmezeit"),
        QStringLiteral("chkFTP"),          QStringLiteral("chkNetsend"),    QStringLiteral("chkAufnahmeAkustisch"),
        QStringLiteral("chkAlarmsound"),   QStringLiteral("chkDateinameGleich"), QStringLiteral("txtFTP0"),
        QStringLiteral("txtFTP1"),         QStringLiteral("txtFTP2"),       QStringLiteral("txtFTP3"),
        QStringLiteral("cboTransport"),    QStringLiteral("txtPin"),        QStringLiteral("cmdOk"),
        QStringLiteral("cmdExit")};
    // The named control that holds the focus (an editable combo box's own line edit counts
    // as the box).
    const auto focused = [] {
        // Focus may sit on an inner widget, so the search climbs the parents to the first one with
        // a name of its own. Names starting with "qt_" are Qt's internal ones and are passed over;
        // without focus the result is empty.
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                return w->objectName();
        }
        return QString();
    };
    bar("hsbDetektor")->setFocus();
    // Focus is waited for because the walk must start at the first name; otherwise the whole list
    // would be shifted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == expected.first(); }, 5000));
    QStringList reached{focused()};
    // One Tab is sent for each expected name. With the starting control that gives one entry more
    // than the list, and the last must be the first control again.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // As a keyboard sends it: Tab comes with its character.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
        reached.append(focused());
    }
    EXPECT_EQ(reached, expected + QStringList{expected.first()});
    // Shift+Tab goes back out of the interval box as well.
    box("txtIntervall")->setFocus();
    // The interval box accepts digits only, so a filter that judged keys by their text could
    // swallow the tab character and trap the focus.
    QTest::sendKeyEvent(QTest::Click, box("txtIntervall"), Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringLiteral("txtAufnahmezeit"));
}

// Both sliders start at 50, the detector from a stored 50000. Right gives 51, two steps left give
// 49, and End goes to 100, so the keys move in single percent steps whatever the scale of the
// stored value.
TEST_F(OptionsDialog, TheRightArrowKeyRaisesASlidersValueAndTheLeftLowersIt)
{
    struct Case
    {
        const char *slider;
        const char *label;
        const char *caption;
    };
    const Case cases[] = {
        {"hsbDetektor", "lblBez0", "Bewegungsdetektor "},
        {"hsbJPEG", "lblBez1", "JPEG Kompression "},
    };
    set(Keys::Detektor, QStringLiteral("50000"));
    set(Keys::JpegKompression, QStringLiteral("50"));
    open();
    for (const Case &c : cases) {
        QScrollBar *slider = bar(c.slider);
        // Each slider takes the focus before its keys are sent, as it would have when a user works
        // it from the keyboard.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), 51) << c.slider;
        // The label is compared as caption plus value, which shows that key steps update it just
        // as setValue() does.
        EXPECT_EQ(control<QLabel>(c.label)->text(), QString::fromUtf8(c.caption) + QStringLiteral("51%"));
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Left);
        EXPECT_EQ(slider->value(), 49) << c.slider;
        QTest::keyClick(slider, Qt::Key_End);
        EXPECT_EQ(slider->value(), 100) << c.slider;
    }
}
