#include "model/ini/Cp1250.h"

#include <array>

namespace {

// The code page as a table: bytes 0x00-0x7F are ASCII; the undefined bytes
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control with the same code,
// as the Windows best-fit tables do, which keeps decoding lossless.
constexpr std::array<char16_t, 128> gGornaPolowa = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The CP1250 byte of each UTF-16 unit, 0 where it has none.
using TOdwrotna = std::array<unsigned char, 0x10000>;

constexpr TOdwrotna ZbudujOdwrotna()
{
    TOdwrotna t{};
    for (std::size_t i = 0; i < gGornaPolowa.size(); ++i)
        t[gGornaPolowa[i]] = static_cast<unsigned char>(0x80 + i);
    return t;
}

const TOdwrotna &Odwrotna()
{
    static const TOdwrotna t = ZbudujOdwrotna();
    return t;
}

} // namespace

QString DekodujCp1250(const QByteArray &bajty)
{
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar *d = wynik.data();
    for (char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        *d++ = QChar(b < 0x80 ? char16_t(b) : gGornaPolowa[b - 0x80]);
    }
    return wynik;
}

QByteArray KodujCp1250(const QString &tekst)
{
    const auto &odwr = Odwrotna();
    QByteArray wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t u = tekst.at(i).unicode();
        if (u < 0x80) {
            wynik.append(char(u));
        } else if (const unsigned char b = odwr[u]) {
            wynik.append(char(b));
        } else {
            // A surrogate pair is one character that the code page lacks.
            if (QChar::isHighSurrogate(u) && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
                ++i;
            wynik.append('?');
        }
    }
    return wynik;
}

qsizetype ZnakSpozaCp1250(const QString &tekst)
{
    const auto &odwr = Odwrotna();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t u = tekst.at(i).unicode();
        if (u >= 0x80 && !odwr[u])
            return i;
    }
    return -1;
}
