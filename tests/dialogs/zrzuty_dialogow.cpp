// Saves pictures of the billing view and of the update check's result.
// Usage: kestrova_zrzuty_dialogow <folder>
#include "analysis/Analiza.h"
#include "dialogs/DaneForm.h"
#include "dialogs/NowaWersja.h"
#include "model/DaneKont.h"

#include "support/JezykZrzutow.h"
#include "support/SrodowiskoZrzutow.h"

#include "support/Kontrolka.h"
#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Login and password go in through KodujTekst, while the name and the service stay plain text.
TKonto Konto(const QString &nazwa, const QString &login)
{
    TKonto k;
    k.Nazwa = nazwa;
    k.login = KodujTekst(login);
    k.pass = KodujTekst(QStringLiteral("tajne"));
    k.Betamax = QStringLiteral("voipdiscount.com");
    return k;
}

TPolaczenie Rozmowa(TDateTime kiedy, const QString &numer, int sekundy, int grosze)
{
    return TPolaczenie{kiedy, numer, sekundy, grosze};
}

// The accounts are set first because Sts() is then addressed by their index. They show three
// states: 0 has been read and has calls, 1 failed with a text, and 2 has no name and keeps its
// initial state.
void Wypelnij(TDaneKont &dane)
{
    const TDateTime teraz = Teraz();
    dane.UstawKonta({Konto(QStringLiteral("Dom"), QStringLiteral("jan")),
                     Konto(QStringLiteral("Praca"), QStringLiteral("anna")),
                     Konto(QString(), QStringLiteral("piotr"))});
    TKontoSts &dom = dane.Sts(0);
    dom.CzytSts = csOdczytano;
    dom.DataOdczytu = teraz - 0.01;
    dom.ileKasyLeft = 1234;
    dom.ileDaysLeft = 95;
    dom.Pol = {Rozmowa(teraz - 0.1, QStringLiteral("+48221234567"), 312, 0),
               Rozmowa(teraz - 0.9, QStringLiteral("+48601234567"), 65, 12),
               Rozmowa(teraz - 1.6, QStringLiteral("+494012345678"), 1830, 0),
               Rozmowa(teraz - 2.3, QStringLiteral("+48124567890"), 600, 0),
               Rozmowa(teraz - 5.2, QStringLiteral("+48501987654"), 45, 9)};
    // These match the second and fifth calls, +48601234567 and +48501987654, the two with a
    // non-zero amount.
    const TMaski maski{QStringLiteral("+486*"), QStringLiteral("+485*")};
    // Needs dom.Pol filled. It gets dom by pointer and runs before LinieRozmow, which builds the
    // lines from the same record.
    PrzeliczKonto(&dom, dane.Konf(), maski);
    dom.DaneLinie = LinieRozmow(dom, dane.Konf(), maski);
    dane.Sts(1).CzytSts = csBlad;
    dane.Sts(1).BladTxt = QStringLiteral("Przerwano");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    // Exit code 2 means the setup failed and no picture was tried; 1 means a picture could not be
    // saved.
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;
    const QDir &cel = srodowisko.Cel();

    TDaneKont dane;
    Wypelnij(dane);
    TDaneForm billing;
    billing.UstawDane(dane.Konta(), dane.KontaSts());
    billing.show();
    QApplication::processEvents();
    bool ok = billing.grab().save(cel.filePath(QStringLiteral("billing.png")));

    // The result as a newer version shows it; the download itself is not started.
    TNewWerForm wersja;
    // A timer fires only from the event loop, so stopping it before processEvents() below is early
    // enough.
    Kontrolka<QTimer>(wersja, "Timer1")->stop();
    wersja.show();
    wersja.PokazWynik(wsNowsza);
    QApplication::processEvents();
    // save() stands before && ok, so this picture is written even when the first one failed.
    ok = wersja.grab().save(cel.filePath(QStringLiteral("wersja.png"))) && ok;

    return ok ? 0 : 1;
}
