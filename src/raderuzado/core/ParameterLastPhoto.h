#pragma once
#include <QString>

#include "raderuzado/core/ParameterRecord.h"

// The parameter editor's "Daten vom letzten Foto", its rename button and its place hint.
namespace ParameterLastPhoto {

inline const QString RenameTitle = QStringLiteral("Datei umbenennen");
inline const QString RenameErrorTitle = QStringLiteral("frmParameter_cmdUmbenennen_Click");
inline const QString PlaceHintTitle = QStringLiteral("Programmhinweis");

// The boxes after the values kept from the last photo came back: focus field, focus mode,
// line, photographer, place and station always; a coordinate only into an empty box; the
// metering mode only over exactly "Andere". Then the exposure program and mode get their
// short wording.
ParameterRecord::Boxes apply(ParameterRecord::Boxes boxes, const ParameterRecord::LastPhoto &kept);
// "blende", then "manuell", then "zeit" in the text (any case) give "Blende", "Manuell",
// "Zeit"; each test looks at the text the one before left.
QString tidyProgram(const QString &text);
// "auto", then "manuell" give "Auto", "Manuell", tested the same way.
QString tidyExposureMode(const QString &text);

// The success notice of the rename.
QString renamedNotice(const QString &oldName, const QString &newName);
// The hint of the button beside OK: when to fill the place box.
QString placeHint();

}  // namespace ParameterLastPhoto
