/*
 * Gives a model test a temporary directory that the program is pointed at through the environment,
 * helpers that read and write whole files there, and two fixed locales.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// A fresh program directory for one test, through KESTROVA_DIR.
class TKatalogTestu {
public:
    TKatalogTestu() { qputenv("KESTROVA_DIR", FDir.path().toLocal8Bit()); }
    ~TKatalogTestu() { qunsetenv("KESTROVA_DIR"); }
    QString Sciezka(const QString &nazwa) const { return FDir.filePath(nazwa); }
    QByteArray Czytaj(const QString &nazwa) const
    {
        QFile f(Sciezka(nazwa));
        // A file that cannot be opened reads as empty, the same as one with no bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Zapisz(const QString &nazwa, const QByteArray &dane) const
    {
        QFile f(Sciezka(nazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(dane), dane.size());
    }

private:
    QTemporaryDir FDir;
};

inline QLocale Polski() { return QLocale(QLocale::Polish, QLocale::Poland); }
inline QLocale Angielski() { return QLocale(QLocale::English, QLocale::UnitedStates); }
