#pragma once
#include <QString>
#include <QStringList>

// The seven paint-program slots: each holds a program path as stored, or "leer".
namespace PaintSlots {

constexpr int Count = 7;
inline const QString Leer = QStringLiteral("leer");
inline const QString AddTitle = QStringLiteral("Bildbearteitung auswählen");
inline const QString AddFilter =
    QStringLiteral("Programm (*.exe);;Batch (*.cmd);;Batch (*.bat);;alle Dateien (*)");
inline const QString RemovePrompt = QStringLiteral(
    "Zum entfernen des Programmpfads, geben Sie nur die Zahl rechts in der Menüauswahl neben dem Programmnamen (1-7) ein.");
inline const QString RemoveTitle = QStringLiteral("Bildpfad löschen");
inline const QString RemoveErrorTitle = QStringLiteral("frmWallpapers_mnuBildProgKill_Click");
inline const QString StartErrorTitle = QStringLiteral("frmWallpapers_mnuPaintprog_Click");
inline const QString MissingTitle = QStringLiteral("mnuPaintprog_Click");
// A start without a chosen entry would hand the program the picture folder itself.
inline const QString NoPictureNotice =
    QStringLiteral("In der Liste ist kein Bild ausgewählt: das Bildbearbeitungsprogramm wird nicht gestartet.");

// What the add command stores for a chosen file: its path and one blank, as the start-up
// changer reads the same keys.
QString storedPath(const QString &chosenFile);
// The first slot (1 to 7) whose caption is "leer"; 0 when all are in use.
int firstFreeSlot(const QStringList &captions);
// The number at the start of the remove command's answer, rounded; 0 without one.
int slotNumber(const QString &answer);
// The program to test and start: the stored path less its trailing blanks, which on
// this system would be part of the name.
QString programPath(const QString &stored);
bool programExists(const QString &stored);
// The question when the program file is missing.
QString missingQuestion(const QString &stored);

}  // namespace PaintSlots
