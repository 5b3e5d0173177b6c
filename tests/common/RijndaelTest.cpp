// The Rijndael class: the AES vectors for the 128-bit block, the 256-bit block against a
// plain textbook Rijndael written here, and the two wrappers with their faults.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <vector>

#include "common/core/CRijndael.h"

namespace {

// Rijndael straight from its description, byte by byte: slow and simple, sharing nothing
// with the table-driven class.
class TextbookRijndael
{
public:
    // Fills the S-box in two steps for each byte: find its multiplicative inverse with mul, then
    // mix that inverse with four rotations of itself and 0x63. For x = 1 the inverse is 1, the
    // rotations give 1 ^ 2 ^ 4 ^ 8 ^ 16 = 0x1F, and 0x1F ^ 0x63 = 0x7C.
    TextbookRijndael()
    {
        for (int x = 0; x < 256; ++x) {
            quint8 inverse = 0;
            // Zero has no inverse, so x = 0 skips the search and keeps 0, which makes its entry
            // 0x63. For other bytes exactly one y matches, so running on after the hit changes
            // nothing.
            for (int y = 1; y < 256 && x != 0; ++y)
                if (mul(quint8(x), quint8(y)) == 1)
                    inverse = quint8(y);
            // The cast cuts off the bits shifted past the eighth, and the right shift brings them
            // back in at the bottom: together an 8-bit rotation to the left.
            quint8 s = inverse;
            for (int r = 1; r <= 4; ++r)
                s ^= quint8((inverse << r) | (inverse >> (8 - r)));
            m_sbox[x] = quint8(s ^ 0x63);
        }
    }

    // Multiplies in the field of 256 elements by shift and add, where adding is XOR. For example
    // mul(0x80, 2) shifts the top bit out and gives 0x1B.
    static quint8 mul(quint8 a, quint8 b)
    {
        quint8 p = 0;
        for (int i = 0; i < 8; ++i) {
            if (b & 1)
                p ^= a;
            // The top bit has to be read before the shift, because the cast back to a byte loses
            // it. It decides whether the product is reduced.
            const bool high = a & 0x80;
            a = quint8(a << 1);
            if (high)
                a ^= 0x1B;
            b >>= 1;
        }
        return p;
    }

    // Encrypts a single block without padding or chaining. nb and nk count 32-bit words, so block
    // must hold at least 4 * nb bytes and key 4 * nk.
    QByteArray encrypt(const QByteArray &block, const QByteArray &key, int nb, int nk) const
    {
        // The longer of block and key sets the rounds: 10 for 4/4, 12 for 6/4, 14 for 8/8. The
        // schedule needs one more round key than that, which makes 44, 78 and 120 words.
        const int nr = std::max(nb, nk) + 6;
        // Key schedule as words of four bytes.
        std::vector<std::array<quint8, 4>> w(size_t(nb * (nr + 1)));
        for (int i = 0; i < nk; ++i)
            for (int r = 0; r < 4; ++r)
                w[size_t(i)][size_t(r)] = quint8(key[4 * i + r]);
        quint8 rcon = 1;
        // Every further word is the word nk places back XOR a form of the word just before it, so
        // the words must be made in ascending order.
        for (int i = nk; i < int(w.size()); ++i) {
            std::array<quint8, 4> t = w[size_t(i - 1)];
            if (i % nk == 0) {
                // The bytes move up one place and pass through the S-box. The braces build a whole
                // new array before the assignment, so all four reads still see the old t.
                t = {m_sbox[t[1]], m_sbox[t[2]], m_sbox[t[3]], m_sbox[t[0]]};
                t[0] ^= rcon;
                // Doubling in the field rather than plain doubling: after 0x80 comes 0x1B, then
                // 0x36, the tenth and last constant a 4/4 schedule uses.
                rcon = mul(rcon, 2);
            } else if (nk > 6 && i % nk == 4) {
                // Keys longer than six words get an extra substitution halfway between two rcon
                // steps, without rotation: with nk = 8 at i = 12, 20, 28 and so on.
                for (quint8 &b : t)
                    b = m_sbox[b];
            }
            for (int r = 0; r < 4; ++r)
                w[size_t(i)][size_t(r)] = w[size_t(i - nk)][size_t(r)] ^ t[size_t(r)];
        }

        std::vector<std::array<quint8, 4>> s(static_cast<size_t>(nb));  // s[column][row]
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                s[size_t(c)][size_t(r)] = quint8(block[4 * c + r]);
        const auto addKey = [&](int round) {
            for (int c = 0; c < nb; ++c)
                for (int r = 0; r < 4; ++r)
                    s[size_t(c)][size_t(r)] ^= w[size_t(round * nb + c)][size_t(r)];
        };
        // Rows 1 to 3 move by 1, 2, 3 columns for blocks of four or six words, but by 1, 3, 4 for
        // eight.
        const int shift[4] = {0, 1, nb == 8 ? 3 : 2, nb == 8 ? 4 : 3};
        addKey(0);
        for (int round = 1; round <= nr; ++round) {
            for (auto &column : s)
                for (quint8 &b : column)
                    b = m_sbox[b];
            // The shift reads from a copy, since columns written early in the loop are sources for
            // later ones. With nb = 8, row 3 of column 6 comes from column (6 + 4) % 8 = 2.
            const auto old = s;
            for (int c = 0; c < nb; ++c)
                for (int r = 1; r < 4; ++r)
                    s[size_t(c)][size_t(r)] = old[size_t((c + shift[r]) % nb)][size_t(r)];
            // The last round leaves out the column mixing.
            if (round != nr) {
                for (auto &col : s) {
                    // Each new byte depends on all four old bytes of its column, so the old column
                    // is kept until the new one is complete.
                    const auto a = col;
                    for (int r = 0; r < 4; ++r)
                        col[size_t(r)] = mul(a[size_t(r)], 2) ^ mul(a[size_t((r + 1) % 4)], 3) ^ a[size_t((r + 2) % 4)]
                                         ^ a[size_t((r + 3) % 4)];
                }
            }
            addKey(round);
        }
        QByteArray out;
        for (const auto &column : s)
            for (quint8 b : column)
                out.append(char(b));
        return out;
    }

private:
    std::array<quint8, 256> m_sbox{};
};

// Test bytes in ascending order: counting(24, 0x80) gives 80, 81 up to 97 in hexadecimal.
QByteArray counting(int n, int from = 0)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(from + i));
    return bytes;
}

}  // namespace

