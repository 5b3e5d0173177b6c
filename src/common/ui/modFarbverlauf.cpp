#include "common/ui/modFarbverlauf.h"

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

namespace modFarbverlauf {

void Farbverlauf(QWidget *target, const QColor &colour1, const QColor &colour2, int mode)
{
    if (!target)
        return;
    // Object mode stretches the gradient over whatever rectangle the window has, now
    // and after any resize.
    QLinearGradient gradient(0, 0, mode == 0 ? 1 : 0, mode == 0 ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, colour1);
    gradient.setColorAt(1, colour2);
    QPalette pal = target->palette();
    pal.setBrush(QPalette::Window, QBrush(gradient));
    target->setPalette(pal);
    target->setAutoFillBackground(true);
    target->update();
}

}  // namespace modFarbverlauf
