#include "model/KontaPlik.h"

#include "model/DaneKont.h"
#include "model/PlikDanych.h"
#include "model/Xml.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QFileInfo>

QString PlikKont() { return KatalogProgramu() + QStringLiteral("Konta.kes"); }

namespace {

void KontaDoXml(pugi::xml_document &doc, const TKonta &konta)
{
    pugi::xml_node korzen = doc.append_child("Konta");
    for (qsizetype i = 0; i < konta.size(); ++i)
        KontoDoXml(DodajElement(korzen, ("Konto_" + QByteArray::number(i)).constData()), konta[i]);
}

} // namespace

QByteArray KontaDoBajtow(const TKonta &konta)
{
    pugi::xml_document doc;
    KontaDoXml(doc, konta);
    return XmlDoBajtow(doc);
}

QString KontaZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKonta &konta)
{
    pugi::xml_document doc;
    XmlZBajtow(doc, dane, nazwaPliku);
    TStraty straty;
    straty.Dokument(dane, doc);
    const pugi::xml_node korzen = doc.document_element();
    straty.Lista(korzen);
    for (const pugi::xml_node &e : korzen.children()) {
        if (e.type() != pugi::node_element)
            continue;
        TKonto k;
        if (KontoZXml(e, k)) {
            konta.append(k);
            straty.Rekord(e, {"Nazwa", "Betamax", "login", "pass", "Wybrane"});
        } else {
            straty.Dodaj(QCoreApplication::translate("KontaPlik", "konto „%1” bez elementu Betamax, login lub pass")
                             .arg(QString::fromUtf8(e.name())));
        }
    }
    return straty.Opis();
}

void TDaneKont::WczytajKonta()
{
    FKonta.clear();
    const QString nazwa = PlikKont();
    if (!QFileInfo::exists(nazwa))
        return;
    CzytajPlikDanych(nazwa, [&](const QByteArray &dane) { return KontaZBajtow(dane, nazwa, FKonta); });
}

void TDaneKont::ZapiszKonta()
{
    // Written at every close: the same accounts leave the file alone.
    ZapiszPlikGdyInny(PlikKont(), KontaDoBajtow(FKonta));
}
