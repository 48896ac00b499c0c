#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// An INI file with the semantics of the Windows profile functions: section and key
// names compared without regard to letter case, a new key appended at the end of
// its section, a new section at the end of the file, every other line (comments,
// other sections, other keys) kept as it was. Values are CP1250 bytes on disk.
// Changes stay in memory until Zapisz().
class TIniPlik {
public:
    explicit TIniPlik(QString nazwa); // reads the file when it exists
    static TIniPlik ZBajtow(const QByteArray &dane, QString nazwa = {});

    const QString &Nazwa() const { return FNazwa; }

    bool SekcjaIstnieje(const QString &sekcja) const;
    bool KluczIstnieje(const QString &sekcja, const QString &klucz) const;
    QStringList Sekcje() const;
    QStringList Klucze(const QString &sekcja) const; // as spelled in the file

    // The value, blanks trimmed and one pair of enclosing quotes removed.
    QString CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslna = {}) const;
    // A decimal integer; a missing key or another text gives the default.
    std::int32_t CzytajInt(const QString &sekcja, const QString &klucz, std::int32_t domyslna) const;
    bool CzytajBool(const QString &sekcja, const QString &klucz, bool domyslna) const;

    void ZapiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc);
    void ZapiszInt(const QString &sekcja, const QString &klucz, std::int64_t wartosc);
    void ZapiszBool(const QString &sekcja, const QString &klucz, bool wartosc);

    QByteArray DoBajtow() const;
    void Zapisz() const; // raises EBlad when the file cannot be written

private:
    struct TLinia {
        QByteArray tekst; // the line as in the file, without its end
        QString klucz;    // empty for headers, comments and other lines
    };
    struct TSekcja {
        QString nazwa;
        QByteArray naglowek; // empty for the lines before the first header
        QVector<TLinia> linie;
    };

    TIniPlik() = default;
    void Wczytaj(const QByteArray &dane);
    const TSekcja *Sekcja(const QString &nazwa) const;
    const TLinia *Linia(const QString &sekcja, const QString &klucz) const;

    QString FNazwa;
    QVector<TSekcja> FSekcje;
};
