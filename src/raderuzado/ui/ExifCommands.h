#pragma once
#include <QObject>
#include <QList>
#include <QString>
#include <optional>

#include "collection/PictureEntry.h"
#include "common/core/BoxMessage.h"
#include "common/core/ExifToolText.h"
#include "raderuzado/core/ExifToolLoader.h"

class PictureListView;
class ProcessRunner;
struct WallpapersParts;
struct RaderuzadoState;

// The EXIF summary, the camera panel, the EXIF tab and the commands that start ExifTool
// and Tagscope.
class ExifCommands : public QObject
{
public:
    explicit ExifCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void IsoBlendeVerschluss(const QString &DateiName);
    void IsoBlendeVerschlussSuchliste(const QString &DateiName);
    void ExifKamera();
    void ExifSuchliste();
    void ExiftoolDatenabgleich();
    void ExifToolLaden();
    void mnuFotoTXT_Click();
    void mnuExifTool_Click();
    // The runner ExifTool and Tagscope start with (tests give a fake); not owned.
    void setProcessRunner(ProcessRunner *runner);
    // The entry the camera panel describes after a summary, by the tab shown.
    std::optional<PictureEntry> cameraEntry(bool searchListVariant) const;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void fillCameraPanel(const PictureListView *list);
    QList<ExifToolText::Row> exifTabRows() const;
    void fillExifTab(const QList<ExifTab::TabRow> &rows);
    void showExifRows(const QList<ExifTab::TabRow> &rows, const std::optional<BoxMessage> &hung);
};
