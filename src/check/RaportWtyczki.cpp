/*
 * Puts a check into the form a monitoring system reads. RaportWtyczki joins the state word, the
 * summary and the performance data into the first line and appends the text report. The bar
 * separates these parts, so it is replaced in the summary, the labels and the long output before
 * they are put together. The state follows the exit status passed in, which can be higher than
 * what the accounts alone would give.
 */
#include "check/RaportWtyczki.h"

#include "check/RaportTekst.h"
#include "model/Liczebnik.h"

#include <QCoreApplication>

namespace {

// A bar would start the performance data in the middle of a text.
QString BezKreski(QString tekst) { return tekst.replace(u'|', u'¦'); }

// Labels are quoted: a quote or an equals sign inside one would end it.
QString Etykieta(const TKonto &konto, const char *co)
{
    QString nazwa = NazwaKonta(konto);
    // The account O'Neil=2 gets the label 'O_Neil_2 saldo'. Blanks may stay, because the quotes
    // hold the label together.
    for (const QChar znak : {u'\'', u'=', u'|'})
        nazwa.replace(znak, u'_');
    return u'\'' + nazwa + u' ' + QLatin1String(co) + u'\'';
}

// Euro with a dot and two decimals whatever the locale.
QString Euro(std::int32_t centy)
{
    // Widened before the sign is turned, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const qlonglong c = centy;
    const qlonglong bez = c < 0 ? -c : c;
    // The sign is written apart, as whole euros lose it below one: -5 cents has 0 euros and must
    // come out as -0.05.
    return QStringLiteral("%1%2.%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(bez / 100)
        .arg(bez % 100, 2, 10, QLatin1Char('0'));
}

QString DaneWydajnosci(const TWynikSprawdzenia &wynik, const QVector<qsizetype> &zakres)
{
    const TKonf &konf = wynik.Dane.Konf();
    // A limit that is switched off leaves its field empty, while the semicolons stay so that the
    // later fields keep their positions.
    const QString progEuro = konf.OstrzMinEuro ? Euro(konf.OstrzMinEuroWart) : QString();
    const QString progDni = konf.OstrzMinDni ? QString::number(konf.OstrzMinDniWart) : QString();
    QStringList dane;
    for (const qsizetype i : zakres) {
        const TKonto &konto = wynik.Dane.Konto(i);
        const TKontoSts &sts = wynik.Dane.Sts(i);
        // "U": an account without figures has no value, not a zero.
        const bool ok = sts.CzytSts == csOdczytano;
        const auto wartosc = [&](const QString &w) { return ok ? w : QStringLiteral("U"); };
        dane << Etykieta(konto, "saldo") + u'=' + wartosc(Euro(sts.ileKasyLeft)) + u';' + progEuro
                    + QStringLiteral(";;");
        dane << Etykieta(konto, "dni") + u'=' + wartosc(QString::number(sts.ileDaysLeft)) + u';' + progDni
                    + QStringLiteral(";;");
        // Whole minutes, rounded down: 119 seconds give 1. The fields after the value are warning,
        // critical, minimum and maximum, the first two left empty.
        dane << Etykieta(konto, "minuty") + u'=' + wartosc(QString::number(sts.ileSecLeft / 60))
                    + QStringLiteral(";;;0;300");
    }
    return dane.join(u' ');
}

QString Podsumowanie(const TWynikSprawdzenia *wynik, const QVector<qsizetype> &zakres, int kod,
                     const QStringList &bledy)
{
    // When the check itself failed, its first error line goes before the accounts' reasons, even
    // if a result exists.
    if (kod >= 3 || !wynik)
        return bledy.isEmpty() ? QCoreApplication::translate("RaportWtyczki", "sprawdzenie nie mogło się odbyć")
                               : bledy.constFirst();
    if (kod == 0) {
        const int n = int(zakres.size());
        // Polish needs three forms: 1 konto, 2 to 4 konta, otherwise kont. The last digit decides,
        // except for 12 to 14: 22 takes konta, but 12 and 21 take kont.
        QString polski = QStringLiteral("%1 kont w porządku").arg(n);
        if (n == 1)
            polski = QStringLiteral("1 konto w porządku");
        else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            polski = QStringLiteral("%1 konta w porządku").arg(n);
        return Liczebnik("RaportWtyczki", QT_TRANSLATE_N_NOOP("RaportWtyczki", "%n kont w porządku"), n, polski);
    }
    QStringList powody;
    for (const qsizetype i : zakres)
        if (const QString powod = PowodKonta(*wynik, i); !powod.isEmpty())
            powody << NazwaKonta(wynik->Dane.Konto(i)) + QStringLiteral(": ") + powod;
    return powody.join(QStringLiteral("; "));
}

const char *Stan(int kod)
{
    switch (kod) {
    case 0:
        return "OK";
    case 1:
        return "WARNING";
    case 2:
        return "CRITICAL";
    default:
        return "UNKNOWN";
    }
}

} // namespace

QString RaportWtyczki(const TWynikSprawdzenia *wynik, const QVector<qsizetype> &zakres, int kod,
                      const QStringList &bledy)
{
    // Both values go into a single arg call, so a "%2" inside an account name or a server text is
    // not taken for a placeholder, as it could be with chained calls.
    QString linia = QStringLiteral("KESTROVA %1 - %2")
                        .arg(QLatin1String(Stan(kod)), BezKreski(Podsumowanie(wynik, zakres, kod, bledy)));
    // Done before the performance data and the long output are added: a line break left in the
    // summary would end the status line early and push the data off it.
    linia.replace(u'\n', u' ');
    if (!wynik)
        return linia + u'\n';
    if (const QString dane = DaneWydajnosci(*wynik, zakres); !dane.isEmpty())
        linia += QStringLiteral(" | ") + dane;
    // The long output may carry performance data after a bar too, so bars in names or error texts
    // are replaced here as well.
    return linia + u'\n' + BezKreski(RaportTekstowy(*wynik));
}
