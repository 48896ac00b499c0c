/*
 * Checks how component properties are turned into text, set from text and found by a
 * "Component.property" entry. The write cases set a value through the Qt meta-object and compare
 * the resulting text, the read cases feed text in and read the property back, and the lookup cases
 * compare the key an entry resolves to. Each case builds its own form and components, so the state
 * they share is the default locale, which init sets again before each test function and data row.
 */
#include "SkladnikTestowy.h"
#include "components/WynWlasciwosc.h"
#include "model/ini/Blad.h"

#include <QLocale>
#include <QTest>
#include <QWidget>

class TstWynWlasciwosci : public QObject {
    Q_OBJECT

    static TWlasciwoscFormy Znajdz(QObject &forma, const QString &wpis)
    {
        const auto w = ZnajdzWlasciwosc(&forma, wpis);
        if (!w)
            qFatal("no property %s", qPrintable(wpis));
        return *w;
    }

private slots:
    // Polish settings use a decimal comma. The read row "2,25" depends on that, while the write
    // rows show that saved numbers keep a dot under the same locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

    void zapis_data()
    {
        QTest::addColumn<QString>("wlasciwosc");
        QTest::addColumn<QVariant>("wartosc");
        QTest::addColumn<bool>("zapisany");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("int") << "Liczba" << QVariant(-42) << true << "-42";
        QTest::newRow("int64") << "Duza" << QVariant(qint64(9000000000)) << true << "9000000000";
        QTest::newRow("char") << "Znak" << QVariant::fromValue('Z') << true << "Z";
        // A missing result and an empty text are different outcomes: this row expects no text at
        // all, while a blank wide char and an empty string expect a text of length zero.
        QTest::newRow("char blank is trimmed to nothing") << "Znak" << QVariant::fromValue(' ') << false << "";
        // U+0141 is cut to 8 bits: 0x0141 & 0xFF = 0x41, the letter A.
        QTest::newRow("wide char keeps its low byte")
            << "ZnakSzeroki" << QVariant::fromValue(QChar(0x141)) << true << "A";
        QTest::newRow("wide char blank is written empty")
            << "ZnakSzeroki" << QVariant::fromValue(QChar(u' ')) << true << "";
        QTest::newRow("enum") << "Kolor" << QVariant::fromValue(TSkladnikTestowy::kNiebieski) << true << "kNiebieski";
        QTest::newRow("bool true") << "Flaga" << QVariant(true) << true << "True";
        QTest::newRow("bool false") << "Flaga" << QVariant(false) << true << "False";
        QTest::newRow("set") << "Opcje"
                             << QVariant::fromValue(
                                    TSkladnikTestowy::TOpcje(TSkladnikTestowy::oA | TSkladnikTestowy::oC))
                             << true << "[oA,oC]";
        QTest::newRow("empty set") << "Opcje" << QVariant::fromValue(TSkladnikTestowy::TOpcje()) << true << "[]";
        QTest::newRow("double with a dot") << "Rzecz" << QVariant(1.5) << true << "1.5";
        // At 17 digits this sum reads 0.30000000000000004; 15 significant digits round it to 0.3.
        QTest::newRow("double 15 digits") << "Rzecz" << QVariant(0.1 + 0.2) << true << "0.3";
        QTest::newRow("double scientific") << "Rzecz" << QVariant(1.5e20) << true << "1.5E20";
        // Widened to double, 0.1f is about 0.100000001490116, so a float needs the shorter limit
        // of 7 digits to come out as 0.1.
        QTest::newRow("float 7 digits") << "Pojedyncza" << QVariant(0.1f) << true << "0.1";
        QTest::newRow("string trimmed") << "Tekst" << QVariant(QStringLiteral("  abc\t")) << true << "abc";
        QTest::newRow("empty string written") << "Tekst" << QVariant(QString()) << true << "";
        QTest::newRow("variant") << "Wariant" << QVariant::fromValue(QVariant(12)) << true << "12";
        QTest::newRow("empty variant not written") << "Wariant" << QVariant::fromValue(QVariant()) << false << "";
        QTest::newRow("colour not stored") << "Barwa" << QVariant(QColor(Qt::blue)) << false << "";
    }
    void zapis()
    {
        QFETCH(QString, wlasciwosc);
        QFETCH(QVariant, wartosc);
        QFETCH(bool, zapisany);
        QFETCH(QString, tekst);
        // The form is declared before its child. Destruction runs in reverse, so the component
        // leaves its parent first and the parent does not try to delete an object on the stack.
        // The other tests keep this order too.
        QObject forma;
        TSkladnikTestowy s(&forma);
        const TWlasciwoscFormy w = Znajdz(forma, QStringLiteral("Skladnik.") + wlasciwosc);
        QVERIFY(w.wlasciwosc.write(&s, wartosc));
        const auto wynik = TekstWlasciwosci(w);
        // Comes before the dereference below: QCOMPARE returns on a mismatch, so *wynik is reached
        // only with a value in it.
        QCOMPARE(wynik.has_value(), zapisany);
        if (zapisany)
            QCOMPARE(*wynik, tekst);
    }

