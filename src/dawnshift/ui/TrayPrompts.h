#pragma once
#include "dawnshift/core/Prompts.h"

class QWidget;

// Dawnshift's questions through the suite's message box and input box: placed ones are
// centred on the tray window, the others stand where the box puts itself.
class TrayPrompts : public Prompts
{
public:
    explicit TrayPrompts(QWidget *anchor = nullptr) : m_anchor(anchor) {}
    void setAnchor(QWidget *anchor) { m_anchor = anchor; }

    QString message(const Message &m) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    QWidget *m_anchor;
};
