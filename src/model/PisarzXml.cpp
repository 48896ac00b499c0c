#include "model/PisarzXml.h"

#include "model/ini/DuzeStrony.h"

#include <algorithm>
#include <charconv>
#include <cstring>

TPisarzXml::TPisarzXml(qsizetype rozmiar)
{
    FWynik.resize(std::max<qsizetype>(rozmiar, 256));
    DoradzDuzeStrony(FWynik);
}

// Appending through QByteArray's own calls costs more than the bytes for short pieces.
void TPisarzXml::Dopisz(QByteArrayView bajty)
{
    // An empty text's view may hold no address at all, which memcpy may not be given.
    if (bajty.isEmpty())
        return;
    if (FDlugosc + bajty.size() > FWynik.size()) {
        FWynik.resize(std::max(FWynik.size() * 2, FDlugosc + bajty.size()));
        DoradzDuzeStrony(FWynik);
    }
    std::memcpy(FWynik.data() + FDlugosc, bajty.data(), size_t(bajty.size()));
    FDlugosc += bajty.size();
}

QByteArray TPisarzXml::Wynik()
{
    FWynik.truncate(FDlugosc);
    FDlugosc = 0;
    return std::move(FWynik);
}

void TPisarzXml::Wciecie()
{
    static constexpr QByteArrayView spacje = "                ";
    for (qsizetype n = qsizetype{2} * FPoziom; n > 0; n -= spacje.size())
        Dopisz(spacje.first(std::min(n, spacje.size())));
}

void TPisarzXml::Otworz(QByteArrayView nazwa)
{
    Wciecie();
    Dopisz("<");
    Dopisz(nazwa);
    Dopisz(">\r\n");
    ++FPoziom;
}

void TPisarzXml::Zamknij(QByteArrayView nazwa)
{
    --FPoziom;
    Wciecie();
    Dopisz("</");
    Dopisz(nazwa);
    Dopisz(">\r\n");
}

// The escapes of the tree writer: markup characters, and control characters as
// two-digit references, a line feed as CR LF and a CR as a reference, so both survive a
// reading. A value ends at its first NUL, as the tree's C strings do.
void TPisarzXml::Tekst(QByteArrayView utf8)
{
    qsizetype od = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c != '&' && c != '<' && c != '>' && static_cast<unsigned char>(c) >= 32)
            continue;
        if (c == '\t')
            continue;
        Dopisz(utf8.sliced(od, i - od));
        od = i + 1;
        switch (c) {
        case '\0':
            return;
        case '&':
            Dopisz("&amp;");
            break;
        case '<':
            Dopisz("&lt;");
            break;
        case '>':
            Dopisz("&gt;");
            break;
        case '\n':
            Dopisz("\r\n");
            break;
        default: {
            const char ref[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
            Dopisz(QByteArrayView(ref, sizeof ref));
        }
        }
    }
    Dopisz(utf8.sliced(od));
}

void TPisarzXml::Wartosc(QByteArrayView nazwa, QStringView tekst)
{
    Wciecie();
    Dopisz("<");
    Dopisz(nazwa);
    Dopisz(">");
    // Numbers and dates are short and ASCII: their bytes need no conversion on the heap.
    char ascii[64];
    const bool krotki = tekst.size() <= qsizetype(sizeof ascii)
                        && std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (krotki) {
        std::transform(tekst.begin(), tekst.end(), ascii, [](QChar c) { return char(c.unicode()); });
        Tekst(QByteArrayView(ascii, tekst.size()));
    } else {
        Tekst(tekst.toUtf8());
    }
    Dopisz("</");
    Dopisz(nazwa);
    Dopisz(">\r\n");
}

void TPisarzXml::Wartosc(QByteArrayView nazwa, std::int64_t liczba)
{
    char cyfry[24];
    const auto w = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba);
    Wciecie();
    Dopisz("<");
    Dopisz(nazwa);
    Dopisz(">");
    Dopisz(QByteArrayView(cyfry, w.ptr - cyfry));
    Dopisz("</");
    Dopisz(nazwa);
    Dopisz(">\r\n");
}

TNazwaZIndeksem::TNazwaZIndeksem(QByteArrayView nazwa, qsizetype index)
{
    // The names are the program's own and short; an index has at most 20 characters.
    const qsizetype n = std::min<qsizetype>(nazwa.size(), qsizetype(sizeof FZnaki) - 24);
    std::memcpy(FZnaki, nazwa.data(), size_t(n));
    FDlugosc = std::to_chars(FZnaki + n, FZnaki + sizeof FZnaki, index).ptr - FZnaki;
}
