// KontaSts.kes written and read element by element: a file of many calls needs
// neither a tree nor a second copy of its text.
#include "model/StanKontPlik.h"

#include "model/CzytnikXml.h"
#include "model/Komunikat.h"
#include "model/PisarzXml.h"
#include "model/Wartosci.h"
#include "model/Xml.h"
#include "model/ini/Liczby.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr std::array<QByteArrayView, 6> gPolaRekordu = {"DataOdczytu", "CzytSts",     "BladTxt",
                                                        "ileSecLeft",  "ileKasyLeft", "ileDaysLeft"};
constexpr std::array<QByteArrayView, 4> gPolaRozmowy = {"Data", "Numer", "CzasTrw", "Koszt"};

// Notes in straty what the reader passed over inside rodzic (empty: beside the root).
void Pominiete(const TCzytnikXml &c, QByteArrayView rodzic, TStraty &straty)
{
    switch (c.Pominiety()) {
    case TCzytnikXml::Nic:
        break;
    case TCzytnikXml::Komentarz:
        straty.Obcy(TStraty::wKomentarz, {}, {}, rodzic);
        break;
    case TCzytnikXml::Instrukcja:
        straty.Obcy(TStraty::wInstrukcja, {}, {}, rodzic);
        break;
    case TCzytnikXml::TypDokumentu:
        straty.Obcy(TStraty::wTypDokumentu, {}, {}, rodzic);
        break;
    }
}

void Atrybuty(const TCzytnikXml &c, TStraty &straty)
{
    if (!c.Atrybut().isEmpty())
        straty.Atrybut(c.Atrybut(), c.Nazwa());
}

// A value's text: its bytes in the document where they are the text, so that a number
// is read without a QString; decoded otherwise.
struct TTekst {
    QByteArrayView bezZmian;
    QString tekst;
};

QString Tekst(const TTekst &t) { return t.bezZmian.isNull() ? t.tekst : QString::fromUtf8(t.bezZmian); }
std::int32_t Int(const TTekst &t) { return t.bezZmian.isNull() ? WartoscInt(t.tekst) : WartoscIntZBajtow(t.bezZmian); }
double Real(const TTekst &t) { return t.bezZmian.isNull() ? WartoscReal(t.tekst) : WartoscRealZBajtow(t.bezZmian); }

// The text of the value element just started: its first text child. Anything else in
// it (nested elements, a second text, a comment) is passed over and noted.
TTekst TekstElementu(TCzytnikXml &c, QByteArrayView rodzic, TStraty &straty)
{
    const QByteArrayView nazwa = c.Nazwa();
    Atrybuty(c, straty);
    TTekst tekst;
    int teksty = 0;
    bool inne = false;
    for (;;) {
        const TCzytnikXml::TRodzaj r = c.Nastepny();
        inne = inne || c.Pominiety() != TCzytnikXml::Nic;
        switch (r) {
        case TCzytnikXml::Poczatek:
            inne = true;
            c.PominElement();
            break;
        case TCzytnikXml::Tekst:
            if (teksty++ == 0) {
                tekst.bezZmian = c.TekstBezZmian();
                if (tekst.bezZmian.isNull())
                    tekst.tekst = c.TekstWezla();
            }
            break;
        default:
            if (inne || teksty > 1)
                straty.NieTekst(nazwa, rodzic);
            return tekst;
        }
    }
}

// Calls f with the name of each child element of the element just started, up to its
// end; f must read the child to its end. Whatever else the element holds is noted.
template <typename F> void KazdeDziecko(TCzytnikXml &c, TStraty &straty, F &&f)
{
    const QByteArrayView rodzic = c.Nazwa();
    for (;;) {
        const TCzytnikXml::TRodzaj r = c.Nastepny();
        Pominiete(c, rodzic, straty);
        if (r == TCzytnikXml::Koniec || r == TCzytnikXml::KoniecDokumentu)
            return;
        if (r == TCzytnikXml::Poczatek)
            f(c.Nazwa());
        else if (!straty.Sa())
            straty.Obcy(TStraty::wTekst, c.TekstWezla(), {}, rodzic);
    }
}

