#pragma once
#include <QKeySequence>
#include <QObject>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar: one QAction per command, named as the commands are.
// Commands whose windows are not there yet stay disabled.
class GlassfoldMenus : public QObject
{
    Q_OBJECT
public:
    GlassfoldMenus(QMenuBar *bar, QWidget *window);

    // &Datei
    QAction *mnuLaden, *mnuSpeichernBMP, *mnuVideoAbspielen, *mnuLensdeck, *mnuBeenden;
    std::array<QAction *, 10> mnuVerzPfadeMerken{};
    // &Bearbeiten
    QMenu *mnuBearbeiten;
    QAction *mnuBildNameCopy, *mnuBildEinfuegen, *mnuBildKopieren, *mnuBildDrucken, *mnuBildVergroessern,
        *mnuBildBearbeiten, *mnuBilDUmbenennen, *mnuBildLoeschen, *mnuBilderlisteLoeschen;
    // &Optionen
    QAction *mnuVollbild, *mnuDiashow, *mnuOriginalgroesse, *mnuProgVerz, *mnuSchrift, *mnuHintergrundFarbe,
        *mnuFormStartFix, *mnuBildRahmen, *mnuBildRahmen3d;
    // &Suchen
    QAction *mnuSuchen, *mnuWeiterSuchen;
    // E&xtras
    QAction *mnuExiftool, *mnuExif, *mnuWebsiteErstellen, *mnuClipboardClear, *mnuDesktopHintergrundbild,
        *mnuDateityp;
    // &Ansicht
    QAction *mnuAktualisieren, *mnuFensterZentrieren, *mnuAlleBilderGleichGross, *mnuBildProgLoeschen,
        *mnuBildProgPfad, *mnuAssoProgShow;
    std::array<QAction *, 10> mnuBilder{};       // 1, 2, 6, 12, 15, 24, 40, 96, 150, 216 pictures
    std::array<QAction *, 21> mnuPaintprog{};    // 1 to 20
    // &?
    QAction *mnuHilfe, *mnuProblembericht;
    // top level
    QAction *mnuleer, *mnuPfeilBack, *mnuPfeilVor;
    // the hidden zoom menu of the single view
    QMenu *mnuZoom;
    QAction *mnuZoomMinus, *mnuZoom0, *mnuZoomPlus;

    static constexpr std::array<int, 10> PicturesPerPage{1, 2, 6, 12, 15, 24, 40, 96, 150, 216};

private:
    QMenu *menu(QMenuBar *bar, const char *name, const QString &caption);
    QAction *entry(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &key = {},
                   bool enabled = false);
    QWidget *m_window;
};
