/*
 * Checks how NajlepszeKonto picks one account from parallel lists of accounts and readings, and
 * the line TekstNajlepszego makes of that pick. The rows of regula_data hold TStan records that
 * start from a qualifying default; regula turns each record into an account and a reading at the
 * same index, then compares the index that comes back. kandydaciITekst sets up its two readings by
 * hand, to try the candidate list and the text.
 */
#include "analysis/NajlepszeKonto.h"

#include <QtTest>

namespace {

TKonto Konto(const QString &nazwa, bool wybrane = true)
{
    TKonto k;
    k.Nazwa = nazwa;
    k.Wybrane = wybrane;
    return k;
}

// The half is exact in binary, so a reading 1.0 day old falls exactly on 45999.5 and the row for
// the one-day limit is not blurred by rounding.
constexpr TDateTime gTeraz = 46000.5;

// The defaults describe an account that qualifies, so a row names just the fields it changes.
// Designated initialisers follow the order of declaration, so reordering the fields breaks the
// rows.
struct TStan {
    std::uint8_t czyt = csOdczytano;
    TDateTime wiek = 0.1; // days since the reading
    std::int32_t dni = 5;
    std::int32_t sek = 600;
    bool wybrane = true;
};

} // namespace

Q_DECLARE_METATYPE(QVector<TStan>)

class TestNajlepszeKonto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regula_data()
    {
        QTest::addColumn<QVector<TStan>>("stany");
        QTest::addColumn<int>("najlepsze"); // -1: none
        QTest::newRow("most seconds") << QVector<TStan>{{.sek = 600}, {.sek = 900}, {.sek = 300}} << 1;
        QTest::newRow("stale skipped") << QVector<TStan>{{.sek = 600}, {.wiek = 1.01, .sek = 900}} << 0;
        QTest::newRow("a day old is fresh") << QVector<TStan>{{.sek = 600}, {.wiek = 1.0, .sek = 900}} << 1;
        QTest::newRow("failed skipped") << QVector<TStan>{{.czyt = csBlad, .sek = 900}, {.sek = 60}} << 1;
        QTest::newRow("not read skipped") << QVector<TStan>{{.czyt = csNieCzytano, .sek = 900}, {.sek = 60}} << 1;
        QTest::newRow("no free days") << QVector<TStan>{{.dni = 0, .sek = 900}, {.sek = 60}} << 1;
        QTest::newRow("not selected") << QVector<TStan>{{.sek = 900, .wybrane = false}, {.sek = 60}} << 1;
        QTest::newRow("tie: days end first") << QVector<TStan>{{.dni = 6}, {.dni = 3}, {.dni = 4}} << 1;
        // Counted from the reading, three days end at 46003.4 for the first and 46003.0 for the
        // second, which runs out sooner.
        QTest::newRow("tie: reading older") << QVector<TStan>{{.wiek = 0.1, .dni = 3}, {.wiek = 0.5, .dni = 3}} << 1;
        QTest::newRow("full tie: first") << QVector<TStan>{{}, {}} << 0;
        QTest::newRow("none qualifies") << QVector<TStan>{{.czyt = csBlad}, {.wiek = 2}, {.dni = 0}} << -1;
        QTest::newRow("no accounts") << QVector<TStan>{} << -1;
    }

    void regula()
    {
        QFETCH(QVector<TStan>, stany);
        QFETCH(int, najlepsze);
        TKonta konta;
        TKontaSts sts;
        for (const TStan &s : stany) {
            // The size is read before the append, so names run K0, K1 and match the index in both
            // lists.
            konta.append(Konto(QStringLiteral("K%1").arg(konta.size()), s.wybrane));
            TKontoSts k;
            k.CzytSts = s.czyt;
            k.DataOdczytu = gTeraz - s.wiek;
            k.ileDaysLeft = s.dni;
            k.ileSecLeft = s.sek;
            sts.append(k);
        }
        const std::optional<qsizetype> w = NajlepszeKonto(konta, sts, gTeraz);
        QCOMPARE(w ? int(*w) : -1, najlepsze);
    }

    // Only the given accounts compete; the line names the account and its whole minutes.
    void kandydaciITekst()
    {
        const TKonta konta{Konto(QStringLiteral("Dom")), Konto(QStringLiteral("Praca"))};
        TKontaSts sts(2);
        for (TKontoSts &s : sts) {
            s.CzytSts = csOdczytano;
            s.DataOdczytu = gTeraz;
            s.ileDaysLeft = 4;
        }
        // 14639 seconds: the odd 59 must be dropped, giving 243 minutes and not 244.
        sts[0].ileSecLeft = 243 * 60 + 59;
        sts[1].ileSecLeft = 290 * 60;
        QCOMPARE(NajlepszeKonto(konta, sts, gTeraz), std::optional<qsizetype>(1));
        const auto dom = NajlepszeKonto(konta, sts, gTeraz, {0});
        QCOMPARE(dom, std::optional<qsizetype>(0));
        QCOMPARE(TekstNajlepszego(konta, sts, dom), QStringLiteral("Dzwoń z: Dom — 243 min darmowych"));
        QCOMPARE(TekstNajlepszego(konta, sts, std::nullopt), QString());
    }
};

QTEST_GUILESS_MAIN(TestNajlepszeKonto)
#include "tst_najlepsze_konto.moc"
