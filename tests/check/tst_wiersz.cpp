/*
 * Starts the built program as a child process and checks its exit code, standard output and
 * standard error when no display can be reached. One table covers the options that end without a
 * window, another the ways in which opening the window fails, and a last test runs a copy of the
 * executable from a temporary directory. The first two also check that the data directory stays
 * empty, so the TKatalogTestu object has to exist before the program starts and outlive it.
 */
#include "support/Kestrova.h"

#include "support/Katalog.h"

#include <QtTest>

// The command line of the real program on a machine without a display.
class TestWiersz : public QObject {
    Q_OBJECT

private slots:
    void bezEkranu_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        // An expected output that ends in a newline must match the whole of standard output; a
        // text without one only has to occur in it, and an empty one sets no condition. For --help
        // it is thus enough that --sprawdz is mentioned.
        QTest::addColumn<QString>("wyjscie");
        QTest::addColumn<QString>("bledy");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Kestrova " KESTROVA_WERSJA "\n"
                                   << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "Kestrova " KESTROVA_WERSJA "\n"
                            << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--sprawdz"
                                << "";
        QTest::newRow("options without --sprawdz") << QStringList{"--json"} << 3 << ""
                                                   << "tylko z --sprawdz";
        QTest::newRow("unknown option") << QStringList{"--sprawdz", "--zle"} << 3 << ""
                                        << "nieznana opcja: zle";
        QTest::newRow("--konto without a name") << QStringList{"--sprawdz", "--konto"} << 3 << ""
                                                << "wymaga nazwy";
        QTest::newRow("an argument") << QStringList{"--sprawdz", "/C"} << 3 << ""
                                     << "nieoczekiwany argument: /C";
        QTest::newRow("--raport with --wymus") << QStringList{"--sprawdz", "--raport", "--wymus"} << 3 << ""
                                               << "--raport";
    }

    // These never open a display and never touch the data directory.
    void bezEkranu()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, wyjscie);
        QFETCH(QString, bledy);
        TKatalogTestu kat;
        TKestrova program(argumenty);
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), kod);
        if (kod == 0 && wyjscie.endsWith(u'\n'))
            QCOMPARE(program.Wyjscie(), wyjscie);
        else
            QVERIFY2(program.Wyjscie().contains(wyjscie), qPrintable(program.Wyjscie()));
        // An empty expectation is strict here, unlike for standard output: nothing at all may be
        // written to standard error.
        QVERIFY2(bledy.isEmpty() ? program.Bledy().isEmpty() : program.Bledy().contains(bledy),
                 qPrintable(program.Bledy()));
        QVERIFY(QDir(kat.Sciezka({})).isEmpty());
    }

    void oknoBezEkranu_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platforma");
        QTest::addColumn<QString>("ekran");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY";
        // The variable is set but names a display where no server is expected to answer, so the
        // message has to quote the name instead of calling it unset.
        QTest::newRow("no X server") << ":4711"
                                     << ""
                                     << "ekranu X11 \":4711\" (DISPLAY)";
        QTest::newRow("xcb asked for, nothing set") << ""
                                                    << "xcb"
                                                    << "ekranu X11: zmienna DISPLAY nie jest ustawiona";
    }

    // The window without a display: one line that names the display and the ways on,
    // status 1, no abort, nothing written.
    void oknoBezEkranu()
    {
        QFETCH(QString, display);
        QFETCH(QString, platforma);
        QFETCH(QString, ekran);
        TKatalogTestu kat;
        QProcessEnvironment srodowisko = BezEkranu();
        // An empty column leaves the variable out of the environment; inserting an empty string
        // would be a different case from an unset one.
        if (!display.isEmpty())
            srodowisko.insert(QStringLiteral("DISPLAY"), display);
        if (!platforma.isEmpty())
            srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
        TKestrova program({QStringLiteral("/C")}, srodowisko);
        QVERIFY(program.Koniec());
        // Checked before the exit code, which means nothing after a crash such as an abort.
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Kod(), 1);
        const QString bledy = program.Bledy();
        // One newline in all, and that one at the end, makes the message exactly one complete
        // line.
        QCOMPARE(bledy.count(u'\n'), 1);
        QVERIFY2(bledy.endsWith(u'\n'), qPrintable(bledy));
        QVERIFY2(bledy.contains(ekran), qPrintable(bledy));
        QVERIFY(bledy.contains(QStringLiteral("kestrova --sprawdz")));
        QVERIFY(bledy.contains(QStringLiteral("xvfb-run scripts/run --demo")));
        QVERIFY(program.Wyjscie().isEmpty());
        QVERIFY(QDir(kat.Sciezka({})).isEmpty());
    }

    // A program away from the source tree (installed, copied) has no demo to point to.
    void oknoBezEkranuPoza()
    {
        TKatalogTestu kat;
        // Declared before the QProcess, so it is destroyed after it: a program still running at a
        // failed check is killed before its directory is removed.
        QTemporaryDir bin;
        const QString kopia = bin.filePath(QStringLiteral("kestrova"));
        // QFile::copy carries the permissions over as well, so the copy can be executed.
        QVERIFY(QFile::copy(QStringLiteral(KESTROVA_EXE), kopia));
        QProcess program;
        program.setProcessEnvironment(BezEkranu());
        program.start(kopia, {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 1);
        const QString bledy = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(bledy.contains(QStringLiteral("kestrova --sprawdz")), qPrintable(bledy));
        QVERIFY2(!bledy.contains(QStringLiteral("scripts/")), qPrintable(bledy));
    }
};

QTEST_GUILESS_MAIN(TestWiersz)
#include "tst_wiersz.moc"
