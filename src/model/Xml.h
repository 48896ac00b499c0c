#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// The program's XML files: UTF-8, no declaration, two-space indentation, CR LF.
QByteArray XmlDoBajtow(const pugi::xml_document &doc);

// Parses a whole file's bytes; raises EBlad naming the file when it is not well formed.
void XmlZBajtow(pugi::xml_document &doc, const QByteArray &dane, const QString &nazwaPliku);

// The text of the first child element with exactly this name; empty when absent.
QString TekstElementu(const pugi::xml_node &rodzic, const char *nazwa);
// Appends <nazwa>tekst</nazwa> to rodzic; an empty text leaves the element without text.
pugi::xml_node DodajElement(pugi::xml_node &rodzic, const QString &nazwa, const QString &tekst = {});
