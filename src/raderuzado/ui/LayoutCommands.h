#pragma once
#include <QObject>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/core/ColumnSort.h"

class ListView;
struct WallpapersParts;
struct RaderuzadoState;

// The window's layout: its size, the splitter, the preview's shape, the list columns
// (widths, order, grid lines, sorting) and the program font. Lengths in twips of the
// window's inner area, converted with the screen's DPI.
class LayoutCommands : public QObject
{
public:
    explicit LayoutCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuProgSchrift_Click();
    void Form_Resize();
    void lblScrollHorizontal_MouseDown();
    void lblScrollHorizontal_MouseMove(double X);  // X: twips from the splitter's left edge
    void lblScrollHorizontal_MouseUp();
    void mnuBildverhaeltnis_Click(int Index);
    void lvw_SpaltenfolgeSetzen(const QString &order);
    std::optional<QString> lvw_SpaltenfolgeLesen() const;
    void lvw_SpaltenbreiteLaden();
    void lvw_SpaltenbreiteSpeichern();
    void mnuGitterlinien_Click();  // after the entry's check mark has toggled
    void lvwBilder_ColumnClick(int column);
    void lvwSuchliste_ColumnClick(int column);
    void lvwOrdner_ColumnClick(int column);
    void lvwMonat_ColumnClick(int column);
    // ScrollLeft and ScrollHeight at start (RegistryLesen).
    void applySplitterAtStart(double scrollLeft, double scrollHeight);
    int splitterLeftTwips() const;
    int splitterHeightTwips() const;
    void resetSortForFolderSwitch();
    bool ScrollAktiv = false;
    int LetzterSortKey = 0;
    bool SortUmkehren = false;
    // Chooses the font from a start font (nothing when cancelled); tests answer it.
    std::function<std::optional<QFont>(const QFont &)> SchriftWahl;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void connectLayoutHandlers();
    void connectColumnHandlers();
    void connectFontCommand();
    std::optional<QFont> chooseFont(const QFont &start);
    int bandLeft() const;  // the middle band's left edge in the window, pixels
    std::optional<double> previewRatio() const;
    void fitWindowWidth(int outerWidthTwips);
    void sortByColumn(ListView *list, ColumnSort::SortList which, int column);
    bool m_widthPending = false;
    int m_wantedWidth = 0;
    ColumnSort m_columnSort;
    ColumnLayout::LoadedWidths m_loadedWidths;
};
