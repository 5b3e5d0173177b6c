// The record: the selected entry into the boxes, and OK, the boxes back into the entry.
#include <QLabel>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/ListView.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/frmParameter.h"

// Fills the boxes from m_entry through ParameterRecord::load, the counterpart of the save in
// cmdOK_Click.
void frmParameter::BilddatenEinlesen()
{
    const ParameterRecord::Loaded loaded =
        ParameterRecord::load(m_entry, m_state.ImportParameterLauf, m_state.LetzterParameter);
    // A place mark from another picture never adds that picture's place for this one.
    m_memory.OrtGeaendert = false;
    // On close only the name box is emptied; the other boxes, the caption and the photo stay as
    // they are, so nothing after this may rely on loaded.boxes.
    if (loaded.close) {
        txtBildname->setText(QString());
        return;
    }
    setBoxes(loaded.boxes);
    lblBez0->setText(loaded.online);
    if (!m_picture.isNull())
        imgFoto->setPixmap(m_picture);
}

void frmParameter::cmdOK_Click()
{
    const ParameterRecord::Boxes b = boxes();
    ParameterRecord::save(b, m_entry);
    // Becomes the third argument of the next ParameterRecord::load, which is how one entry's
    // parameter reaches the following one.
    m_state.LetzterParameter = b.Parameter;
    m_state.settings->setText(QStringLiteral("Laengengrad"), txtLaengengrad->text().trimmed());
    m_state.settings->setText(QStringLiteral("Breitengrad"), txtBreitengrad->text().trimmed());

    // List 0 holds the rows behind lvwGeoDaten, with the place name as the first text of each row.
    LookupList::List &places = m_lists[0];
    QStringList known;
    for (const LookupList::Row &row : places.rows)
        known.append(row.texts.value(0));
    if (ParameterRecord::addsPlace(b.Ort, m_memory.OrtGeaendert, known)) {
        // The new row goes into both the stored list and the view, so the two stay equal;
        // lvw_WriteData is handed the view and therefore has to come after addRow.
        places.rows.append(LookupList::placeRow(b.Ort, b.GeoBreit, b.GeoLang));
        lvwGeoDaten->items().addRow(places.rows.constLast().texts);
        // Rows count from 1, so count() is the row just added.
        lvwGeoDaten->ensureVisible(lvwGeoDaten->items().count());
        lvw_WriteData(lvwGeoDaten, LookupList::GeoDaten);
        m_memory.OrtGeaendert = false;
    }
    m_memory.LetztesFoto = ParameterRecord::lastPhotoOf(b);
    // Set before accept(), so that whatever runs as the dialog ends already finds it true.
    m_confirmed = true;
    accept();
}
