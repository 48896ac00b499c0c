#include "analysis/Analiza.h"

#include "analysis/CzasTekst.h"
#include "analysis/Podsumowanie.h"
#include "model/DaneKont.h"
#include "model/DataCzas.h"
#include "model/NaRdzeniach.h"
#include "model/Przerwanie.h"
#include "model/ini/Liczby.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <utility>

namespace {

constexpr std::int64_t gDarmoweSekundy = 18000;

// Figures are summed in 64 bits and held to the 32-bit range where they are kept.
std::int32_t W32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

QStringList &Pusta(std::optional<QStringList> &lista)
{
    if (!lista)
        lista.emplace();
    lista->clear();
    return *lista;
}

} // namespace

QStringList RozdzielNumery(const QString &tekst)
{
    QStringList numery;
    QString biezacy;
    for (const QChar c : tekst) {
        if (c == u'+' && !biezacy.isEmpty()) {
            numery.append(biezacy);
            biezacy.clear();
        }
        if (c == u'+' || (c >= u'0' && c <= u'9'))
            biezacy.append(c);
    }
    if (!biezacy.isEmpty())
        numery.append(biezacy);
    return numery;
}

namespace {

// Whether the text splits into two numbers or more: a "+" after the first character
// that enters a number. Spares the split for the usual call to one number.
bool DwaNumery(QStringView tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] != u'+' && !(tekst[i] >= u'0' && tekst[i] <= u'9'))
        ++i;
    return i < tekst.size() && tekst.indexOf(u'+', i + 1) >= 0;
}

// The free-number counts of one analysis. Conference calls repeat, on a hostile page
// row after row: a text equal to the one before, and a number already matched, are not
// matched again. The numbers kept are bounded, so distinct ones cost no more memory.
class TDarmoweAnalizy {
public:
    explicit TDarmoweAnalizy(const TMaskiNumerow &maski) : FMaski(maski) {}

    TDarmowe Policz(const QString &tekst)
    {
        if (!DwaNumery(tekst))
            return {};
        if (FMaPoprzedni && tekst == FPoprzedni)
            return FWynik;
        const QStringList numery = RozdzielNumery(tekst);
        FWynik = {};
        if (numery.size() >= 2)
            FWynik = {true, std::int32_t(std::count_if(numery.begin(), numery.end(),
                                                       [&](const QString &nr) { return Darmowy(nr); }))};
        FPoprzedni = tekst;
        FMaPoprzedni = true;
        return FWynik;
    }

private:
    static constexpr qsizetype NajwiecejNumerow = 4096;

    bool Darmowy(const QString &numer)
    {
        if (const auto it = FNumery.constFind(numer); it != FNumery.cend())
            return *it;
        if (FNumery.size() >= NajwiecejNumerow)
            FNumery.clear();
        const bool darmowy = NumerDarmowy(numer, FMaski);
        FNumery.insert(numer, darmowy);
        return darmowy;
    }

    const TMaskiNumerow &FMaski;
    QHash<QString, bool> FNumery;
    QString FPoprzedni;
    bool FMaPoprzedni = false;
    TDarmowe FWynik;
};

// Looked at before every call.
void Przerwij(const TPrzerwanie *przerwanie)
{
    if (przerwanie && przerwanie->Przerwane())
        throw EAnalizaPrzerwana();
}

} // namespace

TDarmowe PoliczDarmowe(const QString &tekst, const TMaskiNumerow &maski)
{
    return TDarmoweAnalizy(maski).Policz(tekst);
}

void PrzeliczKonto(TKontoSts *sts, const TKonf &konf, const TMaskiNumerow &maski, const TPrzerwanie *przerwanie)
{
    if (!sts)
        return;
    sts->SekNaDzien.fill(0);
    QStringList &info = Pusta(sts->InfoLinie);

    std::int64_t sumaKosztow = 0;
    // Read only: a list still shared with the status file's last write stays shared.
    for (const TPolaczenie &p : std::as_const(sts->Pol))
        sumaKosztow += p.Koszt;
    const QString formatDaty = FormatDataCzas.toString();
    // The summary stays Polish in every language, as the export file holds it; the billing
    // view shows it translated.
    info.append(EtykietaPodsumowania(TEtykieta::DataOdczytu) + FormatujDataCzas(formatDaty, sts->DataOdczytu));
    info.append(EtykietaPodsumowania(TEtykieta::StanKonta) + QStringLiteral("€ ") + TekstKwoty(sts->ileKasyLeft));
    info.append(EtykietaPodsumowania(TEtykieta::KoniecDarmowych) + QString::number(sts->ileDaysLeft)
                + QStringLiteral(" dni"));
    info.append(EtykietaPodsumowania(TEtykieta::SumaKosztow) + TekstKwoty(sumaKosztow) + QStringLiteral(" €"));

    std::int64_t wygadane = 0;
    std::int64_t wolne = 0;
    std::array<std::int64_t, 7> naDzien{};
    const int dzienOdczytu = DzienKalendarzowy(sts->DataOdczytu);
    TDarmoweAnalizy darmowe(maski);
    try {
        for (const TPolaczenie &p : std::as_const(sts->Pol)) {
            Przerwij(przerwanie);
            const std::int64_t wiek = std::int64_t(dzienOdczytu) - DzienKalendarzowy(p.Data);
            if (wiek >= 7)
                continue;
            const TDarmowe d = darmowe.Policz(p.Numer);
            std::int64_t czas = ZaokraglijDoMinuty(p.CzasTrw, konf);
            if (d.Wiele)
                czas *= d.Mnoznik;
            wygadane += czas;
            if (p.Koszt == 0 || d.Wiele) {
                wolne += czas;
                if (wiek >= 0)
                    naDzien[std::size_t(6 - wiek)] += czas;
            }
        }
    } catch (const EAnalizaPrzerwana &) {
        sts->InfoLinie.reset();
        sts->DaneLinie.reset();
        throw;
    }
    for (std::size_t i = 0; i < 7; ++i)
        sts->SekNaDzien[i] = std::int64_t(i) >= std::int64_t(sts->ileDaysLeft) - 1 ? 0 : W32(naDzien[i]);

    info.append(EtykietaPodsumowania(TEtykieta::Wygadano) + TekstCzasu(W32(wygadane), false, true, 1, konf));
    info.append(EtykietaPodsumowania(TEtykieta::ZDarmowych) + TekstCzasu(W32(wolne), false, true, 1, konf));
    sts->ileSecLeft = sts->ileDaysLeft <= 0 ? 0 : W32(std::max<std::int64_t>(gDarmoweSekundy - wolne, 0));
    info.append(EtykietaPodsumowania(TEtykieta::Pozostalo) + TekstCzasu(sts->ileSecLeft, false, false, 1, konf));
    info.append(QString::fromUtf8(NaglowekDni));
    for (int i = 0; i < 7; ++i)
        info.append(Dopelnij(NazwaDnia(*sts, i), u' ', SzerokoscDnia, false) + u'+'
                    + QString::number(std::max(sts->SekNaDzien[std::size_t(i)] / 60, 0)) + QStringLiteral(" min"));

    // Built when the billing view or an export asks for them.
    sts->DaneLinie.reset();
}

