/*
 * Scrambles text by XOR with a repeating key and writes each byte as three decimal digits. The
 * same XOR restores it, so encoding and decoding must start with a fresh cursor and the same key.
 * Both directions work on Windows-1252 bytes, not on Unicode characters.
 */
#include "common/core/modDesktop3.h"
#include "platform/Cp1252.h"
#include "platform/SettingsStore.h"

namespace {

// Walks the key from its last character backwards, starting over at the end.
class KeyCursor
{
public:
    explicit KeyCursor(const QByteArray &key) : m_key(key) {}
    unsigned char next()
    {
        if (m_key.isEmpty())
            return 0;
        // Starting from 0, the first call wraps to the last character: key "AB" yields B, A, B, A.
        if (--m_pos < 1)
            m_pos = m_key.size();
        return static_cast<unsigned char>(m_key.at(m_pos - 1));
    }

private:
    QByteArray m_key;
    qsizetype m_pos = 0;
};

bool allDigits(QStringView group)
{
    // The loop below would accept an empty group as a number.
    if (group.isEmpty())
        return false;
    for (QChar c : group) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

}  // namespace

namespace modDesktop3 {

QString ScrambleKey(const SettingsStore &settings)
{
    const QString key = settings.value(ScrambleKeySetting, DefaultScrambleKey);
    return key.isEmpty() ? DefaultScrambleKey : key;
}

QString ScrambleText(const QString &Text, const QString &Key, bool Encode)
{
    KeyCursor key(Cp1252::encode(Key));
    if (Encode) {
        const QByteArray bytes = Cp1252::encode(Text);
        QString out;
        out.reserve(bytes.size() * 3);
        for (char b : bytes) {
            // With key "AB", the text "A" gives 65 ^ 66 = 3, written "003". The cast keeps bytes
            // above 127 from turning negative.
            const int v = static_cast<unsigned char>(b) ^ key.next();
            out += QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
        }
        return out;
    }
    QByteArray bytes;
    for (qsizetype i = 0; i < Text.size(); i += 3) {
        const QStringView group = QStringView(Text).mid(i, 3);
        // Taken before the checks, so a skipped group still uses up its key byte and the later
        // groups stay in step.
        const unsigned char k = key.next();
        // Groups that ScrambleText never writes (not a number, above 255) give nothing.
        if (!allDigits(group))
            continue;
        const int v = group.toInt() ^ k;
        // The key byte is below 256, so it cannot bring a larger group back into range.
        if (v > 255)
            continue;
        bytes.append(char(v));
    }
    return Cp1252::decode(bytes);
}

}  // namespace modDesktop3
