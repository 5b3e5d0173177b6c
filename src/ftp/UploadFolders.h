#pragma once
#include <QString>

#include "platform/ProgramFolder.h"

// The files Lensdeck and Skyferry share in the program folder: the upload queue that
// Lensdeck fills and Skyferry empties, and Skyferry's log that Lensdeck shows.
namespace UploadFolders {

// "PhotoTemp/" in the program folder, with "/". Lensdeck creates it; Skyferry never does.
inline QString queuePath() { return ProgramFolder::path() + QStringLiteral("PhotoTemp/"); }

inline QString logPath() { return ProgramFolder::path() + QStringLiteral("FTP-Upload.log"); }

}  // namespace UploadFolders
