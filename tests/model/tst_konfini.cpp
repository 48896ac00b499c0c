/*
 * Checks how CzytajUstawienia and ZapiszUstawienia carry a TKonf record and the time of the last
 * reading between the program and an ini file. Reading tests supply "[Konf]" or "[Dane]" lines and
 * compare the whole record with KonfDomyslna or a changed copy of it; writing tests compare the
 * bytes; the remaining ones go both ways. The time is stored as text in the format of the default
 * QLocale, so that locale is shared state which has to be set before either call. Tests using
 * PlikUstawien() create a TKatalogTestu first.
 */
#include "support/Katalog.h"
#include "support/LinieCp1250.h"

#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"

// Lets a TKonf be a column of a test table and be fetched with QFETCH. It has to stand at global
// scope, before the first such use.
Q_DECLARE_METATYPE(TKonf)

namespace QTest {
// A settings record shown as the "Konf" section it would be written as.
template <> char *toString(const TKonf &k)
{
    // QCOMPARE calls this to print both records when they differ. The specialization must be
    // declared before the first comparison of TKonf values.
    TIniPlik ini = TIniPlik::ZBajtow({});
    ZapiszUstawienia(ini, k, 0);
    // QTest frees the returned text with delete[], so it needs a copy of its own; the byte array
    // it comes from is a temporary that ends with this statement.
    return qstrdup(ini.DoBajtow().replace("\r\n", " ").constData());
}
} // namespace QTest

namespace {

// The lines written for KonfDomyslna, in the order they are written. The order counts, since the
// tests compare whole files; a new setting needs its line at the matching place.
const QStringList gDomyslnaKonf = {
    "[Konf]",
    "OstrzMinEuro=0",
    "OstrzMinEuroWart=100",
    "OstrzMinDni=0",
    "OstrzMinDniWart=10",
    "ZapisujLogPoCzyt=0",
    "ZapisujStanKont=1",
    "IloscProbCzytD=5",
    "OstrzCzCzyt=1",
    "OstrzCzCzytWart=15",
    "FormatCzasu=2",
    "PokDateKon=1",
    "PokSumeMinWyg=1",
    "NaliczanieMin=1",
};

} // namespace

