/*
 * Asks for a folder and appends a missing "/", leaving "" and the root "/" as they are.
 */
#include "lensdeck/ui/modLensdeck1.h"

#include "common/ui/modOrdner.h"

namespace modLensdeck1 {

QString ChooseFolder(const QString &title, const QString &startFolder)
{
    const QString folder = modOrdner::BrowseForFolder(title, startFolder);
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

}  // namespace modLensdeck1
