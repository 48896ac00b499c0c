#include "provider/SesjaKonta.h"

#include "analysis/Analiza.h"
#include "model/Hasla.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Wymaz.h"
#include "provider/ListaRozmow.h"
#include "provider/OknoCzytania.h"
#include "provider/PracaWTle.h"
#include "provider/StronaKonta.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

const QString gLogowanie = QStringLiteral("https://myaccount.%1/clx/index.php");
const QString gRozmowy = QStringLiteral("https://myaccount.%1/clx/calls.php");
const QString gWylogowanie = QStringLiteral("https://myaccount.%1/clx/index.php?part=logoff");

QByteArray WartoscFormularza(const QString &tekst)
{
    QByteArray bajty = KodujCp1250(tekst);
    // Letters, digits and the unreserved marks stay; every other byte is escaped.
    QByteArray wartosc = bajty.toPercentEncoding(QByteArrayLiteral("!*'()"));
    Wymaz(bajty);
    return wartosc;
}

bool ZleHaslo(const QString &odpowiedz)
{
    return odpowiedz.contains(QLatin1String("password incorrect"), Qt::CaseInsensitive)
           || odpowiedz.contains(QLatin1String("Passwort falsch"), Qt::CaseInsensitive);
}

} // namespace

QByteArray FormularzLogowania(const QString &login, const QString &haslo)
{
    QByteArray l = WartoscFormularza(login);
    QByteArray p = WartoscFormularza(haslo);
    QByteArray formularz;
    // Allocated once at its final size, so no outgrown copy of the password is freed.
    formularz.reserve(2 * (l.size() + p.size()) + 31);
    formularz.append("username=").append(l).append("&password=").append(p);
    formularz.append("&user=").append(l).append("&pass=").append(p);
    Wymaz(l);
    Wymaz(p);
    return formularz;
}

TSesjaKonta::TSesjaKonta(TDaneKont &dane, const TMaski &maski, IOknoCzytania &okno)
    : FDane(dane), FMaski(maski), FOkno(okno)
{
}

void TSesjaKonta::PrzerwijZapytanie()
{
    FAnaliza.Przerwij();
    if (FKlient)
        FKlient->Zakoncz();
}

void TSesjaKonta::ZakonczZapytanie()
{
    FKoniec = true;
    PrzerwijZapytanie();
}

void TSesjaKonta::CzytajKonto(qsizetype index)
{
    // The window handles events between the steps, and a handler may copy the
    // arrays; look the records up again after each such point rather than
    // holding references into them.
    auto konto = [&]() -> const TKonto & { return std::as_const(FDane.Konta())[index]; };
    auto sts = [&]() -> TKontoSts & { return FDane.Sts(index); };
    auto blad = [&](const QString &tekst) {
        sts().CzytSts = csBlad;
        sts().BladTxt = tekst;
    };

    const std::unique_ptr<IKlientHttp> klient = FNowyKlient();
    if (FKoniec)
        klient->Zakoncz();
    else
        FAnaliza.Wznow();
    FKlient = klient.get();
    // Forgotten on every way out, an error passing through included.
    const auto zapomnij = qScopeGuard([this] { FKlient = nullptr; });
    const QString domena = konto().Betamax;

    FOkno.OdswiezListe();
    sts().DataOdczytu = Teraz();
    sts().CzytSts = csCzytanie;
    sts().BladTxt.clear();
    FOkno.PokazStatus(2);

    QString odpowiedz;
    int probyTls = 2;
    bool bladTls = false;
    do {
        if (klient->Polaczony())
            klient->Rozlacz();
        bladTls = false;
        std::optional<QString> haslo = HasloLogowania(FDane, konto());
        if (!haslo) {
            blad(TekstHaslaNiedostepnego());
            break;
        }
        QByteArray tresc = FormularzLogowania(DekodujTekst(konto().login), *haslo);
        Wymaz(*haslo);
        // The form is cleared once the request is done, whichever way it ends.
        const auto wymazFormularz = qScopeGuard([&] { Wymaz(tresc); });
        FOkno.PrzetworzKomunikaty();
        try {
            odpowiedz = klient->Post(gLogowanie.arg(domena), tresc);
        } catch (const EBladTls &) {
            bladTls = true;
            --probyTls;
        } catch (const std::exception &e) {
            blad(TekstBledu(e));
        }
    } while (bladTls && probyTls >= 1 && !FOkno.Przerwano() && sts().CzytSts != csBlad);

    if (sts().CzytSts == csBlad)
        return;
    if (probyTls == 0) {
        blad(QCoreApplication::translate("SesjaKonta", "Nie można załadować bibliotek SSL."));
        return;
    }

    FOkno.PrzetworzKomunikaty();
    if (FOkno.Przerwano())
        return;
    if (ZleHaslo(odpowiedz)) {
        blad(QCoreApplication::translate("SesjaKonta", "Nieprawidłowa nazwa użytkownika lub hasło."));
        return;
    }

    odpowiedz.clear();
    FOkno.PokazStatus(3);
    try {
        odpowiedz = klient->Get(gRozmowy.arg(domena));
    } catch (const std::exception &e) {
        blad(TekstBledu(e));
        return;
    }

    FOkno.PrzetworzKomunikaty();
    if (FOkno.Przerwano())
        return;

    // A long call list is read and analysed off the window's thread, into a copy that the
    // window, painting meanwhile, never sees half filled.
    TKontoSts wynik = sts();
    const TKonf konf = FDane.Konf();
    const TMaskiNumerow maski(FMaski);
    try {
        WykonajWTle([&] {
            wynik.CzytSts = csOdczytano;
            CzytajListeRozmow(wynik.Pol, odpowiedz);
            CzytajStanKonta(&wynik, odpowiedz);
            PrzeliczKonto(&wynik, konf, maski, &FAnaliza);
            if (konf.ZapisujLogPoCzyt)
                wynik.DaneLinie = LinieRozmow(wynik, konf, maski, &FAnaliza);
        });
    } catch (const EAnalizaPrzerwana &) {
        // Half an analysis is no result: the account stays as an aborted one.
        blad(QCoreApplication::translate("CyklCzytania", "Przerwano"));
        return;
    }
    sts() = std::move(wynik);
    FDane.ZapiszBilling(index);

    FOkno.PokazStatus(4);
    try {
        klient->Get(gWylogowanie.arg(domena));
        klient->Rozlacz();
    } catch (const std::exception &) {
        // The account has been read; a failed log-off changes nothing of that.
    }

    FOkno.PrzetworzKomunikaty();
    if (!FOkno.Przerwano())
        FOkno.OdswiezListe();
}
