#pragma once
#include <QString>

class CommandButton;
class QBoxLayout;
class QFrame;
class QLabel;
class QWidget;

// The banner across the top of the manager's small dialogs: a title in the large font
// and the maker's logo on the banner colour.
struct DialogBanner
{
    QFrame *frame = nullptr;  // fraLogo
    QLabel *title = nullptr;  // lblLogo
    QLabel *logo = nullptr;   // imgLogo

    static DialogBanner make(QWidget *dialog, const QString &title, int titlePointSize = 18);
};

// A text button of the dialogs' bottom row, at least the designed 1200 x 390 twips, added
// to `row`.
CommandButton *dialogButton(QWidget *dialog, QBoxLayout *row, const QString &caption,
                            const QString &tip = QString());
