#pragma once
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// The look of Glassfold's full-screen windows: black, white text, its own keys.
inline void makeBlackScreen(QWidget *w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

// Covers its screen and takes the keyboard: keys must reach the full-screen window, not
// the main window behind it.
inline void takeKeyboard(QWidget *w)
{
    w->raise();
    w->activateWindow();
    w->setFocus();
}

inline void showOverScreen(QWidget *w)
{
    const QScreen *s = w->screen();
    w->setGeometry(s ? s->geometry() : QRect(0, 0, 1024, 768));
    w->show();
    takeKeyboard(w);
}
