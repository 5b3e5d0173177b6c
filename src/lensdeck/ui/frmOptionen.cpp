/*
 * Builds a fixed-size options dialog in code, fills it from the settings store and writes it back
 * on OK. The constructor runs build() and then Form_Load(), which relies on every widget existing
 * and every signal being connected. Sliders announce each change of value, even one made by code,
 * while the check boxes are connected through clicked, which setChecked() does not emit; loading
 * therefore calls their handlers itself. OptionsRules converts between stored and shown values,
 * and FtpAccess handles the login together with the vault. The picture folder and the number of
 * static names bypass OK and are stored as soon as they are chosen.
 */
#include "lensdeck/ui/frmOptionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTime>
#include <algorithm>

#include "common/core/NumberText.h"
#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CommandButton.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "lensdeck/core/OptionsRules.h"
#include "lensdeck/ui/modLensdeck1.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "ftp/FtpAccess.h"

using modFormUtils::twipsRect;
namespace Keys = LensdeckKeys;

namespace {

// The dialog is a little wider than designed so that the check boxes' texts fit, and
// taller by the FTP frame's two further rows (transport and pinned key).
constexpr int kWider = 300;
// Two rows at the 450 twips per row that buildFtpFrame() uses: 2 * 450 = 900.
constexpr int kTaller = 900;

// The text boxes' font, a little larger than the dialog's.
QFont boxFont()
{
    QFont f = dialogFont();
    f.setPointSizeF(9.75);
    return f;
}

// The caption brings its own trailing space: "JPEG Kompression " with 70 gives "JPEG Kompression
// 70%".
QString percentText(int value, const char *caption)
{
    return QString::fromUtf8(caption) + QString::number(value) + u'%';
}

// A stored "1" or "0": on when its numeric value is 1.
bool isOn(const QString &stored)
{
    // Text that does not parse counts as off, and so does any number other than 1, such as "2".
    const auto v = NumberText::parseLenient(stored);
    return v && *v == 1;
}

// The counterpart of isOn(): what this writes on OK, isOn() reads back as the same state.
QString onText(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// Moves a control to the right of its label when the label's text needs more room than
// the design gave it.
void keepRightOf(QWidget *control, const QLabel *label, int gap = 6)
{
    // The label must have its final size before this is called. QRect::right() is left + width -
    // 1, hence the + 1: a label at 10 with width 100 has right() 109, so the control starts at 116
    // or further right. moveLeft() keeps the width, so the control shifts and does not shrink.
    QRect r = control->geometry();
    const int least = label->geometry().right() + 1 + gap;
    if (r.left() < least)
        r.moveLeft(least);
    control->setGeometry(r);
}

}  // namespace

// The settings and the vault are kept as references and must outlive the dialog.
// CustomizeWindowHint switches off the default title bar buttons, so only the title and the close
// button asked for here remain.
frmOptionen::frmOptionen(SettingsStore &settings, PasswordVault &vault, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings),
      m_vault(vault)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    // Set before build(): the labels inherit this font and adjustSize() measures them with it, so
    // a later change would leave them with the wrong widths.
    setFont(dialogFont(9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColors::Back);
    // Only the active colours: disabled labels and check boxes keep their grey.
    pal.setColor(QPalette::Active, QPalette::WindowText, DialogColors::Text);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, DialogColors::Text);
    setPalette(pal);
    build();
    Form_Load();
}

// The widget pointers need no delete, as each widget has the dialog or one of its frames as parent
// and Qt destroys children with their parent.
frmOptionen::~frmOptionen() = default;

