#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "glassfold/ui/GlassfoldWindowParts.h"

class QPrinter;
class WallpaperSetter;

// Save as, paste, print and the wallpaper of the current picture.
class PictureOutput
{
public:
    explicit PictureOutput(GlassfoldWindowParts &parts);

    void mnuSpeichernBMP_Click();
    void mnuBildEinfuegen_Click();
    void mnuBildDrucken_Click();
    void mnuDesktopHintergrundbild_Click();

    // The folder save as starts in, as the settings keep it.
    void setBildSpeicherPfad(const QString &folder) { m_bildSpeicherPfad = folder; }

    // Test seams: the save dialog's file and filter (nothing: cancelled), the printer
    // dialog (false: cancelled), the wallpaper setter (none: the desktop's own).
    using SaveChoice = GlassfoldFileChoice;
    std::function<std::optional<SaveChoice>(const QString &folder, const QString &name)> saveDialog;
    std::function<bool(QPrinter &)> printerDialog;
    WallpaperSetter *wallpaperSetter = nullptr;

private:
    GlassfoldWindowParts &m_parts;
    QString m_bildSpeicherPfad;
    QImage m_pastedPicture;
    bool m_bildEingefuegt = false;
};
