// Saves pictures of the history window over a year of made-up readings and calls: the
// readings' chart and the monthly statements.
// Usage: kestrova_zrzut_historii <folder>.
#include "app/HistoriaForm.h"
#include "history/BazaHistorii.h"

#include "support/JezykZrzutow.h"
#include "support/Kontrolka.h"
#include "support/SrodowiskoZrzutow.h"
#include "support/ZegarTestowy.h"

#include <QApplication>
#include <QComboBox>
#include <QRandomGenerator>
#include <QTabWidget>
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

// A year of calls: a few a day to a dozen numbers, mostly free, the mobiles and abroad paid,
// more of them in the winter.
QVector<TRozmowa> RokRozmow(const TKonto &konto)
{
    const QStringList numery{
        QStringLiteral("48221234567"), QStringLiteral("48127654321"), QStringLiteral("48583456789"),
        QStringLiteral("4930123456"),  QStringLiteral("48601234567"), QStringLiteral("48226543210"),
        QStringLiteral("44201234567"), QStringLiteral("48713333333"), QStringLiteral("48604444444"),
        QStringLiteral("48618888888"), QStringLiteral("12125550100"), QStringLiteral("48422222222")};
    QRandomGenerator los(27);
    QVector<TRozmowa> w;
    for (int dzien = 365; dzien >= 0; --dzien) {
        const QDate data = gTeraz.date().addDays(-dzien);
        const int ile = int(los.bounded(data.month() <= 3 || data.month() >= 11 ? 6 : 3));
        for (int i = 0; i < ile; ++i) {
            const QString &numer = numery[int(los.bounded(numery.size()))];
            const auto sek = std::int32_t(30 + los.bounded(1500));
            const bool platny = numer.startsWith(QStringLiteral("4860")) || !numer.startsWith(QStringLiteral("48"));
            const QDateTime czas(data, QTime(8 + i * 2, int(los.bounded(60))));
            w.append({KluczKonta(konto), czas.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), numer, sek,
                      platny ? std::int32_t(sek / 60 * 2 + 1) : 0});
        }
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
    historia.Dopisz(RokOdczytow(konto), RokRozmow(konto));
    const TZegarTestowy zegar(gTeraz);
    THistoriaForm okno(historia, konto);
    okno.resize(760, 460);
    okno.show();
    Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(THistoriaForm::zRok);
    QApplication::processEvents();
    if (!okno.grab().save(srodowisko.Cel().filePath(QStringLiteral("historia.png"))))
        return 1;
    Kontrolka<QTabWidget>(okno, "tcStrony")->setCurrentIndex(1);
    QApplication::processEvents();
    return okno.grab().save(srodowisko.Cel().filePath(QStringLiteral("miesiace.png"))) ? 0 : 1;
}
