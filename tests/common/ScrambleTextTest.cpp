#include <gtest/gtest.h>

#include "common/core/modDesktop3.h"
#include "platform/Cp1252.h"
#include "platform/SettingsStore.h"
#include "fakes/MemorySettingsStore.h"

using namespace modDesktop3;

namespace {
const QString Key = QStringLiteral("ABCDEFGHIJK");  // codes 65..75, used from "K" backwards
}

TEST(ScrambleText, ByteExact)
{
    const struct {
        QString plain;
        const char *scrambled;
    } cases[] = {
        {QString(), ""},
        {QStringLiteral("A"), "010"},  // 'A' 65 XOR 'K' 75
        {QStringLiteral("K"), "000"},  // a character equal to its key character
        {QStringLiteral("Passwort"), "027043058059048041055048"},
        // Windows-1252 codes, not Unicode: ü 252, ß 223, € 128.
        {QStringLiteral("Grüße €"), "012056181151034102197"},
        // The twelfth character takes the last key character again.
        {QStringLiteral("KJIHGFEDCBAK"), "000000000000000000000000000000000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ScrambleText(c.plain, Key, true), QString::fromLatin1(c.scrambled)) << c.scrambled;
        EXPECT_EQ(ScrambleText(QString::fromLatin1(c.scrambled), Key, false), c.plain) << c.scrambled;
    }
}

TEST(ScrambleText, RoundTripOfEverySingleByteCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString every = Cp1252::decode(all);
    for (const QString &key : {Key, DefaultScrambleKey, QStringLiteral("x"), QStringLiteral("Schlüssel€")}) {
        const QString scrambled = ScrambleText(every, key, true);
        EXPECT_EQ(scrambled.size(), 3 * 256);
        EXPECT_EQ(ScrambleText(scrambled, key, false), every) << key.toStdString();
    }
}

TEST(ScrambleText, UnscramblingOddInput)
{
    const struct {
        const char *scrambled;
        QString plain;
    } cases[] = {
        // A shorter last group is read as a number too: 7 XOR 'J' 74 = 77 'M'.
        {"0107", QStringLiteral("AM")},
        {"01077", QStringLiteral("A\u0007")},
        // Groups ScrambleText never writes give nothing; the key still moves on.
        {"abc010", QStringLiteral("@")},  // 10 XOR 'J' 74 = 64
        {"999010", QStringLiteral("@")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScrambleText(QString::fromLatin1(c.scrambled), Key, false), c.plain) << c.scrambled;
    // A character outside the code page is scrambled as "?", as the code page conversion gives.
    EXPECT_EQ(ScrambleText(ScrambleText(QStringLiteral("a\u4E2Db"), Key, true), Key, false), QStringLiteral("a?b"));
}

TEST(ScrambleText, KeyIsASettingWithTheBuiltInDefault)
{
    EXPECT_EQ(DefaultScrambleKey.size(), 11);
    for (QChar c : DefaultScrambleKey)
        EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127);

    MemorySettingsStore settings(QStringLiteral("Lensdeck"));
    EXPECT_EQ(ScrambleKey(settings), DefaultScrambleKey);
    settings.setValue(ScrambleKeySetting, QString());
    EXPECT_EQ(ScrambleKey(settings), DefaultScrambleKey);
    settings.setValue(ScrambleKeySetting, QStringLiteral("EigenerKey1"));
    EXPECT_EQ(ScrambleKey(settings), QStringLiteral("EigenerKey1"));
    // The uploader reads the same title's value, so both sides agree.
    MemorySettingsStore reader(QStringLiteral("Lensdeck"));
    const QString stored = ScrambleText(QStringLiteral("geheim"), ScrambleKey(settings), true);
    EXPECT_EQ(ScrambleText(stored, ScrambleKey(reader), false), QStringLiteral("geheim"));
    MemorySettingsStore::clearAll();

    // The default key itself, scrambled with itself, is all zeros.
    EXPECT_EQ(ScrambleText(QStringLiteral("2nH&8qT%4zW"), DefaultScrambleKey, true), QString(33, u'0'));
}
