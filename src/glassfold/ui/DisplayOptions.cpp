// The display options: colours, the list's font, the thumbnails' frame.
#include "glassfold/ui/DisplayOptions.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>

#include "common/core/NumberText.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;
using namespace modFormUtils;

namespace {

// A colour as the settings keep it: red in the lowest byte.
QString colourNumber(const QColor &c)
{
    // The bytes are put together by hand because QColor's own rgb() has red highest. Red AD, green
    // C9, blue DE gives 0xDEC9AD, written in decimal as 14600621; alpha is dropped.
    return QString::number(quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16);
}

}  // namespace

// Keeps a reference to `parts`, which must therefore outlive this object. The menus, the area and
// filBilder are used right here, so they must exist before it is built; the pages are first needed
// by the later calls.
DisplayOptions::DisplayOptions(GlassfoldWindowParts &parts)
    : m_parts(parts)
{
    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuHintergrundFarbe, [this] { mnuHintergrundFarbe_Click(); });
    parts.connect(menus.mnuSchrift, [this] { mnuSchrift_Click(); });
    parts.connect(menus.mnuBildRahmen, [this] { mnuBildRahmen_Click(); });
    parts.connect(menus.mnuBildRahmen3d, [this] { mnuBildRahmen3d_Click(); });
    parts.connect(menus.mnuAlleBilderGleichGross, [this] { mnuAlleBilderGleichGross_Click(); });
    setBackground(QColor(0xAD, 0xC9, 0xDE));  // &HDEC9AD until the settings are read
    setListColour(QColor(0xAE, 0xAE, 0xAE));
}

void DisplayOptions::mnuHintergrundFarbe_Click()
{
    // Both ways of asking end in the same optional: an invalid QColor, which is how QColorDialog
    // reports a cancel, becomes nullopt. The dialog opens on white, not on the present background.
    const std::optional<QColor> chosen = colorDialog ? colorDialog() : [this]() -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(Qt::white, &m_parts.window, QString(), QColorDialog::DontUseNativeDialog);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    }();
    if (!chosen)
        return;  // cancelled: colours and setting stay
    setBackground(*chosen);
    // setBackground colours the area alone; the list paints its own background from the Base role,
    // so it is set here as well.
    QPalette p = m_parts.filBilder->palette();
    p.setColor(QPalette::Base, *chosen);
    m_parts.filBilder->setPalette(p);
    m_parts.settings.setValue(G::Hintergrundfarbe.name, colourNumber(*chosen));
    m_parts.settings.sync();
}

void DisplayOptions::mnuSchrift_Click()
{
    // The message shows the name and size from the settings, while the dialog below starts from
    // the font the list has now. The two can differ, for instance when readLook did not know the
    // stored family.
    const QString name = m_parts.settings.value(G::FontName.name, G::FontName.defaultValue);
    const QString size = m_parts.settings.value(G::FontSize.name, G::FontSize.defaultValue);
    modMsgKesp::MsgKesp(&m_parts.window, QStringLiteral("Schriftname: ") + name + QStringLiteral("\r\nSchriftgröße: ") + size,
                        MsgIcon::Information, MsgDefault::Ok, QStringLiteral("aktuelle Schriftart"), 1,
                        DialogColors::Back, DialogColors::Text);
    const FontChoice start{m_parts.filBilder->font(), m_listFore};
    std::optional<FontChoice> chosen;
    if (fontDialog) {
        chosen = fontDialog(start);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, start.font, &m_parts.window, QString(), QFontDialog::DontUseNativeDialog);
        if (ok) {
            // Qt's font dialog has no colour; the text colour is chosen right after it.
            const QColor c = QColorDialog::getColor(start.color, &m_parts.window, QStringLiteral("Schriftfarbe"),
                                                    QColorDialog::DontUseNativeDialog);
            // Cancelling the colour dialog drops only the colour: the new font is still taken,
            // together with the starting colour.
            chosen = FontChoice{font, c.isValid() ? c : start.color};
        }
    }
    // A cancelled dialog leaves the starting values, which are written all the same.
    const FontChoice result = chosen.value_or(start);
    m_parts.filBilder->setFont(result.font);
    setListColour(result.color);
    // Read back after setFont, so the settings get the font as the list resolved it. The order
    // matters: read earlier, this would store the previous font.
    const QFont &f = m_parts.filBilder->font();
    m_parts.settings.setValue(G::FontName.name, f.family());
    m_parts.settings.setValue(G::FontSize.name, NumberText::formatLocale(f.pointSizeF()));
    m_parts.settings.setValue(G::FontBold.name, G::truthText(f.bold()));
    m_parts.settings.setValue(G::FontItalic.name, G::truthText(f.italic()));
    m_parts.settings.setValue(G::FontStrikethru.name, G::truthText(f.strikeOut()));
    m_parts.settings.setValue(G::FontUnderline.name, G::truthText(f.underline()));
    m_parts.settings.setValue(G::ForeColor.name, colourNumber(m_listFore));
    m_parts.settings.sync();
}

void DisplayOptions::mnuBildRahmen_Click()
{
    // A ticked entry leads to style 0, an unticked one to style 1; tick, member and setting then
    // all follow m_rahmenStil.
    m_rahmenStil = m_parts.menus->mnuBildRahmen->isChecked() ? 0 : 1;
    m_parts.menus->mnuBildRahmen->setChecked(m_rahmenStil == 1);
    // The 3D choice has no effect without frames, so its entry can be used only while they are on.
    m_parts.menus->mnuBildRahmen3d->setEnabled(m_rahmenStil == 1);
    for (int i = 0; i < 216; ++i)
        setBorder(m_parts.pages->cell(i), m_rahmenStil);
    m_parts.settings.setValue(G::Bilderrahmen.name, QString::number(m_rahmenStil));
    m_parts.settings.sync();
}

