/*
 * Pins down the figures and texts that the analysis gives account records. A test builds calls
 * with Rozmowa, puts them into a record with Odczyt, analyses it with settings from Konf and
 * compares the day array, the seconds left or the lines with values worked out by hand. The usual
 * reading day is Wednesday 6 March 2024, from which ages and weekdays follow. For whole sets,
 * Zbior makes the input and PoKolei the expected result. Summary lines are picked by index, so
 * adding or moving one in the analysis breaks many tests at once.
 */
#include "support/Angielski.h"
#include "support/Katalog.h"

#include "analysis/Analiza.h"
#include "analysis/CzasTekst.h"
#include "analysis/Podsumowanie.h"
#include "model/DataCzas.h"
#include "model/Przerwanie.h"

#include <thread>

namespace {

// The duration is in seconds and the cost in cents: 125 and 29 stand for 00:02:05 and 0,29.
TPolaczenie Rozmowa(TDateTime data, const QString &numer, std::int32_t czas, std::int32_t koszt)
{
    return TPolaczenie{data, numer, czas, koszt};
}

// By default each started minute counts in full and times carry the minutes in brackets, as in
// "00:08:00 (8 min)". With format 0 the tests expect the clock time alone.
TKonf Konf(bool minutowe = true, int format = 2)
{
    TKonf k;
    k.NaliczanieMin = minutowe;
    k.FormatCzasu = std::uint8_t(format);
    return k;
}

// A record read on Wednesday 6 March 2024 at 10:00 with 30 days of free calls left.
TKontoSts Odczyt(const TPolKonta &pol, std::int32_t dni = 30)
{
    TKontoSts sts;
    sts.DataOdczytu = ZbudujDataCzas(2024, 3, 6, 10, 0, 0);
    sts.CzytSts = csOdczytano;
    sts.ileKasyLeft = 1234;
    sts.ileDaysLeft = dni;
    sts.Pol = pol;
    return sts;
}

// Records of every kind the analysis tells apart: free, paid and conference calls over
// the week and before it, and records without calls.
TKontaSts Zbior(int rekordy, int rozmowy)
{
    // The figures follow from the indices alone, so every call with the same sizes gives the same
    // set, and a failure can be repeated.
    TKontaSts sts;
    for (int r = 0; r < rekordy; ++r) {
        TPolKonta pol;
        // Every fifth record stays without calls, starting with the first. In the others each
        // third call goes to two numbers at once, and the rest to one.
        for (int i = 0; i < (r % 5 == 0 ? 0 : rozmowy); ++i) {
            const QString numer = i % 3 == 0 ? QStringLiteral("+4822%1+4833%2").arg(i % 7).arg(r % 4)
                                             : QStringLiteral("+4844%1").arg(i % 11);
            // The remainder is taken before the subtraction, so calls are 0 to 8 whole days old;
            // those aged 7 and 8 fall outside the week. Durations run from 20 to 419 seconds, and
            // one call in four costs nothing.
            pol.append(
                Rozmowa(ZbudujDataCzas(2024, 3, 6) - i % 9, numer, 20 + (i * 37) % 400, (i + r) % 4 == 0 ? 0 : 15));
        }
        sts.append(Odczyt(pol, r % 10));
    }
    return sts;
}

// One list mixes a trailing star, a question mark, a line starting with a semicolon and a leading
// star. Some conference numbers of Zbior match, such as "+48221" and "+48331", so the masks change
// its figures.
const TMaski gMaskiZbioru{QStringLiteral("+48221*"), QStringLiteral("+4833?"), QStringLiteral("; uwaga"),
                          QStringLiteral("*5")};

// Takes the set by value, so the caller's records stay unanalysed and can serve as input for the
// run that is compared with this one.
TKontaSts PoKolei(TKontaSts sts)
{
    for (TKontoSts &s : sts)
        PrzeliczKonto(&s, Konf(), gMaskiZbioru);
    return sts;
}

// Pads a label to 34 characters, the column where the value starts. The text is decoded from UTF-8
// first, because a Polish letter takes two bytes there and padding by bytes would come out short.
QString Etykieta(const char *tekst) { return QString::fromUtf8(tekst).leftJustified(34); }

using TDni = std::array<std::int32_t, 7>;

} // namespace

