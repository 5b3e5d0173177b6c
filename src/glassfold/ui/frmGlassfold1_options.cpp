// The display options: start size, centring, colours, the list's font, the thumbnails' frame.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QListWidget>

#include "common/ui/DialogColors.h"
#include "common/core/NumberText.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;
using namespace modFormUtils;

namespace {

// A colour as the settings keep it: red in the lowest byte.
QString colourNumber(const QColor &c)
{
    // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
    return QString::number(quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16);
}

}  // namespace

// Switching off only clears the mark and its setting; the stored geometry is left alone. Switching
// on also stores the window's present place and size, provided it is neither maximized nor
// minimized.
void frmGlassfold1::mnuFormStartFix_Click()
{
    if (menus->mnuFormStartFix->isChecked()) {
        menus->mnuFormStartFix->setChecked(false);
        m_settings.setValue(G::FormStartFix.name, QStringLiteral("false"));
        m_settings.sync();
        return;
    }
    menus->mnuFormStartFix->setChecked(true);
    m_settings.setValue(G::FormStartFix.name, QStringLiteral("true"));
    // Maximized or minimized: the fixed geometry keeps its earlier values.
    if (windowState() == Qt::WindowNoState) {
        // Position and size are stored in twips, so whoever reads them has to convert them back to
        // pixels.
        const QRect r = outerGeometry();
        m_settings.setValue(G::WindowState.name, QStringLiteral("0"));
        m_settings.setValue(G::FormFixHeight.name, QString::number(pixelsToTwipsY(r.height(), this)));
        m_settings.setValue(G::FormFixWidth.name, QString::number(pixelsToTwipsX(r.width(), this)));
        m_settings.setValue(G::FormFixLeft.name, QString::number(pixelsToTwipsX(r.left(), this)));
        m_settings.setValue(G::FormFixTop.name, QString::number(pixelsToTwipsY(r.top(), this)));
    }
    m_settings.sync();
}

// The new state is kept as "1" or "0", unlike the fixed start above, which uses "true" and
// "false". Code that reads these settings has to tell the two forms apart.
void frmGlassfold1::mnuFensterZentrieren_Click()
{
    const bool on = !menus->mnuFensterZentrieren->isChecked();
    menus->mnuFensterZentrieren->setChecked(on);
    m_settings.setValue(G::FensterZentriert.name, on ? QStringLiteral("1") : QStringLiteral("0"));
    m_settings.sync();
    if (m_ordnerGeoeffnet)
        mnuAktualisieren_Click();
}

void frmGlassfold1::mnuHintergrundFarbe_Click()
{
    // A function set in colorDialog replaces the Qt dialog. The lambda is called on the spot, and
    // the invalid colour that Qt returns on cancel becomes an empty value.
    const std::optional<QColor> chosen = colorDialog ? colorDialog() : [this]() -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(Qt::white, this, QString(), QColorDialog::DontUseNativeDialog);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    }();
    if (!chosen)
        return;  // cancelled: colours and setting stay
    setBackground(*chosen);
    // Base is the palette role for the background of a list's entries. The palette is copied,
    // changed and set again, so its other colours, such as the text, stay.
    QPalette p = filBilder->palette();
    p.setColor(QPalette::Base, *chosen);
    filBilder->setPalette(p);
    m_settings.setValue(G::Hintergrundfarbe.name, colourNumber(*chosen));
    m_settings.sync();
}

// The user first sees the stored font name and size, then chooses. The choice starts from the font
// and colour the list has now, not from the stored ones.
void frmGlassfold1::mnuSchrift_Click()
{
    const QString name = m_settings.value(G::FontName.name, G::FontName.defaultValue);
    const QString size = m_settings.value(G::FontSize.name, G::FontSize.defaultValue);
    modMsgKesp::MsgKesp(this, QStringLiteral("Schriftname: ") + name + QStringLiteral("\r\nSchriftgröße: ") + size,
                        MsgIcon::Information, MsgDefault::Ok, QStringLiteral("aktuelle Schriftart"), 1,
                        DialogColors::Back, DialogColors::Text);
    const FontChoice start{filBilder->font(), m_listFore};
    std::optional<FontChoice> chosen;
    if (fontDialog) {
        chosen = fontDialog(start);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, start.font, this, QString(), QFontDialog::DontUseNativeDialog);
        if (ok) {
            // Qt's font dialog has no colour; the text colour is chosen right after it.
            const QColor c = QColorDialog::getColor(start.color, this, QStringLiteral("Schriftfarbe"),
                                                    QColorDialog::DontUseNativeDialog);
            // Cancelling only the colour keeps the old colour but still takes the new font.
            chosen = FontChoice{font, c.isValid() ? c : start.color};
        }
    }
    // A cancelled dialog leaves the starting values, which are written all the same.
    const FontChoice result = chosen.value_or(start);
    filBilder->setFont(result.font);
    setListColour(result.color);
    // What is stored is read back from the list after the font is set, so the settings describe
    // the font in use and not just the dialog's answer. The text colour is likewise taken from
    // m_listFore after setListColour.
    const QFont &f = filBilder->font();
    m_settings.setValue(G::FontName.name, f.family());
    m_settings.setValue(G::FontSize.name, NumberText::formatLocale(f.pointSizeF()));
    m_settings.setValue(G::FontBold.name, G::truthText(f.bold()));
    m_settings.setValue(G::FontItalic.name, G::truthText(f.italic()));
    m_settings.setValue(G::FontStrikethru.name, G::truthText(f.strikeOut()));
    m_settings.setValue(G::FontUnderline.name, G::truthText(f.underline()));
    m_settings.setValue(G::ForeColor.name, colourNumber(m_listFore));
    m_settings.sync();
}

// The field, the check mark and the cells change together. The 3D entry can be used only while
// frames are on, as it has nothing to change without them. The loop covers the 216 thumbnails and
// leaves the single picture in cell 217 alone.
void frmGlassfold1::mnuBildRahmen_Click()
{
    m_rahmenStil = menus->mnuBildRahmen->isChecked() ? 0 : 1;
    menus->mnuBildRahmen->setChecked(m_rahmenStil == 1);
    menus->mnuBildRahmen3d->setEnabled(m_rahmenStil == 1);
    for (int i = 0; i < 216; ++i)
        setBorder(Image1[size_t(i)], m_rahmenStil);
    m_settings.setValue(G::Bilderrahmen.name, QString::number(m_rahmenStil));
    m_settings.sync();
}

void frmGlassfold1::mnuBildRahmen3d_Click()
{
    // The field must change before the loop, because setBorder reads it to pick the kind of frame.
    // The style is passed on unchanged, so with style 0 the cells stay without one.
    m_rahmen3D = menus->mnuBildRahmen3d->isChecked() ? 0 : 1;
    menus->mnuBildRahmen3d->setChecked(m_rahmen3D == 1);
    for (int i = 0; i < 216; ++i)
        setBorder(Image1[size_t(i)], m_rahmenStil);
    m_settings.setValue(G::Bilderrahmen3D.name, QString::number(m_rahmen3D));
    m_settings.sync();
}

void frmGlassfold1::mnuAlleBilderGleichGross_Click()
{
    // Read by the thumbnail fitting; never stored, so every start begins unchecked.
    menus->mnuAlleBilderGleichGross->setChecked(!menus->mnuAlleBilderGleichGross->isChecked());
    // The sizes are worked out when the page is filled, so an open folder is refreshed to show the
    // change. Without one there is nothing to redo.
    if (m_ordnerGeoeffnet)
        mnuAktualisieren_Click();
}
