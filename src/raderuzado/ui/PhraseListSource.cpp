/*
 * Adapts the phrase list file's functions to the interface a text box uses, turning their result
 * objects into a bool and an error text.
 */
#include "raderuzado/ui/PhraseListSource.h"

#include "collection/PhraseList.h"

bool PhraseListSource::read(QStringList *phrases, QString *error)
{
    PhraseList::ReadResult r = PhraseList::read(m_path);
    *phrases = std::move(r.phrases);
    *error = r.error;
    return r.ok;
}

bool PhraseListSource::add(const QString &text, bool *added, QString *error)
{
    const AtomicSave::Result r = PhraseList::append(m_path, text, added);
    *error = r.error;
    return bool(r);
}
