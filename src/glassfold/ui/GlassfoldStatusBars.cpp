/*
 * Fills two rows of status panels, one with the picture's EXIF line and one with its file details.
 * The current folder and file name are read from the shared GlassfoldState at each call, so the
 * state has to be updated before IsoBlendeVerschluss() or showPictureFile() is called. Most
 * wording comes from StatusTexts; this class decides which panel gets which text.
 */
#include "glassfold/ui/GlassfoldStatusBars.h"

#include <QDateTime>
#include <QFileInfo>

#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/StatusTexts.h"
#include "glassfold/ui/StatusPanels.h"

// Keeps a reference to the state, which therefore has to outlive this object.
GlassfoldStatusBars::GlassfoldStatusBars(const GlassfoldState &state, QWidget *area)
    : m_state(state)
{
    staExif = new StatusPanels(StatusTexts::exifBarDesign(), QStringLiteral("staExif"), area);
    staBar = new StatusPanels(StatusTexts::fileBarDesign(), QStringLiteral("staBar"), area);
    // Both bars get a fixed light grey with black text whatever the desktop's colours are. The
    // background is painted only because autoFillBackground is on, and the rest of each bar's
    // palette is kept.
    for (StatusPanels *bar : {staExif, staBar}) {
        bar->setAutoFillBackground(true);
        bar->setBackgroundRole(QPalette::Window);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        p.setColor(QPalette::WindowText, Qt::black);
        bar->setPalette(p);
    }
}

void GlassfoldStatusBars::staBarClear()
{
    staBar->setPanelTexts(StatusTexts::fileBarCleared());
    staExif->setPanelTexts(StatusTexts::exifBarCleared());
}

void GlassfoldStatusBars::KBMB(double size)
{
    staBar->setPanelText(3, StatusTexts::KBMB(size));
}

void GlassfoldStatusBars::IsoBlendeVerschluss()
{
    // Panels 1 to 8 are emptied first, so that a value of the previous picture cannot remain in a
    // panel the new line leaves out.
    for (int panel = 1; panel <= 8; ++panel)
        staExif->setPanelText(panel, QString());
    staExif->setPanelTexts(StatusTexts::exifLineOfFile(m_state.AktuellerPfad + m_state.AktuellerDateiname));
}

void GlassfoldStatusBars::showPictureFile()
{
    // The file panels of the current picture, in the order the selection writes them.
    const QFileInfo file(m_state.AktuellerPfad + m_state.AktuellerDateiname);
    // The two trailing blanks are part of the panel text; code that reads the name back from panel
    // 1 has to trim it, as OutsidePrograms::mnuExiftool_Click() does.
    staBar->setPanelText(1, m_state.AktuellerDateiname + QStringLiteral("  "));
    // Goes to panel 3. QFileInfo reports a size of 0 for a file that does not exist.
    KBMB(double(file.size()));
    staBar->setPanelText(2, StatusTexts::DateiDatum(m_state.AktuellerDateiname));
    staBar->setPanelText(4, QStringLiteral("letzte Änderung: ")
                                + file.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    staBar->setPanelText(5, m_state.AktuellerPfad);
}
