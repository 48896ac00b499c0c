/*
 * Checks the account list from the coding of single texts up to the file Konta.kes. TDaneKont
 * holds the accounts: UstawKonta and ZapiszKonta put them on disk, WczytajKonta replaces them with
 * what the file holds. When reading would lose something, WczytajKonta first copies the file to
 * Konta.kes.bak and then throws EBlad, keeping the accounts it did read. Several tests therefore
 * check the list after a caught exception. TKatalogTestu supplies the directory and has to exist
 * before anything is read or written.
 */
#include "support/Katalog.h"

#include "model/DaneKont.h"
#include "model/KontaPlik.h"
#include "model/ini/Blad.h"

#include <QDir>
#include <QFileInfo>

class TestKonta : public QObject {
    Q_OBJECT

    static TKonto Konto(const QString &nazwa, const QString &betamax, const QString &login, const QString &haslo,
                        bool wybrane = true)
    {
        // Login and password are held in coded form. The fields of TKonto run name, login,
        // password, betamax, which is not the order of this helper's parameters.
        return TKonto{nazwa, KodujTekst(login), KodujTekst(haslo), betamax, wybrane};
    }

private Q_SLOTS:
    void szyfrowanie_data()
    {
        QTest::addColumn<QString>("jawny");
        QTest::addColumn<QString>("ukryty");
        // Each CP1250 byte is subtracted from 0xFF and written as two upper-case hex digits: "a"
        // is 0x61, and 0xFF - 0x61 = 0x9E.
        QTest::newRow("abc") << "abc"
                             << "9E9D9C";
        QTest::newRow("pusty") << ""
                               << "";
        // The bytes are those of CP1250, not UTF-8: ł is 0xB3, Ż is 0xAF and € is 0x80, giving 4C,
        // 50 and 7F.
        QTest::newRow("polskie litery w CP1250") << "łŻ€"
                                                 << "4C50"
                                                    "7F";
        // U+0000 is byte 0x00 and U+02D9 is byte 0xFF, the two ends of the range. The text is
        // built from QChar values because a literal would end at the zero.
        QTest::newRow("bajty skrajne") << QString(QChar(0)) + QChar(0x02D9) << "FF00";
    }
    void szyfrowanie()
    {
        QFETCH(QString, jawny);
        QFETCH(QString, ukryty);
        QCOMPARE(KodujTekst(jawny), ukryty);
        QCOMPARE(DekodujTekst(ukryty), jawny);
        // Decoding accepts lower-case digits too, although coding writes upper-case ones.
        QCOMPARE(DekodujTekst(ukryty.toLower()), jawny);
    }

    void odszyfrowanieNieparzystejDlugosci()
    {
        // An unpaired last digit is dropped: 9E and 9D give "ab" and the final 9 is ignored. A
        // single digit leaves an empty text.
        QCOMPARE(DekodujTekst("9E9D9"), QString("ab"));
        QCOMPARE(DekodujTekst("9"), QString());
    }

