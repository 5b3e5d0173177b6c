#include "controls/CommandButton.h"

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
    const int item = int(m_menu->actions().size());
    connect(a, &QAction::triggered, this, [this, item, caption] { Q_EMIT dropDownClick(item, caption); });
}

int CommandButton::dropDownCount() const
{
    return m_menu ? int(m_menu->actions().size()) : 0;
}

static QShortcut *roleShortcut(CommandButton *button, bool on, QShortcut *current, const QList<QKeySequence> &keys)
{
    if (!on) {
        delete current;
        return nullptr;
    }
    if (current)
        return current;
    auto *s = new QShortcut(button);
    s->setKeys(keys);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, button, [button] {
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
