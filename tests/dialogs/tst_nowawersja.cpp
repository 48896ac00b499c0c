/*
 * Tests the check for a newer program version against a small local HTTP server instead of the
 * network. A test sets the server's answer, gives its address through the KESTROVA_UPDATE_URL
 * variable or the settings file, opens TNewWerForm and waits until its OK button appears. The
 * status text, the visible link and the request received by the server then show what happened.
 * Pages the dialog wants to open are caught by TPrzegladarka. The answer and the address must be
 * set before the dialog is created.
 */
#include "app/MainForm.h"
#include "components/VerInfo.h"
#include "dialogs/NowaWersja.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

// A one-answer HTTP server on loopback: reads the request head, then sends the set
// bytes and closes; with no answer set it holds the connection open. A trickling
// server sends its answer and then one more byte every 20 ms, never ending.
class TSerwerWersji : public QTcpServer {
    Q_OBJECT
public:
    // Has to be filled before a client connects; while it is empty, the request is read and left
    // unanswered.
    QByteArray FOdpowiedz;
    // Collects everything received, so tests can inspect the request or see from its emptiness
    // that nobody asked.
    QByteArray FZadanie;
    // A QPointer, so it turns null by itself when the socket is destroyed and the timer and tests
    // can check it.
    QPointer<QTcpSocket> FPolaczenie;
    bool FSaczy = false;
    QTimer FSaczenie;
    int FSaczone = 0; // bytes trickled after the answer

    TSerwerWersji()
    {
        // With no port given the system picks a free one, so test programs running at once do not
        // collide; Adres reports it.
        QVERIFY(listen(QHostAddress::LocalHost));
        FSaczenie.setInterval(20);
        connect(&FSaczenie, &QTimer::timeout, this, [this] {
            // When the client goes away the timer stops itself, so nothing is written to a closed
            // connection.
            if (FPolaczenie && FPolaczenie->state() == QAbstractSocket::ConnectedState)
                FSaczone += int(FPolaczenie->write("x"));
            else
                FSaczenie.stop();
        });
        connect(this, &QTcpServer::newConnection, this, [this] {
            FPolaczenie = nextPendingConnection();
            connect(FPolaczenie, &QTcpSocket::readyRead, this, [this] {
                FZadanie += FPolaczenie->readAll();
                // The request may arrive in several pieces, so the answer waits for the blank line
                // that ends the head.
                if (FZadanie.contains("\r\n\r\n") && !FOdpowiedz.isEmpty()) {
                    FPolaczenie->write(FOdpowiedz);
                    if (FSaczy)
                        FSaczenie.start();
                    else
                        FPolaczenie->disconnectFromHost();
                }
            });
        });
    }
    QString Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
};

// Takes what the dialog hands to the browser.
class TPrzegladarka : public QObject {
    Q_OBJECT
public:
    // Addresses in the order of opening; init empties the list before each test and each data row.
    QList<QUrl> FOtwarte;
public slots:
    // Has to stay a slot with this name and parameter, because QDesktopServices calls it by the
    // name "otworz".
    void otworz(const QUrl &url) { FOtwarte.append(url); }
};

namespace {

// Content-Length is taken from the real body, so such an answer is complete. Rows that need a
// missing or wrong length build their head by hand.
QByteArray Odpowiedz(const QByteArray &tresc, const QByteArray &status = "200 OK")
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(tresc.size())
           + "\r\n\r\n" + tresc;
}

// These texts are compared character for character with the label. They also steer the tests:
// gNowa implies a visible link and gBrakSerwera that no request was sent.
const QString gBlad = QStringLiteral("Wystąpił błąd podczas pobierania informacji.");
const QString gNowa = QStringLiteral("Jest dostepna nowa wersja programu.");
const QString gAktualna = QStringLiteral("Masz najnowszą wersje programu.");
const QString gBrakSerwera =
    QStringLiteral("Nie ustawiono serwera aktualizacji (kestrova.ini, [Aktualizacja] Serwer).");

// The settings file's update section holding `serwer`; no section at all when null.
void UstawSerwer(const TKatalogTestu &kat, const QString &serwer)
{
    // Null and empty differ here: a null text writes nothing, an empty one writes the section with
    // a blank Serwer entry.
    if (!serwer.isNull())
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(), "[Aktualizacja]\r\nSerwer=" + serwer.toLatin1() + "\r\n");
}

} // namespace

