#pragma once
#include <QObject>
#include <QList>
#include <QString>

#include "collection/FolderListFile.h"
#include "common/core/BoxMessage.h"
#include "platform/FileStamp.h"

struct WallpapersParts;
struct RaderuzadoState;

// The folder list and switching the picture folder.
class FolderCommands : public QObject
{
public:
    explicit FolderCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void OrdnerlisteLaden();
    void OrdnerlisteSpeichern();
    void mnuBildPfad_Click();
    void lvwOrdner_MouseUp(Qt::MouseButton Button);
    void mnuOrdnerListeKill_Click();
    void mnuOrdnerPfadKill_Click();
    void mnuListToOtherFolder_Click();
    void mnuOrdnerAuslagern_Click();
    // Writes the picture list before a folder switch; false when the switch must stop.
    bool saveListBeforeSwitch();
    bool OrdnerAusListe = false;
    QString VorherigerPfad;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void showError(const ErrorReport &error);
    QList<FolderListFile::Entry> folderEntries() const;
    // The folder list as it would be written now, with what is known of its file.
    FolderListFile::FolderList folderList() const;
    void showPicturesTab();
    bool m_folderListComplete = true;  // lvwOrdner stands for its whole file
    QString m_folderListReadFrom;
    FileStamp m_folderListOnDisk;  // the folder list file as read or last written
    FileStamp m_folderListBeside;
};
