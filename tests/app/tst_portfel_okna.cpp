#include "Straznik.h"
#include "app/MainForm.h"
#include "dialogs/KonfForm.h"
#include "model/Bezpieczenstwo.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"

#include "support/Katalog.h"
#include "support/KlientPozorny.h"
#include "support/OknoModalne.h"
#include "support/PortfelPozorny.h"
#include "support/StronaRozmow.h"

#include "support/Kontrolka.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <QtTest>

namespace {

TKonto Konto(const QString &domena, const QString &haslo)
{
    return TKonto{domena, KodujTekst(QStringLiteral("jan")), KodujTekst(haslo), domena, true};
}

const QString gNiedostepne = QStringLiteral("Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny.");

// The data directory and a window on it, the keyring a fake one, shown.
struct TStart {
    TStart(const TKonta &konta, bool portfel, TPortfelPozorny &pozorny)
    {
        TDaneKont dane;
        dane.UstawKonta(konta);
        dane.ZapiszKonta();
        TKonf konf = KonfDomyslna;
        konf.Portfel = portfel;
        konf.IloscProbCzytD = 1;
        TIniPlik ini(PlikUstawien());
        ZapiszUstawienia(ini, konf, 0);
        ZapiszBezpieczenstwo(ini, konf);
        ini.Zapisz();
        okno = std::make_unique<TMainForm>();
        okno->Dane().UstawPortfel(&pozorny);
        okno->Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        serwer.Odpowiedz = [](const TZadanie &z) {
            return z.Adres.endsWith(u"calls.php") ? StronaRozmow(WierszePrzykladowe(1)) : QString();
        };
        okno->show();
        if (!QTest::qWaitForWindowExposed(okno.get()))
            qFatal("the window did not appear");
        Kontrolka<QTimer>(*okno, "TimerParam")->stop();
    }

    QByteArray Plik() const { return kat.Czytaj(QStringLiteral("Konta.kes")); }

    TKatalogTestu kat;
    TSerwerPozorny serwer;
    std::unique_ptr<TMainForm> okno;
};

void BezHasel(const QByteArray &plik, const QStringList &hasla)
{
    for (const QString &h : hasla) {
        QVERIFY2(!plik.contains(h.toUtf8()), qPrintable(h));
        QVERIFY2(!plik.contains(KodujTekst(h).toUtf8()), qPrintable(h));
    }
}

// The keyring setting as kestrova.ini has it now.
bool PortfelNaDysku()
{
    return TIniPlik(PlikUstawien()).CzytajBool(QStringLiteral("Bezpieczenstwo"), QStringLiteral("Portfel"), false);
}

// Ticks or clears the keyring box in the configuration dialog and confirms it.
void UstawPortfel(TMainForm &okno, bool wlaczony)
{
    PoOtwarciu<TKonfForm>([wlaczony](TKonfForm &f) {
        Kontrolka<QCheckBox>(f, "cbPortfel")->setChecked(wlaczony);
        Kontrolka<QPushButton>(f, "bbOK")->click();
    });
    Kontrolka<QAction>(okno, "Konfiguracja1")->trigger();
}

} // namespace

