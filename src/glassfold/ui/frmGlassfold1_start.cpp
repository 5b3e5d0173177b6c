// The start-up: a second start, the settings, the command line, the place of the window.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "common/ui/DialogColors.h"
#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldCommandLine.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

namespace G = GlassfoldSettings;

void frmGlassfold1::Form_Load(const QStringList &arguments, bool undecodableName)
{
    Mehrfachstart();
    if (m_unloaded)
        return;  // told to quit while the notice was open
    m_settings.setValue(G::ProgrammName.name, G::ProgrammName.defaultValue);
    m_settings.setValue(G::ErscheinungsJahr.name, G::ErscheinungsJahr.defaultValue);
    RegistryLesen();
    m_settingsRead = true;
    CommandAbfrage(arguments, undecodableName);
}

void frmGlassfold1::Mehrfachstart()
{
    if (!m_instance)
        return;
    if (!m_instance->tryBecomePrimary()) {
        // Only the running Glassfold is asked to quit; it saves its settings as its own
        // Exit does. Its settings are read only once it has ended, or the wait gave up.
        m_instance->sendToPrimary(SingleInstance::Quit);
        const QDeadlineTimer deadline(quitWaitMs);
        while (!m_instance->tryBecomePrimary() && !deadline.hasExpired() && !m_unloaded) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        if (m_unloaded)
            return;  // told to quit while it waited
        modMsgKesp::MsgKesp(this, QStringLiteral("Glassfold läuft bereits!"), MsgIcon::Exclamation, MsgDefault::Ok,
                            QStringLiteral("Hinweis"), 1, DialogColors::vbColor(0xC0E0FF),
                            DialogColors::vbColor(0x352300));
        QCoreApplication::processEvents();
        m_settings.sync();  // the settings the first one has just written
    }
    // A later start asks this one to quit.
    connect(m_instance, &SingleInstance::commandReceived, this, [this](const QString &command) {
        if (command == SingleInstance::Quit)
            mnuBeenden_Click();
        else if (command == SingleInstance::Activate) {
            raise();
            activateWindow();
        }
    });
}

