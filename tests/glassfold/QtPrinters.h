#pragma once
#include <QString>
#include <QVariant>
#include <ostream>

#include "TestSupport.h"

// Readable gtest messages for the reader's values; control characters shown as \xNN.
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    if (!v.isValid()) {
        *os << "(empty)";
        return;
    }
    if (v.typeId() != QMetaType::QString) {
        *os << v.typeName() << ' ' << v.toString().toStdString();
        return;
    }
    *os << '"';
    for (QChar c : v.toString()) {
        if (c.unicode() < 0x20)
            *os << "\\x" << std::hex << int(c.unicode()) << std::dec;
        else
            *os << QString(c).toStdString();
    }
    *os << '"';
}
