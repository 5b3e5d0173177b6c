#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/core/MsgStyle.h"

// The colours Dawnshift's messages name, from their &HBBGGRR numbers.
namespace MessageColors {
constexpr QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline constexpr QColor Back = vbColor(0xF4EAE3);
inline constexpr QColor Text = vbColor(0x352300);
inline constexpr QColor ErrorBack = vbColor(0xC0C0FF);
inline constexpr QColor ErrorBackOrange = vbColor(0xC0E0FF);
}  // namespace MessageColors

// How Dawnshift's logic asks and informs. The tray window answers through the suite's
// message box; tests answer from a queue and read what was asked.
class Prompts
{
public:
    struct Message
    {
        QString prompt;
        MsgStyle style;
        MsgDefault defaultButton = MsgDefault::Ok;
        QString title;
        QColor back = MessageColors::Back;
        QColor fore = MessageColors::Text;
        bool placed = false;  // centred on the tray window; the loop's own messages are not
    };

    virtual ~Prompts() = default;
    // The pressed button's answer word ("Ok", "Ja", "Wiederholen", ...); "" when closed.
    virtual QString message(const Message &m) = 0;
    // The entered text, trimmed; "" after Exit.
    virtual QString input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
};
