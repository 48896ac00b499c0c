#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>

// A session bus of the test's own and, when asked, GNOME Keyring's Secret Service on
// it, its login keyring made and unlocked with a test password, or one that never answers. HOME and the XDG
// folders of this process and its children point into a temporary folder, so nothing
// reaches the user's own keyring. The keyring library keeps the first bus it meets for
// the whole process: one of these per test process.
class TSluzbaSekretow {
public:
    static constexpr const char *Usluga = "org.freedesktop.secrets";
    static constexpr const char *Zbior = "/org/freedesktop/secrets/collection/login";

    explicit TSluzbaSekretow(bool zPortfelem)
    {
        for (const char *k : {"data", "config", "cache", "run"})
            QDir(FDir.path()).mkpath(QLatin1String(k));
        QFile::setPermissions(FDir.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", FDir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", FDir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", FDir.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", FDir.filePath(QStringLiteral("run")).toLocal8Bit());
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        if (UruchomMagistrale() && zPortfelem)
            UruchomPortfel();
    }

    ~TSluzbaSekretow()
    {
        ZatrzymajPortfel();
        if (FPodsluch.state() != QProcess::NotRunning) {
            FPodsluch.kill();
            FPodsluch.waitForFinished();
        }
        if (FMagistrala.state() != QProcess::NotRunning) {
            FMagistrala.terminate();
            FMagistrala.waitForFinished();
        }
    }

    bool Gotowa() const { return FBlad.isEmpty(); }
    QString Blad() const { return FBlad; }
    QString Adres() const { return FAdres; }

    // Locks the login keyring; nobody can unlock it again, as no prompt can be shown.
    bool Zamknij()
    {
        QDBusMessage m =
            QDBusMessage::createMethodCall(QLatin1String(Usluga), QStringLiteral("/org/freedesktop/secrets"),
                                           QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
        m << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(QLatin1String(Zbior))});
        return Polaczenie().call(m).type() == QDBusMessage::ReplyMessage;
    }

    // Holds the keyring: every call waits, unanswered, until Wznow.
    void Wstrzymaj() const { Sygnal(SIGSTOP); }
    void Wznow() const { Sygnal(SIGCONT); }

    // Notes from now on the methods called on the Secret Service (dbus-monitor), so a
    // test can wait for a program to have reached a given call.
    bool Podsluchuj()
    {
        FPodsluch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&FPodsluch, &QProcess::readyReadStandardOutput, &FPodsluch, [this] { CzytajPodsluch(); });
        FPodsluch.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--address"), FAdres});
        // Its first line comes once it is watching.
        return FPodsluch.waitForStarted() && FPodsluch.waitForReadyRead(60000);
    }
    // How many times `metoda` (CreateItem, Delete, ...) has been called so far.
    qsizetype Wywolania(const QString &metoda) const { return FWywolania.count(metoda); }
    // Returns as soon as `metoda` has been called `ile` times in all, without waiting
    // for the event loop; false after a minute.
    bool CzekajNaWywolania(const QString &metoda, qsizetype ile)
    {
        QDeadlineTimer termin(60000);
        while (Wywolania(metoda) < ile)
            if (!FPodsluch.waitForReadyRead(int(termin.remainingTime())))
                return false;
        return true;
    }

    // A Secret Service that takes every call and never replies, in place of GNOME Keyring.
    bool UruchomMilczaca()
    {
        return Polaczenie().registerVirtualObject(QStringLiteral("/"), &FMilczaca, QDBusConnection::SubPath)
               && Polaczenie().registerService(QLatin1String(Usluga));
    }
    // The calls the silent service has taken so far, from any process.
    int Wiadomosci() const { return FMilczaca.Ile; }
    // Some call taken came from the process.
    bool Pytal(qint64 pid) const
    {
        const QMutexLocker blokada(&FMilczaca.Zamek);
        for (const QString &n : FMilczaca.Nadawcy)
            if (Polaczenie().interface()->servicePid(n).value() == pid)
                return true;
        return false;
    }

    void ZatrzymajPortfel()
    {
        if (FPortfel.state() == QProcess::NotRunning)
            return;
        Wznow();
        FPortfel.terminate();
        FPortfel.waitForFinished();
    }

