#pragma once
#include "glassfold/core/GlassfoldSettings.h"

class QWidget;
class SettingsStore;

// A window's top, left, height and width kept in settings as twips. Top and left are the
// frame's; height and width the window's own area, because the frame a window manager
// adds is unknown until the window is shown, and guessing it would grow the window by
// its frame at every opening.
namespace WindowTwips {

struct Keys
{
    GlassfoldSettings::Key top, left, height, width;
};

// Applies the four values in this order; one that is no number leaves that dimension.
void restore(QWidget *window, const SettingsStore &settings, const Keys &keys);
void save(const QWidget *window, SettingsStore &settings, const Keys &keys);

}  // namespace WindowTwips
