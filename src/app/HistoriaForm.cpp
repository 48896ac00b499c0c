/*
 * Shows an account's stored readings as a chart with a forecast, beside a page of monthly
 * statements. Each showing, and each change of range while visible, goes through Wczytaj(): it
 * reads the rows, has Prognozuj() fill the two labels and Rysuj() draw the lines. The rows drawn
 * stay in FOdczyty, and the time axis itself holds the range that Od() and Do() report. The
 * statements are read separately, on the first visit to their page.
 */
#include "app/HistoriaForm.h"

#include "app/OsWykresu.h"
#include "app/ZestawienieWidok.h"
#include "components/Czcionki.h"
#include "components/RaportBledu.h"
#include "components/WynDataSave.h"
#include "components/WynSaveDialog.h"
#include "history/BazaHistorii.h"
#include "history/CsvHistorii.h"
#include "history/Prognoza.h"
#include "model/Zegar.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// Each colour is shared by a line and the labels and title of its axis, which is how the reader
// tells the two scales apart.
const QColor gKolorSalda(0, 0, 128);
const QColor gKolorMinut(0, 128, 0);

// The first moment of the range that ends at `teraz`; invalid for everything.
QDateTime PoczatekZakresu(int zakres, const QDateTime &teraz)
{
    switch (zakres) {
    case THistoriaForm::z30Dni:
        return teraz.addDays(-30);
    case THistoriaForm::z90Dni:
        return teraz.addDays(-90);
    case THistoriaForm::zRok:
        return teraz.addYears(-1);
    default:
        return {};
    }
}

} // namespace