class TstNowaWersja : public QObject {
    Q_OBJECT
    TPrzegladarka FPrzegladarka;

    // The OK button stays hidden during the check, so its appearance marks the end. The wait keeps
    // processing events, which both the download and the server in this same thread need.
    static void Czekaj(TNewWerForm &d)
    {
        QTRY_VERIFY_WITH_TIMEOUT(Kontrolka<QPushButton>(d, "bbOK")->isVisible(), 10000);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // The answers are built from the program's own version; with an empty one, "newer" and
        // "the same" would lose their meaning.
        QVERIFY(!TekstWersji(false).isEmpty());
        // With these handlers no real browser or program is started. "file" is included so that a
        // local address that did slip through would be recorded.
        for (const char *schemat : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), &FPrzegladarka, "otworz");
    }

    // The handlers point to a member of this object, so they are removed before it is destroyed.
    void cleanupTestCase()
    {
        for (const char *schemat : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schemat));
    }

    void init() { FPrzegladarka.FOtwarte.clear(); }

    void sprawdzenie_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<QString>("tekst");
        const QByteArray wersja = TekstWersji(false).toLatin1();
        // The answer has three lines: program name, version, page address. Adding ".1" gives the
        // version one more part, which makes it newer than any running version.
        const QByteArray plik = "kestrova\r\n" + wersja + ".1\r\nhttp://kestrova.example/\r\n";
        QTest::newRow("nowsza") << Odpowiedz(plik) << gNowa;
        // The name is written with a capital here and still accepted, so letter case does not
        // matter. The trailing space in the next row does.
        QTest::newRow("ta sama") << Odpowiedz("Kestrova\r\n" + wersja + "\r\nhttp://kestrova.example/\r\n")
                                 << gAktualna;
        QTest::newRow("zły plik") << Odpowiedz("KESTROVA \r\n9.9.9.9\r\nhttp://kestrova.example/\r\n") << gBlad;
        QTest::newRow("błąd serwera") << Odpowiedz("<html><body>Internal Server Error</body></html>\r\n",
                                                   "500 Internal Server Error")
                                      << gBlad;
        // The status is not looked at: a valid file under an error status still counts.
        QTest::newRow("status pominięty") << Odpowiedz(plik, "404 Not Found") << gNowa;
        QTest::newRow("bez długości") << "HTTP/1.0 200 OK\r\n\r\n" + plik << gBlad;
        // The head promises 200 bytes but the connection closes after the shorter file, so the
        // otherwise valid contents must be refused.
        QTest::newRow("krótsza treść") << "HTTP/1.0 200 OK\r\nContent-Length: 200\r\n\r\n" + plik << gBlad;
        // 2 << 20 adds 2097152 bytes to a valid file. The length is declared correctly, so size
        // alone causes the error.
        QTest::newRow("za duża") << Odpowiedz(plik + QByteArray(2 << 20, 'x')) << gBlad;
    }

    void sprawdzenie()
    {
        QFETCH(QByteArray, odpowiedz);
        QFETCH(QString, tekst);
        TSerwerWersji serwer;
        serwer.FOdpowiedz = odpowiedz;
        qputenv("KESTROVA_UPDATE_URL", serwer.Adres().toLatin1());
        TNewWerForm d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Sprawdzanie aktualizacji"));
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        d.show();
        // Checked right after show, before any event loop could deliver the answer.
        QVERIFY(!Kontrolka<QPushButton>(d, "bbOK")->isVisible() && !Kontrolka<QLabel>(d, "lSts")->isVisible());
        Czekaj(d);
        QCOMPARE(Kontrolka<QLabel>(d, "lSts")->text(), tekst);
        QVERIFY(Kontrolka<QLabel>(d, "lSts")->isVisible());
        QCOMPARE(Kontrolka<QLabel>(d, "lPrzejdz")->isVisible(), tekst == gNowa);
        QCOMPARE(Kontrolka<QLabel>(d, "PanelMain")->text(), QString());
        QVERIFY(Kontrolka<QPushButton>(d, "bbOK")->hasFocus());

        const QList<QByteArray> zadanie = serwer.FZadanie.split('\n');
        // Splitting at the line feed leaves the carriage return at the end. The base address ends
        // in a slash, yet the path has to start with a single one.
        QCOMPARE(zadanie.value(0), QByteArray("GET /programy/kestrova/_new.xml HTTP/1.0\r"));
        QVERIFY2(serwer.FZadanie.contains("\r\nUser-Agent: UtilMind HTTPGet\r\n"), serwer.FZadanie.constData());
        QVERIFY(serwer.FZadanie.contains("\r\nAccept: */*\r\n"));
        QVERIFY(serwer.FZadanie.contains("\r\nPragma: no-cache\r\n"));

        QTest::mouseClick(Kontrolka<QPushButton>(d, "bbOK"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        // OK just closes the window; opening the page takes the link.
        QVERIFY(FPrzegladarka.FOtwarte.isEmpty());
    }

    void bezSerwera()
    {
        TKatalogTestu kat;
        // Listening for a moment yields a free port, and once the block ends nobody answers there,
        // so the connection fails.
        quint16 port = 0;
        {
            QTcpServer wolny;
            QVERIFY(wolny.listen(QHostAddress::LocalHost));
            port = wolny.serverPort();
        }
        qputenv("KESTROVA_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1").arg(port).toLatin1());
        TNewWerForm d;
        d.show();
        Czekaj(d);
        QCOMPARE(Kontrolka<QLabel>(d, "lSts")->text(), gBlad);
        QVERIFY(!Kontrolka<QLabel>(d, "lPrzejdz")->isVisible());
    }

    // The server comes from the settings file; the variable, when not empty, wins.
    void serwerZUstawien_data()
    {
        QTest::addColumn<QString>("wpis"); // %1 the live server's port, %2 a dead one's
        QTest::addColumn<QString>("zmienna");
        QTest::addColumn<QString>("tekst");
        // Rows that expect gNowa can get it from the live server alone, so the text also proves
        // which address was used. In the third row the file names the dead port and the variable
        // the live one.
        QTest::newRow("adres") << "http://127.0.0.1:%1"
                               << "" << gNowa;
        QTest::newRow("bez http, z ukośnikiem") << " 127.0.0.1:%1/ "
                                                << "" << gNowa;
        QTest::newRow("zmienna przed plikiem") << "http://127.0.0.1:%2"
                                               << "http://127.0.0.1:%1" << gNowa;
        // The variable holds one space, which has to count as empty.
        QTest::newRow("plik, gdy zmienna pusta") << "http://127.0.0.1:%1"
                                                 << " " << gNowa;
        QTest::newRow("pusty wpis") << ""
                                    << "" << gBrakSerwera;
        QTest::newRow("bez sekcji") << QString() << "" << gBrakSerwera;
    }

    void serwerZUstawien()
    {
        QFETCH(QString, wpis);
        QFETCH(QString, zmienna);
        QFETCH(QString, tekst);
        TKatalogTestu kat;
        TSerwerWersji serwer;
        serwer.FOdpowiedz =
            Odpowiedz("kestrova\r\n" + TekstWersji(false).toLatin1() + ".1\r\nhttp://kestrova.example/\r\n");
        quint16 martwy = 0;
        {
            QTcpServer wolny;
            QVERIFY(wolny.listen(QHostAddress::LocalHost));
            martwy = wolny.serverPort();
        }
        // Puts the real ports in place of the markers. A null text is returned untouched so that
        // UstawSerwer can still tell it from an empty one; replace, unlike arg, accepts a text
        // without markers.
        const auto wstaw = [&](QString t) {
            if (t.isNull())
                return t;
            return t.replace(QStringLiteral("%1"), QString::number(serwer.serverPort()))
                .replace(QStringLiteral("%2"), QString::number(martwy));
        };
        UstawSerwer(kat, wstaw(wpis));
        qputenv("KESTROVA_UPDATE_URL", wstaw(zmienna).toLatin1());
        TNewWerForm d;
        d.show();
        Czekaj(d);
        QCOMPARE(Kontrolka<QLabel>(d, "lSts")->text(), tekst);
        // With no server configured nothing may be sent; in the other rows the live server must
        // have been asked.
        QCOMPARE(serwer.FZadanie.isEmpty(), tekst == gBrakSerwera);
        // The longer text wraps and the window grows to show it whole, above the button.
        QVERIFY(Kontrolka<QLabel>(d, "lSts")->heightForWidth(Kontrolka<QLabel>(d, "lSts")->width())
                <= Kontrolka<QLabel>(d, "lSts")->height());
        QVERIFY(Kontrolka<QLabel>(d, "lSts")->geometry().bottom() < Kontrolka<QPushButton>(d, "bbOK")->y());
        QVERIFY(Kontrolka<QPushButton>(d, "bbOK")->geometry().bottom() < d.height());
    }

    // Through the main window's menu: the server set in the settings file alone is
    // asked, and the first close writes the setting empty for the user to find.
    void serwerWProgramie()
    {
        qunsetenv("KESTROVA_UPDATE_URL");
        // Triggers the menu action and returns the text the dialog ended with. The callback is
        // registered first because trigger() waits until the dialog has closed.
        auto sprawdz = [](TMainForm &okno) {
            QString tekst;
            PoOtwarciu<TNewWerForm>([&tekst](TNewWerForm &d) {
                Czekaj(d);
                tekst = Kontrolka<QLabel>(d, "lSts")->text();
                Kontrolka<QPushButton>(d, "bbOK")->click();
            });
            Kontrolka<QAction>(okno, "Sprawdczyjestnowszawersja1")->trigger();
            return tekst;
        };
        {
            TKatalogTestu kat;
            TSerwerWersji serwer;
            serwer.FOdpowiedz =
                Odpowiedz("kestrova\r\n" + TekstWersji(false).toLatin1() + "\r\nhttp://kestrova.example/\r\n");
            UstawSerwer(kat, serwer.Adres());
            TMainForm okno;
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            QCOMPARE(sprawdz(okno), gAktualna);
            QVERIFY(serwer.FZadanie.startsWith("GET /programy/kestrova/_new.xml HTTP/1.0\r\n"));
            okno.close();
            // Closing the main window rewrites the settings; the server has to survive that, and
            // its section must not appear twice.
            const TIniPlik ini(PlikUstawien());
            QCOMPARE(ini.CzytajTekst(QStringLiteral("Aktualizacja"), QStringLiteral("Serwer")), serwer.Adres());
            QCOMPARE(ini.Sekcje().filter(QStringLiteral("Aktualizacja")).size(), 1);
        }
        // A fresh test directory, so this second run starts with no server set.
        TKatalogTestu kat;
        {
            TMainForm okno;
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            QCOMPARE(sprawdz(okno), gBrakSerwera);
            okno.close();
        }
        const QByteArray plik = kat.Czytaj(QFileInfo(PlikUstawien()).fileName());
        // The leading line break shows that the section starts on a line of its own after other
        // contents.
        QVERIFY2(plik.contains("\r\n[Aktualizacja]\r\nSerwer=\r\n"), plik.constData());
    }

    void oczekiwanie()
    {
        TSerwerWersji serwer; // never answers
        qputenv("KESTROVA_UPDATE_URL", serwer.Adres().toLatin1());
        // A deadline no test run reaches: only stopping the transfer lets the dialog go.
        auto *d = new TNewWerForm(nullptr, NowePobieranieHttp(std::chrono::hours(1)));
        d->show();
        // Waits until the request has arrived, so the transfer is really under way when Escape is
        // tried and the dialog destroyed.
        QTRY_VERIFY(serwer.FZadanie.contains("\r\n\r\n"));
        QCOMPARE(Kontrolka<QLabel>(*d, "PanelMain")->text(), QStringLiteral("Sprawdzam czy jest nowa wersja..."));
        QVERIFY(!Kontrolka<QPushButton>(*d, "bbOK")->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        // The program itself may still end it, as a system shutdown does.
        d->reject();
        QVERIFY(!d->isVisible());
        // Destroying the dialog stops the transfer instead of waiting for the server.
        delete d;
        // Thirty seconds is far below the one-hour deadline, so a closed connection here can only
        // come from the destruction.
        QTRY_VERIFY_WITH_TIMEOUT(!serwer.FPolaczenie || serwer.FPolaczenie->state() != QAbstractSocket::ConnectedState,
                                 30000);
    }

    // A server that keeps sending a byte now and then cannot hold the dialog: the
    // download's deadline ends it in the error text.
    void terminPobierania()
    {
        TSerwerWersji serwer;
        // Promises 100000 bytes and sends none. At one byte every 20 ms the body would take over
        // half an hour, while the 300 ms limit is reached after about fifteen.
        serwer.FOdpowiedz = "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n";
        serwer.FSaczy = true;
        qputenv("KESTROVA_UPDATE_URL", serwer.Adres().toLatin1());
        TNewWerForm d(nullptr, NowePobieranieHttp(std::chrono::milliseconds(300)));
        d.show();
        Czekaj(d);
        QCOMPARE(Kontrolka<QLabel>(d, "lSts")->text(), gBlad);
        QVERIFY(serwer.FSaczone > 0); // data kept coming: no silence limit ended it
    }

    void przejscie_data()
    {
        QTest::addColumn<QByteArray>("strona");
        QTest::addColumn<QList<QUrl>>("otwarte");
        QTest::addColumn<int>("klawisz"); // 0: the mouse; otherwise Tab to the link, then this key
        // The scheme arrives in capitals and is expected in lower case, as QUrl normalises it.
        const QList<QUrl> www{QUrl("https://kestrova.example/pobierz")};
        QTest::newRow("www") << QByteArray("HTTPS://kestrova.example/pobierz") << www << 0;
        QTest::newRow("www Enter") << QByteArray("HTTPS://kestrova.example/pobierz") << www << int(Qt::Key_Return);
        QTest::newRow("www spacja") << QByteArray("HTTPS://kestrova.example/pobierz") << www << int(Qt::Key_Space);
        // A local path or a file address is shown as a link like the others, but activating it
        // must open nothing.
        QTest::newRow("plik lokalny") << QByteArray("/usr/bin/xterm") << QList<QUrl>{} << 0;
        QTest::newRow("file") << QByteArray("file:///usr/bin/xterm") << QList<QUrl>{} << int(Qt::Key_Return);
    }

    void przejscie()
    {
        QFETCH(QByteArray, strona);
        QFETCH(QList<QUrl>, otwarte);
        QFETCH(int, klawisz);
        TSerwerWersji serwer;
        // Appending a digit without a dot changes the last number, for example 3 to 31, so this
        // version counts as newer too.
        serwer.FOdpowiedz = Odpowiedz("kestrova\r\n" + TekstWersji(false).toLatin1() + "1\r\n" + strona + "\r\n");
        qputenv("KESTROVA_UPDATE_URL", serwer.Adres().toLatin1());
        // Stays -1 if the callback stops early at a failed check, and then the comparison below
        // fails as well.
        int wynik = -1;
        // The timer fires inside the event loop that SprawdzWersje starts for its dialog, which is
        // how the callback finds it as the active modal window.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<TNewWerForm *>(QApplication::activeModalWidget());
            QVERIFY(d);
            Czekaj(*d);
            QVERIFY(Kontrolka<QLabel>(*d, "lPrzejdz")->isVisible());
            // AdresStrony gives the text as the server sent it, capitals included.
            QCOMPARE(d->AdresStrony(), QString::fromLatin1(strona));
            auto *link = Kontrolka<QLabel>(*d, "lPrzejdz");
            if (klawisz) {
                QVERIFY(QTest::qWaitForWindowActive(d));
                QCOMPARE(QApplication::focusWidget(), Kontrolka<QPushButton>(*d, "bbOK"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), link);
                QTest::keyClick(link, Qt::Key(klawisz));
            } else
                QTest::mouseClick(link, Qt::LeftButton);
            // Read at once, while the dialog still exists. Following the link accepts the dialog
            // even when the address is one that is not opened.
            wynik = d->result();
        });
        SprawdzWersje(nullptr);
        QCOMPARE(wynik, int(QDialog::Accepted));
        QCOMPARE(FPrzegladarka.FOtwarte, otwarte);
    }
};

// Gives this file its own main(), so it runs as a program separate from the account dialog tests.
QTEST_MAIN(TstNowaWersja)
#include "tst_nowawersja.moc"
