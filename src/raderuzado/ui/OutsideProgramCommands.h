#pragma once
#include <QObject>
#include <QString>
#include <functional>

struct WallpapersParts;
struct RaderuzadoState;

// The paint-program slots and the other outside programs.
class OutsideProgramCommands : public QObject
{
public:
    explicit OutsideProgramCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void EBVaktuell();
    void mnuBildProgNeu_Click();
    void mnuBildProgKill_Click();
    void mnuPaintprog_Click(int Index);
    void mnuAssoProgShow_Click();
    void mnuMSfotos_Click();
    void mnuGlassfold_Click();
    void mnuBackup_Click();
    // The caption of an image-editor slot's button: the program's file name without ".exe".
    static QString slotButtonCaption(const QString &slotCaption);
    // The program last added or started; the stored text, trailing blank and all.
    QString Programmpfad;
    // Chooses the program file for the add command ("" when cancelled); tests answer it.
    std::function<QString()> ProgrammDateiWahl;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void connectProgramCommands();
    void connectOutsideCommands();
    QString chooseProgramFile();
    void storeSlot(int n, const QString &value);
    void refreshSlots();
};
