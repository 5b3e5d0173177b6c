#pragma once
#include <QFont>
#include <QPalette>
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
