#pragma once
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

#include "collection/PictureEntry.h"
#include "raderuzado/core/PictureDisplay.h"

class PictureListView;
struct WallpapersParts;
struct RaderuzadoState;

// Showing the chosen picture: the show procedures, the preview, the status panels and the
// web link of the entry.
class DisplayCommands : public QObject
{
public:
    explicit DisplayCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void imgOnline_MouseDown(Qt::MouseButton Button);
    void imgOnline_MouseMove();
    void imgOnline_MouseUp(Qt::MouseButton Button);
    void lblWeb_MouseUp(Qt::MouseButton Button);
    void BildWahl();
    void WallpaperAnzeigen(int Nr);
    void WallpaperAnzeigenSuchliste(int entryNumber);
    void WallpaperAktuell();
    void StatusleistenLeeren();
    static QString DATEIGROSS(qint64 size);
    void staBarAktuell();
    // A large picture is still being decoded for the preview.
    bool previewLoading() const;
    // Empties the preview and drops a decode still running (imgBild->clear() alone would
    // let that picture arrive afterwards).
    void clearPreview();
    void removeMissingEntry(int row, const QString &name);
    void refreshPreviewSize();
    std::optional<PictureEntry> selectedEntry(const PictureListView *list) const;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void connectCurrentPicture();
    void connectDisplayHandlers();
    void connectWebCommands();
    QString webLink() const;
    void openWebLinkAfterQuestion();
    void applyPanels(const PictureDisplay::StatusPanels &panels);
    void showPicture(PictureDisplay::ShowProcedure procedure, const PictureEntry &entry);
    QSize previewBox() const;
};
