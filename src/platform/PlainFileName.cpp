/*
 * Tests names character by character through one template that serves both UTF-16 and Latin-1
 * text; the listable check adds the ban on control characters.
 */
#include "platform/PlainFileName.h"

namespace {

char16_t code(QChar c)
{
    return c.unicode();
}

// Goes through unsigned char because char may be signed: 0xE4 would otherwise widen to 0xFFE4.
char16_t code(char c)
{
    return static_cast<unsigned char>(c);
}

template <class Name>
bool plain(Name name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const auto c : name) {
        const char16_t u = code(c);
        if (u == u'/' || u == u'\\' || u == 0)
            return false;
    }
    return true;
}

}  // namespace

bool isPlainFileName(QStringView name)
{
    return plain(name);
}

bool isPlainFileName(QLatin1String name)
{
    return plain(name);
}

bool isListableFileName(QStringView name)
{
    if (!plain(name))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < u' ')
            return false;
    }
    return true;
}
