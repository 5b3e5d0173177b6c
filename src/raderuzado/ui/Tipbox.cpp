/*
 * Shows one tip at a time in a fixed-size window and remembers whether tips should appear at
 * startup. The constructor builds the controls, then Form_Load decides from the stored setting
 * whether the window stays, applies the reading font and loads the tips. The tip list keeps the
 * current position, and the label is refreshed from it after loading and after each step forward.
 * The checkbox writes its state to the settings as soon as it changes.
 */
#include "raderuzado/ui/Tipbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/MessageIcons.h"
#include "common/ui/modFarbverlauf.h"
#include "common/ui/modFormUtils.h"
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/ui/DialogBanner.h"

// The font and palette are set before build() so that the controls created there start from them.
// The dialog is deleted after closing, so a caller must not keep using a pointer to it once it has
// closed.
Tipbox::Tipbox(SettingsStore &settings, const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Tipbox"));
    setWindowTitle(QStringLiteral("Tipps und Tricks"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(dialogFont(12));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    build();
    // The darker colour at the top.
    modFarbverlauf::Farbverlauf(this, DialogColors::GradientEndLight, DialogColors::Back, 1);
}

Tipbox::~Tipbox() = default;

void Tipbox::build()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    // The layout holds the dialog at its size hint, so the window cannot be resized by hand.
    row->setSizeConstraint(QLayout::SetFixedSize);

    auto *left = new QVBoxLayout;
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own background by default; without this the dialog's
    // gradient would show through instead of white.
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, DialogColors::Text);
    Picture1->setPalette(white);
    Picture1->setFixedSize(modFormUtils::twipsSize(6000, 3700, this));
    auto *panel = new QGridLayout(Picture1);
    panel->setContentsMargins(10, 10, 10, 10);
    panel->setHorizontalSpacing(10);
    imgTip = new QLabel(Picture1);
    imgTip->setObjectName(QStringLiteral("imgTip"));
    imgTip->setPixmap(MessageIcons::pixmap(1, 32, devicePixelRatioF()));
    imgTip->setAlignment(Qt::AlignTop);
    Label1 = new QLabel(QStringLiteral("Wußten Sie schon.."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    // A tip is text from a file: shown as it stands, never as markup.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon spans both rows, while the stretch on row 1 and column 1 gives the spare room to
    // the tip text.
    panel->addWidget(imgTip, 0, 0, 2, 1);
    panel->addWidget(Label1, 0, 1);
    panel->addWidget(lblTipText, 1, 1);
    panel->setRowStretch(1, 1);
    panel->setColumnStretch(1, 1);
    left->addWidget(Picture1);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Tipps beim Starten anzeigen"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->setFont(dialogFont(9));
    left->addWidget(chkLoadTipsAtStartup);
    row->addLayout(left);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    cmdOK = dialogButton(this, buttons, QStringLiteral("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdNextTip = dialogButton(this, buttons, QStringLiteral("&Nächster Tipp"));
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    for (CommandButton *b : {cmdOK, cmdNextTip})
        b->setFont(dialogFont(9));
    cmdOK->setDefault(true);
    cmdOK->setCancel(true);
    buttons->addStretch(1);
    row->addLayout(buttons);

    // Connected here, before Form_Load ticks the box, because that tick must reach the handler to
    // be stored.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &Tipbox::chkLoadTipsAtStartup_Click);
    connect(cmdOK, &QToolButton::clicked, this, &Tipbox::cmdOK_Click);
    connect(cmdNextTip, &QToolButton::clicked, this, &Tipbox::cmdNextTip_Click);
}

// The font comes first, so both a tip and the missing-file message appear in it. setChecked(true)
// emits nothing on a box that is already ticked, which is why that case calls the handler
// directly.
bool Tipbox::Form_Load()
{
    RegistryLesen();
    bool ok = false;
    // Only a value that parses as zero suppresses the window: "0" or " 0 " closes it, while a
    // missing entry, "1" or unreadable text lets it open.
    const int show = m_settings.value(HelpCommands::TipsAtStartKey, QStringLiteral("1")).trimmed().toInt(&ok);
    if (ok && show == 0) {
        close();
        return false;
    }
    // Checking the box stores "1" through its handler, as a click does.
    if (chkLoadTipsAtStartup->isChecked())
        chkLoadTipsAtStartup_Click();
    else
        chkLoadTipsAtStartup->setChecked(true);
    // The label needs plain line feeds, so the message's line ends are converted.
    if (!LoadTips(m_programFolder + TipsOfDay::FileName))
        lblTipText->setText(TipsOfDay::missingFileText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return true;
}

void Tipbox::RegistryLesen()
{
    QFont f = lblTipText->font();
    // The later families are fallbacks for systems that lack the configured font.
    f.setFamilies({m_settings.value(QStringLiteral("ProgSchriftName"), QStringLiteral("Segoe UI")),
                   QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    bool ok = false;
    const double size =
        m_settings.value(QStringLiteral("ProgSchriftSize"), QStringLiteral("12")).trimmed().replace(u',', u'.').toDouble(&ok);
    f.setPointSizeF(ok && size > 0 && size < 200 ? size : 12);
    lblTipText->setFont(f);
}

// On failure the label is left untouched, and Form_Load fills in the replacement text.
bool Tipbox::LoadTips(const QString &path)
{
    if (!m_tips.load(path))
        return false;
    DisplaypriCurrentTip();
    return true;
}

void Tipbox::ShowNextTip()
{
    m_tips.next();
    DisplaypriCurrentTip();
}

void Tipbox::DisplaypriCurrentTip()
{
    // With no current tip the previous text stays.
    if (const std::optional<QString> tip = m_tips.current())
        lblTipText->setText(*tip);
}

void Tipbox::chkLoadTipsAtStartup_Click()
{
    m_settings.setValue(HelpCommands::TipsAtStartKey,
                        chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Written out at once, so the choice does not depend on a later orderly exit.
    m_settings.sync();
}

void Tipbox::cmdOK_Click()
{
    close();
}
