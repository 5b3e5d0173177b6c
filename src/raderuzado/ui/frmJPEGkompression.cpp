/*
 * Builds the JPEG size and quality dialog, fills it from the settings and keeps its two size boxes
 * in step. The constructor creates the controls and then loads the values into them. After that,
 * focus events set m_widthEdited, which names the leading box, and the change handlers let only
 * that box recompute the other. m_ratio at 0 turns the coupling off. The working copy m_values is
 * filled on loading and changed again only by OK, which stores it before closing.
 */
#include "raderuzado/ui/frmJPEGkompression.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "common/core/modDesktop3.h"
#include "common/core/NumberText.h"
#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/PhraseListSource.h"

namespace {

// Both conversions go through NumberText, so the ratio is applied to a whole number and not to the
// raw text of the box.
int numberIn(const CaptionTextBox *box)
{
    return NumberText::whole(NumberText::leadingNumber(box->text()));
}

}  // namespace

frmJPEGkompression::frmJPEGkompression(SettingsStore &settings, const QString &programFolder,
                                       const QString &picturePath, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_programFolder(programFolder), m_picturePath(picturePath)
{
    setObjectName(QStringLiteral("frmJPEGkompression"));
    setWindowTitle(QStringLiteral("frmJPEGkompression"));
    setFont(dialogFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    setAutoFillBackground(true);
    build();
    // The controls must exist by now, since loading writes into the slider and the boxes and runs
    // the handlers connected in build().
    Form_Load();
}

frmJPEGkompression::~frmJPEGkompression() = default;

void frmJPEGkompression::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);
    // The dialog takes exactly the size its layout asks for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    const DialogBanner banner = DialogBanner::make(this, QStringLiteral("JPEG Kompression"));
    fraLogo = banner.frame;
    lblLogo = banner.title;
    imgLogo = banner.logo;
    column->addWidget(fraLogo);

    const auto box = [this](const QString &caption) {
        auto *b = new CaptionTextBox(caption, this);
        b->setAlignment(Qt::AlignHCenter);
        b->setAutoSelectClick(true);
        // Widths are given in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so 2600 come
        // to about 173 pixels.
        b->setMinimumWidth(modFormUtils::twipsToPixelsX(2600, this));
        return b;
    };
    txtWidth = box(QStringLiteral("Breite:"));
    txtHeigth = box(QStringLiteral("Höhe:"));
    chkSeitengleich = new QCheckBox(QStringLiteral("Seitenverhältnis beibehalten"), this);
    // Ticked before the signals are connected, so chkSeitengleich_Click does not run while the
    // dialog is still being built.
    chkSeitengleich->setChecked(true);
    sldJPEG = new QSlider(Qt::Horizontal, this);
    sldJPEG->setRange(0, 100);
    sldJPEG->setPageStep(10);
    sldJPEG->setTickPosition(QSlider::TicksBelow);
    sldJPEG->setTickInterval(10);
    txtJPEGkompression = new CaptionTextBox(this);
    txtJPEGkompression->setAlignment(Qt::AlignHCenter);
    txtJPEGkompression->setEnabled(false);
    // Shown, not edited: it stays as readable as the boxes beside it.
    QPalette readable = txtJPEGkompression->palette();
    // The box is disabled, so only the colour of the Disabled group has an effect here.
    readable.setColor(QPalette::Disabled, QPalette::Text, DialogColors::Text);
    txtJPEGkompression->setPalette(readable);
    txtJPEGkompression->setFixedWidth(modFormUtils::twipsToPixelsX(1000, this));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(14, 4, 14, 4);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->addWidget(txtWidth, 0, 0);
    grid->addWidget(txtHeigth, 0, 1);
    grid->addWidget(chkSeitengleich, 1, 0, 1, 2);
    auto *quality = new QHBoxLayout;
    quality->setSpacing(10);
    quality->addWidget(sldJPEG, 1);
    quality->addWidget(txtJPEGkompression);
    grid->addLayout(quality, 2, 0, 1, 2);
    column->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 4, 14, 0);
    buttons->addStretch(1);
    cmdOK = dialogButton(this, buttons, QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    column->addLayout(buttons);

    connect(txtWidth, &CaptionTextBox::gotFocus, this, &frmJPEGkompression::txtWidth_GotFocus);
    connect(txtHeigth, &CaptionTextBox::gotFocus, this, &frmJPEGkompression::txtHeigth_GotFocus);
    connect(txtWidth, &CaptionTextBox::changed, this, &frmJPEGkompression::txtWidth_Change);
    connect(txtHeigth, &CaptionTextBox::changed, this, &frmJPEGkompression::txtHeigth_Change);
    connect(chkSeitengleich, &QCheckBox::toggled, this, &frmJPEGkompression::chkSeitengleich_Click);
    connect(sldJPEG, &QSlider::valueChanged, this, &frmJPEGkompression::sldJPEG_Scroll);
    connect(cmdOK, &QToolButton::clicked, this, &frmJPEGkompression::cmdOK_Click);
}

