// Opening, activation and closing of the editor, and its settings.
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include "common/core/modDesktop3.h"
#include "common/core/ScreenPlacement.h"
#include "common/ui/modFormUtils.h"
#include "controls/CaptionTextBox.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/ProgramFont.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

// "####:##:## ##:##:##" in Qt's mask letters; set only on a date it can hold, so that the
// mask never eats the entry's date.
const QString kDateMask = QStringLiteral("9999:99:99 99:99:99");

bool fitsDateMask(const QString &date)
{
    if (date.size() != 19)
        return false;
    for (qsizetype i = 0; i < 19; ++i) {
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        const QChar c = date[i];
        if (separator ? c != QLatin1Char(i == 10 ? ' ' : ':') : !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

}  // namespace

bool frmParameter::Form_Load()
{
    RegistryLesen();
    BilddatenEinlesen();
    if (txtBildname->text().isEmpty())
        return false;
    ParameterAuswertung();
    cmdCheck_Click();
    for (const QString &name : {LookupList::GeoDaten, LookupList::Bahnhof, LookupList::KBS, LookupList::IBNR})
        lvw_ReadData(listFor(name), name);
    if (fitsDateMask(txtDatum->text())) {
        const QString date = txtDatum->text();
        txtDatum->setInputMask(kDateMask);
        txtDatum->setText(date);
    }
    m_memory.BhfSuchPosition = 1;
    if (txtFotograf->text().isEmpty())
        txtFotograf->setText(m_state.settings->text(QStringLiteral("StandardFotograf")));
    setPhraseLists();
    lvw_SpaltenbreiteLaden();
    return true;
}

void frmParameter::RegistryLesen()
{
    placeFromSettings();
    QFont f = txtBildname->font();
    f.setFamily(m_state.settings->text(QStringLiteral("ProgSchriftName")));
    const std::optional<double> size = m_state.settings->store().contains(ProgramFont::SizeKey)
                                           ? m_state.settings->number(ProgramFont::SizeKey)
                                           : std::optional<double>(ProgramFont::EditorSizeText.toDouble());
    if (size && *size > 0)
        f.setPointSizeF(*size);
    txtBildname->setFont(f);
    applyFonts(f);
    fitToContents();
    txtLaengengrad->setText(m_state.settings->text(QStringLiteral("Laengengrad")));
    txtBreitengrad->setText(m_state.settings->text(QStringLiteral("Breitengrad")));
    const std::optional<int> tab = m_state.settings->whole(QStringLiteral("TabulatorNr"));
    tabStrip->setSelectedTab(tab && *tab >= 1 && *tab <= 6 ? *tab : 1);
}

void frmParameter::placeFromSettings()
{
    const std::optional<double> top = m_state.settings->number(QStringLiteral("ParameterFormTop"));
    const std::optional<double> left = m_state.settings->number(QStringLiteral("ParameterFormLeft"));
    QPoint at = pos();
    if (left)
        at.setX(modFormUtils::twipsToPixelsX(*left, this));
    if (top)
        at.setY(modFormUtils::twipsToPixelsY(*top, this));
    // A place outside every screen (a screen since removed) comes back onto one.
    QList<QRect> areas;
    for (const QScreen *s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    move(ScreenPlacement::titleBarOnScreen(QRect(at, size()), areas).topLeft());
}

void frmParameter::fitToContents()
{
    // The designed size, or what the boxes would like in the program font when that is more;
    // then whole on the screen it opens on, the frame included, its areas scrolling.
    QWidget *content = m_scroll->widget();
    content->layout()->activate();
    const QSize need = content->sizeHint().expandedTo(content->minimumSizeHint()) +
                       QSize(0, layout()->spacing() + m_bottomRow->sizeHint().height() + layout()->contentsMargins().bottom());
    resize(size().expandedTo(need));
    modFormUtils::FitToScreen(this);
}

bool frmParameter::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

void frmParameter::Form_Activate()
{
    if (txtGUID->text().isEmpty()) {
        QString guid = modDesktop3::NewGuidText();
        guid.remove(u'{');
        guid.remove(u'}');
        txtGUID->setText(guid);
    }
    // ExifTool's data comes once an opening: a second activation (after a message box)
    // must not undo what the user has typed since.
    if (!m_exifLoaded)
        ExifToolLaden();
}

void frmParameter::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdExit_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmParameter::closeEvent(QCloseEvent *e)
{
    // The close box: closed without writing; an import goes on with its next picture.
    Form_Unload();
    QDialog::closeEvent(e);
}

void frmParameter::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmParameter::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    const QPoint at = pos();
    m_state.settings->setText(QStringLiteral("ParameterFormTop"),
                              QString::number(modFormUtils::pixelsToTwipsY(at.y(), this)));
    m_state.settings->setText(QStringLiteral("ParameterFormLeft"),
                              QString::number(modFormUtils::pixelsToTwipsX(at.x(), this)));
    m_state.settings->setText(QStringLiteral("TabulatorNr"), QString::number(tabStrip->selectedTab()));
    lvw_SpaltenbreiteSpeichern();
}

void frmParameter::cmdExit_Click()
{
    m_state.ImportAbbruch = true;
    reject();
}
