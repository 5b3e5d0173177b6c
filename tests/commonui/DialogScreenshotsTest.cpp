// Pictures of the shared dialogs for a person to look at: written to the folder in
// SUITE_SCREENSHOT_DIR, skipped when it is not set.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/ui/DialogColors.h"
#include "common/ui/frmInfo.h"
#include "common/ui/frmInputKesp.h"
#include "common/ui/frmMsgKesp.h"
#include "common/ui/modFarbverlauf.h"

namespace {

// An unset variable and one set to nothing both give an empty string here, so the test skips in
// either case.
QString screenshotDir()
{
    return qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
}

// ASSERT_TRUE needs a function returning void and leaves only this helper. After a failed write
// the caller goes on to the next picture, and the failed window is not hidden here.
void save(QWidget &w, const QString &name)
{
    w.show();
    // Lets the pending show and layout events run, so the grab sees the window as it finally
    // stands.
    QCoreApplication::processEvents();
    const QString path = QDir(screenshotDir()).filePath(name + QStringLiteral(".png"));
    ASSERT_TRUE(w.grab().save(path)) << path.toStdString();
    w.hide();
}

}  // namespace

TEST(DialogScreenshots, MessageInputAndAboutBoxes)
{
    // Has to come before any picture is taken: with an empty folder name, QDir would place the
    // files in the working folder.
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "SUITE_SCREENSHOT_DIR is not set";
    QDir().mkpath(screenshotDir());

    struct Box
    {
        int style;
        int defaultButton;
        const char *title;
        const char *prompt;
        QColor back;
    };
    const Box boxes[] = {
        {1, 0, "Hinweis", "Die Bilderliste wurde gespeichert.", {}},
        {22, 1, "Bild löschen",
         "Soll das Bild \"Sonnenuntergang am Rhein.jpg\" wirklich in den Papierkorb verschoben werden?", {}},
        {34, 2, "Ordner fehlt",
         "Der Bilderordner \"/home/anna/Bilder/Urlaub 2019/\" ist nicht erreichbar.\n\n"
         "Ja: anderen Ordner wählen\nNein: ohne Bilderliste fortfahren\nExit: Programm beenden",
         {}},
        {62, 0, "Frage", "Die Einstellungen wurden geändert. Jetzt übernehmen?", {}},
        {4, 0, "frmInfo_Timer1_Timer", "53 Datei nicht gefunden", DialogColors::ErrorBack},
        {13, 0, "Import",
         "Zeile 1: Neue Bilder gefunden\nZeile 2\nZeile 3\nZeile 4\nZeile 5\nZeile 6\nZeile 7\nZeile 8\n"
         "Zeile 9\nZeile 10\nZeile 11: Das Fenster wird breiter, sobald die Meldung mehr als zehn Zeilen hat.",
         {}},
    };
    for (const Box &b : boxes) {
        frmMsgKesp box;
        box.setUp(QString::fromUtf8(b.prompt), b.style, b.defaultButton, QString::fromUtf8(b.title), 1, b.back, {});
        // The file name is built from style and colour, so each pair in the table must be unique
        // or a later picture overwrites an earlier one. Style 4 with a valid back colour gives
        // MsgKesp_style4_error.png, style 1 with an invalid one MsgKesp_style1.png.
        save(box, QStringLiteral("MsgKesp_style%1%2").arg(b.style).arg(b.back.isValid() ? "_error" : ""));
    }

    frmInputKesp input;
    input.setUp(QStringLiteral("Bitte geben Sie den Suchbegriff ein (Dateiname, Ort oder Info-Text):"),
                QStringLiteral("Suchen"), QStringLiteral("Bahnhof"), {}, {});
    save(input, QStringLiteral("InputKesp"));

    frmInfo about(QStringLiteral("R a d e r u z a d o"), QStringLiteral("1.0.0"));
    // Stopped first, because save() processes events and a timeout could otherwise fire between
    // placing Picture2 and grabbing it.
    about.Timer1.stop();
    about.Picture2->move(0, 4);
    save(about, QStringLiteral("frmInfo_top"));
    // Mirrors the offset of 4 used at the top: with heights of 100 and 60, y becomes 100 - 60 - 4
    // = 36.
    about.Picture2->move(0, about.Picture1->height() - about.Picture2->height() - 4);
    save(about, QStringLiteral("frmInfo_bottom"));

    QWidget gradient;
    gradient.resize(240, 160);
    modFarbverlauf::Farbverlauf(&gradient, DialogColors::Back, DialogColors::GradientEnd, 1);
    save(gradient, QStringLiteral("Farbverlauf"));
}
