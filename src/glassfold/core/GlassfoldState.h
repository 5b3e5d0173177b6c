#pragma once
#include <QString>

// Glassfold's program-wide state that its windows share. Only the main window writes it.
struct GlassfoldState
{
    QString ProgrammPfad;        // the program folder, ending with "/"
    QString AktuellerPfad;       // folder of the current picture, ending with "/"; empty while none is open
    QString AktuellerDateiname;  // the current picture's file name without folder
    // The slide-show fields of the command line; empty when not given.
    QString CmdIntervall, CmdBildwechsel, CmdDauerlauf, CmdStatusleiste, CmdErstesBild;
    // The file-name search: the text sought and whether letter case counts.
    QString SuchBegriff;
    bool SuchGrossKlein = false;
};
