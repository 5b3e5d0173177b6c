/*
 * Shows a short EXIF table of the current picture under a header band, with a button that opens
 * the full table. Each activation runs ExifReader, which takes folder and name from the shared
 * state, so the dialog follows whatever that state names at the time. Form_Resize fits list and
 * name label to the window, and the geometry is restored in the constructor and saved in done.
 * State and settings are references that must outlive the dialog.
 */
#include "glassfold/ui/frmExifReader.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/modFarbverlauf.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/ExifShortTable.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/ExifEmblem.h"
#include "glassfold/ui/ExifList.h"
#include "glassfold/ui/frmExifExReader.h"
#include "glassfold/ui/WindowTwips.h"
#include "platform/SettingsStore.h"

namespace {

// The same set of keys serves restore and save, which keeps both on the same four entries,
// separate from those of the full table.
const WindowTwips::Keys kGeometry{GlassfoldSettings::ExifTop, GlassfoldSettings::ExifLeft,
                                  GlassfoldSettings::ExifHeight, GlassfoldSettings::ExifWidth};

QFont segoe(double points)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSizeF(points);
    return f;
}

}  // namespace

frmExifReader::frmExifReader(const GlassfoldState &state, SettingsStore &settings, QWidget *parent)
    : QDialog(parent), m_state(state), m_settings(settings)
{
    using modFormUtils::twipsRect;
    setWindowTitle(QStringLiteral("Exif Reader"));
    setWindowIcon(ExifEmblem::icon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(segoe(8.25));
    resize(modFormUtils::twipsSize(6150, 5865, this));

    fraLogo = new QFrame(this);
    fraLogo->setFrameShape(QFrame::NoFrame);
    fraLogo->setGeometry(twipsRect(0, 0, 6570, 1095, this));
    fraLogo->setAutoFillBackground(true);
    QPalette logoPal = fraLogo->palette();
    logoPal.setColor(QPalette::Window, DialogColors::GradientEndLight);
    logoPal.setColor(QPalette::WindowText, DialogColors::Text);
    fraLogo->setPalette(logoPal);

    imgLogo = new QLabel(fraLogo);
    imgLogo->setGeometry(twipsRect(225, 75, 720, 720, this));
    // The label's geometry has to be set first, because its width in pixels decides the size at
    // which the emblem is requested.
    imgLogo->setPixmap(ExifEmblem::pixmap(imgLogo->width()));

    lblLogo = new QLabel(QStringLiteral("Exif Reader"), fraLogo);
    lblLogo->setTextFormat(Qt::PlainText);
    lblLogo->setFont(segoe(18));
    // Only the converted corner is used, hence the zero size; adjustSize then fits the label to
    // its text in the large font.
    lblLogo->move(twipsRect(2190, 75, 0, 0, this).topLeft());
    lblLogo->adjustSize();

    cmdExifExtentions = new QPushButton(QStringLiteral("alle..."), fraLogo);
    cmdExifExtentions->setGeometry(twipsRect(5325, 75, 540, 315, this));
    cmdExifExtentions->setToolTip(QStringLiteral(" gesamte Exif anzeigen "));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then open
    // the full table.
    cmdExifExtentions->setAutoDefault(false);
    connect(cmdExifExtentions, &QPushButton::clicked, this, &frmExifReader::cmdExifExtentions_Click);

    lblBildname = new QLabel(fraLogo);
    lblBildname->setTextFormat(Qt::PlainText);  // a file name, never markup
    lblBildname->setFont(segoe(9.75));
    lblBildname->setGeometry(twipsRect(75, 750, 5865, 315, this));

    lvwExif = new QTreeWidget(this);
    lvwExif->setGeometry(twipsRect(75, 1125, 5880, 4095, this));
    ExifList::setUp(lvwExif);

    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEnd, 1);
    // Restoring may resize the window, and Form_Resize needs both lvwExif and lblBildname, so this
    // stays behind their creation.
    RegistryLesen();
}

void frmExifReader::RegistryLesen()
{
    WindowTwips::restore(this, m_settings, kGeometry);
}

void frmExifReader::ExifReader()
{
    lvwExif->clear();
    lblBildname->setText(m_state.AktuellerDateiname);
    // Folder and name are joined without a separator, so AktuellerPfad must already end with one.
    ExifList::showRows(lvwExif, ExifShortTable::rows(m_state.AktuellerPfad + m_state.AktuellerDateiname));
}

void frmExifReader::cmdExifExtentions_Click()
{
    frmExifExReader full(m_state, m_settings, this);
    // Runs after the constructor has restored the saved geometry, so this placement has the last
    // word. The dialog lives on the stack and exec blocks until it is closed, after which this
    // window becomes active and fills its table again.
    modFormUtils::PositionForm(&full, this, QStringLiteral("center"), 10);
    full.exec();
}

bool frmExifReader::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ExifReader();  // Form_Activate: every activation reads the picture afresh
    return QDialog::event(e);
}

void frmExifReader::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmExifReader::Form_Resize()
{
    using namespace modFormUtils;
    modFarbverlauf::Farbverlauf(this, DialogColors::Back, DialogColors::GradientEnd, 1);
    // Sized from the outer window, as designed; a result below 0 is not applied.
    const QRect outer = frameGeometry();
    const int width = pixelsToTwipsX(outer.width(), this) - 75 - 250;
    // 1125 is the list's top edge below the header. At 15 twips per pixel an outer height of 391
    // pixels gives 5865 - 1125 - 600 = 4140 twips for the list.
    const int height = pixelsToTwipsY(outer.height(), this) - 1125 - 600;
    if (width >= 0) {
        lvwExif->resize(twipsToPixelsX(width, this), lvwExif->height());
        // The name label follows the list's new width and keeps its own height; the header band
        // itself is not resized.
        lblBildname->resize(lvwExif->width(), lblBildname->height());
    }
    if (height >= 0)
        lvwExif->resize(lvwExif->width(), twipsToPixelsY(height, this));
}

// The closing paths of a QDialog meet here, and saving comes first, while the window is still
// shown at its last position.
void frmExifReader::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmExifReader::Form_Unload()
{
    WindowTwips::save(this, m_settings, kGeometry);
}
