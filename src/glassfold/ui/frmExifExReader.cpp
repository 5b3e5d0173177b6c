/*
 * Lists the full EXIF rows of the current picture in a resizable dialog that remembers its
 * placement. The constructor builds the list and restores the geometry, each activation reads the
 * file again, and done saves the geometry on the way out. State and settings are held by reference
 * and must outlive the dialog; folder and name are taken from the state at each fill.
 */
#include "glassfold/ui/frmExifExReader.h"

#include <QEvent>
#include <QTreeWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/modFarbverlauf.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/ExifFullTable.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/ExifEmblem.h"
#include "glassfold/ui/ExifList.h"
#include "glassfold/ui/WindowTwips.h"
#include "platform/SettingsStore.h"

namespace {

const WindowTwips::Keys kGeometry{GlassfoldSettings::ExifExTop, GlassfoldSettings::ExifExLeft,
                                  GlassfoldSettings::ExifExHeight, GlassfoldSettings::ExifExWidth};

QFont segoe(double points)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSizeF(points);
    return f;
}

}  // namespace

frmExifExReader::frmExifExReader(const GlassfoldState &state, SettingsStore &settings, QWidget *parent)
    : QDialog(parent), m_state(state), m_settings(settings)
{
    setWindowTitle(QStringLiteral("gesamte Exif"));
    setWindowIcon(ExifEmblem::icon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(segoe(9));
    resize(modFormUtils::twipsSize(6015, 5280, this));

    lvwExifEx = new QTreeWidget(this);
    lvwExifEx->setFont(segoe(9.75));
    lvwExifEx->setGeometry(modFormUtils::twipsRect(75, 75, 5880, 5145, this));
    ExifList::setUp(lvwExifEx);

    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEnd, 1);
    // Comes after the list is built, since restoring may change the size and Form_Resize uses
    // lvwExifEx without a check.
    RegistryLesen();
}

void frmExifExReader::RegistryLesen()
{
    WindowTwips::restore(this, m_settings, kGeometry);
}

void frmExifExReader::ExifReaderExtension()
{
    lvwExifEx->clear();
    ExifList::showRows(lvwExifEx, ExifFullTable::rows(m_state.AktuellerPfad, m_state.AktuellerDateiname));
}

// Activation also happens when the user returns from another window, so the table is then rebuilt
// from the file.
bool frmExifExReader::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ExifReaderExtension();
    return QDialog::event(e);
}

void frmExifExReader::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmExifExReader::Form_Resize()
{
    using namespace modFormUtils;
    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEnd, 1);
    // A client area narrower than 200 or lower than 100 twips leaves the list as it is.
    const int width = pixelsToTwipsX(this->width(), this) - 200;
    // At 15 twips per pixel a height of 300 pixels gives 4500 - 100 = 4400 twips. Width and height
    // are tested separately, so one can still follow when the other is too small.
    const int height = pixelsToTwipsY(this->height(), this) - 100;
    if (width >= 0)
        lvwExifEx->resize(twipsToPixelsX(width, this), lvwExifEx->height());
    if (height >= 0)
        lvwExifEx->resize(lvwExifEx->width(), twipsToPixelsY(height, this));
}

// Accepting, rejecting and closing a visible QDialog all end here. The geometry is saved before
// the base class hides the window.
void frmExifExReader::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmExifExReader::Form_Unload()
{
    WindowTwips::save(this, m_settings, kGeometry);
}
