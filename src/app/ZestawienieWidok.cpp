/*
 * Shows one account's calls summed by month, as a table and a bar chart of costs, with buttons to
 * save the months as CSV and to delete the calls from the archive. Wczytaj reads the calls into
 * FMiesiace, and Pokaz rebuilds the table, the chart and the button states from it. The
 * constructor calls neither, so the view stays empty until Wczytaj runs. The CSV is made from the
 * same FMiesiace, so it holds what was last loaded.
 */
#include "app/ZestawienieWidok.h"

#include "analysis/CzasTekst.h"
#include "app/OsWykresu.h"
#include "components/Potwierdz.h"
#include "components/RaportBledu.h"
#include "components/WynSaveDialog.h"
#include "history/BazaHistorii.h"
#include "history/CsvHistorii.h"
#include "model/ini/Liczby.h"
#include "model/ini/Pliki.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace {

// Column indexes of the table, in the order of the header labels set in the constructor; kKolumn
// must stay last, as it is the number of columns.
enum { kMiesiac, kRozmowy, kMinuty, kKoszt, kDarmowe, kNumery, kKolumn };

// The chart's last months: more bars would leave their labels no room.
constexpr qsizetype MiesiecyWykresu = 24;

QString Czas(std::int64_t sek, const TKonf &konf)
{
    // Limited before the narrowing: 3000000000 seconds would not fit in 32 bits, and here become
    // 2147483647.
    const auto s = std::int32_t(std::min<std::int64_t>(sek, std::numeric_limits<std::int32_t>::max()));
    return TekstCzasu(s, false, false, 1, konf);
}

QTableWidgetItem *Komorka(const QString &tekst, bool liczba)
{
    auto *k = new QTableWidgetItem(tekst);
    // Without the editable flag the cells can be selected but not typed over.
    k->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (liczba)
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

} // namespace

TZestawienieWidok::TZestawienieWidok(THistoria &historia, QString klucz, QString nazwa, const TKonf &konf, TMaski maski,
                                     QWidget *rodzic)
    : QWidget(rodzic), FHistoria(historia), FKlucz(std::move(klucz)), FNazwa(std::move(nazwa)), FKonf(konf),
      FMaski(std::move(maski))
{
    setObjectName(QStringLiteral("ZestawienieWidok"));
    twMiesiace = new QTableWidget(0, kKolumn, this);
    twMiesiace->setObjectName(QStringLiteral("twMiesiace"));
    twMiesiace->setAccessibleName(tr("Zestawienie miesięczne"));
    twMiesiace->setHorizontalHeaderLabels(
        {tr("Miesiąc"), tr("Rozmowy"), tr("Minuty"), tr("Koszt (€)"), tr("Darmowe minuty"), tr("Najdłużej z")});
    twMiesiace->verticalHeader()->hide();
    twMiesiace->horizontalHeader()->setStretchLastSection(true);
    twMiesiace->setSelectionBehavior(QAbstractItemView::SelectRows);
    twMiesiace->setWordWrap(false);
    twMiesiace->verticalHeader()->setDefaultSectionSize(twMiesiace->fontMetrics().height() + 6);

    auto *wykres = new QChart;
    wykres->legend()->hide();
    wykres->setLocalizeNumbers(true);
    wykres->setMargins(QMargins(2, 2, 2, 2));
    FKoszty = new QBarSeries(wykres);
    FOsMiesiecy = new QBarCategoryAxis(wykres);
    FOsMiesiecy->setLabelsAngle(-90);
    FOsKosztu = new QValueAxis(wykres);
    FOsKosztu->setTitleText(tr("Koszt (€)"));
    FOsKosztu->setLabelFormat(QStringLiteral("%.2f"));
    // The series and both axes must belong to the chart before attachAxis, which otherwise fails.
    wykres->addSeries(FKoszty);
    wykres->addAxis(FOsMiesiecy, Qt::AlignBottom);
    wykres->addAxis(FOsKosztu, Qt::AlignLeft);
    FKoszty->attachAxis(FOsMiesiecy);
    FKoszty->attachAxis(FOsKosztu);
    chKoszty = new QChartView(wykres, this);
    chKoszty->setObjectName(QStringLiteral("chKoszty"));
    chKoszty->setAccessibleName(tr("Koszt w miesiącach"));
    chKoszty->setRenderHint(QPainter::Antialiasing);

    bbZapiszCsv = new QPushButton(tr("Zapisz jako CSV..."), this);
    bbZapiszCsv->setObjectName(QStringLiteral("bbZapiszZestawienie"));
    connect(bbZapiszCsv, &QPushButton::clicked, this, &TZestawienieWidok::bbZapiszCsvClick);
    bbWyczysc = new QPushButton(tr("Wyczyść archiwum..."), this);
    bbWyczysc->setObjectName(QStringLiteral("bbWyczysc"));
    connect(bbWyczysc, &QPushButton::clicked, this, &TZestawienieWidok::bbWyczyscClick);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(bbWyczysc);
    przyciski->addWidget(bbZapiszCsv);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(twMiesiace, 1);
    uklad->addWidget(chKoszty, 1);
    uklad->addLayout(przyciski);

    sd = new TWynSaveDialog(this);
    sd->setObjectName(QStringLiteral("sdZestawienie"));
    sd->UstawDefaultExt(QStringLiteral("csv"));
    sd->UstawFilter(tr("Pliki CSV|*.csv|Wszystkie pliki|*.*"));
}