void frmGlassfold1::RegistryLesen()
{
    const GlassfoldWindowSettings s = GlassfoldWindowSettings::read(m_settings, m_state.ProgrammPfad);
    if (s.WindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    m_state.AktuellerPfad = s.Pfad;
    m_bildSpeicherPfad = s.BMPpfad;
    for (int n = 1; n <= G::PaintProgramCount; ++n) {
        QAction *slot = menus->mnuPaintprog[size_t(n)];
        slot->setText(s.Bildbearbeitung[n - 1]);
        slot->setVisible(slot->text() != QLatin1String("leer"));
    }
    if (s.Bilderanzahl) {
        m_bilderProSeite = *s.Bilderanzahl;
        for (size_t i = 0; i < GlassfoldMenus::PicturesPerPage.size(); ++i)
            menus->mnuBilder[i]->setChecked(GlassfoldMenus::PicturesPerPage[i] == m_bilderProSeite);
    }
    if (s.Bilderrahmen) {
        m_rahmenStil = *s.Bilderrahmen;
        menus->mnuBildRahmen->setChecked(m_rahmenStil == 1);
    }
    if (s.Bilderrahmen3D) {
        m_rahmen3D = *s.Bilderrahmen3D;
        menus->mnuBildRahmen3d->setChecked(m_rahmen3D == 1);
    }
    for (int n = 0; n < G::RememberedFolderCount; ++n) {
        QAction *folder = menus->mnuVerzPfadeMerken[size_t(n)];
        folder->setText(s.Verzeichnispfad[n]);
        folder->setVisible(!folder->text().isEmpty());
    }
    menus->mnuFormStartFix->setChecked(s.FormStartFix);
    applyGeometry(s.left, s.top, s.width, s.height);
    menus->mnuFensterZentrieren->setChecked(s.FensterZentriert);
    // The list's font; a family this system does not know leaves the one it has.
    QFont font = filBilder->font();
    if (QFontDatabase::hasFamily(s.FontName))
        font.setFamily(s.FontName);
    if (s.FontSize && *s.FontSize > 0 && *s.FontSize < 500)
        font.setPointSizeF(*s.FontSize);
    font.setBold(s.FontBold.value_or(font.bold()));
    font.setItalic(s.FontItalic.value_or(font.italic()));
    font.setStrikeOut(s.FontStrikethru.value_or(font.strikeOut()));
    font.setUnderline(s.FontUnderline.value_or(font.underline()));
    filBilder->setFont(font);
    if (s.ForeColor)
        setListColour(DialogColors::vbColor(*s.ForeColor));
    if (s.Hintergrundfarbe) {
        setBackground(DialogColors::vbColor(*s.Hintergrundfarbe));
        QPalette p = filBilder->palette();
        p.setColor(QPalette::Base, DialogColors::vbColor(*s.Hintergrundfarbe));
        filBilder->setPalette(p);
    }
    if (s.filBilderWidth && *s.filBilderWidth >= 0 && *s.filBilderWidth < 1e6)
        m_listWidth = int(*s.filBilderWidth);
    Form_Resize();
}

void frmGlassfold1::CommandAbfrage(const QStringList &arguments, bool undecodableName)
{
    const GlassfoldCommandLine::Parsed line = GlassfoldCommandLine::parse(arguments);
    if (!line.given)
        return;
    QString folder = line.AktuellerPfad;
    QString name = line.AktuellerDateiname;
    const QString path = folder + name;
    // A folder named alone opens at its first picture.
    if (!name.isEmpty() && QFileInfo(path).isDir()) {
        folder = path + u'/';
        name.clear();
    }
    // A picture that is not there is said so; the window then opens as without a picture,
    // never on another one of the folder.
    const QString title = QStringLiteral("frmGlassfold1_CommandAbfrage");
    if (undecodableName) {
        modMsgKesp::ErrorBox(this, 53,
                             QStringLiteral("Der Dateiname lässt sich in der Zeichenkodierung des Systems nicht lesen: ")
                                 + path,
                             title);
        return;
    }
    if (!name.isEmpty() && !GlassfoldCommandLine::regularFileExists(path)) {
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: ") + path, title);
        return;
    }
    if (name.isEmpty() && !QFileInfo(folder).isDir()) {
        modMsgKesp::ErrorBox(this, 76, QStringLiteral("Pfad nicht gefunden: ") + folder, title);
        return;
    }
    m_state.AktuellerPfad = folder;
    m_state.AktuellerDateiname = name;
    m_ohneDialog = true;
    m_bilderProSeite = 1;
    for (size_t i = 0; i < GlassfoldMenus::PicturesPerPage.size(); ++i)
        menus->mnuBilder[i]->setChecked(GlassfoldMenus::PicturesPerPage[i] == 1);
    m_filterIndex = 1;
    mnuLaden_Click();
    // The picture the command line named shows its EXIF line at once.
    if (!m_file1.isEmpty())
        IsoBlendeVerschluss();
    m_state.CmdIntervall = line.CmdIntervall;
    m_state.CmdBildwechsel = line.CmdBildwechsel;
    m_state.CmdDauerlauf = line.CmdDauerlauf;
    m_state.CmdStatusleiste = line.CmdStatusleiste;
    m_state.CmdErstesBild = line.CmdErstesBild;
    // Slide-show fields start the show once the main window stands.
    if (!line.CmdIntervall.isEmpty())
        QTimer::singleShot(0, this, &frmGlassfold1::mnuDiashow_Click);
}

void frmGlassfold1::applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                                  std::optional<double> height)
{
    m_placement->applyTwips(left, top, width, height);
}

QRect frmGlassfold1::outerGeometry() const
{
    // A place still to be applied counts only in normal state; a maximised window is as
    // large as it stands.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    return normal ? m_placement->outerGeometry() : frameGeometry();
}
