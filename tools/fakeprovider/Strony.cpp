#include "Strony.h"

#include "model/ini/Cp1250.h"

namespace {

QByteArray Html(const QString &tresc)
{
    return KodujCp1250(u"<html><head><title>My Account</title></head><body>\r\n"_qs + tresc
                       + u"\r\n</body></html>\r\n"_qs);
}

QString Wiersz(const QStringList &komorki)
{
    QString w = u"<tr>"_qs;
    for (qsizetype i = 0; i < komorki.size(); ++i) {
        if (i > 0)
            w += u"<td>&nbsp;</td>"_qs;
        w += u"<td>"_qs + komorki[i] + u"</td>"_qs;
    }
    return w + u"</tr>\r\n"_qs;
}

} // namespace

QByteArray StronaPowitalna(const TFakeKonto &konto)
{
    return Html(u"<p>Welcome, "_qs + konto.login + u".</p><a href=\"calls.php\">Calls</a>"_qs);
}

QByteArray StronaZlegoHasla(const TFakeKonto &konto)
{
    return Html(u"<p class=\"error\">"_qs + konto.tekstZlegoHasla + u"</p>"_qs);
}

QByteArray StronaListy(const TFakeKonto &konto)
{
    if (konto.maStrone)
        return konto.strona;
    QString t;
    if (konto.maSaldo)
        t += u"<div class=\"saldo\">Your balance: <span id=\"balanceid\">&euro;&nbsp;"_qs + konto.saldo
             + u"</span></div>\r\n"_qs;
    if (konto.maDni)
        t += u"<div class=\"free\">Free calls for another <b>"_qs + konto.dni + u"</b> days</div>\r\n"_qs;
    t += u"<div width=\"100%\" class=\"calls\">\r\n"
         "<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">\r\n"_qs;
    t += Wiersz({u"Date"_qs, u"Time"_qs, u"Number"_qs, u"Duration"_qs, u"Cost"_qs});
    for (const auto &r : konto.rozmowy)
        t += Wiersz({r.data, r.czas, r.numer, r.czasTrw, u"&euro;&nbsp;"_qs + r.koszt});
    t += u"</table>\r\n</div>"_qs;
    return Html(t);
}

QByteArray StronaWylogowania() { return Html(u"<p>You have been logged off.</p>"_qs); }

QByteArray StronaLogowania()
{
    return Html(u"<form method=\"post\" action=\"index.php\"><input name=\"username\">"
                "<input name=\"password\" type=\"password\"></form>"_qs);
}

QList<TFakeRozmowa> RozmowyKonferencyjne(int ile, QDate dzien, const QString &czesc)
{
    // Long enough for 100 numbers of "+9", short enough for 184,000 rows to stay within
    // the client's 64 MiB body cap.
    constexpr qsizetype dlugosc = 200;
    QString numer;
    while (numer.size() + czesc.size() <= dlugosc)
        numer += czesc;
    const QString data = dzien.toString(u"yy-MM-dd"_qs);
    QList<TFakeRozmowa> rozmowy;
    rozmowy.reserve(ile);
    for (int i = 0; i < ile; ++i) {
        const int s = i % 86400;
        rozmowy.append({data,
                        u"%1:%2:%3"_qs.arg(s / 3600, 2, 10, QLatin1Char('0'))
                            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(s % 60, 2, 10, QLatin1Char('0')),
                        numer, u"00:01:00"_qs, u"0.00"_qs});
    }
    return rozmowy;
}
