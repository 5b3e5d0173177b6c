#pragma once
#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <array>
#include <functional>
#include <memory>

#include "collection/LookupList.h"
#include "collection/PictureEntry.h"
#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/core/ParameterRecord.h"

class CaptionTextBox;
class CommandButton;
class ExifToolLoader;
class ProcessRunner;
class ListView;
class PictureBox;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QRadioButton;
class TabStrip;
struct RaderuzadoState;

// "Anzeige-Parameter": edits one picture-list entry. The main window gives it a copy of
// the selected entry and, after OK, takes the edited entry back (entry()) and shows it;
// Exit and the close box leave the entry as it was. The editor's own values that outlive
// an opening live in the main window's ParameterRecord::Memory. Member functions are spread
// by concern over frmParameter_<concern>.cpp.
class frmParameter : public QDialog
{
    Q_OBJECT
public:
    frmParameter(RaderuzadoState &state, ParameterRecord::Memory &memory, const PictureEntry &entry,
                 const QPixmap &picture, QWidget *parent = nullptr);
    ~frmParameter() override;

    // Lifecycle and settings (frmParameter_lifecycle.cpp). Form_Load is false when the
    // entry has no file name: the editor is not to be shown.
    bool Form_Load();
    void RegistryLesen();
    void Form_Activate();
    void Form_Unload();
    void cmdExit_Click();
    // OK (frmParameter_save.cpp)
    void cmdOK_Click();
    // The record (frmParameter_save.cpp)
    void BilddatenEinlesen();
    // The code and the day periods (frmParameter_code.cpp)
    void ParameterAuswertung();
    void optJahreszeit_MouseUp(int Index);
    void optTageszeit_MouseUp(int Index);
    void optMonate_Click(int Index);
    void cmdCheck_Click();
    // ExifTool's text file of the picture into lvwExifTool and the empty boxes: once an
    // opening and on the refresh picture, never on a mere activation (frmParameter_lists.cpp).
    void ExifToolLaden();
    void ExiftoolDatenabgleich();
    void Exiftool_Click();
    // The main window's loader (one ExifTool run at a time in the program) and where the
    // reports go that may not lie beside their picture; without them the editor makes its own.
    void setExifLoader(ExifToolLoader *loader) { m_loader = loader; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    // Lookup lists (frmParameter_lists.cpp)
    void lvw_ReadData(ListView *lvw, const QString &fileName);
    void lvw_WriteData(ListView *lvw, const QString &fileName);
    // Sorting, take-over, row editing and deleting (frmParameter_lookup.cpp)
    void lvw_ColumnClick(ListView *lvw, int column);
    void lvwGeoDaten_DblClick();
    void lvwBhf_DblClick();
    void lvwKBS_DblClick();
    void lvwIBNR_DblClick();
    void lvw_MouseUp(ListView *lvw, Qt::MouseButton button);
    void lvwGeoDaten_KeyUp(int key);
    void txtOrt_KeyUp();
    void picOrt_Click();
    void txtRegistersuche_ButtonClick();
    void lvw_SpaltenbreiteLaden();
    void lvw_SpaltenbreiteSpeichern();
    // Coordinates, caption copies and clipboard buttons (frmParameter_tools.cpp)
    void txtGeoBreit_ButtonClick();
    void txtGeoLang_ButtonClick();
    void coordinate_LostFocus(CaptionTextBox *box);
    void CaptionClick(CaptionTextBox *box);
    void txtGUID_ButtonClick();
    void txtDatum_ButtonClick();
    // The photo link and its site label (frmParameter_web.cpp)
    void picWebsite_Click();
    void txtWWW_ButtonClick(int Index);
    void txtWWW_CaptionClick(int Index);
    void txtWWW_LostFocus();
    // Shows or hides the main window's online icon after the label was derived.
    std::function<void(bool)> OnlineIconShown;
    // "Daten vom letzten Foto", the rename button and the place hint (frmParameter_lastphoto.cpp)
    void cmdClipboard_Click();
    void cmdUmbenennen_Click();
    void cmdInf_Click();
    // The picture's file got a new name: the main window's entry follows.
    std::function<void(const QString &oldName, const QString &newName)> EntryRenamed;

    // After OK: the edited entry and what the main window's panels show.
    bool confirmed() const { return m_confirmed; }
    const PictureEntry &entry() const { return m_entry; }
    ParameterRecord::Boxes boxes() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void build();
    void buildTabs(QWidget *area);
    QFrame *buildExifFrame();
    void buildOptionFrames(QWidget *column);
    void setBoxes(const ParameterRecord::Boxes &boxes);
    void applyFonts(const QFont &font);
    void setPhraseLists();
    void placeFromSettings();
    void fitToContents();
    ListView *listFor(const QString &fileName) const;
    void connectLookups();
    void connectTools();
    void connectWeb();
    // The pressed look: one pixel right and down for a moment, the window running on.
    void showPressed(QWidget *box);
    void connectLastPhoto();
    ExifToolLoader &loader();
    void fillExifList(const QString &textFile);

    RaderuzadoState &m_state;
    ParameterRecord::Memory &m_memory;
    PictureEntry m_entry;
    QPixmap m_picture;
    bool m_confirmed = false;
    bool m_unloaded = false;
    bool m_exifLoaded = false;
    QSet<QWidget *> m_pressed;  // boxes showing the pressed look
    std::array<LookupList::List, 4> m_lists;  // GeoDaten, Bahnhof, KBS, IBNR
    ExifToolLoader *m_loader = nullptr;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    std::unique_ptr<ExifToolLoader> m_ownLoader;
    QString m_cacheFolder;
    ColumnLayout::LoadedWidths m_loadedWidths;

    // Controls, each with its name as objectName.
    CaptionTextBox *txtBildname = nullptr;
    CommandButton *cmdUmbenennen = nullptr;
    CaptionTextBox *txtParameter = nullptr;
    QLabel *lblBez0 = nullptr;
    QScrollArea *m_scroll = nullptr;  // everything but the bottom row
    QHBoxLayout *m_bottomRow = nullptr;
    PictureBox *imgFoto = nullptr;  // the picture in its proportions
    TabStrip *tabStrip = nullptr;
    ListView *lvwExifTool = nullptr;
    ListView *lvwGeoDaten = nullptr;
    ListView *lvwBhf = nullptr;
    ListView *lvwKBS = nullptr;
    ListView *lvwIBNR = nullptr;
    QFrame *fraWohnort = nullptr;
    CaptionTextBox *txtBreitengrad = nullptr;
    CaptionTextBox *txtLaengengrad = nullptr;
    CommandButton *cmdCheck = nullptr;
    QFrame *fraJahreszeit = nullptr;
    std::array<QRadioButton *, 5> optJahreszeit{};
    CommandButton *Exiftool = nullptr;
    QFrame *fraMonate = nullptr;
    std::array<QRadioButton *, 13> optMonate{};
    QFrame *fraTageszeit = nullptr;
    std::array<QRadioButton *, 5> optTageszeit{};
    QButtonGroup *m_seasons = nullptr;
    QButtonGroup *m_months = nullptr;
    QButtonGroup *m_days = nullptr;
    QFrame *fraExif = nullptr;
    CaptionTextBox *txtHersteller = nullptr, *txtKamera = nullptr, *txtObjektiv = nullptr, *txtISO = nullptr,
                   *txtBrennweite = nullptr, *txtBlende = nullptr, *txtVerschlusszeit = nullptr,
                   *txtWeissabgleich = nullptr, *txtHyperDistanz = nullptr, *txtFocusfeld = nullptr,
                   *txtFocusmodus = nullptr, *txtMessmodus = nullptr, *txtProgramm = nullptr, *txtBeliMod = nullptr,
                   *txtBelichtung = nullptr, *txtDatum = nullptr, *txtGeoBreit = nullptr, *txtGeoLang = nullptr,
                   *txtHoch = nullptr, *txtOrt = nullptr, *txtBhf = nullptr, *txtKBS = nullptr,
                   *txtFotograf = nullptr, *txtGUID = nullptr;
    std::array<CaptionTextBox *, 2> txtWWW{};
    CommandButton *picOrt = nullptr;
    CommandButton *picWebsite = nullptr;
    CaptionTextBox *txtInfo = nullptr;
    CaptionTextBox *txtRegistersuche = nullptr;
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdInf = nullptr;
    CommandButton *cmdClipboard = nullptr;
    CommandButton *cmdExit = nullptr;
    QLabel *lblCenter = nullptr;
    QLabel *lblMouseLatLng = nullptr;
};