// Creates the widgets first, connects them next and sets the tab order last. The start values
// given here therefore run no handler. A label has to be made before the control that
// keepRightOf() places beside it, and label 0 before label 1, which copies its width.
void frmOptionen::build()
{
    // The index names the label and is also its slot in lblBez, so it must stay within 0 to 10.
    // Slots 4 to 7 are filled by buildFtpFrame(); slot 8 stays null, so a loop over the array has
    // to check for that.
    const auto makeLabel = [this](int index, const QString &text, QWidget *parent, int left, int top) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QStringLiteral("lblBez%1").arg(index));
        l->setTextFormat(Qt::PlainText);
        l->move(twipsRect(left, top, 0, 0, this).topLeft());
        l->adjustSize();
        lblBez[size_t(index)] = l;
        return l;
    };
    const auto makeBox = [this](const char *name, QWidget *parent, QRect place) {
        auto *t = new QLineEdit(parent);
        t->setObjectName(QLatin1String(name));
        t->setFont(boxFont());
        t->setGeometry(place);
        return t;
    };
    const auto makeSlider = [this](const char *name, Qt::Orientation orientation, QRect place) {
        auto *s = new QScrollBar(orientation, this);
        s->setObjectName(QLatin1String(name));
        // Scroll bars take no keyboard focus by default; without this, Tab would pass the sliders
        // by and the arrow keys would not reach them.
        s->setFocusPolicy(Qt::StrongFocus);
        // A scroll bar's keys follow its arrows, which count down towards the top; across,
        // the right arrow key counts up as the right arrow button does.
        s->setInvertedControls(orientation == Qt::Vertical);
        s->setGeometry(place);
        return s;
    };

    // Motion threshold and JPEG quality; the labels are as wide as the slider below them
    // so that the growing number is never cut.
    makeLabel(0, QStringLiteral("Bewegungsdetektor "), this, 150, 120);
    lblBez[0]->resize(twipsRect(0, 0, 2640, 0, this).width(), lblBez[0]->height());
    hsbDetektor = makeSlider("hsbDetektor", Qt::Horizontal, twipsRect(150, 375, 2640, 315, this));
    hsbDetektor->setRange(0, 100);
    hsbDetektor->setPageStep(5);
    makeLabel(1, QStringLiteral("JPEG Kompression "), this, 150, 795);
    lblBez[1]->resize(lblBez[0]->width(), lblBez[1]->height());
    hsbJPEG = makeSlider("hsbJPEG", Qt::Horizontal, twipsRect(150, 1050, 2640, 315, this));
    hsbJPEG->setRange(10, 100);
    hsbJPEG->setPageStep(5);
    hsbJPEG->setValue(10);

    makeLabel(2, QStringLiteral("Speicherort der Bilder"), this, 150, 1650);
    cmdBildpfad = new CommandButton(this);
    cmdBildpfad->setObjectName(QStringLiteral("cmdBildpfad"));
    cmdBildpfad->setToolButtonStyle(Qt::ToolButtonIconOnly);
    cmdBildpfad->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBildpfad->setGeometry(twipsRect(1950, 1575, 390, 360, this));
    keepRightOf(cmdBildpfad, lblBez[2]);
    // Never shown: this box only carries the current folder from Form_Load() to
    // cmdBildpfad_Click(), which uses it as the chooser's start folder and puts the new choice
    // back.
    txtBildpfad = new QLineEdit(this);
    txtBildpfad->setObjectName(QStringLiteral("txtBildpfad"));
    txtBildpfad->hide();

    makeLabel(10, QStringLiteral("WebCam-Nr.:"), this, 225, 2100);
    txtCamNr = makeBox("txtCamNr", this, twipsRect(1425, 2025, 315, 375, this));
    txtCamNr->setText(QStringLiteral("0"));
    txtCamNr->setAlignment(Qt::AlignCenter);
    // One character at most, so 9 is the highest number that fits.
    txtCamNr->setMaxLength(1);
    keepRightOf(txtCamNr, lblBez[10]);

    makeLabel(9, QStringLiteral("Aufnahmezeit:"), this, 150, 2700);
    lblBez[9]->setEnabled(false);
    txtAufnahmezeit = makeBox("txtAufnahmezeit", this, twipsRect(1425, 2625, 1215, 375, this));
    // Six required digits with fixed colons; an empty place shows as "_". text() returns the
    // colons as well, so the time is stored in the same form as it is shown, for example
    // "08:15:00".
    txtAufnahmezeit->setInputMask(QStringLiteral("99:99:99;_"));
    keepRightOf(txtAufnahmezeit, lblBez[9]);

    auto *interval = makeLabel(3, QStringLiteral("Aufnahme- Intervall"), this, 120, 3225);
    // makeLabel() has fitted the label to a single line. Wrapped text needs a taller, narrower
    // box, so the geometry below replaces both that size and the position passed above.
    interval->setWordWrap(true);
    interval->setAlignment(Qt::AlignCenter);
    interval->setGeometry(twipsRect(60, 3180, 1020, 540, this));
    txtIntervall = makeBox("txtIntervall", this, twipsRect(1125, 3300, 390, 375, this));
    txtIntervall->setText(QStringLiteral("1"));
    // Sends the box's key presses through eventFilter() before the box itself sees them.
    txtIntervall->installEventFilter(this);
    VScroll1 = makeSlider("VScroll1", Qt::Vertical, twipsRect(1575, 3300, 315, 390, this));
    VScroll1->setRange(0, 1000);
    VScroll1->setValue(1);
    cboIntervall = new QComboBox(this);
    cboIntervall->setObjectName(QStringLiteral("cboIntervall"));
    // An editable box shows whatever unit setCurrentText() gives it, while a plain list would
    // ignore one it does not contain. NoInsert keeps typed text from joining the list.
    cboIntervall->setEditable(true);
    cboIntervall->setInsertPolicy(QComboBox::NoInsert);
    cboIntervall->setFont(boxFont());
    cboIntervall->setGeometry(twipsRect(1950, 3300, 840, 375, this));

    fraNetsend = new QGroupBox(QStringLiteral("IP Adressen"), this);
    fraNetsend->setObjectName(QStringLiteral("fraNetsend"));
    fraNetsend->setGeometry(twipsRect(2925, 75, 2490 + kWider, 1800, this));
    fraNetsend->setEnabled(false);
    const int ipTops[] = {300, 787, 1275};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "txtNetsendIP" + QByteArray::number(i);
        txtNetsendIP[size_t(i)] = makeBox(name.constData(), fraNetsend, twipsRect(150, ipTops[i], 2190 + kWider, 375, this));
        // Disabled one by one in addition to the frame. Qt keeps an explicitly disabled child
        // disabled when its parent is enabled, so chkNetsend_Click() has to enable each box as
        // well.
        txtNetsendIP[size_t(i)]->setEnabled(false);
    }

    const auto makeCheck = [this](const char *name, const QString &text, const QString &tip, int top) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(tip);
        c->setGeometry(twipsRect(2925, top, 2500 + kWider, 270, this));
        return c;
    };
    chkAufnahmezeit = makeCheck("chkAufnahmezeit", QStringLiteral("Aufnahmezeit"), QString(), 2025);
    chkFTP = makeCheck("chkFTP", QStringLiteral("FTP verwenden"), QString(), 2325);
    chkNetsend = makeCheck("chkNetsend", QStringLiteral("Net Send verwenden"),
                           QStringLiteral(" Nachricht an andere PC senden  "), 2625);
    chkAufnahmeAkustisch = makeCheck("chkAufnahmeAkustisch", QStringLiteral("Ton bei Aufnahme"),
                                     QStringLiteral(" Bei jeder Aufnahme erfolgt ein Ton "), 2925);
    chkAlarmsound = makeCheck("chkAlarmsound", QStringLiteral("Alarmton bei Aufnahme"),
                              QStringLiteral(" Bei jeder Aufnahme erfolgt ein Ton "), 3225);
    chkDateinameGleich = makeCheck("chkDateinameGleich", QStringLiteral("Dateinamen immer gleich"),
                                   QStringLiteral(" Es wird immer mit dem gleichen Dateiname gespeichert. "), 3525);

    buildFtpFrame();

    cmdOk = new CommandButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Everything below the FTP frame moves down by kTaller: the buttons start at 6300 + 900 = 7200
    // twips and end at 7560, inside the dialog's height of 6840 + 900 = 7740.
    cmdOk->setGeometry(twipsRect(675, 6300 + kTaller, 1365, 360, this));
    cmdOk->setDefault(true);
    cmdExit = new CommandButton(QStringLiteral("E&xit "), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdExit->setGeometry(twipsRect(3675 + kWider, 6300 + kTaller, 1365, 360, this));
    cmdExit->setCancel(true);
    setFixedSize(modFormUtils::twipsSize(5565 + kWider, 6840 + kTaller, this));

    connect(cmdOk, &CommandButton::clicked, this, &frmOptionen::cmdOK_Click);
    connect(cmdExit, &CommandButton::clicked, this, &frmOptionen::cmdExit_Click);
    connect(cmdBildpfad, &CommandButton::clicked, this, &frmOptionen::cmdBildpfad_Click);
    // clicked comes from the user and not from setChecked(). So loading a ticked
    // chkDateinameGleich does not open its question, and the two sound boxes can clear each other
    // without calling each other's handlers.
    connect(chkDateinameGleich, &QCheckBox::clicked, this, &frmOptionen::chkDateinameGleich_MouseUp);
    connect(chkAufnahmezeit, &QCheckBox::clicked, this, &frmOptionen::chkAufnahmezeit_Click);
    connect(chkFTP, &QCheckBox::clicked, this, &frmOptionen::chkFTP_Click);
    connect(chkNetsend, &QCheckBox::clicked, this, &frmOptionen::chkNetsend_Click);
    connect(chkAufnahmeAkustisch, &QCheckBox::clicked, this, &frmOptionen::chkAufnahmeAkustisch_Click);
    connect(chkAlarmsound, &QCheckBox::clicked, this, &frmOptionen::chkAlarmsound_Click);
    // valueChanged also comes from setValue() in code, but only when the value really changes;
    // Form_Load() allows for that.
    connect(hsbDetektor, &QScrollBar::valueChanged, this, &frmOptionen::hsbDetektor_Change);
    connect(hsbJPEG, &QScrollBar::valueChanged, this, &frmOptionen::hsbJPEG_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmOptionen::VScroll1_Change);
    buildTabOrder();
}

