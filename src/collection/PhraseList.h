#pragma once
#include <QString>
#include <QStringList>

#include "platform/AtomicSave.h"

// The phrase list of a text box (a "*.dat" file): one phrase a line, CR LF, through the
// list-file codec.
// A "|" in a line is no part of the phrase.
namespace PhraseList {

struct ReadResult {
    bool ok = false;  // a missing file reads as an empty list
    QString error;
    QStringList phrases;  // without "|", empty lines and repeats, in file order
};

QString phraseOf(const QString &line);
ReadResult read(const QString &path);

// Appends text as a new line unless it is empty (blanks only) or already a phrase.
// A file that exists but cannot be read is left alone. added tells whether a line was
// written.
AtomicSave::Result append(const QString &path, const QString &text, bool *added = nullptr);

}  // namespace PhraseList
