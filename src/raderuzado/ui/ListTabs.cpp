/*
 * Builds the tab strip and the six lists below it. The lists all lie in the same grid cell, and
 * each is handed to the strip together with its caption, so that selecting a tab decides which one
 * is seen. The order of the array from `lists()` is the tab order: the constructor pairs names and
 * captions with it, and `list()` finds a tab's list by it.
 */
#include "raderuzado/ui/ListTabs.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/ui/modFormUtils.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/PictureListView.h"

namespace {

// Columns count from 1 and must exist before their widths are set. The parent owns the list and
// also serves the conversion from twips to pixels.
ListView *plainList(QWidget *parent, const QStringList &headers, int widthTwips)
{
    auto *list = new ListView(parent);
    list->items().setColumns(headers);
    for (int c = 1; c <= headers.size(); ++c)
        list->setColWidth(c, modFormUtils::twipsToPixelsX(widthTwips, parent));
    return list;
}

}  // namespace

ListTabs::ListTabs(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabBilder = new TabStrip(this);
    tabBilder->setObjectName(QStringLiteral("tabBilder"));
    column->addWidget(tabBilder);

    auto *place = new QWidget(this);
    auto *stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    // The stretch factor 1 gives the lists the height that the strip leaves over.
    column->addWidget(place, 1);

    lvwBilder = new PictureListView(QStringLiteral("Wallpaper"), place);
    lvwSuchliste = new PictureListView(QStringLiteral("Suchliste"), place);
    lvwVerlauf = plainList(place, {QStringLiteral("Verlaufsliste")}, 8000);
    lvwOrdner = plainList(place, {QStringLiteral("Ordner"), QStringLiteral("Pfad")}, 2000);
    lvwMonat = plainList(place, {QStringLiteral("Wallpaper"), QStringLiteral("Jahr"), QStringLiteral("Monat"),
                                 QStringLiteral("Tag"), QStringLiteral("Datum")}, 2000);
    lvwExifTool = plainList(place, {QStringLiteral("Bezeichnung"), QStringLiteral("Wert")}, 2000);

    const char *names[] = {"lvwBilder", "lvwSuchliste", "lvwVerlauf", "lvwOrdner", "lvwMonat", "lvwExifTool"};
    const QString captions[] = {QStringLiteral("Bilder"), QStringLiteral("Suchliste"), QStringLiteral("Verlauf"),
                                QStringLiteral("Ordner"), QStringLiteral("Monat"), QStringLiteral("Exif")};
    // The three arrays run in step: index 0 is tab 1, index 5 is tab 6. A list moved in one of
    // them alone would get another list's name or caption.
    const auto all = lists();
    for (int i = 0; i < TabCount; ++i) {
        all[size_t(i)]->setObjectName(QString::fromLatin1(names[i]));
        stack->addWidget(all[size_t(i)], 0, 0);
        tabBilder->addTab(captions[i], all[size_t(i)]);
    }
    tabBilder->setSelectedTab(1);
}

// Changing this order also moves the stored column widths, since the layout code finds its lists
// by tab number.
std::array<ListView *, ListTabs::TabCount> ListTabs::lists() const
{
    return {lvwBilder, lvwSuchliste, lvwVerlauf, lvwOrdner, lvwMonat, lvwExifTool};
}

ListView *ListTabs::list(int tab) const
{
    // Tab 3 gives index 2, the history list; 0 and 7 give nullptr. The range test comes first
    // because `size_t(0 - 1)` would wrap to a huge index.
    return tab >= 1 && tab <= TabCount ? lists()[size_t(tab - 1)] : nullptr;
}
