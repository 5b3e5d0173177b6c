#pragma once
#include <QString>
#include <memory>

#include "controls/CaptionTextBox.h"

// A text box's phrases kept in a phrase list file ("*.dat" in the program folder).
class PhraseListSource : public PhraseSource
{
public:
    explicit PhraseListSource(const QString &path) : m_path(path) {}
    static std::unique_ptr<PhraseSource> file(const QString &path) { return std::make_unique<PhraseListSource>(path); }

    bool read(QStringList *phrases, QString *error) override;
    bool add(const QString &text, bool *added, QString *error) override;

private:
    QString m_path;
};
