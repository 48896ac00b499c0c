/*
 * Exercises the account history window against histories made up by the tests: its ranges, chart
 * lines and forecasts, the page of monthly costs, the state it remembers and the ways to open it.
 * Tests of the window's contents write readings or calls through THistoria and then inspect the
 * window's named controls. Each test function makes its TKatalogTestu first, so it outlives the
 * windows and histories. Modal windows are answered by a handler handed to PoOtwarciu before the
 * action that opens them. The last test goes the other way: the main window runs a reading cycle
 * against a fake server, and a new THistoria shows what was stored.
 */
#include "app/HistoriaForm.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/ZestawienieWidok.h"
#include "history/BazaHistorii.h"
#include "model/Komunikat.h"
#include "model/ini/Liczby.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/KlientPozorny.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"
#include "support/StronaRozmow.h"
#include "support/ZegarTestowy.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Noon lies between the two daily readings, so the last day has its 6:00 reading but not the one
// at 18:00.
const QDateTime gTeraz(QDate(2026, 12, 31), QTime(12, 0));

// 400 days of readings at 6:00 and 18:00, the balance falling by 10 cents each; the
// readings of 10 and 100 days ago failed.
QVector<TOdczyt> Historia(const QString &klucz)
{
    QVector<TOdczyt> w;
    // Oldest first: 401 days of two readings less the one still to come give 801. Yesterday's
    // balances are 1030 and 1020 cents and this morning's is 1010.
    for (int d = 400; d >= 0; --d)
        for (const int godz : {6, 18}) {
            const QDateTime czas(gTeraz.date().addDays(-d), QTime(godz, 0));
            if (czas > gTeraz)
                continue;
            // A failed reading carries an error text and no figures; both readings of such a day
            // fail.
            if (d == 10 || d == 100)
                w << TOdczyt{
                    klucz, QStringLiteral("Dom"), czas, {}, {}, {}, {}, {}, QStringLiteral("Przekroczony czas")};
            else
                w << TOdczyt{klucz, QStringLiteral("Dom"), czas, 1000 + 10 * (2 * d + (godz == 6)), 30, 6000, 0, 0, {}};
        }
    return w;
}

} // namespace

class TestHistoriaForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zakresy_data()
    {
        // The range starts at noon, so 30 days hold one reading of the first day, 58 of the 29
        // days between and one of today, 60 in all.
        QTest::addColumn<int>("zakres");
        QTest::addColumn<QDateTime>("od");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<int>("serii");
        // Two a day; the failures of days 10 and 100 split the lines.
        QTest::newRow("30 dni") << int(THistoriaForm::z30Dni) << gTeraz.addDays(-30) << 60 << 4;
        // The failures of day 100 lie outside, so one gap cuts each of the two lines into two
        // series: 4, as for 30 days.
        QTest::newRow("90 dni") << int(THistoriaForm::z90Dni) << gTeraz.addDays(-90) << 180 << 4;
        // Both gaps fall within the year, so each line has three pieces, 6 series in all.
        QTest::newRow("rok") << int(THistoriaForm::zRok) << gTeraz.addYears(-1) << 730 << 6;
        // This range starts at the first reading and not at a set distance from now.
        QTest::newRow("wszystko") << int(THistoriaForm::zWszystko)
                                  << QDateTime(gTeraz.date().addDays(-400), QTime(6, 0)) << 801 << 6;
    }

    // Each range shows its own readings, from its start to now, with a gap per failure.
    void zakresy()
    {
        QFETCH(int, zakres);
        QFETCH(QDateTime, od);
        TKatalogTestu kat;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"));
        THistoria historia;
        historia.Dopisz(Historia(KluczKonta(konto)));
        // Set before the window is built, because the window's range ends at the present moment.
        const TZegarTestowy zegar(gTeraz);
        THistoriaForm okno(historia, konto);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // The enum values double as indexes of the combo box. For 30 days, the range a new window
        // starts with, this changes nothing.
        Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(zakres);
        QCOMPARE(okno.Od(), od);
        QCOMPARE(okno.Do(), gTeraz);
        // QTEST compares with the named column of the current row.
        QTEST(int(okno.Odczyty().size()), "wierszy");
        QVERIFY(okno.Odczyty().first().Czas >= od);
        int serii = 0, punktow = 0;
        // Hidden series are left out, as the chart may keep some that hold nothing to show.
        for (const QAbstractSeries *s : Kontrolka<QChartView>(okno, "chHistoria")->chart()->series())
            if (s->isVisible()) {
                ++serii;
                punktow += static_cast<const QLineSeries *>(s)->count();
            }
        QTEST(serii, "serii");
        int udanych = 0;
        for (const TOdczyt &o : okno.Odczyty())
            udanych += Udany(o);
        // Each successful reading is one point on each of two lines and a failed one is none. In
        // the 30 day range 60 readings with 2 failures give 2 * 58 = 116 points.
        QCOMPARE(punktow, 2 * udanych);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Historia konta Dom"));
        // Ten cents every twelve hours: the 1010 cents of this morning last 50.5 days.
        const QDate pusto = QDateTime(gTeraz.date(), QTime(6, 0)).addSecs(qint64(50.5 * 86400)).date();
        QCOMPARE(Kontrolka<QLabel>(okno, "lPrognoza")->text(),
                 QStringLiteral("Przy obecnym zużyciu saldo wystarczy do ok. ")
                     + pusto.toString(QStringLiteral("yyyy.MM.dd")));
        // The last reading, made today, has 30 days left, which gives 2027.01.30.
        QCOMPARE(Kontrolka<QLabel>(okno, "lDarmowe")->text(),
                 QStringLiteral("Darmowe rozmowy skończą się ")
                     + gTeraz.date().addDays(30).toString(QStringLiteral("yyyy.MM.dd")));
    }

    // An account without history: empty axes and no forecast, no end of free calls.
    void bezHistorii()
    {
        TKatalogTestu kat;
        THistoria historia;
        const TZegarTestowy zegar(gTeraz);
        THistoriaForm okno(historia, KontoTestowe(QStringLiteral("Nowe"), QStringLiteral("nowe.example")));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.Odczyty().isEmpty());
        // Series may exist in the chart, but none may be visible.
        for (const QAbstractSeries *s : Kontrolka<QChartView>(okno, "chHistoria")->chart()->series())
            QVERIFY(!s->isVisible());
        // With no readings to start from, the window still opens on its default range of 30 days.
        QCOMPARE(okno.Od(), gTeraz.addDays(-30));
        QCOMPARE(Kontrolka<QLabel>(okno, "lPrognoza")->text(), QString());
        QCOMPARE(Kontrolka<QLabel>(okno, "lDarmowe")->text(), QString());
    }

    // The first day of a history: two readings an hour apart show as points on the
    // month's axis, and "everything" fits them with the hour in its labels. A month of
    // readings stays a line.
    void pierwszyDzien()
    {
        TKatalogTestu kat;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"));
        const QString klucz = KluczKonta(konto);
        THistoria historia;
        const QDateTime rano(gTeraz.date(), QTime(8, 0));
        historia.Dopisz({TOdczyt{klucz, QStringLiteral("Dom"), rano, 1000, 30, 6000, 0, 0, {}},
                         TOdczyt{klucz, QStringLiteral("Dom"), rano.addSecs(3600), 990, 30, 5940, 60, 0, {}}});
        const TZegarTestowy zegar(gTeraz);
        THistoriaForm okno(historia, konto);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Collected afresh on each call, so checks made after a change of range do not look at an
        // earlier list.
        const auto widoczne = [&] {
            QList<const QLineSeries *> w;
            for (const QAbstractSeries *s : Kontrolka<QChartView>(okno, "chHistoria")->chart()->series())
                if (s->isVisible())
                    w << qobject_cast<const QLineSeries *>(s);
            return w;
        };
        // Fetched once and asked again after the range changes, so the window has to keep the same
        // axis object.
        const auto os = qobject_cast<QDateTimeAxis *>(
            Kontrolka<QChartView>(okno, "chHistoria")->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(os);
        // No failure splits them, so the two lines are one series each.
        QCOMPARE(widoczne().size(), 2);
        for (const QLineSeries *s : widoczne())
            QVERIFY(s->pointsVisible());
        QCOMPARE(os->format(), QStringLiteral("yyyy.MM.dd"));

        Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(THistoriaForm::zWszystko);
        // The whole range is now the four hours from 8:00 to 12:00, where labels with only the
        // date would all be alike.
        QCOMPARE(okno.Od(), rano);
        QCOMPARE(okno.Do(), gTeraz);
        QVERIFY2(os->format().contains(QStringLiteral("HH:mm")), qPrintable(os->format()));

        // Skipping 700 of the 801 readings leaves the newest 101, from 50 days ago on, enough to
        // fill the 30 day range. The window is already open, and the change of range makes it read
        // the history again.
        historia.Dopisz(Historia(klucz).mid(700));
        Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(THistoriaForm::z30Dni);
        QVERIFY(!widoczne().isEmpty());
        for (const QLineSeries *s : widoczne())
            QVERIFY(!s->pointsVisible());
    }

    // The months page reads the archive when first shown: the newest month on top, a bar of
    // paid cost per month oldest first. Clearing asks first; No keeps the calls, Yes
    // removes this account's calls only.
    void miesiace()
    {
        TKatalogTestu kat;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"));
        const QString klucz = KluczKonta(konto);
        THistoria historia;
        // The first two calls are one second apart on either side of a month's end, so they must
        // land in different rows. The last belongs to another account and must neither be counted
        // nor removed.
        historia.Dopisz(
            {}, {{klucz, QStringLiteral("2026-11-30 23:59:59"), QStringLiteral("4812"), 61, 0},
                 {klucz, QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("4970"), 120, 250},
                 {klucz, QStringLiteral("2026-12-02 08:00:00"), QStringLiteral("4812"), 30, 0},
                 {QStringLiteral("inne/konto"), QStringLiteral("2026-12-02 08:00:00"), QStringLiteral("1"), 1, 1}});
        THistoriaForm okno(historia, konto);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto *tabela = Kontrolka<QTableWidget>(okno, "twMiesiace");
        // Still empty, because the page has not been shown yet.
        QCOMPARE(tabela->rowCount(), 0);
        Kontrolka<QTabWidget>(okno, "tcStrony")->setCurrentIndex(1);
        QCOMPARE(tabela->rowCount(), 2);
        QCOMPARE(tabela->item(0, 0)->text(), QStringLiteral("2026.12"));
        // Two calls in December: the other account's call of that month is not among them.
        QCOMPARE(tabela->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(tabela->item(0, 3)->text(), TekstKwoty(250));
        QVERIFY2(tabela->item(0, 5)->text().startsWith(QStringLiteral("4970: ")),
                 qPrintable(tabela->item(0, 5)->text()));
        QCOMPARE(tabela->item(1, 0)->text(), QStringLiteral("2026.11"));
        const auto *slupki =
            qobject_cast<QBarSeries *>(Kontrolka<QChartView>(okno, "chKoszty")->chart()->series().value(0));
        QVERIFY(slupki);
        QCOMPARE(slupki->barSets().size(), 1);
        // The chart runs opposite to the table: November with no cost comes first, then December,
        // whose 250 cents are drawn as 2.5.
        QCOMPARE(slupki->barSets()[0]->at(0), 0.0);
        QCOMPARE(slupki->barSets()[0]->at(1), 2.5);

        // No has to come first, since its check needs the calls that Yes then removes.
        for (const bool tak : {false, true}) {
            // Set up before the click, because the modal box holds click() until it is answered.
            // done() closes the box with the given button as its result.
            PoOtwarciu<QMessageBox>([tak](QMessageBox &m) { m.done(tak ? QMessageBox::Yes : QMessageBox::No); });
            Kontrolka<QPushButton>(okno, "bbWyczysc")->click();
            QCOMPARE(historia.Rozmowy(klucz).size(), tak ? 0 : 3);
            QCOMPARE(tabela->rowCount(), tak ? 0 : 2);
        }
        QCOMPARE(historia.Rozmowy(QStringLiteral("inne/konto")).size(), 1);
        // With no calls left there is nothing to clear, so the button is disabled.
        QVERIFY(!Kontrolka<QPushButton>(okno, "bbWyczysc")->isEnabled());
        QCOMPARE(slupki->barSets().value(0)->count(), 0);

        // Three years of months: all in the table, the last two years on the chart.
        QVector<TRozmowa> lata;
        // The months run from 2024.01 to 2026.12, and month m costs m cents, so a bar's height
        // tells which month it shows.
        for (int m = 0; m < 36; ++m)
            lata.append({klucz, QDate(2024, 1, 1).addMonths(m).toString(u"yyyy-MM-dd 10:00:00"), QStringLiteral("4970"),
                         60, m});
        historia.Dopisz({}, lata);
        // The page is already open and the calls were added behind its back, so it is told to load
        // again.
        Kontrolka<TZestawienieWidok>(okno, "ZestawienieWidok")->Wczytaj();
        QCOMPARE(tabela->rowCount(), 36);
        const auto *osMiesiecy = qobject_cast<QBarCategoryAxis *>(
            Kontrolka<QChartView>(okno, "chKoszty")->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(osMiesiecy);
        QCOMPARE(osMiesiecy->count(), 24);
        // The last 24 of 36 months start at m = 12, January 2025, and end at m = 35, whose 35
        // cents are 0.35.
        QCOMPARE(osMiesiecy->at(0), QStringLiteral("2025.01"));
        QCOMPARE(slupki->barSets().value(0)->at(23), 0.35);
    }

    // The chosen range and the window's place and size come back at the next opening.
    void stanOkna()
    {
        TKatalogTestu kat;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"));
        THistoria historia;
        {
            // The inner scope closes and destroys the first window before the second is built, so
            // the second can know the range and size only from what was stored.
            THistoriaForm okno(historia, konto);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            Kontrolka<QComboBox>(okno, "cbZakres")->setCurrentIndex(THistoriaForm::zRok);
            okno.setGeometry(40, 50, 700, 480);
            okno.close();
        }
        THistoriaForm okno(historia, konto);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(Kontrolka<QComboBox>(okno, "cbZakres")->currentIndex(), int(THistoriaForm::zRok));
        // Only the size is compared, not the position.
        QCOMPARE(okno.size(), QSize(700, 480));
    }

    // Ctrl+H opens the selected account's history, the list's own menu that of the
    // account under the pointer; the menu bar is as it was.
    void otwieranie()
    {
        TKatalogTestu kat;
        {
            // The accounts are saved before the main window is built, as it loads them itself; the
            // scope ends this separate TDaneKont first.
            TDaneKont dane;
            dane.UstawKonta({KontoTestowe(QStringLiteral("Pierwsze"), QStringLiteral("a.example")),
                             KontoTestowe(QStringLiteral("Drugie"), QStringLiteral("b.example"))});
            dane.ZapiszKonta();
        }
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        QCOMPARE(Kontrolka<QMenuBar>(okno, "MainMenu1")->actions().size(), 3);

        QString tytul;
        // Notes the title and closes the window at once, so that the call which opened it can
        // return.
        const auto zapamietaj = [&](THistoriaForm &h) {
            tytul = h.windowTitle();
            h.reject();
        };
        Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(0);
        Kontrolka<TListaRysowana>(okno, "lbKonta")->setFocus();
        // Must precede the key press, which does not return while the history window is open.
        PoOtwarciu<THistoriaForm>(zapamietaj);
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(tytul, QStringLiteral("Historia konta Pierwsze"));

        tytul.clear();
        // Emits the list's signal directly instead of simulating a right click; the position is in
        // the list's own coordinates, here the middle of the second item.
        emit Kontrolka<TListaRysowana>(okno, "lbKonta")
            ->customContextMenuRequested(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemRect(1).center());
        // The test gets here with the menu still open, so the menu must be shown without waiting
        // for a choice.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Historia konta..."));
        PoOtwarciu<THistoriaForm>(zapamietaj);
        menu->actions().first()->trigger();
        // The second account's history opens although the first is still selected.
        QCOMPARE(tytul, QStringLiteral("Historia konta Drugie"));
        menu->close();
        // Below the last item there is no account to ask about.
        emit Kontrolka<TListaRysowana>(okno, "lbKonta")
            ->customContextMenuRequested(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemRect(1).bottomLeft()
                                         + QPoint(5, 20));
        // The point lies 20 pixels below the bottom of the last item.
        QVERIFY(!QApplication::activePopupWidget());
        // Asking for the menu of another account has not moved the selection.
        QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemIndex(), 0);
    }

    // A cycle of the window adds a row per account read, a failed one without figures.
    void cyklOkna()
    {
        TKatalogTestu kat;
        const TKonto dobre = KontoTestowe(QStringLiteral("Dobre"), QStringLiteral("a.example"));
        const TKonto zle = KontoTestowe(QStringLiteral("Złe"), QStringLiteral("b.example"));
        {
            TDaneKont dane;
            dane.UstawKonta({dobre, zle});
            dane.ZapiszKonta();
        }
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        okno.Dane().Konf().IloscProbCzytD = 0;
        TSerwerPozorny serwer;
        // GET requests to the second account's address fail, so that account ends with an error.
        // For the first, the page of calls has two sample rows and other addresses return an empty
        // text.
        serwer.Odpowiedz = [](const TZadanie &z) {
            if (z.Adres.contains(u"b.example") && z.Metoda == u"GET")
                throw EBlad(QStringLiteral("Przekroczony czas"));
            return z.Adres.endsWith(u"calls.php") ? StronaRozmow(WierszePrzykladowe(2)) : QString();
        };
        // Has to come before CzytajDane(), so that the cycle uses clients of the fake server.
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        okno.CzytajDane(false);

        // Opened only after the cycle and apart from the window, so it shows what was stored.
        THistoria historia;
        const QVector<TOdczyt> a = historia.Odczyty(KluczKonta(dobre));
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].Saldo, 1234);
        // A success has no error at all, which is different from an empty one.
        QCOMPARE(a[0].Blad, std::nullopt);
        const QVector<TOdczyt> b = historia.Odczyty(KluczKonta(zle));
        QCOMPARE(b.size(), 1);
        // The stored reason is the very text the account's status holds, and the balance is
        // absent, not zero.
        QCOMPARE(b[0].Blad, okno.Dane().Sts(1).BladTxt);
        QCOMPARE(b[0].Saldo, std::nullopt);
    }
};

QTEST_MAIN(TestHistoriaForm)
#include "tst_historiaform.moc"
