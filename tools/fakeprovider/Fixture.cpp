#include "Fixture.h"

#include "Strony.h"
#include "model/ini/Cp1250.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

EOdpowiedz RodzajOdpowiedzi(const QString &nazwa)
{
    if (nazwa.isEmpty() || nazwa == u"ok")
        return EOdpowiedz::Ok;
    if (nazwa == u"redirect")
        return EOdpowiedz::Przekierowanie;
    if (nazwa == u"error500")
        return EOdpowiedz::Blad500;
    if (nazwa == u"drop")
        return EOdpowiedz::Zerwanie;
    if (nazwa == u"hang")
        return EOdpowiedz::Cisza;
    if (nazwa == u"endless")
        return EOdpowiedz::BezKonca;
    if (nazwa == u"trickle")
        return EOdpowiedz::Kapanie;
    if (nazwa == u"hugeLength")
        return EOdpowiedz::OgromnaDlugosc;
    if (nazwa == u"reason")
        return EOdpowiedz::Powod;
    if (nazwa == u"hugeHeader")
        return EOdpowiedz::OgromnyNaglowek;
    if (nazwa == u"manyCookies")
        return EOdpowiedz::MasaCiastek;
    throw std::runtime_error("unknown answer: " + nazwa.toStdString());
}

TOdpowiedzStrony OdpowiedzStrony(const QJsonObject &konto, const QString &strona)
{
    TOdpowiedzStrony wynik;
    const QJsonValue odpowiedz = konto[u"answers"].toObject()[strona];
    if (odpowiedz.isArray()) {
        wynik.rodzaje.clear();
        for (const auto &o : odpowiedz.toArray())
            wynik.rodzaje.append(RodzajOdpowiedzi(o.toString()));
        if (wynik.rodzaje.isEmpty())
            throw std::runtime_error("empty list of answers: " + strona.toStdString());
    } else {
        wynik.rodzaje = {RodzajOdpowiedzi(odpowiedz.toString())};
    }
    wynik.opoznienieMs = konto[u"delaysMs"].toObject()[strona].toInt();
    return wynik;
}

TFakeKonto Konto(const QJsonObject &o)
{
    TFakeKonto k;
    k.domena = o[u"domain"].toString();
    k.login = o[u"login"].toString();
    k.haslo = o.contains(u"passwordHex") ? DekodujCp1250(QByteArray::fromHex(o[u"passwordHex"].toString().toLatin1()))
                                         : o[u"password"].toString();
    k.maSaldo = o.contains(u"balance");
    k.saldo = o[u"balance"].toString();
    k.maDni = o.contains(u"freeDays");
    k.dni = o[u"freeDays"].toString();
    for (const auto &r : o[u"calls"].toArray()) {
        const QJsonObject c = r.toObject();
        k.rozmowy.append({c[u"date"].toString(), c[u"time"].toString(), c[u"number"].toString(),
                          c[u"duration"].toString(), c[u"cost"].toString()});
    }
    if (const int konferencje = o[u"conferenceCalls"].toInt(); konferencje > 0)
        k.rozmowy += RozmowyKonferencyjne(konferencje, QDate::currentDate());
    k.tekstZlegoHasla = o[u"wrongPasswordText"].toString(u"Sorry, password incorrect."_qs);
    if (o.contains(u"pageHex")) {
        k.maStrone = true;
        k.strona = QByteArray::fromHex(o[u"pageHex"].toString().toLatin1());
    } else if (o.contains(u"page")) {
        k.maStrone = true;
        k.strona = KodujCp1250(o[u"page"].toString());
    }
    k.powod = o.contains(u"reasonHex") ? QByteArray::fromHex(o[u"reasonHex"].toString().toLatin1())
                                       : o[u"reason"].toString(u"Service Unavailable"_qs).toUtf8();
    k.logowanie = OdpowiedzStrony(o, u"login"_qs);
    k.lista = OdpowiedzStrony(o, u"calls"_qs);
    k.wylogowanie = OdpowiedzStrony(o, u"logoff"_qs);
    return k;
}

} // namespace

QList<TFakeKonto> WczytajFixture(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open fixture " + plik.toStdString());
    QJsonParseError blad;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &blad);
    if (doc.isNull())
        throw std::runtime_error("fixture: " + blad.errorString().toStdString());
    QList<TFakeKonto> konta;
    for (const auto &k : doc.object()[u"accounts"].toArray())
        konta.append(Konto(k.toObject()));
    return konta;
}
