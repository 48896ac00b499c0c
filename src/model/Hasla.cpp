#include "model/Hasla.h"

#include "model/DaneKont.h"
#include "model/Portfel.h"
#include "model/ini/Wymaz.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The key the account's password is under now: the one it was stored with, until
// the entry has followed a rename.
QString KluczHasla(const TKonto &konto)
{
    return konto.KluczPortfela.isEmpty() ? KluczKonta(konto) : konto.KluczPortfela;
}

TPrzeniesienie Niepelne(TPrzeniesienie w, const TOdpowiedzPortfela &odpowiedz)
{
    w.Calosc = false;
    if (w.Blad.isEmpty())
        w.Blad = odpowiedz.Blad.isEmpty() ? TekstHaslaNiedostepnego() : odpowiedz.Blad;
    return w;
}

void Usun(IPortfel &portfel, const QStringList &klucze)
{
    // An entry left behind is a stale copy: the file or another entry holds the password.
    for (const QString &k : klucze)
        portfel.Usun(k);
}

} // namespace

QString TekstHaslaNiedostepnego()
{
    return QCoreApplication::translate("Hasla", "Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny.");
}

QString KluczKonta(const TKonto &konto) { return konto.Betamax + u'/' + DekodujTekst(konto.login); }

bool PortfelOdpowiada(IPortfel &portfel)
{
    // No account's key lacks the slash, so this never reads a real password.
    QString haslo;
    return portfel.Czytaj(QStringLiteral("sprawdzenie"), haslo).Stan != TStanPortfela::Niedostepny;
}

std::optional<QString> HasloLogowania(TDaneKont &dane, const TKonto &konto)
{
    if (!konto.pass.isEmpty() || !dane.Portfel())
        return DekodujTekst(konto.pass);
    // Asked whatever the setting says: a move cut short by a crash may have left the
    // setting off and the password in the keyring only.
    const QString klucz = KluczHasla(konto);
    if (!dane.BezHasla().contains(klucz)) {
        QString haslo;
        if (Dobrze(dane.Portfel()->Czytaj(klucz, haslo)))
            return haslo;
        dane.DodajBezHasla(klucz);
    }
    // With the setting off, the file's empty password is the account's own.
    if (!dane.Konf().Portfel)
        return QString();
    return std::nullopt;
}

void NowyOdczytHasel(TDaneKont &dane)
{
    dane.WyczyscBezHasla();
    if (dane.Portfel())
        dane.Portfel()->NowyOdczyt();
}

TPrzeniesienie PrzeniesDoPortfela(TKonta &konta, IPortfel &portfel)
{
    TPrzeniesienie w;
    for (TKonto &k : konta) {
        if (k.pass.isEmpty())
            continue;
        QString haslo = DekodujTekst(k.pass);
        const TOdpowiedzPortfela o = portfel.Zapisz(KluczKonta(k), haslo);
        Wymaz(haslo);
        if (!Dobrze(o))
            return Niepelne(w, o);
        k.pass.clear();
        k.KluczPortfela = KluczKonta(k);
        ++w.Przeniesione;
    }
    return w;
}

TPrzeniesienie PrzeniesDoPliku(TKonta &konta, IPortfel &portfel, QStringList &doUsuniecia)
{
    TPrzeniesienie w;
    for (TKonto &k : konta) {
        if (!k.pass.isEmpty())
            continue;
        QString haslo;
        const TOdpowiedzPortfela o = portfel.Czytaj(KluczHasla(k), haslo);
        if (!Dobrze(o)) {
            // A locked keyring reads as no entry: the password may well be there.
            w = Niepelne(w, o);
            continue;
        }
        k.pass = KodujTekst(haslo);
        Wymaz(haslo);
        doUsuniecia << KluczHasla(k);
        k.KluczPortfela.clear();
        ++w.Przeniesione;
    }
    return w;
}

TPrzeniesienie PrzeniesKlucze(TKonta &konta, IPortfel &portfel)
{
    TPrzeniesienie w;
    for (TKonto &k : konta) {
        if (!k.pass.isEmpty() || k.KluczPortfela.isEmpty() || k.KluczPortfela == KluczKonta(k))
            continue;
        QString haslo;
        TOdpowiedzPortfela o = portfel.Czytaj(k.KluczPortfela, haslo);
        if (Dobrze(o))
            o = portfel.Zapisz(KluczKonta(k), haslo);
        Wymaz(haslo);
        if (!Dobrze(o)) {
            // The entry stays where it is, and the account keeps looking there.
            w = Niepelne(w, o);
            continue;
        }
        k.KluczPortfela = KluczKonta(k);
        ++w.Przeniesione;
    }
    return w;
}

QStringList KluczeBezKont(const TKonta &stare, const TKonta &nowe)
{
    QSet<QString> uzywane;
    for (const TKonto &k : nowe)
        if (k.pass.isEmpty() && !k.KluczPortfela.isEmpty())
            uzywane << k.KluczPortfela;
    QStringList klucze;
    for (const TKonto &k : stare)
        if (!k.KluczPortfela.isEmpty() && !uzywane.contains(k.KluczPortfela) && !klucze.contains(k.KluczPortfela))
            klucze << k.KluczPortfela;
    return klucze;
}

TPrzeniesienie HaslaDoPortfela(TDaneKont &dane)
{
    TPrzeniesienie w = dane.ZmienKonta([&dane](TKonta &konta) {
        for (TKonto &k : konta)
            if (k.pass.isEmpty() && k.KluczPortfela.isEmpty())
                k.KluczPortfela = KluczKonta(k);
        return PrzeniesDoPortfela(konta, *dane.Portfel());
    });
    if (w.Przeniesione > 0)
        dane.ZapiszKonta();
    return w;
}

TPrzeniesienie HaslaDoPliku(TDaneKont &dane)
{
    QStringList doUsuniecia;
    TPrzeniesienie w =
        dane.ZmienKonta([&](TKonta &konta) { return PrzeniesDoPliku(konta, *dane.Portfel(), doUsuniecia); });
    if (w.Przeniesione > 0)
        dane.ZapiszKonta();
    // Off only once the file holds them all: until then the keyring is still asked.
    if (w.Calosc)
        dane.Konf().Portfel = false;
    Usun(*dane.Portfel(), doUsuniecia);
    return w;
}

TPrzeniesienie HaslaPoEdycji(const TKonta &stare, TDaneKont &dane)
{
    TPrzeniesienie w = dane.ZmienKonta([&dane](TKonta &konta) { return PrzeniesKlucze(konta, *dane.Portfel()); });
    const TPrzeniesienie nowe =
        dane.ZmienKonta([&dane](TKonta &konta) { return PrzeniesDoPortfela(konta, *dane.Portfel()); });
    w.Przeniesione += nowe.Przeniesione;
    w.Calosc = w.Calosc && nowe.Calosc;
    if (w.Blad.isEmpty())
        w.Blad = nowe.Blad;
    dane.ZapiszKonta();
    Usun(*dane.Portfel(), KluczeBezKont(stare, dane.Konta()));
    return w;
}
