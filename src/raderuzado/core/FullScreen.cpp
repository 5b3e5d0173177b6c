/*
 * Pure rules without stored state: the caller keeps the tab and the entry number and passes them
 * in on each call, and key handling and stepping meet in the Action that keyAction returns.
 */
#include "raderuzado/core/FullScreen.h"

#include <QtCore/qnamespace.h>

namespace FullScreen {

bool hasView(int tab)
{
    return tab == 1 || tab == 2 || tab == 5;
}

bool browses(int tab)
{
    return tab == 1 || tab == 2;
}

Action keyAction(int qtKey, int tab)
{
    if (qtKey == Qt::Key_Escape)
        return Action::Close;
    if (!browses(tab))
        return Action::None;
    switch (qtKey) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return Action::Next;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return Action::Previous;
    default:
        return Action::None;
    }
}

int next(int current, int count)
{
    if (count < 1)
        return 0;
    // With 5 entries, 5 wraps to 1; 0 and negative numbers also give 1.
    return current + 1 > count || current < 0 ? 1 : current + 1;
}

int previous(int current, int count)
{
    if (count < 1)
        return 0;
    // With 5 entries, 1 and 0 wrap to 5, and a stale 9 also lands on 5.
    return current - 1 < 1 || current > count ? count : current - 1;
}

QString keyHint()
{
    return QStringLiteral("Cursor-Tasten: vor/zurück blättern.") + QStringLiteral("\r\n") + QStringLiteral("ESC-Taste: Exit");
}

}  // namespace FullScreen
