#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <functional>

#include <cstring>

// Names compared without a call into the library for every tag.
inline bool TeSameNazwy(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

// Reads an XML document's elements and texts in document order without building a
// tree, with the results of the tree reader of Xml.h: entities and character
// references decoded, line ends as LF, comments, instructions, declarations and
// attributes passed over (the first of them noted), and a text of blanks only kept where it is an element's
// only content. A document that is not well formed raises EBlad naming the file.
class TCzytnikXml {
public:
    enum TRodzaj { Poczatek, Koniec, Tekst, KoniecDokumentu };
    // What the reader passed over on its way to an event.
    enum TPominiety { Nic, Komentarz, Instrukcja, TypDokumentu };

    TCzytnikXml(QByteArrayView dane, const QString &nazwaPliku);

    // The next event: an element's start (Nazwa), its end, a text (TekstWezla), or the
    // document's end. A self-closing element gives its start and its end.
    TRodzaj Nastepny();
    QByteArrayView Nazwa() const { return FNazwa; }
    // The current text event's value, decoded.
    QString TekstWezla() const;
    // Its UTF-8 bytes as they stand in the document where they are the value (no
    // reference, no line end to turn, no NUL), a null view otherwise.
    QByteArrayView TekstBezZmian() const;
    // The first thing passed over between the previous event and this one (after
    // DoKorzenia: before the root). An XML declaration beside the root is none.
    TPominiety Pominiety() const { return FPominiety; }
    // The first attribute's name of the start tag just read, empty when it has none.
    QByteArrayView Atrybut() const { return FAtrybut; }
    // Moves to the root element's start; raises EBlad when the document has none.
    void DoKorzenia();
    // Passes over the rest of the element whose start was just read, to its end.
    void PominElement();
    int Glebokosc() const { return FGlebokosc; }
    // Byte offsets: where the reader stands, and where the last start tag began.
    qsizetype Pozycja() const { return FP - FPoczatekDanych; }
    qsizetype PoczatekZnacznika() const { return FZnacznik - FPoczatekDanych; }

private:
    [[noreturn]] void Blad(const char *opis) const;
    void PominBiale();
    void Pomin(TPominiety co);
    void PominDo(QByteArrayView koniec, const char *opis);
    void CzytajPoczatek();
    void CzytajKoniec();

    const char *FPoczatekDanych;
    const char *FP;
    const char *FK;
    const char *FZnacznik = nullptr;
    QString FNazwaPliku;
    QByteArrayView FNazwa;
    QByteArrayView FSurowy; // the raw text of a text event
    QByteArrayView FAtrybut;
    TPominiety FPominiety = Nic;
    bool FCdata = false;
    bool FZamknijPusty = false; // a self-closing element's end is due
    bool FMaDziecko = false;    // the open element already has a child node
    int FGlebokosc = 0;
    QVarLengthArray<QByteArrayView, 8> FStos; // the open elements' names
};

// The bytes of each child element of the root, found by the tags alone, for a document
// of the common form: an optional XML declaration, a root start tag without attributes,
// child elements with blanks between them, the root's end, blanks. Nothing when the
// document is of another form (a comment, instruction, declaration or text beside the
// children, no child). A child is cut at the first end tag of its name and nothing in it
// is checked: a TCzytnikXml must read its bytes as one element that ends exactly at
// their end, or the cut was wrong.
// dziecko gets each child's bytes as soon as they are found; returns false when the
// document is not of that form, perhaps after some children.
bool ElementyKorzenia(QByteArrayView dane, const std::function<void(QByteArrayView)> &dziecko);