// Works in two passes: the first creates the label and box pairs and collects them in rows, the
// second places them, because the boxes' left edge depends on the widest label of all rows. A
// further row needs only another entry in rows, plus 450 twips in kTaller.
void frmOptionen::buildFtpFrame()
{
    fraFTP = new QGroupBox(QStringLiteral("FTP-Zugang"), this);
    fraFTP->setObjectName(QStringLiteral("fraFTP"));
    fraFTP->setGeometry(twipsRect(75, 3900, 5340 + kWider, 2190 + kTaller, this));
    fraFTP->setEnabled(false);

    const auto makeLabel = [this](const QString &text, const QString &name) {
        auto *l = new QLabel(text, fraFTP);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->adjustSize();
        return l;
    };
    // captions and labels run in parallel, and their position is also the index in txtFTP: 0 user,
    // 1 server, 2 password, 3 folder. The label numbers are not in row order: the first row is
    // lblBez5, the second lblBez4.
    const char *captions[] = {"Benutzername:", "Servername:", "Passwort:", "Ordner:"};
    const int labels[] = {5, 4, 6, 7};
    QList<std::pair<QLabel *, QWidget *>> rows;
    for (int i = 0; i < 4; ++i) {
        QLabel *l = makeLabel(QString::fromUtf8(captions[i]), QStringLiteral("lblBez%1").arg(labels[i]));
        lblBez[size_t(labels[i])] = l;
        auto *t = new QLineEdit(fraFTP);
        t->setObjectName(QStringLiteral("txtFTP%1").arg(i));
        txtFTP[size_t(i)] = t;
        rows.append({l, t});
    }
    txtFTP[3]->setText(QStringLiteral("/"));
    // The password is shown as stars only and can be neither copied nor dragged out.
    txtFTP[2]->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    txtFTP[2]->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtFTP[2]->setContextMenuPolicy(Qt::NoContextMenu);

    lblTransport = makeLabel(QStringLiteral("Verbindung:"), QStringLiteral("lblTransport"));
    cboTransport = new QComboBox(fraFTP);
    cboTransport->setObjectName(QStringLiteral("cboTransport"));
    // The order matters: transportIndex() and transportSetting() know an entry by its position
    // alone, so a new or moved entry must be matched there.
    cboTransport->addItems({QStringLiteral("TLS, wenn der Server es anbietet"), QStringLiteral("nur mit TLS"),
                            QStringLiteral("ohne TLS (unverschlüsselt)")});
    rows.append({lblTransport, cboTransport});

    lblPin = makeLabel(QStringLiteral("Schlüssel-Pin:"), QStringLiteral("lblPin"));
    txtPin = new QLineEdit(fraFTP);
    txtPin->setObjectName(QStringLiteral("txtPin"));
    txtPin->setPlaceholderText(QStringLiteral("sha256//…"));
    txtPin->setToolTip(QStringLiteral("Öffentlicher Schlüssel eines Servers mit eigenem Zertifikat "
                                      "(sha256//Base64, mehrere mit \";\" getrennt); leer: Zertifikat wird geprüft"));
    rows.append({lblPin, txtPin});

    // The labels end where the boxes begin; when the widest needs more room than
    // designed, the boxes move right instead of the labels being cut.
    int widest = 0;
    for (const auto &[l, box] : rows)
        widest = std::max(widest, l->width());
    const int gap = 6;
    // The larger of the designed edge and the room the widest label needs. At 15 twips to the
    // pixel the design gives 95 and the labels start at 8, so the boxes move once a label is wider
    // than 81 pixels (8 + 82 + 6 = 96).
    const int boxLeft = std::max(twipsRect(1425, 0, 0, 0, this).left(), twipsRect(120, 0, 0, 0, this).left() + widest + gap);
    // The right edge stays at 5340 + 300 - 150 = 5490 twips, so boxes that move right become
    // narrower and do not leave the frame.
    const int boxRight = twipsRect(5340 + kWider - 150, 0, 0, 0, this).left();
    const int boxHeight = twipsRect(0, 0, 0, 375, this).height();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto [l, box] = rows[i];
        box->setFont(boxFont());
        // Row tops run from 300 to 300 + 450 * 5 = 2550 twips; the last box ends at 2925, within
        // the frame's height of 2190 + 900 = 3090.
        box->setGeometry(boxLeft, twipsRect(0, 300 + 450 * int(i), 0, 0, this).top(), boxRight - boxLeft, boxHeight);
        box->setEnabled(false);
        // Right-aligned against the box and centred on its height, so the box must have its
        // geometry first.
        l->move(boxLeft - gap - l->width(), box->y() + (box->height() - l->height()) / 2);
        l->setEnabled(false);
    }
}

