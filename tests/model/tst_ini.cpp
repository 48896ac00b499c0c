/*
 * Feeds small ini texts to TIniPlik and compares either what it reads or the bytes it would write.
 * LinieCp1250 turns a list of lines into CP1250 bytes, TIniPlik::ZBajtow parses them, and DoBajtow
 * gives the resulting file, so nearly all the tests run in memory; the last two go through a file
 * name and Zapisz. Table-driven tests take their rows from the slot of the same name ending in
 * _data. Every test builds its own TIniPlik, so none depends on the order they run in.
 */
#include "support/Katalog.h"
#include "support/LinieCp1250.h"

#include "model/ini/Blad.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Ini.h"

namespace {

// Passed as the default when reading, so that a missing key can be told from an empty value:
// "Pusty=" reads as "", an absent key as this text. It must not occur as a value in gPrzyklad,
// because czytanie() also derives from it whether the key should exist.
const QString gBrak = QStringLiteral("<brak>");

// Shared by czytanie(), sekcjeIKlucze() and bezZmianBajtWBajt(). The order of the lines matters:
// sections and keys are expected back in file order, and "przed=0" has to stay above the first
// header.
const QStringList gPrzyklad = {
    "; komentarz=1",
    "przed=0",
    "[Konf]",
    "OstrzMinEuro=1",
    "  Odstępy  =   z odstępami   ",
    "Cudzy=\"  w cudzysłowie \"",
    "Apostrof='x'",
    "Niedomknięty=\"x",
    "Pusty=",
    "Rowna=a=b",
    ";Zakomentowany=1",
    "Podwojny=pierwszy",
    "Podwojny=drugi",
    "=bez klucza",
    "",
    "  [ Odstęp ]  ; uwaga",
    "k=v",
    "[Polskie ŁÓDŹ]",
    "Żółw=gęś €",
};

} // namespace

