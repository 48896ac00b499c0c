#include "check/Sprawdzenie.h"

#include "check/OknoSprawdzenia.h"
#include "check/RaportJson.h"
#include "check/RaportTekst.h"
#include "check/RaportWtyczki.h"
#include "check/Wyjscie.h"
#include "history/BazaHistorii.h"
#include "history/ZapisHistorii.h"
#include "model/Bezpieczenstwo.h"
#include "model/BlokadaKatalogu.h"
#include "model/Hasla.h"
#include "model/KatalogDanych.h"
#include "model/Komunikat.h"
#include "model/KonfIni.h"
#include "model/Liczebnik.h"
#include "model/Obserwacja.h"
#include "model/PlikDanych.h"
#include "model/SygnalyKonca.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "provider/CyklCzytania.h"
#include "provider/PortfelSystemowy.h"
#include "provider/StartDanych.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <unistd.h>

namespace {

void Zglos(const std::exception &e) { PiszBlad(TekstBledu(e)); }

// The accounts the check is about: those named, or the selected ones.
std::optional<QVector<qsizetype>> Zakres(const TKonta &konta, const QStringList &nazwy)
{
    QVector<qsizetype> zakres;
    for (qsizetype i = 0; i < konta.size(); ++i)
        if (nazwy.isEmpty() ? konta[i].Wybrane : nazwy.contains(NazwaKonta(konta[i])))
            zakres << i;
    for (const QString &nazwa : nazwy) {
        const bool jest =
            std::any_of(konta.begin(), konta.end(), [&](const TKonto &k) { return NazwaKonta(k) == nazwa; });
        if (!jest) {
            PiszBlad(QCoreApplication::translate("Sprawdzenie", "nie ma konta o nazwie \"%1\"").arg(nazwa));
            return std::nullopt;
        }
    }
    return zakres;
}

QString TekstZbytCzeste(std::int32_t w)
{
    const QString polski = QStringLiteral("konta czytano mniej niż %1 %2 temu: nic nie przeczytano, raport pokazuje "
                                          "zapisane wyniki (--wymus czyta mimo to)")
                               .arg(w)
                               .arg(SlowoMinut(w));
    return Liczebnik("Sprawdzenie",
                     QT_TRANSLATE_N_NOOP("Sprawdzenie", "konta czytano mniej niż %n minut temu: nic nie przeczytano, "
                                                        "raport pokazuje zapisane wyniki (--wymus czyta mimo to)"),
                     w, polski);
}

// What the window writes at its close, but the accounts file: the check changes no
// account. A file that cannot be written does not keep the other from being written.
bool ZapiszWyniki(TDaneKont &dane)
{
    bool zapisane = true;
    const auto krok = [&](auto &&zapisz) {
        try {
            zapisz();
        } catch (const std::exception &e) {
            Zglos(e);
            zapisane = false;
        }
    };
    krok([&] {
        TIniPlik ini(PlikUstawien());
        ZapiszUstawienia(ini, dane.Konf(), dane.LastCzyt());
        ZapiszBezpieczenstwo(ini, dane.Konf());
        ini.Zapisz();
    });
    krok([&] {
        TBrakKomunikatu cisza;
        dane.ZapiszStanKont(cisza);
    });
    return zapisane;
}

class TSprawdzenie {
public:
    TSprawdzenie(const TOpcje &opcje, TWyjscieSprawdzenia &wyjscie) : FOpcje(opcje), FWyjscie(wyjscie)
    {
        QObject::connect(&FSygnaly, &TSygnalyKonca::Odebrano, [this] { Zakoncz(); });
        FHistoria.UstawKomunikat([](const QString &tekst) { PiszBlad(tekst); });
    }

