/*
 * Builds rows of a copy button and a text line, and turns mouse input on them into signals. The
 * constructor ties each button to its row number, which copyClick carries. QLabel has no signal
 * for a plain click, so the constructor installs this widget as the web label's event filter, and
 * eventFilter sends webMouseUp with the released button.
 */
#include "raderuzado/ui/InfoLines.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include "common/ui/modFormUtils.h"
#include "controls/CommandButton.h"
#include "raderuzado/ui/PanelBar.h"

InfoLines::InfoLines(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    const int side = modFormUtils::twipsToPixelsY(390, parent);

    staInfo = new PanelBar(1, this);
    staExif4 = new PanelBar(1, this);
    lblWeb = new QLabel(this);
    lblWeb->setTextFormat(Qt::PlainText);
    lblWeb->setCursor(Qt::PointingHandCursor);
    lblWeb->setContentsMargins(5, 0, 5, 0);
    // Ignored across: a long link takes the width it gets and does not push the window wider.
    lblWeb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette p = lblWeb->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    lblWeb->setPalette(p);
    lblWeb->installEventFilter(this);

    // The order here fixes the grid row, the cmdCopy slot and the copyClick index together: lblWeb
    // is 2.
    const QWidget *lines[] = {staInfo, staExif4, lblWeb};
    for (int i = 0; i < 3; ++i) {
        auto *b = new CommandButton(this);
        b->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon));
        b->setFixedSize(side, side);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT copyClick(i); });
        cmdCopy[size_t(i)] = b;
        grid->addWidget(b, i, 0);
        grid->addWidget(const_cast<QWidget *>(lines[i]), i, 1);
    }
    grid->setColumnStretch(1, 1);
}

bool InfoLines::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblWeb && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT webMouseUp(static_cast<QMouseEvent *>(event)->button());
    return QWidget::eventFilter(watched, event);
}
