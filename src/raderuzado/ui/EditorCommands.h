#pragma once
#include <QObject>
#include <memory>

#include "raderuzado/core/ParameterRecord.h"

struct WallpapersParts;
struct RaderuzadoState;

// The parameter editor of the current entry and the direct code input.
class EditorCommands : public QObject
{
public:
    explicit EditorCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuParameter_Click();
    void mnuParameterDirekteingabe_Click();

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    // The editor's own values, kept from one opening to the next.
    std::unique_ptr<ParameterRecord::Memory> m_parameterMemory;
};