class TestIni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row whose expected value is gBrak says that the key must not be found at all.
    void czytanie_data()
    {
        QTest::addColumn<QString>("sekcja");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("jak w pliku") << "Konf"
                                     << "OstrzMinEuro"
                                     << "1";
        QTest::newRow("wielkość liter bez znaczenia") << "KONF"
                                                      << "ostrzmineuro"
                                                      << "1";
        // The file line is "  Odstępy  =   z odstępami   ": blanks around the key and the value
        // go, the one inside the value stays.
        QTest::newRow("odstępy przycięte") << "konf"
                                           << "odstępy"
                                           << "z odstępami";
        // Quotes protect outer blanks: trimming works outside the quotes, and their content is not
        // trimmed again once they are removed.
        QTest::newRow("cudzysłów zdjęty, wnętrze zostaje") << "Konf"
                                                           << "Cudzy"
                                                           << "  w cudzysłowie ";
        QTest::newRow("apostrofy zdjęte") << "Konf"
                                          << "Apostrof"
                                          << "x";
        // Quotes are removed only as a pair, so a lone opening quote belongs to the value.
        QTest::newRow("niedomknięty cudzysłów zostaje") << "Konf"
                                                        << "Niedomknięty"
                                                        << "\"x";
        QTest::newRow("pusta wartość") << "Konf"
                                       << "Pusty"
                                       << "";
        // The line is split at its first equals sign: "Rowna=a=b" gives the key "Rowna" and the
        // value "a=b".
        QTest::newRow("znak równości w wartości") << "Konf"
                                                  << "Rowna"
                                                  << "a=b";
        // A line starting with a semicolon yields no key, neither with the semicolon in the name
        // nor, in the next row, without it.
        QTest::newRow("komentarz to nie klucz") << "Konf"
                                                << ";Zakomentowany" << gBrak;
        QTest::newRow("klucz z komentarza") << "Konf"
                                            << "Zakomentowany" << gBrak;
        QTest::newRow("podwójny klucz: pierwszy") << "Konf"
                                                  << "Podwojny"
                                                  << "pierwszy";
        // Lines above the first header belong to no section, and an empty section name does not
        // reach them.
        QTest::newRow("linie przed sekcjami") << ""
                                              << "przed" << gBrak;
        // The header is "  [ Odstęp ]  ; uwaga": blanks inside the brackets are trimmed and the
        // text after the closing bracket is ignored.
        QTest::newRow("nagłówek z odstępami i uwagą") << "odstęp"
                                                      << "K"
                                                      << "v";
        // Case folding has to cover Polish letters as well as ASCII, so "łódź" must match "ŁÓDŹ".
        QTest::newRow("polskie nazwy bez względu na wielkość") << "POLSKIE łódź"
                                                               << "żÓŁW"
                                                               << "gęś €";
        QTest::newRow("brak klucza") << "Konf"
                                     << "Inny" << gBrak;
        QTest::newRow("brak sekcji") << "Dane"
                                     << "OstrzMinEuro" << gBrak;
    }
    void czytanie()
    {
        QFETCH(QString, sekcja);
        QFETCH(QString, klucz);
        QFETCH(QString, wartosc);
        const TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250(gPrzyklad));
        QCOMPARE(ini.CzytajTekst(sekcja, klucz, gBrak), wartosc);
        // An empty value still counts as an existing key: for "Pusty" the expected text is "",
        // which differs from gBrak, so KluczIstnieje must return true.
        QCOMPARE(ini.KluczIstnieje(sekcja, klucz), wartosc != gBrak);
    }

    void sekcjeIKlucze()
    {
        const TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250(gPrzyklad));
        QCOMPARE(ini.Sekcje(), (QStringList{"Konf", "Odstęp", "Polskie ŁÓDŹ"}));
        QVERIFY(ini.SekcjaIstnieje("konf"));
        QVERIFY(!ini.SekcjaIstnieje("Dane"));
        // Names come back as spelt in the file, not as asked for. A repeated key is listed as
        // often as it occurs, while the commented line and "=bez klucza" are left out.
        QCOMPARE(ini.Klucze("KONF"), (QStringList{"OstrzMinEuro", "Odstępy", "Cudzy", "Apostrof", "Niedomknięty",
                                                  "Pusty", "Rowna", "Podwojny", "Podwojny"}));
        QCOMPARE(ini.Klucze("Dane"), QStringList());
    }

    // The column "liczba" holds 77 where the text is no acceptable number and the caller's default
    // must come back.
    void liczbyILogiczne_data()
    {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<int>("liczba");
        QTest::addColumn<bool>("logiczna");
        // Defaults: 77 and true.
        QTest::newRow("liczba") << "12" << 12 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        // Any number other than zero is true, negative ones included.
        QTest::newRow("ujemna") << "-5" << -5 << true;
        QTest::newRow("w odstępach") << "  7 " << 7 << true;
        QTest::newRow("w cudzysłowie") << "\"3\"" << 3 << true;
        QTest::newRow("słowo") << "yes" << 77 << true;
        // The whole value has to be a number: "12abc" is not cut down to 12.
        QTest::newRow("litery za cyframi") << "12abc" << 77 << true;
        // One more than the largest 32-bit signed value, 2147483647. It must give the default
        // rather than wrap to a negative number.
        QTest::newRow("ponad 32 bity") << "2147483648" << 77 << true;
        QTest::newRow("ułamek") << "1,5" << 77 << true;
        QTest::newRow("pusta") << "" << 77 << true;
    }
    void liczbyILogiczne()
    {
        QFETCH(QString, wartosc);
        QFETCH(int, liczba);
        QFETCH(bool, logiczna);
        const TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250({"[A]", "k=" + wartosc}));
        QCOMPARE(ini.CzytajInt("a", "K", 77), liczba);
        QCOMPARE(ini.CzytajBool("a", "K", true), logiczna);
        // With false as the default, a rejected text must read as false. 77 marks those rows:
        // "yes" has liczba 77, so false is expected, while "12" gives true. For this reason no row
        // may use 77 as a genuine value.
        QCOMPARE(ini.CzytajBool("a", "K", false), logiczna && liczba != 77);
    }

    // Empty input is a valid file without sections: reads return the caller's default, and writing
    // it out again gives no bytes.
    void brakKluczaDajeDomyslne()
    {
        const TIniPlik ini = TIniPlik::ZBajtow(QByteArray());
        QCOMPARE(ini.CzytajTekst("A", "k", "d"), QString("d"));
        QCOMPARE(ini.CzytajInt("A", "k", -9), -9);
        QCOMPARE(ini.CzytajBool("A", "k", true), true);
        QCOMPARE(ini.Sekcje(), QStringList());
        QCOMPARE(ini.DoBajtow(), QByteArray());
    }

    // "zapisy" is a flat list of triples, applied in order to the file made from "przed".
    void zapis_data()
    {
        QTest::addColumn<QStringList>("przed");
        QTest::addColumn<QStringList>("zapisy"); // section, key, value, ...
        QTest::addColumn<QStringList>("po");
        // Traced: b and a open [Konf], x opens [Dane], then c still joins [Konf] because the
        // section is found regardless of case. "B" replaces the value of the existing b, which
        // keeps its place and spelling.
        QTest::newRow("nowy plik: klucze w kolejności pierwszego zapisu, sekcje na końcu")
            << QStringList{}
            << QStringList{"Konf", "b", "1", "Konf", "a", "2", "Dane", "x", "3", "konf", "c", "4", "KONF", "B", "5"}
            << QStringList{"[Konf]", "b=5", "a=2", "c=4", "[Dane]", "x=3"};
        // The changed line is rebuilt from the key as the file spells it, so "  OSTRZ = 0" loses
        // its blanks and becomes "OSTRZ=1".
        QTest::newRow("istniejący klucz zachowuje pisownię i miejsce")
            << QStringList{"[Konf]", "  OSTRZ = 0", "b=1"} << QStringList{"konf", "Ostrz", "1"}
            << QStringList{"[Konf]", "OSTRZ=1", "b=1"};
        // Inserting before the blank lines keeps them as the gap between this section and the next
        // header.
        QTest::newRow("nowy klucz za ostatnim kluczem, przed pustymi liniami")
            << QStringList{"[A]", "x=1", "", "", "[B]", "y=2"} << QStringList{"a", "z", "3", "b", "w", "4"}
            << QStringList{"[A]", "x=1", "z=3", "", "", "[B]", "y=2", "w=4"};
        QTest::newRow("komentarze i inne sekcje zostają")
            << QStringList{"; nagłówek", "[MainForm]", "MainForm.Width=208", "; uwaga", "[Konf]", "k=1", "; koniec"}
            << QStringList{"Konf", "k", "2"}
            << QStringList{"; nagłówek", "[MainForm]", "MainForm.Width=208", "; uwaga", "[Konf]", "k=2", "; koniec"};
        QTest::newRow("nowa sekcja za ostatnią")
            << QStringList{"[A]", "x=1"} << QStringList{"B", "y", "2"} << QStringList{"[A]", "x=1", "[B]", "y=2"};
        // Without any key to follow, the new one goes straight below the header.
        QTest::newRow("pusta sekcja") << QStringList{"[A]", "", "[B]"} << QStringList{"A", "x", "1"}
                                      << QStringList{"[A]", "x=1", "", "[B]"};
        QTest::newRow("tylko komentarz przed sekcjami")
            << QStringList{"; c"} << QStringList{"A", "x", "1"} << QStringList{"; c", "[A]", "x=1"};
        // Writing picks the same occurrence as reading, the first, so a value just written is the
        // one read back.
        QTest::newRow("podwójny klucz: zmienia się pierwszy")
            << QStringList{"[A]", "k=1", "k=2"} << QStringList{"A", "K", "3"} << QStringList{"[A]", "k=3", "k=2"};
        QTest::newRow("polskie znaki i euro")
            << QStringList{} << QStringList{"Sekcja Łódź", "Żółw", "zażółć gęślą jaźń €"}
            << QStringList{"[Sekcja Łódź]", "Żółw=zażółć gęślą jaźń €"};
        // Writing an empty value keeps the key; it does not delete the line.
        QTest::newRow("pusta wartość") << QStringList{"[A]", "k=1"} << QStringList{"A", "k", ""}
                                       << QStringList{"[A]", "k="};
    }
    void zapis()
    {
        QFETCH(QStringList, przed);
        QFETCH(QStringList, zapisy);
        QFETCH(QStringList, po);
        TIniPlik ini = TIniPlik::ZBajtow(LinieCp1250(przed));
        // Steps over whole triples; the bound i + 2 keeps the last index inside the list.
        for (qsizetype i = 0; i + 2 < zapisy.size(); i += 3)
            ini.ZapiszTekst(zapisy[i], zapisy[i + 1], zapisy[i + 2]);
        QCOMPARE(ini.DoBajtow(), LinieCp1250(po));
        for (qsizetype i = 0; i + 2 < zapisy.size(); i += 3)
            QVERIFY(ini.KluczIstnieje(zapisy[i], zapisy[i + 1]));
    }

    // An untouched file comes back byte for byte.
    void bezZmianBajtWBajt_data()
    {
        QTest::addColumn<QByteArray>("dane");
        QTest::newRow("przykład") << LinieCp1250(gPrzyklad);
        QTest::newRow("puste linie na końcu") << QByteArray("[A]\r\nx=1\r\n\r\n\r\n");
        QTest::newRow("same puste linie") << QByteArray("\r\n\r\n");
        // 0x81 and 0x98 have no character assigned in CP1250, yet they must survive being read and
        // written.
        QTest::newRow("bajty spoza ASCII") << QByteArray("[A]\r\nk=\x80\x81\x98\xFF\r\n");
        QTest::newRow("pusty") << QByteArray();
    }
    void bezZmianBajtWBajt()
    {
        QFETCH(QByteArray, dane);
        QCOMPARE(TIniPlik::ZBajtow(dane).DoBajtow(), dane);
    }

    void koncowkiLinii()
    {
        // Bare line feeds and an unterminated last line are accepted. After a write every line
        // ends in CR LF, the last one too.
        TIniPlik ini = TIniPlik::ZBajtow("[A]\nx=1\ny=2");
        QCOMPARE(ini.CzytajTekst("A", "y"), QString("2"));
        ini.ZapiszTekst("A", "x", "3");
        QCOMPARE(ini.DoBajtow(), QByteArray("[A]\r\nx=3\r\ny=2\r\n"));
    }

    void kazdyBajtWartosciWraca()
    {
        QByteArray bajty;
        // Starts above 0x20 because blanks at the ends of a value do not survive a round trip. The
        // first byte is "!", so the quotes further on are inside the value and are not stripped as
        // a pair.
        for (int i = 0x21; i < 256; ++i)
            bajty.append(char(i));
        const QString wartosc = DekodujCp1250(bajty);
        TIniPlik ini = TIniPlik::ZBajtow({});
        ini.ZapiszTekst("A", "k", wartosc);
        QCOMPARE(ini.DoBajtow(), "[A]\r\nk=" + bajty + "\r\n");
        QCOMPARE(TIniPlik::ZBajtow(ini.DoBajtow()).CzytajTekst("A", "k"), wartosc);
    }

    void znakSpozaStronyKodowej()
    {
        TIniPlik ini = TIniPlik::ZBajtow({});
        ini.ZapiszTekst("A", "k", "日本 ok");
        // Each character outside CP1250 becomes one question mark, and the write does not fail.
        QCOMPARE(ini.DoBajtow(), QByteArray("[A]\r\nk=?? ok\r\n"));
    }

    void odstepyWartosciGinaWObiegu()
    {
        TIniPlik ini = TIniPlik::ZBajtow({});
        ini.ZapiszTekst("A", "k", "  a b  ");
        QCOMPARE(TIniPlik::ZBajtow(ini.DoBajtow()).CzytajTekst("A", "k"), QString("a b"));
    }

    void liczbyILogiczneZapisane()
    {
        TIniPlik ini = TIniPlik::ZBajtow({});
        // The smallest 64-bit value shows that writing is not limited to 32 bits.
        ini.ZapiszInt("A", "min", std::numeric_limits<std::int64_t>::min());
        ini.ZapiszInt("A", "i", -20);
        ini.ZapiszBool("A", "t", true);
        ini.ZapiszBool("A", "f", false);
        QCOMPARE(ini.DoBajtow(), QByteArray("[A]\r\nmin=-9223372036854775808\r\ni=-20\r\nt=1\r\nf=0\r\n"));
        // The defaults here and below differ from the expected results, so falling back to a
        // default would fail the test.
        QCOMPARE(ini.CzytajInt("A", "i", 0), -20);
        QCOMPARE(ini.CzytajBool("A", "t", false), true);
        QCOMPARE(ini.CzytajBool("A", "f", true), false);
    }

    void plikNaDysku()
    {
        TKatalogTestu k;
        const QString nazwa = k.Sciezka("kestrova.ini");
        {
            // A file that does not exist opens as an empty one, without an error.
            TIniPlik ini(nazwa);
            QCOMPARE(ini.Nazwa(), nazwa);
            QCOMPARE(ini.Sekcje(), QStringList());
            ini.ZapiszTekst("Dane", "FLastCzyt", "5.03.2026");
            // ZapiszTekst changes the object in memory; the disk is untouched until Zapisz.
            QVERIFY(!QFileInfo::exists(nazwa));
            ini.Zapisz();
        }
        QCOMPARE(k.Czytaj("kestrova.ini"), QByteArray("[Dane]\r\nFLastCzyt=5.03.2026\r\n"));

        // Stands for a file edited by hand: other letter case, bare line feeds and a comment whose
        // bytes must come through unchanged.
        k.Zapisz("kestrova.ini", "; ręcznie\n[dane]\nflastczyt=1\n");
        TIniPlik ini(nazwa);
        QCOMPARE(ini.CzytajTekst("Dane", "FLastCzyt"), QString("1"));
        ini.ZapiszTekst("Dane", "FLastCzyt", "2");
        ini.Zapisz();
        QCOMPARE(k.Czytaj("kestrova.ini"), QByteArray("; ręcznie\r\n[dane]\r\nflastczyt=2\r\n"));
    }

    void zapisBezKatalogu()
    {
        TKatalogTestu k;
        // The directory "brak" is never created. Opening must still succeed, and the error is due
        // when Zapisz tries to write.
        TIniPlik ini(k.Sciezka("brak/kestrova.ini"));
        ini.ZapiszTekst("A", "k", "1");
        QVERIFY_THROWS_EXCEPTION(EBlad, ini.Zapisz());
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "tst_ini.moc"
