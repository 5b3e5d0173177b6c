/*
 * Lets the user choose where data and settings are kept: three fixed places or a free folder. The
 * constructor builds the widgets and then Form_Load sets them from the stored settings, while also
 * working out the folder in use and reading the update list. The number of an option serves
 * throughout as array index, as stored setting and as Choice value, so the order of the options
 * must not change. chosenFolder turns the current choice into a path and tells the user when there
 * is none. Messages go through ask, which gives them the same colours and returns the answer.
 */
#include "raderuzado/ui/frmSpeicherpfad.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "collection/SettingsTable.h"
#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/MessageIcons.h"
#include "common/ui/modFarbverlauf.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/modOrdner.h"
#include "common/ui/VelmoraLogo.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/RaderuzadoState.h"

using namespace modSpeicherpfad;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const QString &title()
{
    return SettingsTable::Title;
}

// An empty folder stays empty; adding the slash would turn "nothing stored" into the root folder
// "/".
QString withSlash(const QString &folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

// The state is held by reference and has to outlive the dialog. Form_Load comes last because it
// works on the widgets that build() creates.
frmSpeicherpfad::frmSpeicherpfad(RaderuzadoState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state)
{
    setObjectName(QStringLiteral("frmSpeicherpfad"));
    setWindowTitle(QStringLiteral("Speicherort"));
    setFont(dialogFont(9));
    build();
    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEndLight, 1);
    Form_Load();
}

frmSpeicherpfad::~frmSpeicherpfad() = default;

// Lays out banner, help button, option group and button row, and connects each control.
void frmSpeicherpfad::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);
    column->setSizeConstraint(QLayout::SetFixedSize);

    fraLogo = new QFrame(this);
    QPalette banner = fraLogo->palette();
    banner.setColor(QPalette::Window, DialogColors::GradientEndLight);
    banner.setColor(QPalette::WindowText, DialogColors::Text);
    fraLogo->setPalette(banner);
    fraLogo->setAutoFillBackground(true);
    auto *bannerRow = new QHBoxLayout(fraLogo);
    bannerRow->setContentsMargins(14, 10, 14, 10);
    lblLogo = new QLabel(QStringLiteral("Speicherort festlegen"), fraLogo);
    lblLogo->setTextFormat(Qt::PlainText);
    lblLogo->setFont(dialogFont(18));
    imgLogo = new QLabel(fraLogo);
    imgLogo->setPixmap(VelmoraLogo::pixmap(QSize(96, 60), devicePixelRatioF()));
    bannerRow->addWidget(lblLogo, 1);
    bannerRow->addWidget(imgLogo);
    column->addWidget(fraLogo);

    auto *helpRow = new QHBoxLayout;
    helpRow->setContentsMargins(14, 0, 14, 0);
    helpRow->addStretch(1);
    cmdHilfe = new CommandButton(this);
    cmdHilfe->setIcon(QIcon(MessageIcons::pixmap(2, 20, devicePixelRatioF())));
    cmdHilfe->setAutoRaise(true);
    helpRow->addWidget(cmdHilfe);
    column->addLayout(helpRow);

    fraSpeicherpfad = new QGroupBox(QStringLiteral("Speicherort für Daten und Einstellungen"), this);
    auto *choices = new QVBoxLayout(fraSpeicherpfad);
    auto *freeRow = new QHBoxLayout;
    // The fourth option has no caption of its own: the folder box beside it in the same row takes
    // that part.
    const QString captions[] = {QStringLiteral(" Programmordner"), QStringLiteral(" Eigene Dateien"),
                                QStringLiteral(" Gemeinsame Dateien"), QString()};
    // All four buttons have the group box as parent, so Qt keeps them mutually exclusive although
    // the last one sits in a different layout.
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(captions[i], fraSpeicherpfad);
        option->setFont(dialogFont(10));
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, DialogColors::Text);
        option->setPalette(p);
        optSpeicherpfad[size_t(i)] = option;
        if (i < 3)
            choices->addWidget(option);
        else
            freeRow->addWidget(option);
        // The clicked signal comes only from the user, not from setChecked, so code that selects
        // an option has to call optSpeicherpfad_Click itself, as Form_Load does.
        connect(option, &QRadioButton::clicked, this, [this, i] { optSpeicherpfad_Click(i); });
    }
    txtUserOrdner = new CaptionTextBox(fraSpeicherpfad);
    // The text is not meant for typing; a folder gets in through the browse button or from the
    // settings.
    txtUserOrdner->setLocked(true);
    txtUserOrdner->setButtonVisible(true);
    txtUserOrdner->setButtonPicture(style()->standardIcon(QStyle::SP_DirOpenIcon));
    txtUserOrdner->setMinimumWidth(modFormUtils::twipsToPixelsX(5200, this));
    freeRow->addWidget(txtUserOrdner, 1);
    choices->addLayout(freeRow);
    // Every new text passes through this handler, so the folder picked below is brought into its
    // normal form without further code.
    connect(txtUserOrdner, &CaptionTextBox::changed, this, &frmSpeicherpfad::txtUserOrdner_Change);
    connect(txtUserOrdner, &CaptionTextBox::buttonClick, this, [this] {
        const QString folder = modOrdner::BrowseForFolder(QStringLiteral("Ordner für Daten und Einstellungen"),
                                                               m_state.PfadBildOrdner);
        // An empty result leaves the folder chosen earlier in place.
        if (!folder.isEmpty())
            txtUserOrdner->setText(folder);
    });
    ProgressBar2 = new QProgressBar(fraSpeicherpfad);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->hide();
    choices->addWidget(ProgressBar2);
    auto *frameRow = new QHBoxLayout;
    frameRow->setContentsMargins(14, 0, 14, 0);
    frameRow->addWidget(fraSpeicherpfad);
    column->addLayout(frameRow);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 4, 14, 0);
    buttons->setSpacing(8);
    const auto button = [this, buttons](const QString &caption, const QString &tip) {
        return dialogButton(this, buttons, caption, tip);
    };
    cmdOK = button(QStringLiteral("&OK"), QString());
    cmdUpdate = button(QStringLiteral("&Update"), QStringLiteral(" kopiert die Daten nach einem Update an den Speicherort "));
    cmdOrdnerpfad = button(QStringLiteral("&Ordner"), QStringLiteral(" Ordnerpfad des Speicherorts anzeigen "));
    buttons->addStretch(1);
    cmdExit = button(QStringLiteral("E&xit "), QString());
    // Enter triggers OK and Escape triggers Exit.
    cmdOK->setDefault(true);
    cmdExit->setCancel(true);
    column->addLayout(buttons);

    connect(cmdOK, &QToolButton::clicked, this, &frmSpeicherpfad::cmdOK_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmSpeicherpfad::cmdUpdate_Click);
    connect(cmdOrdnerpfad, &QToolButton::clicked, this, &frmSpeicherpfad::cmdOrdnerpfad_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmSpeicherpfad::cmdExit_Click);
    connect(cmdHilfe, &QToolButton::clicked, this, &frmSpeicherpfad::cmdHilfe_Click);
}