THistoriaForm::THistoriaForm(THistoria &historia, const TKonto &konto, const TKonf &konf, const TMaski &maski,
                             QWidget *rodzic)
    : TWynDialog(rodzic), FHistoria(historia), FKlucz(KluczKonta(konto)), FNazwa(NazwaKonta(konto))
{
    setObjectName(QStringLiteral("HistoriaForm"));
    setWindowTitle(tr("Historia konta %1").arg(FNazwa));
    setFont(Czcionka(QStringLiteral("Tahoma"), 8));
    setSizeGripEnabled(true);

    auto *zakres = new QLabel(tr("Zakres:"), this);
    cbZakres = new QComboBox(this);
    cbZakres->setObjectName(QStringLiteral("cbZakres"));
    // The order must follow TZakres, since PoczatekZakresu() is given the combo box's index. Any
    // index outside the first three, -1 included, means everything.
    cbZakres->addItems({tr("30 dni"), tr("90 dni"), tr("Rok"), tr("Wszystko")});
    zakres->setBuddy(cbZakres);
    bbZapiszCsv = new QPushButton(tr("Zapisz jako CSV..."), this);
    bbZapiszCsv->setObjectName(QStringLiteral("bbZapiszCsv"));
    connect(bbZapiszCsv, &QPushButton::clicked, this, &THistoriaForm::bbZapiszCsvClick);

    FWykres = new QChart;
    // The axes name the lines in their colours: a legend would name every run of
    // readings between two failures anew.
    FWykres->legend()->hide();
    FWykres->setLocalizeNumbers(true);
    FWykres->setMargins(QMargins(2, 2, 2, 2));
    FOsCzasu = new QDateTimeAxis(FWykres);
    FOsCzasu->setFormat(QStringLiteral("yyyy.MM.dd"));
    // A time axis first shown without a range of its own never draws its labels.
    FOsCzasu->setRange(QDateTime::currentDateTime().addDays(-30), QDateTime::currentDateTime());
    FOsSalda = new QValueAxis(FWykres);
    FOsSalda->setTitleText(tr("Saldo (€)"));
    FOsSalda->setLabelFormat(QStringLiteral("%.2f"));
    FOsSalda->setLabelsColor(gKolorSalda);
    FOsSalda->setTitleBrush(gKolorSalda);
    FOsMinut = new QValueAxis(FWykres);
    FOsMinut->setTitleText(tr("Darmowe minuty"));
    FOsMinut->setLabelFormat(QStringLiteral("%.0f"));
    FOsMinut->setLabelsColor(gKolorMinut);
    FOsMinut->setTitleBrush(gKolorMinut);
    FOsMinut->setGridLineVisible(false); // its steps need not meet the balance's
    FWykres->addAxis(FOsCzasu, Qt::AlignBottom);
    FWykres->addAxis(FOsSalda, Qt::AlignLeft);
    FWykres->addAxis(FOsMinut, Qt::AlignRight);
    // The view takes over the chart, which in turn owns the axes and series added to it, so none
    // of them is deleted here.
    chHistoria = new QChartView(FWykres, this);
    chHistoria->setObjectName(QStringLiteral("chHistoria"));
    chHistoria->setRenderHint(QPainter::Antialiasing);
    chHistoria->setAccessibleName(tr("Saldo i darmowe minuty"));

    lPrognoza = new QLabel(this);
    lPrognoza->setObjectName(QStringLiteral("lPrognoza"));
    lDarmowe = new QLabel(this);
    lDarmowe->setObjectName(QStringLiteral("lDarmowe"));
    bbZamknij = new QPushButton(tr("Zamknij"), this);
    bbZamknij->setObjectName(QStringLiteral("bbZamknij"));
    connect(bbZamknij, &QPushButton::clicked, this, &QDialog::accept);

    auto *gora = new QHBoxLayout;
    gora->addWidget(zakres);
    gora->addWidget(cbZakres);
    gora->addStretch(1);
    gora->addWidget(bbZapiszCsv);
    auto *teksty = new QVBoxLayout;
    teksty->addWidget(lPrognoza);
    teksty->addWidget(lDarmowe);
    auto *odczyty = new QWidget(this);
    auto *ukladOdczytow = new QVBoxLayout(odczyty);
    ukladOdczytow->setContentsMargins(0, 0, 0, 0);
    ukladOdczytow->addLayout(gora);
    ukladOdczytow->addWidget(chHistoria, 1);
    ukladOdczytow->addLayout(teksty);
    wZestawienie = new TZestawienieWidok(historia, FKlucz, FNazwa, konf, maski, this);
    tcStrony = new QTabWidget(this);
    tcStrony->setObjectName(QStringLiteral("tcStrony"));
    tcStrony->setAccessibleName(tr("Odczyty i miesiące"));
    tcStrony->addTab(odczyty, tr("Odczyty"));
    tcStrony->addTab(wZestawienie, tr("Miesiące"));
    // The archive is read when its page is first shown: the window opens with the readings.
    connect(tcStrony, &QTabWidget::currentChanged, this, [this](int strona) {
        // The flag is set before the reading, so a page change during it starts no second one, and
        // later visits show what was read the first time.
        if (tcStrony->widget(strona) == wZestawienie && !FZestawienieWczytane) {
            FZestawienieWczytane = true;
            wZestawienie->Wczytaj();
        }
    });
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->addWidget(tcStrony, 1);
    uklad->addWidget(bbZamknij, 0, Qt::AlignRight);

    sd = new TWynSaveDialog(this);
    sd->setObjectName(QStringLiteral("sd"));
    sd->UstawDefaultExt(QStringLiteral("csv"));
    sd->UstawFilter(tr("Pliki CSV|*.csv|Wszystkie pliki|*.*"));

    resize(680, 480);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    // The names before the dots, cbZakres and sd, repeat object names set above; change both
    // together.
    WynDataSave1->Wlasciwosci() << QStringLiteral("cbZakres.currentIndex") << QStringLiteral("sd.InitialDir")
                                << QStringLiteral("sdZestawienie.InitialDir");

    // Connected after the component, whose read pass may set the range before the first showing.
    connect(cbZakres, &QComboBox::currentIndexChanged, this, [this] {
        // A change made before the window is visible needs no reading of its own, because
        // showEvent() reads the range then chosen.
        if (isVisible())
            Wczytaj();
    });
}

