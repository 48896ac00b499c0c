/*
 * Starts the program with data directories that cannot be used and checks its message, its exit
 * status and that it leaves the disk alone. Przypadki() gives both tests the same rows, and
 * Srodowisko() turns a row into the environment of the started process. The check without a window
 * must end by itself, while the window's message box has to be ended by a signal. The window test
 * then repeats the decision inside its own process, where the text of the box can be compared
 * exactly.
 */
#include "Straznik.h"
#include "app/ProgramOkna.h"
#include "model/KatalogDanych.h"

#include "support/Katalog.h"
#include "support/Kestrova.h"

#include <QtTest>

namespace {

enum class TKatalog { Plik, NieDoUtworzenia, BezHome };

// The environment of a program whose data directory cannot be used; `kat` holds a file.
QProcessEnvironment Srodowisko(QProcessEnvironment srodowisko, TKatalog rodzaj, const TKatalogTestu &kat)
{
    switch (rodzaj) {
    case TKatalog::Plik:
        srodowisko.insert(QStringLiteral("KESTROVA_DIR"), kat.Sciezka(QStringLiteral("plik")));
        break;
    case TKatalog::NieDoUtworzenia:
        // /proc is the kernel's own file system and takes no new directories, so creation fails
        // whatever rights the test runs with.
        srodowisko.insert(QStringLiteral("KESTROVA_DIR"), QStringLiteral("/proc/kestrova-brak/dane"));
        break;
    case TKatalog::BezHome:
        // XDG_DATA_HOME goes as well, so that no variable inherited from the session running the
        // tests can supply a directory.
        for (const char *zmienna : {"KESTROVA_DIR", "HOME", "XDG_DATA_HOME"})
            srodowisko.remove(QLatin1String(zmienna));
        break;
    }
    return srodowisko;
}

} // namespace

// A data directory that cannot be used stops the check and the window at once, saying
// which directory and why, with a status that is not success.
class TestKatalog : public QObject {
    Q_OBJECT

    static void Przypadki()
    {
        // The texts leave out what varies: the first starts after the path of the temporary
        // directory, the second stops at the bracket before the reason.
        QTest::addColumn<TKatalog>("rodzaj");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("a file") << TKatalog::Plik << QStringLiteral("plik jest nieużyteczny: to nie jest katalog.");
        QTest::newRow("cannot be created")
            << TKatalog::NieDoUtworzenia
            << QStringLiteral("Katalog danych /proc/kestrova-brak/dane jest nieużyteczny: nie można go utworzyć (");
        QTest::newRow("no HOME") << TKatalog::BezHome
                                 << QStringLiteral("Brak katalogu danych: zmienna HOME nie jest ustawiona, a "
                                                   "KESTROVA_DIR nie wskazuje katalogu.");
    }

private slots:
    void sprawdzenie_data() { Przypadki(); }
    void sprawdzenie()
    {
        QFETCH(TKatalog, rodzaj);
        QFETCH(QString, tekst);
        TKatalogTestu kat;
        kat.Zapisz(QStringLiteral("plik"), "nie katalog");
        for (const QStringList &argumenty :
             {QStringList{"--sprawdz"}, QStringList{"--sprawdz", "--raport", "--json"}}) {
            TKestrova sprawdzenie(argumenty, Srodowisko(BezEkranu(), rodzaj, kat));
            QVERIFY(sprawdzenie.Koniec());
            QCOMPARE(sprawdzenie.Kod(), 3);
            QVERIFY2(sprawdzenie.Bledy().startsWith(QStringLiteral("kestrova: ")) && sprawdzenie.Bledy().contains(tekst)
                         && sprawdzenie.Bledy().count(u'\n') == 1,
                     qPrintable(sprawdzenie.Bledy()));
            // The error goes to the error stream even when JSON was asked for, so a reader of the
            // output gets nothing instead of a broken document.
            QVERIFY(sprawdzenie.Wyjscie().isEmpty());
        }
        QCOMPARE(kat.Czytaj(QStringLiteral("plik")), QByteArray("nie katalog"));
        // This is the path that joining an empty HOME with the usual subdirectory would give; it
        // must not appear at the root of the disk.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/.local/share/kestrova")));
    }

    // The window says it in a box that waits for the user (here a signal closes it) and
    // ends with status 1; the same box in this process, read by the watcher.
    void okno_data() { Przypadki(); }
    void okno()
    {
        QFETCH(TKatalog, rodzaj);
        QFETCH(QString, tekst);
        TKatalogTestu kat;
        kat.Zapisz(QStringLiteral("plik"), "nie katalog");
        TKestrova okno({}, Srodowisko(ZOknem(), rodzaj, kat));
        QByteArray bledy;
        // Reading empties the process's buffer and the message may arrive in pieces, so the pieces
        // are collected in bledy and searched again on each try.
        QTRY_VERIFY_WITH_TIMEOUT((bledy += okno.Proces().readAllStandardError()).contains(tekst.toUtf8()), 30000);
        QCOMPARE(okno.Proces().state(), QProcess::Running);
        okno.Wyslij(SIGTERM);
        QVERIFY(okno.Koniec());
        QCOMPARE(okno.Kod(), 1);
        QCOMPARE(kat.Czytaj(QStringLiteral("plik")), QByteArray("nie katalog"));

        const QProcessEnvironment stare = QProcessEnvironment::systemEnvironment();
        const QProcessEnvironment nowe = Srodowisko(stare, rodzaj, kat);
        // A variable missing from the set is removed and not set to an empty text, since the two
        // are different states of an environment.
        const auto ustaw = [](const QProcessEnvironment &s) {
            for (const char *zmienna : {"KESTROVA_DIR", "HOME", "XDG_DATA_HOME"})
                if (s.contains(QLatin1String(zmienna)))
                    qputenv(zmienna, s.value(QLatin1String(zmienna)).toLocal8Bit());
                else
                    qunsetenv(zmienna);
        };
        ustaw(nowe);
        // Must exist before the next call, because the box opens and is waited for inside it.
        TStraznik straznik;
        const bool uzyteczny = KatalogOknaUzyteczny();
        const QString blad = BladKataloguDanych();
        // The environment is put back before the first check: a failed QVERIFY returns from the
        // function at once and would leave the changed variables to later rows.
        ustaw(stare);
        QVERIFY(!uzyteczny);
        QCOMPARE(straznik.Teksty, QStringList{blad});
        QVERIFY2(blad.contains(tekst), qPrintable(blad));
    }
};

QTEST_MAIN(TestKatalog)
#include "tst_katalog.moc"
