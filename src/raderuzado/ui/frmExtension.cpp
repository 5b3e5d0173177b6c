/*
 * Lets the user tick the file types an import should take and hands the choice back through
 * checks(). Stored states fill the boxes at the start, a click on a box updates the frame title,
 * and OK writes the ticks back and accepts. Leaving in another way clears the boxes before the
 * dialog closes, so a caller reading checks() afterwards finds no type chosen.
 */
#include "raderuzado/ui/frmExtension.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFarbverlauf.h"
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/ui/DialogBanner.h"

frmExtension::frmExtension(RaderuzadoSettings &settings, const QString &pictureFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_pictureFolder(pictureFolder)
{
    setObjectName(QStringLiteral("frmExtension"));
    setWindowTitle(ImportExtensions::Caption);
    setFont(dialogFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    // The boxes and the frame must exist before RegistryLesen sets their states and the folder
    // replaces the frame's design caption.
    build();
    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEnd, 1);
    // Form_Load
    RegistryLesen();
    fraExtension->setTitle(m_pictureFolder);
}

frmExtension::~frmExtension() = default;

void frmExtension::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);
    // Ties the dialog to the size its contents ask for, so the user can't resize it and it needs
    // no size in numbers.
    column->setSizeConstraint(QLayout::SetFixedSize);

    const DialogBanner banner = DialogBanner::make(this, ImportExtensions::LogoText);
    fraLogo = banner.frame;
    lblLogo = banner.title;
    imgLogo = banner.logo;
    column->addWidget(fraLogo);

    fraExtension = new QGroupBox(ImportExtensions::DesignFrameCaption, this);
    fraExtension->setObjectName(QStringLiteral("fraExtension"));
    auto *boxes = new QHBoxLayout(fraExtension);
    boxes->setContentsMargins(12, 10, 12, 10);
    boxes->setSpacing(12);
    Image1 = new QLabel(fraExtension);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(24, 24));
    boxes->addWidget(Image1);
    QFont boxFont = dialogFont(10);  // 9.75 in the design
    for (int i = 0; i < ImportExtensions::Count; ++i) {
        auto *box = new QCheckBox(ImportExtensions::captions()[size_t(i)], fraExtension);
        box->setObjectName(QStringLiteral("chkExtension%1").arg(i));
        box->setFont(boxFont);
        // The index i links a box to its caption, its stored state and its place in checks(), so
        // all of these must keep the same order.
        chkExtension[size_t(i)] = box;
        boxes->addWidget(box);
        // A user's click only; the boxes the settings set leave the caption alone. A greyed
        // box becomes a plain one once the user clicks it.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // The click has already moved the state on when this runs. Qt steps a three-state box
            // from partial to checked, so a greyed box is now ticked, and with the third state off
            // the next click unticks it.
            box->setTristate(false);
            chkExtension_Click();
        });
    }
    auto *framed = new QHBoxLayout;
    framed->setContentsMargins(14, 0, 14, 0);
    framed->addWidget(fraExtension);
    column->addLayout(framed);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 4, 14, 0);
    buttons->setSpacing(8);
    const auto button = [this, buttons](const QString &caption) { return dialogButton(this, buttons, caption); };
    cmdOK = button(QStringLiteral("&OK"));
    buttons->addStretch(1);
    cmdExit = button(QStringLiteral("E&xit "));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdOK->setDefault(true);
    column->addLayout(buttons);

    connect(cmdOK, &QToolButton::clicked, this, &frmExtension::cmdOK_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmExtension::cmdExit_Click);
}

void frmExtension::RegistryLesen()
{
    const auto states = ImportExtensions::RegistryLesen(m_settings);
    for (int i = 0; i < ImportExtensions::Count; ++i) {
        QCheckBox *box = chkExtension[size_t(i)];
        const ImportExtensions::State s = states[size_t(i)];
        // Set in both directions, so reading again also takes the third state from a box that is
        // no longer greyed.
        box->setTristate(s == ImportExtensions::Greyed);
        box->setCheckState(s == ImportExtensions::Checked  ? Qt::Checked
                           : s == ImportExtensions::Greyed ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
    }
}

// Counts a greyed box as not chosen. cmdOK_Click stores this same result, so a box left grey is
// handed to storeChecks as false.
ImportExtensions::Checks frmExtension::checks() const
{
    ImportExtensions::Checks c{};
    for (int i = 0; i < ImportExtensions::Count; ++i)
        c[size_t(i)] = chkExtension[size_t(i)]->checkState() == Qt::Checked;
    return c;
}

void frmExtension::chkExtension_Click()
{
    fraExtension->setTitle(ImportExtensions::frameCaption(m_pictureFolder, checks()));
}

void frmExtension::cmdOK_Click()
{
    ImportExtensions::storeChecks(m_settings, checks());
    // Synced before accept(), so the choice has been handed to the store by the time the caller
    // goes on.
    m_settings.store().sync();
    accept();
}

void frmExtension::cmdExit_Click()
{
    reject();
}

// Overridden because Qt sends Escape and the close box here as well as cmdExit_Click, while
// accept() doesn't pass through it. Unticking changes the boxes only, not the stored choice; to
// show the dialog again with the stored ticks, RegistryLesen must run first.
void frmExtension::reject()
{
    for (QCheckBox *box : chkExtension)
        box->setCheckState(Qt::Unchecked);
    QDialog::reject();
}
