// The maximum-size dialog and the JPEG dialog: their consistency rules and what they store.
#include <QCheckBox>
#include <QSlider>

#include "collection/PhraseList.h"
#include "controls/CaptionTextBox.h"
#include "raderuzado/ui/frmFotoSkalierung.h"
#include "raderuzado/ui/frmJPEGkompression.h"
#include "WallpaperUiFixture.h"

// Builds the two size dialogs without showing them, edits their boxes directly and checks how the
// fields correct one another and what reaches the settings. A dialog takes its values when open()
// constructs it, so a test fills the store first and opens a new dialog to see what was kept.
// Edits are stored through cmdOK_Click. In the scaling dialog a flag depends on its limit and
// excludes the other flag; in the JPEG dialog width and height depend on the ratio of the picture.
class FotoSkalierung : public WallpaperUiFixture
{
protected:
    std::unique_ptr<frmFotoSkalierung> open()
    {
        // The caller owns the dialog although window is passed as its parent: deleting a child
        // takes it out of the parent's list, so it is not deleted twice. The window has to outlive
        // it.
        return std::make_unique<frmFotoSkalierung>(store(), program, &window);
    }
};

// Clicking could not produce this state, because one flag clears the other. When the store holds
// both, the width wins, while both limits are kept.
TEST_F(FotoSkalierung, BothFlagsStoredKeepOnlyTheWidthFlag)
{
    store().setValue(QStringLiteral("maxBildhohe"), QStringLiteral("1080"));
    store().setValue(QStringLiteral("maxBildbreite"), QStringLiteral("1920"));
    store().setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    store().setValue(QStringLiteral("maxBildbreitProportional"), QStringLiteral("1"));
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bildausgabegröße"));
    EXPECT_EQ(d->txtHoch->text(), QStringLiteral("1080"));
    EXPECT_EQ(d->txtBreit->text(), QStringLiteral("1920"));
    EXPECT_TRUE(d->chkProportionalBreit->isChecked());
    EXPECT_FALSE(d->chkProportionalHoch->isChecked());
}

TEST_F(FotoSkalierung, AFlagNeedsItsLimitAndExcludesTheOther)
{
    auto d = open();
    // No width: the width flag does not stay checked.
    d->chkProportionalBreit->click();
    EXPECT_FALSE(d->chkProportionalBreit->isChecked());

    // Both limits are filled in first, because a flag without its limit would not stay checked and
    // the exclusion could not be seen.
    d->txtBreit->setText(QStringLiteral("1920"));
    d->txtHoch->setText(QStringLiteral("1080"));
    d->chkProportionalBreit->click();
    EXPECT_TRUE(d->chkProportionalBreit->isChecked());
    d->chkProportionalHoch->click();
    EXPECT_TRUE(d->chkProportionalHoch->isChecked());
    EXPECT_FALSE(d->chkProportionalBreit->isChecked());
    // The exclusion has to work in both directions.
    d->chkProportionalBreit->click();
    EXPECT_FALSE(d->chkProportionalHoch->isChecked());

    // Clearing a box clears its flag.
    d->txtBreit->setText(QStringLiteral("  "));
    // Two spaces count as empty, so the limit is gone and the flag goes with it.
    EXPECT_FALSE(d->chkProportionalBreit->isChecked());
}

TEST_F(FotoSkalierung, OkStoresTrimmedTextsAndFlagsExitNothing)
{
    auto d = open();
    d->txtHoch->setText(QStringLiteral(" 1080 "));
    d->chkProportionalHoch->click();
    // The same edits as in the OK case below, so the button alone makes the difference.
    d->cmdExit_Click();
    EXPECT_EQ(setting(QStringLiteral("maxBildhohe")), QStringLiteral("<absent>"));

    // The new dialog is constructed before the assignment deletes the old one.
    d = open();
    d->txtHoch->setText(QStringLiteral(" 1080 "));
    d->chkProportionalHoch->click();
    d->cmdOK_Click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(setting(QStringLiteral("maxBildhohe")), QStringLiteral("1080"));
    // An empty string and not "<absent>": OK writes all four keys, including those of a box left
    // blank and a flag not set.
    EXPECT_EQ(setting(QStringLiteral("maxBildbreite")), QString());
    EXPECT_EQ(setting(QStringLiteral("maxBildhochProportional")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("maxBildbreitProportional")), QStringLiteral("0"));
    // The typed limit joins the box's phrase list.
    EXPECT_EQ(PhraseList::read(program + QStringLiteral("SkalierungHoch.dat")).phrases, QStringList{QStringLiteral("1080")});

    // Emptying both boxes removes the limits and both flags.
    d = open();
    // The flag stored as "1" comes back checked, so emptying the box below has something to clear.
    EXPECT_TRUE(d->chkProportionalHoch->isChecked());
    d->txtHoch->setText(QString());
    d->cmdOK_Click();
    EXPECT_EQ(setting(QStringLiteral("maxBildhohe")), QString());
    EXPECT_EQ(setting(QStringLiteral("maxBildhochProportional")), QStringLiteral("0"));
}

