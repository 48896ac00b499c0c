/*
 * Tests the masks that mark numbers as paid, from a single match up to the list kept in
 * NrLista.kes. Fixed rows pin down the matching rules, and a slow recursive matcher serves as the
 * reference for exhaustive and random comparisons. The prepared list is then checked against
 * trying its lines one by one. The remaining tests load and save the file; each creates its own
 * TKatalogTestu before the first call that touches the file.
 */
#include "support/Katalog.h"

#include "analysis/Maski.h"
#include "model/ini/Blad.h"
#include "model/ini/Przytnij.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

// The matcher written as the plain recursion it replaces; exponential, so only
// for short inputs.
bool PasujeWprost(const QString &numer, QString maska)
{
    // An empty number matches nothing, not even "*", and an empty mask matches no number.
    if (numer.isEmpty() || maska.isEmpty())
        return false;
    // Runs of stars shrink to one. Left alone, "+4**" would fail on "+4", because a star that is
    // not last needs some of the number left, while "+4*" matches it.
    while (maska.contains(QStringLiteral("**")))
        maska.remove(maska.indexOf(QStringLiteral("**")), 1);
    if (maska.size() < numer.size() && !maska.contains(u'*'))
        return false;
    for (qsizetype p = 1; p <= maska.size(); ++p) {
        const QChar c = maska.at(p - 1);
        if (c == u'?')
            continue;
        if (c == u'*') {
            // A final star accepts whatever is left, including nothing: "+48*" matches "+48".
            if (p == maska.size())
                return true;
            const QString reszta = maska.mid(p);
            // The star takes q - p characters, starting with none. If the number has already
            // ended, the loop does not run and the match fails, so "+4*?" refuses "+4" although a
            // question mark alone could stand past the end.
            for (qsizetype q = p; q <= numer.size(); ++q)
                if (PasujeWprost(numer.mid(q - 1), reszta))
                    return true;
            return false;
        }
        // The length must be tested first, as at() may not be called past the end. A literal,
        // unlike a question mark, needs a character of the number.
        if (p > numer.size() || numer.at(p - 1) != c)
            return false;
    }
    // Reached only by a mask with no star. The whole number has been compared by now, and any mask
    // characters beyond its end were question marks.
    return true;
}

// Every text of the given length over the alphabet, for exhaustive runs.
QStringList Wszystkie(const QString &alfabet, int maksDlugosc)
{
    // The result starts with the empty text and collects all lengths up to maksDlugosc; poprzednie
    // holds just the last length, which each round extends by one character. Two letters and
    // length 2 give 1 + 2 + 4 = 7 texts.
    QStringList wynik{QString()};
    QStringList poprzednie{QString()};
    for (int d = 1; d <= maksDlugosc; ++d) {
        QStringList nowe;
        for (const QString &s : poprzednie)
            for (const QChar c : alfabet)
                nowe.append(s + c);
        wynik += nowe;
        poprzednie = nowe;
    }
    return wynik;
}

QString Losowy(QRandomGenerator &los, const QString &alfabet, int maksDlugosc)
{
    QString s;
    // bounded() excludes its limit, so the + 1 lets the full length occur; empty texts occur as
    // well.
    const int d = int(los.bounded(maksDlugosc + 1));
    for (int i = 0; i < d; ++i)
        s.append(alfabet.at(int(los.bounded(int(alfabet.size())))));
    return s;
}

} // namespace

