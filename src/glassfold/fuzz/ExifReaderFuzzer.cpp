// Load and Tag over arbitrary bytes, through a real file path as the windows use them,
// plus the table fills and value formatting on whatever comes out.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#include "glassfold/core/ExifFullTable.h"
#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifShortTable.h"
#include "glassfold/core/ExifWords.h"

namespace {

int memoryFile()
{
    static const int fd = [] {
        const int f = memfd_create("exif-fuzz", 0);
        if (f < 0)
            std::abort();
        return f;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int fd = memoryFile();
    if (ftruncate(fd, 0) != 0 || (size > 0 && pwrite(fd, data, size, 0) != ssize_t(size)))
        std::abort();
    const QString folder = QStringLiteral("/proc/self/fd/");
    const QString name = QString::number(fd);

    ExifReader reader;
    reader.Load(folder + name);
    bool ok = false;
    reader.Tag(0, &ok);
    for (const ExifEntry &e : reader.records()) {
        const QString text = ExifWords::valueText(reader.Tag(e.Tag, &ok));
        ExifWords::fNumberText(text);
        ExifWords::exposureProgramWord(text);
        ExifWords::meteringModeWord(text);
        reader.MakerNoteTag(e.Tag);
    }
    // A second load on the same object appends a second set.
    reader.Load();

    ExifShortTable::rows(folder + name);
    ExifFullTable::rows(folder, name);
    return 0;
}