// Lets the data tables carry a column of day arrays. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TDni)

class TestAnaliza : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a locale set by one test,
    // such as the English one for the amounts, does not leak into the next.
    void init() { QLocale::setDefault(Polski()); }

    void rozdzielNumery_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("numery");
        // Each "+" opens a new number, digits before the first one form a number of their own, and
        // other characters vanish without splitting: "+48 1-2" stays one number, "+4812".
        QTest::newRow("dwa numery") << "+481+482" << QStringList{"+481", "+482"};
        QTest::newRow("inne znaki nie dzielą") << "+48 1-2" << QStringList{"+4812"};
        QTest::newRow("cyfry przed pierwszym +") << "12+48" << QStringList{"12", "+48"};
        QTest::newRow("pusty") << "" << QStringList{};
        QTest::newRow("bez cyfr") << "abc" << QStringList{};
        QTest::newRow("podwójny +") << "++1" << QStringList{"+", "+1"};
        // The added character is a digit to Unicode, so a test by QChar::isDigit would let it
        // through; only 0 to 9 may count.
        QTest::newRow("cyfry spoza ASCII odpadają") << QString("+48") + QChar(0x0663) << QStringList{"+48"};
    }
    void rozdzielNumery()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, numery);
        QCOMPARE(RozdzielNumery(tekst), numery);
    }

    void policzDarmowe_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("wiele");
        QTest::addColumn<int>("mnoznik");
        // A single number keeps the multiplier 1 even when it matches a paid mask; for such a call
        // the cost decides whether it is free, as liczenieRozmow shows. With several numbers the
        // multiplier counts those that match no mask, down to 0.
        QTest::newRow("jeden płatny numer") << "+4970" << false << 1;
        QTest::newRow("jeden darmowy numer") << "+4812" << false << 1;
        QTest::newRow("pusty tekst") << "" << false << 1;
        QTest::newRow("dwa darmowe") << "+481+482" << true << 2;
        QTest::newRow("jeden z dwóch płatny") << "+481+4970" << true << 1;
        QTest::newRow("wszystkie płatne") << "+4970+4971" << true << 0;
        QTest::newRow("trzy numery") << "+1 +2 +3" << true << 3;
        // A bare "+" is a number too: "12+" splits into "12" and "+", which makes two. In "abc+"
        // the letters vanish and only "+" is left, so that is one.
        QTest::newRow("sam + za cyframi to drugi numer") << "12+" << true << 2;
        QTest::newRow("sam + za literami to jeden numer") << "abc+" << false << 1;
        QTest::newRow("podwójny + to dwa numery") << "x++" << true << 2;
    }
    void policzDarmowe()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, wiele);
        QFETCH(int, mnoznik);
        // The blanks around the mask must not matter: the row with "+481+4970" gets its multiplier
        // 1 only if the padded mask still matches "+4970".
        const TDarmowe d = PoliczDarmowe(tekst, TMaski{"; płatne", " +497* "});
        QCOMPARE(d.Wiele, wiele);
        QCOMPARE(d.Mnoznik, mnoznik);
    }

    void pelneTeksty()
    {
        const TMaski maski{"+482"};
        // The four calls are aged 1, 0, 7 and 6 days. In started minutes they last 3, 2, 10 and 3;
        // the third is too old for the week, the second is paid, and the last has one free number
        // of two. Talked: 3 + 2 + 3 = 8 min. Free: 3 + 3 = 6 min, leaving 300 - 6 = 294.
        TKontoSts sts = Odczyt({
            Rozmowa(ZbudujDataCzas(2024, 3, 5, 14, 7, 9), "+4812", 125, 0),
            Rozmowa(ZbudujDataCzas(2024, 3, 6, 0, 0, 0), "+48", 61, 29),
            Rozmowa(ZbudujDataCzas(2024, 2, 28, 23, 59, 59), "+49", 600, 150),
            Rozmowa(ZbudujDataCzas(2024, 2, 29, 0, 0, 1), "+481+482", 125, 10),
        });
        PrzeliczKonto(&sts, Konf(), maski);

        const QStringList info{
            Etykieta("Data odczytu danych:") + "2024.03.06 10:00:00",
            Etykieta("Stan konta:") + QString::fromUtf8("€ 12,34"),
            Etykieta("Darmowe rozmowy skończą się za") + "30 dni",
            Etykieta("Suma kosztów rozmów z billingu:") + QString::fromUtf8("1,89 €"),
            Etykieta("W ciągu ostatnich 7 dni wygadano:") + "00:08:00 (8 min)",
            Etykieta("W tym z darmowych rozmów:") + "00:06:00 (6 min)",
            Etykieta("Pozostało darmowych minut:") + "04:54:00 (294 min)",
            QString::fromUtf8("W podane dni przybędzie następująca ilość minut:"),
            "czw  +3 min",
            "pt   +0 min",
            "so   +0 min",
            "nd   +0 min",
            "pn   +0 min",
            "wt   +3 min",
            QString::fromUtf8("śr   +0 min"),
        };
        QVERIFY(sts.InfoLinie);
        QCOMPARE(*sts.InfoLinie, info);
        // Guards the column itself: the value must begin at character 34, whatever Etykieta makes
        // of the label.
        QCOMPARE(info.at(1).indexOf(QString::fromUtf8("€ ")), 34);

        // The number column is as wide as the longest number in the record, here the 8 characters
        // of "+481+482", and the lines keep the order of the calls, not of their dates.
        const QStringList dane{
            "2024.03.05 14:07:09  +4812     00:02:05 (  3 min)  0,00",
            "2024.03.06 00:00:00  +48       00:01:01 (  2 min)  0,29",
            "2024.02.28 23:59:59  +49       00:10:00 ( 10 min)  1,50",
            "2024.02.29 00:00:01  +481+482  00:02:05 (  3 min)  0,10",
        };
        QCOMPARE(LinieRozmow(sts, Konf(), maski), std::optional<QStringList>(dane));
        // The slot is 6 minus the age in days: the call of 29 February, aged 6, comes back
        // tomorrow in slot 0, and the one of 5 March, aged 1, in slot 5.
        QCOMPARE(sts.SekNaDzien, (TDni{180, 0, 0, 0, 0, 180, 0}));
        QCOMPARE(sts.ileSecLeft, 17640);

        // Analysing an analysed record again must change nothing, so no sum may build on the
        // figures already there.
        const TKontoSts pierwszy = sts;
        PrzeliczKonto(&sts, Konf(), maski);
        QCOMPARE(sts, pierwszy);
    }

    // The billing view shows the stored Polish summary in the program's language; a line it
    // does not know, such as an error text, stays as it is.
    void podsumowanieNaEkranie()
    {
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 5, 14, 7, 9), "+4812", 125, 0)}, 1);
        PrzeliczKonto(&sts, Konf(), {});
        QVERIFY(sts.InfoLinie);
        // Neither line belongs to the summary. The second begins with a known label but has no
        // padding up to the value column, so it must not be translated.
        const QStringList obce{QStringLiteral("Przerwano"), QStringLiteral("Stan konta: bez kolumny")};
        const QStringList zapisane = *sts.InfoLinie + obce;
        // While the program runs in Polish, the screen text equals the stored one.
        QCOMPARE(PodsumowanieNaEkranie(zapisane), zapisane);

        QStringList ekran;
        {
            const TAngielski angielski;
            QVERIFY(angielski.Gotowe());
            ekran = PodsumowanieNaEkranie(zapisane);
        }
        // Only labels, day names and the word for days change; figures are carried over as stored,
        // so the amounts keep their decimal comma. With one day of the offer left the singular "1
        // day" is due, and no minutes come back before the end.
        const QStringList oczekiwane{
            Etykieta("Data read on:") + "2024.03.06 10:00:00",
            Etykieta("Balance:") + QString::fromUtf8("€ 12,34"),
            Etykieta("Free calls end in:") + "1 day",
            Etykieta("Cost of the billed calls:") + QString::fromUtf8("0,00 €"),
            Etykieta("Talked in the last 7 days:") + "00:03:00 (3 min)",
            Etykieta("Of that, free calls:") + "00:03:00 (3 min)",
            Etykieta("Free minutes left:") + "04:57:00 (297 min)",
            "Minutes that come back on these days:",
            "Th   +0 min",
            "Fr   +0 min",
            "Sa   +0 min",
            "Su   +0 min",
            "Mo   +0 min",
            "Tu   +0 min",
            "We   +0 min",
        };
        QCOMPARE(ekran, oczekiwane + obce);
        // The translation works on a copy: the record still holds its Polish lines.
        QCOMPARE(*sts.InfoLinie + obce, zapisane);
    }

    // With a single call the number column shrinks to that number, so just two blanks follow
    // "+4812".
    void liniaRozmowyZPrzykladu()
    {
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 5, 14, 7, 9), "+4812", 125, 0)});
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(LinieRozmow(sts, Konf(), {})->at(0), QString("2024.03.05 14:07:09  +4812  00:02:05 (  3 min)  0,00"));
    }

    void kwotyWedlugUstawienRegionalnych()
    {
        // Set before the analysis, because the summary amounts become text there, while the call
        // lines are formatted later by LinieRozmow.
        QLocale::setDefault(Angielski());
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 5), "+48", 60, -5)});
        sts.ileKasyLeft = -250;
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.InfoLinie->at(1), Etykieta("Stan konta:") + QString::fromUtf8("€ -2.50"));
        // The amount of -5 cents has 0 whole euros, and its minus sign must survive all the same.
        QCOMPARE(sts.InfoLinie->at(3), Etykieta("Suma kosztów rozmów z billingu:") + QString::fromUtf8("-0.05 €"));
        QVERIFY(LinieRozmow(sts, Konf(), {})->at(0).endsWith("  -0.05"));
    }

    void wiekRozmowy_data()
    {
        QTest::addColumn<TDateTime>("odczyt");
        QTest::addColumn<TDateTime>("data");
        QTest::addColumn<int>("wolne");
        QTest::addColumn<TDni>("dni");
        const TDateTime srodaRano = ZbudujDataCzas(2024, 3, 6, 0, 0, 0);
        const TDateTime srodaWieczor = ZbudujDataCzas(2024, 3, 6, 23, 59, 59);
        // Age counts calendar days, not elapsed time. A call made later on the reading day has age
        // 0 and fills the last slot, 6.
        QTest::newRow("dzień odczytu wraca za tydzień")
            << srodaRano << srodaWieczor << 60 << TDni{0, 0, 0, 0, 0, 0, 60};
        // Almost seven full days have passed here, yet the dates are six days apart, so the call
        // still counts and comes back tomorrow.
        QTest::newRow("sześć dni wcześniej wraca jutro")
            << srodaWieczor << ZbudujDataCzas(2024, 2, 29, 0, 0, 0) << 60 << TDni{60, 0, 0, 0, 0, 0, 0};
        // The reverse case: only six days and one second have passed, but the dates are seven days
        // apart, so the call is out.
        QTest::newRow("siedem dni wcześniej, późniejsza pora")
            << srodaRano << ZbudujDataCzas(2024, 2, 28, 23, 59, 59) << 0 << TDni{};
        QTest::newRow("dawno temu") << srodaRano << ZbudujDataCzas(2023, 1, 1) << 0 << TDni{};
        // A call dated after the reading has age -1, which would mean slot 7 of an array that ends
        // at 6. It uses up free time but gets no day.
        QTest::newRow("po dniu odczytu liczy się bez dnia")
            << srodaWieczor << ZbudujDataCzas(2024, 3, 7, 0, 0, 1) << 60 << TDni{};
    }
    void wiekRozmowy()
    {
        QFETCH(TDateTime, odczyt);
        QFETCH(TDateTime, data);
        QFETCH(int, wolne);
        QFETCH(TDni, dni);
        TKontoSts sts = Odczyt({Rozmowa(data, "+4812", 60, 0)});
        sts.DataOdczytu = odczyt;
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.SekNaDzien, dni);
        // The full allowance is 18000 seconds, or 300 minutes; free calls of the last week are
        // taken from it.
        QCOMPARE(sts.ileSecLeft, 18000 - wolne);
        QCOMPARE(sts.InfoLinie->at(4).endsWith(QStringLiteral("(%1 min)").arg(wolne / 60)), true);
    }

    void liczenieRozmow_data()
    {
        QTest::addColumn<QString>("numer");
        QTest::addColumn<int>("czas");
        QTest::addColumn<int>("koszt");
        QTest::addColumn<bool>("minutowe");
        QTest::addColumn<int>("wygadane");
        QTest::addColumn<int>("wolne");
        QTest::addColumn<QString>("linia");
        // A call to one number with a cost adds its 180 rounded seconds to the time talked, but
        // uses no free time.
        QTest::newRow("płatna liczy się tylko do wygadanych")
            << "+4812" << 125 << 7 << true << 180 << 0 << "00:02:05 (  3 min)";
        // Rounding comes before multiplying: 125 s becomes 180 s, and two free numbers make it 360
        // s, shown as 6 min. The clock time in the line stays the real 00:02:05.
        QTest::newRow("dwa darmowe numery") << "+481+482" << 125 << 0 << true << 360 << 360 << "00:02:05 (  6 min)";
        QTest::newRow("jeden z dwóch płatny") << "+481+4970" << 125 << 0 << true << 180 << 180 << "00:02:05 (  3 min)";
        QTest::newRow("oba płatne") << "+4971+4970" << 125 << 0 << true << 0 << 0 << "00:02:05 (  0 min)";
        // With several numbers the masks decide alone: the cost of 99 does not make this call a
        // paid one.
        QTest::newRow("wiele numerów darmowe mimo kosztu")
            << "+481+482" << 125 << 99 << true << 360 << 360 << "00:02:05 (  6 min)";
        // Billed by the second nothing is rounded, and the line shows minutes and seconds: 61 s
        // reads as 1.01, not as a decimal fraction.
        QTest::newRow("61 s sekundowo") << "+4812" << 61 << 0 << false << 61 << 61 << "00:01:01 (  1.01 min)";
        QTest::newRow("61 s minutowo") << "+4812" << 61 << 0 << true << 120 << 120 << "00:01:01 (  2 min)";
    }
    void liczenieRozmow()
    {
        QFETCH(QString, numer);
        QFETCH(int, czas);
        QFETCH(int, koszt);
        QFETCH(bool, minutowe);
        QFETCH(int, wygadane);
        QFETCH(int, wolne);
        QFETCH(QString, linia);
        const TKonf konf = Konf(minutowe, 0);
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 6), numer, czas, koszt)});
        PrzeliczKonto(&sts, konf, TMaski{"+497*"});
        QCOMPARE(sts.InfoLinie->at(4), Etykieta("W ciągu ostatnich 7 dni wygadano:") + TekstHMS(wygadane));
        QCOMPARE(sts.InfoLinie->at(5), Etykieta("W tym z darmowych rozmów:") + TekstHMS(wolne));
        QCOMPARE(sts.SekNaDzien[6], wolne);
        QCOMPARE(sts.ileSecLeft, 18000 - wolne);

        // Analysed again with format 2, since the minutes that the expected line needs are not
        // part of the format 0 texts above.
        PrzeliczKonto(&sts, Konf(minutowe, 2), TMaski{"+497*"});
        const QString wiersz = LinieRozmow(sts, Konf(minutowe, 2), TMaski{"+497*"})->at(0);
        // The two blanks on either side make sure that the whole field matches, not just a part of
        // a longer one.
        QVERIFY2(wiersz.contains("  " + linia + "  "), qPrintable(wiersz));
    }

    void pozostaleSekundy_data()
    {
        QTest::addColumn<int>("dni");
        QTest::addColumn<int>("czas");
        QTest::addColumn<int>("pozostalo");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("bez rozmów") << 30 << 0 << 18000 << "05:00:00 (300 min)";
        QTest::newRow("akurat cały limit") << 30 << 18000 << 0 << "00:00:00 (0 min)";
        // 20000 s rounds up to 334 min, more than the 300 allowed; the rest stops at 0 and does
        // not go negative.
        QTest::newRow("ponad limit") << 30 << 20000 << 0 << "00:00:00 (0 min)";
        // With no days left nothing remains, even though no call has used up the allowance.
        QTest::newRow("oferta się skończyła") << 0 << 0 << 0 << "00:00:00 (0 min)";
        QTest::newRow("dni ujemne") << -3 << 60 << 0 << "00:00:00 (0 min)";
        QTest::newRow("ostatni dzień oferty") << 1 << 60 << 17940 << "04:59:00 (299 min)";
    }
    void pozostaleSekundy()
    {
        QFETCH(int, dni);
        QFETCH(int, czas);
        QFETCH(int, pozostalo);
        QFETCH(QString, tekst);
        TPolKonta pol;
        // A duration of 0 in the table means a record without calls, not a call of no length.
        if (czas > 0)
            pol.append(Rozmowa(ZbudujDataCzas(2024, 3, 6), "+4812", czas, 0));
        TKontoSts sts = Odczyt(pol, dni);
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.ileSecLeft, pozostalo);
        QCOMPARE(sts.InfoLinie->at(6), Etykieta("Pozostało darmowych minut:") + tekst);
    }

    void dniPrzedKoncemOferty_data()
    {
        QTest::addColumn<int>("dni");
        QTest::addColumn<TDni>("wynik");
        // Slot i comes back in i + 1 days and counts only if that is before the offer ends. With 7
        // days the last slot drops out, with 3 only slots 0 and 1 remain, and with 1 none does.
        QTest::newRow("30") << 30 << TDni{60, 120, 180, 240, 300, 360, 420};
        QTest::newRow("7") << 7 << TDni{60, 120, 180, 240, 300, 360, 0};
        QTest::newRow("3") << 3 << TDni{60, 120, 0, 0, 0, 0, 0};
        QTest::newRow("1") << 1 << TDni{};
        // The lowest int would overflow if the analysis subtracted from the days without care.
        QTest::newRow("minimum int") << std::numeric_limits<int>::min() << TDni{};
    }
    void dniPrzedKoncemOferty()
    {
        QFETCH(int, dni);
        QFETCH(TDni, wynik);
        TPolKonta pol;
        // One call for each age, each of a different length: 420 s today down to 60 s six days
        // ago. A value in the wrong slot therefore shows up at once.
        for (int wiek = 0; wiek < 7; ++wiek)
            pol.append(Rozmowa(DodajDni(ZbudujDataCzas(2024, 3, 6, 12), -wiek), "+4812", 60 * (7 - wiek), 0));
        TKontoSts sts = Odczyt(pol, dni);
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.SekNaDzien, wynik);
        QCOMPARE(sts.InfoLinie->at(9), QStringLiteral("pt   +%1 min").arg(wynik[1] / 60));
    }

    void minutyDniaObcinane()
    {
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 1), "+4812", 119, 0)});
        PrzeliczKonto(&sts, Konf(false), {});
        QCOMPARE(sts.SekNaDzien[1], 119);
        // Minutes that come back are cut, not rounded: 119 s shows as 1 min.
        QCOMPARE(sts.InfoLinie->at(9), QString("pt   +1 min"));
    }

    void ujemnyCzasDniaPokazujeZero()
    {
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 6), "+4812", -600, 0)});
        PrzeliczKonto(&sts, Konf(false), {});
        // The negative sum is kept as it is and shown as +0 min, yet it still enters the
        // allowance: 18000 + 600 = 18600.
        QCOMPARE(sts.SekNaDzien[6], -600);
        QCOMPARE(sts.InfoLinie->at(14), QString::fromUtf8("śr   +0 min"));
        QCOMPARE(sts.ileSecLeft, 18600);
    }

    void wielkieCzasyNieZawijaja()
    {
        const std::int32_t max = std::numeric_limits<std::int32_t>::max();
        // Rounding the first call up to a minute already passes the 32-bit range, and the second
        // is doubled on top; the sums must stop at the maximum.
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 6), "+4812", max, 0),
                                Rozmowa(ZbudujDataCzas(2024, 3, 6), "+481+482", max, 0)});
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.SekNaDzien[6], max);
        QCOMPARE(sts.ileSecLeft, 0);
        // The maximum is 35791394 minutes and 7 seconds, and the minutes in brackets round up,
        // hence 35791395.
        QCOMPARE(sts.InfoLinie->at(4), Etykieta("W ciągu ostatnich 7 dni wygadano:") + "596523:14:07 (35791395 min)");
    }

    void nigdyNieCzytane()
    {
        TKontoSts sts;
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.InfoLinie->size(), 15);
        // A record never read has the date value 0, which prints as 30 December 1899; its day
        // lines carry blanks in place of the weekday.
        QCOMPARE(sts.InfoLinie->at(0), Etykieta("Data odczytu danych:") + "1899.12.30 00:00:00");
        QCOMPARE(sts.InfoLinie->at(2), Etykieta("Darmowe rozmowy skończą się za") + "0 dni");
        for (int i = 8; i < 15; ++i)
            QCOMPARE(sts.InfoLinie->at(i), QString("     +0 min"));
        // An analysed record without calls gives an empty list, unlike an unanalysed one, which
        // gives no list at all.
        QCOMPARE(LinieRozmow(sts, Konf(), {}), std::optional<QStringList>(QStringList{}));
        QCOMPARE(sts.ileSecLeft, 0);
    }

    void listyOproznianePrzedWypelnieniem()
    {
        TKontoSts sts = Odczyt({});
        sts.InfoLinie = QStringList{"stare"};
        // LinieRozmow hands out lines that a record already holds, so the analysis has to drop
        // these old ones or they would come back as current.
        sts.DaneLinie = QStringList{"stare", "linie"};
        sts.SekNaDzien.fill(99);
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(sts.InfoLinie->size(), 15);
        QVERIFY(LinieRozmow(sts, Konf(), {})->isEmpty());
        QCOMPARE(sts.SekNaDzien, TDni{});
        QCOMPARE(sts.ileSecLeft, 18000);
    }

    // There is nothing to compare: the test passes when the call returns without touching the null
    // record.
    void brakRekorduPomijany() { PrzeliczKonto(nullptr, Konf(), {}); }

    // Lines come only for an analysed record, and those a record holds are its own.
    void linieNaZadanie()
    {
        TKontoSts sts = Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 6), "+48", 60, 0)});
        QVERIFY(!LinieRozmow(sts, Konf(), {}));
        PrzeliczKonto(&sts, Konf(), {});
        QCOMPARE(LinieRozmow(sts, Konf(), {})->size(), 1);
        sts.DaneLinie = QStringList{"zbudowane"};
        QCOMPARE(LinieRozmow(sts, Konf(), {}), std::optional<QStringList>(QStringList{"zbudowane"}));
    }

    void wszystkieRekordy()
    {
        TKontaSts wszystkie{Odczyt({Rozmowa(ZbudujDataCzas(2024, 3, 6), "+481+482", 60, 0)}), TKontoSts{}, Odczyt({})};
        PrzeliczWszystkie(wszystkie, Konf(), TMaski{"+482"});
        for (const TKontoSts &s : wszystkie) {
            QVERIFY(s.InfoLinie);
            QCOMPARE(s.InfoLinie->size(), 15);
            QCOMPARE(LinieRozmow(s, Konf(), TMaski{"+482"})->size(), s.Pol.size());
        }
        // One of the two numbers is masked, so 60 s are used once: 18000 - 60. The default record
        // has no days left and gets 0; the last one made no calls and keeps everything.
        QCOMPARE(wszystkie[0].ileSecLeft, 17940);
        QCOMPARE(wszystkie[1].ileSecLeft, 0);
        QCOMPARE(wszystkie[2].ileSecLeft, 18000);
    }

    // The records analysed on all cores come out as one after another.
    void wszystkieJakPoKolei()
    {
        // The record count is prime, so two or more workers, up to 96, cannot get equal shares.
        const TKontaSts zbior = Zbior(97, 40);
        const TKontaSts oczekiwane = PoKolei(zbior);
        TKontaSts wszystkie = zbior;
        PrzeliczWszystkie(wszystkie, Konf(), gMaskiZbioru);
        QCOMPARE(wszystkie.size(), oczekiwane.size());
        for (qsizetype i = 0; i < wszystkie.size(); ++i)
            QVERIFY2(wszystkie[i] == oczekiwane[i], qPrintable(QString::number(i)));
        // The masks count: without them the figures differ.
        TKontaSts bezMasek = zbior;
        PrzeliczWszystkie(bezMasek, Konf(), TMaski{});
        QVERIFY(bezMasek != oczekiwane);
    }

    // A stop leaves each record analysed as in order or not analysed at all, with its
    // figures as they were, whenever it comes.
    void przerwanieZostawiaNieprzeliczone_data()
    {
        QTest::addColumn<bool>("odRazu");
        QTest::newRow("przed analizą") << true;
        QTest::newRow("w trakcie") << false;
    }
    void przerwanieZostawiaNieprzeliczone()
    {
        QFETCH(bool, odRazu);
        // A larger set than above, to give the stop a chance to arrive while records are still
        // being analysed.
        const TKontaSts zbior = Zbior(200, 300);
        const TKontaSts oczekiwane = PoKolei(zbior);
        TKontaSts wszystkie = zbior;
        TPrzerwanie przerwanie;
        if (odRazu)
            przerwanie.Przerwij();
        bool przerwana = false;
        {
            // The thread is joined at the end of this block, so przerwanie outlives it. The
            // analysis must have ended its own work before it throws, because the records are read
            // straight afterwards.
            std::jthread zatrzymaj([&] { przerwanie.Przerwij(); });
            try {
                PrzeliczWszystkie(wszystkie, Konf(), gMaskiZbioru, &przerwanie);
            } catch (const EAnalizaPrzerwana &) {
                przerwana = true;
            }
        }
        // A stop set beforehand has to be noticed. One that races with the analysis may come too
        // late, so both outcomes are allowed there.
        QVERIFY(przerwana || !odRazu);
        qsizetype nieprzeliczone = 0;
        for (qsizetype i = 0; i < wszystkie.size(); ++i) {
            if (wszystkie[i] == oczekiwane[i])
                continue;
            ++nieprzeliczone;
            // A record that differs from the expected one must carry no lines whatsoever; half a
            // summary would pass for a finished one.
            QVERIFY2(!wszystkie[i].InfoLinie && !wszystkie[i].DaneLinie, qPrintable(QString::number(i)));
            QCOMPARE(wszystkie[i].ileSecLeft, zbior[i].ileSecLeft);
            QCOMPARE(wszystkie[i].Pol, zbior[i].Pol);
        }
        // The exception and the records left over go together: it is thrown exactly when at least
        // one was not analysed.
        QCOMPARE(nieprzeliczone > 0, przerwana);
    }
};

// Runs the tests with a QCoreApplication only, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAnaliza)
#include "tst_analiza.moc"
