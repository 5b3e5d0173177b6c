#pragma once
#include <QString>

// Lensdeck's settings: title "Lensdeck", section "Options", every value a text. The FTP
// access keys are in ftp/FtpAccess.h, as Skyferry reads them too.
namespace LensdeckKeys {

inline const QString Title = QStringLiteral("Lensdeck");

inline const QString WebcamNr = QStringLiteral("LensdeckWebcamNr.");           // "0"
inline const QString Intervall = QStringLiteral("LensdeckIntervall");          // "1" (seconds)
inline const QString IntervallZeit = QStringLiteral("LensdeckIntervallZeit");  // "Sek."
inline const QString Detektor = QStringLiteral("Bewegungsdetektor");           // "20000"
inline const QString JpegKompression = QStringLiteral("JPEG-Kompression");     // "70"
inline const QString Bildpfad = QStringLiteral("Bildpfad");                    // program folder
inline const QString Aufnahmezeit = QStringLiteral("LensdeckAufnahmezeit");    // "0"
inline const QString Aufnahmezeitpunkt = QStringLiteral("LensdeckAufnahmezeitpunkt");  // "00:00:00"
inline const QString Wave = QStringLiteral("LensdeckWave");                    // "0"
inline const QString AlarmWave = QStringLiteral("LensdeckAlarmWave");          // "0"
inline const QString Filename = QStringLiteral("LensdeckFilename");            // "0"
inline const QString FtpDateinamen = QStringLiteral("FTPdateinamen");          // "1"
inline const QString FtpOn = QStringLiteral("FTP-On");                         // "0"
inline const QString SmsOn = QStringLiteral("SMS-On");                         // "0"
inline const QString SmsIp1 = QStringLiteral("SMS-IP1");
inline const QString SmsIp2 = QStringLiteral("SMS-IP2");
inline const QString SmsIp3 = QStringLiteral("SMS-IP3");
// The command that sends the network message to one address, as an argument list in
// one text (quoted as a shell would split it); "%ADRESSE%" and "%NACHRICHT%" in an
// argument stand for the address and the message. Empty: no message is sent.
inline const QString SmsBefehl = QStringLiteral("SMS-Befehl");            // ""

}  // namespace LensdeckKeys
