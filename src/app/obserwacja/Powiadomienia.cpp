/*
 * Turns the result of a cycle into notification texts. Powiadomienia compares the states of the
 * selected accounts with those before the cycle, and NoweStany writes a line for a state that has
 * just begun; a state that merely lasts stays silent. Server text passes through TekstSerwera
 * first and BezZnacznikow last, so the cut is made on plain characters and cannot split an escape
 * such as "&amp;".
 */
#include "app/obserwacja/Powiadomienia.h"

#include "analysis/CzasTekst.h"
#include "model/Hasla.h"
#include "model/Liczebnik.h"
#include "model/Sterujace.h"
#include "model/ini/Liczby.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// A server's text as a notification shows it: one line of the body, not a page of it.
QString TekstSerwera(const QString &tekst)
{
    QString t = ZastapSterujace(tekst);
    // The ellipsis counts towards the limit: 201 characters become 199 and the ellipsis, 200 in
    // all, or 199 in all when a surrogate half is dropped at the cut.
    if (t.size() > NajdluzszyTekstSerwera) {
        t.truncate(NajdluzszyTekstSerwera - 1);
        // Never half of a surrogate pair at the cut.
        if (t.back().isHighSurrogate())
            t.chop(1);
        t += u'…';
    }
    return t;
}

// The body is markup to the notification server: what the program and the server wrote
// is shown as text, never as a link or an image.
QString BezZnacznikow(const QString &tekst)
{
    // The ampersand goes first; done later, it would turn a fresh "&lt;" into "&amp;lt;".
    return QString(tekst)
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// The Polish plural for 2-4, 22-24, ... but not 12-14.
bool LiczbaMnogaKilka(std::int64_t n)
{
    n = std::llabs(n);
    // 22 passes, as its last digit is 2 and 22 lies outside 12-14; 12 and 112 both leave 12 as the
    // remainder of 100 and fail.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

QString TekstMinut(const TKontoSts &sts)
{
    QString t = QCoreApplication::translate("Powiadomienia", "Wykorzystano darmowe minuty");
    // Finds the first day that gives back at least a whole minute: 59 seconds divide to 0 and are
    // passed over. Index 0 stands for the day after the reading, hence i + 1 in the date. With no
    // such day the sentence ends without a date.
    for (int i = 0; i < int(sts.SekNaDzien.size()); ++i) {
        const std::int32_t minuty = sts.SekNaDzien[i] / 60;
        if (minuty > 0)
            return t + QCoreApplication::translate("Powiadomienia", ", pierwsze wrócą ") + NazwaDniaNaEkranie(sts, i)
                   + u' ' + FormatujDataCzas(FormatData.toString(), DodajDni(sts.DataOdczytu, i + 1))
                   + QStringLiteral(": ") + QString::number(minuty) + QStringLiteral(" min");
    }
    return t;
}

// The lines for the states new since the previous reading.
QStringList NoweStany(const TKontoSts &sts, const TStanyKonta &teraz, const TStanyKonta &przed, const TKonf &konf)
{
    QStringList linie;
    if (teraz.Blad && !przed.Blad)
        linie << QCoreApplication::translate("Powiadomienia", "Nie udało się odczytać konta: ")
                     + TekstSerwera(sts.BladTxt);
    if (teraz.Kasa && !przed.Kasa)
        linie << QCoreApplication::translate("Powiadomienia", "Niskie saldo: € ") + TekstKwoty(sts.ileKasyLeft)
                     + QCoreApplication::translate("Powiadomienia", " (próg € ") + TekstKwoty(konf.OstrzMinEuroWart)
                     + u')';
    if (teraz.Dni && !przed.Dni)
        linie << TekstDniDarmowych(sts.ileDaysLeft);
    if (teraz.Minuty && !przed.Minuty)
        linie << TekstMinut(sts);
    return linie;
}

QString TytulZbiorczy(qsizetype n)
{
    // The verb changes along with the noun: 4 gives "4 konta wymagają uwagi", 5 gives "5 kont
    // wymaga uwagi".
    const QString polski =
        QStringLiteral("Kestrova: ") + QString::number(n)
        + (LiczbaMnogaKilka(n) ? QStringLiteral(" konta wymagają uwagi") : QStringLiteral(" kont wymaga uwagi"));
    return Liczebnik("Powiadomienia", QT_TRANSLATE_N_NOOP("Powiadomienia", "Kestrova: %n kont wymaga uwagi"), int(n),
                     polski);
}

} // namespace

QString TekstDniDarmowych(std::int32_t dni)
{
    // Three Polish forms: 1 has its own sentence, 3 takes "Zostały", and 0, 5 or 12 take
    // "Zostało".
    const QString n = QString::number(dni);
    const QString polski = dni == 1 ? QStringLiteral("Został 1 dzień darmowych rozmów")
                           : LiczbaMnogaKilka(dni)
                               ? QStringLiteral("Zostały ") + n + QStringLiteral(" dni darmowych rozmów")
                               : QStringLiteral("Zostało ") + n + QStringLiteral(" dni darmowych rozmów");
    return Liczebnik("Powiadomienia", QT_TRANSLATE_N_NOOP("Powiadomienia", "Zostało %n dni darmowych rozmów"), dni,
                     polski);
}

QVector<TPowiadomienie> Powiadomienia(const TKonta &konta, const TKontaSts &sts, const QVector<TStanyKonta> &przed,
                                      const TKonf &konf)
{
    QVector<TPowiadomienie> wynik;
    // Stops at the shorter of the two lists. An account with no entry in przed gets a default
    // TStanyKonta from value().
    for (qsizetype i = 0; i < konta.size() && i < sts.size(); ++i) {
        if (!konta[i].Wybrane)
            continue;
        const QStringList linie = NoweStany(sts[i], StanyKonta(sts[i], konf), przed.value(i), konf);
        if (!linie.isEmpty())
            wynik << TPowiadomienie{NazwaKonta(konta[i]), linie.join(u'\n'), KluczKonta(konta[i])};
    }
    // With four accounts the four bodies become four lines of one, an account's own lines joined
    // by "; ". The right-hand side is built before the assignment, so the count and the first
    // account still come from the old list. Escaping waits until after this, as the account names
    // have now moved from the titles into the body.
    if (wynik.size() > NajwiecejPowiadomien) {
        QStringList linie;
        for (const TPowiadomienie &p : wynik)
            linie << p.Tytul + QStringLiteral(": ") + QString(p.Tresc).replace(u'\n', QStringLiteral("; "));
        wynik = {TPowiadomienie{TytulZbiorczy(wynik.size()), linie.join(u'\n'), wynik.first().Konto}};
    }
    // The summary is plain text to the server; only the body is read as markup.
    for (TPowiadomienie &p : wynik)
        p.Tresc = BezZnacznikow(p.Tresc);
    return wynik;
}

TPowiadomienie PowiadomienieOBledach(const QStringList &bledy)
{
    QStringList linie;
    // Cut one by one before joining, so a long error cannot push out the ones after it.
    for (const QString &b : bledy)
        linie << TekstSerwera(b);
    return {QCoreApplication::translate("Powiadomienia", "Kestrova: błąd przy odczycie"),
            BezZnacznikow(linie.join(u'\n')),
            {}};
}
