/*
 * Shows a modal box whose credits climb through a viewport while a sound plays. ShowAbout builds
 * the box, and the constructor already starts sound and scrolling through Bildtext, which paints
 * the lines into one tall pixmap. Each tick of Timer1 moves the label with that pixmap up, and
 * once it has left the viewport Bildtext starts the next round. Mouse input on the logo and the
 * credits comes through eventFilter, as both are child widgets, while keys go to the dialog
 * itself. Form_Unload stops timer and sound when the box closes.
 */
#include "common/ui/frmInfo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVersionNumber>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/SoundPlayer.h"
#include "common/ui/VelmoraLogo.h"
#include "platform/SettingsStore.h"

using modFormUtils::twipsRect;

namespace {

const QString Music = QStringLiteral("Blues.wav");
constexpr int CreditLineCount = 20;

}  // namespace

frmInfo::frmInfo(const QString &programName, const QString &version, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_programName(programName)
    , m_version(version)
{
    setObjectName(QStringLiteral("frmInfo"));
    setFont(dialogFont());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColors::GradientEndLight);
    pal.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(pal);
    setFixedSize(twipsRect(0, 0, 6795, 2565, this).size());
    setFocusPolicy(Qt::StrongFocus);

    m_rahmen = twipsRect(75, 75, 6615, 2415, this);

    BildKesp = new QLabel(this);
    BildKesp->setObjectName(QStringLiteral("BildKesp"));
    BildKesp->setGeometry(twipsRect(300, 525, 2370, 1485, this));
    BildKesp->setPixmap(VelmoraLogo::pixmap(BildKesp->size(), devicePixelRatio()));
    BildKesp->setCursor(Qt::PointingHandCursor);
    BildKesp->setToolTip(QStringLiteral(" Exit "));
    BildKesp->installEventFilter(this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(2850, 300, 3735, 1995, this));
    Picture1->setAutoFillBackground(true);

    Picture2 = new QLabel(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // One pixel high for now: Bildtext sets the real height. As a child of Picture1 the label is
    // cut off at the viewport's edges.
    Picture2->setGeometry(0, twipsRect(0, 150, 0, 0, this).top(), twipsRect(0, 0, 3690, 0, this).width(), 1);
    Picture2->setToolTip(QStringLiteral(" Start/Stop "));
    Picture2->installEventFilter(this);
    Picture2->hide();

    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &frmInfo::Timer1_Timer);

    Bildtext();
}

// The number of entries must stay equal to CreditLineCount, from which Bildtext takes the label's
// height: one line more here would be painted below the pixmap's end and be lost.
QStringList frmInfo::creditLines(const QString &programName, const QString &version)
{
    return {QStringLiteral("V e l m o r a"),
            QString(),
            QStringLiteral("presents..."),
            QString(),
            QString(),
            programName,
            QString(),
            QStringLiteral("Versionsnummer: ") + version,
            QString(),
            QStringLiteral("*"),
            QString(),
            QStringLiteral("Programmiert von"),
            QStringLiteral("Velmora"),
            QStringLiteral("mit C++ und Qt"),
            QString(),
            QStringLiteral("Viel Freude mit Ihren Bildern!"),
            QString(),
            QString(),
            QStringLiteral("- - -"),
            QString()};
}

void frmInfo::ShowAbout(QWidget *owner, const SettingsStore &settings)
{
    // Parts the version lacks count as 0, so "2.1" becomes "2.1.0" and an empty version "0.0.0"; a
    // fourth part is dropped.
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    const QString version = QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
    // The owner's window is the parent and may be destroyed while exec() runs, taking the box
    // along. The QPointer is then null and the delete below does nothing.
    QPointer<frmInfo> box = new frmInfo(settings.value(QStringLiteral("ProgrammName")), version,
                                        owner ? owner->window() : nullptr);
    if (owner)
        modFormUtils::PositionForm(box, owner, QStringLiteral("center"), 10);
    box->exec();
    delete box;
}

// printY is the line's top, while drawText wants the baseline, hence the ascent. A text 100 wide
// in a target 240 wide starts at x 70.
void frmInfo::PrintCenter(QPainter &target, int targetWidth, int &printY, const QString &text)
{
    const QFontMetrics fm = target.fontMetrics();
    const int x = (targetWidth - fm.horizontalAdvance(text)) / 2;
    target.drawText(x, printY + fm.ascent(), text);
    printY += fm.height();
}

