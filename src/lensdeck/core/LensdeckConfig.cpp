/*
 * Turns Lensdeck's stored texts into typed fields. Numbers and switches go through NumberText,
 * where a text without a number counts as 0 and so as off. Each field is read on its own and
 * without a range check, so users of the numbers must cope with odd values.
 */
#include "lensdeck/core/LensdeckConfig.h"

#include "common/core/NumberText.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "platform/SettingsStore.h"

int LensdeckConfig::wholeNumber(const QString &text)
{
    return NumberText::whole(NumberText::parseLenient(text).value_or(0.0));
}

bool LensdeckConfig::isOn(const QString &text)
{
    return NumberText::parseLenient(text).value_or(0.0) == 1.0;
}

QString LensdeckConfig::pictureFolder(const SettingsStore &settings, const QString &programFolder)
{
    QString folder = settings.value(LensdeckKeys::Bildpfad, programFolder).trimmed();
    // A setting of blanks alone falls back to the program folder too. A value such as "C:\Bilder"
    // ends up as "C:/Bilder/", so file names can be appended directly.
    if (folder.isEmpty())
        folder = programFolder;
    folder.replace(u'\\', u'/');
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

LensdeckConfig LensdeckConfig::read(const SettingsStore &s, const QString &programFolder)
{
    namespace K = LensdeckKeys;
    LensdeckConfig c;
    // The second argument is the text for an absent setting. A stored text without a number gives
    // 0 instead, so JpegQualitaet then becomes 0, not 70.
    c.WebcamNr = wholeNumber(s.value(K::WebcamNr, QStringLiteral("0")));
    c.PruefIntervall = wholeNumber(s.value(K::Intervall, QStringLiteral("1")));
    c.Schwelle = wholeNumber(s.value(K::Detektor, QStringLiteral("20000")));
    c.JpegQualitaet = wholeNumber(s.value(K::JpegKompression, QStringLiteral("70")));
    c.BildOrdner = pictureFolder(s, programFolder);
    // Rounded before the comparison, so a value of 1.4 switches this on, while isOn takes exactly
    // 1.
    c.ZeitFoto = wholeNumber(s.value(K::Aufnahmezeit, QStringLiteral("0"))) == 1;
    c.ZeitpunktFoto = s.value(K::Aufnahmezeitpunkt, QStringLiteral("00:00:00"));
    c.FotoTon = isOn(s.value(K::Wave, QStringLiteral("0")));
    c.AlarmTon = isOn(s.value(K::AlarmWave, QStringLiteral("0")));
    c.StatischeNamen = isOn(s.value(K::Filename, QStringLiteral("0")));
    c.AnzahlNamen = wholeNumber(s.value(K::FtpDateinamen, QStringLiteral("1")));
    c.FTPAktiv = isOn(s.value(K::FtpOn, QStringLiteral("0")));
    c.NetSendAktiv = isOn(s.value(K::SmsOn, QStringLiteral("0")));
    c.NetSendIP1 = s.value(K::SmsIp1, QString());
    c.NetSendIP2 = s.value(K::SmsIp2, QString());
    c.NetSendIP3 = s.value(K::SmsIp3, QString());
    c.NetSendBefehl = s.value(K::SmsBefehl, QString());
    return c;
}
