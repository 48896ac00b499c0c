#include "StanKontPlik.h"

#include "DaneKont.h"
#include "Komunikat.h"
#include "Liczby.h"
#include "PlikDanych.h"
#include "Pliki.h"
#include "Wartosci.h"
#include "Xml.h"

#include <QFileInfo>

#include <cstring>

namespace {

QString Liczba(std::int64_t v) { return QString::number(v); }

qsizetype IleElementow(const pugi::xml_node &e)
{
    qsizetype n = 0;
    for (const pugi::xml_node &d : e.children())
        n += d.type() == pugi::node_element;
    return n;
}

// What reading a Pol element leaves out: its records' other content and numbers cut short.
void SprawdzPol(const pugi::xml_node &pol, TStraty &straty)
{
    straty.Lista(pol);
    for (const pugi::xml_node &poz : pol.children()) {
        if (straty.Sa())
            return;
        if (poz.type() != pugi::node_element)
            continue;
        straty.Rekord(poz, {"Data", "Numer", "CzasTrw", "Koszt"});
        const char *numer = poz.child("Numer").text().get();
        if (std::strlen(numer) > MaksDlugoscNumeru && QString::fromUtf8(numer).size() > MaksDlugoscNumeru)
            straty.Dodaj(QStringLiteral("numer dłuższy niż %1 znaków w „%2”").arg(MaksDlugoscNumeru).arg(QString::fromUtf8(poz.name())));
    }
}

// Hides the popup on every way out, an error included.
struct TUkryjNaKoniec {
    IKomunikat &k;
    ~TUkryjNaKoniec() { k.Ukryj(); }
};

} // namespace

QString PlikStanu() { return KatalogProgramu() + QStringLiteral("KontaSts.kes"); }

void PolDoXml(pugi::xml_node element, const TPolKonta &pol)
{
    for (qsizetype j = 0; j < pol.size(); ++j) {
        const TPolaczenie &p = pol[j];
        pugi::xml_node poz = DodajElement(element, QStringLiteral("poz_%1").arg(j));
        DodajElement(poz, QStringLiteral("Data"), TekstReal(p.Data));
        DodajElement(poz, QStringLiteral("Numer"), p.Numer);
        DodajElement(poz, QStringLiteral("CzasTrw"), Liczba(p.CzasTrw));
        DodajElement(poz, QStringLiteral("Koszt"), Liczba(p.Koszt));
    }
}

void PolZXml(const pugi::xml_node &element, TPolKonta &pol)
{
    pol.clear();
    pol.reserve(IleElementow(element));
    for (const pugi::xml_node &poz : element.children()) {
        if (poz.type() != pugi::node_element)
            continue;
        TPolaczenie &p = pol.emplace_back();
        p.Data = WartoscReal(TekstElementu(poz, "Data"));
        p.Numer = WartoscTekst(TekstElementu(poz, "Numer")).left(MaksDlugoscNumeru);
        p.CzasTrw = WartoscInt(TekstElementu(poz, "CzasTrw"));
        p.Koszt = WartoscInt(TekstElementu(poz, "Koszt"));
    }
}

QByteArray StanDoBajtow(const TKontaSts &sts, IKomunikat &komunikat)
{
    pugi::xml_document doc;
    pugi::xml_node korzen = doc.append_child("KontaSts");
    for (qsizetype i = 0; i < sts.size(); ++i) {
        const TKontoSts &s = sts[i];
        pugi::xml_node e = DodajElement(korzen, QStringLiteral("KontoSts_%1").arg(i));
        DodajElement(e, QStringLiteral("DataOdczytu"), TekstReal(s.DataOdczytu));
        DodajElement(e, QStringLiteral("CzytSts"), Liczba(s.CzytSts));
        DodajElement(e, QStringLiteral("BladTxt"), s.BladTxt);
        DodajElement(e, QStringLiteral("ileSecLeft"), Liczba(s.ileSecLeft));
        DodajElement(e, QStringLiteral("ileKasyLeft"), Liczba(s.ileKasyLeft));
        DodajElement(e, QStringLiteral("ileDaysLeft"), Liczba(s.ileDaysLeft));
        PolDoXml(DodajElement(e, QStringLiteral("Pol")), s.Pol);
        komunikat.Odmaluj();
    }
    return XmlDoBajtow(doc);
}

QString StanZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKontaSts &sts, IKomunikat &komunikat)
{
    sts.clear();
    pugi::xml_document doc;
    XmlZBajtow(doc, dane, nazwaPliku);
    TStraty straty;
    straty.Dokument(dane, doc);
    const pugi::xml_node korzen = doc.document_element();
    if (!korzen)
        return straty.Opis();
    straty.Lista(korzen);
    sts.resize(IleElementow(korzen));
    qsizetype k = 0;
    for (const pugi::xml_node &e : korzen.children()) {
        if (e.type() != pugi::node_element)
            continue;
        TKontoSts &s = sts[k++];
        s.DataOdczytu = WartoscReal(TekstElementu(e, "DataOdczytu"));
        const std::int32_t kod = WartoscInt(TekstElementu(e, "CzytSts"));
        if (kod < 0 || kod > 0xFF)
            straty.Dodaj(QStringLiteral("kod stanu %1 w „%2”").arg(kod).arg(QString::fromUtf8(e.name())));
        s.CzytSts = std::uint8_t(kod & 0xFF);
        if (s.CzytSts == csCzytanie)
            s.CzytSts = csNieCzytano;
        s.BladTxt = WartoscTekst(TekstElementu(e, "BladTxt"));
        s.ileSecLeft = WartoscInt(TekstElementu(e, "ileSecLeft"));
        s.ileKasyLeft = WartoscInt(TekstElementu(e, "ileKasyLeft"));
        s.ileDaysLeft = WartoscInt(TekstElementu(e, "ileDaysLeft"));
        straty.Rekord(e, {"DataOdczytu", "CzytSts", "BladTxt", "ileSecLeft", "ileKasyLeft", "ileDaysLeft"}, "Pol");
        if (const pugi::xml_node pol = e.child("Pol")) {
            PolZXml(pol, s.Pol);
            SprawdzPol(pol, straty);
        }
        komunikat.Odmaluj();
    }
    return straty.Opis();
}

void TDaneKont::WczytajStanKont(IKomunikat &komunikat)
{
    FKontaSts.clear();
    const QString nazwa = PlikStanu();
    if (!QFileInfo::exists(nazwa))
        return;
    komunikat.Pokaz(QStringLiteral("Czytam dane..."));
    TUkryjNaKoniec ukryj{komunikat};
    CzytajPlikDanych(nazwa, [&](const QByteArray &dane) { return StanZBajtow(dane, nazwa, FKontaSts, komunikat); });
}

void TDaneKont::ZapiszStanKont(IKomunikat &komunikat)
{
    if (!FKonf.ZapisujStanKont) {
        UsunPlik(PlikStanu());
        return;
    }
    komunikat.Pokaz(QStringLiteral("Zapisuje dane..."));
    TUkryjNaKoniec ukryj{komunikat};
    ZapiszPlik(PlikStanu(), StanDoBajtow(FKontaSts, komunikat));
}
