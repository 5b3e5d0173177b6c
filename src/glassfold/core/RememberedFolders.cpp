#include "glassfold/core/RememberedFolders.h"

namespace RememberedFolders {

void remember(Captions &c, const QString &folder)
{
    for (QString &caption : c) {
        if (caption == folder)
            caption.clear();
    }
    // One pass: a run of two or more empty entries is not closed completely.
    for (int i = 0; i < Count - 1; ++i) {
        if (c[size_t(i)].isEmpty() && !c[size_t(i + 1)].isEmpty()) {
            for (int j = i; j < Count - 1; ++j)
                c[size_t(j)] = c[size_t(j + 1)];
        }
    }
    for (int i = Count - 1; i >= 1; --i)
        c[size_t(i)] = c[size_t(i - 1)];
    c[0] = folder;
}

}  // namespace RememberedFolders
