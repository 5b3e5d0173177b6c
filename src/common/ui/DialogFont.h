#pragma once
#include <QFont>

// The dialogs' font: "Segoe UI" where it is installed, else the desktop's sans serif.
inline QFont dialogFont(int pointSize = 9)
{
    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    return f;
}
