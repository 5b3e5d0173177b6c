#pragma once
#include <QObject>

struct WallpapersParts;
struct RaderuzadoState;

// Loading and saving picture groups.
class GroupCommands : public QObject
{
public:
    explicit GroupCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuBildgruppeLaden_Click();
    void mnuBildgruppeSpeichern_Click();

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
};