    void odczyt_data()
    {
        QTest::addColumn<QString>("wlasciwosc");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QVariant>("oczekiwana");
        QTest::newRow("int") << "Liczba"
                             << "-7" << QVariant(-7);
        // Integer text that cannot be read ends as 0. The char, enum and bool rows marked
        // unchanged instead expect the value a fresh component holds, since odczyt presets only
        // Tekst.
        QTest::newRow("int not a number gives 0") << "Liczba"
                                                  << "12a" << QVariant(0);
        QTest::newRow("int beyond 32 bits gives 0") << "Liczba"
                                                    << "4294967296" << QVariant(0);
        QTest::newRow("int64") << "Duza"
                               << "-9000000000" << QVariant(qint64(-9000000000));
        QTest::newRow("char takes the first") << "Znak"
                                              << "Qrs" << QVariant::fromValue('Q');
        QTest::newRow("empty char unchanged") << "Znak"
                                              << "" << QVariant::fromValue('x');
        // Ł is byte 0xA3 in CP1250 and that byte becomes the character code, so the result is
        // U+00A3 and not U+0141. Reading is therefore not the inverse of writing, which keeps the
        // low byte 0x41.
        QTest::newRow("wide char") << "ZnakSzeroki"
                                   << "Ł" << QVariant::fromValue(QChar(0xA3));
        QTest::newRow("enum any case") << "Kolor"
                                       << "KZIELONY" << QVariant(int(TSkladnikTestowy::kZielony));
        QTest::newRow("enum no match unchanged") << "Kolor"
                                                 << "zolty" << QVariant(int(TSkladnikTestowy::kCzerwony));
        QTest::newRow("bool True") << "Flaga"
                                   << "True" << QVariant(true);
        QTest::newRow("bool lower case") << "Flaga"
                                         << "true" << QVariant(true);
        QTest::newRow("bool 1 unchanged") << "Flaga"
                                          << "1" << QVariant(false);
        QTest::newRow("set") << "Opcje"
                             << "[oC,oA]" << QVariant(int(TSkladnikTestowy::oA | TSkladnikTestowy::oC));
        QTest::newRow("set empty") << "Opcje"
                                   << "[]" << QVariant(0);
        QTest::newRow("set with a stranger") << "Opcje"
                                             << "[oB, nieznana]" << QVariant(int(TSkladnikTestowy::oB));
        QTest::newRow("set member any case, no brackets") << "Opcje"
                                                          << "ob" << QVariant(int(TSkladnikTestowy::oB));
        QTest::newRow("set ignores a combined name") << "Opcje"
                                                     << "[oWszystkie]" << QVariant(0);
        QTest::newRow("double with a dot") << "Rzecz"
                                           << "1.5" << QVariant(1.5);
        QTest::newRow("double with the locale's comma") << "Rzecz"
                                                        << "2,25" << QVariant(2.25);
        QTest::newRow("double scientific") << "Rzecz"
                                           << "1.5E20" << QVariant(1.5e20);
        QTest::newRow("string") << "Tekst"
                                << "Zażółć" << QVariant(QStringLiteral("Zażółć"));
        QTest::newRow("empty string") << "Tekst"
                                      << "" << QVariant(QString());
        QTest::newRow("variant holds the text") << "Wariant"
                                                << "12" << QVariant(QStringLiteral("12"));
        QTest::newRow("colour not read") << "Barwa"
                                         << "#0000ff" << QVariant(QColor(Qt::red));
    }
    void odczyt()
    {
        QFETCH(QString, wlasciwosc);
        QFETCH(QString, tekst);
        QFETCH(QVariant, oczekiwana);
        QObject forma;
        TSkladnikTestowy s(&forma);
        // Gives the empty string row its meaning: the old text has to be replaced, not just found
        // empty.
        s.Tekst = QStringLiteral("poprzedni");
        const TWlasciwoscFormy w = Znajdz(forma, QStringLiteral("Skladnik.") + wlasciwosc);
        UstawWlasciwosc(w, tekst);
        QVariant v = w.wlasciwosc.read(&s);
        // isEnumType is true for flag types as well, so both Kolor and Opcje are compared as the
        // plain ints the table holds.
        if (w.wlasciwosc.isEnumType())
            v = v.toInt();
        if (wlasciwosc == u"Wariant")
            v = v.value<QVariant>();
        QCOMPARE(v, oczekiwana);
    }

