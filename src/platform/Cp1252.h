#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, with our own table so that it does not depend on how Qt was built.
// The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 code points of the same value, so every byte survives a decode/encode round trip.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
// Characters outside the code page become '?', as the Windows conversion does.
QByteArray encode(QStringView text);
char16_t toUnicode(unsigned char byte);
// -1 when the character has no byte in the code page.
int fromUnicode(char16_t ch);

}  // namespace Cp1252