TEST(Rijndael, Fips197AppendixC)
{
    struct Case
    {
        int nk;
        const char *cipher;
    };
    // C.1, C.2, C.3: key 00 01 02 ..., plaintext 00 11 22 ... ff.
    const Case cases[] = {{4, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                          {6, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                          {8, "8ea2b7ca516745bfeafc49904b496089"}};
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    for (const Case &c : cases) {
        CRijndael cipher;
        // Used directly, the class is set up with gentables and then gkey, which takes the block
        // and key lengths in words. The data wrappers further down are called without this.
        cipher.gentables();
        cipher.gkey(4, c.nk, counting(4 * c.nk));
        QByteArray block = plain;
        // Encrypt and Decrypt change the array in place, so the decryption below starts from the
        // ciphertext just checked.
        cipher.Encrypt(block);
        EXPECT_EQ(block.toHex(), QByteArray(c.cipher)) << c.nk;
        cipher.Decrypt(block);
        EXPECT_EQ(block, plain) << c.nk;
    }
}

TEST(Rijndael, WideBlockAgreesWithTheTextbookCipher)
{
    // Block and key of 256 bits, bytes 00 .. 1f each; frozen once checked against the
    // textbook cipher, which checks it again here.
    const QByteArray frozen = "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d";
    const TextbookRijndael textbook;
    CRijndael cipher;
    cipher.gentables();
    cipher.gkey(8, 8, counting(32));
    QByteArray block = counting(32);
    cipher.Encrypt(block);
    EXPECT_EQ(block, textbook.encrypt(counting(32), counting(32), 8, 8));
    EXPECT_EQ(block.toHex(), frozen);
    cipher.Decrypt(block);
    EXPECT_EQ(block, counting(32));

    // The textbook cipher reproduces AES too, so it is a fair judge.
    EXPECT_EQ(textbook.encrypt(QByteArray::fromHex("00112233445566778899aabbccddeeff"), counting(16), 4, 4).toHex(),
              QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    // The 192-bit block between them.
    cipher.gkey(6, 4, counting(16, 0x40));
    // Here block and key differ in length and content, so a mix-up of nb and nk would show. The
    // cipher object is keyed anew without making its tables again.
    QByteArray mid = counting(24, 0x80);
    cipher.Encrypt(mid);
    EXPECT_EQ(mid, textbook.encrypt(counting(24, 0x80), counting(16, 0x40), 6, 4));
}

TEST(Rijndael, DataWrapperLayoutAndRoundTrip)
{
    const TextbookRijndael textbook;
    const QByteArray message = "Hallo";
    const QByteArray password = "kurz";  // padded with zero bytes to 32
    CRijndael cipher;
    const QByteArray sealed = cipher.EncryptData(message, password);
    ASSERT_EQ(sealed.size(), 32);
    // The expected plaintext is the length as four little-endian bytes, the message, then zeros: 4
    // + 5 bytes and 23 zeros for "Hallo".
    QByteArray wrapped = QByteArray::fromHex("05000000") + message;
    wrapped.append(QByteArray(32 - wrapped.size(), '\0'));
    QByteArray key = password;
    key.append(QByteArray(32 - key.size(), '\0'));
    EXPECT_EQ(sealed, textbook.encrypt(wrapped, key, 8, 8));
    EXPECT_EQ(cipher.DecryptData(sealed, password), message);

    // 28 bytes fill one block exactly, 29 need a second; equal blocks give equal blocks.
    EXPECT_EQ(cipher.EncryptData(QByteArray(28, 'x'), password).size(), 32);
    // 60 bytes and the 4 of the length fill exactly two blocks.
    const QByteArray two = cipher.EncryptData(QByteArray(60, 'x'), password);
    ASSERT_EQ(two.size(), 64);
    EXPECT_EQ(cipher.DecryptData(two, password), QByteArray(60, 'x'));
    // Only the first 32 password bytes count.
    EXPECT_EQ(cipher.EncryptData(message, QByteArray(32, 'k') + "rest"), cipher.EncryptData(message, QByteArray(32, 'k')));
}

TEST(Rijndael, FaultsGiveEmptyResults)
{
    CRijndael cipher;
    const QByteArray password = "geheim";
    EXPECT_TRUE(cipher.EncryptData(QByteArray(""), password).isEmpty());  // an empty message
    EXPECT_TRUE(cipher.EncryptData(QByteArray(), password).isEmpty());    // no array at all
    EXPECT_TRUE(cipher.EncryptData("x", QByteArray()).isEmpty());
    EXPECT_TRUE(cipher.DecryptData(QByteArray(), password).isEmpty());
    EXPECT_TRUE(cipher.DecryptData(QByteArray(33, 'a'), password).isEmpty());
    EXPECT_TRUE(cipher.DecryptData(QByteArray(""), password).isEmpty());

    // A block that decrypts to a negative length, and one to a length past its end.
    for (const quint32 length : {0xFFFFFFF0u, 0x80000000u, 29u, 0u}) {
        QByteArray block(32, '\0');
        // Lowest byte first, as the wrapper stores it: 29 becomes 1D 00 00 00. It is the smallest
        // length too long for one block, which has room for 28 bytes after the length.
        for (int i = 0; i < 4; ++i)
            block[i] = char(length >> (8 * i));
        // EncryptData would write the true length, so these blocks are encrypted with the bare
        // cipher.
        CRijndael raw;
        raw.gentables();
        // The key is padded just as the wrapper pads it. Otherwise DecryptData would see other
        // bytes than the length under test, and its empty result would prove nothing.
        QByteArray key = password;
        key.append(QByteArray(32 - key.size(), '\0'));
        raw.gkey(8, 8, key);
        raw.Encrypt(block);
        EXPECT_TRUE(cipher.DecryptData(block, password).isEmpty()) << length;
    }
    // Another key: the length it decrypts to does not fit.
    const QByteArray sealed = cipher.EncryptData("Nachricht", password);
    EXPECT_TRUE(cipher.DecryptData(sealed, "anders").isEmpty());
}

TEST(Rijndael, TextWrappers)
{
    CRijndael cipher;
    const QString key = QStringLiteral("Schlüssel");
    struct Case
    {
        int characters;
        int digits;
    };
    // Each character takes two bytes beside the four of the length: 14 characters make 32 bytes,
    // one block or 64 digits, while 15 make 34 bytes and need a second block.
    for (const Case c : {Case{1, 64}, Case{14, 64}, Case{15, 128}, Case{30, 128}, Case{31, 192}}) {
        const QString text(c.characters, QChar(u'ä'));
        const QString hex = cipher.JustCrypter(text, key);
        EXPECT_EQ(hex.size(), c.digits) << c.characters;
        EXPECT_EQ(hex, hex.toUpper());
        EXPECT_EQ(cipher.JustDécrypter(hex, key), text) << c.characters;
        EXPECT_EQ(cipher.JustDécrypter(hex.toLower(), key), text) << c.characters;
    }
    // The text includes a character made of two UTF-16 units. An empty key works here, unlike the
    // empty password given to EncryptData.
    const QString mixed = QStringLiteral("Grüße, 🌄 & \"Zitat\"");
    EXPECT_EQ(cipher.JustDécrypter(cipher.JustCrypter(mixed, QString()), QString()), mixed);

    // Keys that agree in their first 16 characters encrypt alike.
    const QString k16 = QStringLiteral("0123456789abcdef");
    EXPECT_EQ(cipher.JustCrypter(QStringLiteral("Text"), k16 + QStringLiteral("X")),
              cipher.JustCrypter(QStringLiteral("Text"), k16 + QStringLiteral("Y")));
    EXPECT_NE(cipher.JustCrypter(QStringLiteral("Text"), k16), cipher.JustCrypter(QStringLiteral("Text"), QStringLiteral("0123")));

    EXPECT_EQ(cipher.JustCrypter(QString(), key), QString());
    const QString hex = cipher.JustCrypter(QStringLiteral("Text"), key);
    EXPECT_EQ(cipher.JustDécrypter(hex.left(63), key), QString());                     // odd
    // Two characters replace two, so the length stays valid and only the digits can be the reason
    // for the refusal.
    EXPECT_EQ(cipher.JustDécrypter(QStringLiteral("G0") + hex.mid(2), key), QString());  // not hexadecimal
    EXPECT_EQ(cipher.JustDécrypter(QStringLiteral(" 1") + hex.mid(2), key), QString());
    EXPECT_EQ(cipher.JustDécrypter(hex, QStringLiteral("falsch")), QString());
    EXPECT_EQ(cipher.JustDécrypter(QString(), key), QString());
}
