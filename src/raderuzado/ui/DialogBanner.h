#pragma once
#include <QString>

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
