#include "glassfold/ui/frmGlassfoldVollbild.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FullScreenView.h"
#include "glassfold/core/StatusTexts.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/BlackScreen.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/modGlassfold0.h"

namespace {
QLabel *pictureLayer(const QString &name, bool stretched, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setScaledContents(stretched);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}
}  // namespace

frmGlassfoldVollbild::frmGlassfoldVollbild(const GlassfoldState &state, const QStringList &files, bool frame, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_state(state), m_files(files), m_frame(frame)
{
    setObjectName(QStringLiteral("frmVollbild"));
    makeBlackScreen(this);
    // Back to front: Image1, Image2, Image3; the status bars lie over all three.
    Image1 = pictureLayer(QStringLiteral("Image1"), true, this);
    Image2 = pictureLayer(QStringLiteral("Image2"), false, this);
    Image3 = pictureLayer(QStringLiteral("Image3"), true, this);
    m_note = pictureLayer(QStringLiteral("note"), false, this);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    QPalette notePalette = m_note->palette();
    notePalette.setColor(QPalette::WindowText, Qt::white);
    m_note->setPalette(notePalette);
    staExif = new StatusPanels({QStringLiteral("Kamera: "), QStringLiteral("Modell: "), QStringLiteral("Datum: "),
                                QStringLiteral("ISO: "), QStringLiteral("Blende: "), QStringLiteral("Verschluss: "),
                                QStringLiteral("Brennweite: "), QStringLiteral("Messmodus: "), QStringLiteral("Programm: ")},
                               QStringLiteral("staExif"), this);
    staBar = new StatusPanels({QStringLiteral("Name"), QStringLiteral("Dateigröße"), QStringLiteral("letzte Änderung:"),
                               QStringLiteral("Pfad")},
                              QStringLiteral("staBar"), this);
    // The status bars are solid strips over the picture, so their texts stay readable.
    staExif->setAutoFillBackground(true);
    staBar->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(staExif);
    column->addStretch(1);
    column->addWidget(staBar);
    m_ahead = new PicturesAhead(this);
    connect(m_ahead, &PicturesAhead::decoded, this, [this](const QString &path) {
        if (!m_bildLaedt || path != m_shownPath)
            return;
        if (const auto picture = m_ahead->ready(path))
            showPicture(*picture);
    });
}

void frmGlassfoldVollbild::Form_Load()
{
    showOverScreen(this);
    m_dateiIndex = FullScreenView::startIndex(m_files, m_state.AktuellerDateiname);
    m_eingepasst = true;
    // The main window's picture, also when the list lacks it; nothing for an empty list.
    const QString name = m_files.isEmpty() ? QString() : m_state.AktuellerDateiname;
    // Opening waits for its picture: a file that cannot be shown closes the view at once.
    const QString error = showEntry(name, true);
    // The pointer goes away once the view stands; no keystroke is queued for it.
    modGlassfold0::HideMouse(this);
    if (error.isEmpty())
        return;
    const QString path = m_state.AktuellerPfad + name;
    modMsgKesp::ErrorBox(this, QFileInfo(path).isFile() ? 481 : 53,
                         error + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path),
                         QStringLiteral("frmVollbild_Form_Load"));
    modGlassfold0::ShowMouse(this);
    close();
}

void frmGlassfoldVollbild::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        modGlassfold0::HideMouse(this);
        break;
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

void frmGlassfoldVollbild::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePicture();
}

void frmGlassfoldVollbild::step(int delta)
{
    const int count = int(m_files.size());
    m_richtung = delta < 0 ? -1 : +1;
    const auto s = FullScreenView::step(m_dateiIndex, delta, count);
    m_dateiIndex = s.index;
    if (s.ask != FullScreenView::Wrap::None) {
        modGlassfold0::ShowMouse(this);
        const QString answer = modMsgKesp::MsgKesp(this, FullScreenView::wrapQuestion(s.ask),
                                                   MsgStyle(MsgButtons::OkExit, MsgIcon::Exclamation), MsgDefault::Ok,
                                                   FullScreenView::WrapTitle, 1, QColor(0xFF, 0xE0, 0xC0),
                                                   QColor(0x00, 0x23, 0x35));
        if (answer == QLatin1String("Ok") || answer == QLatin1String("Exit")) {
            m_dateiIndex = FullScreenView::wrapAnswer(s.ask, answer == QLatin1String("Ok"), count);
            modGlassfold0::HideMouse(this);
        }
        // A window manager hands the keyboard to the main window when the box closes.
        takeKeyboard(this);
    }
    showEntry(m_dateiIndex >= 0 && m_dateiIndex < m_files.size() ? m_files.at(m_dateiIndex) : QString());
}

