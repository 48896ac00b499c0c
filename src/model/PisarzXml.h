#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

// Writes the program's XML layout straight into bytes, element by element, with the
// bytes a whole document saved through XmlDoBajtow would have: no declaration, two
// spaces a level, CR LF line ends, a value's CR as a reference, an empty value as an
// element without text. Spares building a tree for a large file.
class TPisarzXml {
public:
    // rozmiar: the expected size, so that the bytes are seldom moved.
    explicit TPisarzXml(qsizetype rozmiar = 0);

    void Otworz(QByteArrayView nazwa);
    void Zamknij(QByteArrayView nazwa);
    void Wartosc(QByteArrayView nazwa, QStringView tekst);
    void Wartosc(QByteArrayView nazwa, std::int64_t liczba);

    // Bytes this writer gave before, at the level it stands at now, copied as they are.
    void Gotowe(QByteArrayView bajty) { Dopisz(bajty); }
    qsizetype Rozmiar() const { return FDlugosc; }

    // The bytes written; the writer is empty afterwards.
    QByteArray Wynik();

private:
    void Dopisz(QByteArrayView bajty);
    void Wciecie();
    void Tekst(QByteArrayView utf8);

    QByteArray FWynik;
    qsizetype FDlugosc = 0;
    int FPoziom = 0;
};

// "nazwa" followed by the index, as the status file names its repeated elements; held
// in place, as a file of many calls names one for each.
class TNazwaZIndeksem {
public:
    TNazwaZIndeksem(QByteArrayView nazwa, qsizetype index);
    operator QByteArrayView() const { return {FZnaki, FDlugosc}; }

private:
    char FZnaki[64] = {};
    qsizetype FDlugosc = 0;
};
