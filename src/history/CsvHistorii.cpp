/*
 * Turns history readings and monthly summaries into CSV bytes. Both exporters build a heading, add
 * one joined line per record and encode the whole text at the end. Free text passes through Pole,
 * so a separator or line break inside a name cannot shift the columns; numbers and amounts are
 * joined as they are.
 */
#include "history/CsvHistorii.h"

#include "model/ini/Liczby.h"

namespace {

// A text a spreadsheet would take for a formula ("=cmd|...", "+48...", "@SUM") starts with
// ' so it stays text; then in quotes when it holds the separator, a quote or a line break.
QString Pole(const QString &tekst)
{
    QString w = tekst;
    if (!w.isEmpty() && QStringView(u"=+-@").contains(w.front()))
        w.prepend(u'\'');
    if (!w.contains(u';') && !w.contains(u'"') && !w.contains(u'\n') && !w.contains(u'\r'))
        return w;
    // The apostrophe is already in place, so it lands inside the quotes: =a;"b" becomes
    // "'=a;""b""".
    return u'"' + w.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString Liczba(const std::optional<std::int32_t> &v) { return v ? QString::number(*v) : QString(); }

// A missing amount gives an empty field, which keeps it distinct from a real zero.
QString Kwota(const std::optional<std::int32_t> &v, const QLocale &lok) { return v ? TekstKwoty(*v, lok) : QString(); }

} // namespace

QByteArray CsvOdczytow(const QVector<TOdczyt> &odczyty, const QLocale &lok)
{
    QString tekst = QStringLiteral("czas;nazwa;saldo;dni;sek_pozostalo;sek_7dni;koszt_7dni;blad\r\n");
    for (const TOdczyt &o : odczyty) {
        // The order must match the heading above, since fields are tied to their columns by
        // position alone.
        const QStringList pola{o.Czas.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                               Pole(o.Nazwa),
                               Kwota(o.Saldo, lok),
                               Liczba(o.Dni),
                               Liczba(o.SekPozostalo),
                               Liczba(o.Sek7Dni),
                               Kwota(o.Koszt7Dni, lok),
                               Pole(o.Blad.value_or(QString()))};
        tekst += pola.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}

QByteArray CsvZestawienia(const QVector<TMiesiac> &miesiace, const QLocale &lok)
{
    QStringList naglowek{QStringLiteral("miesiac"), QStringLiteral("rozmowy"), QStringLiteral("sek"),
                         QStringLiteral("koszt"), QStringLiteral("sek_darmowe")};
    for (int i = 1; i <= NumerowMiesiaca; ++i)
        naglowek << QStringLiteral("numer_%1").arg(i) << QStringLiteral("sek_%1").arg(i);
    QString tekst = naglowek.join(u';') + QStringLiteral("\r\n");
    for (const TMiesiac &m : miesiace) {
        QStringList pola{m.Miesiac.toString(QStringLiteral("yyyy-MM")), QString::number(m.Rozmow),
                         QString::number(m.Sek), TekstKwoty(m.Koszt, lok), QString::number(m.SekDarmowe)};
        // A month with fewer numbers is padded with empty pairs, so each line has as many fields
        // as the heading: with two numbers, the third pair onwards stays blank.
        for (int i = 0; i < NumerowMiesiaca; ++i)
            if (i < m.Najdluzsze.size())
                pola << Pole(m.Najdluzsze[i].Numer) << QString::number(m.Najdluzsze[i].Sek);
            else
                pola << QString() << QString();
        tekst += pola.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}
