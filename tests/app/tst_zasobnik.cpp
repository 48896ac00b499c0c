#include "OknoObserwacji.h"
#include "Straznik.h"
#include "app/Zasobnik.h"
#include "components/Czcionki.h"
#include "history/BazaHistorii.h"
#include "model/Komunikat.h"
#include "support/Kontrolka.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

QStringList Teksty(const QMenu *menu)
{
    QStringList t;
    for (const QAction *a : menu->actions())
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

void Kliknij(TMainForm &okno) { emit Skladnik<TZasobnik>(okno)->Ikona()->activated(QSystemTrayIcon::Trigger); }

} // namespace

class TestZasobnik : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    void menuIPodpowiedz()
    {
        TOknoObserwacji t({KontoObserwowane("Dom"), KontoObserwowane("Praca"), KontoObserwowane("Stare", false)},
                          UstawieniaObserwacji, true);
        TZasobnik &z = *Skladnik<TZasobnik>(*t.okno);
        QVERIFY(z.Ikona()->isVisible());
        QCOMPARE(Teksty(z.Menu()), QStringList({"Czytaj dane", "Pokaż okno", "-", "Zakończ"}));
        QCOMPARE(z.Ikona()->contextMenu(), z.Menu());
        QCOMPARE(z.Ikona()->toolTip(), QStringLiteral("Dom: b/d; b/d\nPraca: b/d; b/d"));
        QCOMPARE(z.Obraz(), izDobrze);

        // "Czytaj dane" of the tray is the button's: it reads and asks before reading too soon.
        t.strony["Praca"].saldo = QStringLiteral("0.80");
        TStraznik straznik;
        z.CzytajDane()->trigger();
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
        // The account to call from first: a tie, so the first of the list.
        QCOMPARE(z.Ikona()->toolTip(),
                 QStringLiteral("Dzwoń z: Dom — 300 min darmowych\n"
                                "Dom: € 12,34; 05:00:00 (300 min)\nPraca: € 0,80; 05:00:00 (300 min)"));
        QCOMPARE(z.Obraz(), izOstrzezenie);
        z.CzytajDane()->trigger();
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY(straznik.Teksty[0].startsWith(u"Niektóre konta były czytane mniej niż 15 minut temu."));
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);

        t.strony["Dom"].blad = QStringLiteral("Serwer nie odpowiada");
        QCOMPARE(t.Tyknij(31), TKrokPlanu::Czytaj);
        QCOMPARE(z.Obraz(), izBlad);
        QVERIFY(z.Ikona()->toolTip().startsWith(u"Dzwoń z: Praca — 300 min darmowych\nDom: Błąd\n"));
        // Selecting changes the tooltip at once.
        t.okno->ZmienWybor(2);
        QCOMPARE(z.Ikona()->toolTip().count(u'\n'), 3);
        t.okno->ZmienWybor(1);
        QVERIFY(z.Ikona()->toolTip().startsWith(u"Dom: Błąd\n"));
    }

    void bezIkony_data()
    {
        QTest::addColumn<bool>("dostepny");
        QTest::addColumn<QByteArray>("ustawienia");
        QTest::newRow("no tray on the desktop") << false << QByteArray("[Obserwacja]\r\nZamykanieDoZasobnika=1\r\n");
        QTest::newRow("Zasobnik 0") << true << QByteArray("[Obserwacja]\r\nZasobnik=0\r\nZamykanieDoZasobnika=1\r\n");
    }

    // Without the icon the close box ends the program, whatever ZamykanieDoZasobnika says.
    void bezIkony()
    {
        QFETCH(bool, dostepny);
        QFETCH(QByteArray, ustawienia);
        TOknoObserwacji t({KontoObserwowane("a")}, ustawienia, dostepny);
        QVERIFY(!Skladnik<TZasobnik>(*t.okno)->Ikona()->isVisible());
        QSignalSpy koniec(t.okno.get(), &TMainForm::Zakonczono);
        QVERIFY(t.okno->close());
        QVERIFY(t.okno->Zamknieta());
        QCOMPARE(koniec.size(), 1);
    }

    void prognoza_data()
    {
        QTest::addColumn<QByteArray>("historia");
        QTest::addColumn<bool>("zPrognoza");
        QTest::newRow("historia") << QByteArray() << true;
        QTest::newRow("bez historii") << QByteArray("Historia=0\r\n") << false;
    }

    // With the history on, an account whose balance has been falling tells in the
    // tooltip when it runs out; an account without readings tells nothing.
    void prognoza()
    {
        QFETCH(QByteArray, historia);
        QFETCH(bool, zPrognoza);
        TOknoObserwacji t({KontoObserwowane("Dom"), KontoObserwowane("Praca")}, UstawieniaObserwacji + historia, true);
        const QString klucz = KluczKonta(t.okno->Dane().Konto(0));
        const QDateTime teraz = QDateTime::currentDateTime();
        QVector<TOdczyt> odczyty;
        for (int d = 5; d >= 1; --d)
            odczyty << TOdczyt{klucz, QStringLiteral("Dom"), teraz.addDays(-d), 1234 + 100 * d, 30, 18000, 0, 0, {}};
        THistoria(PlikHistorii()).Dopisz(odczyty);

        Skladnik<TZasobnik>(*t.okno)->CzytajDane()->trigger();
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
        QStringList linie = Skladnik<TZasobnik>(*t.okno)->Ikona()->toolTip().split(u'\n');
        QCOMPARE(linie.takeFirst(), QStringLiteral("Dzwoń z: Dom — 300 min darmowych"));
        const QString dom = QStringLiteral("Dom: € 12,34; 05:00:00 (300 min)");
        // A euro a day down to € 12,34 lasts 12.34 days more.
        const QDate pusto = teraz.addSecs(qint64(12.34 * 86400)).date();
        if (zPrognoza)
            QCOMPARE(linie[0], dom + QStringLiteral("; Przy obecnym zużyciu saldo wystarczy do ok. ")
                                   + pusto.toString(QStringLiteral("yyyy.MM.dd")));
        else
            QCOMPARE(linie[0], dom);
        QCOMPARE(linie[1], QStringLiteral("Praca: € 12,34; 05:00:00 (300 min)"));
    }

    // The close box hides the window in the tray; a click or "Pokaż okno" brings it
    // back as it was; "Zakończ" runs the close sequence from the tray.
    void zamykanieDoZasobnika()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji + "ZamykanieDoZasobnika=1\r\n", true);
        TMainForm &okno = *t.okno;
        QSignalSpy koniec(&okno, &TMainForm::Zakonczono);
        QVERIFY(!okno.close());
        QVERIFY(okno.isHidden());
        QVERIFY(!okno.Zamknieta());
        QVERIFY(!okno.Przerwano());

        // Settings changed during the run survive a return from the tray.
        okno.Dane().Konf().OstrzMinDniWart = 3;
        Skladnik<TZasobnik>(okno)->PokazOkno()->trigger();
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.Dane().Konf().OstrzMinDniWart, 3);
        Kliknij(okno);
        QVERIFY(okno.isHidden());
        Kliknij(okno);
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.Dane().Konf().OstrzMinDniWart, 3);

        // The schedule goes on with the window in the tray.
        QVERIFY(!okno.close());
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csOdczytano);

        Skladnik<TZasobnik>(okno)->Zakoncz()->trigger();
        QTRY_VERIFY(okno.Zamknieta());
        QCOMPARE(koniec.size(), 1);
        QVERIFY(!Skladnik<TZasobnik>(okno)->Ikona()->isVisible());
        QVERIFY(!Kontrolka<QTimer>(okno, "TimerObserwacji")->isActive());
        const TIniPlik ini(PlikUstawien());
        QCOMPARE(ini.CzytajInt(QStringLiteral("Konf"), QStringLiteral("OstrzMinDniWart"), 0), 3);
        QCOMPARE(ini.CzytajInt(QStringLiteral("Obserwacja"), QStringLiteral("ZamykanieDoZasobnika"), 0), 1);
        TDaneKont zapisane;
        TBrakKomunikatu cisza;
        zapisane.WczytajStanKont(cisza);
        QCOMPARE(zapisane.KontaSts().value(0).CzytSts, csOdczytano);
    }
};

QTEST_MAIN(TestZasobnik)
#include "tst_zasobnik.moc"
