/*
 * Turns clicks and answers about Dawnshift into stored options, message boxes, a detached start
 * and an autostart entry. The functions keep no state: settings, runner and shell come from the
 * caller, which also shows the returned boxes. The interval is only read and parsed here, so
 * storing it is left to the caller. The start leaves the program lookup to the runner, while the
 * autostart entry resolves the full path first.
 */
#include "raderuzado/core/StartupChanger.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/NumberText.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/RaderuzadoSettings.h"

namespace StartupChanger {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every message here is built by this helper, so title and default button are the same for all;
// only prompt, style and back colour vary.
BoxMessage box(const QString &prompt, MsgStyle style, quint32 back)
{
    BoxMessage m;
    m.prompt = prompt;
    m.style = style;
    m.defaultButton = MsgDefault::Ok;
    m.title = BoxTitle;
    m.seconds = 1;
    m.back = back;
    return m;
}

// The length test keeps the root folder: "/" stays "/", while "/opt/app/" becomes "/opt/app".
QString withoutSlash(const QString &folder)
{
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

}  // namespace

QString intervalPrompt()
{
    return QStringLiteral("Nach Ablauf welcher Zeitspanne (Sek.) soll das Wallpaper gewechselt werden?") + kCrLf + kCrLf
           + QStringLiteral("(Nur der Eintrag 0 schaltet den Intervall wieder ab!)");
}

int storedInterval(const RaderuzadoSettings &settings, int previous)
{
    return settings.whole(IntervalKey).value_or(previous);
}

std::optional<int> intervalFromAnswer(const QString &answer)
{
    const QString a = answer.trimmed();
    if (a.isEmpty())
        return std::nullopt;
    if (a == u"1")
        return 2;  // the shortest interval Dawnshift is handed is two seconds
    return NumberText::whole(NumberText::leadingNumber(a));
}

BoxMessage intervalOffNotice()
{
    return box(QStringLiteral("Der Intervall ist ausgeschaltet"), MsgIcon::Information, 0xF4EAE3);
}

bool startDawnshift(ProcessRunner &runner, const QString &programFolder)
{
    // A path that is no folder is not passed on; the start then gets an empty working directory.
    const QString dir = QFileInfo(programFolder).isDir() ? withoutSlash(programFolder) : QString();
    return runner.startDetached(DawnshiftProgram, {}, dir);
}

BoxMessage dawnshiftNotStarted()
{
    return box(QStringLiteral("Dawnshift konnte nicht gestartet werden.") + kCrLf +
                   QStringLiteral("Das Programm \"dawnshift\" wird neben Raderuzado und im Suchpfad gesucht.") + kCrLf +
                   kCrLf + QStringLiteral("Der Intervall ist gespeichert und gilt beim nächsten Start von Dawnshift."),
               MsgIcon::Exclamation, 0xC0E0FF);
}

bool toggle(RaderuzadoSettings &settings, const QString &key, bool checked)
{
    // The mark shown is the old state: checked true stores "False" and returns false, the state to
    // show next.
    const bool on = !checked;
    settings.setText(key, on ? QStringLiteral("True") : QStringLiteral("False"));
    settings.store().sync();
    return on;
}

BoxMessage autostartQuestion()
{
    return box(QStringLiteral("Verknüpfung im Autostartordner anlegen ?"), MsgButtons::OkExit | MsgIcon::Question,
               0xC0E0FF);
}

BoxMessage autostartDone()
{
    return box(QStringLiteral("Verknüpfung angelegt!"), MsgIcon::Information, 0xF4EAE3);
}

BoxMessage autostartFailed()
{
    return box(QStringLiteral("Fehler beim der Erstellen einer Verknüpfung im Autostart-Ordner!"), MsgIcon::Exclamation,
               0xC0E0FF);
}

ShortcutSpec autostartSpec(const QString &programFolder)
{
    ShortcutSpec entry;
    entry.target = ProcessRunner::findProgram(DawnshiftProgram);
    entry.description = QStringLiteral("Dawnshift");
    entry.workingDirectory = withoutSlash(programFolder);
    entry.name = QStringLiteral("Dawnshift");
    return entry;
}

bool createAutostart(Shell &shell, const QString &programFolder)
{
    const ShortcutSpec entry = autostartSpec(programFolder);
    // An empty target would make an entry that starts nothing, so the shell is not asked to write
    // one.
    if (entry.target.isEmpty())
        return false;
    return shell.createAutostartEntry(AutostartName, entry);
}

PictureNumber dawnshiftNumber(const std::optional<QString> &bildChangeNr, int current, int rowCount)
{
    PictureNumber r;
    r.AktuelleBildNr = current;
    // With 10 rows, a stored "12" gives number 1 and BildAnzahl 10, "7" gives 7 and leaves
    // BildAnzahl unset, and "0" keeps current. An absent key counts as 1 and so replaces current
    // too.
    const int n = bildChangeNr ? NumberText::whole(NumberText::leadingNumber(*bildChangeNr)) : 1;
    if (n >= 1) {
        r.AktuelleBildNr = n;
        if (n > rowCount) {
            r.AktuelleBildNr = 1;
            r.BildAnzahl = rowCount;
        }
    }
    if (r.AktuelleBildNr == 0)
        r.AktuelleBildNr = 1;
    return r;
}

}  // namespace StartupChanger