void frmJPEGkompression::Form_Load()
{
    m_values = SaveAs::JpegValues::read(m_settings);
    // The slider holds its value within 0 to 100, so a stored 120 would show as 100, and OK would
    // then store 100.
    sldJPEG->setValue(m_values.quality);
    // The slider reports only a change of value. A stored quality of 0 equals its starting value
    // and sends no signal, so the percent text is written by hand.
    sldJPEG_Scroll();
    txtWidth->setPhraseSource(PhraseListSource::file(m_programFolder + QStringLiteral("jpgBreite.dat")), true);
    txtHeigth->setPhraseSource(PhraseListSource::file(m_programFolder + QStringLiteral("jpgHöhe.dat")), true);
    // The ratio as stored in the picture; a picture that cannot be measured leaves the
    // boxes as they are typed.
    const QSize size = m_picturePath.isEmpty() ? QSize() : modDesktop3::PictureSizeFromFile(m_picturePath);
    // A side of zero counts as empty and never reaches the division. A picture of 3000 x 2000
    // gives 1.5.
    m_ratio = size.isValid() && !size.isEmpty() ? double(size.width()) / double(size.height()) : 0.0;
    m_widthEdited = false;
    txtWidth->setText(m_values.width);
    txtHeigth->setText(m_values.height);
    if (chkSeitengleich->isChecked())
        heightFromWidth();
}

// With a ratio of 1.5, a width of 1200 gives a height of 800. Writing the box runs
// txtHeigth_Change, which does nothing while the width leads; that keeps the two boxes from
// answering each other.
void frmJPEGkompression::heightFromWidth()
{
    if (m_ratio > 0)
        txtHeigth->setText(QString::number(NumberText::whole(numberIn(txtWidth) / m_ratio)));
}

// The reverse way: with a ratio of 1.5, a height of 800 gives a width of 1200. While the height
// leads, txtWidth_Change ignores the text written here.
void frmJPEGkompression::widthFromHeight()
{
    if (m_ratio > 0)
        txtWidth->setText(QString::number(NumberText::whole(m_ratio * numberIn(txtHeigth))));
}

void frmJPEGkompression::txtWidth_GotFocus()
{
    // The mark stays when the focus moves on to the check box or the slider, so a later tick still
    // knows which box leads.
    m_widthEdited = true;
}

void frmJPEGkompression::txtHeigth_GotFocus()
{
    m_widthEdited = false;
}

void frmJPEGkompression::txtWidth_Change()
{
    // The second condition tells typing from a value computed out of the height; without it each
    // box would rewrite the other, and rounding could alter the number being typed.
    if (chkSeitengleich->isChecked() && m_widthEdited)
        heightFromWidth();
}

void frmJPEGkompression::txtHeigth_Change()
{
    if (chkSeitengleich->isChecked() && !m_widthEdited)
        widthFromHeight();
}

void frmJPEGkompression::chkSeitengleich_Click()
{
    // Unticking leaves both numbers as they are. Ticking brings them back into the ratio at once,
    // with the box that last had the focus as the one that keeps its number.
    if (!chkSeitengleich->isChecked())
        return;
    if (m_widthEdited)
        heightFromWidth();
    else
        widthFromHeight();
}

void frmJPEGkompression::sldJPEG_Scroll()
{
    txtJPEGkompression->setText(QString::number(sldJPEG->value()) + QStringLiteral(" %"));
}

void frmJPEGkompression::cmdOK_Click()
{
    // The values are taken trimmed, and so they join the phrase lists. Trimming must not
    // make one box recompute the other.
    m_values.width = txtWidth->text().trimmed();
    m_values.height = txtHeigth->text().trimmed();
    // Both blockers last until the function returns, so they also cover the two commitPhrase
    // calls.
    const QSignalBlocker keepWidth(txtWidth);
    const QSignalBlocker keepHeight(txtHeigth);
    txtWidth->setText(m_values.width);
    txtHeigth->setText(m_values.height);
    txtWidth->commitPhrase();
    txtHeigth->commitPhrase();
    // The quality comes from the slider, not from the text box, whose text carries a percent sign.
    m_values.quality = sldJPEG->value();
    m_values.store(m_settings);
    accept();
}
