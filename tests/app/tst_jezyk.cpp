/*
 * Checks that texts shown to the user follow the language in force, while the stored files tested
 * here come out the same in both languages. A test starts in Polish, because init() sets the
 * default locale and no TAngielski exists yet; PoAngielsku() creates one in FAngielski and
 * cleanup() destroys it. Tests that compare the languages therefore take the Polish result first
 * and produce the English one from the same inputs afterwards. The helpers above the class supply
 * a fixed account reading and turn raised errors into text.
 */
#include "analysis/Analiza.h"
#include "analysis/StanKonta.h"
#include "app/BrakEkranu.h"
#include "app/OpisKonta.h"
#include "app/obserwacja/Powiadomienia.h"
#include "check/RaportKonta.h"
#include "check/RaportTekst.h"
#include "check/WierszPolecen.h"
#include "components/VerInfo.h"
#include "history/Prognoza.h"
#include "model/Billing.h"
#include "model/BlokadaKatalogu.h"
#include "model/Hasla.h"
#include "model/Jezyk.h"
#include "model/Komunikat.h"
#include "model/Xml.h"
#include "model/ini/Pliki.h"
#include "provider/BledyCurl.h"
#include "provider/CyklCzytania.h"
#include "provider/OknoCzytania.h"
#include "support/Angielski.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/KlientPozorny.h"
#include "support/OknoTestowe.h"

#include <QtTest>
#include <functional>
#include <optional>

using TTekst = std::function<QString()>;

Q_DECLARE_METATYPE(TJezyk)
Q_DECLARE_METATYPE(TTekst)

namespace {

// The values are fixed so that expected texts can be written out in full: 1234 shows as € 12,34,
// and 30 days from 6 March 2024 end on 2024.04.05.
TKontoSts Odczytane()
{
    TKontoSts sts;
    sts.DataOdczytu = ZbudujDataCzas(2024, 3, 6, 10, 0, 0);
    sts.CzytSts = csOdczytano;
    sts.ileKasyLeft = 1234;
    sts.ileDaysLeft = 30;
    sts.Pol = {TPolaczenie{ZbudujDataCzas(2024, 3, 5, 14, 7, 9), QStringLiteral("+4812"), 125, 0},
               TPolaczenie{ZbudujDataCzas(2024, 3, 5, 18, 0, 0), QStringLiteral("+4970"), 61, 35}};
    // The calls have to be in place first: the recalculation and the call lines below both work
    // from sts.
    PrzeliczKonto(&sts, TKonf{}, TMaski{});
    // The call lines, as a reading builds them for its export file.
    sts.DaneLinie = LinieRozmow(sts, TKonf{}, TMaski{});
    return sts;
}

// The message of what `krok` raises.
QString Blad(const std::function<void()> &krok)
{
    // The text is made in the handler at once, so it comes out in the language in force when the
    // step failed. Exceptions not derived from std::exception pass through.
    try {
        krok();
    } catch (const std::exception &e) {
        return TekstBledu(e);
    }
    // A step that raises nothing gives an empty string, which fails the caller's search for an
    // expected text.
    return {};
}

// The error a session stores for an account whose provider turns the password down.
QString BladSesji()
{
    TSerwerPozorny serwer;
    serwer.Odpowiedz = [](const TZadanie &) { return QStringLiteral("Login failed: password incorrect"); };
    TDaneKont dane;
    dane.UstawKonta({KontoTestowe(QStringLiteral("Dom"), QStringLiteral("example.com"))});
    // The read leaves its error in the status entry with the account's index, so entry 0 is set up
    // beforehand and looked up afterwards.
    dane.UstawStatusy({TKontoSts{}});
    TOknoTestowe okno;
    TSesjaKonta sesja(dane, TMaski{}, okno);
    sesja.UstawFabrykeKlienta(serwer.Fabryka());
    sesja.CzytajKonto(0);
    return dane.Sts(0).BladTxt;
}

} // namespace

class TestJezyk : public QObject {
    Q_OBJECT

    // The English texts for the length of one test.
    std::optional<TAngielski> FAngielski;

