#include "common/ui/CloseAllForms.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace modLensdeck1 {

namespace {
bool SchliessenLaeuft = false;
}

void CloseAllForms()
{
    if (SchliessenLaeuft)
        return;
    SchliessenLaeuft = true;
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows.append(w);
    }
    // A close handler may close or delete other windows; those are skipped.
    for (const QPointer<QWidget> &w : windows) {
        if (w && w->isVisible())
            w->close();
    }
    SchliessenLaeuft = false;
}

}  // namespace modLensdeck1