// Each table slot is paired with the _data slot of the same name, and the file tests rebuild their
// directory, so no test relies on what another has left behind.
class TestMaski : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dopasowanie_data()
    {
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("numer");
        QTest::addColumn<bool>("pasuje");
        QTest::newRow("* i dowolny numer") << "*"
                                           << "+4812" << true;
        QTest::newRow("* i jeden znak") << "*"
                                        << "5" << true;
        QTest::newRow("* i pusty numer") << "*"
                                         << "" << false;
        QTest::newRow("? i pusty numer") << "?"
                                         << "" << false;
        QTest::newRow("pusta maska") << ""
                                     << "+48" << false;
        QTest::newRow("+48* i +48") << "+48*"
                                    << "+48" << true;
        QTest::newRow("+48* i +4812") << "+48*"
                                      << "+4812" << true;
        QTest::newRow("+48* i 4812") << "+48*"
                                     << "4812" << false;
        QTest::newRow("+4?? i +412") << "+4??"
                                     << "+412" << true;
        QTest::newRow("+4?? i +4123: krótsza bez *") << "+4??"
                                                     << "+4123" << false;
        QTest::newRow("+4?? i +41: ? za końcem") << "+4??"
                                                 << "+41" << true;
        QTest::newRow("+4?? i +4") << "+4??"
                                   << "+4" << true;
        QTest::newRow("+4?5 i +4: literał za końcem") << "+4?5"
                                                      << "+4" << false;
        QTest::newRow("+4*5 i +45: pusta gwiazdka w środku") << "+4*5"
                                                             << "+45" << true;
        QTest::newRow("+4*5 i +4125") << "+4*5"
                                      << "+4125" << true;
        QTest::newRow("+4*5 i +4") << "+4*5"
                                   << "+4" << false;
        QTest::newRow("+4*5 i +451") << "+4*5"
                                     << "+451" << false;
        QTest::newRow("+4***5 i +45") << "+4***5"
                                      << "+45" << true;
        QTest::newRow("+4***5 i +4125") << "+4***5"
                                        << "+4125" << true;
        QTest::newRow("+4***5 i +4") << "+4***5"
                                     << "+4" << false;
        QTest::newRow("+4***5 i +451") << "+4***5"
                                       << "+451" << false;
        QTest::newRow("*? i jeden znak") << "*?"
                                         << "5" << true;
        QTest::newRow("gwiazdka w środku nie bierze pustej reszty") << "+4*?"
                                                                    << "+4" << false;
        QTest::newRow("wielkość liter") << "+48a*"
                                        << "+48A1" << false;
        QTest::newRow("odstęp w masce") << "+48 1"
                                        << "+481" << false;
        QTest::newRow("dokładnie ten sam numer") << "+4812"
                                                 << "+4812" << true;
        QTest::newRow("dłuższa maska z literałem") << "+48123"
                                                   << "+4812" << false;
        // Ten zeros can be placed among 127 in more than 100 trillion ways, and plain recursion
        // would try them before giving up. The next row has the same length but does match, so a
        // matcher cannot pass by simply refusing such masks.
        QTest::newRow("złośliwa maska, 127 zer") << "*0*0*0*0*0*0*0*0*0*0*1" << QString(127, u'0') << false;
        QTest::newRow("złośliwa maska, 126 zer i 1") << "*0*0*0*0*0*0*0*0*0*0*1" << QString(126, u'0') + u'1' << true;
        QTest::newRow("znaki spoza ASCII bajt w bajt") << "+4ł*"
                                                       << "+4ł9" << true;
    }
    void dopasowanie()
    {
        QFETCH(QString, maska);
        QFETCH(QString, numer);
        QFETCH(bool, pasuje);
        QCOMPARE(PasujeDoMaski(numer, maska), pasuje);
    }

    void zgodnoscZRekurencjaWszystkieKrotkie()
    {
        // 1365 masks of up to five characters against 127 numbers of up to six make 173,355 pairs,
        // few and short enough for the recursion.
        const QStringList maski = Wszystkie(QStringLiteral("01*?"), 5);
        const QStringList numery = Wszystkie(QStringLiteral("01"), 6);
        int zgodnePozytywne = 0;
        for (const QString &m : maski)
            for (const QString &n : numery) {
                const bool wzor = PasujeWprost(n, m);
                if (PasujeDoMaski(n, m) != wzor)
                    QFAIL(qPrintable(QStringLiteral("maska \"%1\", numer \"%2\"").arg(m, n)));
                zgodnePozytywne += wzor;
            }
        // Both outcomes must occur often, or the comparison proves little.
        QVERIFY(zgodnePozytywne > 10000);
        QVERIFY(zgodnePozytywne < maski.size() * numery.size() - 10000);
    }

    void zgodnoscZRekurencjaLosowe()
    {
        // The fixed seed repeats the same sequence in every run, so a failing pair can be found
        // again.
        QRandomGenerator los(20240305);
        for (int i = 0; i < 50000; ++i) {
            // The star is listed twice to double its chance, which brings more runs of stars.
            // Masks may come out shorter or longer than the numbers.
            const QString m = Losowy(los, QStringLiteral("01**?+"), 12);
            const QString n = Losowy(los, QStringLiteral("01+"), 14);
            if (PasujeDoMaski(n, m) != PasujeWprost(n, m))
                QFAIL(qPrintable(QStringLiteral("maska \"%1\", numer \"%2\"").arg(m, n)));
        }
    }

    void numerDarmowy_data()
    {
        QTest::addColumn<QStringList>("maski");
        QTest::addColumn<QString>("numer");
        QTest::addColumn<bool>("darmowy");
        // The masks describe paid numbers: a number is free when no mask matches it, so an empty
        // list makes it free.
        QTest::newRow("pusta lista") << QStringList{} << "+4812" << true;
        QTest::newRow("same komentarze i puste linie")
            << QStringList{"", "  ", "; +48*", "\t;*", QString(QChar(1))} << "+4812" << true;
        // Trimming comes before the test for a semicolon. The line is a comment, and its "+48*"
        // must not make the number paid.
        QTest::newRow("komentarz po odstępach nie jest maską") << QStringList{"  ;+48*"} << "+48" << true;
        // Spaces and control characters are cut from both ends, leaving "+48*". Inside a mask a
        // space stays and has to match, as the "+48 12" row shows.
        QTest::newRow("maska w odstępach i sterujących")
            << QStringList{QString(" \t+48*") + QChar(31) + "\r"} << "+4812" << false;
        QTest::newRow("pasuje druga maska") << QStringList{"+49*", "+4812"} << "+4812" << false;
        QTest::newRow("żadna nie pasuje") << QStringList{"+49*", "+4?"} << "+4812" << true;
        QTest::newRow("odstęp wewnątrz maski") << QStringList{"+48 12"} << "+4812" << true;
        QTest::newRow("średnik dalej w linii to zwykły znak") << QStringList{"+48;*"} << "+48;1" << false;
    }
    void numerDarmowy()
    {
        QFETCH(QStringList, maski);
        QFETCH(QString, numer);
        QFETCH(bool, darmowy);
        QCOMPARE(NumerDarmowy(numer, maski), darmowy);
    }

    // The prepared list against trying every line in turn, as the list is kept.
    void przygotowaneJakKolejne()
    {
        QRandomGenerator los(31);
        const QString znaki = QStringLiteral("+4812*?");
        // Takes a view so that both a QString and a literal can serve as the alphabet. The length
        // runs from 0 to dlugosc, so empty numbers and blank lines are covered too.
        auto losowy = [&](QStringView alfabet, int dlugosc) {
            QString t;
            for (int i = los.bounded(dlugosc + 1); i > 0; --i)
                t += alfabet[los.bounded(int(alfabet.size()))];
            return t;
        };
        for (int proba = 0; proba < 3000; ++proba) {
            TMaski maski;
            for (int i = los.bounded(12); i > 0; --i) {
                const int rodzaj = los.bounded(10);
                // About one line in ten is a comment and one in ten has whitespace around it. The
                // others start with 0 to 3 characters of "+48", so that many masks share a
                // beginning with the numbers.
                maski << (rodzaj == 0   ? u";"_qs + losowy(znaki, 4)
                          : rodzaj == 1 ? u" \t"_qs + losowy(znaki, 6) + u"\r"_qs
                                        : u"+48"_qs.left(los.bounded(4)) + losowy(znaki, 6));
            }
            // Built once for each list and then asked about 20 numbers, so an answer that depended
            // on earlier questions would show up as well.
            const TMaskiNumerow przygotowane(maski);
            for (int j = 0; j < 20; ++j) {
                const QString numer = losowy(u"+4812", 9);
                bool pasuje = false;
                for (const QString &linia : maski) {
                    const QStringView m = Przytnij(linia);
                    // The order matters: front() may not be called on an empty view, and a comment
                    // must be dropped before its text is tried as a mask.
                    pasuje |= !m.isEmpty() && m.front() != u';' && PasujeDoMaski(numer, m);
                }
                if (przygotowane.Pasuje(numer) != pasuje)
                    QFAIL(qPrintable(QStringLiteral("maski \"%1\", numer \"%2\"").arg(maski.join(u'|'), numer)));
            }
        }
    }

    void wczytanieBezPliku()
    {
        TKatalogTestu katalog;
        // The old entry shows that loading replaces the list. A file that does not exist gives an
        // empty list without an error, and loading does not create it.
        TMaski maski{"stara"};
        WczytajMaski(maski);
        QVERIFY(maski.isEmpty());
        QVERIFY(!QFileInfo::exists(katalog.Sciezka("NrLista.kes")));
    }

    void wczytanieKoncowLinii_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("pusty") << QByteArray() << QStringList{};
        QTest::newRow("CR LF na końcu każdej") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("ostatnia bez końca") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("same LF i same CR") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        // CR LF counts as one line end, but LF CR as two, which leaves an empty line between them.
        QTest::newRow("LF CR to dwa końce") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // A line end closes a line and does not open another: four ends give four lines, not five.
        QTest::newRow("puste linie zostają") << QByteArray("\r\n\r\nx\r\n\r\n") << QStringList{"", "", "x", ""};
        // Loading keeps spaces and comments as they are; trimming is left to the matching, so a
        // list can be saved again unchanged.
        QTest::newRow("odstępy i komentarze jak w pliku")
            << QByteArray("  +48* \r\n;opis\r\n") << QStringList{"  +48* ", ";opis"};
        QTest::newRow("CP1250") << QByteArray("\xb3\xf3\x9f\x80\r\n") << QStringList{"łóź€"};
    }
    void wczytanieKoncowLinii()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QStringList, linie);
        TKatalogTestu katalog;
        katalog.Zapisz("NrLista.kes", plik);
        TMaski maski{"stara"};
        WczytajMaski(maski);
        QCOMPARE(maski, linie);
    }

    void zapisTakJakWpisano()
    {
        TKatalogTestu katalog;
        const TMaski maski{"; płatne", "", "  +48 70* ", "+4??", "+4??", "€"};
        ZapiszMaski(maski);
        // The literal is split after \xb3 because a hex escape takes in all hex digits that
        // follow, and the "a" of "atne" would become part of it. Blank lines, spaces and the
        // repeated mask are kept, and the last line gets its CR LF too.
        QCOMPARE(katalog.Czytaj("NrLista.kes"), QByteArray("; p\xb3"
                                                           "atne\r\n\r\n  +48 70* \r\n+4??\r\n+4??\r\n\x80\r\n"));
        TMaski wczytane;
        WczytajMaski(wczytane);
        QCOMPARE(wczytane, maski);
    }

    void zapisPustejListyZastepujePlik()
    {
        TKatalogTestu katalog;
        katalog.Zapisz("NrLista.kes", "+48*\r\n");
        // Saving no masks leaves an empty file. Skipping the write would bring the old "+48*" back
        // at the next load.
        ZapiszMaski({});
        QVERIFY(QFileInfo::exists(katalog.Sciezka("NrLista.kes")));
        QCOMPARE(katalog.Czytaj("NrLista.kes"), QByteArray());
    }

    void zapisNieIdziePrzezDowiazanie()
    {
        TKatalogTestu katalog;
        QTemporaryDir obcy;
        QFile cel(obcy.filePath("cel"));
        QVERIFY(cel.open(QIODevice::WriteOnly) && cel.write("cudzy") == 5);
        // Closing flushes the five bytes to disk, so the comparison at the end reads what was
        // really stored before the save.
        cel.close();
        QVERIFY(QFile::link(cel.fileName(), katalog.Sciezka("NrLista.kes")));
        ZapiszMaski({"+48*"});
        // The save puts a regular file in place of the link instead of writing through it, so the
        // link's target in the other directory keeps its content.
        QVERIFY(!QFileInfo(katalog.Sciezka("NrLista.kes")).isSymLink());
        QCOMPARE(katalog.Czytaj("NrLista.kes"), QByteArray("+48*\r\n"));
        QVERIFY(cel.open(QIODevice::ReadOnly));
        QCOMPARE(cel.readAll(), QByteArray("cudzy"));
    }

    void nieudanyZapisToBlad()
    {
        TKatalogTestu katalog;
        // A directory under the file's name makes the save fail whatever rights the user running
        // the test has. It must still be there afterwards.
        QVERIFY(QDir(katalog.Sciezka({})).mkdir("NrLista.kes"));
        QVERIFY_THROWS_EXCEPTION(EBlad, ZapiszMaski({"+48*"}));
        QVERIFY(QFileInfo(katalog.Sciezka("NrLista.kes")).isDir());
    }

    void nieczytelnyPlikToBlad()
    {
        TKatalogTestu katalog;
        QVERIFY(QDir(katalog.Sciezka({})).mkdir("NrLista.kes"));
        TMaski maski{"stara"};
        QVERIFY_THROWS_EXCEPTION(EBlad, WczytajMaski(maski));
        // A failed load clears the list as well. A caller that catches EBlad and goes on has no
        // masks, and by the rule above every number then counts as free.
        QVERIFY(maski.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMaski)
#include "tst_maski.moc"
