#include "common/ui/OuterPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "common/core/ScreenPlacement.h"
#include "common/ui/modFormUtils.h"

namespace {

QMargins frameOf(const QWidget &window)
{
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

}  // namespace

OuterPlacement::OuterPlacement(QWidget &window, Apply apply) : m_window(window), m_apply(std::move(apply))
{
    m_window.installEventFilter(this);
}

void OuterPlacement::setWanted(const QRect &outer)
{
    m_wanted = outer;
    m_frameWaits = 0;
}

QRect OuterPlacement::outerGeometry() const
{
    return m_wanted.isValid() ? m_wanted : m_window.frameGeometry();
}

void OuterPlacement::applyTwips(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                                std::optional<double> height)
{
    QRect r = m_wanted.isValid() ? m_wanted
                                 : (m_window.isVisible() ? m_window.frameGeometry() : QRect(m_window.pos(), m_window.size()));
    if (left)
        r.moveLeft(modFormUtils::twipsToPixelsX(*left, &m_window));
    if (top)
        r.moveTop(modFormUtils::twipsToPixelsY(*top, &m_window));
    if (width && *width > 0)
        r.setWidth(modFormUtils::twipsToPixelsX(*width, &m_window));
    if (height && *height > 0)
        r.setHeight(modFormUtils::twipsToPixelsY(*height, &m_window));
    QList<QRect> areas;
    for (const QScreen *s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    // Never taller or wider than the screen, whatever the settings ask.
    setWanted(ScreenPlacement::wholeOnScreen(r, areas));
    // A maximised window keeps its size; the place waits until it is normal again (a move
    // or resize now would end the maximised state before the window is first shown).
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (m_window.isVisible()) {
        place();
        return;
    }
    // Before the first show a move places the outer frame; the size is the client's and
    // loses the frame's share once the window manager has framed the window.
    m_window.move(m_wanted.topLeft());
    m_window.resize(m_wanted.size());
}

bool OuterPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && m_wanted.isValid()) {
        if (event->type() == QEvent::Show) {
            placeSoon();
        } else if (event->type() == QEvent::WindowStateChange && m_window.windowState() == Qt::WindowNoState) {
            // Back in normal state, the window takes the place it was waiting for.
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            if (change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                m_maximisedFrame = frameOf(m_window);
            m_frameWaits = 0;
            placeSoon();
        }
    }
    return QObject::eventFilter(watched, event);
}

void OuterPlacement::placeSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &OuterPlacement::place);
}

void OuterPlacement::place()
{
    m_pending = false;
    if (!m_wanted.isValid() || !m_window.isVisible() || m_window.windowState() != Qt::WindowNoState)
        return;  // a maximised window gets its place when it becomes normal again
    const QMargins frame = frameOf(m_window);
    // An X window manager frames the window a moment after it maps; until then the frame
    // reads as none. Without a window manager it stays none. Leaving the maximised state,
    // the frame reads as the maximised one (no borders) until the window manager has put
    // the normal frame back.
    const bool settling = frame.isNull() || (m_maximisedFrame && frame == *m_maximisedFrame);
    if (settling && QGuiApplication::platformName() == QLatin1String("xcb") && m_frameWaits < 50) {
        ++m_frameWaits;
        m_pending = true;
        QTimer::singleShot(20, this, &OuterPlacement::place);
        return;
    }
    const QRect outer = m_wanted;
    m_wanted = QRect();
    m_maximisedFrame.reset();
    if (m_apply)
        m_apply(outer, frame);
    else
        m_window.setGeometry(outer.marginsRemoved(frame));
}
