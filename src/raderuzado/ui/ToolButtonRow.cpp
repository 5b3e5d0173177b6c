#include "ToolButtonRow.h"

#include <QApplication>
#include <QStyle>

#include "CommandButton.h"
#include "modFormUtils.h"

namespace {

struct ButtonDesign
{
    int index;
    const char *caption;  // "" for an image-editor slot: its caption is set at run time
    const char *tooltip;
    int width;            // twips
    QStyle::StandardPixmap picture;
};

// In the order the buttons stand.
constexpr ButtonDesign kButtons[] = {
    {0, "Öffnen...", " Ordnerpfad auswählen...", 870, QStyle::SP_DirOpenIcon},
    {1, "Neue", " Wallpaper laden bzw. aktualisieren...", 750, QStyle::SP_FileDialogNewFolder},
    {2, "Wallpaper", " Wallpaper anzeigen ", 1035, QStyle::SP_DesktopIcon},
    {3, "Parameter", " Parameter eingeben ", 945, QStyle::SP_FileDialogDetailedView},
    {4, "Bildgr. open", " Bildgruppe laden...  ", 870, QStyle::SP_DialogOpenButton},
    {5, "Bildgr. save", " Bildgruppe speichern... ", 870, QStyle::SP_DialogSaveButton},
    {12, "Copy", " Bildname kopieren ", 870, QStyle::SP_FileLinkIcon},
    {15, "Exif", " Tagscope aufrufen ", 720, QStyle::SP_FileDialogInfoView},
    {13, "Suchliste", " Weitersuchen ", 1215, QStyle::SP_FileDialogListView},
    {6, "Suchen...", " Suchen... ", 915, QStyle::SP_FileDialogContentsView},
    {7, "Weiter", " Weitersuchen ", 990, QStyle::SP_ArrowForward},
    {9, "Glassfold", " Glassfold ", 945, QStyle::SP_ComputerIcon},
    {16, "Fotos", " MS Fotos ", 1020, QStyle::SP_DirHomeIcon},
    {8, "", "", 1365, QStyle::SP_FileIcon},
    {14, "", "", 1365, QStyle::SP_FileIcon},
    {17, "", "", 1365, QStyle::SP_FileIcon},
    {18, "", "", 1365, QStyle::SP_FileIcon},
    {19, "", "", 1365, QStyle::SP_FileIcon},
    {20, "", "", 1365, QStyle::SP_FileIcon},
    {10, "", "", 1365, QStyle::SP_FileIcon},
    {21, "Backup", " Backup ", 915, QStyle::SP_DriveHDIcon},
    {11, "Beenden", " Beenden ", 990, QStyle::SP_DialogCloseButton},
};

}  // namespace

const QStringList &ToolButtonRow::copyItems()
{
    static const QStringList items = {QStringLiteral("Bild"), QStringLiteral("Exif"), QStringLiteral("GPS"),
                                      QStringLiteral("GUID"), QStringLiteral("Info"), QStringLiteral("Name"),
                                      QStringLiteral("Instagram F6")};
    return items;
}

ToolButtonRow::ToolButtonRow(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("cmdButton"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    const int iconPixels = modFormUtils::twipsToPixelsY(360, parent);
    setIconSize(QSize(iconPixels, iconPixels));
    for (const ButtonDesign &d : kButtons) {
        auto *b = new CommandButton(QString::fromUtf8(d.caption), this);
        b->setToolTip(QString::fromUtf8(d.tooltip));
        b->setIcon(QApplication::style()->standardIcon(d.picture));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);  // a click leaves the focus in the list
        b->setMinimumHeight(modFormUtils::twipsToPixelsY(840, parent));
        const int index = d.index;
        connect(b, &QToolButton::clicked, this, [this, index] { Q_EMIT buttonClick(index); });
        connect(b, &CommandButton::mouseEnter, this, [this, index] { Q_EMIT buttonMouseEnter(index); });
        cmdButton[size_t(index)] = b;
        addWidget(b);
    }
    CommandButton *copy = cmdButton[12];
    for (const QString &item : copyItems())
        copy->addDropDownItem(item, QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon));
    connect(copy, &CommandButton::dropDownClick, this,
            [this](int item, const QString &caption) { Q_EMIT dropDownClick(12, item, caption); });
}
