/*
 * Parses INI bytes into sections of raw lines, each with its decoded key beside it, and answers
 * lookups by scanning them in file order. The writers edit those lines in memory through the same
 * lookups, so an untouched line keeps its bytes. Numbers and booleans pass through the text
 * methods, and DoBajtow() joins the lines for Zapisz().
 */
#include "model/ini/Ini.h"

#include "model/ini/Cp1250.h"
#include "model/ini/Liczby.h"
#include "model/ini/Pliki.h"

#include <QFileInfo>

namespace {

bool Rowne(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

TIniPlik::TIniPlik(QString nazwa) : FNazwa(std::move(nazwa))
{
    // A missing file leaves no sections at all; ZapiszTekst() then creates the first one.
    if (QFileInfo(FNazwa).isFile())
        Wczytaj(CzytajPlik(FNazwa));
}

TIniPlik TIniPlik::ZBajtow(const QByteArray &dane, QString nazwa)
{
    TIniPlik ini;
    ini.FNazwa = std::move(nazwa);
    ini.Wczytaj(dane);
    return ini;
}

void TIniPlik::Wczytaj(const QByteArray &dane)
{
    FSekcje.clear();
    // The nameless first section takes the lines before any header, so last() below is valid from
    // the first line on.
    FSekcje.append(TSekcja{});
    for (QByteArray linia : dane.split('\n')) {
        if (linia.endsWith('\r'))
            linia.chop(1);
        const QByteArray t = linia.trimmed();
        if (t.startsWith('[')) {
            const qsizetype koniec = t.indexOf(']');
            // Without a closing bracket the rest of the line is the name: "[Abc" gives "Abc".
            const QByteArray nazwa = t.mid(1, koniec < 0 ? -1 : koniec - 1).trimmed();
            FSekcje.append(TSekcja{DekodujCp1250(nazwa), linia, {}});
            continue;
        }
        TLinia l{linia, {}};
        const qsizetype rowna = t.indexOf('=');
        // The first "=" splits the line, so "a=b=c" has the key "a"; "=x" has no key and stays a
        // plain line.
        if (rowna > 0 && !t.startsWith(';'))
            l.klucz = DekodujCp1250(t.left(rowna).trimmed());
        FSekcje.last().linie.append(l);
    }
    // The split leaves one empty piece after the last line end.
    auto &ostatnie = FSekcje.last().linie;
    if (!ostatnie.isEmpty() && ostatnie.last().tekst.isEmpty())
        ostatnie.removeLast();
}

const TIniPlik::TSekcja *TIniPlik::Sekcja(const QString &nazwa) const
{
    // The first match wins: a later section of the same name stays in the file, but its keys are
    // not found.
    for (const auto &s : FSekcje)
        if (!s.naglowek.isEmpty() && Rowne(s.nazwa, nazwa))
            return &s;
    return nullptr;
}

const TIniPlik::TLinia *TIniPlik::Linia(const QString &sekcja, const QString &klucz) const
{
    if (const TSekcja *s = Sekcja(sekcja))
        for (const auto &l : s->linie)
            if (!l.klucz.isEmpty() && Rowne(l.klucz, klucz))
                return &l;
    return nullptr;
}

bool TIniPlik::SekcjaIstnieje(const QString &sekcja) const { return Sekcja(sekcja) != nullptr; }

bool TIniPlik::KluczIstnieje(const QString &sekcja, const QString &klucz) const
{
    return Linia(sekcja, klucz) != nullptr;
}

QStringList TIniPlik::Sekcje() const
{
    QStringList wynik;
    for (const auto &s : FSekcje)
        if (!s.naglowek.isEmpty())
            wynik.append(s.nazwa);
    return wynik;
}

QStringList TIniPlik::Klucze(const QString &sekcja) const
{
    QStringList wynik;
    if (const TSekcja *s = Sekcja(sekcja))
        for (const auto &l : s->linie)
            if (!l.klucz.isEmpty())
                wynik.append(l.klucz);
    return wynik;
}

QString TIniPlik::CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslna) const
{
    const TLinia *l = Linia(sekcja, klucz);
    if (!l)
        return domyslna;
    QByteArray w = l->tekst.mid(l->tekst.indexOf('=') + 1).trimmed();
    // The length test keeps a lone quote as it is. Blanks inside the quotes survive, since the
    // trimming came first.
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.mid(1, w.size() - 2);
    return DekodujCp1250(w);
}

std::int32_t TIniPlik::CzytajInt(const QString &sekcja, const QString &klucz, std::int32_t domyslna) const
{
    const QString t = CzytajTekst(sekcja, klucz);
    // A missing key reads as empty text, which is no number, so it too ends in the default.
    return LiczbaInt32(t).value_or(domyslna);
}

bool TIniPlik::CzytajBool(const QString &sekcja, const QString &klucz, bool domyslna) const
{
    return CzytajInt(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

void TIniPlik::ZapiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    const QByteArray linia = KodujCp1250(klucz) + '=' + KodujCp1250(wartosc);
    if (auto *l = const_cast<TLinia *>(Linia(sekcja, klucz))) {
        // The key keeps its spelling in the file.
        l->tekst = l->tekst.left(l->tekst.indexOf('=')).trimmed() + '=' + KodujCp1250(wartosc);
        return;
    }
    auto *s = const_cast<TSekcja *>(Sekcja(sekcja));
    if (!s) {
        FSekcje.append(TSekcja{sekcja, '[' + KodujCp1250(sekcja) + ']', {}});
        // Taken after the append, which may move the sections in memory.
        s = &FSekcje.last();
    }
    // New keys go after the section's last key, before any blank lines that end it.
    qsizetype gdzie = s->linie.size();
    // With "a=1" and two blank lines, gdzie falls from 3 to 1 and the new key lands right after
    // "a=1".
    while (gdzie > 0 && s->linie[gdzie - 1].tekst.trimmed().isEmpty())
        --gdzie;
    s->linie.insert(gdzie, TLinia{linia, klucz});
}

void TIniPlik::ZapiszInt(const QString &sekcja, const QString &klucz, std::int64_t wartosc)
{
    ZapiszTekst(sekcja, klucz, QString::number(wartosc));
}

void TIniPlik::ZapiszBool(const QString &sekcja, const QString &klucz, bool wartosc)
{
    ZapiszTekst(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray TIniPlik::DoBajtow() const
{
    QByteArray wynik;
    // Every line ends in CRLF here, even one that was read with a bare LF or with no end.
    for (const auto &s : FSekcje) {
        if (!s.naglowek.isEmpty())
            wynik += s.naglowek + "\r\n";
        for (const auto &l : s.linie)
            wynik += l.tekst + "\r\n";
    }
    return wynik;
}

void TIniPlik::Zapisz() const { ZapiszPlik(FNazwa, DoBajtow()); }
