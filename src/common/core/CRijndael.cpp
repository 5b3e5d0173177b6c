/*
 * Encrypts and decrypts bytes and texts with Rijndael, using blocks and keys of 32 bytes. The text
 * functions convert between strings, UTF-16 bytes and hex digits, the data functions add or remove
 * a length and padding, and crypt() transforms one block. Before any block is handled,
 * prepareKey() builds the tables and then the round keys, in that order, because the key schedule
 * reads the S-box. Tables and round keys live in the object, so each data call that gets as far as
 * prepareKey() replaces the previous key.
 */
#include "common/core/CRijndael.h"

#include <algorithm>

namespace {

quint32 rotl(quint32 x, int n)
{
    // Shifting a 32-bit value by 32 is undefined in C++, so 0 is handled apart.
    return n == 0 ? x : (x << n) | (x >> (32 - n));
}

// The first byte goes lowest whatever the machine's byte order; unpack() is the exact reverse.
quint32 pack(const quint8 *b)
{
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

void unpack(quint32 a, quint8 *b)
{
    b[0] = quint8(a);
    b[1] = quint8(a >> 8);
    b[2] = quint8(a >> 16);
    b[3] = quint8(a >> 24);
}

// Multiplies by 2 in GF(2^8). When the top bit falls out, 0x1B brings the result back into the
// field: 0x80 becomes 0x1B.
quint8 xtime(quint8 a)
{
    return quint8((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Low byte first and no byte order mark, the order in which JustDécrypter() joins the bytes again.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Must equal four times the nb that prepareKey() passes to gkey(), here 4 * 8.
constexpr int BlockBytes = 32;

}  // namespace

CRijndael::CRijndael() = default;

void CRijndael::gentables()
{
    // Powers and logarithms of the generator 3 in GF(2^8).
    m_ltab[0] = 0;
    m_ptab[0] = 1;
    m_ltab[1] = 0;
    m_ptab[1] = 3;
    m_ltab[3] = 1;
    for (int i = 2; i < 256; ++i) {
        // Times 3 is the value XOR its double: 3 ^ 6 = 5, so power 2 is 5 and the logarithm of 5
        // is 2.
        m_ptab[size_t(i)] = quint8(m_ptab[size_t(i - 1)] ^ xtime(m_ptab[size_t(i - 1)]));
        m_ltab[m_ptab[size_t(i)]] = quint8(i);
    }
    const auto mul = [this](quint8 a, quint8 b) -> quint8 {
        // Zero has no logarithm. Otherwise the logarithms are added: for 3 times 3, 1 + 1 = 2, and
        // power 2 is 5.
        if (a == 0 || b == 0)
            return 0;
        return m_ptab[(m_ltab[a] + m_ltab[b]) % 255];
    };

    // S-box: the multiplicative inverse, then the affine map with 0x63.
    m_fbsub[0] = 0x63;
    m_rbsub[0x63] = 0;
    for (int i = 1; i < 256; ++i) {
        const quint8 y = m_ptab[size_t(255 - m_ltab[size_t(i)])];
        quint8 b = y;
        quint8 x = y;
        // XORs the inverse with its four left rotations. For i = 1 that is 1 ^ 2 ^ 4 ^ 8 ^ 16 =
        // 0x1F, and with 0x63 the entry becomes 0x7C.
        for (int r = 0; r < 4; ++r) {
            b = quint8((b << 1) | (b >> 7));
            x ^= b;
        }
        x ^= 0x63;
        m_fbsub[size_t(i)] = x;
        m_rbsub[x] = quint8(i);
    }

    quint8 y = 1;
    for (quint8 &rc : m_rco) {
        rc = y;
        y = xtime(y);
    }

    // Round tables: MixColumns of one S-box output, and InvMixColumns of one inverse one,
    // row 0 in the lowest byte.
    for (int i = 0; i < 256; ++i) {
        // One lookup thus does the S-box and the column mixing for a byte; crypt() rotates the
        // result for rows 1 to 3. For i = 0 the bytes are C6, 63, 63, A5.
        const quint8 s = m_fbsub[size_t(i)];
        const quint8 f[4] = {xtime(s), s, s, quint8(xtime(s) ^ s)};
        m_ftable[size_t(i)] = pack(f);
        const quint8 r = m_rbsub[size_t(i)];
        const quint8 v[4] = {mul(r, 14), mul(r, 9), mul(r, 13), mul(r, 11)};
        m_rtable[size_t(i)] = pack(v);
    }
    m_tables = true;
    // Fresh tables drop any earlier key, so crypt() does nothing until gkey() has run again.
    m_keyed = false;
}

// Sizes count 32-bit words. Unsuitable sizes, a short key or missing tables make it return without
// changing anything.
void CRijndael::gkey(int nb, int nk, const QByteArray &key)
{
    const auto valid = [](int n) { return n == 4 || n == 6 || n == 8; };
    if (!m_tables || !valid(nb) || !valid(nk) || key.size() < 4 * nk)
        return;
    m_nb = nb;
    m_nk = nk;
    m_nr = std::max(nb, nk) + 6;

    // Row shifts, which are wider for blocks of 8 words. There column 0 takes rows 1 to 3 from
    // columns 1, 3 and 4, and from 7, 5 and 4 when decrypting.
    const int c1 = 1;
    const int c2 = nb < 8 ? 2 : 3;
    const int c3 = nb < 8 ? 3 : 4;
    for (int m = 0, j = 0; j < nb; ++j, m += 3) {
        m_fi[size_t(m)] = (j + c1) % nb;
        m_fi[size_t(m + 1)] = (j + c2) % nb;
        m_fi[size_t(m + 2)] = (j + c3) % nb;
        m_ri[size_t(m)] = (nb + j - c1) % nb;
        m_ri[size_t(m + 1)] = (nb + j - c2) % nb;
        m_ri[size_t(m + 2)] = (nb + j - c3) % nb;
    }

    const auto subWord = [this](quint32 w) {
        quint8 b[4];
        unpack(w, b);
        for (quint8 &x : b)
            x = m_fbsub[x];
        return pack(b);
    };

    // One round key for the start and one per round: 8 * 15 = 120 words for 8-word blocks and
    // keys.
    const int n = nb * (m_nr + 1);
    const auto *bytes = reinterpret_cast<const quint8 *>(key.constData());
    for (int i = 0; i < nk; ++i)
        m_fkey[size_t(i)] = pack(bytes + 4 * i);
    for (int i = nk; i < n; ++i) {
        quint32 t = m_fkey[size_t(i - 1)];
        // With the low byte first, rotating left by 24 moves each byte down one place. For 8-word
        // keys, word 8 gets rotation, S-box and constant, while word 12 gets only the S-box.
        if (i % nk == 0)
            t = subWord(rotl(t, 24)) ^ m_rco[size_t(i / nk - 1)];
        else if (nk > 6 && i % nk == 4)
            t = subWord(t);
        m_fkey[size_t(i)] = m_fkey[size_t(i - nk)] ^ t;
    }

    // The equivalent inverse cipher: round keys in reverse order, InvMixColumns on all
    // but the first and the last.
    const auto invMix = [this](quint32 w) {
        quint8 b[4];
        unpack(w, b);
        const auto mul = [this](quint8 a, quint8 c) -> quint8 {
            return a == 0 ? 0 : m_ptab[(m_ltab[a] + m_ltab[c]) % 255];
        };
        const quint8 m[4] = {
            quint8(mul(b[0], 14) ^ mul(b[1], 11) ^ mul(b[2], 13) ^ mul(b[3], 9)),
            quint8(mul(b[0], 9) ^ mul(b[1], 14) ^ mul(b[2], 11) ^ mul(b[3], 13)),
            quint8(mul(b[0], 13) ^ mul(b[1], 9) ^ mul(b[2], 14) ^ mul(b[3], 11)),
            quint8(mul(b[0], 11) ^ mul(b[1], 13) ^ mul(b[2], 9) ^ mul(b[3], 14)),
        };
        return pack(m);
    };
    // With 120 words, words 0 to 7 go to 112 to 119, 8 to 15 go mixed to 104 to 111, and 112 to
    // 119 go to 0 to 7. The order inside a round key stays, which lets crypt() use the same steps
    // both ways.
    for (int j = 0; j < nb; ++j)
        m_rkey[size_t(j + n - nb)] = m_fkey[size_t(j)];
    for (int i = nb; i < n - nb; i += nb) {
        const int k = n - nb - i;
        for (int j = 0; j < nb; ++j)
            m_rkey[size_t(k + j)] = invMix(m_fkey[size_t(i + j)]);
    }
    for (int j = n - nb; j < n; ++j)
        m_rkey[size_t(j - n + nb)] = m_fkey[size_t(j)];
    m_keyed = true;
}

// Works in place on the first block of the buffer; without a key or with too few bytes it leaves
// the buffer as it is.
void CRijndael::crypt(QByteArray &buff, bool forward) const
{
    if (!m_keyed || buff.size() < 4 * m_nb)
        return;
    const auto &key = forward ? m_fkey : m_rkey;
    const auto &table = forward ? m_ftable : m_rtable;
    const auto &sbox = forward ? m_fbsub : m_rbsub;
    const auto &idx = forward ? m_fi : m_ri;

    auto *bytes = reinterpret_cast<quint8 *>(buff.data());
    std::array<quint32, 8> a{}, b{};
    for (int j = 0; j < m_nb; ++j)
        a[size_t(j)] = pack(bytes + 4 * j) ^ key[size_t(j)];

    // Runs on through the round keys, since the first nb words were used above.
    int k = m_nb;
    for (int round = 1; round < m_nr; ++round) {
        for (int m = 0, j = 0; j < m_nb; ++j, m += 3) {
            b[size_t(j)] = key[size_t(k++)] ^ table[a[size_t(j)] & 0xFF]
                           ^ rotl(table[(a[size_t(idx[size_t(m)])] >> 8) & 0xFF], 8)
                           ^ rotl(table[(a[size_t(idx[size_t(m + 1)])] >> 16) & 0xFF], 16)
                           ^ rotl(table[a[size_t(idx[size_t(m + 2)])] >> 24], 24);
        }
        // New columns are collected in b because each one still reads several old columns of a.
        a = b;
    }
    // The last round: S-box and row shifts, no column mixing.
    for (int m = 0, j = 0; j < m_nb; ++j, m += 3) {
        const quint8 y[4] = {sbox[a[size_t(j)] & 0xFF], sbox[(a[size_t(idx[size_t(m)])] >> 8) & 0xFF],
                             sbox[(a[size_t(idx[size_t(m + 1)])] >> 16) & 0xFF], sbox[a[size_t(idx[size_t(m + 2)])] >> 24]};
        b[size_t(j)] = key[size_t(k++)] ^ pack(y);
    }
    for (int j = 0; j < m_nb; ++j)
        unpack(b[size_t(j)], bytes + 4 * j);
}

void CRijndael::Encrypt(QByteArray &buff) const
{
    crypt(buff, true);
}

void CRijndael::Decrypt(QByteArray &buff) const
{
    crypt(buff, false);
}

// Brings the password to exactly 32 bytes: longer ones are cut, shorter ones filled with zero
// bytes.
void CRijndael::prepareKey(const QByteArray &password)
{
    QByteArray key = password.left(32);
    key.append(QByteArray(32 - key.size(), '\0'));
    gentables();
    gkey(8, 8, key);
}

QByteArray CRijndael::EncryptData(const QByteArray &bytMessage, const QByteArray &bytPassword)
{
    if (bytMessage.isEmpty() || bytPassword.isNull())
        return {};
    prepareKey(bytPassword);
    const qint64 length = bytMessage.size();
    // Rounds message plus 4 length bytes up to whole blocks: 28 bytes give 32, 29 give 64.
    const qint64 total = (length + 4 + BlockBytes - 1) / BlockBytes * BlockBytes;
    QByteArray data(qsizetype(total), '\0');
    // The length goes in front because the zero padding alone would not show where the message
    // ends.
    unpack(quint32(length), reinterpret_cast<quint8 *>(data.data()));
    std::copy(bytMessage.cbegin(), bytMessage.cend(), data.begin() + 4);
    for (qsizetype at = 0; at < data.size(); at += BlockBytes) {
        QByteArray block = data.mid(at, BlockBytes);
        Encrypt(block);
        std::copy(block.cbegin(), block.cend(), data.begin() + at);
    }
    return data;
}

QByteArray CRijndael::DecryptData(const QByteArray &bytIn, const QByteArray &bytPassword)
{
    // An empty password is accepted, a null one is not.
    if (bytIn.isEmpty() || bytPassword.isNull() || bytIn.size() % BlockBytes != 0)
        return {};
    prepareKey(bytPassword);
    QByteArray data = bytIn;
    for (qsizetype at = 0; at < data.size(); at += BlockBytes) {
        QByteArray block = data.mid(at, BlockBytes);
        Decrypt(block);
        std::copy(block.cbegin(), block.cend(), data.begin() + at);
    }
    const auto length = qint32(pack(reinterpret_cast<const quint8 *>(data.constData())));
    // Another key decrypts to a length that does not fit, negative ones included.
    if (length <= 0 || length > data.size() - 4)
        return {};
    return data.mid(4, length);
}

QString CRijndael::JustCrypter(const QString &Texte, const QString &Clé)
{
    QByteArray key = utf16le(Clé);
    if (key.isNull())
        key = QByteArray("");  // an empty key text is a key of zero bytes, not no key
    return QString::fromLatin1(EncryptData(utf16le(Texte), key).toHex().toUpper());
}

// Takes hex digits in either case; an odd count or any other character gives an empty text.
QString CRijndael::JustDécrypter(const QString &TexteCrypté, const QString &Clé)
{
    if (TexteCrypté.size() % 2 != 0)
        return {};
    QByteArray bytes;
    bytes.reserve(TexteCrypté.size() / 2);
    for (qsizetype i = 0; i + 1 < TexteCrypté.size(); i += 2) {
        const int high = hexDigit(TexteCrypté[i]);
        const int low = hexDigit(TexteCrypté[i + 1]);
        if (high < 0 || low < 0)
            return {};
        bytes.append(char(high * 16 + low));
    }
    QByteArray key = utf16le(Clé);
    if (key.isNull())
        key = QByteArray("");
    const QByteArray plain = DecryptData(bytes, key);
    QString text;
    text.reserve(plain.size() / 2);
    // The quint8 casts keep bytes from 0x80 up from turning negative where char is signed.
    for (qsizetype i = 0; i + 1 < plain.size(); i += 2)
        text.append(QChar(char16_t(quint8(plain[i]) | (quint8(plain[i + 1]) << 8))));
    return text;
}
