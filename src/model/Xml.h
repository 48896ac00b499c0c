#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <pugixml.hpp>

// The program's XML files: UTF-8, no declaration, two-space indentation, CR LF.
QByteArray XmlDoBajtow(const pugi::xml_document &doc);

// Parses a whole file's bytes; raises EBlad naming the file when it is not well formed.
// Comments, instructions and a document type stay in the tree, so TStraty sees them.
void XmlZBajtow(pugi::xml_document &doc, const QByteArray &dane, const QString &nazwaPliku);

// The text of the first child element with exactly this name; empty when absent.
QString TekstElementu(const pugi::xml_node &rodzic, const char *nazwa);
// Appends <nazwa>tekst</nazwa> to rodzic; an empty text leaves the element without text.
pugi::xml_node DodajElement(pugi::xml_node &rodzic, const QString &nazwa, const QString &tekst = {});
pugi::xml_node DodajElement(pugi::xml_node &rodzic, const char *nazwa, const QString &tekst = {});

// Notes the first thing of a file that reading leaves out or changes, so the file can
// be kept aside before it is written again. Blank text between elements carries
// nothing and is no loss; nor is an XML declaration or the spelling of a value.
// The tree is one way in; a reader without a tree names what it passes over by the
// parts: elements by name, an empty parent standing for beside the root element.
class TStraty {
public:
    enum TWezel { wTekst, wElement, wKomentarz, wTypDokumentu, wInstrukcja };

    // The bytes (Bajty) and what stands beside the root element.
    void Dokument(const QByteArray &dane, const pugi::xml_document &doc);
    // Bytes that are not UTF-8, a NUL, a reference to an entity the reader does not know.
    void Bajty(QByteArrayView dane);
    // An element that holds records under any names, and nothing else.
    void Lista(const pugi::xml_node &e);
    // A record: value elements of these names, each at most once and text only; the
    // child named `lista`, when given, is a list instead and is checked by the caller.
    void Rekord(const pugi::xml_node &e, std::initializer_list<const char *> wartosci, const char *lista = nullptr);
    void Dodaj(const QString &opis);

    // A node of this kind in rodzic; a text counts only when it is not blank, an
    // element is named by nazwa.
    void Obcy(TWezel rodzaj, QStringView tekst, QByteArrayView nazwa, QByteArrayView rodzic);
    void Atrybut(QByteArrayView atrybut, QByteArrayView element);
    void Nieznany(QByteArrayView element, QByteArrayView rodzic);
    void Drugi(QByteArrayView element, QByteArrayView rodzic);
    void NieTekst(QByteArrayView element, QByteArrayView rodzic); // a value holding anything but one text

    bool Sa() const { return !FOpis.isEmpty(); }
    const QString &Opis() const { return FOpis; } // empty when nothing is lost

private:
    void Wartosc(const pugi::xml_node &e);
    void Atrybuty(const pugi::xml_node &e);
    void Obcy(const pugi::xml_node &wezel, const pugi::xml_node &rodzic);

    QString FOpis;
};
