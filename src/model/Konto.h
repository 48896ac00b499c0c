#pragma once

#include <QString>
#include <QVector>
#include <pugixml.hpp>

// One prepaid account. login and pass are always held scrambled (KodujTekst).
struct TKonto {
    QString Nazwa;
    QString login;
    QString pass;
    QString Betamax;
    bool Wybrane = true;
    // The key its password is under in the system keyring, empty when it is not
    // there. Never stored: it lets the entry follow a renamed account.
    QString KluczPortfela = {};

    friend bool operator==(const TKonto &, const TKonto &) = default;
};

using TKonta = QVector<TKonto>;

// Scrambled form: per CP1250 byte, the upper-case hex of its complement.
QString KodujTekst(const QString &tekst);
QString DekodujTekst(const QString &tekst);

QString NazwaKonta(const TKonto &konto);

void KontoDoXml(pugi::xml_node element, const TKonto &konto);
bool KontoZXml(const pugi::xml_node &element, TKonto &konto);
