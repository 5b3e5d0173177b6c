// The file-name search and its continuation.
#include "glassfold/ui/frmGlassfold1.h"

#include <QListWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameSearch.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/Suchform.h"

// Asks for a search term in a dialog and shows the first file name that matches; the continuation
// goes on behind the last hit. Both go through searchFrom, which takes the term and the case
// option from m_state and keeps the hit in m_suchPosition.
void frmGlassfold1::mnuSuchen_Click()
{
    {
        Suchform dialog(m_state, this);
        modFormUtils::PositionForm(&dialog, this, QStringLiteral("center"), 10);
        if (searchDialog)
            searchDialog(dialog);
        else
            dialog.exec();
    }
    if (m_state.SuchBegriff.isEmpty())
        return;
    m_suchPosition = 0;
    searchFrom(0, m_state.SuchBegriff + QStringLiteral(" ist nicht vorhanden."));
}

void frmGlassfold1::mnuWeiterSuchen_Click()
{
    // After a hit at 4 the search resumes at 5; without the step it would find entry 4 again.
    ++m_suchPosition;
    searchFrom(m_suchPosition, QStringLiteral("Alles dursucht, Suche beendet."));
}

void frmGlassfold1::searchFrom(int from, const QString &notFound)
{
    setCursor(Qt::WaitCursor);
    const int hit = FileNameSearch::find(m_file1, m_state.SuchBegriff, m_state.SuchGrossKlein, from);
    if (hit >= 0) {
        m_suchPosition = hit;
        m_seitenStart = hit;
        BilderAnzeigen();
        selectListEntry(hit);
    }
    // While m_seiteLaedt is set, the wait cursor stays on.
    if (!m_seiteLaedt)
        unsetCursor();
    if (hit < 0)
        modMsgKesp::MsgKesp(this, notFound, MsgIcon::Information, MsgDefault::Ok, QStringLiteral("velmora"), 1,
                            DialogColors::vbColor(0xF4EAE3), DialogColors::vbColor(0x352300));
}
