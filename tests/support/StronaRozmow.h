#pragma once

// Builds call list pages in the provider's layout, for the tests and the benchmarks.

#include <QString>
#include <QStringList>

struct TWierszStrony {
    QString data, godzina, numer, czas, koszt;
};

// One table row: nine cells, the unused ones holding a blank entity, ended by "</td></tr>".
inline QString WierszStrony(const TWierszStrony &w)
{
    return QStringLiteral("\n<tr class=\"rowodd\"><td class=\"d\">%1</td><td>&nbsp;</td><td>%2</td>"
                          "<td>&nbsp;</td><td><b>%3</b></td><td>&nbsp;</td><td align=\"right\">%4</td>"
                          "<td>&nbsp;</td><td align=\"right\">%5&nbsp;&euro;</td></tr>")
        .arg(w.data, w.godzina, w.numer, w.czas, w.koszt);
}

// A whole page: the balance, the call table with its heading row, then the free days.
inline QString StronaRozmow(const QStringList &wiersze, const QString &saldo = QStringLiteral("12.34"),
                            const QString &dni = QStringLiteral("27"))
{
    QString s = QStringLiteral("<html><head><title>Calls</title></head><body>\n"
                               "<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">\n"
                               "<tr class=\"head\"><td>Date</td><td>&nbsp;</td><td>Time</td><td>&nbsp;</td>"
                               "<td>Number</td><td>&nbsp;</td><td>Duration</td><td>&nbsp;</td><td>Cost</td></tr>");
    for (const QString &w : wiersze)
        s += w;
    s += QStringLiteral("\n</table>\n<p>Balance: <span id=\"balanceid\">&euro;&nbsp;%1</span></p>\n"
                        "<p>Free calls for <b>%2</b> more days.</p><div width=\"100%\" class=\"foot\">"
                        "&copy; 2007</div></body></html>\n")
             .arg(saldo, dni);
    return s;
}

// Rows with varied but valid fields, the same for every run.
inline QStringList WierszePrzykladowe(int ile)
{
    QStringList w;
    w.reserve(ile);
    for (int i = 0; i < ile; ++i) {
        const int s = (i * 7919) % 86400;
        w << WierszStrony(
            {QStringLiteral("%1-%2-%3")
                 .arg(7 + i % 10, 2, 10, QLatin1Char('0'))
                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1:%2:%3")
                 .arg(s / 3600, 2, 10, QLatin1Char('0'))
                 .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(s % 60, 2, 10, QLatin1Char('0')),
             QStringLiteral("0048%1").arg(100000000 + i * 37),
             QStringLiteral("00:%1:%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i * 13 % 60, 2, 10, QLatin1Char('0')),
             i % 3 ? QStringLiteral("0.%1").arg(i % 100, 2, 10, QLatin1Char('0')) : QStringLiteral("FREE!")});
    }
    return w;
}