    void PoAngielsku()
    {
        // The object is kept in a member because the English texts last as long as it does; a
        // local one would end with this helper.
        FAngielski.emplace();
        QVERIFY(FAngielski->Gotowe());
    }

private slots:
    // QtTest runs init() and cleanup() around each data row too, and cleanup() also after a failed
    // check, so English from one row does not reach the next.
    void init() { QLocale::setDefault(Polski()); }
    void cleanup() { FAngielski.reset(); }

    void wybor_data()
    {
        QTest::addColumn<QString>("zmienna");
        QTest::addColumn<QStringList>("jezyki");
        QTest::addColumn<TJezyk>("jezyk");
        QTest::newRow("polski pulpit") << "" << QStringList{"pl-PL", "en-US"} << TJezyk::Polski;
        QTest::newRow("angielski pulpit") << "" << QStringList{"en-GB"} << TJezyk::Angielski;
        // The first language of the list decides: pl-PL in second place does not bring Polish
        // back, and a first language without a translation gives English.
        QTest::newRow("jezyk bez tlumaczenia") << "" << QStringList{"de-DE", "pl-PL"} << TJezyk::Angielski;
        QTest::newRow("brak jezykow") << "" << QStringList{} << TJezyk::Angielski;
        // A known value of the variable outweighs the desktop's list; the row below shows that
        // letter case and surrounding spaces do not matter.
        QTest::newRow("wymuszony polski") << "pl" << QStringList{"en-US"} << TJezyk::Polski;
        QTest::newRow("wymuszony angielski") << " EN " << QStringList{"pl-PL"} << TJezyk::Angielski;
        // An unknown value counts as none, so the list decides again and pl-PL gives Polish.
        QTest::newRow("nieznana wartosc") << "fr" << QStringList{"pl-PL"} << TJezyk::Polski;
    }
    void wybor()
    {
        QFETCH(QString, zmienna);
        QFETCH(QStringList, jezyki);
        QFETCH(TJezyk, jezyk);
        QCOMPARE(WybierzJezyk(zmienna, jezyki), jezyk);
    }

    // Plural forms: Polish keeps the program's own words, English follows its rules.
    void liczebniki()
    {
        TKontoSts sts = Odczytane();
        const auto dni = [&sts](int n) {
            sts.ileDaysLeft = n;
            return TekstDni(sts);
        };
        QCOMPARE(dni(1), QStringLiteral("1 dzień"));
        QCOMPARE(dni(95), QStringLiteral("95 dni"));
        QVERIFY(
            PytanieZbytCzeste(12).startsWith(QStringLiteral("Niektóre konta były czytane mniej niż 12 minuty temu.")));
        QVERIFY(PytanieZbytCzeste(1).contains(QStringLiteral(" 1 minutę ")));
        // The Polish verb depends on more than the last digit: 22 takes "Zostały", while 12, which
        // also ends in 2, takes "Zostało".
        QCOMPARE(TekstDniDarmowych(22), QStringLiteral("Zostały 22 dni darmowych rozmów"));
        QCOMPARE(TekstDniDarmowych(12), QStringLiteral("Zostało 12 dni darmowych rozmów"));
        PoAngielsku();
        QCOMPARE(TekstDniDarmowych(1), QStringLiteral("1 day of free calls left"));
        QCOMPARE(TekstDniDarmowych(22), QStringLiteral("22 days of free calls left"));
        QCOMPARE(dni(1), QStringLiteral("1 day"));
        QCOMPARE(dni(95), QStringLiteral("95 days"));
        QVERIFY(PytanieZbytCzeste(12).startsWith(QStringLiteral("Some accounts were read less than 12 minutes ago.")));
        QVERIFY(PytanieZbytCzeste(1).contains(QStringLiteral(" 1 minute ago.")));
        QVERIFY(PytanieZbytCzeste(1).endsWith(QStringLiteral("Do you want to continue?")));
    }

