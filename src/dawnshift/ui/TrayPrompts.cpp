/*
 * Forwards messages and input questions to modMsgKesp; input always uses the anchor, a message
 * only when its placed flag is set.
 */
#include "dawnshift/ui/TrayPrompts.h"

#include "common/ui/modMsgKesp.h"

QString TrayPrompts::message(const Message &m)
{
    return modMsgKesp::MsgKesp(m.placed ? m_anchor : nullptr, m.prompt, m.style, m.defaultButton, m.title, 1, m.back,
                               m.fore);
}

QString TrayPrompts::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    return modMsgKesp::InputKesp(m_anchor, prompt, title, defaultText);
}
