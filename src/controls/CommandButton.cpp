/*
 * Reports drop-down items by number and turns the button's Enter and Escape roles into window-wide
 * shortcuts that end in click(). Both roles go through roleShortcut, which creates or deletes one
 * shortcut per role. The Escape shortcut also asks an application-wide event filter whether the
 * same key press has just closed a popup, and in that case leaves the button alone.
 */
#include "controls/CommandButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

CommandButton::CommandButton(QWidget *parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::StrongFocus);
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : CommandButton(parent)
{
    setText(caption);
}

CommandButton::~CommandButton() = default;

void CommandButton::addDropDownItem(const QString &caption, const QIcon &picture)
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        setMenu(m_menu);
        setPopupMode(QToolButton::MenuButtonPopup);
    }
    QAction *a = m_menu->addAction(picture, caption);
    // The count after adding is the item's own number, so the first item gets 1. The lambda keeps
    // that number, which stays right only while actions are appended and none is removed.
    const int item = int(m_menu->actions().size());
    connect(a, &QAction::triggered, this, [this, item, caption] { Q_EMIT dropDownClick(item, caption); });
}

int CommandButton::dropDownCount() const
{
    return m_menu ? int(m_menu->actions().size()) : 0;
}

namespace {

// Escape that closes a popup (a drop-down list, a menu) is the popup's: the popup closes
// on the key press and the same press must not go on to the window's cancel button.
class PopupEscapeWatch : public QObject
{
public:
    static PopupEscapeWatch &instance()
    {
        static auto *watch = new PopupEscapeWatch(qApp);
        return *watch;
    }
    bool closedAPopup() const { return m_closing; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The popup may take the press already as a shortcut override, and the override
        // then goes on to the window: what counts is the press, known by its time.
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (type == QEvent::KeyRelease) {
            if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
                m_closing = false;
        } else if (key->key() == Qt::Key_Escape && QApplication::activePopupWidget()) {
            m_closing = true;
            // The time identifies the press: an Escape stamped 5000 that closes a popup still
            // counts when it reaches the window with the same stamp, while a new one at 5200
            // clears the flag.
            m_pressed = key->timestamp();
        } else if (key->key() != Qt::Key_Escape || key->timestamp() != m_pressed) {
            m_closing = false;
        }
        // Watches only: returning true would take the key from its receiver.
        return false;
    }

private:
    explicit PopupEscapeWatch(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    bool m_closing = false;
    quint64 m_pressed = 0;
};

}  // namespace

static QShortcut *roleShortcut(CommandButton *button, bool on, QShortcut *current, const QList<QKeySequence> &keys)
{
    if (!on) {
        // Deleting a null pointer does nothing, so a role that is not set can be switched off.
        delete current;
        return nullptr;
    }
    // Switching on twice keeps the one shortcut; a second with the same keys would make them
    // ambiguous, and Qt then does not emit activated.
    if (current)
        return current;
    auto *s = new QShortcut(button);
    s->setKeys(keys);
    s->setContext(Qt::WindowShortcut);
    const bool escape = keys.contains(QKeySequence(Qt::Key_Escape));
    if (escape)
        PopupEscapeWatch::instance();
    QObject::connect(s, &QShortcut::activated, button, [button, escape] {
        if (escape && PopupEscapeWatch::instance().closedAPopup())
            return;
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    return s;
}

void CommandButton::setDefault(bool on)
{
    m_default = roleShortcut(this, on, m_default, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

void CommandButton::setCancel(bool on)
{
    m_cancel = roleShortcut(this, on, m_cancel, {QKeySequence(Qt::Key_Escape)});
}

void CommandButton::enterEvent(QEnterEvent *event)
{
    Q_EMIT mouseEnter();
    QToolButton::enterEvent(event);
}

void CommandButton::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mouseDown(event->button());
    QToolButton::mousePressEvent(event);
}
