// The parameter code's option buttons and the day-period captions.
#include <QButtonGroup>
#include <QDate>
#include <QRadioButton>
#include <QSignalBlocker>

#include "controls/CaptionTextBox.h"
#include "raderuzado/core/ParameterCode.h"
#include "raderuzado/ui/frmParameter.h"

// Keeps the code in txtParameter and the option buttons in step, in both directions.
// ParameterAuswertung reads the code and checks the buttons it finds; the season, day-period and
// month handlers pass the current text and the chosen index to ParameterCode and put the result
// back. cmdCheck_Click leaves the code alone and only recaptions day periods from the coordinates
// and today's date.
void frmParameter::ParameterAuswertung()
{
    const ParameterCode::Evaluation e = ParameterCode::evaluate(txtParameter->text());
    if (e.season)
        optJahreszeit[size_t(*e.season)]->setChecked(true);
    if (e.dayPeriod)
        optTageszeit[size_t(*e.dayPeriod)]->setChecked(true);
    if (e.month) {
        // Selecting the month runs its rule, as a click would.
        optMonate[size_t(*e.month)]->setChecked(true);
    }
}

void frmParameter::optJahreszeit_MouseUp(int Index)
{
    txtParameter->setText(ParameterCode::afterSeason(txtParameter->text(), Index));
    // Season and month exclude each other. The reset uses index 0, which fails this same test in
    // the month handler, so the two never reset each other in a circle.
    if (Index > 0)
        optMonate[0]->setChecked(true);
}

void frmParameter::optTageszeit_MouseUp(int Index)
{
    txtParameter->setText(ParameterCode::afterDayPeriod(txtParameter->text(), Index));
}

void frmParameter::optMonate_Click(int Index)
{
    txtParameter->setText(ParameterCode::afterMonth(txtParameter->text(), Index));
    if (Index > 0)
        optJahreszeit[0]->setChecked(true);
}

void frmParameter::cmdCheck_Click()
{
    const QStringList captions =
        ParameterCode::dayPeriodCaptions(txtLaengengrad->text(), txtBreitengrad->text(), QDate::currentDate());
    // Button 0 keeps its caption: captions[0] to captions[3] go to buttons 1 to 4.
    for (int i = 0; i < 4; ++i)
        optTageszeit[size_t(i + 1)]->setText(captions[i]);
}
