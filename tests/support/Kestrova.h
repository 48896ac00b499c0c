#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <csignal>

// The environment of a machine without a display: no DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM, Polish regional settings; the test's data directory and CA pass on.
inline QProcessEnvironment BezEkranu(const QString &lokalizacja = QStringLiteral("pl_PL.UTF-8"))
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const char *zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_NUMERIC"})
        srodowisko.remove(QLatin1String(zmienna));
    srodowisko.insert(QStringLiteral("LC_ALL"), lokalizacja);
    return srodowisko;
}

// The window's environment for the tests: the offscreen platform.
inline QProcessEnvironment ZOknem()
{
    QProcessEnvironment srodowisko = BezEkranu();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return srodowisko;
}

// The real program as a child process.
class TKestrova {
public:
    explicit TKestrova(const QStringList &argumenty, const QProcessEnvironment &srodowisko = BezEkranu())
    {
        FProces.setProcessEnvironment(srodowisko);
        FProces.start(QStringLiteral(KESTROVA_EXE), argumenty);
    }
    ~TKestrova()
    {
        if (FProces.state() != QProcess::NotRunning) {
            FProces.kill();
            FProces.waitForFinished();
        }
    }
    TKestrova(const TKestrova &) = delete;
    TKestrova &operator=(const TKestrova &) = delete;

    // Waits for the end; false when the program is still running after `ms`.
    bool Koniec(int ms = 60000)
    {
        if (!FProces.waitForFinished(ms))
            return false;
        FWyjscie += FProces.readAllStandardOutput();
        FBledy += FProces.readAllStandardError();
        return true;
    }
    qint64 Pid() const { return FProces.processId(); }
    void Wyslij(int sygnal) const { ::kill(pid_t(FProces.processId()), sygnal); }
    // The exit status, -1 when the program did not end by itself.
    int Kod() const { return FProces.exitStatus() == QProcess::NormalExit ? FProces.exitCode() : -1; }
    QString Wyjscie() const { return QString::fromUtf8(FWyjscie); }
    QString Bledy() const { return QString::fromUtf8(FBledy); }
    QByteArray WyjscieBajty() const { return FWyjscie; }
    QProcess &Proces() { return FProces; }

private:
    QProcess FProces;
    QByteArray FWyjscie;
    QByteArray FBledy;
};

// The program's pid in a lock file, 0 when there is none.
inline qint64 PidBlokady(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
}

// A directory's files with their sizes and times: what a run that writes nothing leaves.
inline QStringList PlikiKatalogu(const QString &katalog)
{
    QStringList pliki;
    for (const QFileInfo &f : QDir(katalog).entryInfoList(QDir::Files))
        pliki << f.fileName() + u' ' + QString::number(f.size()) + u' ' + f.lastModified().toString(Qt::ISODateWithMs);
    return pliki;
}