// The texts of an element's first children of the given names, empty for those absent.
// inne gets every other child element and returns whether it is one it reads; the rest
// are passed over and noted, as are the element's attributes.
template <std::size_t N, typename F>
void CzytajPola(TCzytnikXml &c, const std::array<QByteArrayView, N> &nazwy, std::array<TTekst, N> &teksty,
                TStraty &straty, F &&inne)
{
    std::array<bool, N> jest{};
    teksty.fill(TTekst());
    Atrybuty(c, straty);
    const QByteArrayView rodzic = c.Nazwa();
    KazdeDziecko(c, straty, [&](QByteArrayView nazwa) {
        const auto it =
            std::find_if(nazwy.begin(), nazwy.end(), [&](QByteArrayView n) { return TeSameNazwy(n, nazwa); });
        const std::size_t i = std::size_t(it - nazwy.begin());
        if (it != nazwy.end() && !jest[i]) {
            jest[i] = true;
            teksty[i] = TekstElementu(c, rodzic, straty);
            return;
        }
        if (it != nazwy.end())
            straty.Drugi(nazwa, rodzic);
        else if (inne(nazwa))
            return;
        else
            straty.Nieznany(nazwa, rodzic);
        c.PominElement();
    });
}

using TTekstyRozmowy = std::array<TTekst, 4>;

// The texts of the calls of a Pol element, whatever the names of its children, into
// teksty, which keeps its capacity from the last list. What the list itself holds
// besides calls is noted before what the calls hold, each call's number cut short after
// the rest of the call.
void TekstyRozmow(TCzytnikXml &c, TStraty &straty, std::vector<TTekstyRozmowy> &teksty)
{
    TStraty wRozmowach;
    KazdeDziecko(c, straty, [&](QByteArrayView nazwa) {
        TTekstyRozmowy &t = teksty.emplace_back();
        CzytajPola(c, gPolaRozmowy, t, wRozmowach, [](QByteArrayView) { return false; });
        t[1].tekst = Tekst(t[1]);
        t[1].bezZmian = {};
        if (t[1].tekst.size() > MaksDlugoscNumeru)
            wRozmowach.Dodaj(QCoreApplication::translate("StanKontStrumien", "numer dłuższy niż %1 znaków w „%2”")
                                 .arg(MaksDlugoscNumeru)
                                 .arg(QString::fromUtf8(nazwa)));
    });
    straty.Dodaj(wRozmowach.Opis());
}

// Converted in the file's order straight into the list, so that a value that does not
// convert leaves the calls before it.
void PolZTekstow(const std::vector<TTekstyRozmowy> &teksty, TPolKonta &pol)
{
    pol.clear();
    pol.reserve(qsizetype(teksty.size()));
    for (const TTekstyRozmowy &t : teksty) {
        TPolaczenie &p = pol.emplace_back();
        p.Data = Real(t[0]);
        p.Numer = WartoscTekst(t[1].tekst).left(MaksDlugoscNumeru);
        p.CzasTrw = Int(t[2]);
        p.Koszt = Int(t[3]);
    }
}

void PolDoXml(TPisarzXml &pisarz, const TPolKonta &pol, const QLocale &lok)
{
    for (qsizetype j = 0; j < pol.size(); ++j) {
        const TPolaczenie &p = pol[j];
        const TNazwaZIndeksem poz("poz_", j);
        pisarz.Otworz(poz);
        pisarz.Wartosc("Data", TekstReal(p.Data, lok));
        pisarz.Wartosc("Numer", p.Numer);
        pisarz.Wartosc("CzasTrw", p.CzasTrw);
        pisarz.Wartosc("Koszt", p.Koszt);
        pisarz.Zamknij(poz);
    }
}

} // namespace

namespace {

// What of a record the file holds; the rest (the analysis) does not decide its bytes.
TKontoSts Zapisywane(TKontoSts s)
{
    s.InfoLinie.reset();
    s.DaneLinie.reset();
    s.SekNaDzien = {};
    return s;
}

bool TeSameWartosci(const TKontoSts &a, const TKontoSts &b)
{
    // A list the record still shares with the last write is unchanged without a look
    // at its calls.
    return a.DataOdczytu == b.DataOdczytu && a.CzytSts == b.CzytSts && a.BladTxt == b.BladTxt
           && a.ileSecLeft == b.ileSecLeft && a.ileKasyLeft == b.ileKasyLeft && a.ileDaysLeft == b.ileDaysLeft
           && (a.Pol.isSharedWith(b.Pol) || a.Pol == b.Pol);
}

// The content of one record, inside its own element.
void RekordDoXml(TPisarzXml &pisarz, const TKontoSts &s, const QLocale &lok)
{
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
}

} // namespace

