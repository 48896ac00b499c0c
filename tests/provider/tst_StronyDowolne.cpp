// Both page readers on arbitrary input: they must neither fail nor crash, and what
// they read must still be well formed.

#include "model/ini/Cp1250.h"
#include "model/ini/Liczby.h"
#include "provider/ListaRozmow.h"
#include "provider/StronaKonta.h"
#include "provider/TekstStrony.h"
#include "support/StronaRozmow.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

namespace {

// Losowy picks entries 0, 6, 7, 26 and 27 by position: the table's opening tag, then the balance
// and days markers, plain and with an entity. Add new entries at the end, or change those numbers
// too.
const QStringList gKawalki = {
    "<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">",
    "</table>",
    "</td></tr>",
    "</td>",
    "<td>",
    "<tr>",
    "<span id=\"balanceid\">",
    "<div width=\"100%\"",
    "&nbsp;",
    "&NBSP;",
    "&nbsp",
    "<",
    ">",
    "<b",
    "-",
    ",",
    ".",
    ":",
    " ",
    "\t",
    QString(1, QChar(0)),
    "07-03-15",
    "14:05:09",
    "00:01:30",
    "0.29",
    "FREE!",
    "<span&nbsp;id=\"balanceid\">",
    "<div&NBSP;width=\"100%\"",
    "3&nbsp;",
    "<td>&nbsp;</td>",
    "&Nbsp;</td></tr>",
    "2147483648",
    "99999999999999999999",
    "12",
    "7",
    "x",
    "\u20ac",
    "\n",
};

QString Kawalek(QRandomGenerator &los)
{
    // One piece in four is a random UTF-16 unit, which may be half of a surrogate pair.
    if (los.bounded(4) == 0)
        return QChar(char16_t(los.bounded(0x10000)));
    return gKawalki[los.bounded(gKawalki.size())];
}

// Fragments at random, or rows of cells made of them, so that some rows read.
QString Losowy(QRandomGenerator &los)
{
    QString s;
    if (los.bounded(2) == 0) {
        for (int i = los.bounded(300); i > 0; --i)
            s += Kawalek(los);
        return s;
    }
    // The order matters: 0 and 1 are dates, 2 and 3 times, 4 a duration; `wlasciwa` below indexes
    // them.
    static const QStringList komorki = {"07-03-15", "2007-3-15",      "14:05:09", "1:02",           "00:01:30", "0,29",
                                        "FREE!",    "<b>0048 22</b>", "&nbsp;",   "&NBSP;12&nbsp;", "",         "-1"};
    s = gKawalki[0];
    for (int w = los.bounded(30); w > 0; --w) {
        // Mostly the right kind of text in the date, time and duration cells.
        const int ile = los.bounded(12);
        for (int k = ile; k > 0; --k) {
            const int nr = ile - k + 1;
            // Cell 1 gets a date, cell 3 a time and cell 7 a duration; -1 leaves the other cells
            // to chance. With ile = 8 the duration comes at k = 2.
            const int wlasciwa = nr == 1 ? los.bounded(2) : nr == 3 ? 2 + los.bounded(2) : nr == 7 ? 4 : -1;
            s += los.bounded(3) ? QStringLiteral("<td>") : Kawalek(los);
            // Even a cell with a right kind gets a random text one time in four.
            s += komorki[wlasciwa >= 0 && los.bounded(4) ? wlasciwa : los.bounded(komorki.size())];
            if (los.bounded(8) == 0)
                s += Kawalek(los);
            s += k > 1 ? QStringLiteral("</td>") : QStringLiteral("</td></tr>");
        }
    }
    // One time in eight the closing tag is not added, to reach the case of a table without an end.
    if (los.bounded(8))
        s += QStringLiteral("</table>");
    if (los.bounded(2)) {
        s += gKawalki[los.bounded(2) ? 6 : 26];
        for (int i = los.bounded(20); i > 0; --i)
            s += Kawalek(los);
        s += gKawalki[los.bounded(2) ? 7 : 27];
        for (int i = los.bounded(5); i > 0; --i)
            s += Kawalek(los);
    }
    return s;
}

// A page with characters deleted, doubled or replaced at random places.
QString Zepsuty(QRandomGenerator &los, QString s)
{
    const int ile = 1 + los.bounded(20);
    for (int i = 0; i < ile && !s.isEmpty(); ++i) {
        // Drawn anew each round, as the length changes; the loop stops at an empty page because
        // there is no position left to draw.
        const int p = los.bounded(int(s.size()));
        switch (los.bounded(3)) {
        case 0:
            s.remove(p, 1 + los.bounded(10));
            break;
        case 1:
            s.insert(p, s.mid(p, 1 + los.bounded(30)));
            break;
        default:
            s[p] = QChar(char16_t(los.bounded(128)));
            break;
        }
    }
    return s;
}

// The table cut out and its blank entities replaced before any row is read.
TPolKonta ListaWprost(const QString &strona)
{
    // A plain second way to the same list, compared with CzytajListeRozmow in CzytajJedna. A
    // missing opening tag or missing end gives an empty list.
    TPolKonta lista;
    const QString znacznik = gKawalki[0];
    const qsizetype p = strona.indexOf(znacznik);
    if (p < 0)
        return lista;
    QString tabela = strona.mid(p + znacznik.size());
    const qsizetype k = tabela.indexOf(QStringLiteral("</table>"));
    if (k < 0)
        return lista;
    // Replaced only after the cut, so an entity inside the table's opening tag does not make it
    // match.
    tabela = tabela.left(k).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
    QStringView t = tabela;
    // Each call takes a row off the front of `t`, which looks into `tabela`, and adds what it read
    // to `lista`; false ends the reading.
    while (!t.isEmpty() && CzytajWiersz(t, lista)) {
    }
    return lista;
}

// The balance and the days read from the page with its blank entities replaced first.
std::pair<int, int> StanWprost(const QString &strona)
{
    // Here the whole page is replaced before the search, unlike in ListaWprost, because both
    // markers contain a blank that may be written as an entity.
    const QString tekst = QString(strona).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
    const QString saldo = QStringLiteral("<span id=\"balanceid\">");
    const qsizetype p = tekst.indexOf(saldo);
    if (p < 0)
        return {0, 0};
    QStringView reszta = QStringView(tekst).mid(p + saldo.size());
    // The cut also moves `reszta` past the balance, so the days marker is searched for only after
    // it.
    const auto grosze = GroszeZTekstu(WytnijLiczbe(reszta, 1, true));
    if (!grosze)
        return {0, 0};
    const qsizetype k = reszta.indexOf(QStringLiteral("<div width=\"100%\""));
    if (k < 0)
        return {*grosze, 0};
    // Ends just after the marker's opening bracket, so nothing later on the page can be taken for
    // the days.
    QStringView dni = reszta.left(k + 1);
    const auto d = LiczbaInt32(WytnijLiczbe(dni, 1, false));
    return {*grosze, d && *d >= 0 ? *d : 0};
}

void SprawdzListe(const TPolKonta &lista)
{
    // A failed QVERIFY leaves only this function; CzytajWszystkie asks afterwards whether anything
    // failed.
    for (const TPolaczenie &p : lista) {
        QVERIFY(p.Numer.size() <= 255);
        QVERIFY(!p.Numer.contains(u'<') && !p.Numer.contains(u'>'));
        QVERIFY(p.Numer.isEmpty() || (p.Numer.front().unicode() > 32 && p.Numer.back().unicode() > 32));
        QVERIFY(p.CzasTrw >= 0 && p.CzasTrw < 86400);
        QVERIFY(p.Koszt >= 0);
        // Finiteness is tested first, so that a NaN or an infinity never reaches the conversion.
        QVERIFY(std::isfinite(p.Data) && DataCzasDoQt(p.Data).isValid());
    }
}

void CzytajJedna(const QString &strona)
{
    TPolKonta lista;
    CzytajListeRozmow(lista, strona);
    SprawdzListe(lista);
    QCOMPARE(lista, ListaWprost(strona));
    TKontoSts sts;
    CzytajStanKonta(&sts, strona);
    QCOMPARE(std::pair(sts.ileKasyLeft, sts.ileDaysLeft), StanWprost(strona));
}

// Reads every input; stops at the first that breaks a rule and names it.
template <typename F> void CzytajWszystkie(int ile, F dajStrone)
{
    for (int i = 0; i < ile; ++i) {
        const QString strona = dajStrone();
        CzytajJedna(strona);
        // A failed check returns from its own helper and not from this loop, so the loop has to
        // ask. The page goes into the message, cut to 2000 characters.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("input %1: %2").arg(i).arg(strona.left(2000))));
    }
}

} // namespace