QString frmGlassfoldVollbild::showEntry(const QString &name, bool wait)
{
    // The old picture goes before the load, so a slow file does not leave it standing.
    m_picture = QPixmap();
    for (QLabel *l : {Image1, Image2, Image3, m_note}) {
        l->hide();
        l->clear();
    }
    if (isVisible())
        repaint();
    m_bildLaedt = false;
    m_shownPath.clear();
    if (name.isEmpty())
        return QString();
    const QString path = m_state.AktuellerPfad + name;
    m_shownPath = path;
    // This picture first, then the neighbour in the direction of travel, then the other.
    QStringList near{path};
    for (const int d : {m_richtung, -m_richtung}) {
        const int i = m_dateiIndex + d;
        if (i >= 0 && i < m_files.size())
            near << m_state.AktuellerPfad + m_files.at(i);
    }
    const qreal ratio = devicePixelRatioF();
    const QSizeF screen(size());
    // A picture larger than the screen both ways only ever shows filled to the screen, so
    // it is decoded at the size of the fill picture; any other one at its own size, as its
    // natural-size view needs every pixel.
    const PicturesAhead::Sizer sizer = [screen, ratio](QSize natural) {
        const auto layout = FullScreenView::PictureFaktor(QSizeF(natural) / ratio, screen);
        if (!layout.large)
            return QSize();
        return (QSizeF(layout.fill.toRect().size()) * ratio).toSize();
    };
    m_ahead->want(near, sizer, QStringLiteral("%1x%2@%3").arg(screen.width()).arg(screen.height()).arg(ratio));
    fillStaBar(name);
    IsoBlendeVerschluss(name);
    const auto picture = wait ? std::optional(m_ahead->wait(path)) : m_ahead->ready(path);
    if (!picture) {
        m_bildLaedt = true;  // shown when its decode arrives
        placePicture();
        return QString();
    }
    return showPicture(*picture);
}

QString frmGlassfoldVollbild::showPicture(const PicturesAhead::Picture &picture)
{
    m_bildLaedt = false;
    const qreal ratio = devicePixelRatioF();
    QString err = picture.errText;
    if (!picture.image.isNull()) {
        m_picture = QPixmap::fromImage(picture.image);
        m_picture.setDevicePixelRatio(ratio);  // natural size: one picture pixel a screen pixel
        m_natural = QSizeF(picture.natural.isEmpty() ? picture.image.size() : picture.natural) / ratio;
        for (QLabel *l : {Image1, Image2, Image3})
            l->setPixmap(m_picture);
    } else if (UprightPicture::tooLarge(err)) {
        // Said on the screen; the view stays open for the next picture.
        m_note->setText(UprightPicture::tooLargeText(picture.natural));
        m_note->setGeometry(rect());
        m_note->show();
        err.clear();
    }
    placePicture();
    if (!m_note->isHidden())
        return QString();
    return picture.image.isNull() && err.isEmpty() ? QStringLiteral("Das Bild konnte nicht geladen werden.") : err;
}

void frmGlassfoldVollbild::placePicture()
{
    using FullScreenView::Layer;
    const QSizeF picture = m_picture.isNull() ? QSizeF() : m_natural;
    const auto layout = FullScreenView::PictureFaktor(picture, QSizeF(size()));
    const Layer shown = FullScreenView::shownLayer(layout, m_eingepasst);
    Image1->setGeometry(layout.fitted.toRect());
    Image3->setGeometry(layout.fill.toRect());
    // The frame option draws a line around the natural-size picture, outside its pixels.
    Image2->setFrameStyle(m_frame ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    const int line = Image2->frameWidth();
    Image2->setGeometry(layout.natural.toRect().adjusted(-line, -line, line, line));
    Image1->setVisible(shown == Layer::Fitted);
    Image2->setVisible(shown == Layer::Natural);
    Image3->setVisible(shown == Layer::Fill);
    m_note->setGeometry(rect());
    staExif->raise();
    staBar->raise();
}

void frmGlassfoldVollbild::fillStaBar(const QString &name)
{
    const QFileInfo info(m_state.AktuellerPfad + name);
    staBar->setPanelTexts({name + QStringLiteral("  "), StatusTexts::KBMB(double(info.size())),
                           QStringLiteral("letzte Änderung: ") +
                               info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                           m_state.AktuellerPfad});
}

void frmGlassfoldVollbild::IsoBlendeVerschluss(const QString &name)
{
    staExif->setPanelTexts(FullScreenView::exifLineOfFile(m_state.AktuellerPfad + name));
}
