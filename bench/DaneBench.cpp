/*
 * Builds accounts, status records, masks and a call list page by arithmetic on a loop index, with
 * no clock or random source, so equal arguments give equal data. The builders keep no state
 * between calls and can run in any order. Records and masks feed the analysis and the data files,
 * while the page is rendered in full and then decoded for the page readers.
 */
#include "DaneBench.h"

#include "Strony.h"
#include "model/DataCzas.h"
#include "model/ini/Cp1250.h"

TKontaSts StanyKont(int konta, int rozmowy)
{
    const TDateTime odczyt = ZbudujDataCzas(2024, 3, 6, 10, 0, 0);
    TKontaSts wynik(konta);
    for (TKontoSts &sts : wynik) {
        sts.DataOdczytu = odczyt;
        sts.CzytSts = csOdczytano;
        sts.ileKasyLeft = 1234;
        sts.ileDaysLeft = 30;
        sts.Pol.reserve(rozmowy);
        for (int i = 0; i < rozmowy; ++i) {
            // i = 0 gives +4822100000+4870100000 and i = 1 gives +48600007919. The single numbers
            // keep nine digits after +48 up to i = 50511.
            const QString numer = i % 10 == 0 ? QStringLiteral("+4822%1+4870%1").arg(100000 + i)
                                              : QStringLiteral("+48%1").arg(600000000 + i * 7919);
            // Times count in days, so calls lie 14.4 minutes apart and 1,000 of them reach back
            // 9.99 days.
            sts.Pol.append(TPolaczenie{odczyt - i * 0.01, numer, 30 + i % 600, i % 3 == 0 ? 29 : 0});
        }
    }
    return wynik;
}

TKonta KontaBench(int konta)
{
    TKonta wynik;
    for (int i = 0; i < konta; ++i)
        wynik.append(TKonto{QStringLiteral("Konto %1").arg(i), KodujTekst(QStringLiteral("jan%1").arg(i)),
                            KodujTekst(QStringLiteral("tajne")), QStringLiteral("acme%1.localhost").arg(i % 7), true});
    return wynik;
}

TMaski MaskiBench(int ile)
{
    TMaski m{QStringLiteral("; numery płatne"), QString()};
    // The two entries above count towards ile, so a value below 2 still returns both.
    for (int i = 0; m.size() < ile; ++i) {
        switch (i % 20) {
        case 0:
            m << QStringLiteral("  ; grupa %1").arg(i);
            break;
        case 1:
            m << QStringLiteral("*%1").arg(1000 + i);
            break;
        case 2:
            m << QStringLiteral("+4822?%1*").arg(i % 1000, 3, 10, QLatin1Char('0'));
            break;
        case 3:
            m << QStringLiteral("+9%1????????").arg(1 + i % 97);
            break;
        default:
            m << QStringLiteral(" +48%1* ").arg(500000 + i * 13);
        }
    }
    return m;
}

QString StronaBench(int wiersze)
{
    TFakeKonto k;
    k.maSaldo = true;
    // BM_CzytajStanKonta expects 1234 and 27 from these two texts; change them together.
    k.saldo = QStringLiteral("12.34");
    k.maDni = true;
    k.dni = QStringLiteral("27");
    k.rozmowy.reserve(wiersze);
    for (int i = 0; i < wiersze; ++i) {
        // A second within one day: i = 1 gives 7919, printed as 02:11:59.
        const int s = (i * 7919) % 86400;
        k.rozmowy.append(
            {QStringLiteral("24-%1-%2")
                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1:%2:%3")
                 .arg(s / 3600, 2, 10, QLatin1Char('0'))
                 .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(s % 60, 2, 10, QLatin1Char('0')),
             QStringLiteral("0048%1").arg(100000000 + i * 37),
             QStringLiteral("00:%1:%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i * 13 % 60, 2, 10, QLatin1Char('0')),
             QStringLiteral("0.%1").arg(i % 100, 2, 10, QLatin1Char('0'))});
    }
    return DekodujCp1250(StronaListy(k));
}
