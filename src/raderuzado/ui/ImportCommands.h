#pragma once
#include <QObject>

struct WallpapersParts;
struct RaderuzadoState;

// The import of new pictures and the table repair.
class ImportCommands : public QObject
{
public:
    explicit ImportCommands(WallpapersParts &win);

    void mnuAutoImport_Click();
    void mnuTabelleFixen_Click();
    void TabelleFixen();
    void mnuGUIDanalle_Click();
    void connectCollectionCommands();

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void ImportParameterEingeben(int count);
};