void THistoriaForm::showEvent(QShowEvent *e)
{
    TWynDialog::showEvent(e);
    Wczytaj();
}

QDateTime THistoriaForm::Od() const { return FOsCzasu->min(); }
QDateTime THistoriaForm::Do() const { return FOsCzasu->max(); }

// Takes the time once, so the range, the forecast and the end of the axis agree. An invalid `od`
// asks for all rows.
void THistoriaForm::Wczytaj()
{
    const QDateTime teraz = TZegar::Biezacy().Teraz();
    const QDateTime od = PoczatekZakresu(cbZakres->currentIndex(), teraz);
    try {
        FOdczyty = FHistoria.Odczyty(FKlucz, od);
        const QDateTime odPrognozy = teraz.addDays(-DniPrognozy);
        // The forecast needs the rows of the last DniPrognozy days whatever range is drawn. A
        // drawn range reaching back that far already holds them, and its tail is used; a shorter
        // one, or "everything" with its invalid start, takes a second query.
        if (od.isValid() && od <= odPrognozy) {
            // The binary search relies on the rows being in ascending order of time. It finds the
            // first row not older than the forecast's start, and an empty tail is possible.
            const auto pierwszy = std::lower_bound(FOdczyty.cbegin(), FOdczyty.cend(), odPrognozy,
                                                   [](const TOdczyt &o, const QDateTime &t) { return o.Czas < t; });
            Prognozuj(QVector<TOdczyt>(pierwszy, FOdczyty.cend()), teraz);
        } else
            Prognozuj(FHistoria.Odczyty(FKlucz, odPrognozy), teraz);
    } catch (const std::exception &e) {
        // Either query failing counts as no history: rows and forecast are cleared together, so no
        // old forecast stands beside an empty chart. Drawing still goes on below, which gives the
        // axis its range.
        FOdczyty.clear();
        Prognozuj({}, teraz);
        PokazBlad(e, this);
    }
    // A last reading later than the clock, as after the clock was set back, still falls within the
    // axis.
    const QDateTime koniec = std::max(teraz, FOdczyty.isEmpty() ? teraz : FOdczyty.last().Czas);
    QDateTime poczatek = od.isValid() ? od : (FOdczyty.isEmpty() ? teraz.addDays(-30) : FOdczyty.first().Czas);
    // A history begun a moment ago still gets an axis an hour wide.
    poczatek = std::min(poczatek, koniec.addSecs(-3600));
    Rysuj(poczatek, koniec);
}

// Fills both labels from the same rows. Without a known end of the free calls the second label is
// emptied, so that an earlier date does not linger.
void THistoriaForm::Prognozuj(const QVector<TOdczyt> &ostatnie, const QDateTime &teraz)
{
    lPrognoza->setText(TekstPrognozy(PrognozaSalda(ostatnie, teraz)));
    const auto koniec = KoniecDarmowychRozmow(ostatnie);
    lDarmowe->setText(koniec ? tr("Darmowe rozmowy skończą się %1").arg(koniec->toString(QStringLiteral("yyyy.MM.dd")))
                             : QString());
}

