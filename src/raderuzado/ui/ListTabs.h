#pragma once
#include <QWidget>
#include <array>

class ListView;
class PictureListView;
class TabStrip;

// The tab strip `tabBilder` with the window's six lists, one a tab: 1 "Bilder"
// (`lvwBilder`), 2 "Suchliste", 3 "Verlauf", 4 "Ordner", 5 "Monat", 6 "Exif". The strip
// shows the selected tab's list in the place below it.
class ListTabs : public QWidget
{
    Q_OBJECT
public:
    explicit ListTabs(QWidget *parent = nullptr);

    static constexpr int TabCount = 6;

    // The list of a tab (1 to 6); nullptr for any other number.
    ListView *list(int tab) const;
    std::array<ListView *, TabCount> lists() const;

    TabStrip *tabBilder = nullptr;
    PictureListView *lvwBilder = nullptr;
    PictureListView *lvwSuchliste = nullptr;
    ListView *lvwVerlauf = nullptr;
    ListView *lvwOrdner = nullptr;
    ListView *lvwMonat = nullptr;
    ListView *lvwExifTool = nullptr;
};