// Each test feeds pages of one kind to both readers. The generators have fixed seeds, so a failing
// input number leads to the same page on the next run.
class TestStronyDowolne : public QObject {
    Q_OBJECT

private slots:
    void losoweKawalki()
    {
        QRandomGenerator los(1250);
        CzytajWszystkie(5000, [&] { return Losowy(los); });
    }

    void losoweBajty()
    {
        QRandomGenerator los(1251);
        CzytajWszystkie(2000, [&] {
            QByteArray b(los.bounded(2000), Qt::Uninitialized);
            for (char &c : b)
                c = char(los.bounded(256));
            return DekodujCp1250(b);
        });
    }

    void zepsuteStrony()
    {
        QRandomGenerator los(1252);
        const QString strona = StronaRozmow(WierszePrzykladowe(20));
        // Zepsuty takes its page by value, so damage does not add up from one input to the next.
        CzytajWszystkie(2000, [&] { return Zepsuty(los, strona); });
    }

    void uciete()
    {
        // Cut anywhere, the table is either whole or missing its end.
        const QString strona = StronaRozmow(WierszePrzykladowe(10));
        TPolKonta pelna;
        CzytajListeRozmow(pelna, strona);
        QCOMPARE(pelna.size(), 10);
        // 8 is the length of the closing tag: a cut of at least this many characters holds the
        // whole table.
        const qsizetype koniecTabeli = strona.indexOf("</table>") + 8;
        for (qsizetype n = 0; n <= strona.size(); ++n) {
            const QString czesc = strona.left(n);
            TPolKonta lista;
            CzytajListeRozmow(lista, czesc);
            QCOMPARE(lista.size(), n < koniecTabeli ? 0 : 10);
            TKontoSts sts;
            CzytajStanKonta(&sts, czesc);
            // The days count only when their marker follows, so a cut inside 27 gives 0 and never
            // 2. The balance is not held to fixed values, as it is read even when the text ends
            // within it.
            QVERIFY(sts.ileDaysLeft == 0 || sts.ileDaysLeft == 27);
        }
    }
};

QTEST_GUILESS_MAIN(TestStronyDowolne)
#include "tst_StronyDowolne.moc"