// Each call puts one widget directly behind the one before it, so the pairs have to be linked from
// front to back. Tab skips disabled widgets, so the FTP and IP boxes join in only while their
// check box is ticked.
void frmOptionen::buildTabOrder()
{
    QList<QWidget *> order{hsbDetektor, hsbJPEG,   cmdBildpfad,          txtCamNr,       txtAufnahmezeit,
                           txtIntervall, VScroll1, cboIntervall,         txtNetsendIP[0], txtNetsendIP[1],
                           txtNetsendIP[2], chkAufnahmezeit, chkFTP,     chkNetsend,     chkAufnahmeAkustisch,
                           chkAlarmsound, chkDateinameGleich, txtFTP[0], txtFTP[1],      txtFTP[2],
                           txtFTP[3],    cboTransport, txtPin,           cmdOk,          cmdExit};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each setting is read with a default where one is given. The order matters in places: the unit
// comes before the interval, and a check box's handler runs before the text it would overwrite.
void frmOptionen::Form_Load()
{
    using namespace OptionsRules;
    cboIntervall->addItems({Seconds, Minutes, Hours});
    // What is stored is the result of intervalSeconds(), not the number typed, so intervalShown()
    // needs the unit to turn it back into the box's text.
    const QString unit = m_settings.value(Keys::IntervallZeit, Seconds);
    cboIntervall->setCurrentText(unit);
    txtIntervall->setText(intervalShown(m_settings.value(Keys::Intervall, QStringLiteral("1")), unit));

    txtCamNr->setText(m_settings.value(Keys::WebcamNr, QStringLiteral("0")));
    // Without a usable value the slider stays where build() left it: 0 here, 10 for the JPEG
    // slider.
    if (const auto v = detectorSlider(m_settings.value(Keys::Detektor, QStringLiteral("20000"))))
        hsbDetektor->setValue(*v);
    // Called directly because setValue() emits nothing when the value stays the same; the label
    // would then show its caption without a percentage.
    hsbDetektor_Change();
    if (const auto v = jpegSlider(m_settings.value(Keys::JpegKompression, QStringLiteral("70"))))
        hsbJPEG->setValue(*v);
    hsbJPEG_Change();
    txtBildpfad->setText(m_settings.value(Keys::Bildpfad, ProgramFolder::path()));

    // As if the user had clicked them, in this order: the sound boxes exclude each other
    // and the time box follows its check box.
    chkAufnahmeAkustisch->setChecked(isOn(m_settings.value(Keys::Wave, QStringLiteral("0"))));
    chkAufnahmeAkustisch_Click();
    // If both sounds are stored as "1", the alarm wins: the first box is ticked, then this one,
    // and its handler clears the first.
    chkAlarmsound->setChecked(isOn(m_settings.value(Keys::AlarmWave, QStringLiteral("0"))));
    chkAlarmsound_Click();
    chkDateinameGleich->setChecked(isOn(m_settings.value(Keys::Filename, QStringLiteral("0"))));
    chkAufnahmezeit->setChecked(isOn(m_settings.value(Keys::Aufnahmezeit, QStringLiteral("0"))));
    chkAufnahmezeit_Click();
    // Must follow the handler, which has just put the current time or "00:00:00" into the box. The
    // stored time replaces that and is shown even while the box is disabled.
    txtAufnahmezeit->setText(m_settings.value(Keys::Aufnahmezeitpunkt, QStringLiteral("00:00:00")));

    chkFTP->setChecked(isOn(m_settings.value(Keys::FtpOn, QStringLiteral("0"))));
    chkFTP_Click();
    const FtpAccess access = FtpAccess::read(m_settings, m_vault);
    txtFTP[0]->setText(access.user);
    txtFTP[1]->setText(access.server);
    // If read() yields no password the box stays empty, and cmdOK_Click() then leaves the stored
    // one alone.
    txtFTP[2]->setText(access.password);
    txtFTP[3]->setText(m_settings.value(FtpAccess::FolderKey, QStringLiteral("/")));
    cboTransport->setCurrentIndex(transportIndex(m_settings.value(FtpAccess::TlsKey)));
    txtPin->setText(access.pin);

    chkNetsend->setChecked(isOn(m_settings.value(Keys::SmsOn, QStringLiteral("0"))));
    chkNetsend_Click();
    txtNetsendIP[0]->setText(m_settings.value(Keys::SmsIp1));
    txtNetsendIP[1]->setText(m_settings.value(Keys::SmsIp2));
    txtNetsendIP[2]->setText(m_settings.value(Keys::SmsIp3));
}

// Reads each value from its control, converts it where the stored form differs, and closes the
// dialog. The picture folder and the number of static names are absent because their own handlers
// store them.
void frmOptionen::cmdOK_Click()
{
    using namespace OptionsRules;
    // The detector is stored as a threshold, not as the slider's position; detectorSlider() turns
    // it back when loading. The JPEG slider's value is stored as it is.
    m_settings.setValue(Keys::Detektor, QString::number(detectorThreshold(hsbDetektor->value())));
    m_settings.setValue(Keys::JpegKompression, QString::number(hsbJPEG->value()));
    const int seconds = intervalSeconds(txtIntervall->text(), cboIntervall->currentText());
    m_settings.setValue(Keys::WebcamNr, txtCamNr->text());
    m_settings.setValue(Keys::IntervallZeit, cboIntervall->currentText());
    m_settings.setValue(Keys::Intervall, QString::number(seconds));
    m_settings.setValue(Keys::Filename, onText(chkDateinameGleich));
    m_settings.setValue(Keys::Wave, onText(chkAufnahmeAkustisch));
    m_settings.setValue(Keys::AlarmWave, onText(chkAlarmsound));
    m_settings.setValue(Keys::Aufnahmezeit, onText(chkAufnahmezeit));
    m_settings.setValue(Keys::Aufnahmezeitpunkt, txtAufnahmezeit->text());
    m_settings.setValue(Keys::FtpOn, onText(chkFTP));
    m_settings.setValue(FtpAccess::UserKey, txtFTP[0]->text());
    m_settings.setValue(FtpAccess::ServerKey, txtFTP[1]->text());
    m_settings.setValue(FtpAccess::TlsKey, transportSetting(cboTransport->currentIndex()));
    // Only spaces at the two ends are dropped; any around a ";" between two pins stay.
    m_settings.setValue(FtpAccess::PinKey, txtPin->text().trimmed());
    // An empty box keeps the stored password: it cannot be cleared here.
    if (!txtFTP[2]->text().isEmpty())
        FtpAccess::storePassword(m_settings, m_vault, txtFTP[2]->text());
    // The adjusted folder goes back into the box first and is saved from there, so box and setting
    // hold the same text.
    txtFTP[3]->setText(remoteFolder(txtFTP[3]->text()));
    m_settings.setValue(FtpAccess::FolderKey, txtFTP[3]->text());
    m_settings.setValue(Keys::SmsOn, onText(chkNetsend));
    m_settings.setValue(Keys::SmsIp1, txtNetsendIP[0]->text());
    m_settings.setValue(Keys::SmsIp2, txtNetsendIP[1]->text());
    m_settings.setValue(Keys::SmsIp3, txtNetsendIP[2]->text());
    // Before accept(), so the values have been handed over by the time the caller learns the
    // dialog's result.
    m_settings.sync();
    accept();
}

void frmOptionen::cmdExit_Click()
{
    // The base class must be named: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

void frmOptionen::reject()
{
    cmdExit_Click();
}

void frmOptionen::cmdBildpfad_Click()
{
    const QString before = txtBildpfad->text();
    const QString chosen = modLensdeck1::ChooseFolder(QStringLiteral("Bildspeicherpfad festlegen"), before);
    // An empty result means the chooser was cancelled; the earlier path then stays and is written
    // again below.
    txtBildpfad->setText(chosen.isEmpty() ? before : chosen);
    // Saved at once: Exit keeps it.
    m_settings.setValue(Keys::Bildpfad, txtBildpfad->text());
    m_settings.sync();
}

void frmOptionen::chkDateinameGleich_MouseUp()
{
    // Only ticking the box asks for the number; unticking leaves the stored number as it is.
    if (!chkDateinameGleich->isChecked())
        return;
    const QString prompt = QStringLiteral("Wieviele statische Dateinamen sollen verwendet werden (1-31)\r\n\r\n"
                                          "(lensdeck1.jpg bis lensdek31.jpg)");
    for (;;) {
        // Asks again until the answer is accepted or cancelled. The suggestion is read from the
        // settings each time, so a rejected answer is not offered again.
        const QString answer = modMsgKesp::InputKesp(this, prompt, QStringLiteral("Dateinamen immer gleich"),
                                                     m_settings.value(Keys::FtpDateinamen, QStringLiteral("1")),
                                                     DialogColors::Back, DialogColors::Text);
        switch (OptionsRules::checkStaticNames(answer)) {
        case OptionsRules::StaticNamesAnswer::Cancelled:
            // Cancel ends the question only: the box stays ticked and the earlier number stays in
            // force.
            return;
        case OptionsRules::StaticNamesAnswer::OutOfRange:
            modMsgKesp::MsgKesp(this, QStringLiteral("Die Anzahl der möglichen Dateinamen muss zwischen 1 und 31 liegen!"),
                                MsgStyle(MsgIcon::Exclamation), MsgDefault::Ok, QStringLiteral("Falsche Eingabe"), 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
            continue;
        case OptionsRules::StaticNamesAnswer::Accepted:
            // Saved at once: Exit keeps it.
            m_settings.setValue(Keys::FtpDateinamen, answer.trimmed());
            m_settings.sync();
            // Leaves the endless loop as well; a break would only leave the switch and ask again.
            return;
        }
    }
}

// Ticking offers the current time as a starting point, unticking resets the box to "00:00:00".
// Either way the time shown before is replaced, which is why Form_Load() sets the stored time
// after calling this.
void frmOptionen::chkAufnahmezeit_Click()
{
    const bool on = chkAufnahmezeit->isChecked();
    txtAufnahmezeit->setText(on ? QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("00:00:00"));
    txtAufnahmezeit->setEnabled(on);
    lblBez[9]->setEnabled(on);
}

void frmOptionen::chkFTP_Click()
{
    const bool on = chkFTP->isChecked();
    fraFTP->setEnabled(on);
    // buildFtpFrame() disabled each label and box by itself, so enabling the frame alone would
    // leave them grey. Direct children only: the inner widgets of the combo box are left to it.
    for (QWidget *w : fraFTP->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setEnabled(on);
}

void frmOptionen::chkNetsend_Click()
{
    const bool on = chkNetsend->isChecked();
    fraNetsend->setEnabled(on);
    for (QLineEdit *t : txtNetsendIP)
        t->setEnabled(on);
}

// The two sounds exclude each other, but unlike radio buttons both may be off. setChecked() emits
// no clicked, so clearing the other box does not start its handler.
void frmOptionen::chkAufnahmeAkustisch_Click()
{
    if (chkAufnahmeAkustisch->isChecked())
        chkAlarmsound->setChecked(false);
}

void frmOptionen::chkAlarmsound_Click()
{
    if (chkAlarmsound->isChecked())
        chkAufnahmeAkustisch->setChecked(false);
}

void frmOptionen::hsbDetektor_Change()
{
    lblBez[0]->setText(percentText(hsbDetektor->value(), "Bewegungsdetektor "));
}

void frmOptionen::hsbJPEG_Change()
{
    lblBez[1]->setText(percentText(hsbJPEG->value(), "JPEG Kompression "));
}

// Runs on each move of the bar. When wrappedInterval() gives a different number, the bar itself is
// set to it, so the next step counts on from there and the bar agrees with the text box.
void frmOptionen::VScroll1_Change()
{
    const int value = OptionsRules::wrappedInterval(VScroll1->value());
    if (value != VScroll1->value()) {
        // Keeps the correction from calling this handler again; it ends with the block, so later
        // moves are announced as usual.
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setValue(value);
    }
    txtIntervall->setText(QString::number(value));
}

bool frmOptionen::eventFilter(QObject *watched, QEvent *event)
{
    // Printable characters only: editing keys, Tab, Enter (the default button), Escape and
    // shortcuts such as Ctrl+V go on, whatever text the keyboard gives them.
    if (watched == txtIntervall && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Keys such as Tab or Enter carry control characters as text, which isPrint() turns down,
        // and arrow keys carry none. The test for Ctrl also covers combinations that do arrive
        // with a printable character.
        const bool character = !typed.isEmpty() && typed.front().isPrint() && !(key->modifiers() & Qt::ControlModifier);
        // Returning true swallows the key press, so the box never receives the character.
        if (character && !OptionsRules::intervalKeyPasses(typed.front()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
