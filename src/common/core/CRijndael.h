#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// The Rijndael block cipher with blocks and keys of 128, 192 or 256 bits (AES is the
// 128-bit block), and two wrappers: a byte array encrypted with a password, and a text
// encrypted with a key text into hexadecimal digits. The wrappers use a 256-bit block and
// a 256-bit key, so they are not AES; each block is encrypted on its own (no chaining).
// Nothing in the suite keeps secrets with it.
//
// Wrapped layout before encryption: the message length L (4 bytes, little-endian, signed),
// the message, zero bytes up to the next multiple of 32.
class CRijndael
{
public:
    CRijndael();

    // Builds the field and round tables; must run before gkey.
    void gentables();
    // nb, nk: block and key length in 32-bit words (4, 6 or 8); the first 4 x nk bytes of
    // key are expanded into both schedules. Other lengths, or a shorter key, change nothing.
    void gkey(int nb, int nk, const QByteArray &key);
    // The first 4 x Nb bytes of buff in place, with the last key set. A shorter buffer is
    // left alone.
    void Encrypt(QByteArray &buff) const;
    void Decrypt(QByteArray &buff) const;

    // A null array (never filled) or an empty message gives an empty result; the password's
    // first 32 bytes make the key, missing bytes are zero.
    QByteArray EncryptData(const QByteArray &bytMessage, const QByteArray &bytPassword);
    // An empty result when the input is not whole blocks, or when the length it decrypts
    // to does not fit (another key, for instance).
    QByteArray DecryptData(const QByteArray &bytIn, const QByteArray &bytPassword);

    // Texts as UTF-16 little-endian bytes; the result is upper-case hexadecimal, two digits
    // a byte. An empty text gives "".
    QString JustCrypter(const QString &Texte, const QString &Clé);
    // Odd or non-hexadecimal text, or a wrong key, gives "".
    QString JustDécrypter(const QString &TexteCrypté, const QString &Clé);

private:
    static constexpr int MaxSchedule = 120;

    void prepareKey(const QByteArray &password);
    void crypt(QByteArray &buff, bool forward) const;

    std::array<quint8, 256> m_ptab{}, m_ltab{}, m_fbsub{}, m_rbsub{};
    std::array<quint32, 256> m_ftable{}, m_rtable{};
    std::array<quint8, 30> m_rco{};
    std::array<quint32, MaxSchedule> m_fkey{}, m_rkey{};
    std::array<int, 24> m_fi{}, m_ri{};
    int m_nb = 4, m_nk = 4, m_nr = 10;
    bool m_tables = false;
    bool m_keyed = false;
};
