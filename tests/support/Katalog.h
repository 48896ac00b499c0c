/*
 * Puts test conditions in place for the whole process and takes them back in destructors: the
 * program directory in KESTROVA_DIR and the file size limit. Two TKatalogTestu alive together
 * share the one variable, and the first destroyed unsets it for both.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// A fresh program directory for one test, through KESTROVA_DIR.
class TKatalogTestu {
public:
    TKatalogTestu() { qputenv("KESTROVA_DIR", FDir.path().toLocal8Bit()); }
    ~TKatalogTestu() { qunsetenv("KESTROVA_DIR"); }
    QString Sciezka(const QString &nazwa) const { return FDir.filePath(nazwa); }
    QByteArray Czytaj(const QString &nazwa) const
    {
        QFile f(Sciezka(nazwa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Zapisz(const QString &nazwa, const QByteArray &dane) const
    {
        // A failed check here marks the test failed but returns only from this method; the caller
        // runs on.
        QFile f(Sciezka(nazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(dane), dane.size());
    }

private:
    QTemporaryDir FDir;
};

// Lowers the file size limit so that the kernel refuses writes beyond it.
class TLimitRozmiaru {
public:
    explicit TLimitRozmiaru(rlim_t bajty)
    {
        // The signal's default action would kill the process; ignored, it lets the write fail with
        // EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &FStary);
        rlimit nowy = FStary;
        // Only the soft limit changes, so the destructor may raise it again without privileges.
        nowy.rlim_cur = bajty;
        ::setrlimit(RLIMIT_FSIZE, &nowy);
    }
    ~TLimitRozmiaru() { ::setrlimit(RLIMIT_FSIZE, &FStary); }

private:
    rlimit FStary{};
};

inline QLocale Polski() { return QLocale(QLocale::Polish, QLocale::Poland); }
inline QLocale Angielski() { return QLocale(QLocale::English, QLocale::UnitedStates); }
