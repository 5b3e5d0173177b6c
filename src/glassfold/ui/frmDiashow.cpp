/*
 * Runs a full-window slide show over a folder's pictures, with a settings box that starts it.
 * Form_Load fills the box from the stored settings, then either shows it or, when the command line
 * gave an interval, starts at once. From Start on, a timer calls tick, and SlideShow::Run calls
 * back through the hooks set in the constructor to check files, clear, prepare, draw or bring the
 * box back. prepare leaves its result in m_current and draw shows what it finds there, so prepare
 * must come first. cmdExit_Click ends timer and run before the window closes.
 */
#include "glassfold/ui/frmDiashow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/BlackScreen.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/modGlassfold0.h"
#include "platform/SettingsStore.h"

namespace {
// The box's flags: 0 off, 1 ticked, 2 grey. Grey only comes from the command line; a click
// toggles between off and ticked.
class FlagBox : public QCheckBox
{
public:
    FlagBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

protected:
    // Setting a QCheckBox to PartiallyChecked also makes it tristate, so the inherited version
    // would let clicks return to grey. Here a click on grey gives ticked, and the next one gives
    // off.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Qt numbers grey 1 and ticked 2, the reverse of the flags used here, so a plain cast would swap
// the two.
int flagOf(const QCheckBox *box)
{
    const Qt::CheckState s = box->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
}

// The inverse of flagOf for 0, 1 and 2; another number, such as 3, unticks the box.
void setFlagOf(QCheckBox *box, int flag)
{
    box->setCheckState(flag == 1 ? Qt::Checked : flag == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// Plain text keeps QLabel from reading the text as markup. No colour is set here; the label uses
// the palette it inherits.
QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}  // namespace

// Builds all controls hidden and leaves the timer stopped; Form_Load brings the window up. State
// and file list are copied, so a change of folder elsewhere does not reach this show, while the
// settings are held by reference and must outlive it. The default clock gives seconds with a
// fraction, 90.25 at 00:01:30.250, and falls back to 0 at midnight.
frmDiashow::frmDiashow(const GlassfoldState &state, const QStringList &files, SettingsStore &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_state(state), m_files(files),
      m_settings(settings),
      m_clock([] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; })
{
    setObjectName(QStringLiteral("frmDiashow"));
    makeBlackScreen(this);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The pixmap is stretched to the label's rectangle, so the proportions on screen come from the
    // geometry that draw sets. It also fits a picture decoded in device pixels into a label
    // measured in logical ones.
    Picture1->setScaledContents(true);
    // In place of a picture too large to show: why, in plain white text.
    Picture1->setTextFormat(Qt::PlainText);
    Picture1->setWordWrap(true);
    Picture1->setAlignment(Qt::AlignCenter);
    QPalette notePalette = Picture1->palette();
    notePalette.setColor(QPalette::WindowText, Qt::white);
    Picture1->setPalette(notePalette);
    Picture1->hide();

    fraDiabox = new QGroupBox(QStringLiteral("Intervallbox"), this);
    fraDiabox->setObjectName(QStringLiteral("fraDiabox"));
    QFont bold = fraDiabox->font();
    bold.setBold(true);
    fraDiabox->setFont(bold);
    QFont boxFont(QStringLiteral("Trebuchet MS"));
    boxFont.setPointSizeF(9.75);
    txtIntervall = new QLineEdit(fraDiabox);
    txtIntervall->setObjectName(QStringLiteral("txtIntervall"));
    txtIntervall->setMaxLength(2);
    // With the length limit this admits 0 to 99 seconds. The star also accepts an empty field,
    // which cmdOK_Click displays as 0.
    txtIntervall->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtIntervall));
    txtMillisek = new QLineEdit(fraDiabox);
    txtMillisek->setObjectName(QStringLiteral("txtMillisek"));
    txtMillisek->setMaxLength(5);
    for (QLineEdit *e : {txtIntervall, txtMillisek}) {
        e->setAlignment(Qt::AlignCenter);
        e->setFont(boxFont);
        e->setFixedWidth(60);
    }
    chkDauerlauf = new FlagBox(QStringLiteral("Dauerlauf"), fraDiabox);
    chkStatusleiste = new FlagBox(QStringLiteral("Statusleiste anzeigen"), fraDiabox);
    chkStartBild = new FlagBox(QStringLiteral("mit erstem Bild beginnen"), fraDiabox);
    chkDauerlauf->setObjectName(QStringLiteral("chkDauerlauf"));
    chkStatusleiste->setObjectName(QStringLiteral("chkStatusleiste"));
    chkStartBild->setObjectName(QStringLiteral("chkStartBild"));
    cmdOK = new QPushButton(QStringLiteral("&Start"), fraDiabox);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The window is a QWidget and not a QDialog, so Qt does not turn Enter into a click on the
    // default button; keyPressEvent does that.
    cmdOK->setDefault(true);
    cmdExit = new QPushButton(QStringLiteral("E&xit "), fraDiabox);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    auto *grid = new QGridLayout(fraDiabox);
    grid->addWidget(whiteLabel(QStringLiteral("Interval"), fraDiabox), 0, 0);
    grid->addWidget(txtIntervall, 0, 1);
    grid->addWidget(whiteLabel(QStringLiteral("Sekunden"), fraDiabox), 0, 2);
    grid->addWidget(whiteLabel(QStringLiteral("Beim Bildwechsel"), fraDiabox), 1, 0);
    grid->addWidget(txtMillisek, 1, 1);
    grid->addWidget(whiteLabel(QStringLiteral("Millisek. warten"), fraDiabox), 1, 2);
    auto *help = new QFrame(fraDiabox);
    help->setObjectName(QStringLiteral("fraSteuerung"));
    help->setFrameStyle(QFrame::Box);
    auto *helpColumn = new QVBoxLayout(help);
    for (const char *t : {"ENTER  -  Intervallbox", "SPACE  -  Pause ein/aus", "ESC  -  Diashow beenden"})
        helpColumn->addWidget(whiteLabel(QString::fromUtf8(t), help));
    grid->addWidget(help, 2, 0, 1, 3);
    grid->addWidget(chkDauerlauf, 3, 0, 1, 3);
    grid->addWidget(chkStatusleiste, 4, 0, 1, 3);
    grid->addWidget(chkStartBild, 5, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    grid->addLayout(buttons, 6, 0, 1, 3);
    fraDiabox->adjustSize();
    fraDiabox->hide();

    staBar = new StatusPanels({QStringLiteral("Name"), QStringLiteral("Dateigröße"), QStringLiteral("letzte Änderung:"),
                               QStringLiteral("  ENTER = Intervall  "), QStringLiteral("  SPACE = Pause  "),
                               QStringLiteral("  ESC = Exit  ")},
                              QStringLiteral("staBar"), this);
    staBar->setAutoFillBackground(true);
    // The application's palette replaces the one inherited from the window, and the filled
    // background keeps the panels readable over a picture.
    staBar->setPalette(QApplication::palette());
    staBar->hide();

    connect(cmdOK, &QPushButton::clicked, this, &frmDiashow::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDiashow::cmdExit_Click);

    m_ahead = new PicturesAhead(this);
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &frmDiashow::tick);
    // The hooks capture this. The window owns the run that holds them, so they do not outlive it.
    SlideShow::Hooks hooks{[this] { return m_files; },
                           [this](const QString &n) { return QFileInfo(m_state.AktuellerPfad + n).isFile(); },
                           [this] { clearPicture(); },
                           [this](const QString &n, const QString &next) { prepare(n, next); },
                           [this](const QString &n) { draw(n); },
                           [this](const QString &start) { showBox(start); }};
    // The clock is wrapped in a lambda that looks up m_clock at each call, so setClock also works
    // on a run that already exists.
    m_run = std::make_unique<SlideShow::Run>(std::move(hooks), [this] { return m_clock(); });
}

// Covers a window destroyed without cmdExit_Click. In the destructor's body the members and child
// widgets still exist, so a hook called from escape finds them.
frmDiashow::~frmDiashow()
{
    m_run->escape();
}

void frmDiashow::setClock(std::function<double()> secondsSinceMidnight)
{
    m_clock = std::move(secondsSinceMidnight);
}

// readSettings asks for its keys one by one through the lambda and supplies the fallback for a
// missing one, so no defaults are kept here.
void frmDiashow::RegistryLesen()
{
    setBoxValues(SlideShow::readSettings(
        [this](const QString &key, const QString &missing) { return m_settings.value(key, missing); }));
}

SlideShow::BoxValues frmDiashow::boxValues() const
{
    SlideShow::BoxValues v;
    v.intervall = txtIntervall->text();
    v.millisek = txtMillisek->text();
    v.dauerlauf = flagOf(chkDauerlauf);
    v.statusleiste = flagOf(chkStatusleiste);
    v.startBild = flagOf(chkStartBild);
    return v;
}

// setText cuts a text to the field's maximum length: a stored interval of "120" becomes "12", and
// boxValues then returns "12".
void frmDiashow::setBoxValues(const SlideShow::BoxValues &v)
{
    txtIntervall->setText(v.intervall);
    txtMillisek->setText(v.millisek);
    setFlagOf(chkDauerlauf, v.dauerlauf);
    setFlagOf(chkStatusleiste, v.statusleiste);
    setFlagOf(chkStartBild, v.startBild);
}

void frmDiashow::Form_Load()
{
    RegistryLesen();
    txtIntervall->selectAll();
    // The window needs its final size before the first slide, because prepare and draw both scale
    // to size().
    showOverScreen(this);
    // The interval alone decides whether the show starts by itself; without it the other command
    // line values are not looked at. Since cmdOK_Click stores what the box holds, values applied
    // here are written to the settings too.
    if (!m_state.CmdIntervall.isEmpty()) {
        SlideShow::BoxValues v = boxValues();
        SlideShow::applyCommandLine(v, m_state.CmdIntervall, m_state.CmdBildwechsel, m_state.CmdDauerlauf,
                                    m_state.CmdStatusleiste, m_state.CmdErstesBild);
        setBoxValues(v);
        cmdOK_Click();
        return;
    }
    showBox(m_state.AktuellerDateiname);
}

void frmDiashow::cmdOK_Click()
{
    const SlideShow::BoxValues v = boxValues();
    SlideShow::writeSettings(v, [this](const QString &key, const QString &value) { m_settings.setValue(key, value); });
    modGlassfold0::HideMouse(this);
    if (txtIntervall->text().isEmpty())
        txtIntervall->setText(QStringLiteral("0"));
    fraDiabox->hide();
    // Only a ticked box shows the bar; grey (2) hides it like off. This has to precede tick, as
    // prepare fills the panels only while the bar is visible.
    staBar->setVisible(v.statusleiste == 1);
    // Takes the keyboard away from the box's fields so that Space, Enter and Esc arrive in
    // keyPressEvent.
    setFocus();
    // A start name held by the run goes before the file name taken over from the main window,
    // which serves only while the run has none.
    m_run->start(v, m_run->startName().isEmpty() ? m_state.AktuellerDateiname : m_run->startName());
    // Started before the first tick on purpose: that tick may lead to showBox, which stops the
    // timer, and a later start would leave it running behind the box. Calling tick directly spares
    // the first slide the timer's delay.
    m_timer->start();
    tick();
}

void frmDiashow::cmdExit_Click()
{
    // With the timer stopped first, no further tick can reach a run that is being ended. The mouse
    // pointer hidden by cmdOK_Click is brought back before closing.
    m_timer->stop();
    m_run->escape();
    clearPicture();
    modGlassfold0::ShowMouse(this);
    close();
}

void frmDiashow::tick()
{
    m_run->tick();
}

// Keys that the focused child does not handle arrive here as well, so Enter and Esc also work from
// the text fields of the box.
void frmDiashow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the box shown Enter presses its default button, Start.
        if (fraDiabox->isVisible())
            cmdOK_Click();
        else
            m_run->enter();
        break;
    case Qt::Key_Escape:
        cmdExit_Click();
        break;
    case Qt::Key_Space:
        m_run->space();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void frmDiashow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize box = fraDiabox->sizeHint();
    // Centres the box at its preferred size: a 300 x 260 box in a 1920 x 1080 window lands at
    // (1920 - 300) / 2 = 810 and (1080 - 260) / 2 = 410. Picture1 is not moved here; it gets its
    // place at the next draw.
    fraDiabox->setGeometry((width() - box.width()) / 2, (height() - box.height()) / 2, box.width(), box.height());
    staBar->setGeometry(0, height() - staBar->sizeHint().height(), width(), staBar->sizeHint().height());
}

