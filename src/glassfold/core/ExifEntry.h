#pragma once
#include <QVariant>
#include <QtGlobal>

// One directory entry as the EXIF reader keeps it. Value is empty (invalid), a whole
// number (qint64) or a text, already rendered when the entry was read.
struct ExifEntry
{
    qint32 Tag = 0;
    bool IsMakerNote = false;
    qint32 Type = 0;
    qint32 Count = 0;
    qint32 Offset = 0;  // set only where the value lies outside the entry
    QVariant Value;
};
