#pragma once
#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

// Places a main window by its outer rectangle (frame included), as the settings keep it.
// The frame is known only once the window manager has framed the window, a moment after
// it maps, so the place waits for it; a maximised window gets its place when it becomes
// normal again. The window owns one and asks it for its outer rectangle.
class OuterPlacement : public QObject
{
public:
    // How the place is applied once the frame is known: `outer` is the wanted place.
    using Apply = std::function<void(const QRect &outer, const QMargins &frame)>;

    // Without `apply` the window takes the outer rectangle less its frame.
    explicit OuterPlacement(QWidget &window, Apply apply = {});

    // The place still to be applied (pixels, frame included); invalid when none.
    QRect wanted() const { return m_wanted; }
    // Keeps `outer` to be applied once the window shows and its frame is known.
    void setWanted(const QRect &outer);
    void setWantedWidth(int width) { m_wanted.setWidth(width); }
    // The place still to be applied, or where the window stands.
    QRect outerGeometry() const;

    // The place after the settings' values in twips (a missing one leaves that edge as it
    // is), kept whole on the screens; applied now when the window shows normal, before the
    // first show by a move and a resize of the client.
    void applyTwips(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                    std::optional<double> height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeSoon();
    void place();

    QWidget &m_window;
    Apply m_apply;
    QRect m_wanted;
    int m_frameWaits = 0;
    bool m_pending = false;
    std::optional<QMargins> m_maximisedFrame;  // the frame while maximised, until it changes
};
