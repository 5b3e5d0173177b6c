#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QMediaPlayer;
class QWidget;
struct GlassfoldWindowParts;
struct GlassfoldWindowSettings;

// Paint programs and the other outside programs: the associated program, Tagscope,
// Lensdeck, the program folder, help, the problem report, and videos.
class OutsidePrograms
{
public:
    explicit OutsidePrograms(GlassfoldWindowParts &parts);

    void mnuBildProgLoeschen_Click();
    void mnuBildProgPfad_Click();
    void mnuPaintprog_Click(int Index);
    void mnuAssoProgShow_Click();
    void mnuExiftool_Click();
    void mnuLensdeck_Click();
    void mnuProgVerz_Click();
    void mnuHilfe_Click();
    void mnuProblembericht_Click();
    void mnuVideoAbspielen_Click();
    QMediaPlayer *videoPlayer() const { return m_player; }

    // The paint programs' entries of the settings read at the start.
    void read(const GlassfoldWindowSettings &s);

    // Test seams: the program dialog and the video dialog (empty: cancelled) and the
    // starter of a program.
    std::function<QString(const QString &folder)> programDialog, videoDialog;
    std::function<bool(const QString &program, const QStringList &arguments)> programStarter;

private:
    bool startProgram(const QString &program, const QStringList &arguments);
    QString currentPictureForPrograms() const;
    void rebuildPaintEntries();

    GlassfoldWindowParts &m_parts;
    QString m_aktuellesZeichenprogramm;
    QString m_letztesVideo;
    QWidget *m_video = nullptr;
    QMediaPlayer *m_player = nullptr;
};