const TBajtyStanu::TRekord *TBajtyStanu::Rekord(qsizetype i, const TKontoSts &sts, QChar separator) const
{
    if (separator != FSeparator || i >= FRekordy.size() || !TeSameWartosci(FRekordy[i].wartosci, sts))
        return nullptr;
    return &FRekordy[i];
}

void TBajtyStanu::Zapamietaj(QVector<TRekord> rekordy, QChar separator, QByteArray plik)
{
    FRekordy = std::move(rekordy);
    FSeparator = separator;
    FPlik = std::move(plik);
}

QByteArray StanDoBajtow(const TKontaSts &sts, IKomunikat &komunikat, TBajtyStanu *pamiec)
{
    qsizetype rozmowy = 0;
    for (const TKontoSts &s : sts)
        rozmowy += s.Pol.size();
    TPisarzXml pisarz(64 + sts.size() * 320 + rozmowy * 200);
    if (sts.isEmpty()) {
        if (pamiec)
            pamiec->Zapamietaj({}, {}, {});
        pisarz.Wartosc("KontaSts", QStringView());
        return pisarz.Wynik();
    }
    pisarz.Otworz("KontaSts");
    const QLocale lok;
    const QChar separator = lok.decimalPoint().at(0);
    QVector<TBajtyStanu::TRekord> zapisane;
    if (pamiec)
        zapisane.reserve(sts.size());
    for (qsizetype i = 0; i < sts.size(); ++i) {
        const TKontoSts &s = sts[i];
        const TNazwaZIndeksem nazwa("KontoSts_", i);
        pisarz.Otworz(nazwa);
        const qsizetype od = pisarz.Rozmiar();
        if (const TBajtyStanu::TRekord *r = pamiec ? pamiec->Rekord(i, s, separator) : nullptr) {
            pisarz.Gotowe(pamiec->Bajty(*r));
            zapisane.append({r->wartosci, od, pisarz.Rozmiar() - od});
        } else {
            RekordDoXml(pisarz, s, lok);
            if (pamiec)
                zapisane.append({Zapisywane(s), od, pisarz.Rozmiar() - od});
        }
        pisarz.Zamknij(nazwa);
        komunikat.Odmaluj();
    }
    pisarz.Zamknij("KontaSts");
    QByteArray plik = pisarz.Wynik();
    if (pamiec)
        pamiec->Zapamietaj(std::move(zapisane), separator, plik);
    return plik;
}

namespace {

// Fills one record from the reader standing at the record's start; returns what it
// left out, in the order a reader of the whole tree would name it: the code, then the
// record's own content, then its list of calls. rozmowy holds the texts of the calls
// between the reading and the converting, for one record after another.
QString CzytajRekord(TCzytnikXml &c, TKontoSts &s, std::vector<TTekstyRozmowy> &rozmowy)
{
    const QByteArrayView nazwa = c.Nazwa();
    TStraty straty;
    TStraty wLiscie;
    std::array<TTekst, 6> teksty;
    bool pol = false;
    rozmowy.clear();
    CzytajPola(c, gPolaRekordu, teksty, straty, [&](QByteArrayView nazwaPola) {
        if (!TeSameNazwy(nazwaPola, "Pol"))
            return false;
        if (pol) {
            straty.Drugi(nazwaPola, nazwa);
            c.PominElement();
        } else {
            pol = true;
            Atrybuty(c, straty);
            TekstyRozmow(c, wLiscie, rozmowy);
        }
        return true;
    });
    s.DataOdczytu = Real(teksty[0]);
    const std::int32_t kod = Int(teksty[1]);
    s.CzytSts = std::uint8_t(kod & 0xFF);
    if (s.CzytSts == csCzytanie)
        s.CzytSts = csNieCzytano;
    s.BladTxt = WartoscTekst(Tekst(teksty[2]));
    s.ileSecLeft = Int(teksty[3]);
    s.ileKasyLeft = Int(teksty[4]);
    s.ileDaysLeft = Int(teksty[5]);
    if (pol)
        PolZTekstow(rozmowy, s.Pol);

    TStraty wynik;
    if (kod < 0 || kod > 0xFF)
        wynik.Dodaj(QCoreApplication::translate("StanKontStrumien", "kod stanu %1 w „%2”")
                        .arg(kod)
                        .arg(QString::fromUtf8(nazwa)));
    wynik.Dodaj(straty.Opis());
    wynik.Dodaj(wLiscie.Opis());
    return wynik.Opis();
}

} // namespace

