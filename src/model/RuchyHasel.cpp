#include "model/RuchyHasel.h"

#include "model/DaneKont.h"
#include "model/Portfel.h"

#include <algorithm>

bool TRuchyHasel::ZPortfelem() const { return FDane.Konf().Portfel && FDane.Portfel(); }

TRuchHasel TRuchyHasel::NaStarcie()
{
    if (!ZPortfelem())
        return {};
    TRuchHasel ruch;
    ruch.Przeniesienie = HaslaDoPortfela(FDane);
    const TPrzeniesienie &w = ruch.Przeniesienie;
    // Accounts whose passwords are in the keyring only: a keyring that does not answer
    // leaves them unread.
    const bool wPortfelu =
        std::any_of(FDane.Konta().cbegin(), FDane.Konta().cend(), [](const TKonto &k) { return k.pass.isEmpty(); });
    if (!w.Calosc)
        ruch.Komunikat = Niedostepny(w.Blad);
    else if (w.Przeniesione == 0 && wPortfelu && !PortfelOdpowiada(*FDane.Portfel()))
        ruch.Komunikat = Niedostepny();
    return ruch;
}

QString TRuchyHasel::PoOdczycie()
{
    // The keys the keyring did not give in this reading; an error text read from the
    // status file may be in the other language.
    return FDane.Konf().Portfel && !FDane.BezHasla().isEmpty() ? Niedostepny() : QString();
}

TRuchHasel TRuchyHasel::PoKonfiguracji(bool bylo, const std::function<void()> &zapiszUstawienia)
{
    const bool przenies = FDane.Konf().Portfel != bylo && FDane.Portfel();
    try {
        zapiszUstawienia();
    } catch (...) {
        // The passwords stay where the file on disk says they are.
        if (przenies)
            FDane.Konf().Portfel = bylo;
        throw;
    }
    if (!przenies)
        return {};
    return bylo ? DoPliku() : DoPortfela();
}

TRuchHasel TRuchyHasel::DoPliku()
{
    // Off only once every password is back in the file.
    FDane.Konf().Portfel = true;
    TRuchHasel ruch;
    ruch.Przeniesienie = HaslaDoPliku(FDane);
    if (ruch.Przeniesienie.Calosc)
        return ruch;
    ruch.ZapiszUstawienia = true;
    ruch.Komunikat = tr("Nie wszystkie hasła udało się odczytać z portfela systemowego (%1). Zostają "
                        "w portfelu, a ustawienie pozostaje włączone.")
                         .arg(ruch.Przeniesienie.Blad);
    return ruch;
}

TRuchHasel TRuchyHasel::DoPortfela()
{
    TRuchHasel ruch;
    ruch.Przeniesienie = HaslaDoPortfela(FDane);
    const TPrzeniesienie &w = ruch.Przeniesienie;
    if (w.Calosc)
        return ruch;
    // Nothing went in: the keyring does not take passwords, so they stay where they were.
    if (w.Przeniesione == 0) {
        FDane.Konf().Portfel = false;
        ruch.ZapiszUstawienia = true;
    }
    ruch.Komunikat = w.Przeniesione == 0
                         ? tr("Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku "
                              "Konta.kes, a hasła nie są przechowywane w portfelu.")
                               .arg(w.Blad)
                         : tr("Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku "
                              "Konta.kes i zostaną przeniesione przy następnym uruchomieniu.")
                               .arg(w.Blad);
    return ruch;
}

TRuchHasel TRuchyHasel::PoEdycji(const TKonta &stare)
{
    if (!ZPortfelem()) {
        FDane.ZapiszKonta();
        return {};
    }
    TRuchHasel ruch;
    ruch.Przeniesienie = HaslaPoEdycji(stare, FDane);
    if (!ruch.Przeniesienie.Calosc)
        ruch.Komunikat = tr("Nie wszystkie hasła trafiły do portfela systemowego (%1). Nowe hasła zostają w "
                            "pliku Konta.kes, a hasło konta o zmienionej nazwie zostaje pod starą nazwą.")
                             .arg(ruch.Przeniesienie.Blad);
    return ruch;
}

QString TRuchyHasel::Niedostepny(const QString &blad)
{
    if (FZgloszony)
        return {};
    FZgloszony = true;
    QString tekst = tr("Portfel systemowy jest zamknięty lub niedostępny. Konta, których hasła są w "
                       "portfelu, nie zostaną przeczytane; hasła, które są jeszcze w pliku Konta.kes, "
                       "zostają tam.");
    if (!blad.isEmpty() && blad != TekstHaslaNiedostepnego())
        tekst += QStringLiteral("\n\n") + blad;
    return tekst;
}
