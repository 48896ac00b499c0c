/*
 * Finds the address of the update file and judges the content of that file once it has been
 * downloaded. The server comes from the environment or else from the settings file, and
 * AdresPlikuWersji completes it to a full address. OcenPlikWersji decodes the bytes, splits them
 * into lines and compares the versions; the download itself happens elsewhere.
 */
#include "provider/NowaWersjaPlik.h"

#include "model/ini/Cp1250.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"

QString SerwerAktualizacji()
{
    QString zmienna = qEnvironmentVariable("KESTROVA_UPDATE_URL").trimmed();
    if (!zmienna.isEmpty())
        return zmienna;
    return TIniPlik(PlikUstawien()).CzytajTekst(SekcjaAktualizacji, KluczSerwera);
}

void UzupelnijUstawieniaAktualizacji(TIniPlik &ini)
{
    if (!ini.KluczIstnieje(SekcjaAktualizacji, KluczSerwera))
        ini.ZapiszTekst(SekcjaAktualizacji, KluczSerwera, QString());
}

QString AdresPlikuWersji()
{
    QString serwer = SerwerAktualizacji().trimmed();
    // The fixed path brings its own slash. A setting of slashes alone ends up empty and counts as
    // no server.
    while (serwer.endsWith(u'/'))
        serwer.chop(1);
    if (serwer.isEmpty())
        return {};
    if (!serwer.contains(QStringLiteral("://")))
        serwer.prepend(QStringLiteral("http://"));
    return serwer + SciezkaPlikuWersji;
}

QStringList LinieTekstu(const QString &tekst)
{
    QStringList linie;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linie.append(tekst.mid(poczatek, i - poczatek));
        // Takes CR LF as one break; otherwise the LF would add an empty line.
        if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < tekst.size())
        linie.append(tekst.mid(poczatek));
    return linie;
}

TPlikWersji OcenPlikWersji(const QByteArray &tresc, const QString &biezaca)
{
    TPlikWersji wynik;
    const QStringList linie = LinieTekstu(DekodujCp1250(tresc));
    if (linie.size() < 3 || linie[0].toUpper() != QStringLiteral("KESTROVA"))
        return wynik;
    wynik.Adres = linie[2];
    wynik.Wynik = QString::compare(linie[1], biezaca, Qt::CaseSensitive) > 0 ? wsNowsza : wsAktualna;
    return wynik;
}

bool AdresWww(const QString &adres)
{
    return adres.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
           || adres.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}