// Runs from the constructor and again after each round, so the sound restarts with the credits.
// The text is painted once a round; scrolling only moves the finished pixmap.
void frmInfo::Bildtext()
{
    SoundPlayer::play(Music);
    Timer1.stop();
    Picture2->hide();

    // One text line is the font's line height, as PrintCenter advances.
    const int lineHeight = QFontMetrics(Picture1->font()).height();
    Picture2->setGeometry(Picture2->x(), Picture1->height(), Picture2->width(), CreditLineCount * lineHeight);

    const qreal dpr = devicePixelRatio();
    QPixmap credits(Picture2->size() * dpr);
    credits.setDevicePixelRatio(dpr);
    credits.fill(DialogColors::GradientEndLight);
    {
        QPainter p(&credits);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(Picture1->font());
        p.setPen(DialogColors::Text);
        int printY = 0;
        for (const QString &line : creditLines(m_programName, m_version))
            PrintCenter(p, Picture2->width(), printY, line);
    }
    Picture2->setPixmap(credits);

    Picture2->show();
    Timer1.start();
}

// With a viewport 133 high and credits 300 high, the label goes from y 133 to -300 in steps of 1:
// 433 moves at 50 ms, about 22 seconds a round.
void frmInfo::Timer1_Timer()
{
    const int step = Timer1Tag.toInt();
    if (Picture2->y() + Picture2->height() <= 0) {
        Timer1.stop();
        Bildtext();
        return;
    }
    Picture2->move(Picture2->x(), Picture2->y() - step);
}

void frmInfo::Picture2_MouseUp()
{
    if (Timer1.isActive())
        Timer1.stop();
    else
        Timer1.start();
}

// Called before accept() and once more by the hideEvent that accept() causes; stopping what has
// already stopped changes nothing.
void frmInfo::Form_Unload()
{
    Timer1.stop();
    SoundPlayer::stop();
}

// The rings lie outside the control, i = 0 outermost. For a control whose left edge is 20 and a
// width of 3 they stand at 17, 18 and 19, so a child widget there does not cover them.
void frmInfo::Border3D(QPainter &painter, const QRect &control, int width, bool sunken)
{
    const QColor grey = DialogColors::vbColor(0x808080);
    const QColor white = DialogColors::vbColor(0xFFFFFF);
    const QColor first = sunken ? grey : white;
    const QColor second = sunken ? white : grey;
    const int l = control.left() - width, t = control.top() - width;
    const int w = control.width() + 2 * width, h = control.height() + 2 * width;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < width; ++i) {
        painter.setPen(QPen(first, 1));
        const QPoint topLeft[] = {{l + w - 2 - i, t + i}, {l + i, t + i}, {l + i, t + h - 1 - i}};
        painter.drawPolyline(topLeft, 3);
        painter.setPen(QPen(second, 1));
        // Starts one pixel in and ends at the top right corner, which the first line leaves out,
        // so no pixel of a ring is drawn in both colours.
        const QPoint bottomRight[] = {{l + 1 + i, t + h - 1 - i}, {l + w - 1 - i, t + h - 1 - i}, {l + w - 1 - i, t + i}};
        painter.drawPolyline(bottomRight, 3);
    }
    painter.restore();
}

void frmInfo::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    Border3D(p, m_rahmen, 8, false);
    Border3D(p, BildKesp->geometry(), 3, m_logoSunken);
}

bool frmInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BildKesp) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_logoSunken = true;
            update();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_logoSunken = false;
            update();
            Form_Unload();
            accept();
            return true;
        }
    } else if (watched == Picture2 && event->type() == QEvent::MouseButtonRelease) {
        Picture2_MouseUp();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Not passed on to QDialog, which would close the box as soon as Escape is pressed; here it closes
// on release like other keys.
void frmInfo::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_keysDown.insert(event->key());
    event->accept();
}

void frmInfo::keyReleaseEvent(QKeyEvent *event)
{
    // Only a key pressed inside the box closes it: the release of the key that opened it
    // must not close it again at once.
    if (event->isAutoRepeat() || !m_keysDown.contains(event->key()))
        return;
    Form_Unload();
    accept();
}

void frmInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFocus();
}

void frmInfo::hideEvent(QHideEvent *event)
{
    // A spontaneous hide, such as minimising, comes from the window system and leaves sound and
    // scrolling running. Other hides end both, so a box closed without key or logo falls silent
    // too.
    if (!event->spontaneous())
        Form_Unload();
    QDialog::hideEvent(event);
}
