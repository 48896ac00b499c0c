// KontaSts.kes written and read element by element: a file of many calls needs
// neither a tree nor a second copy of its text.
#include "StanKontPlik.h"

#include "CzytnikXml.h"
#include "Komunikat.h"
#include "Liczby.h"
#include "PisarzXml.h"
#include "Wartosci.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr std::array<QByteArrayView, 6> gPolaRekordu = {"DataOdczytu", "CzytSts", "BladTxt", "ileSecLeft", "ileKasyLeft", "ileDaysLeft"};
constexpr std::array<QByteArrayView, 4> gPolaRozmowy = {"Data", "Numer", "CzasTrw", "Koszt"};

// An element's text: its first text child; nested elements are passed over.
QString TekstElementu(TCzytnikXml &c)
{
    QString tekst;
    bool jest = false;
    for (;;) {
        switch (c.Nastepny()) {
        case TCzytnikXml::Poczatek:
            c.PominElement();
            break;
        case TCzytnikXml::Tekst:
            if (!jest)
                tekst = c.TekstWezla();
            jest = true;
            break;
        default:
            return tekst;
        }
    }
}

// Calls f with the name of each child element of the element just started, up to its
// end; f must read the child to its end.
template<typename F>
void KazdeDziecko(TCzytnikXml &c, F &&f)
{
    for (;;) {
        const TCzytnikXml::TRodzaj r = c.Nastepny();
        if (r == TCzytnikXml::Koniec || r == TCzytnikXml::KoniecDokumentu)
            return;
        if (r == TCzytnikXml::Poczatek)
            f(c.Nazwa());
    }
}

// The texts of an element's first children of the given names, empty for those absent.
// inne gets every other child element.
template<std::size_t N, typename F>
void CzytajPola(TCzytnikXml &c, const std::array<QByteArrayView, N> &nazwy, std::array<QString, N> &teksty, F &&inne)
{
    std::array<bool, N> jest{};
    teksty.fill(QString());
    KazdeDziecko(c, [&](QByteArrayView nazwa) {
        const auto it = std::find_if(nazwy.begin(), nazwy.end(), [&](QByteArrayView n) { return TeSameNazwy(n, nazwa); });
        const std::size_t i = std::size_t(it - nazwy.begin());
        if (it != nazwy.end() && !jest[i]) {
            jest[i] = true;
            teksty[i] = TekstElementu(c);
        } else {
            inne(nazwa);
        }
    });
}

using TTekstyRozmowy = std::array<QString, 4>;

// The texts of the calls of a Pol element, whatever the names of its children.
QVector<TTekstyRozmowy> TekstyRozmow(TCzytnikXml &c)
{
    QVector<TTekstyRozmowy> teksty;
    KazdeDziecko(c, [&](QByteArrayView) {
        CzytajPola(c, gPolaRozmowy, teksty.emplace_back(), [&](QByteArrayView) { c.PominElement(); });
    });
    return teksty;
}

// Converted in the file's order straight into the list, so that a value that does not
// convert leaves the calls before it.
void PolZTekstow(const QVector<TTekstyRozmowy> &teksty, TPolKonta &pol)
{
    pol.clear();
    pol.reserve(teksty.size());
    for (const TTekstyRozmowy &t : teksty) {
        TPolaczenie &p = pol.emplace_back();
        p.Data = WartoscReal(t[0]);
        p.Numer = WartoscTekst(t[1]).left(MaksDlugoscNumeru);
        p.CzasTrw = WartoscInt(t[2]);
        p.Koszt = WartoscInt(t[3]);
    }
}

} // namespace

namespace {

void PolDoXml(TPisarzXml &pisarz, const TPolKonta &pol, const QLocale &lok)
{
    for (qsizetype j = 0; j < pol.size(); ++j) {
        const TPolaczenie &p = pol[j];
        const QByteArray poz = NazwaZIndeksem("poz_", j);
        pisarz.Otworz(poz);
        pisarz.Wartosc("Data", TekstReal(p.Data, lok));
        pisarz.Wartosc("Numer", p.Numer);
        pisarz.Wartosc("CzasTrw", p.CzasTrw);
        pisarz.Wartosc("Koszt", p.Koszt);
        pisarz.Zamknij(poz);
    }
}

} // namespace

