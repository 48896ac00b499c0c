#include "model/DaneKont.h"
#include "model/Hasla.h"
#include "model/SygnalyKonca.h"
#include "provider/PortfelSystemowy.h"
#include "support/TestMilczacejSluzby.h"

#include <QElapsedTimer>
#include <QtTest>

#include <csignal>

// A Secret Service that takes every call and never replies. Without a deadline each call
// cost two D-Bus time-outs of 25 s. The keyring library runs its jobs one after another,
// and one given up still waits for its answer: the signal test comes first.
class TestPortfelCisza : public TTestMilczacejSluzby {
    Q_OBJECT

private slots:
    // A signal while the keyring is asked ends the wait at once, and nothing more is asked.
    void sygnalKonczyCzekanie()
    {
        TSygnalyKonca sygnaly;
        TPortfelSystemowy portfel;
        QElapsedTimer odSygnalu;
        QTimer straz;
        connect(&straz, &QTimer::timeout, this, [&] {
            if (FSluzba->Wiadomosci() == 0 || odSygnalu.isValid())
                return;
            odSygnalu.start();
            ::raise(SIGTERM);
        });
        straz.start(1);
        QString haslo;
        const TOdpowiedzPortfela o = portfel.Czytaj(QStringLiteral("a.pl/jan"), haslo);
        QVERIFY(odSygnalu.isValid());
        const qint64 ms = odSygnalu.elapsed();
        qInfo("signal to the end of the keyring call: %lld ms", ms);
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        QCOMPARE(o.Stan, TStanPortfela::Niedostepny);
        QVERIFY(haslo.isEmpty());
        const int wiadomosci = FSluzba->Wiadomosci();
        QCOMPARE(portfel.Zapisz(QStringLiteral("a.pl/jan"), QStringLiteral("x")).Stan, TStanPortfela::Niedostepny);
        QCOMPARE(FSluzba->Wiadomosci(), wiadomosci);
    }

    // Three accounts of one reading cost one deadline: the first waits, the others fail at
    // once with the keyring-unavailable error. The next reading asks again.
    void jedenTerminNaOdczyt()
    {
        TPortfelSystemowy portfel;
        TDaneKont dane;
        dane.UstawPortfel(&portfel);
        dane.Konf().Portfel = true;
        TKonta konta;
        for (const char *d : {"a.pl", "b.pl", "c.pl"})
            konta << TKonto{QLatin1String(d), KodujTekst("jan"), "", QLatin1String(d), true};
        dane.UstawKonta(konta);
        NowyOdczytHasel(dane);
        QElapsedTimer zegar;
        zegar.start();
        for (const TKonto &k : std::as_const(dane.Konta()))
            QVERIFY(!HasloLogowania(dane, k));
        const qint64 ms = zegar.elapsed();
        qInfo("three accounts against a silent keyring: %lld ms", ms);
        QVERIFY2(ms >= TPortfelSystemowy::CzasOdpowiedziMs && ms < 2 * TPortfelSystemowy::CzasOdpowiedziMs,
                 qPrintable(QString::number(ms)));

        zegar.restart();
        QString haslo;
        const TOdpowiedzPortfela o = portfel.Czytaj(QStringLiteral("d.pl/jan"), haslo);
        QVERIFY(zegar.elapsed() < TPortfelSystemowy::CzasOdpowiedziMs);
        QCOMPARE(o.Stan, TStanPortfela::Niedostepny);
        QCOMPARE(o.Blad, QStringLiteral("Portfel systemowy nie odpowiedział w ciągu 5 s."));

        NowyOdczytHasel(dane);
        zegar.restart();
        QVERIFY(!HasloLogowania(dane, dane.Konto(0)));
        QVERIFY(zegar.elapsed() >= TPortfelSystemowy::CzasOdpowiedziMs);
    }
};

QTEST_GUILESS_MAIN(TestPortfelCisza)
#include "tst_portfel_cisza.moc"