void DisplayOptions::mnuBildRahmen3d_Click()
{
    // setBorder reads m_rahmen3D, so it has to change before the loop. The loop passes
    // m_rahmenStil on unchanged: with style 0 the cells stay without a frame, yet the 3D choice is
    // stored.
    m_rahmen3D = m_parts.menus->mnuBildRahmen3d->isChecked() ? 0 : 1;
    m_parts.menus->mnuBildRahmen3d->setChecked(m_rahmen3D == 1);
    for (int i = 0; i < 216; ++i)
        setBorder(m_parts.pages->cell(i), m_rahmenStil);
    m_parts.settings.setValue(G::Bilderrahmen3D.name, QString::number(m_rahmen3D));
    m_parts.settings.sync();
}

void DisplayOptions::mnuAlleBilderGleichGross_Click()
{
    // Read by the thumbnail fitting; never stored, so every start begins unchecked.
    m_parts.menus->mnuAlleBilderGleichGross->setChecked(!m_parts.menus->mnuAlleBilderGleichGross->isChecked());
    // With no folder open just the tick changes, and the thumbnail fitting reads it later.
    if (m_parts.ordnerGeoeffnet)
        m_parts.pages->mnuAktualisieren_Click();
}

// A style other than 0 only says that there is a frame; its kind comes from m_rahmen3D: 1 gives a
// sunken panel, another value a plain box.
void DisplayOptions::setBorder(QLabel *image, int style) const
{
    if (style == 0)
        image->setFrameStyle(QFrame::NoFrame);
    else
        image->setFrameStyle(m_rahmen3D == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
}

void DisplayOptions::setBackground(const QColor &colour)
{
    QPalette p = m_parts.area->palette();
    p.setColor(QPalette::Window, colour);
    m_parts.area->setPalette(p);
    // The splitter gets its own fixed colour whatever `colour` is, and is passed over while the
    // pointer is null.
    if (QFrame *splitter = m_parts.picScrollH) {
        QPalette s = splitter->palette();
        s.setColor(QPalette::Window, QColor(0xAD, 0xC9, 0xDE));
        splitter->setPalette(s);
    }
}

void DisplayOptions::setListColour(const QColor &colour)
{
    // Remembered because the font dialog starts from this colour and mnuSchrift_Click stores it.
    m_listFore = colour;
    QPalette p = m_parts.filBilder->palette();
    p.setColor(QPalette::Text, colour);
    m_parts.filBilder->setPalette(p);
}

// Changes the look for the running window and writes nothing to the settings itself, so the stored
// colours and frame choice are not replaced here. m_rahmen3D keeps its value too.
void DisplayOptions::setIconMode()
{
    setBackground(DialogColors::vbColor(0x191919));
    setListColour(DialogColors::vbColor(0xAEAEAE));
    m_parts.menus->mnuBildRahmen->setChecked(false);
    m_rahmenStil = 0;
    m_parts.menus->mnuBildRahmen3d->setEnabled(false);
    m_parts.pages->setBilderProSeite(GlassfoldPages::Cells);
    for (int i = 0; i < GlassfoldPages::Cells; ++i)
        setBorder(m_parts.pages->cell(i), 0);
}

// A setting that is absent leaves the member at its default of 1 and the tick as it was. No cell
// is restyled here; the values take effect when setBorder is next called.
void DisplayOptions::read(const GlassfoldWindowSettings &s)
{
    if (s.Bilderrahmen) {
        m_rahmenStil = *s.Bilderrahmen;
        m_parts.menus->mnuBildRahmen->setChecked(m_rahmenStil == 1);
    }
    if (s.Bilderrahmen3D) {
        m_rahmen3D = *s.Bilderrahmen3D;
        m_parts.menus->mnuBildRahmen3d->setChecked(m_rahmen3D == 1);
    }
}

void DisplayOptions::readLook(const GlassfoldWindowSettings &s)
{
    QListWidget *filBilder = m_parts.filBilder;
    // The list's font; a family this system does not know leaves the one it has.
    QFont font = filBilder->font();
    // Checked first, because Qt accepts an unknown family without an error and quietly draws with
    // a substitute.
    if (QFontDatabase::hasFamily(s.FontName))
        font.setFamily(s.FontName);
    // Qt needs a point size above 0. A stored 8.25 is taken; 0, 500 or a missing size leaves the
    // present one.
    if (s.FontSize && *s.FontSize > 0 && *s.FontSize < 500)
        font.setPointSizeF(*s.FontSize);
    // Each style missing from the settings falls back to what the list's font already has.
    font.setBold(s.FontBold.value_or(font.bold()));
    font.setItalic(s.FontItalic.value_or(font.italic()));
    font.setStrikeOut(s.FontStrikethru.value_or(font.strikeOut()));
    font.setUnderline(s.FontUnderline.value_or(font.underline()));
    filBilder->setFont(font);
    if (s.ForeColor)
        setListColour(DialogColors::vbColor(*s.ForeColor));
    // As in mnuHintergrundFarbe_Click, one colour goes to two places: the area's Window role and
    // the list's Base role.
    if (s.Hintergrundfarbe) {
        setBackground(DialogColors::vbColor(*s.Hintergrundfarbe));
        QPalette p = filBilder->palette();
        p.setColor(QPalette::Base, DialogColors::vbColor(*s.Hintergrundfarbe));
        filBilder->setPalette(p);
    }
}