    void nazwaKonta_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("nazwana") << "Dom"
                                 << "Dom";
        // A name with at least one visible character is returned untouched, outer blanks included.
        QTest::newRow("nazwa z odstępami zostaje jak jest") << " Dom "
                                                            << " Dom ";
        QTest::newRow("pusta") << ""
                               << "voip.pl (jan)";
        // A name of nothing but blanks and control characters counts as empty, so the label is
        // made of Betamax and the decoded login.
        QTest::newRow("same odstępy i sterujące") << QString(" \t\r\n") + QChar(1) << "voip.pl (jan)";
    }
    void nazwaKonta()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, wynik);
        QCOMPARE(NazwaKonta(Konto(nazwa, "voip.pl", "jan", "x")), wynik);
    }

    void ukladPliku()
    {
        // Fixes the format byte for byte: two-space indents, CR LF, numbering from 0, no XML
        // declaration, "False" as a word, and an empty value written as an opening and a closing
        // tag.
        const QByteArray oczekiwany = "<Konta>\r\n"
                                      "  <Konto_0>\r\n"
                                      "    <Nazwa>Dom &amp; praca</Nazwa>\r\n"
                                      "    <Betamax>voipbuster.com</Betamax>\r\n"
                                      "    <login>9E9D9C</login>\r\n"
                                      "    <pass></pass>\r\n"
                                      "    <Wybrane>False</Wybrane>\r\n"
                                      "  </Konto_0>\r\n"
                                      "</Konta>\r\n";
        QCOMPARE(KontaDoBajtow({Konto("Dom & praca", "voipbuster.com", "abc", "", false)}), oczekiwany);
        QCOMPARE(KontaDoBajtow({}), QByteArray("<Konta></Konta>\r\n"));
    }

    void zapisIOdczytBajtWBajt_data()
    {
        QTest::addColumn<QLocale>("lokal");
        QTest::newRow("polski") << Polski();
        QTest::newRow("angielski") << Angielski();
    }
    void zapisIOdczytBajtWBajt()
    {
        QFETCH(QLocale, lokal);
        QLocale::setDefault(lokal);
        TKatalogTestu kat;
        TDaneKont d;
        // The awkward values are chosen to break a careless writer: markup characters, a port in
        // the address, a name made of blanks, and line breaks. XML parsers turn a raw CR into LF,
        // so the name with "\r" survives only if the writer escapes it.
        d.UstawKonta({Konto("Żółć", "voip.pl", "użytkownik", "p&ss<\"'>", true),
                      Konto("", "12voip.com:8443", "", "", false), Konto("  ", "x.localhost", "jan", "ąę€"),
                      Konto("wiersz\r\ndrugi\rtrzeci\n", "y.pl", "a", "b")});
        d.ZapiszKonta();
        const QByteArray pierwszy = kat.Czytaj("Konta.kes");
        QVERIFY(!pierwszy.startsWith("<?xml"));
        // 0x0077 covers the group and other bits of QFileDevice::Permissions; nobody but the owner
        // may get at a file holding logins and passwords.
        QCOMPARE(QFileInfo(kat.Sciezka("Konta.kes")).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(kat.Sciezka("Konta.kes")).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        TDaneKont e;
        e.WczytajKonta();
        // Compares the coded fields, so the logins and passwords are checked without decoding
        // them.
        QCOMPARE(e.Konta(), d.Konta());
        e.ZapiszKonta();
        QCOMPARE(kat.Czytaj("Konta.kes"), pierwszy);
        QLocale::setDefault(QLocale::c());
    }

    void brakPlikuToPustaLista()
    {
        TKatalogTestu kat;
        TDaneKont d;
        d.UstawKonta({Konto("a", "b", "c", "d")});
        // A missing file is not an error, but it does clear the accounts already in memory.
        d.WczytajKonta();
        QVERIFY(d.Konta().isEmpty());
    }

    void regulyOdczytu()
    {
        TKatalogTestu kat;
        // The root and account elements may have any name; the elements inside are matched with
        // their letter case. An account needs Betamax, login and pass, so Konto_2 without pass and
        // Konto_5 with "LOGIN" are skipped. "nazwa" in Konto_3 is not taken as the name, which
        // stays empty.
        kat.Zapisz("Konta.kes",
                   "<Cokolwiek>\n"
                   " <Konto_7><Betamax>a.pl</Betamax><login>9E</login><pass>9D</pass></Konto_7>\n"
                   " <inne><Nazwa>N</Nazwa><Betamax>b.pl</Betamax><login/><pass/><Wybrane>0</Wybrane></inne>\n"
                   " <Konto_2><Nazwa>bez hasła</Nazwa><Betamax>c.pl</Betamax><login>9E</login></Konto_2>\n"
                   " <Konto_3><nazwa>mała</nazwa><Betamax>d.pl</Betamax><login>9E</login><pass>9D</pass>"
                   "<Wybrane>TRUE</Wybrane></Konto_3>\n"
                   " <Konto_4><Betamax>e.pl</Betamax><betamax>x</betamax><login>9E</login><pass>9D</pass>"
                   "<Wybrane>1</Wybrane></Konto_4>\n"
                   " <Konto_5><Betamax>f.pl</Betamax><LOGIN>9E</LOGIN><pass>9D</pass></Konto_5>\n"
                   "</Cokolwiek>\n");
        TDaneKont d;
        // Skipped accounts and elements are lost at the next write: the file is kept aside.
        QVERIFY_THROWS_EXCEPTION(EBlad, d.WczytajKonta());
        QVERIFY(QFileInfo::exists(kat.Sciezka("Konta.kes.bak")));
        // The first account has no Wybrane and counts as selected. "TRUE" and "1" also mean
        // selected, "0" means not.
        const TKonta oczekiwane = {
            TKonto{"", "9E", "9D", "a.pl", true},
            TKonto{"N", "", "", "b.pl", false},
            TKonto{"", "9E", "9D", "d.pl", true},
            TKonto{"", "9E", "9D", "e.pl", true},
        };
        QCOMPARE(d.Konta(), oczekiwane);
        d.ZapiszKonta();
        const QByteArray zapisany = kat.Czytaj("Konta.kes");
        // Writing numbers the accounts afresh from 0, so four accounts become Konto_0 to Konto_3
        // whatever their elements were called before.
        QVERIFY(zapisany.contains("<Konto_0>") && zapisany.contains("<Konto_3>"));
        QVERIFY(!zapisany.contains("Konto_7") && !zapisany.contains("<inne>"));
    }

    // What the reader drops or replaces would be gone after the next write, so the file
    // is kept aside first and the message says so; every account read stays.
    void stratyZachowujaKopie_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<bool>("strata");
        // Holds just the three elements an account cannot do without, so a row's result depends on
        // what that row adds.
        const QByteArray konto = "<Betamax>a.pl</Betamax><login>9E</login><pass>9D</pass>";
        // The arguments go before the root element, inside the account and after the account; rows
        // that need another change replace a piece of the finished text.
        auto plik = [&](const QByteArray &przed, const QByteArray &wKoncie, const QByteArray &po = {}) {
            return przed + "<Konta><Konto_0><Nazwa>N</Nazwa>" + konto + wKoncie + "</Konto_0>" + po + "</Konta>";
        };
        QTest::newRow("bajty spoza UTF-8") << plik({}, {}).replace("N<", "N\xff<") << true;
        // XML predefines five entities and nbsp is not among them, so its meaning is unknown
        // without a declaration.
        QTest::newRow("nieznana encja") << plik({}, {}).replace(">N<", ">&nbsp;<") << true;
        // The entity is declared but not used; the DOCTYPE alone counts as something the next
        // write would drop.
        QTest::newRow("encja z DOCTYPE") << plik("<!DOCTYPE Konta [<!ENTITY e \"x\">]>", {}) << true;
        QTest::newRow("odwołanie do znaku 0") << plik({}, {}).replace(">N<", ">a&#0;b<") << true;
        QTest::newRow("komentarz") << plik({}, "<!-- stare hasło: 9C -->") << true;
        QTest::newRow("instrukcja") << plik("<?program x?>", {}) << true;
        QTest::newRow("atrybut") << plik({}, {}).replace("<Konto_0>", "<Konto_0 id=\"7\">") << true;
        QTest::newRow("nieznany element") << plik({}, "<Uwagi>tajne</Uwagi>") << true;
        // The second element of a name has no place in the record, so it would be lost.
        QTest::newRow("drugi element o tej nazwie") << plik({}, "<Nazwa>druga</Nazwa>") << true;
        QTest::newRow("element w wartości") << plik({}, {}).replace(">N<", ">a<b/>c<") << true;
        QTest::newRow("tekst między kontami") << plik({}, {}, "notatka") << true;
        QTest::newRow("konto bez hasła") << plik({}, {}, "<Konto_1><Betamax>b.pl</Betamax><login/></Konto_1>") << true;
        QTest::newRow("drugi element główny") << plik({}, {}) + "<Konta/>" << true;

        // From here on nothing of value is lost, so neither a copy nor an error is expected.
        // Blanks and line ends between elements are layout, not content.
        QTest::newRow("wcięcia i końce linii") << plik({}, "\r\n    ", "\r\n  \r\n") << false;
        QTest::newRow("deklaracja XML po BOM")
            << plik("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", {}) << false;
        // Predefined entities and character references are decoded to ordinary text, which the
        // writer can express again.
        QTest::newRow("encje i odwołania")
            << plik({}, {}).replace(">N<", ">&lt;&amp;&gt;&quot;&apos;&#13;&#x141;<") << false;
        QTest::newRow("CDATA") << plik({}, {}).replace(">N<", "><![CDATA[a<b]]><") << false;
        QTest::newRow("inne nazwy i Wybrane jako 1")
            << QByteArray("<Lista><k>" + konto + "<Wybrane>1</Wybrane></k></Lista>") << false;
    }
    void stratyZachowujaKopie()
    {
        QFETCH(QByteArray, plik);
        QFETCH(bool, strata);
        TKatalogTestu kat;
        kat.Zapisz("Konta.kes", plik);
        TDaneKont d;
        try {
            d.WczytajKonta();
            // Reached when WczytajKonta returned normally, which is right only for rows without a
            // loss.
            QVERIFY2(!strata, "the loss must be reported");
        } catch (const EBlad &e) {
            QVERIFY2(strata, qPrintable(e.Tekst()));
            QVERIFY2(e.Tekst().contains(kat.Sciezka("Konta.kes")), qPrintable(e.Tekst()));
            QVERIFY2(e.Tekst().contains("zachowano jako " + kat.Sciezka("Konta.kes.bak")), qPrintable(e.Tekst()));
        }
        // Holds for every row: with or without a loss, the one complete account must have been
        // read.
        QCOMPARE(d.Konta().size(), 1);
        QCOMPARE(d.Konto(0).Betamax, QString("a.pl"));
        QCOMPARE(QFileInfo::exists(kat.Sciezka("Konta.kes.bak")), strata);
        if (strata) {
            QCOMPARE(kat.Czytaj("Konta.kes.bak"), plik);
            // The copy holds the same logins and passwords as the original, so group and others
            // must not be able to read it.
            QCOMPARE(QFileInfo(kat.Sciezka("Konta.kes.bak")).permissions()
                         & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
            // A later save replaces Konta.kes and must leave the copy alone, as it is then the
            // sole place with the lost content.
            d.ZapiszKonta();
            QCOMPARE(kat.Czytaj("Konta.kes.bak"), plik);
        }
    }

    // A fault in the file keeps what was read before it and a copy of the file.
    void bladWartosciZachowujeKopie()
    {
        TKatalogTestu kat;
        // "chyba" is no truth value, and that stops the reading, unlike a missing element, which
        // just skips its account. The sound third account is therefore not read, and one remains.
        const QByteArray plik = "<Konta><Konto_0><Betamax>a.pl</Betamax><login/><pass/></Konto_0>"
                                "<Konto_1><Betamax>b.pl</Betamax><login/><pass/><Wybrane>chyba</Wybrane></Konto_1>"
                                "<Konto_2><Betamax>c.pl</Betamax><login/><pass/></Konto_2></Konta>";
        kat.Zapisz("Konta.kes", plik);
        TDaneKont d;
        try {
            d.WczytajKonta();
            QFAIL("a conversion error must be raised");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains(kat.Sciezka("Konta.kes")), qPrintable(e.Tekst()));
            QVERIFY2(e.Tekst().contains("chyba"), qPrintable(e.Tekst()));
            QVERIFY2(e.Tekst().contains(kat.Sciezka("Konta.kes.bak")), qPrintable(e.Tekst()));
        }
        QCOMPARE(d.Konta().size(), 1);
        QCOMPARE(d.Konto(0).Betamax, QString("a.pl"));
        QCOMPARE(kat.Czytaj("Konta.kes.bak"), plik);
        d.ZapiszKonta();
        QCOMPARE(kat.Czytaj("Konta.kes.bak"), plik);
    }

    // When no copy can be made (here the file size limit stops it), the message says
    // that the file will be replaced.
    void bladBezKopii()
    {
        TKatalogTestu kat;
        // The unfinished XML forces a reading error, and at 16 bytes the file is larger than the
        // limit of 4 set below, so copying it must fail.
        kat.Zapisz("Konta.kes", "<Konta><Konto_0>");
        TDaneKont d;
        // Filled in the handler and checked after the block, once the limit no longer applies. If
        // nothing is thrown it stays empty and the first check fails.
        QString tekst;
        {
            TLimitRozmiaru limit(4);
            try {
                d.WczytajKonta();
            } catch (const EBlad &e) {
                tekst = e.Tekst();
            }
        }
        QVERIFY2(tekst.contains(kat.Sciezka("Konta.kes")), qPrintable(tekst));
        QVERIFY2(tekst.contains("Nie udało się zachować kopii pliku"), qPrintable(tekst));
        QVERIFY2(!tekst.contains("zachowano jako"), qPrintable(tekst));
        // A failed copy must leave no partial or temporary file behind.
        QCOMPARE(QDir(kat.Sciezka(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Konta.kes"});
    }

    void zlyXml()
    {
        TKatalogTestu kat;
        kat.Zapisz("Konta.kes", "<Konta><Konto_0><Betamax>a");
        TDaneKont d;
        QVERIFY_THROWS_EXCEPTION(EBlad, d.WczytajKonta());
        // The account was cut off before its end, so it does not count as read.
        QVERIFY(d.Konta().isEmpty());
        QCOMPARE(kat.Czytaj("Konta.kes.bak"), QByteArray("<Konta><Konto_0><Betamax>a"));
    }

    void nieudanyZapisZglaszaBlad()
    {
        // A directory that cannot exist: its parent is a regular file.
        TKatalogTestu kat;
        kat.Zapisz("plik", "x");
        // Set after kat is created, so that this path is the one in force when ZapiszKonta looks
        // for its directory.
        qputenv("KESTROVA_DIR", kat.Sciezka("plik/katalog").toLocal8Bit());
        TDaneKont d;
        d.UstawKonta({Konto("a", "b", "c", "d")});
        try {
            d.ZapiszKonta();
            QFAIL("writing into a directory that takes no files must fail");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains("Konta.kes"), qPrintable(e.Tekst()));
        }
        // A failed save leaves the accounts in memory, so the user's data is still there for
        // another attempt.
        QCOMPARE(d.Konta().size(), 1);
    }

    // The accounts go into the file piece by piece: a piece the disk refuses leaves the
    // previous file whole.
    void pelnyDyskZostawiaPoprzedniPlik()
    {
        TKatalogTestu kat;
        kat.Zapisz("Konta.kes", "poprzedni");
        TKonta konta;
        // One account takes about 170 bytes, so 2000 of them make some 340000, well over the limit
        // of 100000. The write fails midway, after part of the data has already gone out.
        for (int i = 0; i < 2000; ++i)
            konta.append(Konto(QString::number(i), "voip.pl", "login", "hasło"));
        TDaneKont d;
        d.UstawKonta(konta);
        bool blad = false;
        {
            TLimitRozmiaru limit(100000);
            try {
                d.ZapiszKonta();
            } catch (const EBlad &) {
                blad = true;
            }
        }
        QVERIFY(blad);
        QCOMPARE(kat.Czytaj("Konta.kes"), QByteArray("poprzedni"));
        // The old file alone may remain, with no half-written temporary one beside it.
        QCOMPARE(QDir(kat.Sciezka(".")).entryList(QDir::Files), QStringList{"Konta.kes"});
        // With the limit gone the same object saves normally, so the earlier failure left nothing
        // in it that blocks a retry.
        d.ZapiszKonta();
        TDaneKont e;
        e.WczytajKonta();
        QCOMPARE(e.Konta(), d.Konta());
    }
};

QTEST_GUILESS_MAIN(TestKonta)
#include "tst_konta.moc"