    int Wykonaj()
    {
        if (const QString blad = BladKataloguDanych(); !blad.isEmpty()) {
            PiszBlad(blad);
            return kwNieDziala;
        }
        if (!FBlokada.Zajmij()) {
            PiszBlad(TBlokadaKatalogu::TekstZajetego());
            return kwNieDziala;
        }
        if (!Wczytaj())
            return kwNieDziala;
        const auto zakres = Zakres(FDane.Konta(), FOpcje.Konta);
        if (!zakres)
            return kwNieDziala;
        int kod = kwDobrze;
        bool czytano = false;
        // A signal that came while the files were loading, or their analysis, is seen here.
        QCoreApplication::processEvents();
        if (FKoniec) {
            PiszBlad(QCoreApplication::translate("Sprawdzenie", "sprawdzenie przerwane sygnałem, nic nie "
                                                                "przeczytano"));
            return kwNieDziala;
        }
        if (zakres->isEmpty()) {
            // A monitor must not show "all is well" for a check that looked at nothing.
            PiszBlad(FDane.Konta().isEmpty()
                         ? QCoreApplication::translate("Sprawdzenie", "w Konta.kes nie ma żadnego konta")
                         : QCoreApplication::translate("Sprawdzenie",
                                                       "żadne konto nie jest zaznaczone (--konto wybiera konta)"));
            kod = kwNieDziala;
        } else if (!FOpcje.Raport) {
            czytano = Czytaj(*zakres, kod);
            if (czytano && !ZapiszWyniki(FDane))
                kod = kwNieDziala;
        }
        if (FKoniec) {
            PiszBlad(QCoreApplication::translate("Sprawdzenie", "sprawdzenie przerwane sygnałem; zapisano to, co "
                                                                "przeczytano"));
            return kwNieDziala;
        }
        const TDateTime teraz = Teraz();
        const TWynikSprawdzenia wynik{FDane, czytano, teraz, Prognozy(DataCzasDoQt(teraz)),
                                      FOpcje.Konta.isEmpty() ? QVector<qsizetype>() : *zakres};
        // Stored results that could not be read are no report of the accounts.
        if (!czytano && FWynikiNieczytelne)
            kod = kwNieDziala;
        kod = std::max(kod, KodKont(wynik, *zakres));
        if (FOpcje.Wtyczka)
            Pisz(stdout, RaportWtyczki(&wynik, *zakres, kod, FWyjscie.Bledy()));
        else if (FOpcje.Json)
            Pisz(stdout, QString::fromUtf8(RaportJson(wynik)));
        else
            Pisz(stdout, RaportTekstowy(wynik));
        FRaport = true;
        // A cron mail or a journal shows standard error first: it says why in a line each.
        if ((kod == kwOstrzezenie || kod == kwBlad) && !FOpcje.Wtyczka && ::isatty(STDOUT_FILENO) != 1)
            for (const qsizetype i : *zakres)
                if (const QString powod = PowodKonta(wynik, i); !powod.isEmpty())
                    PiszBlad(NazwaKonta(FDane.Konto(i)) + QStringLiteral(": ") + powod);
        return kod;
    }

    // A monitor gets its line also when the check ended before it had a report.
    void ZakonczWyjscie(int kod)
    {
        if (FOpcje.Wtyczka && !FRaport)
            Pisz(stdout, RaportWtyczki(nullptr, {}, kod, FWyjscie.Bledy()));
        FWyjscie.Zakoncz(kod);
    }

private:
    bool Wczytaj()
    {
        if (!WczytajPlikiStartu(FDane, FMaski, Zglos))
            return false;
        FDane.UstawPortfel(&FPortfel);
        try {
            const TIniPlik ini(PlikUstawien());
            TDateTime lastCzyt = FDane.LastCzyt();
            CzytajUstawienia(ini, FDane.Konf(), lastCzyt);
            FDane.UstawLastCzyt(lastCzyt);
            CzytajObserwacje(ini, FObserwacja);
            CzytajBezpieczenstwo(ini, FDane.Konf(), FDane.Portfel());
        } catch (const std::exception &e) {
            // Without the user's limits no warning could be told.
            Zglos(e);
            return false;
        }
        TBrakKomunikatu cisza;
        WczytajWynikiStartu(FDane, FMaski, cisza, [this](const std::exception &e) {
            Zglos(e);
            FWynikiNieczytelne = FWynikiNieczytelne || !dynamic_cast<const EStrataDanych *>(&e);
        });
        return PortfelNaStarcie();
    }

