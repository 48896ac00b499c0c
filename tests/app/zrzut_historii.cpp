// Saves a picture of the history window over a year of made-up readings.
// Usage: kestrova_zrzut_historii <folder>.
#include "BazaHistorii.h"
#include "HistoriaForm.h"

#include "../components/SrodowiskoZrzutow.h"
#include "../model/JezykZrzutow.h"
#include "../model/ZegarTestowy.h"
#include "../components/Kontrolka.h"

#include <QApplication>
#include <QComboBox>
#include <QRandomGenerator>
#include <cmath>

namespace {

const QDateTime gTeraz(QDate(2026, 12, 31), QTime(9, 0));

// Four readings a day: the balance drains by what the paid calls cost and is topped up
// by 20 euros when it runs low, which also renews the free calls for 120 days; the free
// minutes follow a week of more and less talking; a two-day outage in the spring and a failure now
// and then.
QVector<TOdczyt> RokOdczytow(const TKonto &konto)
{
    QRandomGenerator los(16);
    QVector<TOdczyt> w;
    int saldo = 1850, dni = 75;
    for (int n = 365 * 4; n >= 0; --n) {
        const QDateTime czas = gTeraz.addSecs(-qint64(n) * 6 * 3600);
        TOdczyt o{KluczKonta(konto), NazwaKonta(konto), czas, {}, {}, {}, {}, {}, {}};
        saldo -= int(los.bounded(9));
        if (czas.time().hour() == 9 && n % 4 == 0 && --dni < 0)
            dni = 0;
        if (saldo < 300) {
            saldo += 2000;
            dni = 120;
        }
        const bool awaria = (n >= 1040 && n < 1048) || los.bounded(120) == 0;
        if (awaria)
            o.Blad = QStringLiteral("Przekroczony czas oczekiwania na odpowiedź");
        else {
            const double dzien = czas.toSecsSinceEpoch() / 86400.0;
            const int tydzien = 7000 + int(4000 * std::sin(dzien * 2 * M_PI / 7)) + int(los.bounded(600));
            o.Saldo = saldo;
            o.Dni = dni;
            o.SekPozostalo = std::max(0, 18000 - tydzien);
            o.Sek7Dni = tydzien;
            o.Koszt7Dni = int(los.bounded(200));
        }
        w << o;
    }
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;
    const TKonto konto{QStringLiteral("Dom"), KodujTekst(QStringLiteral("jan")), QString(),
                       QStringLiteral("voipdiscount.com"), true};
    THistoria historia;
    historia.Dopisz(RokOdczytow(konto));
    const TZegarTestowy zegar(gTeraz);
    THistoriaForm okno(historia, konto);
    okno.resize(760, 460);
    okno.show();
    Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(THistoriaForm::zRok);
    QApplication::processEvents();
    return okno.grab().save(srodowisko.Cel().filePath(QStringLiteral("historia.png"))) ? 0 : 1;
}
