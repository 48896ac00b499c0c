/*
 * Gives tests a QObject whose properties cover numbers, characters, an enum, flags, text, a
 * variant and a colour. Most properties are bound straight to a public field, so a write through
 * setProperty and a direct read of the field meet in the same storage; the flags go through a
 * getter and a setter instead.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>

// A component with a property of every kind the settings file can hold, and one
// (a colour) that it cannot.
class TSkladnikTestowy : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Liczba MEMBER Liczba)
    Q_PROPERTY(qint64 Duza MEMBER Duza)
    Q_PROPERTY(char Znak MEMBER Znak)
    Q_PROPERTY(QChar ZnakSzeroki MEMBER ZnakSzeroki)
    Q_PROPERTY(TKolor Kolor MEMBER Kolor)
    Q_PROPERTY(bool Flaga MEMBER Flaga)
    Q_PROPERTY(TOpcje Opcje READ opcje WRITE ustawOpcje)
    Q_PROPERTY(double Rzecz MEMBER Rzecz)
    Q_PROPERTY(float Pojedyncza MEMBER Pojedyncza)
    Q_PROPERTY(QString Tekst MEMBER Tekst)
    Q_PROPERTY(QVariant Wariant MEMBER Wariant)
    Q_PROPERTY(QColor Barwa MEMBER Barwa)

public:
    enum TKolor { kCzerwony, kZielony, kNiebieski };
    // Registers the enum with the meta-object, so that a value can be turned into its name and
    // back, such as 1 and kZielony.
    Q_ENUM(TKolor)
    enum TOpcja { oA = 1, oB = 2, oC = 4, oWszystkie = 7 };
    Q_DECLARE_FLAGS(TOpcje, TOpcja)
    Q_FLAG(TOpcje)

    explicit TSkladnikTestowy(QObject *rodzic = nullptr, const QString &nazwa = QStringLiteral("Skladnik"))
        : QObject(rodzic)
    {
        setObjectName(nazwa);
    }

    TOpcje opcje() const { return Opcje; }
    void ustawOpcje(TOpcje o) { Opcje = o; }

    int Liczba = 0;
    qint64 Duza = 0;
    char Znak = 'x';
    QChar ZnakSzeroki = u'y';
    TKolor Kolor = kCzerwony;
    bool Flaga = false;
    // Starts with no flag set, as a default-built QFlags is 0.
    TOpcje Opcje;
    double Rzecz = 0;
    float Pojedyncza = 0;
    QString Tekst;
    QVariant Wariant;
    QColor Barwa = Qt::red;
};
// Lets oA | oB yield a TOpcje holding 3 instead of a plain int; the macro defines free operators,
// so it stands outside the class.
Q_DECLARE_OPERATORS_FOR_FLAGS(TSkladnikTestowy::TOpcje)