    // Text that is no number raises EBlad for a double, where an int would become 0.
    void rzeczywistaBezSensuToBlad()
    {
        QObject forma;
        TSkladnikTestowy s(&forma);
        s.Rzecz = 3;
        QVERIFY_THROWS_EXCEPTION(EBlad, UstawWlasciwosc(Znajdz(forma, QStringLiteral("Skladnik.Rzecz")), "abc"));
        // With English settings a comma is no decimal point and no group separator either.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY_THROWS_EXCEPTION(EBlad, UstawWlasciwosc(Znajdz(forma, QStringLiteral("Skladnik.Rzecz")), "1,5"));
        UstawWlasciwosc(Znajdz(forma, QStringLiteral("Skladnik.Rzecz")), "1.5");
        QCOMPARE(s.Rzecz, 1.5);
    }

    void wpisy_data()
    {
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<QString>("klucz"); // empty: skipped
        // Entries match in any letter case, and the key comes back in the declared spelling.
        QTest::newRow("declared names reach the key") << "skladnik.liczba"
                                                      << "Skladnik.Liczba";
        QTest::newRow("a nested component") << "MEMOINFO.objectname"
                                            << "MemoInfo.objectName";
        QTest::newRow("the first of equal names") << "podwojny.Liczba"
                                                  << "Podwojny.Liczba";
        QTest::newRow("the form itself") << "Forma.objectName"
                                         << "";
        QTest::newRow("no dot") << "Skladnik"
                                << "";
        QTest::newRow("empty component") << ".Liczba"
                                         << "";
        QTest::newRow("empty property") << "Skladnik."
                                        << "";
        QTest::newRow("nested path") << "Skladnik.Barwa.red"
                                     << "";
        QTest::newRow("no such component") << "Brak.Liczba"
                                           << "";
        QTest::newRow("no such property") << "Skladnik.Brak"
                                          << "";
    }
    void wpisy()
    {
        QFETCH(QString, wpis);
        QFETCH(QString, klucz);
        QWidget forma;
        forma.setObjectName(QStringLiteral("Forma"));
        TSkladnikTestowy s(&forma);
        // Has no name and does not appear in the entry: MemoInfo is found by name below it,
        // although it is a grandchild of the form.
        QWidget panel(&forma);
        QWidget memo(&panel);
        memo.setObjectName(QStringLiteral("MemoInfo"));
        TSkladnikTestowy pierwszy(&forma, QStringLiteral("Podwojny"));
        // Differs from the one before only in letter case, so "podwojny" fits both; the child
        // created first is expected to win.
        TSkladnikTestowy drugi(&forma, QStringLiteral("PODWOJNY"));
        pierwszy.Liczba = 1;
        const auto w = ZnajdzWlasciwosc(&forma, wpis);
        QCOMPARE(w.has_value(), !klucz.isEmpty());
        if (!klucz.isEmpty())
            QCOMPARE(KluczWlasciwosci(*w), klucz);
        // The row has a key, so w holds a value here. Comparing addresses proves which of the two
        // objects was chosen.
        if (wpis.startsWith(u"podwojny"))
            QCOMPARE(w->obiekt, &pierwszy);
    }
};

// With widgets linked in, this creates the QApplication that the QWidget objects in wpisy need.
// The .moc include is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstWynWlasciwosci)
#include "tst_wyn_wlasciwosci.moc"