void THistoriaForm::Rysuj(const QDateTime &od, const QDateTime &doKiedy)
{
    // One line per run of successful readings, so a failed one leaves a gap: a line
    // series draws no break. The series are kept from one range to the next, since
    // making and removing some hundred of them costs more than the whole drawing.
    QList<QPointF> saldo, minuty;
    // The largest values drawn, at least 0, for scaling the axes at the end.
    double maksSaldo = 0, maksMinut = 0;
    // Counts the runs drawn so far and is the index of the next pair of series: FSerieSalda[i] and
    // FSerieMinut[i] belong to the same run. Readings good, good, failed, good make two runs; if
    // five pairs exist from an earlier range, the last three are hidden.
    qsizetype uzyte = 0;
    const double szerokosc = double(od.msecsTo(doKiedy));
    const auto dodaj = [&](QVector<QLineSeries *> &serie, QList<QPointF> &punkty, const QColor &kolor, QValueAxis *os) {
        // The index grows by one per run, so at most one series is missing here.
        if (uzyte == serie.size()) {
            auto *nowa = new QLineSeries;
            nowa->setColor(kolor);
            // A series has to be in the chart before axes can be attached to it.
            FWykres->addSeries(nowa);
            nowa->attachAxis(FOsCzasu);
            nowa->attachAxis(os);
            serie.append(nowa);
        }
        QLineSeries *seria = serie[uzyte];
        seria->replace(punkty);
        // A run too short to see as a line (a reading alone, the readings of the first day
        // on a month's axis) shows its readings as points.
        seria->setPointsVisible(punkty.last().x() - punkty.first().x() < szerokosc / 50);
        seria->setVisible(true);
        punkty.clear();
    };
    const auto zamknij = [&] {
        // Several failures in a row, or one at the very start, close nothing and use up no series.
        if (saldo.isEmpty())
            return;
        dodaj(FSerieSalda, saldo, gKolorSalda, FOsSalda);
        dodaj(FSerieMinut, minuty, gKolorMinut, FOsMinut);
        // Advanced only after both calls, which must see the same index.
        ++uzyte;
    };
    for (const TOdczyt &o : FOdczyty) {
        // A successful reading without a balance breaks the line just as a failed one does.
        if (!Udany(o) || !o.Saldo) {
            zamknij();
            continue;
        }
        // A time axis places its points by milliseconds since the epoch.
        const double x = double(o.Czas.toMSecsSinceEpoch());
        // Stored units become those of the axes: 1234 gives 12.34 euros, and 5400 seconds give 90
        // minutes. Missing seconds are drawn as 0, so both lists stay equally long.
        const double s = *o.Saldo / 100.0;
        const double m = o.SekPozostalo.value_or(0) / 60.0;
        saldo.append({x, s});
        minuty.append({x, m});
        maksSaldo = std::max(maksSaldo, s);
        maksMinut = std::max(maksMinut, m);
    }
    // The last run has no failure after it to close it.
    zamknij();
    // Series left from a range with more runs are emptied and hidden, ready for reuse.
    for (QVector<QLineSeries *> *serie : {&FSerieSalda, &FSerieMinut})
        for (qsizetype i = uzyte; i < serie->size(); ++i) {
            (*serie)[i]->clear();
            (*serie)[i]->setVisible(false);
        }
    FOsCzasu->setRange(od, doKiedy);
    // Days on an axis of a few days read the same date at every label: the hour too.
    FOsCzasu->setFormat(od.daysTo(doKiedy) < 3 ? QStringLiteral("yyyy.MM.dd HH:mm") : QStringLiteral("yyyy.MM.dd"));
    UstawOsWykresu(FOsSalda, maksSaldo);
    UstawOsWykresu(FOsMinut, maksMinut);
}

void THistoriaForm::bbZapiszCsvClick()
{
    // The account's name is proposed only while the dialog has no file name, so a name chosen
    // earlier is kept.
    if (sd->FileName().isEmpty())
        sd->UstawFileName(FNazwa + QStringLiteral(".csv"));
    if (!sd->Execute(this))
        return;
    try {
        // Queries without a start, so the file gets all rows whatever range is drawn. The text is
        // complete before ZapiszPlik() is called, so a failed read leaves the file untouched.
        ZapiszPlik(sd->FileName(), CsvOdczytow(FHistoria.Odczyty(FKlucz)));
    } catch (const std::exception &e) {
        sd->ZapisNieudany();
        PokazBlad(e, this);
    }
}

void PokazHistorie(QWidget *rodzic, const TKonto &konto, const TKonf &konf, const TMaski &maski)
{
    // Declared before the form, which keeps a reference to it, and therefore destroyed after it.
    THistoria historia;
    historia.UstawKomunikat([rodzic](const QString &tekst) { PokazBlad(EBlad(tekst), rodzic); });
    THistoriaForm okno(historia, konto, konf, maski, rodzic);
    okno.exec();
}