namespace {

// The first pass of a reader of the whole document: checks that it is well formed, notes
// what stands beside the root element and in it, and finds each record's bytes, as a
// tree reader would before anything is filled. Only the first root holds records.
QVector<QByteArrayView> PierwszyPrzebieg(const QByteArray &dane, const QString &nazwaPliku, TStraty &poza,
                                         TStraty &wKorzeniu)
{
    QVector<QByteArrayView> rekordy;
    TCzytnikXml c(dane, nazwaPliku);
    c.DoKorzenia();
    const QByteArrayView korzen = c.Nazwa();
    Pominiete(c, {}, poza);
    Atrybuty(c, poza);
    bool wPierwszym = true;
    qsizetype poczatek = 0;
    for (;;) {
        const TCzytnikXml::TRodzaj r = c.Nastepny();
        const int g = c.Glebokosc();
        // The depth of what was passed over on the way to this event.
        const int gPominietego = r == TCzytnikXml::Poczatek ? g - 1 : r == TCzytnikXml::Koniec ? g + 1 : g;
        if (gPominietego == 0)
            Pominiete(c, {}, poza);
        else if (gPominietego == 1 && wPierwszym)
            Pominiete(c, korzen, wKorzeniu);
        if (r == TCzytnikXml::KoniecDokumentu)
            return rekordy;
        if (!wPierwszym) {
            if (r == TCzytnikXml::Poczatek && g == 1)
                poza.Obcy(TStraty::wElement, {}, c.Nazwa(), {});
        } else if (r == TCzytnikXml::Poczatek && g == 2) {
            poczatek = c.PoczatekZnacznika();
        } else if (r == TCzytnikXml::Koniec && g == 1) {
            rekordy.append(QByteArrayView(dane).sliced(poczatek, c.Pozycja() - poczatek));
        } else if (r == TCzytnikXml::Koniec && g == 0) {
            wPierwszym = false;
        } else if (r == TCzytnikXml::Tekst && g == 1 && !wKorzeniu.Sa()) {
            wKorzeniu.Obcy(TStraty::wTekst, c.TekstWezla(), {}, korzen);
        }
    }
}

// Fills the records on all cores as their bytes come, each into its own slot: a thread
// more for every four records. bezBledu: the bytes were not checked as a whole, so the
// first fault in any record ends the fill, and so does a record whose reader stops
// before its bytes end.
class TWypelnianie {
public:
    TWypelnianie(const QString &nazwaPliku, bool bezBledu) : FNazwaPliku(nazwaPliku), FBezBledu(bezBledu)
    {
        FWyniki.resize(std::size_t(std::max(1u, std::thread::hardware_concurrency())));
    }
    ~TWypelnianie() { Zakoncz(); }
    TWypelnianie(const TWypelnianie &) = delete;
    TWypelnianie &operator=(const TWypelnianie &) = delete;

    void Dodaj(QByteArrayView rekord)
    {
        qsizetype ile = 0;
        {
            const std::lock_guard blokada(FMutex);
            FRekordy.push_back(rekord);
            ile = qsizetype(FRekordy.size());
        }
        FWarunek.notify_one();
        if (ile / 4 > qsizetype(FWatki.size()) && FWatki.size() + 1 < FWyniki.size())
            FWatki.emplace_back([this, i = FWatki.size() + 1] { Pracuj(FWyniki[i]); });
    }

    // Fills what is left on this thread too; returns whether no record failed where that
    // ends the fill. The first fault by index is in bledy, as it would be in order.
    bool Wypelnij(TKontaSts &sts, std::vector<std::exception_ptr> &bledy, std::vector<QString> &straty)
    {
        Zakoncz();
        sts.resize(qsizetype(FRekordy.size()));
        bledy.assign(FRekordy.size(), nullptr);
        straty.assign(FRekordy.size(), QString());
        for (std::vector<TWynik> &wyniki : FWyniki)
            for (TWynik &w : wyniki) {
                sts[w.k] = std::move(w.sts);
                bledy[std::size_t(w.k)] = w.blad;
                straty[std::size_t(w.k)] = std::move(w.straty);
            }
        return !FBlad;
    }

