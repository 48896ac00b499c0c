/*
 * Finds the version block of an ELF executable by its section name and returns its size or its
 * bytes. The identification bytes choose the 32-bit or 64-bit structures, then the template walks
 * the section headers and compares names. Reads from the file go through Czytaj, which checks
 * offsets and sizes taken from the headers against the file's length.
 */
#include "components/VerInfoElf.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <elf.h>
#include <limits>

namespace {

struct TMiejsce {
    quint64 przesuniecie = 0;
    quint64 rozmiar = 0;
};

// Returns exactly `ile` bytes or an empty array, so callers need only test for emptiness. The
// range is tested by subtraction because gdzie + ile could wrap around: in a file of 100 bytes, 40
// bytes at 70 are refused since 70 > 60.
QByteArray Czytaj(QFile &f, quint64 gdzie, quint64 ile)
{
    if (ile > quint64(f.size()) || gdzie > quint64(f.size()) - ile || !f.seek(qint64(gdzie)))
        return {};
    QByteArray b = f.read(qint64(ile));
    return quint64(b.size()) == ile ? b : QByteArray();
}

// A structure of the file at `gdzie` in `b`, which the caller has checked is long enough.
template <class T> T Struktura(const QByteArray &b, quint64 gdzie)
{
    // Copied rather than cast, since the offset need not be aligned for T.
    T s;
    std::memcpy(&s, b.constData() + gdzie, sizeof s);
    return s;
}

// The section headers and the names' table of a little-endian ELF file whose class the
// header and section structures give.
template <class Naglowek, class Sekcja> std::optional<TMiejsce> ZnajdzSekcje(QFile &f)
{
    const QByteArray b = Czytaj(f, 0, sizeof(Naglowek));
    if (b.isEmpty())
        return std::nullopt;
    const auto nag = Struktura<Naglowek>(b, 0);
    const quint64 shoff = qFromLittleEndian(nag.e_shoff);
    const quint64 shentsize = qFromLittleEndian(nag.e_shentsize);
    const quint64 shnum = qFromLittleEndian(nag.e_shnum);
    const quint64 shstrndx = qFromLittleEndian(nag.e_shstrndx);
    // An entry may be larger than Sekcja, as the walk steps by shentsize, but a smaller one would
    // make Struktura read past the end of the table.
    if (shnum == 0 || shentsize < sizeof(Sekcja) || shstrndx >= shnum)
        return std::nullopt;
    const QByteArray sekcje = Czytaj(f, shoff, shnum * shentsize);
    if (sekcje.isEmpty())
        return std::nullopt;

    auto sekcja = [&](quint64 i) { return Struktura<Sekcja>(sekcje, i * shentsize); };
    auto miejsce = [](const Sekcja &s) {
        return TMiejsce{qFromLittleEndian(s.sh_offset), qFromLittleEndian(s.sh_size)};
    };
    const TMiejsce tablicaNazw = miejsce(sekcja(shstrndx));
    const QByteArray nazwy = Czytaj(f, tablicaNazw.przesuniecie, tablicaNazw.rozmiar);
    // Comparing the zero too makes the match exact: a longer name that merely begins with this one
    // is not taken.
    const QByteArray szukana(SekcjaWersji, sizeof SekcjaWersji); // with its terminating zero
    for (quint64 i = 0; i < shnum; ++i) {
        const Sekcja s = sekcja(i);
        const quint64 nazwa = qFromLittleEndian(s.sh_name);
        // A SHT_NOBITS section occupies no bytes in the file, so its offset and size would not
        // lead to a block.
        if (qFromLittleEndian(s.sh_type) != SHT_NOBITS && nazwa < quint64(nazwy.size())
            && nazwy.mid(qsizetype(nazwa), szukana.size()) == szukana)
            return miejsce(s);
    }
    return std::nullopt;
}

std::optional<TMiejsce> ZnajdzSekcje(QFile &f)
{
    const QByteArray id = Czytaj(f, 0, EI_NIDENT);
    if (id.isEmpty() || !id.startsWith(ELFMAG) || id[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    switch (id[EI_CLASS]) {
    case ELFCLASS32:
        return ZnajdzSekcje<Elf32_Ehdr, Elf32_Shdr>(f);
    case ELFCLASS64:
        return ZnajdzSekcje<Elf64_Ehdr, Elf64_Shdr>(f);
    default:
        return std::nullopt;
    }
}

} // namespace

qint64 RozmiarBlokuWersji(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const auto m = ZnajdzSekcje(f);
    // The size is as the section header states it, without a check that those bytes are in the
    // file; CzytajBlokWersji may therefore still return none after a positive size here.
    return m && m->rozmiar <= quint64(std::numeric_limits<qint64>::max()) ? qint64(m->rozmiar) : 0;
}

std::optional<QByteArray> CzytajBlokWersji(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto m = ZnajdzSekcje(f);
    if (!m || m->rozmiar == 0)
        return std::nullopt;
    QByteArray blok = Czytaj(f, m->przesuniecie, m->rozmiar);
    if (blok.isEmpty())
        return std::nullopt;
    return blok;
}
