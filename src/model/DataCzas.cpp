#include "model/DataCzas.h"

#include "model/Zegar.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr qint64 gMsNaDzien = 86400000;

QDate Poczatek() { return QDate(1899, 12, 30); }

// Separators of the locale, taken from its short formats; the last locale's are
// kept, since the analysis formats thousands of date-times in one go.
struct TSeparatory {
    QLocale lok;
    QString czas;
    QString data;
};

const TSeparatory &Separatory(const QLocale &lok)
{
    static thread_local TSeparatory ostatnie{QLocale::c(), QStringLiteral(":"), QStringLiteral("/")};
    static thread_local bool gotowe = false;
    if (gotowe && ostatnie.lok == lok)
        return ostatnie;
    static const QRegularExpression reCzas(QStringLiteral("[hH]+([^hHmM]+)m"));
    static const QRegularExpression reData(QStringLiteral("[dMy]+([^dMy]+)[dMy]"));
    const auto mc = reCzas.match(lok.timeFormat(QLocale::ShortFormat));
    const auto md = reData.match(lok.dateFormat(QLocale::ShortFormat));
    ostatnie = {lok, mc.hasMatch() ? mc.captured(1) : QStringLiteral(":"),
                md.hasMatch() ? md.captured(1) : QStringLiteral("/")};
    gotowe = true;
    return ostatnie;
}

// The wall-clock date and time of a date-time, without any time-zone lookup.
bool Rozbij(TDateTime dt, QDate &data, QTime &czas)
{
    if (!std::isfinite(dt) || std::fabs(dt) > 3.0e6)
        return false;
    const double dzien = std::trunc(dt);
    qint64 ms = std::llround(std::fabs(dt - dzien) * double(gMsNaDzien));
    qint64 dni = qint64(dzien);
    if (ms >= gMsNaDzien) {
        ms -= gMsNaDzien;
        dni += dt >= 0 ? 1 : -1;
    }
    data = Poczatek().addDays(dni);
    czas = QTime::fromMSecsSinceStartOfDay(int(ms));
    return true;
}

// A two-digit year would read back in the 1900s, so the date always has four digits.
QString FormatDaty(const QLocale &lok)
{
    QString f = lok.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression re(QStringLiteral("(?<!y)yy(?!y)"));
    return f.replace(re, QStringLiteral("yyyy"));
}

// The long time without the zone, which the program's date-times do not carry.
QString FormatCzasu(const QLocale &lok)
{
    QString f = lok.timeFormat(QLocale::LongFormat);
    static const QRegularExpression re(QStringLiteral("\\s*t+\\s*"));
    return f.replace(re, QString()).trimmed();
}

// Zero-filled to two digits; appended in place, as the analysis formats thousands of
// date-times at every start-up.
void DopiszDwie(QString &tekst, int v)
{
    if (v < 0 || v > 99) {
        tekst += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        return;
    }
    const QChar cyfry[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
    tekst.append(cyfry, 2);
}

// QChar::toLower is a table lookup out of line; pattern letters are ASCII.
QChar Mala(QChar z)
{
    const char16_t c = z.unicode();
    if (c >= 128)
        return z.toLower();
    return c >= u'A' && c <= u'Z' ? QChar(char16_t(c + 32)) : z;
}

// Two digits for "xx", the plain number for "x".
void DopiszPole(QString &tekst, qsizetype dlugosc, int v)
{
    if (dlugosc == 2)
        DopiszDwie(tekst, v);
    else
        tekst += QString::number(v);
}

} // namespace

namespace {

// Before the origin the fraction still counts forward from midnight.
TDateTime ZDniIMs(qint64 dni, qint64 ms)
{
    const double ulamek = double(ms) / double(gMsNaDzien);
    return dni >= 0 ? double(dni) + ulamek : double(dni) - ulamek;
}

} // namespace

TDateTime DataCzasZQt(const QDateTime &dt)
{
    const QDateTime lokalny = dt.toLocalTime();
    return ZDniIMs(Poczatek().daysTo(lokalny.date()), lokalny.time().msecsSinceStartOfDay());
}

QDateTime DataCzasDoQt(TDateTime dt)
{
    QDate d;
    QTime t;
    if (!Rozbij(dt, d, t))
        return {};
    return QDateTime(d, t);
}

TDateTime Teraz() { return DataCzasZQt(TZegar::Biezacy().Teraz()); }

