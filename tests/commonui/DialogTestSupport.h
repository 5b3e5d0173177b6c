#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "TestSupport.h"  // readable QStrings in failures

// Helpers for driving the suite's dialogs from inside their own event loops.
namespace DialogTest {

// The visible top-level window of type T, or nullptr.
template <typename T>
T *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

// Runs action once a visible T exists (polling every 20 ms, giving up after 60 s).
template <typename T>
void whenShown(std::function<void(T *)> action)
{
    auto *timer = new QTimer(qApp);
    const QDeadlineTimer deadline(60000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, action] {
        if (T *window = visibleWindow<T>()) {
            timer->deleteLater();
            action(window);
        } else if (deadline.hasExpired()) {
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// Presses and releases a key on the widget that has the window's focus, as typing does.
inline void typeKey(QWidget *window, int key)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    if (!target->isVisible())
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace DialogTest
