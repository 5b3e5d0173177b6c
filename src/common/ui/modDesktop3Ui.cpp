#include "common/ui/modDesktop3Ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "common/core/modDesktop3.h"

namespace {

bool g_unloading = false;

Qt::KeyboardModifier modifierOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

QString textOf(int code, Qt::KeyboardModifiers mods)
{
    using namespace modDesktop3;
    if (mods & (Qt::ControlModifier | Qt::AltModifier))
        return QString();
    if (code >= 'A' && code <= 'Z')
        return QString(QChar(mods & Qt::ShiftModifier ? code : code - 'A' + 'a'));
    if ((code >= '0' && code <= '9') || code == VK_SPACE)
        return QString(QChar(code));
    switch (code) {
    case VK_RETURN: return QStringLiteral("\r");
    case VK_TAB: return QStringLiteral("\t");
    case VK_BACK: return QStringLiteral("\b");
    case VK_ESCAPE: return QStringLiteral("\x1b");
    default: return QString();
    }
}

void deliver(const QList<modDesktop3::KeyStroke> &strokes)
{
    Qt::KeyboardModifiers mods;
    for (const modDesktop3::KeyStroke &stroke : strokes) {
        const Qt::Key key = modDesktop3::QtKeyForVirtualKey(stroke.code);
        if (key == Qt::Key_unknown)
            continue;
        // Qt takes the state before the event for a modifier key's own event (and flips it
        // in QKeyEvent::modifiers()), so that a press already reports its modifier.
        const Qt::KeyboardModifiers before = mods;
        if (const Qt::KeyboardModifier m = modifierOf(key))
            mods.setFlag(m, stroke.down);
        // The focus may move between keys (a Tab, a closed popup): ask again every time.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            continue;
        QKeyEvent event(stroke.down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                        modifierOf(key) ? before : mods, textOf(stroke.code, mods));
        QCoreApplication::sendEvent(target, &event);
    }
}

}  // namespace

namespace modDesktop3 {

void UnloadAllForms()
{
    if (g_unloading)
        return;
    g_unloading = true;
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows.append(w);
    // A window's close handler may close or delete others; those are skipped.
    for (const QPointer<QWidget> &w : windows) {
        if (w && w->isWindow())
            w->close();
    }
    g_unloading = false;
}

bool UnloadingAllForms()
{
    return g_unloading;
}

void SendKeysEx(const QString &Keys)
{
    const QList<KeyStroke> strokes = SendKeysParse(Keys);
    if (strokes.isEmpty() || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [strokes] { deliver(strokes); }, Qt::QueuedConnection);
}

}  // namespace modDesktop3
