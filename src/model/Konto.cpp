#include "model/Konto.h"

#include "model/Wartosci.h"
#include "model/Xml.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Wymaz.h"

QString KodujTekst(const QString &tekst)
{
    static constexpr char gCyfry[] = "0123456789ABCDEF";
    const QByteArray bajty = KodujCp1250(tekst);
    QString wynik;
    wynik.reserve(bajty.size() * 2);
    for (char c : bajty) {
        const auto b = static_cast<unsigned char>(255 - static_cast<unsigned char>(c));
        wynik += QLatin1Char(gCyfry[b >> 4]);
        wynik += QLatin1Char(gCyfry[b & 15]);
    }
    return wynik;
}

namespace {

// A character that is no hex digit counts as 0: such texts are never written.
int CyfraHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 0;
}

} // namespace

QString DekodujTekst(const QString &tekst)
{
    const qsizetype n = tekst.size() / 2;
    QByteArray bajty(n, Qt::Uninitialized);
    for (qsizetype k = 0; k < n; ++k) {
        const int v = CyfraHex(tekst.at(2 * k)) * 16 + CyfraHex(tekst.at(2 * k + 1));
        bajty[k] = char(255 - v);
    }
    QString wynik = DekodujCp1250(bajty);
    // The plain bytes of a password must not stay behind in freed memory.
    Wymaz(bajty);
    return wynik;
}

QString NazwaKonta(const TKonto &konto)
{
    for (QChar c : konto.Nazwa)
        if (c.unicode() > 32)
            return konto.Nazwa;
    return konto.Betamax + QStringLiteral(" (") + DekodujTekst(konto.login) + u')';
}

void KontoDoXml(pugi::xml_node element, const TKonto &konto)
{
    DodajElement(element, "Nazwa", konto.Nazwa);
    DodajElement(element, "Betamax", konto.Betamax);
    DodajElement(element, "login", konto.login);
    DodajElement(element, "pass", konto.pass);
    DodajElement(element, "Wybrane", TekstBool(konto.Wybrane));
}

bool KontoZXml(const pugi::xml_node &element, TKonto &konto)
{
    konto = TKonto{};
    konto.Wybrane = false;
    konto.Nazwa = WartoscTekst(TekstElementu(element, "Nazwa"));
    for (auto [nazwa, pole] :
         {std::pair{"Betamax", &konto.Betamax}, std::pair{"login", &konto.login}, std::pair{"pass", &konto.pass}}) {
        if (!element.child(nazwa))
            return false;
        *pole = WartoscTekst(TekstElementu(element, nazwa));
    }
    konto.Wybrane = element.child("Wybrane") ? WartoscBool(TekstElementu(element, "Wybrane")) : true;
    return true;
}
