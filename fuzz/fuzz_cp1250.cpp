// CP1250 both ways. Any bytes survive decoding and encoding; any UTF-16 text (lone
// surrogates included) encodes to one byte per character it holds, and that encoding
// is final: decoding and encoding it again changes nothing.

#include "Sprawdz.h"
#include "model/ini/Cp1250.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(ile));
    const QString tekst = DekodujCp1250(bajty);
    Sprawdz(tekst.size() == bajty.size(), "jeden znak na bajt");
    Sprawdz(KodujCp1250(tekst) == bajty, "bajty wracają z dekodowania");

    const QString utf16(reinterpret_cast<const QChar *>(dane), qsizetype(ile / 2));
    const QByteArray zakodowany = KodujCp1250(utf16);
    Sprawdz(KodujCp1250(DekodujCp1250(zakodowany)) == zakodowany, "kodowanie jest ostateczne");
    qsizetype b = 0;
    for (qsizetype i = 0; i < utf16.size(); ++i, ++b) {
        Sprawdz(b < zakodowany.size(), "bajt na każdy znak");
        const QChar c = utf16.at(i);
        if (c.isHighSurrogate() && i + 1 < utf16.size() && utf16.at(i + 1).isLowSurrogate())
            ++i;
        else if (zakodowany.at(b) != '?')
            Sprawdz(DekodujCp1250(zakodowany.mid(b, 1)).at(0) == c, "znak strony kodowej wraca sam");
    }
    Sprawdz(b == zakodowany.size(), "nic ponad znaki tekstu");
    return 0;
}
