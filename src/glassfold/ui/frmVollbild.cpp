/*
 * Shows the pictures of a folder list full screen between two panels of EXIF and file data.
 * Form_Load brings up the window, finds the start index and loads the first picture; after that
 * key releases drive it, either through step to another entry or by switching m_eingepasst. Both
 * ways end in placePicture, which sets the label's size, border and visibility from m_picture,
 * m_eingepasst and the window size. A resize runs it too, even before a picture is loaded.
 */
#include "glassfold/ui/frmVollbild.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/modDesktop2.h"
#include "common/modMsgKesp.h"
#include "glassfold/core/FullScreenView.h"
#include "glassfold/core/StatusTexts.h"
#include "glassfold/ui/BlackScreen.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/modGlassfold0.h"

frmVollbild::frmVollbild(const GlassfoldState &state, const QStringList &files, bool frame, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_state(state), m_files(files), m_frame(frame)
{
    setObjectName(QStringLiteral("frmVollbild"));
    makeBlackScreen(this);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    // Lets the label stretch its pixmap to the rectangle placePicture sets; without it the fitted
    // layout would show the picture unscaled.
    m_image->setScaledContents(true);
    staExif = new StatusPanels({QStringLiteral("Kamera: "), QStringLiteral("Modell: "), QStringLiteral("Datum: "),
                                QStringLiteral("ISO: "), QStringLiteral("Blende: "), QStringLiteral("Verschluss: "),
                                QStringLiteral("Brennweite: "), QStringLiteral("Messmodus: "), QStringLiteral("Programm: ")},
                               QStringLiteral("staExif"), this);
    staBar = new StatusPanels({QStringLiteral("Name"), QStringLiteral("Dateigröße"), QStringLiteral("letzte Änderung:"),
                               QStringLiteral("Pfad")},
                              QStringLiteral("staBar"), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(staExif);
    // The stretch pushes the panels to the top and bottom edges. The picture label stays out of
    // the layout, as placePicture sets its geometry by hand.
    column->addStretch(1);
    column->addWidget(staBar);
}

void frmVollbild::Form_Load()
{
    const QScreen *s = screen();
    setGeometry(s ? s->geometry() : QRect(0, 0, 1024, 768));
    show();
    // Keys must reach the view, not the main window behind it.
    raise();
    activateWindow();
    setFocus();
    m_dateiIndex = FullScreenView::startIndex(m_files, m_state.AktuellerDateiname);
    m_eingepasst = true;
    // The main window's picture, also when the list lacks it; nothing for an empty list.
    showEntry(m_files.isEmpty() ? QString() : m_state.AktuellerDateiname);
    // The pointer goes away once the view stands; no keystroke is queued for it.
    modGlassfold0::HideMouse(this);
}

void frmVollbild::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends repeated releases; dropping them gives one step per press.
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        modGlassfold0::ShowMouse(this);
        close();
        break;
    case Qt::Key_Left:
        step(-1);
        break;
    case Qt::Key_Right:
        step(+1);
        break;
    case Qt::Key_Up:
        // Up and Down only change the size mode, so the loaded picture is placed again without
        // reading the file.
        m_eingepasst = true;
        placePicture();
        break;
    case Qt::Key_Down:
        m_eingepasst = false;
        placePicture();
        break;
    default:
        break;
    }
}

void frmVollbild::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePicture();
}

void frmVollbild::step(int delta)
{
    const int count = int(m_files.size());
    const auto s = FullScreenView::step(m_dateiIndex, delta, count);
    m_dateiIndex = s.index;
    if (s.ask != FullScreenView::Wrap::None) {
        modGlassfold0::ShowMouse(this);
        const QString answer = modMsgKesp::MsgKesp(this, FullScreenView::wrapQuestion(s.ask),
                                                   MsgStyle(MsgButtons::OkExit, MsgIcon::Exclamation), MsgDefault::Ok,
                                                   FullScreenView::WrapTitle, 1, QColor(0xFF, 0xE0, 0xC0),
                                                   QColor(0x00, 0x23, 0x35));
        // Ok and Exit both go through wrapAnswer, which gets true only for Ok. With another answer
        // the index from FullScreenView::step stays and the pointer remains visible.
        if (answer == QLatin1String("Ok") || answer == QLatin1String("Exit")) {
            m_dateiIndex = FullScreenView::wrapAnswer(s.ask, answer == QLatin1String("Ok"), count);
            modGlassfold0::HideMouse(this);
        }
    }
    showEntry(m_dateiIndex >= 0 && m_dateiIndex < m_files.size() ? m_files.at(m_dateiIndex) : QString());
}

void frmVollbild::showEntry(const QString &name)
{
    m_picture = QImage();
    // step passes an empty name for an index outside the list. The picture goes, but both panels
    // keep their previous texts.
    if (name.isEmpty()) {
        placePicture();
        return;
    }
    QString err;
    // The path is joined by plain concatenation, so AktuellerPfad must end with its separator. A
    // null result hides the label, yet the panels are filled all the same.
    m_picture = modDesktop2::LoadPictureEx(m_state.AktuellerPfad + name, err);
    placePicture();
    fillStaBar(name);
    IsoBlendeVerschluss(name);
}

void frmVollbild::placePicture()
{
    if (m_picture.isNull()) {
        m_image->hide();
        return;
    }
    const auto layout = FullScreenView::PictureFaktor(QSizeF(m_picture.size()), QSizeF(size()));
    // Natural size needs both the user's choice and a layout not marked large, so Down has no
    // visible effect on a large picture.
    const QRectF r = layout.large || m_eingepasst ? layout.fitted : layout.natural;
    m_image->setPixmap(QPixmap::fromImage(m_picture));
    m_image->setGeometry(r.toRect());
    const bool border = !m_eingepasst && !layout.large && m_frame;
    m_image->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    m_image->show();
    // The label is a sibling of the panels and must lie below them, or a screen-filling picture
    // would cover their texts.
    m_image->lower();
}

void frmVollbild::fillStaBar(const QString &name)
{
    const QFileInfo info(m_state.AktuellerPfad + name);
    staBar->setPanelTexts({name + QStringLiteral("  "), StatusTexts::KBMB(double(info.size())),
                           QStringLiteral("letzte Änderung: ") +
                               QLocale().toString(info.lastModified(), QLocale::ShortFormat),
                           m_state.AktuellerPfad});
}

void frmVollbild::IsoBlendeVerschluss(const QString &name)
{
    staExif->setPanelTexts(FullScreenView::exifLineOfFile(m_state.AktuellerPfad + name));
}
