/*
 * Checks the desktop entry that TrescAutostartu writes, the path and program name chosen for it,
 * and switching it on and off with UstawAutostart. The Exec line is tested three ways: against
 * exact text, by reading it back with a small parser written here, and with the desktop's own
 * validator where that is installed. Tests that depend on the environment change it through
 * TZmienna, whose scope decides how long the change lasts.
 */
#include "app/obserwacja/Autostart.h"
#include "check/WierszPolecen.h"
#include "model/ini/Blad.h"

#include "support/Katalog.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Sets an environment variable for one test, giving back the old value after it.
class TZmienna {
public:
    TZmienna(const char *nazwa, const QByteArray &wartosc)
        : FNazwa(nazwa), FStara(qgetenv(nazwa)), FByla(qEnvironmentVariableIsSet(nazwa))
    {
        // The old value and whether it existed are saved by the initialisers, before this
        // overwrites them.
        qputenv(nazwa, wartosc);
    }
    ~TZmienna()
    {
        if (FByla)
            qputenv(FNazwa, FStara);
        else
            qunsetenv(FNazwa);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    TZmienna(const TZmienna &) = delete;
    TZmienna &operator=(const TZmienna &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char *FNazwa;
    QByteArray FStara;
    // Tells an unset variable from an empty one, which qgetenv alone does not.
    bool FByla;
};

// Returns what follows "Exec=" on the first such line, or an empty string if there is none.
// Splitting at line feeds works even for a path that contains one, since the entry must write it
// as a backslash and an n.
QString LiniaExec(const QByteArray &tresc)
{
    for (const QByteArray &linia : tresc.split('\n'))
        if (linia.startsWith("Exec="))
            return QString::fromUtf8(linia.mid(5));
    return {};
}

// Reads an Exec value back as a launcher does: the string value's escapes first, then
// the quoting, then the field codes' "%%".
QStringList ArgumentyExec(const QString &wartosc)
{
    QString tekst;
    for (qsizetype i = 0; i < wartosc.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (wartosc[i] != u'\\' || i + 1 == wartosc.size()) {
            tekst += wartosc[i];
            continue;
        }
        // A character with no special meaning stands for itself, so two backslashes become one.
        // The four in the "backslash" row become two here and one in the quoting pass below.
        const QChar z = wartosc[++i];
        tekst += z == u'n'   ? QChar(u'\n')
                 : z == u't' ? QChar(u'\t')
                 : z == u'r' ? QChar(u'\r')
                 : z == u's' ? QChar(u' ')
                             : z;
    }
    QStringList argumenty;
    QString biezacy;
    bool wCudzyslowie = false;
    // Set once an argument has begun, even by an opening quote alone. So "" counts as an empty
    // argument, while a run of spaces adds none.
    bool jest = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        // Backslash escapes only inside quotes. Taking the next character here, before the quote
        // test, keeps an escaped quote from closing the argument.
        if (wCudzyslowie && z == u'\\' && i + 1 < tekst.size()) {
            biezacy += tekst[++i];
        } else if (z == u'"') {
            wCudzyslowie = !wCudzyslowie;
            jest = true;
        } else if (z == u' ' && !wCudzyslowie) {
            if (jest)
                argumenty << biezacy.replace(QStringLiteral("%%"), QStringLiteral("%"));
            biezacy.clear();
            jest = false;
        } else {
            biezacy += z;
            jest = true;
        }
    }
    // No space follows the last argument, so it is added here.
    if (jest)
        argumenty << biezacy.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return argumenty;
}

} // namespace

