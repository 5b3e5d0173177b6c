/*
 * Shows one picture of a list on black over a whole screen and steps through the list by key. The
 * constructor lays a picture area over the dialog, picks the screen and loads the first entry;
 * after that a released key loads another entry or closes the view, and a left click closes it.
 * Dialog and area share one image: load() replaces it and asks for a repaint, and the area paints
 * whatever the image then holds.
 */
#include "raderuzado/ui/frmVollbild.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "raderuzado/core/FullScreen.h"
#include "raderuzado/core/PictureDisplay.h"

namespace {

// The picture area: the picture fitted inside, centred, on black.
class PictureArea : public QWidget
{
public:
    PictureArea(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
    {
        setObjectName(QStringLiteral("imgVollbild"));
        // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (m_picture.isNull())
            return;
        const QSize shown = PictureDisplay::fitInside(m_picture.size(), size());
        // Half of the free space goes on each side: a picture shown at 1440 x 1080 in an area of
        // 1920 x 1080 starts at x = 240, y = 0.
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_picture);
    }

private:
    // A reference to the dialog's image, not a copy, so a new picture needs no more than update().
    const QImage &m_picture;
};

}  // namespace

frmVollbild::frmVollbild(const QStringList &entries, const QString &pictureFolder, int tab, int start, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_entries(entries), m_folder(pictureFolder), m_tab(tab),
      m_number(start)
{
    setObjectName(QStringLiteral("frmVollbild"));
    setWindowTitle(QStringLiteral("Vollbild"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgVollbild = new PictureArea(m_picture, this);
    imgVollbild->installEventFilter(this);
    layout->addWidget(imgVollbild);
    // The screen of the window that opens it, covered also where no window manager applies
    // the full-screen state.
    if (parent && parent->screen())
        setScreen(parent->screen());
    if (const QScreen *s = screen())
        setGeometry(s->geometry());
    setWindowState(Qt::WindowFullScreen);
    // Comes after the screen is chosen, because load() takes its size limit from screenPixels().
    load(m_number);
}

frmVollbild::~frmVollbild() = default;

QSize frmVollbild::screenPixels() const
{
    const QScreen *s = screen();
    if (!s)
        return {};
    // Logical size times scale gives device pixels: 1280 x 720 at a ratio of 1.5 becomes 1920 x
    // 1080.
    return s->size() * s->devicePixelRatio();
}

void frmVollbild::load(int number)
{
    // Dropped first, so a number outside the list, 0 included, leaves the area black instead of
    // showing the previous picture.
    m_picture = QImage();
    if (number >= 1 && number <= m_entries.size()) {
        // Decoded at the screen's size at most; every type by its content (".PNG" too).
        m_picture = PictureDisplay::loadPreview(m_folder + m_entries[number - 1], screenPixels()).image;
    }
    imgVollbild->update();
}

void frmVollbild::Form_Activate()
{
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmVollbild::Form_KeyUp(int key)
{
    switch (FullScreen::keyAction(key, m_tab)) {
    case FullScreen::Action::Close:
        accept();
        return;
    case FullScreen::Action::Next:
        // The number moves even when the entry then fails to load, so the next key goes on from
        // there.
        m_number = FullScreen::next(m_number, int(m_entries.size()));
        load(m_number);
        return;
    case FullScreen::Action::Previous:
        m_number = FullScreen::previous(m_number, int(m_entries.size()));
        load(m_number);
        return;
    case FullScreen::Action::None:
        return;
    }
}

void frmVollbild::imgVollbild_Click()
{
    accept();
}

void frmVollbild::keyPressEvent(QKeyEvent *event)
{
    // Keys act when released; Escape must not close the dialog on its press already.
    event->accept();
}

void frmVollbild::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats press and release; only the real release steps.
    if (!event->isAutoRepeat())
        Form_KeyUp(event->key());
    event->accept();
}

void frmVollbild::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

bool frmVollbild::eventFilter(QObject *watched, QEvent *event)
{
    // The left button's release counts as the click; other buttons pass on to QDialog.
    if (watched == imgVollbild && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        imgVollbild_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
