/*
 * Builds the shared pieces of the small dialogs: a coloured banner row with title and logo, and
 * text buttons for a button row. Every widget is created with a parent, so Qt deletes it with the
 * dialog, and the pointers handed back own nothing. The banner is not placed in any layout here;
 * the caller does that with `frame`, whereas dialogButton() adds its button to the row itself.
 */
#include "raderuzado/ui/DialogBanner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/VelmoraLogo.h"
#include "controls/CommandButton.h"

DialogBanner DialogBanner::make(QWidget *dialog, const QString &title, int titlePointSize)
{
    DialogBanner b;
    b.frame = new QFrame(dialog);
    b.frame->setObjectName(QStringLiteral("fraLogo"));
    QPalette banner = b.frame->palette();
    banner.setColor(QPalette::Window, DialogColors::GradientEndLight);
    banner.setColor(QPalette::WindowText, DialogColors::Text);
    b.frame->setPalette(banner);
    // A plain frame does not paint its palette's Window colour unless this is switched on.
    b.frame->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(b.frame);
    row->setContentsMargins(14, 10, 14, 10);
    b.title = new QLabel(title, b.frame);
    b.title->setObjectName(QStringLiteral("lblLogo"));
    b.title->setFont(dialogFont(titlePointSize));
    b.logo = new QLabel(b.frame);
    b.logo->setObjectName(QStringLiteral("imgLogo"));
    b.logo->setPixmap(VelmoraLogo::pixmap(QSize(64, 52), dialog->devicePixelRatioF()));
    row->addWidget(b.title, 1);
    row->addWidget(b.logo);
    return b;
}

CommandButton *dialogButton(QWidget *dialog, QBoxLayout *row, const QString &caption, const QString &tip)
{
    auto *b = new CommandButton(caption, dialog);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(modFormUtils::twipsSize(1200, 390, dialog));
    row->addWidget(b);
    return b;
}
