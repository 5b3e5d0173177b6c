// The end of the program: the unload handler, the Exit command and the end of the session.
#include "raderuzado/ui/frmWallpapers.h"

#include <QApplication>
#include <QSplitter>
#include <cstdio>

#include "collection/PictureListFile.h"
#include "common/ui/modDesktop3Ui.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "raderuzado/ui/PictureListView.h"

void frmWallpapers::Form_Unload()
{
    if (m_unloaded || !m_primary)
        return;
    m_unloaded = true;
    RaderuzadoSettings &settings = *m_state.settings;
    // A minimised window keeps the last normal or maximised state stored.
    if (isMaximized()) {
        settings.setText(QStringLiteral("WindowState"), QStringLiteral("2"));
    } else if (!isMinimized()) {
        const QRect outer = outerGeometry();
        settings.setText(QStringLiteral("WindowState"), QStringLiteral("0"));
        settings.setText(QStringLiteral("FormHeight"), QString::number(modFormUtils::pixelsToTwipsY(outer.height(), this)));
        settings.setText(QStringLiteral("FormWidth"), QString::number(modFormUtils::pixelsToTwipsX(outer.width(), this)));
        settings.setText(QStringLiteral("FormLeft"), QString::number(modFormUtils::pixelsToTwipsX(outer.x(), this)));
        settings.setText(QStringLiteral("FormTop"), QString::number(modFormUtils::pixelsToTwipsY(outer.y(), this)));
    }
    // The splitter.
    settings.setText(QStringLiteral("ScrollLeft"), QString::number(splitterLeftTwips()));
    settings.setText(QStringLiteral("ScrollHeight"), QString::number(splitterHeightTwips()));
    // The current picture, also for Dawnshift.
    settings.setText(QStringLiteral("BildChangeNr"), QString::number(AktuelleBildNr));
    // The picture list (never one that did not load completely).
    lvw_WriteData(lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Columns.
    lvw_SpaltenbreiteSpeichern();
    if (const std::optional<QString> order = lvw_SpaltenfolgeLesen())
        settings.setText(QStringLiteral("ColOrder"), *order);
    // The folder list.
    OrdnerlisteSpeichern();
    // The settings reach the disk now; a failure is said, not hidden.
    if (!settings.store().sync())
        message(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."), MsgIcon::Exclamation,
                QStringLiteral("Raderuzado"), DialogColors::ErrorBackOrange);
    Q_EMIT unloaded();
}

void frmWallpapers::mnuBeenden_Click()
{
    modDesktop3::UnloadAllForms();
    QCoreApplication::processEvents();
}

void frmWallpapers::endSession()
{
    if (!m_primary || m_unloaded)
        return;
    // Nobody is there to answer a box now: problems go to the error output.
    m_sessionEnding = true;
    modDesktop3::UnloadAllForms();
    Form_Unload();  // also when the window was never shown
}

QString frmWallpapers::message(const QString &prompt, MsgStyle style, const QString &title, const QColor &back)
{
    if (m_sessionEnding || m_state.unattended) {
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                     QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toLocal8Bit().constData());
        return QString();
    }
    modMsgKesp::MsgKesp(this, prompt, style, MsgDefault::Ok, title, 1, back, DialogColors::Text);
    return modMsgKesp::LetzteAntwort();
}
