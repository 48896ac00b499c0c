#pragma once

#include "model/ini/Blad.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// The file has no version block.
class ENoVerInfoError : public EBlad {
public:
    using EBlad::EBlad;
};
// The version block cannot be read, or has no translation table.
class EVerInfoError : public EBlad {
public:
    using EBlad::EBlad;
};
// The block has no fixed file information, or it is too short.
class eNoFixeVerInfo : public EBlad {
public:
    using EBlad::EBlad;
};

// All version details of a file.
struct TWersjaPliku {
    QString Flagi, WersjaPliku, Platforma, CompanyName, FileDescription, InternalName, LegalCopyright, LegalTrademarks,
        OriginalFilename, ProductName, WersjaProduktu, Comments;
};

// The version block of an executable file: its fixed information and the strings of
// its first translation.
class TVerInfoRes {
public:
    explicit TVerInfoRes(const QString &nazwaPliku);
    // A block already in memory, read as a file's would be.
    static TVerInfoRes ZBloku(const QByteArray &blok, const QString &nazwaPliku = {});

    QString WersjaPliku() const;
    QString WersjaProduktu() const;
    QString Platforma() const;
    QString Wartosc(int indeks) const; // 0 CompanyName .. 9 Comments; empty when missing
    const QStringList &Flagi() const { return FFlagi; }
    const QString &NazwaPliku() const { return FNazwaPliku; }
    std::uint32_t Tlumaczenie() const { return FTlumaczenie; }

private:
    TVerInfoRes(QByteArray blok, QString nazwaPliku);
    std::uint32_t Stala(int indeks) const; // a 32-bit field of the fixed information

    QByteArray FBlok;
    QByteArray FStale;
    std::uint32_t FTlumaczenie = 0;
    QStringList FFlagi;
    QString FNazwaPliku;
};

// The names of the version strings, by index.
QString NazwaNapisuWersji(int indeks);

// Fills the record from a read block.
void WypelnijWersje(const TVerInfoRes &info, TWersjaPliku &wersja);

// False when the file does not exist (the record untouched) or its version cannot be
// read (the fields read so far kept). Never raises.
bool CzytajWersjePliku(const QString &nazwaPliku, TWersjaPliku &wersja);

// The program's own file version, after a "v" when asked; empty when unreadable.
QString TekstWersji(bool zLiteraV);
