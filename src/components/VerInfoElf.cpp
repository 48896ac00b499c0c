#include "VerInfoElf.h"

#include <QFile>
#include <limits>
#include <optional>

namespace {

struct TMiejsce {
    quint64 przesuniecie = 0;
    quint64 rozmiar = 0;
};

quint64 Liczba(const QByteArray &b, qsizetype gdzie, int bajty)
{
    quint64 v = 0;
    for (int i = bajty - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[gdzie + i]);
    return v;
}

QByteArray Czytaj(QFile &f, quint64 gdzie, quint64 ile)
{
    if (ile > quint64(f.size()) || gdzie > quint64(f.size()) - ile || !f.seek(qint64(gdzie)))
        return {};
    QByteArray b = f.read(qint64(ile));
    return quint64(b.size()) == ile ? b : QByteArray();
}

// Little-endian ELF, 32 or 64 bits: the section headers and the names' table.
std::optional<TMiejsce> ZnajdzSekcje(QFile &f)
{
    const QByteArray n = Czytaj(f, 0, 52);
    if (n.size() < 52 || !n.startsWith("\x7f" "ELF") || n[5] != 1)
        return std::nullopt;
    const bool b64 = n[4] == 2;
    if (!b64 && n[4] != 1)
        return std::nullopt;
    const QByteArray nag = b64 ? Czytaj(f, 0, 64) : n;
    if (nag.isEmpty())
        return std::nullopt;
    const quint64 shoff = b64 ? Liczba(nag, 0x28, 8) : Liczba(nag, 0x20, 4);
    const quint64 shentsize = Liczba(nag, b64 ? 0x3A : 0x2E, 2);
    const quint64 shnum = Liczba(nag, b64 ? 0x3C : 0x30, 2);
    const quint64 shstrndx = Liczba(nag, b64 ? 0x3E : 0x32, 2);
    const quint64 minimum = b64 ? 64 : 40;
    if (shnum == 0 || shentsize < minimum || shstrndx >= shnum)
        return std::nullopt;
    const QByteArray sekcje = Czytaj(f, shoff, shnum * shentsize);
    if (sekcje.isEmpty())
        return std::nullopt;

    auto sekcja = [&](quint64 i) {
        const qsizetype p = qsizetype(i * shentsize);
        return std::pair{TMiejsce{b64 ? Liczba(sekcje, p + 0x18, 8) : Liczba(sekcje, p + 0x10, 4),
                                  b64 ? Liczba(sekcje, p + 0x20, 8) : Liczba(sekcje, p + 0x14, 4)},
                         Liczba(sekcje, p + 4, 4)};
    };
    const auto [tablicaNazw, typTablicy] = sekcja(shstrndx);
    const QByteArray nazwy = Czytaj(f, tablicaNazw.przesuniecie, tablicaNazw.rozmiar);
    const QByteArray szukana(SekcjaWersji, sizeof SekcjaWersji); // with its terminating zero
    for (quint64 i = 0; i < shnum; ++i) {
        const quint64 nazwa = Liczba(sekcje, qsizetype(i * shentsize), 4);
        const auto [miejsce, typ] = sekcja(i);
        constexpr quint64 bezDanych = 8; // SHT_NOBITS
        if (typ != bezDanych && nazwa < quint64(nazwy.size())
            && nazwy.mid(qsizetype(nazwa), szukana.size()) == szukana)
            return miejsce;
    }
    return std::nullopt;
}

} // namespace

qint64 RozmiarBlokuWersji(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const auto m = ZnajdzSekcje(f);
    return m && m->rozmiar <= quint64(std::numeric_limits<qint64>::max()) ? qint64(m->rozmiar) : 0;
}

bool CzytajBlokWersji(const QString &plik, QByteArray &blok)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto m = ZnajdzSekcje(f);
    if (!m || m->rozmiar == 0)
        return false;
    blok = Czytaj(f, m->przesuniecie, m->rozmiar);
    return !blok.isEmpty();
}