class TestKonfIni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init() before every test and every data row, so a row that switches to the
    // English locale does not affect the next one.
    void init() { QLocale::setDefault(Polski()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void pierwszeUruchomienie()
    {
        TKatalogTestu k;
        // The fresh directory holds no settings file, so this opens as an empty ini and every
        // setting has to come from its default.
        const TIniPlik ini(PlikUstawien());
        TKonf konf;
        // These two start with values other than their defaults, 5 and true. The checks below
        // therefore show that a missing key overwrites the field instead of leaving it alone.
        konf.IloscProbCzytD = 0;
        konf.ZapisujStanKont = false;
        TDateTime last = 0;
        CzytajUstawienia(ini, konf, last);
        // The time is treated differently from the settings: without a stored value it keeps what
        // the caller passed in, here 0.
        QCOMPARE(last, 0.0);
        QCOMPARE(konf.OstrzMinEuro, false);
        QCOMPARE(konf.OstrzMinEuroWart, 100);
        QCOMPARE(konf.OstrzMinDni, false);
        QCOMPARE(konf.OstrzMinDniWart, 10);
        QCOMPARE(konf.ZapisujLogPoCzyt, false);
        QCOMPARE(konf.ZapisujStanKont, true);
        QCOMPARE(konf.IloscProbCzytD, 5);
        QCOMPARE(konf.OstrzCzCzyt, true);
        QCOMPARE(konf.OstrzCzCzytWart, 15);
        QCOMPARE(konf.FormatCzasu, 2);
        QCOMPARE(konf.PokDateKon, true);
        QCOMPARE(konf.PokSumeMinWyg, true);
        QCOMPARE(konf.NaliczanieMin, true);
        // Ties KonfDomyslna to the literal values above, which lets the other tests use it as
        // their reference.
        QCOMPARE(konf, KonfDomyslna);
    }

    void jedenKlucz_data()
    {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<TKonf>("wynik");
        // Builds an expected record by changing one field in a copy of the defaults. As whole
        // records are compared, a row also fails when its key disturbs another field.
        auto z = [](auto zmien) {
            TKonf k = KonfDomyslna;
            zmien(k);
            return k;
        };
        // The number of attempts is capped at 8, so 12 becomes 8. The next two rows show that 8
        // itself passes and that there is no lower limit: -3 stays.
        QTest::newRow("12 prób to 8") << "IloscProbCzytD"
                                      << "12" << z([](TKonf &k) { k.IloscProbCzytD = 8; });
        QTest::newRow("8 prób zostaje") << "IloscProbCzytD"
                                        << "8" << z([](TKonf &k) { k.IloscProbCzytD = 8; });
        QTest::newRow("ujemne próby zostają") << "IloscProbCzytD"
                                              << "-3" << z([](TKonf &k) { k.IloscProbCzytD = -3; });
        // The sign is dropped instead of the value being rejected: -20 becomes 20.
        QTest::newRow("-20 minut to 20") << "OstrzCzCzytWart"
                                         << "-20" << z([](TKonf &k) { k.OstrzCzCzytWart = 20; });
        // The smallest 32-bit number has no positive counterpart, as 2147483648 does not fit, so
        // the largest value, 2147483647, is expected.
        QTest::newRow("minimum minut to maksimum")
            << "OstrzCzCzytWart"
            << "-2147483648" << z([](TKonf &k) { k.OstrzCzCzytWart = INT32_MAX; });
        QTest::newRow("OstrzMinEuro 2 to włączone") << "OstrzMinEuro"
                                                    << "2" << z([](TKonf &k) { k.OstrzMinEuro = true; });
        QTest::newRow("OstrzMinEuro -1 to włączone") << "OstrzMinEuro"
                                                     << "-1" << z([](TKonf &k) { k.OstrzMinEuro = true; });
        // Switches are numbers in the file. Words such as "yes" or "True" are not understood and
        // give the default, which is off for this key.
        QTest::newRow("OstrzMinEuro yes to domyślne") << "OstrzMinEuro"
                                                      << "yes" << KonfDomyslna;
        QTest::newRow("OstrzMinEuro True to domyślne") << "OstrzMinEuro"
                                                       << "True" << KonfDomyslna;
        QTest::newRow("ZapisujStanKont 0 to wyłączone") << "ZapisujStanKont"
                                                        << "0" << z([](TKonf &k) { k.ZapisujStanKont = false; });
        QTest::newRow("ZapisujStanKont pusty to domyślne") << "ZapisujStanKont"
                                                           << "" << KonfDomyslna;
        QTest::newRow("kwota") << "OstrzMinEuroWart"
                               << "250" << z([](TKonf &k) { k.OstrzMinEuroWart = 250; });
        QTest::newRow("kwota ujemna") << "OstrzMinEuroWart"
                                      << "-1" << z([](TKonf &k) { k.OstrzMinEuroWart = -1; });
        // Beyond the 32-bit range the default of 100 applies; the value is neither wrapped nor
        // clipped.
        QTest::newRow("kwota ponad 32 bity") << "OstrzMinEuroWart"
                                             << "2147483648" << KonfDomyslna;
        QTest::newRow("kwota z przecinkiem") << "OstrzMinEuroWart"
                                             << "1,00" << KonfDomyslna;
        QTest::newRow("dni") << "OstrzMinDniWart"
                             << "3" << z([](TKonf &k) { k.OstrzMinDniWart = 3; });
        QTest::newRow("format 1") << "FormatCzasu"
                                  << "1" << z([](TKonf &k) { k.FormatCzasu = 1; });
        // Only the low byte is kept: 258 = 256 + 2 gives 2. As 2 is also the default, it takes the
        // next two rows, 256 to 0 and -1 to 255, to tell this from a rejected value.
        QTest::newRow("format: niskie 8 bitów") << "FormatCzasu"
                                                << "258" << z([](TKonf &k) { k.FormatCzasu = 2; });
        QTest::newRow("format 256 to 0") << "FormatCzasu"
                                         << "256" << z([](TKonf &k) { k.FormatCzasu = 0; });
        QTest::newRow("format -1 to 255") << "FormatCzasu"
                                          << "-1" << z([](TKonf &k) { k.FormatCzasu = 255; });
        QTest::newRow("klucz innymi literami") << "naliczaniemin"
                                               << "0" << z([](TKonf &k) { k.NaliczanieMin = false; });
        QTest::newRow("wartość w odstępach") << "PokDateKon"
                                             << "  0 " << z([](TKonf &k) { k.PokDateKon = false; });
        QTest::newRow("obcy klucz bez znaczenia") << "Inny"
                                                  << "0" << KonfDomyslna;
    }
    void jedenKlucz()
    {
        QFETCH(QString, klucz);
        QFETCH(QString, wartosc);
        QFETCH(TKonf, wynik);
        // The header is in lower case on purpose, so every row also relies on section names
        // matching regardless of case.
        const TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250({"[konf]", klucz + "=" + wartosc}));
        TKonf konf;
        TDateTime last = 0;
        CzytajUstawienia(ini, konf, last);
        QCOMPARE(konf, wynik);
    }

    // Every key takes the default of its own field, not of its neighbour.
    void wszystkieKluczeOdwrotnie()
    {
        // Each value here differs from the default of its key, so a key that was skipped or stored
        // in the wrong field would show up.
        const TIniPlik ini = TIniPlik::ZBajtow(
            LinieCp1250({"[Konf]", "OstrzMinEuro=1", "OstrzMinEuroWart=1", "OstrzMinDni=1", "OstrzMinDniWart=2",
                         "ZapisujLogPoCzyt=1", "ZapisujStanKont=0", "IloscProbCzytD=3", "OstrzCzCzyt=0",
                         "OstrzCzCzytWart=4", "FormatCzasu=0", "PokDateKon=0", "PokSumeMinWyg=0", "NaliczanieMin=0"}));
        TKonf konf;
        TDateTime last = 0;
        CzytajUstawienia(ini, konf, last);
        // Filled by position, in the order TKonf declares its fields. Swapping two fields of the
        // same type there would move these values without a compile error.
        const TKonf wynik{true, 1, true, 2, true, false, 3, false, 4, 0, false, false, false};
        QCOMPARE(konf, wynik);
    }

    void ostatnieCzytanie_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("wynik");
        const double czas = ZbudujDataCzas(2026, 3, 5, 14, 7, 9);
        // Must equal the starting time in ostatnieCzytanie(). Rows expecting it say that the text
        // was not accepted and the caller's time stayed.
        const double poprzedni = 123.5;
        QTest::newRow("polski") << Polski() << "5.03.2026 14:07:09" << czas;
        // A date without a time of day means midnight.
        QTest::newRow("polski o północy") << Polski() << "5.03.2026" << ZbudujDataCzas(2026, 3, 5);
        QTest::newRow("angielski") << Angielski() << "3/5/2026 2:07:09 PM" << czas;
        QTest::newRow("pusty") << Polski() << "" << poprzedni;
        QTest::newRow("nieczytelny") << Polski() << "wczoraj" << poprzedni;
        // Counted in days from 30.12.1899 this would be noon on 5 March 2026, but a bare number is
        // not accepted as a date.
        QTest::newRow("liczba dni") << Polski() << "46086,5" << poprzedni;
        // English text under the Polish locale: the format of another locale is not tried, so a
        // file written under one locale loses its time under the other.
        QTest::newRow("innego kraju") << Polski() << "3/5/2026 2:07:09 PM" << poprzedni;
    }
    void ostatnieCzytanie()
    {
        QFETCH(QLocale, lok);
        QFETCH(QString, tekst);
        QFETCH(double, wynik);
        // Has to come before CzytajUstawienia, which reads the text in the default locale.
        QLocale::setDefault(lok);
        const TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250({"[Dane]", "FLastCzyt=" + tekst}));
        TKonf konf;
        TDateTime last = 123.5;
        CzytajUstawienia(ini, konf, last);
        // Times are fractions of a day, so they are compared with a tolerance. 1e-9 of a day is
        // under 0.1 ms, far below the one second the text can express.
        QVERIFY2(std::fabs(last - wynik) < 1e-9, qPrintable(QString::number(last, 'f', 9)));
        QCOMPARE(konf, KonfDomyslna);
    }

    void brakKluczaDanychZostawiaCzas()
    {
        TKonf konf;
        // Any value that is neither zero nor a default will do; the section exists but lacks the
        // key, and the time must come back untouched.
        TDateTime last = 99.25;
        CzytajUstawienia(TIniPlik::ZBajtow(LinieCp1250({"[Dane]", "Inny=1"})), konf, last);
        QCOMPARE(last, 99.25);
    }

    void ukladZapisu_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<double>("last");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("polski") << Polski() << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << "5.03.2026 14:07:09";
        QTest::newRow("angielski") << Angielski() << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << "3/5/2026 2:07:09 PM";
        // Time 0 is midnight on 30.12.1899, and at midnight the time of day is left out of the
        // text.
        QTest::newRow("nigdy nie czytano") << Polski() << 0.0 << "30.12.1899";
    }
    void ukladZapisu()
    {
        QFETCH(QLocale, lok);
        QFETCH(double, last);
        QFETCH(QString, tekst);
        QLocale::setDefault(lok);
        TIniPlik ini = TIniPlik::ZBajtow({});
        ZapiszUstawienia(ini, KonfDomyslna, last);
        // "[Dane]" comes first because the time is written before the settings, and new sections
        // are added in the order of their first write.
        QCOMPARE(ini.DoBajtow(), LinieCp1250(QStringList{"[Dane]", "FLastCzyt=" + tekst} + gDomyslnaKonf));

        TKonf konf;
        konf.IloscProbCzytD = 0;
        // No row uses -1, so the last check can pass only if the time was really read.
        TDateTime odczyt = -1;
        CzytajUstawienia(TIniPlik::ZBajtow(ini.DoBajtow()), konf, odczyt);
        QCOMPARE(konf, KonfDomyslna);
        QVERIFY(std::fabs(odczyt - last) < 1e-9);
    }

    void limitJednegoEuro()
    {
        TKonf konf = KonfDomyslna;
        konf.OstrzMinEuro = true;
        konf.OstrzMinEuroWart = 100;
        TIniPlik ini = TIniPlik::ZBajtow({});
        ZapiszUstawienia(ini, konf, 0);
        // The amount is written as a plain whole number, in the form the reader accepts; "1,00"
        // would be read as the default.
        QCOMPARE(ini.CzytajTekst("Konf", "OstrzMinEuroWart"), QString("100"));
        QCOMPARE(ini.CzytajTekst("Konf", "OstrzMinEuro"), QString("1"));
    }

    // The settings go into a file the window sections share, which they leave alone.
    void zapisDoIstniejacegoPliku()
    {
        TKatalogTestu k;
        // The existing "[konf]" has a comment, one known key in lower case, a foreign key and a
        // blank line before the next section, so the expected file shows where each new line goes.
        k.Zapisz("tst_konfini.ini",
                 LinieCp1250({"[MainForm]", "MainForm.Width=208", "Pozakoczeniupokabilling1.Checked=True", "[konf]",
                              "; własne", "formatczasu=0", "Stary=x", "", "[DaneForm]", "sd.InitialDir=/home/łoś"}));
        TKonf konf = KonfDomyslna;
        konf.FormatCzasu = 1;
        konf.ZapisujStanKont = false;
        {
            TIniPlik ini(PlikUstawien());
            ZapiszUstawienia(ini, konf, ZbudujDataCzas(2026, 3, 5, 14, 7, 9));
            ini.Zapisz();
        }
        // Without its header, since the settings join the "[konf]" already there instead of
        // opening a second section.
        QStringList konfPo = gDomyslnaKonf.mid(1);
        // This key exists in the file as "formatczasu" and is changed where it stands, so it must
        // not be among the lines added below "Stary=x".
        konfPo.removeAll("FormatCzasu=2");
        konfPo.replaceInStrings("ZapisujStanKont=1", "ZapisujStanKont=0");
        QCOMPARE(k.Czytaj("tst_konfini.ini"),
                 LinieCp1250(QStringList{"[MainForm]", "MainForm.Width=208", "Pozakoczeniupokabilling1.Checked=True",
                                         "[konf]", "; własne", "formatczasu=1", "Stary=x"}
                             + konfPo
                             + QStringList{"", "[DaneForm]", "sd.InitialDir=/home/łoś", "[Dane]",
                                           "FLastCzyt=5.03.2026 14:07:09"}));

        TKonf odczyt;
        TDateTime last = 0;
        CzytajUstawienia(TIniPlik(PlikUstawien()), odczyt, last);
        QCOMPARE(odczyt, konf);
        QCOMPARE(DataCzasDoQt(last), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    }

    // What the program reads back and writes again is the file it wrote, byte for byte.
    void obiegPlikuBajtWBajt_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::newRow("polski") << Polski();
        QTest::newRow("angielski") << Angielski();
    }
    void obiegPlikuBajtWBajt()
    {
        QFETCH(QLocale, lok);
        QLocale::setDefault(lok);
        TKatalogTestu k;
        k.Zapisz("tst_konfini.ini", LinieCp1250({"[MainForm]", "MainForm.Width=208"}));
        const TKonf konf{true, 250, false, 3, true, false, 8, true, 30, 1, false, true, false};
        // Milliseconds are not stored; the text they leave behind is.
        const TDateTime last = ZbudujDataCzas(2026, 3, 5, 14, 7, 9) + 0.4 / 86400;
        {
            TIniPlik ini(PlikUstawien());
            ZapiszUstawienia(ini, konf, last);
            ini.Zapisz();
        }
        // The first written file is the reference; the steps below read it and write it again over
        // itself.
        const QByteArray pierwszy = k.Czytaj("tst_konfini.ini");
        TIniPlik ini(PlikUstawien());
        TKonf odczyt;
        TDateTime odczytany = 0;
        CzytajUstawienia(ini, odczyt, odczytany);
        QCOMPARE(odczyt, konf);
        // The time read back lacks the 0.4 s added above, but both values format to the same
        // second, so the text does not change.
        ZapiszUstawienia(ini, odczyt, odczytany);
        ini.Zapisz();
        QCOMPARE(k.Czytaj("tst_konfini.ini"), pierwszy);
    }

    void obiegWartosciNieDomyslnych()
    {
        // Extreme values the reader does not adjust: attempts no higher than 8, minutes not
        // negative, format within 0 to 255. Anything outside these limits would come back changed
        // and fail the comparison.
        const TKonf konf{true, INT32_MIN, true, -7, true, false, 0, false, INT32_MAX, 255, false, true, false};
        for (const QLocale &lok : {Polski(), Angielski()}) {
            QLocale::setDefault(lok);
            TIniPlik ini = TIniPlik::ZBajtow({});
            // The last second of a year, where rounding up by even one second would change every
            // part of the date.
            ZapiszUstawienia(ini, konf, ZbudujDataCzas(1999, 12, 31, 23, 59, 59));
            TKonf odczyt;
            TDateTime last = 0;
            CzytajUstawienia(TIniPlik::ZBajtow(ini.DoBajtow()), odczyt, last);
            QCOMPARE(odczyt, konf);
            QCOMPARE(DataCzasDoQt(last), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
        }
    }
};

QTEST_GUILESS_MAIN(TestKonfIni)
#include "tst_konfini.moc"