// Brings the widgets in line with the stored settings. It needs m_state.settings to be set, as the
// pointer is used without a test.
void frmSpeicherpfad::Form_Load()
{
    RaderuzadoSettings &settings = *m_state.settings;
    // A place the system does not name cannot be chosen.
    optSpeicherpfad[EigeneDateien]->setEnabled(!SpezialOrdnerPfad(CSIDL_PERSONAL).isEmpty());
    optSpeicherpfad[GemeinsameDateien]->setEnabled(!SpezialOrdnerPfad(CSIDL_COMMON_DOCUMENTS).isEmpty());

    // The -1 stands for "no place stored yet" and fails the range test below, so no option is
    // selected then.
    const int stored = settings.whole(QStringLiteral("EinstellungSpeicherOrt")).value_or(-1);
    const QString storedUser = settings.text(QStringLiteral("EinstellungSpeicherPfadUser"));
    // The free folder shows what was stored, whichever place is chosen now.
    if (!storedUser.isEmpty())
        txtUserOrdner->setText(withSlash(storedUser) + title() + u'/');
    // The number comes from the settings and is used as an index into four buttons, so anything
    // outside 0 to 3 must not get through.
    if (stored >= 0 && stored <= 3) {
        optSpeicherpfad[size_t(stored)]->setChecked(true);
        optSpeicherpfad_Click(stored);
    } else {
        // With no option selected the free folder cannot be edited either; choosing that option
        // enables it.
        txtUserOrdner->setEnabled(false);
    }
    // Worked out from the stored values and not from the widgets, so it still names the present
    // place after the user has selected another option.
    m_currentFolder = modSpeicherpfad::currentFolder(stored, m_state.programFolder, storedUser, title());
    lstUpdate = readUpdateList(m_state.programFolder, nullptr, &m_updateListProblem);
}

// Returns the index of the selected option, or -1 while none is selected; callers must test for
// that before using it as an index or a Choice.
int frmSpeicherpfad::choice() const
{
    for (int i = 0; i < 4; ++i)
        if (optSpeicherpfad[size_t(i)]->isChecked())
            return i;
    return -1;
}

