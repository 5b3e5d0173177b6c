#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "glassfold/ui/GlassfoldWindowParts.h"

class Suchform;
struct GlassfoldWindowSettings;

// Opening a folder, with or without the open dialog, the remembered folders and the
// file-name search in the open folder.
class GlassfoldFolderCommands
{
public:
    explicit GlassfoldFolderCommands(GlassfoldWindowParts &parts);

    void mnuLaden_Click();
    void VerzPfadMerken(const QString &sa);
    void mnuVerzPfadeMerken_Click(int Index);
    void mnuSuchen_Click();
    void mnuWeiterSuchen_Click();

    // File1: the names of the open folder under the pattern, in list order.
    const QStringList &File1() const { return m_parts.file1; }
    bool OrdnerGeoeffnet() const { return m_parts.ordnerGeoeffnet; }
    int SuchPosition() const { return m_suchPosition; }

    // Opens the folder and picture of the state without the dialog, under the first filter.
    void openNamed();
    // The folder is listed again after its files changed; the list shows the new listing.
    void rereadLists();
    // The remembered folders of the settings read at the start.
    void read(const GlassfoldWindowSettings &s);

    // Test seam of the open dialog: the chosen file and the 1-based filter index, nothing
    // when cancelled.
    using OpenChoice = GlassfoldFileChoice;
    std::function<std::optional<OpenChoice>(const QString &folder)> openDialog;
    // Test seam of the search dialog: answers it as a user would; false closes it.
    std::function<void(Suchform &)> searchDialog;

private:
    void searchFrom(int from, const QString &notFound);

    GlassfoldWindowParts &m_parts;
    int m_suchPosition = 0;
    bool m_verzeichnisOeffnen = false;
    bool m_ohneDialog = false;
    QString m_zuOeffnen;       // the remembered folder the open command is to list
    QString m_dialogFileName;  // the common dialog's file name of its last use
};