TEST_F(FotoSkalierung, InfoExplainsInTwoLines)
{
    auto d = open();
    d->cmdInfo_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("- Die Originaldatei wird nicht verändert!\r\n"
                                                         "- Um die Skalierung zu entfernen, Textfelder leeren."));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Wallpaper skalieren"));
    EXPECT_EQ(seam.requests()[0].style, 1);
}

class JPEGkompression : public WallpaperUiFixture
{
protected:
    std::unique_ptr<frmJPEGkompression> open(const QString &name)
    {
        // name is relative to the picture folder. The file has to be written before this call,
        // since the ratio is already applied when the dialog opens.
        return std::make_unique<frmJPEGkompression>(store(), program, pictures + name, &window);
    }
};

// The height leads on opening: 1080 * 4000 / 3000 = 1440 replaces the stored width of 1920 in the
// box. values() does not follow the boxes yet.
TEST_F(JPEGkompression, OpensWithTheStoredHeightAndTheWidthThatFits)
{
    picture(QStringLiteral("4x3.jpg"), {4000, 3000});
    auto d = open(QStringLiteral("4x3.jpg"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("frmJPEGkompression"));
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("1440"));
    EXPECT_EQ(d->txtHeigth->text(), QStringLiteral("1080"));
    EXPECT_EQ(d->txtJPEGkompression->text(), QStringLiteral("100 %"));
    // Until OK the stored values are handed back.
    EXPECT_EQ(d->values().width, QStringLiteral("1920"));
    EXPECT_EQ(d->values().height, QStringLiteral("1080"));
    EXPECT_EQ(d->values().quality, 100);
}

// The ratio is 300 / 200 = 1.5. A width of 1600 gives 1066.67, rounded to 1067, and a height of
// 1000 gives 1500.
TEST_F(JPEGkompression, TheBoxNotTypedInFollowsTheRatio)
{
    picture(QStringLiteral("3x2.jpg"), {300, 200});
    auto d = open(QStringLiteral("3x2.jpg"));
    // Tells the dialog which box leads. Without it a changed text would not say which side is
    // typed and which is derived.
    d->txtWidth_GotFocus();
    d->txtWidth->setText(QStringLiteral("1600"));
    EXPECT_EQ(d->txtHeigth->text(), QStringLiteral("1067"));
    // The derived height must not feed back into the width: 1067 * 1.5 is 1600.5 and could change
    // what was typed.
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("1600"));
    d->txtHeigth_GotFocus();
    d->txtHeigth->setText(QStringLiteral("1000"));
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("1500"));

    // Without the ratio nothing follows; checking it again recomputes the other box.
    d->chkSeitengleich->setChecked(false);
    d->txtHeigth->setText(QStringLiteral("500"));
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("1500"));
    // The height had the focus last, so it still leads: 500 stays and the width becomes 500 * 1.5
    // = 750.
    d->chkSeitengleich->setChecked(true);
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("750"));
}

TEST_F(JPEGkompression, OkStoresAndHandsBackTheEditedValues)
{
    picture(QStringLiteral("3x2.jpg"), {300, 200});
    auto d = open(QStringLiteral("3x2.jpg"));
    d->sldJPEG->setValue(85);
    EXPECT_EQ(d->txtJPEGkompression->text(), QStringLiteral("85 %"));
    // With the ratio off, blanking the width leaves the height at 1080.
    d->chkSeitengleich->setChecked(false);
    d->txtWidth->setText(QStringLiteral("  "));
    d->cmdOK_Click();
    EXPECT_EQ(setting(QStringLiteral("JPEGkompression")), QStringLiteral("85"));
    EXPECT_EQ(setting(QStringLiteral("JPEGwidth")), QString());
    EXPECT_EQ(setting(QStringLiteral("JPEGheigth")), QStringLiteral("1080"));
    EXPECT_EQ(d->values().quality, 85);
    // A blank width is stored as an empty string, but size() turns it into the number 0.
    EXPECT_EQ(d->values().size(), QSize(0, 1080));
}

// A ratio of 0.0 means that none is known. Nothing can be derived from it, so the stored 1920 and
// 1080 stay in the boxes, unlike the 1440 that a readable 4:3 picture gives.
TEST_F(JPEGkompression, APictureThatCannotBeMeasuredLeavesTheBoxesAlone)
{
    TestSupport::writeBytes(pictures + QStringLiteral("kaputt.jpg"), "no picture");
    auto d = open(QStringLiteral("kaputt.jpg"));
    EXPECT_EQ(d->ratio(), 0.0);
    EXPECT_EQ(d->txtWidth->text(), QStringLiteral("1920"));
    EXPECT_EQ(d->txtHeigth->text(), QStringLiteral("1080"));
}