    // With the setting on, the passwords still in Konta.kes go into the keyring, as the
    // window's start does. False when the accounts file could not be written.
    bool PortfelNaStarcie()
    {
        if (!FDane.Konf().Portfel)
            return true;
        try {
            const TPrzeniesienie w = HaslaDoPortfela(FDane);
            if (!w.Calosc)
                PiszBlad(QCoreApplication::translate("Sprawdzenie",
                                                     "portfel systemowy jest zamknięty lub niedostępny (%1): hasła z "
                                                     "Konta.kes zostają tam, konta z hasłem w portfelu nie zostaną "
                                                     "przeczytane")
                             .arg(w.Blad));
        } catch (const std::exception &e) {
            Zglos(e);
            return false;
        }
        return true;
    }

    // The window's read cycle over the accounts of `zakres`; true when it ran.
    bool Czytaj(const QVector<qsizetype> &zakres, int &kod)
    {
        QVector<bool> wybrane;
        for (qsizetype i = 0; i < FDane.Konta().size(); ++i) {
            wybrane << FDane.Konto(i).Wybrane;
            FDane.Konto(i).Wybrane = false;
        }
        for (const qsizetype i : zakres)
            FDane.Konto(i).Wybrane = true;
        TOknoSprawdzenia okno(FDane, ::isatty(STDERR_FILENO) == 1, int(zakres.size()));
        okno.UstawPoCyklu([this](const QVector<qsizetype> &czytane) { ZapiszHistorie(czytane); });
        TCyklCzytania cykl(FDane, FMaski, okno);
        FOkno = &okno;
        FCykl = &cykl;
        try {
            cykl.CzytajDane(!FOpcje.Wymus);
        } catch (const std::exception &e) {
            // An export file that could not be written ends the cycle.
            Zglos(e);
            kod = kwNieDziala;
        }
        FOkno = nullptr;
        FCykl = nullptr;
        for (qsizetype i = 0; i < FDane.Konta().size(); ++i)
            FDane.Konto(i).Wybrane = wybrane[i];
        if (okno.ZbytCzeste())
            PiszBlad(TekstZbytCzeste(FDane.Konf().OstrzCzCzytWart));
        return !okno.ZbytCzeste();
    }

    // A history that cannot be written costs the rows, nothing else of the check.
    void ZapiszHistorie(const QVector<qsizetype> &czytane)
    {
        if (!FObserwacja.Historia)
            return;
        try {
            ZapiszCykl(FHistoria, FDane, FMaski, czytane);
        } catch (const std::exception &e) {
            Zglos(e);
        }
    }

    // The forecast of every account; none while the history is off or cannot be read.
    QVector<TPrognoza> Prognozy(const QDateTime &teraz)
    {
        QVector<TPrognoza> prognozy;
        if (!FObserwacja.Historia)
            return prognozy;
        try {
            for (const TKonto &k : FDane.Konta())
                prognozy << PrognozaKonta(FHistoria, KluczKonta(k), teraz);
        } catch (const std::exception &e) {
            Zglos(e);
            prognozy.clear();
        }
        return prognozy;
    }

    // SIGTERM or SIGINT: the request under way fails at once and the cycle stops.
    void Zakoncz()
    {
        FKoniec = true;
        if (FOkno)
            FOkno->UstawPrzerwanie(true);
        if (FCykl)
            FCykl->ZakonczZapytanie();
    }

    const TOpcje &FOpcje;
    TWyjscieSprawdzenia &FWyjscie;
    bool FRaport = false;
    TSygnalyKonca FSygnaly;
    TBlokadaKatalogu FBlokada;
    TDaneKont FDane;
    TMaski FMaski;
    TObserwacja FObserwacja;
    THistoria FHistoria;
    TPortfelSystemowy FPortfel;
    TOknoSprawdzenia *FOkno = nullptr;
    TCyklCzytania *FCykl = nullptr;
    bool FKoniec = false;
    bool FWynikiNieczytelne = false;
};

} // namespace

int Sprawdz(const TOpcje &opcje)
{
    TWyjscieSprawdzenia wyjscie(opcje.Cicho);
    TSprawdzenie sprawdzenie(opcje, wyjscie);
    const int kod = sprawdzenie.Wykonaj();
    sprawdzenie.ZakonczWyjscie(kod);
    return kod;
}