// Wall-clock arithmetic: no time-zone lookup, and no shift of a time that falls
// into a daylight-saving gap.
TDateTime ZbudujDataCzas(int rok, int miesiac, int dzien, int godz, int min, int sek)
{
    const qint64 ms = (qint64(godz) * 3600 + qint64(min) * 60 + sek) * 1000;
    return ZDniIMs(Poczatek().daysTo(QDate(rok, miesiac, dzien)), ms);
}

// Saturates: a value from a damaged file must not overflow the conversion.
int DzienKalendarzowy(TDateTime dt)
{
    if (std::isnan(dt))
        return 0;
    return int(std::clamp(std::trunc(dt), double(INT_MIN), double(INT_MAX)));
}

int DzienTygodnia(TDateTime dt)
{
    QDate d;
    QTime t;
    return Rozbij(dt, d, t) ? d.dayOfWeek() % 7 : 0;
}

TDateTime DodajDni(TDateTime dt, int dni) { return dt + dni; }

double MilisekundyMiedzy(TDateTime a, TDateTime b) { return std::round(std::fabs(b - a) * 86400000.0); }

QString FormatujDataCzas(const QString &wzorzec, TDateTime dt, const QLocale &lok)
{
    QDate d = Poczatek();
    QTime t(0, 0);
    Rozbij(dt, d, t);
    int rok = 0, miesiac = 0, dzien = 0;
    d.getDate(&rok, &miesiac, &dzien);
    QString wynik;
    wynik.reserve(wzorzec.size() + 8);
    bool poGodzinie = false;
    qsizetype i = 0;
    const qsizetype n = wzorzec.size();
    auto ile = [&](QChar c) {
        qsizetype k = i;
        while (k < n && Mala(wzorzec.at(k)) == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = Mala(wzorzec.at(i));
        qsizetype k = 1;
        // "m" means minutes only when the letter token before it was an hour.
        const bool minuty = poGodzinie;
        if (c >= u'a' && c <= u'z')
            poGodzinie = c == u'h';
        if (c == u'y') {
            k = ile(c);
            if (k <= 2)
                DopiszDwie(wynik, rok % 100);
            else
                wynik += QString::number(rok);
        } else if (c == u'm') {
            k = std::min<qsizetype>(ile(c), 2);
            DopiszPole(wynik, k, minuty ? t.minute() : miesiac);
        } else if (c == u'n') {
            k = std::min<qsizetype>(ile(c), 2);
            DopiszPole(wynik, k, t.minute());
        } else if (c == u'd') {
            k = std::min<qsizetype>(ile(c), 2);
            DopiszPole(wynik, k, dzien);
        } else if (c == u'h') {
            k = std::min<qsizetype>(ile(c), 2);
            DopiszPole(wynik, k, t.hour());
        } else if (c == u's') {
            k = std::min<qsizetype>(ile(c), 2);
            DopiszPole(wynik, k, t.second());
        } else if (c == u':') {
            wynik += Separatory(lok).czas;
        } else if (c == u'/') {
            wynik += Separatory(lok).data;
        } else if (c == u'"' || c == u'\'') {
            const qsizetype koniec = wzorzec.indexOf(wzorzec.at(i), i + 1);
            const qsizetype stop = koniec < 0 ? n : koniec;
            wynik += QStringView(wzorzec).mid(i + 1, stop - i - 1);
            k = stop - i + 1;
        } else {
            wynik += wzorzec.at(i);
        }
        i += k;
    }
    return wynik;
}

QString DataCzasRegionalnie(TDateTime dt, const QLocale &lok)
{
    const QDateTime q = DataCzasDoQt(dt);
    QString s = lok.toString(q.date(), FormatDaty(lok));
    if (q.time() != QTime(0, 0))
        s += u' ' + lok.toString(q.time(), FormatCzasu(lok));
    return s;
}

std::optional<TDateTime> DataCzasZRegionalnego(const QString &tekst, const QLocale &lok)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QDateTime z = lok.toDateTime(t, FormatDaty(lok) + u' ' + FormatCzasu(lok));
    if (z.isValid())
        return DataCzasZQt(z);
    const QDate d = lok.toDate(t, FormatDaty(lok));
    if (d.isValid())
        return DataCzasZQt(QDateTime(d, QTime(0, 0)));
    return std::nullopt;
}

QString CzasIso(const QDateTime &czas)
{
    const int przesuniecie = czas.offsetFromUtc();
    const int minuty = std::abs(przesuniecie) / 60;
    return czas.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (przesuniecie < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2")
                 .arg(minuty / 60, 2, 10, QLatin1Char('0'))
                 .arg(minuty % 60, 2, 10, QLatin1Char('0'));
}
