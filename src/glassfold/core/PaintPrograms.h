#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The 20 paint-program slots: each caption is a program path or "leer" for a free slot.
namespace PaintPrograms {

inline const QString Free = QStringLiteral("leer");

// The first free slot (1 to 20) of the captions (index 0 is slot 1); nothing when all
// are taken.
std::optional<int> firstFree(const QStringList &captions);
// The slot number an answer of the remove box names: its leading number rounded to the
// nearest whole number, halves to even; nothing when it names no slot 1 to 20.
std::optional<int> slotFromAnswer(const QString &answer);
// The program path of a caption: trailing blanks trimmed.
QString programPath(const QString &caption);

}  // namespace PaintPrograms