QByteArray StanDoBajtow(const TKontaSts &sts, IKomunikat &komunikat)
{
    qsizetype rozmowy = 0;
    for (const TKontoSts &s : sts)
        rozmowy += s.Pol.size();
    TPisarzXml pisarz(64 + sts.size() * 320 + rozmowy * 200);
    if (sts.isEmpty()) {
        pisarz.Wartosc("KontaSts", QStringView());
        return pisarz.Wynik();
    }
    pisarz.Otworz("KontaSts");
    const QLocale lok;
    for (qsizetype i = 0; i < sts.size(); ++i) {
        const TKontoSts &s = sts[i];
        const QByteArray nazwa = NazwaZIndeksem("KontoSts_", i);
        pisarz.Otworz(nazwa);
        pisarz.Wartosc("DataOdczytu", TekstReal(s.DataOdczytu, lok));
        pisarz.Wartosc("CzytSts", s.CzytSts);
        pisarz.Wartosc("BladTxt", s.BladTxt);
        pisarz.Wartosc("ileSecLeft", s.ileSecLeft);
        pisarz.Wartosc("ileKasyLeft", s.ileKasyLeft);
        pisarz.Wartosc("ileDaysLeft", s.ileDaysLeft);
        if (s.Pol.isEmpty()) {
            pisarz.Wartosc("Pol", QStringView());
        } else {
            pisarz.Otworz("Pol");
            PolDoXml(pisarz, s.Pol, lok);
            pisarz.Zamknij("Pol");
        }
        pisarz.Zamknij(nazwa);
        komunikat.Odmaluj();
    }
    pisarz.Zamknij("KontaSts");
    return pisarz.Wynik();
}

namespace {

// Fills one record from the reader standing at the record's start.
void CzytajRekord(TCzytnikXml &c, TKontoSts &s)
{
    std::array<QString, 6> teksty;
    std::optional<QVector<TTekstyRozmowy>> pol;
    CzytajPola(c, gPolaRekordu, teksty, [&](QByteArrayView nazwa) {
        if (!pol && TeSameNazwy(nazwa, "Pol"))
            pol = TekstyRozmow(c);
        else
            c.PominElement();
    });
    s.DataOdczytu = WartoscReal(teksty[0]);
    s.CzytSts = std::uint8_t(WartoscInt(teksty[1]) & 0xFF);
    if (s.CzytSts == csCzytanie)
        s.CzytSts = csNieCzytano;
    s.BladTxt = WartoscTekst(teksty[2]);
    s.ileSecLeft = WartoscInt(teksty[3]);
    s.ileKasyLeft = WartoscInt(teksty[4]);
    s.ileDaysLeft = WartoscInt(teksty[5]);
    if (pol)
        PolZTekstow(*pol, s.Pol);
}

} // namespace

void StanZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKontaSts &sts, IKomunikat &komunikat)
{
    sts.clear();
    // A first pass checks the whole document and finds each record's bytes, as a tree
    // reader would before anything is filled.
    QVector<QByteArrayView> rekordy;
    {
        TCzytnikXml c(dane, nazwaPliku);
        c.DoKorzenia();
        qsizetype poczatek = 0;
        for (TCzytnikXml::TRodzaj r = c.Nastepny(); r != TCzytnikXml::KoniecDokumentu; r = c.Nastepny()) {
            if (r == TCzytnikXml::Poczatek && c.Glebokosc() == 2)
                poczatek = c.PoczatekZnacznika();
            if (r == TCzytnikXml::Koniec && c.Glebokosc() == 1)
                rekordy.append(QByteArrayView(dane).sliced(poczatek, c.Pozycja() - poczatek));
        }
    }
    sts.resize(rekordy.size());

    // The records are independent: they are filled on all cores, each into its own slot,
    // while this thread waits. The first fault by index decides, as it would in order.
    std::vector<std::exception_ptr> bledy(std::size_t(rekordy.size()));
    std::atomic<qsizetype> nastepny{0};
    // Taken once here: the threads must not each ask the list to detach.
    TKontoSts *const rekord = sts.data();
    auto pracuj = [&] {
        for (qsizetype k = nastepny++; k < rekordy.size(); k = nastepny++) {
            try {
                TCzytnikXml c(rekordy[k], nazwaPliku);
                c.DoKorzenia();
                CzytajRekord(c, rekord[k]);
            } catch (...) {
                bledy[std::size_t(k)] = std::current_exception();
            }
        }
    };
    const qsizetype rdzenie = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> watki(std::size_t(std::clamp<qsizetype>(rekordy.size() / 4, 0, rdzenie - 1)));
    for (std::thread &w : watki)
        w = std::thread(pracuj);
    pracuj();
    for (std::thread &w : watki)
        w.join();

    for (qsizetype k = 0; k < sts.size(); ++k) {
        if (bledy[std::size_t(k)]) {
            for (qsizetype j = k + 1; j < sts.size(); ++j)
                sts[j] = TKontoSts{};
            std::rethrow_exception(bledy[std::size_t(k)]);
        }
        komunikat.Odmaluj();
    }
}