std::optional<QStringList> LinieRozmow(const TKontoSts &sts, const TKonf &konf, const TMaskiNumerow &maski,
                                       const TPrzerwanie *przerwanie)
{
    if (sts.DaneLinie || !sts.InfoLinie)
        return sts.DaneLinie;
    QStringList dane;
    qsizetype szerokosc = 0;
    for (const TPolaczenie &p : sts.Pol)
        szerokosc = std::max(szerokosc, p.Numer.size());
    dane.reserve(sts.Pol.size());
    const QLocale lok;
    const QString formatDaty = FormatDataCzas.toString();
    TDarmoweAnalizy darmowe(maski);
    for (const TPolaczenie &p : sts.Pol) {
        Przerwij(przerwanie);
        const TDarmowe d = darmowe.Policz(p.Numer);
        QString linia = FormatujDataCzas(formatDaty, p.Data, lok);
        linia.reserve(linia.size() + szerokosc + 40);
        linia.append(QStringLiteral("  "));
        // Padded in place to the longest number, which no number exceeds.
        const qsizetype przedNumerem = linia.size();
        linia.append(p.Numer);
        linia.resize(przedNumerem + szerokosc, u' ');
        linia.append(QStringLiteral("  "));
        linia.append(TekstCzasu(p.CzasTrw, true, true, d.Wiele ? d.Mnoznik : 1, konf));
        linia.append(QStringLiteral("  "));
        linia.append(TekstKwoty(p.Koszt, lok));
        dane.append(std::move(linia));
    }
    return dane;
}

namespace {

// Every record analysed on all cores; the records are independent given the settings
// and masks, so the results are those of one thread. `zmieniony` turns true when some
// record's free seconds came out different. A stop
// leaves the records no thread had begun as they were, and the one each thread was in
// as not analysed; the first error passes out once every thread is through.
void PrzeliczRownolegle(TKontoSts *sts, qsizetype n, const TKonf &konf, const TMaskiNumerow &maski,
                        const TPrzerwanie *przerwanie, std::atomic<bool> &zmieniony)
{
    std::mutex straz;
    std::exception_ptr blad;
    std::atomic<bool> koniec{false};
    NaRdzeniach(n, 4, [&](qsizetype i) {
        if (koniec.load(std::memory_order_relaxed))
            return false;
        try {
            const std::int32_t przed = sts[i].ileSecLeft;
            PrzeliczKonto(&sts[i], konf, maski, przerwanie);
            if (sts[i].ileSecLeft != przed)
                zmieniony = true;
            return true;
        } catch (...) {
            koniec = true;
            const std::lock_guard zamek(straz);
            if (!blad)
                blad = std::current_exception();
            return false;
        }
    });
    if (blad)
        std::rethrow_exception(blad);
}

} // namespace

void PrzeliczWszystkie(TKontaSts &sts, const TKonf &konf, const TMaskiNumerow &maski, const TPrzerwanie *przerwanie)
{
    std::atomic<bool> zmieniony{false};
    PrzeliczRownolegle(sts.data(), sts.size(), konf, maski, przerwanie, zmieniony);
}

void PrzeliczWszystkie(TDaneKont &dane, const TMaskiNumerow &maski, const TPrzerwanie *przerwanie)
{
    std::atomic<bool> zmieniony{false};
    // Taken once here: the threads must not each ask the list to detach.
    TKontoSts *const sts = dane.KontaSts().isEmpty() ? nullptr : &dane.Sts(0);
    const auto oznacz = qScopeGuard([&] {
        if (zmieniony)
            dane.ZmienionoStan();
    });
    PrzeliczRownolegle(sts, dane.KontaSts().size(), dane.Konf(), maski, przerwanie, zmieniony);
}