void frmDiashow::prepare(const QString &name, const QString &next)
{
    // Never shown larger than the screen: decoded at most at its size.
    const QSize screen = (QSizeF(size()) * devicePixelRatioF()).toSize();
    // Fits the natural size into the screen's device pixels: for 4000 x 3000 on 1920 x 1080 the
    // height limits, giving 1440 x 1080. A window without area yields an empty size.
    const PicturesAhead::Sizer sizer = [screen](QSize natural) {
        return screen.isEmpty() ? QSize() : natural.scaled(screen, Qt::KeepAspectRatio);
    };
    const QString path = m_state.AktuellerPfad + name;
    QStringList wanted{path};
    if (!next.isEmpty())
        wanted << m_state.AktuellerPfad + next;
    // The current picture stands first in the list and the following one, if there is one, second.
    // The text names the sizer's target, such as 1920x1080.
    m_ahead->want(wanted, sizer, QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    // The slide decoded ahead is taken as it is; a first one, or one the show overtook, is waited for.
    const PicturesAhead::Picture p = m_ahead->wait(path);
    // Starts from an empty slide so that neither image nor note of the previous one survives. A
    // failure other than an oversized picture leaves both empty, and draw then shows nothing new.
    m_current = Slide();
    m_current.picture = p.image;
    if (p.image.isNull() && UprightPicture::tooLarge(p.errText))
        m_current.note = UprightPicture::tooLargeText(p.natural);
    if (staBar->isVisible()) {
        const QFileInfo info(m_state.AktuellerPfad + name);
        // Panels count from 1: these three replace the first three texts given in the constructor,
        // and the key hints in the last three stay.
        staBar->setPanelText(1, name + QStringLiteral("  "));
        staBar->setPanelText(2, SlideShow::KBMB(double(info.size())));
        staBar->setPanelText(3, QStringLiteral("letzte Änderung: ") +
                                    QLocale().toString(info.lastModified(), QLocale::ShortFormat));
    }
}

// Ignores the name and relies on m_current. An image is fitted and shown, a note fills the whole
// window, and with neither Picture1 is left untouched.
void frmDiashow::draw(const QString &)
{
    if (m_current.picture.isNull()) {
        if (m_current.note.isEmpty())
            return;
        Picture1->setText(m_current.note);
        Picture1->setGeometry(rect());
        Picture1->show();
        staBar->raise();
        return;
    }
    const QRectF r = SlideShow::fit(QSizeF(m_current.picture.size()), QSizeF(size()));
    Picture1->setPixmap(QPixmap::fromImage(m_current.picture));
    Picture1->setGeometry(r.toRect());
    Picture1->show();
    staBar->raise();
}

// Empties only the label; m_current keeps its image, so draw can show it again without decoding.
void frmDiashow::clearPicture()
{
    Picture1->clear();
    Picture1->hide();
}

// Used by Form_Load and by the run's hook. The name is not needed here, because cmdOK_Click asks
// the run for its start name. Stopping the timer keeps slides from changing behind the box.
void frmDiashow::showBox(const QString &)
{
    m_timer->stop();
    clearPicture();
    modGlassfold0::ShowMouse(this);
    fraDiabox->show();
    fraDiabox->raise();
    txtIntervall->setFocus();
    txtIntervall->selectAll();
}