// The folder box is usable only with the free choice. Update copies data to the storage place, so
// it is switched off when that place is the program folder itself.
void frmSpeicherpfad::optSpeicherpfad_Click(int index)
{
    txtUserOrdner->setEnabled(index == FreierOrdner);
    cmdUpdate->setEnabled(index != Programmordner);
}

// Puts the folder into its normal form whenever the text changes. Setting the corrected text can
// raise the same signal again; m_normalising ends that nested call at once.
void frmSpeicherpfad::txtUserOrdner_Change()
{
    if (m_normalising)
        return;
    const QString normalised = normaliseUserFolder(txtUserOrdner->text(), title());
    // Text already in normal form is left alone, which is the usual way out and avoids a needless
    // second change.
    if (normalised == txtUserOrdner->text())
        return;
    m_normalising = true;
    txtUserOrdner->setText(normalised);
    m_normalising = false;
}

// Returns the folder of the selected option, or an empty string if there is none. A selected
// option without a folder has already been explained to the user by then, so a caller just stops
// on an empty result and shows no message of its own.
QString frmSpeicherpfad::chosenFolder()
{
    const int c = choice();
    // With nothing selected it returns without a message; the test also protects the cast to
    // Choice and the array access further down.
    if (c < 0)
        return QString();
    const QString folder = dataFolderFor(Choice(c), m_state.programFolder, txtUserOrdner->text(), title());
    if (!folder.isEmpty())
        return folder;
    // An empty result has two causes: with the free choice no folder has been picked, with a fixed
    // place the system names none.
    if (c == FreierOrdner) {
        ask(QStringLiteral("Bitte wählen Sie zuerst einen Ordner für Daten und Einstellungen."), MsgIcon::Exclamation,
            MsgDefault::Ok, QStringLiteral("Speicherort"));
    } else {
        // The name in the message comes from the option's caption, trimmed because the captions
        // begin with a space.
        ask(QStringLiteral("Der Ordner \"") + optSpeicherpfad[size_t(c)]->text().trimmed() +
                QStringLiteral("\" ist auf diesem System nicht eingerichtet.") + kCrLf + kCrLf +
                QStringLiteral("Bitte wählen Sie einen anderen Speicherort."),
            MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Speicherort"));
    }
    return QString();
}

// Shows the path of the selected option. The free choice takes the box as it stands, even when
// empty, and so avoids the request for a folder that chosenFolder would show.
void frmSpeicherpfad::cmdOrdnerpfad_Click()
{
    const QString folder = choice() == FreierOrdner ? txtUserOrdner->text() : chosenFolder();
    // For a fixed place an empty folder means that chosenFolder has either shown its message
    // already or found nothing selected, so no second box appears.
    if (choice() == FreierOrdner || !folder.isEmpty())
        ask(folder, MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Ordnerpfad"));
}

// The marks in brackets are fixed text that points out the recommended place; they do not show the
// current selection.
void frmSpeicherpfad::cmdHilfe_Click()
{
    const QString indent(10, u' ');
    // The empty first entry puts a blank line above the list, as the lines are joined with line
    // breaks.
    const QStringList lines = {QString(),
                               QStringLiteral("[  ] Programmordner"),
                               indent + QStringLiteral("Sollte ab MS Vista aufwärts nicht mehr verwendet werden!"),
                               QString(),
                               QStringLiteral("[x] Eigene Dateien (Empfohlen)"),
                               indent + QStringLiteral("Für den Mehrbenutzerbetrieb am PC (getrennte Datenhaltung)."),
                               QString(),
                               QStringLiteral("[  ] Gemeinsame Dateien"),
                               indent + QStringLiteral("Stellt die Daten allen Nutzern zur Verfügung."),
                               QString(),
                               QStringLiteral("[  ] Freie Ordnerwahl"),
                               indent + QStringLiteral("Hier können Sie einen beliebigen z. B. Netzwerkordner wählen.")};
    ask(lines.join(kCrLf), MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Speicherort wählen"));
}

void frmSpeicherpfad::cmdExit_Click()
{
    close();
}

// Shows a message in the dialog's colours and returns the answer, which it reads from
// LetzteAntwort after the box has closed; another message shown in between would replace it.
QString frmSpeicherpfad::ask(const QString &prompt, MsgStyle style, MsgDefault defaultButton, const QString &title)
{
    modMsgKesp::MsgKesp(this, prompt, style, defaultButton, title, 1, DialogColors::Back, DialogColors::Text);
    return modMsgKesp::LetzteAntwort();
}

void frmSpeicherpfad::restartNotice()
{
    ask(RestartNotice, MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Hinweis"));
}
