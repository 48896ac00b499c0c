#include "StronaKonta.h"

#include "Liczby.h"
#include "TekstStrony.h"

namespace {

const QString gZnacznikSalda = QStringLiteral("<span id=\"balanceid\">");
const QString gKoniecDni = QStringLiteral("<div width=\"100%\"");

bool ZnakLiczby(QChar z, bool dziesietne)
{
    const char16_t c = z.unicode();
    return (c >= u'0' && c <= u'9') || c == u'-' || (dziesietne && (c == u',' || c == u'.'));
}

} // namespace

QString WytnijLiczbe(QStringView &tekst, qsizetype start, bool dziesietne)
{
    QString liczba;
    start = std::max<qsizetype>(start, 1);
    if (start > tekst.size())
        return liczba;
    bool wTagu = false, znaleziona = false;
    qsizetype i = start - 1;
    for (; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z == u'<') {
            wTagu = true;
            if (znaleziona)
                break;
        } else if (z == u'>') {
            wTagu = false;
        } else if (!wTagu) {
            if (ZnakLiczby(z, dziesietne)) {
                liczba += z;
                znaleziona = true;
            } else if (znaleziona) {
                break;
            }
        }
    }
    // The number of characters up to and including the one the walk stopped at.
    qsizetype e = std::min(i + 1, tekst.size());
    if (tekst[e - 1] == u'<')
        --e;
    tekst = tekst.mid(e);
    return liczba;
}

void CzytajStanKonta(TKontoSts *status, const QString &strona)
{
    if (!status)
        return;
    const QString tekst = ZamienNbsp(strona);
    status->ileKasyLeft = 0;
    status->ileDaysLeft = 0;
    const qsizetype saldo = tekst.indexOf(gZnacznikSalda);
    if (saldo < 0)
        return;
    QStringView reszta = QStringView(tekst).mid(saldo + gZnacznikSalda.size());
    const auto grosze = GroszeZTekstu(WytnijLiczbe(reszta, 1, true));
    if (!grosze)
        return;
    status->ileKasyLeft = *grosze;
    const qsizetype koniec = reszta.indexOf(gKoniecDni);
    if (koniec < 0)
        return;
    QStringView doKonca = reszta.left(koniec + 1);
    const auto dni = LiczbaInt32(WytnijLiczbe(doKonca, 1, false));
    if (dni && *dni >= 0)
        status->ileDaysLeft = *dni;
}
