#include "Straznik.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/NumeryForm.h"
#include "model/Komunikat.h"
#include "model/KontaPlik.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Two calls at once to two numbers, free on both unless a mask makes one paid.
TKontoSts Odczytany()
{
    TKontoSts s;
    s.DataOdczytu = Teraz();
    s.CzytSts = csOdczytano;
    s.ileKasyLeft = 500;
    s.ileDaysLeft = 30;
    s.Pol = {{Teraz(), QStringLiteral("+48111+48222"), 60, 10}};
    return s;
}

bool ZapiszPliki()
{
    TDaneKont d;
    d.UstawKonta({KontoTestowe("a", "a.example"), KontoTestowe("b", "b.example"), KontoTestowe("c", "c.example")});
    d.UstawStatusy({Odczytany(), TKontoSts{}, TKontoSts{}});
    d.ZapiszKonta();
    TBrakKomunikatu cisza;
    d.ZapiszStanKont(cisza);
    return true;
}

// The window started on three accounts, the first one read, and shown.
struct TStart {
    TStart()
    {
        okno.show();
        if (!QTest::qWaitForWindowExposed(&okno))
            qFatal("the window did not appear");
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
    }
    TKatalogTestu kat;
    bool zapisane = ZapiszPliki(); // before the window loads them
    TMainForm okno;
};

QString Linia(TMainForm &okno, int i) { return okno.Dane().Sts(0).InfoLinie->at(i); }

} // namespace

class TestPolecenia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

    // The edited list replaces the accounts, reaches the file, and the records stay
    // at their positions, as many as the accounts.
    void edycjaKont()
    {
        TStart t;
        PoOtwarciu<TKontaForm>([](TKontaForm &f) {
            Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(1);
            f.UsunWybrane();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(t.okno, "Konta1")->trigger();
        QCOMPARE(t.okno.Dane().Konta().size(), 2);
        QCOMPARE(t.okno.Dane().Konto(1).Nazwa, QString("c"));
        QCOMPARE(t.okno.Dane().KontaSts().size(), 2);
        QCOMPARE(t.okno.Dane().Sts(0).ileKasyLeft, 500);
        QCOMPARE(Kontrolka<TListaRysowana>(t.okno, "lbKonta")->Count(), 2);
        TKonta zPliku;
        KontaZBajtow(t.kat.Czytaj("Konta.kes"), "Konta.kes", zPliku);
        QCOMPARE(zPliku, t.okno.Dane().Konta());
    }

    void anulowanieNicNieZmienia()
    {
        TStart t;
        const QByteArray plik = t.kat.Czytaj("Konta.kes");
        const TKonta przed = t.okno.Dane().Konta();
        PoOtwarciu<TKontaForm>([](TKontaForm &f) {
            Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(0);
            f.UsunWybrane();
            Kontrolka<QPushButton>(f, "bbAnuluj")->click();
        });
        Kontrolka<QAction>(t.okno, "Konta1")->trigger();
        QCOMPARE(t.okno.Dane().Konta(), przed);
        QCOMPARE(t.kat.Czytaj("Konta.kes"), plik);
    }

    // A list that cannot be written still takes effect in the window, and the
    // error is reported.
    void nieudanyZapisKont()
    {
        TStart t;
        QFile::remove(t.kat.Sciezka("Konta.kes"));
        QDir().mkdir(t.kat.Sciezka("Konta.kes"));
        TStraznik straznik;
        PoOtwarciu<TKontaForm>([](TKontaForm &f) {
            Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(2);
            f.UsunWybrane();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(t.okno, "Konta1")->trigger();
        QCOMPARE(t.okno.Dane().Konta().size(), 2);
        QCOMPARE(t.okno.Dane().KontaSts().size(), 2);
        QCOMPARE(Kontrolka<TListaRysowana>(t.okno, "lbKonta")->Count(), 2);
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains("Konta.kes"), qPrintable(straznik.Teksty[0]));
    }

    // New settings are analysed into every account at once.
    void konfiguracja()
    {
        TStart t;
        QCOMPARE(Linia(t.okno, 6), QString("Pozostało darmowych minut:        04:58:00 (298 min)"));
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            Kontrolka<QComboBox>(f, "cbFormatCzasu")->setCurrentIndex(1);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(t.okno, "Konfiguracja1")->trigger();
        QCOMPARE(t.okno.Dane().Konf().FormatCzasu, std::uint8_t(1));
        QCOMPARE(Linia(t.okno, 6), QString("Pozostało darmowych minut:        298 min"));
    }

    // New masks reach the file and the figures: one number of the call is now paid.
    void maski()
    {
        TStart t;
        QCOMPARE(t.okno.Dane().Sts(0).ileSecLeft, 18000 - 120);
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText("+48222");
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(t.okno, "Maskinanumeryptne1")->trigger();
        QCOMPARE(t.okno.Maski(), QStringList{"+48222"});
        QCOMPARE(t.kat.Czytaj("NrLista.kes"), QByteArray("+48222\r\n"));
        QCOMPARE(t.okno.Dane().Sts(0).ileSecLeft, 18000 - 60);
    }
};

QTEST_MAIN(TestPolecenia)
#include "tst_polecenia.moc"
