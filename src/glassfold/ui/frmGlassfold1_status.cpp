// The file bar and the EXIF line.
#include "glassfold/ui/frmGlassfold1.h"

#include <QFileInfo>

#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/StatusTexts.h"
#include "glassfold/ui/StatusPanels.h"

// Fills the file bar and the EXIF line with texts from StatusTexts, for the picture that
// AktuellerPfad and AktuellerDateiname in m_state name.
void frmGlassfold1::staBarClear()
{
    staBar->setPanelTexts(StatusTexts::fileBarCleared());
    staExif->setPanelTexts(StatusTexts::exifBarCleared());
}

void frmGlassfold1::KBMB(double size)
{
    staBar->setPanelText(3, StatusTexts::KBMB(size));
}

void frmGlassfold1::IsoBlendeVerschluss()
{
    for (int panel = 1; panel <= 8; ++panel)
        staExif->setPanelText(panel, QString());
    staExif->setPanelTexts(StatusTexts::exifLineOfFile(m_state.AktuellerPfad + m_state.AktuellerDateiname));
}

void frmGlassfold1::showPictureFile()
{
    // The file panels of the current picture, in the order the selection writes them.
    const QFileInfo file(m_state.AktuellerPfad + m_state.AktuellerDateiname);
    // mnuExiftool_Click reads this panel back as a file name and trims it, so nothing but blanks
    // may be added to the name.
    staBar->setPanelText(1, m_state.AktuellerDateiname + QStringLiteral("  "));
    // For a missing file QFileInfo gives size 0 and an invalid date, so panel 4 then shows its
    // label alone.
    KBMB(double(file.size()));
    staBar->setPanelText(2, StatusTexts::DateiDatum(m_state.AktuellerDateiname));
    staBar->setPanelText(4, QStringLiteral("letzte Änderung: ")
                                + file.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    staBar->setPanelText(5, m_state.AktuellerPfad);
}
