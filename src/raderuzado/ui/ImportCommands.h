#pragma once
#include <QObject>

struct WallpapersParts;
struct RaderuzadoState;

// The import of new pictures and the table repair.
class ImportCommands : public QObject
{
public:
    explicit ImportCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuAutoImport_Click();
    void mnuTabelleFixen_Click();
    void TabelleFixen();
    void mnuGUIDanalle_Click();

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void ImportParameterEingeben(int count);
};
