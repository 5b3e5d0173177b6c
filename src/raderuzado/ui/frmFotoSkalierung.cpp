/*
 * Edits the maximum width and height for picture output, with a proportional flag for each side.
 * The stored limits fill the fields at the start, and OK trims the texts, adds them to the phrase
 * lists, saves texts and flags and closes. Between these steps the change handlers keep two rules:
 * a flag needs text in its own field, and at most one of the two flags is set. The handlers also
 * run when the program sets a flag, so the order in which values are loaded matters.
 */
#include "raderuzado/ui/frmFotoSkalierung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/WallpaperSize.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/PhraseListSource.h"

frmFotoSkalierung::frmFotoSkalierung(SettingsStore &settings, const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("frmFotoSkalierung"));
    setWindowTitle(QStringLiteral("Bildausgabegröße"));
    setFont(dialogFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    setAutoFillBackground(true);
    // Connects the handlers as well as making the widgets, so the rules for the flags are already
    // at work when RegistryLesen fills them in.
    build(programFolder);
    RegistryLesen();
}

frmFotoSkalierung::~frmFotoSkalierung() = default;

void frmFotoSkalierung::build(const QString &programFolder)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);
    column->setSizeConstraint(QLayout::SetFixedSize);

    const DialogBanner banner = DialogBanner::make(this, QStringLiteral("max. Bildgröße festlegen"));
    fraLogo = banner.frame;
    lblLogo = banner.title;
    imgLogo = banner.logo;
    column->addWidget(fraLogo);

    // Makes both fields alike; they differ in caption and in the phrase file that offers earlier
    // entries.
    const auto box = [this](const QString &caption, const QString &phraseFile) {
        auto *b = new CaptionTextBox(caption, this);
        b->setAlignment(Qt::AlignHCenter);
        b->setAutoSelectClick(true);
        b->setPhraseSource(PhraseListSource::file(phraseFile), true);
        b->setMinimumWidth(modFormUtils::twipsToPixelsX(2600, this));
        return b;
    };
    // The file name is appended as it is, so programFolder has to end with a separator.
    txtBreit = box(QStringLiteral("Breite:"), programFolder + QStringLiteral("SkalierungBreit.dat"));
    txtHoch = box(QStringLiteral("Höhe:"), programFolder + QStringLiteral("SkalierungHoch.dat"));
    chkProportionalBreit = new QCheckBox(QStringLiteral("Breite Proportional"), this);
    chkProportionalHoch = new QCheckBox(QStringLiteral("Höhe Proportional"), this);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(14, 4, 14, 4);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(6);
    grid->addWidget(txtBreit, 0, 0);
    grid->addWidget(txtHoch, 0, 1);
    grid->addWidget(chkProportionalBreit, 1, 0);
    grid->addWidget(chkProportionalHoch, 1, 1);
    column->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 4, 14, 0);
    buttons->setSpacing(8);
    const auto button = [this, buttons](const QString &caption) { return dialogButton(this, buttons, caption); };
    cmdOK = button(QStringLiteral("&OK"));
    cmdInfo = button(QStringLiteral("&Info"));
    buttons->addStretch(1);
    cmdExit = button(QStringLiteral("E&xit "));
    cmdOK->setDefault(true);
    cmdExit->setCancel(true);
    column->addLayout(buttons);

    connect(txtBreit, &CaptionTextBox::changed, this, &frmFotoSkalierung::txtBreit_Change);
    connect(txtHoch, &CaptionTextBox::changed, this, &frmFotoSkalierung::txtHoch_Change);
    // A flag set by the program runs its handler too, as a click does.
    connect(chkProportionalBreit, &QCheckBox::toggled, this, &frmFotoSkalierung::chkProportionalBreit_Click);
    connect(chkProportionalHoch, &QCheckBox::toggled, this, &frmFotoSkalierung::chkProportionalHoch_Click);
    connect(cmdOK, &QToolButton::clicked, this, &frmFotoSkalierung::cmdOK_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmFotoSkalierung::cmdInfo_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmFotoSkalierung::cmdExit_Click);
}

// The texts must come before the flags, because a flag set beside an empty field is cleared at
// once by its handler. With 1920, 1080 and both flags stored, the height flag is set first, then
// setting the width flag clears it. If the width text is empty instead, the width flag drops out
// and the height flag stays.
void frmFotoSkalierung::RegistryLesen()
{
    using namespace WallpaperSize;
    const Limits limits = Limits::read(m_settings);
    txtHoch->setText(limits.height);
    txtBreit->setText(limits.width);
    // With both flags stored, the width flag stays and the height flag goes.
    chkProportionalHoch->setChecked(flagSet(limits.heightProportional));
    chkProportionalBreit->setChecked(flagSet(limits.widthProportional));
}

// Clearing the field, or leaving just spaces in it, takes its flag away. Typing a value again
// doesn't bring the flag back.
void frmFotoSkalierung::txtBreit_Change()
{
    if (txtBreit->text().trimmed().isEmpty())
        chkProportionalBreit->setChecked(false);
}

void frmFotoSkalierung::txtHoch_Change()
{
    if (txtHoch->text().trimmed().isEmpty())
        chkProportionalHoch->setChecked(false);
}

// Setting a flag inside its own handler runs the handler again, but this ends at once: Qt sends
// toggled only on a real change, so clearing a flag that is already off does nothing. Unticking
// with text present takes neither branch, so both flags may be off.
void frmFotoSkalierung::chkProportionalBreit_Click()
{
    if (txtBreit->text().trimmed().isEmpty())
        chkProportionalBreit->setChecked(false);
    else if (chkProportionalBreit->isChecked())
        chkProportionalHoch->setChecked(false);
}

// Mirror of the width handler. Each one clears the other's flag only when its own is set, so the
// two can't keep switching each other.
void frmFotoSkalierung::chkProportionalHoch_Click()
{
    if (txtHoch->text().trimmed().isEmpty())
        chkProportionalHoch->setChecked(false);
    else if (chkProportionalHoch->isChecked())
        chkProportionalBreit->setChecked(false);
}

void frmFotoSkalierung::cmdOK_Click()
{
    using namespace WallpaperSize;
    // The values are taken trimmed, and so they join the phrase lists.
    for (CaptionTextBox *box : {txtBreit, txtHoch}) {
        // The trimmed text is put back into the field first, so commitPhrase works on "1920" and
        // not on "1920 ". A field holding just spaces becomes empty.
        box->setText(box->text().trimmed());
        box->commitPhrase();
    }
    m_settings.setValue(HeightKey, txtHoch->text().trimmed());
    m_settings.setValue(WidthKey, txtBreit->text().trimmed());
    // Flags are stored as the texts "1" and "0". The handlers have already seen to it that not
    // both are "1" here.
    m_settings.setValue(HeightProportionalKey, chkProportionalHoch->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_settings.setValue(WidthProportionalKey, chkProportionalBreit->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_settings.sync();
    accept();
}

void frmFotoSkalierung::cmdInfo_Click()
{
    modMsgKesp::MsgKesp(this,
                        QStringLiteral("- Die Originaldatei wird nicht verändert!") + QStringLiteral("\r\n") +
                            QStringLiteral("- Um die Skalierung zu entfernen, Textfelder leeren."),
                        MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Wallpaper skalieren"), 1,
                        DialogColors::Back, DialogColors::Text);
}

// The settings are written in cmdOK_Click alone, so leaving here keeps the stored limits and flags
// as they were.
void frmFotoSkalierung::cmdExit_Click()
{
    reject();
}
