#pragma once
#include <QString>

class SettingsStore;

// The main window's fields that come from Lensdeck's settings, read as the window reads
// them: whole numbers from the text's numeric value, a switch on when its value is 1.
struct LensdeckConfig {
    int WebcamNr = 0;
    int PruefIntervall = 1;      // seconds between motion checks
    int Schwelle = 20000;        // motion threshold in differing pixels
    int JpegQualitaet = 70;
    QString BildOrdner;          // ends with "/"
    bool ZeitFoto = false;
    QString ZeitpunktFoto = QStringLiteral("00:00:00");
    bool FotoTon = false;
    bool AlarmTon = false;
    bool StatischeNamen = false;
    int AnzahlNamen = 1;
    bool FTPAktiv = false;
    bool NetSendAktiv = false;
    QString NetSendIP1, NetSendIP2, NetSendIP3;
    QString NetSendBefehl;       // the command that sends the network message

    // Every field; programFolder (with "/") is the default picture folder.
    static LensdeckConfig read(const SettingsStore &settings, const QString &programFolder);
    // The picture folder setting alone, with its final "/".
    static QString pictureFolder(const SettingsStore &settings, const QString &programFolder);
    // A setting's text as a whole number (0 when it is none); halves go to the even number.
    static int wholeNumber(const QString &text);
    static bool isOn(const QString &text);
};
