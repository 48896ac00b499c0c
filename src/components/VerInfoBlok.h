#pragma once

// Builds a version block in the VS_VERSIONINFO layout: the fixed file information,
// one string table and the translation table. Usable at compile time, so the build
// can place a program's block in a section of its executable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The ELF section that holds an executable's version block.
#define KESTROVA_SEKCJA_WERSJI ".kestrova.ver"

struct TNapisWersji {
    std::u16string_view nazwa; // empty: no such string
    std::u16string_view wartosc;
};

struct TOpisWersji {
    std::uint32_t wersjaPlikuH = 0, wersjaPlikuL = 0; // major << 16 | minor, release << 16 | build
    std::uint32_t wersjaProduktuH = 0, wersjaProduktuL = 0;
    std::uint32_t maskaFlag = 0x3F, flagi = 0;
    std::uint32_t system = 0, typ = 1, podtyp = 0;
    std::size_t dlugoscStalych = 52;           // bytes of the fixed information written; 0: none
    std::u16string_view tablica = u"041504E2"; // language and code page of the strings
    std::array<TNapisWersji, 10> napisy{};
    bool zTlumaczeniem = true;
    std::uint16_t jezyk = 0x0415, stronaKodowa = 1250;
};

namespace verinfo_detail {

class TBudowa {
public:
    constexpr void Bajt(std::uint8_t x) { FBajty.push_back(x); }
    constexpr void Slowo(std::uint32_t w)
    {
        FBajty.push_back(std::uint8_t(w & 0xFF));
        FBajty.push_back(std::uint8_t((w >> 8) & 0xFF));
    }
    constexpr void Podwojne(std::uint32_t d)
    {
        Slowo(d & 0xFFFF);
        Slowo(d >> 16);
    }
    constexpr void Tekst(std::u16string_view s)
    {
        for (char16_t c : s)
            Slowo(c);
        Slowo(0);
    }
    constexpr void Wyrownaj()
    {
        while (FBajty.size() % 4)
            FBajty.push_back(0);
    }
    // Node header: length (patched by Koniec), value length, type (1 text, 0 binary), key.
    constexpr std::size_t Poczatek(std::u16string_view klucz, std::size_t dlugoscWartosci, std::uint16_t typ)
    {
        Wyrownaj();
        const std::size_t p = FBajty.size();
        Slowo(0);
        Slowo(std::uint32_t(dlugoscWartosci));
        Slowo(typ);
        Tekst(klucz);
        Wyrownaj();
        return p;
    }
    constexpr void Koniec(std::size_t p)
    {
        const std::size_t n = FBajty.size() - p;
        FBajty[p] = std::uint8_t(n & 0xFF);
        FBajty[p + 1] = std::uint8_t((n >> 8) & 0xFF);
    }
    constexpr const std::vector<std::uint8_t> &Bajty() const { return FBajty; }

private:
    std::vector<std::uint8_t> FBajty;
};

} // namespace verinfo_detail

constexpr std::vector<std::uint8_t> ZbudujBlokWersji(const TOpisWersji &o)
{
    verinfo_detail::TBudowa z;
    const std::size_t korzen = z.Poczatek(u"VS_VERSION_INFO", o.dlugoscStalych, 0);
    const std::array<std::uint32_t, 13> stale{0xFEEF04BD,
                                              0x00010000,
                                              o.wersjaPlikuH,
                                              o.wersjaPlikuL,
                                              o.wersjaProduktuH,
                                              o.wersjaProduktuL,
                                              o.maskaFlag,
                                              o.flagi,
                                              o.system,
                                              o.typ,
                                              o.podtyp,
                                              0,
                                              0};
    for (std::size_t i = 0; i < o.dlugoscStalych && i < 52; ++i)
        z.Bajt(std::uint8_t((stale[i / 4] >> (8 * (i % 4))) & 0xFF));

    const std::size_t sfi = z.Poczatek(u"StringFileInfo", 0, 1);
    const std::size_t tab = z.Poczatek(o.tablica, 0, 1);
    for (const TNapisWersji &n : o.napisy) {
        if (n.nazwa.empty())
            continue;
        const std::size_t s = z.Poczatek(n.nazwa, n.wartosc.size() + 1, 1);
        z.Tekst(n.wartosc);
        z.Koniec(s);
    }
    z.Koniec(tab);
    z.Koniec(sfi);

    if (o.zTlumaczeniem) {
        const std::size_t vfi = z.Poczatek(u"VarFileInfo", 0, 1);
        const std::size_t var = z.Poczatek(u"Translation", 4, 0);
        z.Slowo(o.jezyk);
        z.Slowo(o.stronaKodowa);
        z.Koniec(var);
        z.Koniec(vfi);
    }
    z.Koniec(korzen);
    return z.Bajty();
}

// The block of a description known at compile time, as an array of bytes.
template <TOpisWersji (*Opis)()> consteval auto BlokWersji()
{
    constexpr std::size_t n = ZbudujBlokWersji(Opis()).size();
    std::array<std::uint8_t, n> a{};
    const std::vector<std::uint8_t> v = ZbudujBlokWersji(Opis());
    for (std::size_t i = 0; i < n; ++i)
        a[i] = v[i];
    return a;
}
