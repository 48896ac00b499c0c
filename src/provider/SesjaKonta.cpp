#include "SesjaKonta.h"

#include "Analiza.h"
#include "Cp1250.h"
#include "Hasla.h"
#include "ListaRozmow.h"
#include "OknoCzytania.h"
#include "StronaKonta.h"

namespace {

const QString gLogowanie = QStringLiteral("https://myaccount.%1/clx/index.php");
const QString gRozmowy = QStringLiteral("https://myaccount.%1/clx/calls.php");
const QString gWylogowanie = QStringLiteral("https://myaccount.%1/clx/index.php?part=logoff");

QByteArray WartoscFormularza(const QString &tekst)
{
    // Letters, digits and the unreserved marks stay; every other byte is escaped.
    return KodujCp1250(tekst).toPercentEncoding(QByteArrayLiteral("!*'()"));
}

bool ZleHaslo(const QString &odpowiedz)
{
    return odpowiedz.contains(QLatin1String("password incorrect"), Qt::CaseInsensitive)
        || odpowiedz.contains(QLatin1String("Passwort falsch"), Qt::CaseInsensitive);
}

} // namespace

QByteArray FormularzLogowania(const QString &login, const QString &haslo)
{
    const QByteArray l = WartoscFormularza(login);
    const QByteArray p = WartoscFormularza(haslo);
    return "username=" + l + "&password=" + p + "&user=" + l + "&pass=" + p;
}

TSesjaKonta::TSesjaKonta(TDaneKont &dane, const TMaski &maski, IOknoCzytania &okno)
    : FDane(dane), FMaski(maski), FOkno(okno)
{
}

void TSesjaKonta::ZakonczZapytanie() const
{
    if (FKlient)
        FKlient->Zakoncz();
}

void TSesjaKonta::CzytajKonto(qsizetype index) const
{
    // The window handles events between the steps, and a handler may copy the
    // arrays; look the records up again after each such point rather than
    // holding references into them.
    auto konto = [&]() -> const TKonto & { return std::as_const(FDane.FKonta)[index]; };
    auto sts = [&]() -> TKontoSts & { return FDane.FKontaSts[index]; };
    auto blad = [&](const QString &tekst) {
        sts().CzytSts = csBlad;
        sts().BladTxt = tekst;
    };

    const std::unique_ptr<IKlientHttp> klient = NowyKlient();
    FKlient = klient.get();
    // Forgotten on every way out, an error passing through included.
    struct TZapomnij {
        IKlientHttp *&k;
        ~TZapomnij() { k = nullptr; }
    } zapomnij{FKlient};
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
            blad(TekstHaslaNiedostepnego);
            break;
        }
        const QByteArray tresc = FormularzLogowania(DekodujTekst(konto().login), *haslo);
        haslo->fill(QChar(0)); // the plain password lives only as long as the form needs it
        FOkno.PrzetworzKomunikaty();
        try {
            odpowiedz = klient->Post(gLogowanie.arg(domena), tresc);
        } catch (const EBladTls &) {
            bladTls = true;
            --probyTls;
        } catch (const std::exception &e) {
            blad(TekstBledu(e));
        }
    } while (bladTls && probyTls >= 1 && !FOkno.FPrzerwij && sts().CzytSts != csBlad);

    if (sts().CzytSts == csBlad)
        return;
    if (probyTls == 0) {
        blad(QStringLiteral("Nie można załadować bibliotek SSL."));
        return;
    }

    FOkno.PrzetworzKomunikaty();
    if (FOkno.FPrzerwij)
        return;
    if (ZleHaslo(odpowiedz)) {
        blad(QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło."));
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
    if (FOkno.FPrzerwij)
        return;

    sts().CzytSts = csOdczytano;
    CzytajListeRozmow(sts().Pol, odpowiedz);
    CzytajStanKonta(&sts(), odpowiedz);
    PrzeliczKonto(&sts(), FDane.FKonf, FMaski);
    FDane.ZapiszBilling(index);

    FOkno.PokazStatus(4);
    try {
        klient->Get(gWylogowanie.arg(domena));
        klient->Rozlacz();
    } catch (const std::exception &) {
        // The account has been read; a failed log-off changes nothing of that.
    }

    FOkno.PrzetworzKomunikaty();
    if (!FOkno.FPrzerwij)
        FOkno.OdswiezListe();
}