// The autostart entry that starts Kestrova with the desktop.
class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    // The program's path is outside input: whatever it holds stays one argument.
    void argumentExec_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("name") << "kestrova"
                              << "kestrova --zasobnik";
        QTest::newRow("plain path") << "/opt/kestrova/kestrova"
                                    << "/opt/kestrova/kestrova --zasobnik";
        QTest::newRow("space") << "/home/jan/Moje programy/kestrova"
                               << "\"/home/jan/Moje programy/kestrova\" --zasobnik";
        QTest::newRow("shell characters") << "/tmp/a;rm -rf ~|x&(y)*?#<>/kestrova"
                                          << "\"/tmp/a;rm -rf ~|x&(y)*?#<>/kestrova\" --zasobnik";
        QTest::newRow("quote, dollar, backtick") << "/tmp/a\"b$HOME`id`/kestrova"
                                                 // The quoting's backslash, itself escaped in a string value.
                                                 << "\"/tmp/a\\\\\"b\\\\$HOME\\\\`id\\\\`/kestrova\" --zasobnik";
        QTest::newRow("single quote") << "/tmp/it's/kestrova"
                                      << "\"/tmp/it's/kestrova\" --zasobnik";
        QTest::newRow("backslash") << "/tmp/a\\b/kestrova"
                                   << "\"/tmp/a\\\\\\\\b/kestrova\" --zasobnik";
        // A percent sign needs doubling but no quotes; a single %u would be read as a field code
        // and replaced by the launcher.
        QTest::newRow("percent") << "/tmp/100%u/kestrova"
                                 << "/tmp/100%%u/kestrova --zasobnik";
        QTest::newRow("newline and tab") << "/tmp/a\nb\tc/kestrova"
                                         << "\"/tmp/a\\nb\\tc/kestrova\" --zasobnik";
        QTest::newRow("non-ASCII") << "/home/łucja/kestrova"
                                   << "/home/łucja/kestrova --zasobnik";
    }

    void argumentExec()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // The exact text pins the format, and reading it back shows that the path survives as one
        // argument. An error in the expected text of a row would show up in the second check.
        QCOMPARE(LiniaExec(TrescAutostartu(program)), exec);
        QCOMPARE(ArgumentyExec(exec), QStringList({program, QStringLiteral("--zasobnik")}));
    }

    // What the desktop checks the file with accepts it, whatever the path.
    void poprawnyPlik()
    {
        const QString walidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (walidator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QTemporaryDir kat;
        for (const QString &program :
             {QStringLiteral("kestrova"), QStringLiteral("/home/jan/Moje programy/kestrova"),
              QStringLiteral("/tmp/a\"b$c`d\\e%f;g/kestrova"), QStringLiteral("/tmp/a\nb/kestrova")}) {
            const QString plik = kat.filePath(QStringLiteral("kestrova.desktop"));
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(TrescAutostartu(program));
            // Closing flushes the text to disk before the validator, a separate process, opens the
            // file.
            f.close();
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(walidator, {plik});
            QVERIFY(p.waitForFinished(30000));
            const QString wynik = QString::fromUtf8(p.readAll());
            // The channels are merged and any output fails the test, so a mere warning counts even
            // when the exit code is 0.
            QVERIFY2(p.exitCode() == 0 && wynik.isEmpty(), qPrintable(program + u'\n' + wynik));
        }
    }

    // The option the entry gives is the one the command line reads as the tray start.
    void opcjaWiersza()
    {
        // Plain splitting is enough because this program name needs no quotes. The first item is
        // the program, as in a real argument list.
        QStringList argumenty = LiniaExec(TrescAutostartu(QStringLiteral("kestrova"))).split(u' ');
        const TOpcje opcje = CzytajWierszPolecen(argumenty);
        QCOMPARE(opcje.Tryb, TTryb::Okno);
        QVERIFY(opcje.Zasobnik);
        QVERIFY(!CzytajWierszPolecen(QStringList{QStringLiteral("kestrova")}).Zasobnik);
        // The tray option belongs to the window; together with a check it makes the command line
        // an error.
        QCOMPARE(
            CzytajWierszPolecen({QStringLiteral("kestrova"), QStringLiteral("--sprawdz"), QStringLiteral("--zasobnik")})
                .Tryb,
            TTryb::Blad);
    }

    void plikAutostartu_data()
    {
        QTest::addColumn<QByteArray>("konfiguracja");
        QTest::addColumn<QString>("plik");
        QTest::newRow("set") << QByteArray("/tmp/konf") << "/tmp/konf/autostart/kestrova.desktop";
        QTest::newRow("empty") << QByteArray() << QDir::homePath() + "/.config/autostart/kestrova.desktop";
        // A relative path is ignored like an empty one, and the folder under the home directory is
        // used instead.
        QTest::newRow("relative") << QByteArray("konf") << QDir::homePath() + "/.config/autostart/kestrova.desktop";
    }

    void plikAutostartu()
    {
        QFETCH(QByteArray, konfiguracja);
        QFETCH(QString, plik);
        const TZmienna zmienna("XDG_CONFIG_HOME", konfiguracja);
        QCOMPARE(PlikAutostartu(), plik);
    }

    // The name alone where the search path finds this program; its own path for a
    // portable copy or where the search path finds another program or none.
    void program()
    {
        const QString wlasny = QCoreApplication::applicationFilePath();
        const QString nazwa = QFileInfo(wlasny).fileName();
        TKatalogTestu dane;
        {
            // Neither folder holds the test program, so the bare name would not start it. The
            // block ends the change to PATH before the next case.
            const TZmienna sciezka("PATH", "/usr/bin:/bin");
            QCOMPARE(ProgramAutostartu(), wlasny);
        }
        QTemporaryDir inny;
        QVERIFY(QFile::copy(wlasny, inny.filePath(nazwa)));
        {
            // The copy's folder comes first, so the search finds the copy although this program is
            // on the path too. The bare name would start the wrong file.
            const TZmienna sciezka("PATH",
                                   QFile::encodeName(inny.path() + u':' + QCoreApplication::applicationDirPath()));
            QCOMPARE(ProgramAutostartu(), wlasny);
        }
        // Not in a block: this PATH must still hold for the last check, where only KESTROVA_DIR
        // differs and the answer changes from the name to the full path.
        const TZmienna sciezka("PATH", QFile::encodeName(QCoreApplication::applicationDirPath()) + ":/usr/bin");
        QCOMPARE(ProgramAutostartu(), nazwa);
        // Its files beside it: a portable copy.
        const TZmienna przenosny("KESTROVA_DIR", QFile::encodeName(QCoreApplication::applicationDirPath()));
        QCOMPARE(ProgramAutostartu(), wlasny);
    }

    // On writes the entry, making the folder; off removes it; off without one is no error.
    void wlaczanie()
    {
        QTemporaryDir konf;
        // The folder "nowy" does not exist yet, so switching on has two levels to create: it and
        // "autostart" inside it.
        const TZmienna zmienna("XDG_CONFIG_HOME", QFile::encodeName(konf.filePath(QStringLiteral("nowy"))));
        const QString plik = konf.filePath(QStringLiteral("nowy/autostart/kestrova.desktop"));
        UstawAutostart(true);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), TrescAutostartu(ProgramAutostartu()));
        f.close();
        UstawAutostart(false);
        QVERIFY(!QFile::exists(plik));
        UstawAutostart(false);
    }

    void bladZapisu()
    {
        QTemporaryDir konf;
        // A file where the folder should be.
        QFile zawada(konf.filePath(QStringLiteral("autostart")));
        // Opening for writing creates the empty file, which then blocks a folder of the same name.
        QVERIFY(zawada.open(QIODevice::WriteOnly));
        zawada.close();
        const TZmienna zmienna("XDG_CONFIG_HOME", QFile::encodeName(konf.path()));
        // The failure must reach the caller as EBlad, not pass silently.
        QVERIFY_THROWS_EXCEPTION(EBlad, UstawAutostart(true));
    }
};

// No window is needed, but the core application object is: applicationFilePath and
// applicationDirPath depend on it.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
