#include "app/ZycieOkna.h"

#include <QtTest>
#include <utility>

using TKroki = QList<std::pair<TZdarzenieOkna, TKrokOkna>>;
Q_DECLARE_METATYPE(TKroki)
Q_DECLARE_METATYPE(TStanOkna)

class TestZycieOkna : public QObject {
    Q_OBJECT

private slots:
    // Each row walks one life from a fresh window: what the window does at each event,
    // and the state it ends in.
    void przejscia_data()
    {
        using Z = TZdarzenieOkna;
        using K = TKrokOkna;
        QTest::addColumn<TKroki>("kroki");
        QTest::addColumn<TStanOkna>("stan");
        const TKroki zamkniete{
            {Z::Pokazano, K::PokazDziennik}, {Z::Zamkniecie, K::Przyjmij}, {Z::Ukryto, K::ZamknijIZakoncz}};
        QTest::newRow("zamknięcie okna") << zamkniete << TStanOkna::Zakonczona;
        QTest::newRow("przed pokazaniem")
            << TKroki{{Z::Zamkniecie, K::Przyjmij}, {Z::Pokazano, K::Nic}, {Z::Ukryto, K::ZamknijIZakoncz}}
            << TStanOkna::Zakonczona;
        QTest::newRow("do zasobnika i z powrotem") << TKroki{{Z::Pokazano, K::PokazDziennik},
                                                             {Z::ZamkniecieDoZasobnika, K::DoZasobnika},
                                                             {Z::Ukryto, K::Nic},
                                                             {Z::Pokazano, K::Nic}}
                                                   << TStanOkna::Otwarte;
        // A signal, the session manager and the tray's command close past the tray.
        QTest::newRow("koniec obok zasobnika") << TKroki{{Z::Pokazano, K::PokazDziennik},
                                                         {Z::Koniec, K::Zamknij},
                                                         {Z::ZamkniecieDoZasobnika, K::Przyjmij},
                                                         {Z::Ukryto, K::ZamknijIZakoncz}}
                                               << TStanOkna::Zakonczona;
        // A window in the tray is hidden already: the hidden close runs the sequence, once.
        QTest::newRow("koniec z zasobnika") << TKroki{{Z::Pokazano, K::PokazDziennik},
                                                      {Z::ZamkniecieDoZasobnika, K::DoZasobnika},
                                                      {Z::Ukryto, K::Nic},
                                                      {Z::Koniec, K::Zamknij},
                                                      {Z::ZamkniecieDoZasobnika, K::Przyjmij},
                                                      {Z::Ukryto, K::ZamknijIZakoncz},
                                                      {Z::Ukryto, K::Nic}}
                                            << TStanOkna::Zakonczona;
        // Asked before the start-up is through: the close follows the first show, past the tray.
        QTest::newRow("koniec przed startem") << TKroki{{Z::Koniec, K::Nic},
                                                        {Z::Koniec, K::Nic},
                                                        {Z::Pokazano, K::ZamknijPozniej},
                                                        {Z::Koniec, K::Zamknij},
                                                        {Z::ZamkniecieDoZasobnika, K::Przyjmij},
                                                        {Z::Ukryto, K::ZamknijIZakoncz}}
                                              << TStanOkna::Zakonczona;
        // The close's last steps wait for the outermost cycle on the stack.
        QTest::newRow("w czasie cykli") << TKroki{{Z::Pokazano, K::PokazDziennik}, {Z::CyklStart, K::Nic},
                                                  {Z::CyklStart, K::Nic},          {Z::Koniec, K::Zamknij},
                                                  {Z::Zamkniecie, K::Przyjmij},    {Z::Ukryto, K::ZamknijOkno},
                                                  {Z::CyklKoniec, K::Nic},         {Z::CyklKoniec, K::Zakoncz}}
                                        << TStanOkna::Zakonczona;
        QTest::newRow("cykl przed zamknięciem") << TKroki{{Z::Pokazano, K::PokazDziennik},
                                                          {Z::CyklStart, K::Nic},
                                                          {Z::CyklKoniec, K::Nic},
                                                          {Z::Zamkniecie, K::Przyjmij},
                                                          {Z::Ukryto, K::ZamknijIZakoncz}}
                                                << TStanOkna::Zakonczona;
        // Let through once, a close stays let through and runs its sequence once.
        QTest::newRow("zamknięcie w czasie zamykania") << TKroki{{Z::Pokazano, K::PokazDziennik},
                                                                 {Z::Zamkniecie, K::Przyjmij},
                                                                 {Z::Koniec, K::Nic},
                                                                 {Z::ZamkniecieDoZasobnika, K::Przyjmij},
                                                                 {Z::Ukryto, K::ZamknijIZakoncz}}
                                                       << TStanOkna::Zakonczona;
        QTest::newRow("po końcu") << zamkniete + TKroki{{Z::Koniec, K::Nic},     {Z::Zamkniecie, K::Przyjmij},
                                                        {Z::Ukryto, K::Nic},     {Z::CyklStart, K::Nic},
                                                        {Z::CyklKoniec, K::Nic}, {Z::Pokazano, K::Nic}}
                                  << TStanOkna::Zakonczona;
    }
    void przejscia()
    {
        QFETCH(TKroki, kroki);
        QFETCH(TStanOkna, stan);
        TZycieOkna zycie;
        for (qsizetype i = 0; i < kroki.size(); ++i) {
            const TKrokOkna krok = zycie.Zdarzenie(kroki[i].first);
            QVERIFY2(krok == kroki[i].second, qPrintable(QStringLiteral("event %1: step %2").arg(i).arg(int(krok))));
        }
        QCOMPARE(zycie.Stan(), stan);
    }

    // What the window asks while it closes with a cycle on the stack: it starts nothing and
    // opens no box once the close is let through, and is closed once its sequence has run.
    void zamykanieZCyklem()
    {
        TZycieOkna zycie;
        (void)zycie.Zdarzenie(TZdarzenieOkna::Pokazano);
        (void)zycie.Zdarzenie(TZdarzenieOkna::CyklStart);
        QCOMPARE(zycie.Cykle(), 1);
        (void)zycie.Zdarzenie(TZdarzenieOkna::Koniec);
        QVERIFY(!zycie.Zamykane());
        (void)zycie.Zdarzenie(TZdarzenieOkna::Zamkniecie);
        QVERIFY(zycie.Zamykane());
        QVERIFY(!zycie.Zamknieta());
        (void)zycie.Zdarzenie(TZdarzenieOkna::Ukryto);
        QVERIFY(zycie.Zamknieta());
        QCOMPARE(zycie.Stan(), TStanOkna::Zamknieta);
        (void)zycie.Zdarzenie(TZdarzenieOkna::CyklKoniec);
        QCOMPARE(zycie.Cykle(), 0);
        QCOMPARE(zycie.Stan(), TStanOkna::Zakonczona);
    }
};

QTEST_GUILESS_MAIN(TestZycieOkna)
#include "tst_zycieokna.moc"