    // No record more comes; the threads finish the ones they have.
    void Porzuc()
    {
        {
            const std::lock_guard blokada(FMutex);
            FWziete = FRekordy.size();
        }
        Zakoncz();
    }

private:
    struct TWynik {
        qsizetype k;
        TKontoSts sts;
        QString straty;
        std::exception_ptr blad;
    };

    void Zakoncz()
    {
        {
            const std::lock_guard blokada(FMutex);
            if (FKoniec)
                return;
            FKoniec = true;
        }
        FWarunek.notify_all();
        Pracuj(FWyniki[0]);
        for (std::thread &t : FWatki)
            t.join();
        FWatki.clear();
    }

    void Pracuj(std::vector<TWynik> &wyniki)
    {
        std::vector<TTekstyRozmowy> rozmowy;
        for (;;) {
            QByteArrayView bajty;
            TWynik &w = wyniki.emplace_back();
            {
                std::unique_lock blokada(FMutex);
                FWarunek.wait(blokada, [&] { return FWziete < FRekordy.size() || FKoniec; });
                if (FWziete >= FRekordy.size() || (FBezBledu && FBlad)) {
                    wyniki.pop_back();
                    return;
                }
                w.k = qsizetype(FWziete);
                bajty = FRekordy[FWziete++];
            }
            try {
                TCzytnikXml c(bajty, FNazwaPliku);
                c.DoKorzenia();
                w.straty = CzytajRekord(c, w.sts, rozmowy);
                // Cut where the reader did not end, the bytes are not what the tags told.
                if (c.Pozycja() != bajty.size())
                    FBlad = true;
            } catch (...) {
                w.blad = std::current_exception();
                FBlad = true;
            }
        }
    }

    const QString &FNazwaPliku;
    const bool FBezBledu;
    std::mutex FMutex;
    std::condition_variable FWarunek;
    std::vector<QByteArrayView> FRekordy;
    std::size_t FWziete = 0;
    bool FKoniec = false;
    std::atomic<bool> FBlad{false};
    // One list of what each thread filled, this thread's first.
    std::vector<std::vector<TWynik>> FWyniki;
    std::vector<std::thread> FWatki;
};

} // namespace

QString StanZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKontaSts &sts, IKomunikat &komunikat)
{
    sts.clear();
    // The bytes are checked beside the reading.
    TStraty bajty;
    std::jthread watekBajtow([&] { bajty.Bajty(dane); });
    // A file as the program writes it is cut into records by its tags alone, and each
    // record's reader checks its bytes. Anything else in the file, and any fault, is left
    // to the reader of the whole document, whose errors and notes stay as they were.
    TStraty poza;
    TStraty wKorzeniu;
    std::vector<std::exception_ptr> bledy;
    std::vector<QString> straty;
    bool poTagach = false;
    {
        TWypelnianie w(nazwaPliku, true);
        poTagach = ElementyKorzenia(dane, [&](QByteArrayView rekord) { w.Dodaj(rekord); });
        if (!poTagach)
            w.Porzuc();
        poTagach = w.Wypelnij(sts, bledy, straty) && poTagach;
    }
    if (!poTagach) {
        sts.clear();
        TWypelnianie w(nazwaPliku, false);
        for (const QByteArrayView rekord : PierwszyPrzebieg(dane, nazwaPliku, poza, wKorzeniu))
            w.Dodaj(rekord);
        w.Wypelnij(sts, bledy, straty);
    }

    // The first fault by index decides, as it would in order, and so does the first
    // record that left something out.
    for (qsizetype k = 0; k < sts.size(); ++k) {
        if (bledy[std::size_t(k)]) {
            for (qsizetype j = k + 1; j < sts.size(); ++j)
                sts[j] = TKontoSts{};
            std::rethrow_exception(bledy[std::size_t(k)]);
        }
        komunikat.Odmaluj();
    }
    watekBajtow.join();
    TStraty wynik = bajty;
    wynik.Dodaj(poza.Opis());
    wynik.Dodaj(wKorzeniu.Opis());
    for (const QString &s : straty)
        wynik.Dodaj(s);
    return wynik.Opis();
}