    void tekstyPoAngielsku()
    {
        PoAngielsku();
        QCOMPARE(TekstStatusu(3), QStringLiteral("Fetching the call list..."));
        TKonf konf;
        // The limit of 2000 lies above the balance of 1234, which brings "low balance" into the
        // text; the moment passed as DataOdczytu + 2 adds "data out of date".
        konf.OstrzMinEuro = true;
        konf.OstrzMinEuroWart = 2000;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("example.com"));
        const TKontoSts sts = Odczytane();
        // The part from TekstZostalo() is taken from the function itself, so this comparison pins
        // its place in the description and not its wording.
        QCOMPARE(OpisKonta({konto, sts, konf, 0, sts.DataOdczytu + 2}),
                 QStringLiteral("As of: 2024.03.06 10:00:00; Funds: € 12,34; 30 days (to 2024.04.05); "
                                "Left (7 days): ")
                     + TekstZostalo(sts, konf) + QStringLiteral("; low balance; data out of date"));
    }

    // A message of each layer, made while the language is in force.
    void komunikaty_data()
    {
        // The column holds a function and not a finished text: rows are built before the test
        // switches language, and the message has to be made anew in the language then in force.
        QTest::addColumn<TTekst>("tekst");
        QTest::addColumn<QString>("polski");
        QTest::addColumn<QString>("angielski");
        QTest::newRow("curl error") << TTekst([] { return OpisBleduCurl(CURLE_COULDNT_RESOLVE_HOST, {}); })
                                    << "Nie znaleziono serwera."
                                    << "Server not found.";
        QTest::newRow("aborted request") << TTekst([] {
            const auto klient = NowyKlientHttp();
            klient->Zakoncz();
            return Blad([&] { klient->Get(QStringLiteral("https://example.invalid/")); });
        }) << "Zapytanie przerwano."
                                         << "The request was aborted.";
        QTest::newRow("session error") << TTekst(BladSesji) << "Nieprawidłowa nazwa użytkownika lub hasło."
                                       << "Wrong user name or password.";
        // The expected text is a leading part that ends at the colon; komunikaty() searches with
        // contains(), so the rest of the message, which can vary, needs no match.
        QTest::newRow("file error") << TTekst([] {
            return Blad([] { CzytajPlik(QStringLiteral("/brak/Konta.kes")); });
        }) << "Nie można odczytać pliku /brak/Konta.kes: "
                                    << "Cannot read the file /brak/Konta.kes: ";
        QTest::newRow("XML error")
            << TTekst([] {
                   pugi::xml_document doc;
                   return Blad([&] { XmlZBajtow(doc, QByteArrayLiteral("<Konta>"), QStringLiteral("/k/Konta.kes")); });
               })
            << "Plik /k/Konta.kes nie jest poprawnym dokumentem XML: plik urywa się przed końcem dokumentu, bajt "
            << "The file /k/Konta.kes is not a valid XML document: the file ends before the end of the document, byte ";
        QTest::newRow("lock") << TTekst(TBlokadaKatalogu::TekstZajetego)
                              << "Kestrova jest już uruchomiona z tym katalogiem danych: "
                              << "Kestrova is already running with this data directory: ";
        QTest::newRow("keyring") << TTekst(TekstHaslaNiedostepnego)
                                 << "Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny."
                                 << "Password unavailable: the system keyring is locked or unavailable.";
        QTest::newRow("--help") << TTekst([] { return TekstPomocy(false); })
                                << "--konto, --account <nazwa>  Czyta tylko konto o tej nazwie"
                                << "--konto, --account <name>  Reads only the account of this name";
        QTest::newRow("usage error") << TTekst([] {
            return TekstBleduOpcji(CzytajWierszPolecen(QStringList{"kestrova", "--sprawdz", "--zle"}));
        }) << "nieznana opcja: zle"
                                     << "unknown option: zle";
        QTest::newRow("no display") << TTekst([] {
            // The message quotes this variable. The test's own application picked its platform at
            // start, so setting it now alters the text and not the running program's platform.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return TekstBrakuEkranu();
        }) << "Kestrova nie może otworzyć platformy \"offscreen\" (QT_QPA_PLATFORM). Sprawdzenie kont bez okna: "
                                    << "Kestrova cannot open the platform \"offscreen\" (QT_QPA_PLATFORM). To check "
                                       "the accounts without a window: ";
        QTest::newRow("forecast") << TTekst([] {
            return TekstPrognozy({TPrognoza::NieMaleje, {}});
        }) << "Saldo nie maleje"
                                  << "The balance is not falling";
        QTest::newRow("version reader") << TTekst([] { return Blad([] { TVerInfoRes::ZBloku({}); }); })
                                        << "Niedostępna informacja o wersji."
                                        << "Version information unavailable.";
    }
    void komunikaty()
    {
        QFETCH(TTekst, tekst);
        QFETCH(QString, polski);
        QFETCH(QString, angielski);
        // tekst() is called again after the switch, so the session, parser or client behind the
        // row runs once more and produces its error in English.
        QVERIFY2(tekst().contains(polski), qPrintable(tekst()));
        PoAngielsku();
        QVERIFY2(tekst().contains(angielski), qPrintable(tekst()));
    }

    // The check's text report speaks the language; its JSON does not.
    void raportSprawdzenia()
    {
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Dom"), QStringLiteral("example.com"), false)});
        dane.UstawStatusy({Odczytane()});
        const TWynikSprawdzenia wynik{dane, true, ZbudujDataCzas(2024, 3, 6, 11, 0, 0), {}, {}};
        const QString polski = RaportTekstowy(wynik);
        QVERIFY(polski.startsWith(
            QStringLiteral("Dom (nie wybrane)\n  Stan z: 2024.03.06 10:00:00\n  Konto: € 12,34; 30 dni")));
        PoAngielsku();
        const QString angielski = RaportTekstowy(wynik);
        QVERIFY(angielski.startsWith(
            QStringLiteral("Dom (not selected)\n  As of: 2024.03.06 10:00:00\n  Funds: € 12,34; 30 days")));
        // A translation that dropped or added a line would change the layout of the report, which
        // equal counts of line ends rule out.
        QCOMPARE(angielski.count(u'\n'), polski.count(u'\n'));
    }

    // What the program stores does not follow the language.
    void plikiBezZmian()
    {
        const TKontoSts sts = Odczytane();
        const QByteArray polski = TrescBillingu(sts);
        // Guards the comparison further down: two files without calls could be equal and prove
        // nothing.
        QVERIFY(polski.contains("+4812"));
        TKatalogTestu katPl;
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Dom"), QStringLiteral("example.com"))});
        dane.UstawStatusy({sts});
        dane.ZapiszKonta();
        const QByteArray kontaPl = katPl.Czytaj(QStringLiteral("Konta.kes"));
        // An error made in a Polish run, stored in the status file.
        dane.Sts(0).CzytSts = csBlad;
        dane.Sts(0).BladTxt = QStringLiteral("Przerwano");
        TBrakKomunikatu cisza;
        dane.ZapiszStanKont(cisza);
        const QByteArray stanPl = katPl.Czytaj(QStringLiteral("KontaSts.kes"));
        PoAngielsku();
        // Odczytane() runs again so that its call lines are built under English as well; reusing
        // sts would compare lines made in Polish.
        QCOMPARE(TrescBillingu(Odczytane()), polski);
        // From here on dane writes into this second directory, so the English files are new ones
        // and the Polish bytes read earlier serve as the reference.
        TKatalogTestu katEn;
        dane.ZapiszKonta();
        QCOMPARE(katEn.Czytaj(QStringLiteral("Konta.kes")), kontaPl);
        // An English run keeps it as it was read.
        katEn.Zapisz(QStringLiteral("KontaSts.kes"), stanPl);
        // A fresh object, so that the error text checked next comes from the file and not from
        // what dane still holds in memory.
        TDaneKont wczytane;
        wczytane.WczytajStanKont(cisza);
        QCOMPARE(wczytane.KontaSts().value(0).BladTxt, QStringLiteral("Przerwano"));
        wczytane.ZapiszStanKont(cisza);
        QCOMPARE(katEn.Czytaj(QStringLiteral("KontaSts.kes")), stanPl);
    }
};

QTEST_MAIN(TestJezyk)
#include "tst_jezyk.moc"