void TZestawienieWidok::Wczytaj()
{
    try {
        FMiesiace = ZestawienieMiesieczne(FHistoria.Rozmowy(FKlucz), FKonf, FMaski);
    } catch (const std::exception &e) {
        // After a failed read the old months go too, so that the table does not pass them off as
        // current. Pokaz then runs on the empty list and disables both buttons.
        FMiesiace.clear();
        PokazBlad(e, this);
    }
    Pokaz();
}

void TZestawienieWidok::Pokaz()
{
    // Newest month first in the table; on the chart the last months, oldest first.
    twMiesiace->setRowCount(int(FMiesiace.size()));
    auto *koszty = new QBarSet(tr("Koszt (€)"));
    QStringList miesiace;
    double najwiecej = 0;
    for (qsizetype i = 0; i < FMiesiace.size(); ++i) {
        const TMiesiac &m = FMiesiace[i];
        // Turns the order round: of 30 months, index 0 goes to row 29 and index 29 to row 0.
        const int w = int(FMiesiace.size() - 1 - i);
        const QString miesiac = m.Miesiac.toString(QStringLiteral("yyyy.MM"));
        QStringList numery;
        for (const TNumerMiesiaca &n : m.Najdluzsze)
            numery << QStringLiteral("%1: %2").arg(n.Numer, Czas(n.Sek, FKonf));
        twMiesiace->setItem(w, kMiesiac, Komorka(miesiac, false));
        twMiesiace->setItem(w, kRozmowy, Komorka(QString::number(m.Rozmow), true));
        twMiesiace->setItem(w, kMinuty, Komorka(Czas(m.Sek, FKonf), true));
        twMiesiace->setItem(w, kKoszt, Komorka(TekstKwoty(m.Koszt), true));
        twMiesiace->setItem(w, kDarmowe, Komorka(Czas(m.SekDarmowe, FKonf), true));
        auto *najdluzej = Komorka(numery.join(QStringLiteral("; ")), false);
        // The column keeps all numbers on one line, which may be cut off; the tooltip gives each
        // its own line.
        najdluzej->setToolTip(numery.join(u'\n'));
        twMiesiace->setItem(w, kNumery, najdluzej);
        // Of 30 months the first 6 stop here and 24 get a bar. With fewer than 24 the signed
        // difference is negative and none is skipped.
        if (i < FMiesiace.size() - MiesiecyWykresu)
            continue;
        miesiace << miesiac;
        // The cost is kept in hundredths: 1234 becomes 12.34 on the euro axis. The maximum is
        // taken after the skip, so the axis fits the bars shown and not an older, dearer month.
        const double euro = double(m.Koszt) / 100.0;
        *koszty << euro;
        najwiecej = std::max(najwiecej, euro);
    }
    twMiesiace->resizeColumnsToContents();
    // clear() also deletes the earlier bar set, and append() hands the new one to the series, so
    // repeated loads do not pile up sets. The categories are replaced along with it, since bars
    // and labels are matched by position.
    FKoszty->clear();
    FKoszty->append(koszty);
    FOsMiesiecy->clear();
    FOsMiesiecy->append(miesiace);
    UstawOsWykresu(FOsKosztu, najwiecej);
    bbZapiszCsv->setEnabled(!FMiesiace.isEmpty());
    bbWyczysc->setEnabled(!FMiesiace.isEmpty());
}

void TZestawienieWidok::bbZapiszCsvClick()
{
    // The account's name is proposed only while the dialog has no file name; one already there is
    // kept.
    if (sd->FileName().isEmpty())
        sd->UstawFileName(tr("%1 miesięcznie").arg(FNazwa) + QStringLiteral(".csv"));
    if (!sd->Execute(this))
        return;
    try {
        // Writes every loaded month, not just those on the chart.
        ZapiszPlik(sd->FileName(), CsvZestawienia(FMiesiace));
    } catch (const std::exception &e) {
        sd->ZapisNieudany();
        PokazBlad(e, this);
    }
}

void TZestawienieWidok::bbWyczyscClick()
{
    if (!Potwierdz(tr("Usunąć z archiwum wszystkie rozmowy konta %1? Odczyty w historii zostaną.").arg(FNazwa), this))
        return;
    try {
        FHistoria.UsunRozmowy(FKlucz);
    } catch (const std::exception &e) {
        PokazBlad(e, this);
    }
    // Read again even when the deletion failed, so the view follows what the archive really holds.
    Wczytaj();
}
