// The name the desktop reads from the running program: the tray's title over D-Bus.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The desktop's tray host, played by the test on its private bus: the program's tray icon
// registers with it and is then read back as a panel would.
class TObserwatorZasobnika : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ HostZarejestrowany)
    Q_PROPERTY(int ProtocolVersion READ WersjaProtokolu)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ Zarejestrowane)
public:
    QStringList FUslugi;

    bool HostZarejestrowany() const { return true; }
    int WersjaProtokolu() const { return 0; }
    QStringList Zarejestrowane() const { return FUslugi; }

public slots:
    // An item names its service, or only its object path on the caller's connection.
    void RegisterStatusNotifierItem(const QString &usluga, const QDBusMessage &wiadomosc)
    {
        FUslugi << (usluga.startsWith(u'/') ? wiadomosc.service() : usluga);
    }
    void RegisterStatusNotifierHost(const QString &) {}
};

class TestNazwaZasobnika : public QObject {
    Q_OBJECT

    QProcess FDemon, FEkran;
    QString FAdres, FEkranNazwa;
    TObserwatorZasobnika FObserwator;

    QDBusConnection Magistrala() const { return QDBusConnection(QStringLiteral("obserwator")); }

    static QString PierwszyWiersz(QProcess &proces)
    {
        while (!proces.canReadLine())
            if (!proces.waitForReadyRead(30000))
                return {};
        return QString::fromLocal8Bit(proces.readLine()).trimmed();
    }

private slots:
    void initTestCase()
    {
        FDemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(FDemon.waitForStarted(), "dbus-daemon is missing");
        FAdres = PierwszyWiersz(FDemon);
        QVERIFY(!FAdres.isEmpty());
        // An X server of the test's own: the offscreen platform has no tray.
        FEkran.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        QVERIFY2(FEkran.waitForStarted(), "Xvfb is missing");
        FEkranNazwa = PierwszyWiersz(FEkran);
        QVERIFY(!FEkranNazwa.isEmpty());
        QDBusConnection magistrala = QDBusConnection::connectToBus(FAdres, QStringLiteral("obserwator"));
        QVERIFY(magistrala.isConnected());
        QVERIFY(magistrala.registerObject(QStringLiteral("/StatusNotifierWatcher"), &FObserwator,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        QVERIFY(magistrala.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("obserwator"));
        FDemon.terminate();
        FEkran.terminate();
        FDemon.waitForFinished();
        FEkran.waitForFinished();
    }

    // The panel lists the icon as "Kestrova", the name the program goes by everywhere
    // else, and the data directory is still the program file's.
    void tytulZasobnika()
    {
        QTemporaryDir dom;
        QProcess program;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        srodowisko.insert(QStringLiteral("DISPLAY"), u':' + FEkranNazwa);
        srodowisko.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FAdres);
        srodowisko.insert(QStringLiteral("HOME"), dom.path());
        srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), dom.filePath(QStringLiteral("dane")));
        srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), dom.filePath(QStringLiteral("konfiguracja")));
        srodowisko.remove(QStringLiteral("KESTROVA_DIR"));
        program.setProcessEnvironment(srodowisko);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(KESTROVA_EXE), {QStringLiteral("--zasobnik")});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!FObserwator.FUslugi.isEmpty(), 30000);
        // Asked as a panel asks, without an interface object of Qt's (its metaobject is cached
        // for the connection's life).
        QDBusMessage pytanie =
            QDBusMessage::createMethodCall(FObserwator.FUslugi.constFirst(), QStringLiteral("/StatusNotifierItem"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        pytanie << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Title");
        const QDBusMessage odpowiedz = Magistrala().call(pytanie, QDBus::Block, 30000);
        const QVariant tytul = odpowiedz.arguments().value(0).value<QDBusVariant>().variant();
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(tytul.toString(), QStringLiteral("Kestrova"));
        QCOMPARE(program.exitCode(), 0);
        const QString nazwaPliku = QFileInfo(QStringLiteral(KESTROVA_EXE)).fileName();
        QVERIFY(QFileInfo(dom.filePath(QStringLiteral("dane/") + nazwaPliku)).isDir());
        QVERIFY(!QFileInfo::exists(dom.filePath(QStringLiteral("dane/Kestrova"))));
    }
};

QTEST_GUILESS_MAIN(TestNazwaZasobnika)
#include "tst_nazwa_zasobnika.moc"