class TestPortfelOkna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(Polski()); }

    void startPrzenosiHasla()
    {
        TPortfelPozorny portfel;
        TStraznik straznik;
        TStart t({Konto("a.pl", "tajneA1"), Konto("b.pl", "tajneB2")}, true, portfel);
        QCOMPARE(portfel.Wpisy, (QMap<QString, QString>{{"a.pl/jan", "tajneA1"}, {"b.pl/jan", "tajneB2"}}));
        BezHasel(t.Plik(), {"tajneA1", "tajneB2"});
        QVERIFY(straznik.Teksty.isEmpty());
        t.okno->CzytajDane(false);
        QCOMPARE(t.okno->Dane().Sts(1).CzytSts, csOdczytano);
        QCOMPARE(t.serwer.Zadania[3].Tresc, QByteArray("username=jan&password=tajneB2&user=jan&pass=tajneB2"));
    }

    // No keyring: one message at the start; the account whose password is in the file
    // is read, the other fails with its text; a second reading says nothing more.
    void bezPortfela()
    {
        TPortfelPozorny portfel;
        portfel.Niedostepny = true;
        TStraznik straznik;
        TStart t({Konto("a.pl", "tajneA1"), Konto("b.pl", "")}, true, portfel);
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains(QStringLiteral("Portfel systemowy jest zamknięty lub niedostępny")),
                 qPrintable(straznik.Teksty[0]));
        QVERIFY(t.Plik().contains(KodujTekst(QStringLiteral("tajneA1")).toUtf8()));
        for (int i = 0; i < 2; ++i) {
            t.okno->CzytajDane(false);
            QCOMPARE(t.okno->Dane().Sts(0).CzytSts, csOdczytano);
            QCOMPARE(t.okno->Dane().Sts(1).CzytSts, csBlad);
            QCOMPARE(t.okno->Dane().Sts(1).BladTxt, gNiedostepne);
        }
        QCOMPARE(straznik.Teksty.size(), 1);
    }

    // A keyring that answers but does not give the password (locked) is told after
    // the first reading that meets it, once.
    void zamknietyPoCzytaniu()
    {
        TPortfelPozorny portfel;
        TStraznik straznik;
        TStart t({Konto("a.pl", "")}, true, portfel);
        QVERIFY(straznik.Teksty.isEmpty());
        t.okno->CzytajDane(false);
        t.okno->CzytajDane(false);
        QCOMPARE(t.okno->Dane().Sts(0).BladTxt, gNiedostepne);
        QVERIFY(t.serwer.Zadania.isEmpty());
        QCOMPARE(straznik.Teksty.size(), 1);
    }

    // The box turned on with a keyring that fails on the third write: two passwords
    // go in, the rest stay in the file and the setting is on; off brings all back.
    void wlaczenieIWylaczenie()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1"), Konto("b.pl", "tajneB2"), Konto("c.pl", "tajneC3")}, false, portfel);
        portfel.BladOdZapisu = 3;
        TStraznik straznik;
        UstawPortfel(*t.okno, true);
        QCOMPARE(portfel.Wpisy.keys(), QStringList({"a.pl/jan", "b.pl/jan"}));
        QVERIFY(t.okno->Dane().Konf().Portfel);
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains(QStringLiteral("Nie wszystkie hasła")), qPrintable(straznik.Teksty[0]));
        BezHasel(t.Plik(), {"tajneA1", "tajneB2"});
        QVERIFY(t.Plik().contains(KodujTekst(QStringLiteral("tajneC3")).toUtf8()));

        QVERIFY(PortfelNaDysku());

        UstawPortfel(*t.okno, false);
        QVERIFY(!t.okno->Dane().Konf().Portfel);
        QVERIFY(!PortfelNaDysku());
        QVERIFY(portfel.Wpisy.isEmpty());
        for (const QString h : {"tajneA1", "tajneB2", "tajneC3"})
            QVERIFY(t.Plik().contains(KodujTekst(h).toUtf8()));
    }

    // Turned on where no keyring answers: nothing moves and the setting stays off.
    void wlaczenieBezPortfela()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1")}, false, portfel);
        portfel.Niedostepny = true;
        TStraznik straznik;
        UstawPortfel(*t.okno, true);
        QVERIFY(!t.okno->Dane().Konf().Portfel);
        QVERIFY(!PortfelNaDysku());
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY(t.Plik().contains(KodujTekst(QStringLiteral("tajneA1")).toUtf8()));
    }

    // Turned off with the keyring gone: the passwords stay in it and so does the
    // setting, on disk too.
    void wylaczenieBezPortfela()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1")}, true, portfel);
        portfel.Niedostepny = true;
        TStraznik straznik;
        UstawPortfel(*t.okno, false);
        QVERIFY(t.okno->Dane().Konf().Portfel);
        QVERIFY(PortfelNaDysku());
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains(QStringLiteral("Nie wszystkie hasła")), qPrintable(straznik.Teksty[0]));
        portfel.Niedostepny = false;
        QCOMPARE(portfel.Wpisy.value(QStringLiteral("a.pl/jan")), QStringLiteral("tajneA1"));
    }

    // Every keyring call of a move, either way, finds the new setting already on disk,
    // so a crash at any of them leaves the passwords where the next start looks.
    void ustawienieZapisanePrzedPrzeniesieniem()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1"), Konto("b.pl", "tajneB2")}, false, portfel);
        QList<bool> naDysku;
        portfel.PrzyWywolaniu = [&naDysku] { naDysku << PortfelNaDysku(); };
        UstawPortfel(*t.okno, true);
        QCOMPARE(portfel.Zapisy, 2);
        QCOMPARE(naDysku, QList<bool>({true, true}));
        naDysku.clear();
        UstawPortfel(*t.okno, false);
        QVERIFY(portfel.Wpisy.isEmpty());
        QCOMPARE(naDysku.size(), 4); // two reads, two deletes
        QVERIFY(!naDysku.contains(true));
    }

    // A settings file that cannot be written: the error is told and no password moves,
    // as nothing on disk would say where they went.
    void ustawieniaNiezapisane()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1")}, false, portfel);
        QVERIFY(QFile::remove(PlikUstawien()));
        QVERIFY(QDir().mkdir(PlikUstawien()));
        TStraznik straznik;
        UstawPortfel(*t.okno, true);
        // The dialog's own placement, then its settings.
        QCOMPARE(straznik.Teksty.size(), 2);
        QVERIFY2(straznik.Teksty[1].startsWith(QStringLiteral("Nie można zapisać pliku")),
                 qPrintable(straznik.Teksty[1]));
        QVERIFY(!t.okno->Dane().Konf().Portfel);
        QCOMPARE(portfel.Zapisy, 0);
        QVERIFY(t.Plik().contains(KodujTekst(QStringLiteral("tajneA1")).toUtf8()));
    }

    // Every setting of the dialog is in kestrova.ini when OK has closed it.
    void okZapisujeUstawienia()
    {
        TPortfelPozorny portfel;
        TStart t({Konto("a.pl", "tajneA1")}, false, portfel);
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            Kontrolka<QLineEdit>(f, "eIleProbCzyt")->setText(QStringLiteral("4"));
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        TKonf konf;
        TDateTime lastCzyt = 0;
        CzytajUstawienia(TIniPlik(PlikUstawien()), konf, lastCzyt);
        QCOMPARE(konf.IloscProbCzytD, 4);
    }
};

QTEST_MAIN(TestPortfelOkna)
#include "tst_portfel_okna.moc"