private:
    void CzytajPodsluch()
    {
        while (FPodsluch.canReadLine()) {
            const QByteArray linia = FPodsluch.readLine();
            const qsizetype m = linia.indexOf("member=");
            // Sent to the service's unique name as often as to its well-known one.
            if (linia.startsWith("method call") && linia.contains("interface=org.freedesktop.Secret.") && m >= 0)
                FWywolania << QString::fromLatin1(linia.mid(m + 7).trimmed());
        }
    }

    void Sygnal(int sygnal) const
    {
        // No pid would signal this whole process group.
        if (FPortfel.processId() > 0)
            ::kill(pid_t(FPortfel.processId()), sygnal);
    }

    struct TMilczaca : QDBusVirtualObject {
        std::atomic<int> Ile{0};
        mutable QMutex Zamek;
        QStringList Nadawcy;
        QString introspect(const QString &) const override { return {}; }
        // Taken, so no error goes back; and left unanswered.
        bool handleMessage(const QDBusMessage &m, const QDBusConnection &) override
        {
            const QMutexLocker blokada(&Zamek);
            if (!Nadawcy.contains(m.service()))
                Nadawcy << m.service();
            ++Ile;
            return true;
        }
    };

    QDBusConnection Polaczenie() const { return QDBusConnection(QStringLiteral("sluzba-sekretow")); }

    bool UruchomMagistrale()
    {
        // No service files: nothing on this bus starts unless the test starts it.
        const QString konfiguracja = FDir.filePath(QStringLiteral("bus.conf"));
        QFile f(konfiguracja);
        if (!f.open(QIODevice::WriteOnly))
            return Porazka(QStringLiteral("no bus.conf"));
        f.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:dir="
                + FDir.path().toLocal8Bit()
                + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                  "<allow own=\"*\"/></policy></busconfig>\n");
        f.close();
        FMagistrala.setProcessChannelMode(QProcess::SeparateChannels);
        FMagistrala.start(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--config-file=") + konfiguracja, QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        while (!FMagistrala.canReadLine())
            if (!FMagistrala.waitForReadyRead(60000))
                return Porazka(QStringLiteral("dbus-daemon printed no address: ")
                               + QString::fromLocal8Bit(FMagistrala.readAllStandardError()));
        FAdres = QString::fromLatin1(FMagistrala.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAdres.toLatin1());
        if (!QDBusConnection::connectToBus(FAdres, QStringLiteral("sluzba-sekretow")).isConnected())
            return Porazka(QStringLiteral("cannot connect to ") + FAdres);
        return true;
    }

    bool UruchomPortfel()
    {
        QDBusServiceWatcher straz(QLatin1String(Usluga), Polaczenie(), QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy zarejestrowana(&straz, &QDBusServiceWatcher::serviceRegistered);
        FPortfel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FPortfel.start(
            QStringLiteral("gnome-keyring-daemon"),
            {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"), QStringLiteral("--foreground")});
        if (!FPortfel.waitForStarted())
            return Porazka(QStringLiteral("gnome-keyring-daemon did not start"));
        FPortfel.write("haslo-testowe");
        FPortfel.closeWriteChannel();
        if (!Polaczenie().interface()->isServiceRegistered(QLatin1String(Usluga)) && !zarejestrowana.wait(60000))
            return Porazka(QStringLiteral("the Secret Service did not come up"));
        // The login keyring is the default one once it has been made and unlocked.
        for (;;) {
            QDBusMessage m = QDBusMessage::createMethodCall(
                QLatin1String(Usluga), QStringLiteral("/org/freedesktop/secrets"),
                QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
            m << QStringLiteral("default");
            const QDBusMessage odp = Polaczenie().call(m);
            if (odp.type() != QDBusMessage::ReplyMessage)
                return Porazka(odp.errorMessage());
            if (odp.arguments().value(0).value<QDBusObjectPath>().path() == QLatin1String(Zbior))
                return true;
            if (FPortfel.state() == QProcess::NotRunning)
                return Porazka(QStringLiteral("gnome-keyring-daemon ended"));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }

    bool Porazka(const QString &tekst)
    {
        FBlad = tekst;
        return false;
    }

    QTemporaryDir FDir;
    TMilczaca FMilczaca;
    QProcess FMagistrala;
    QProcess FPortfel;
    QProcess FPodsluch;
    QStringList FWywolania;
    QString FAdres;
    QString FBlad;
};
