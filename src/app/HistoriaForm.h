#pragma once

#include "analysis/Maski.h"
#include "components/WynDialog.h"
#include "history/Odczyt.h"
#include "model/Konf.h"
#include "model/Konto.h"

#include <QDateTime>
#include <QVector>

class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QValueAxis;
class THistoria;
class TWynDataSave;
class TWynSaveDialog;
class TZestawienieWidok;

// The history of one account: its balance and free minutes left over time for a chosen
// range, the forecast of the balance and the end of the free calls, and the export of
// all its rows as CSV; on a second page the monthly statements of its call archive.
class THistoriaForm : public TWynDialog {
    Q_OBJECT
public:
    enum TZakres { z30Dni, z90Dni, zRok, zWszystko };

    // The masks and the settings count the free minutes of the monthly statements.
    THistoriaForm(THistoria &historia, const TKonto &konto, const TKonf &konf = KonfDomyslna, const TMaski &maski = {},
                  QWidget *rodzic = nullptr);

    // Reads the rows of the chosen range and draws them.
    void Wczytaj();
    void bbZapiszCsvClick();

    // The rows drawn, and the first and last moment of the time axis.
    const QVector<TOdczyt> &Odczyty() const { return FOdczyty; }
    QDateTime Od() const;
    QDateTime Do() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QTabWidget *tcStrony;
    TZestawienieWidok *wZestawienie;
    QComboBox *cbZakres;
    QChartView *chHistoria;
    QLabel *lPrognoza;
    QLabel *lDarmowe;
    QPushButton *bbZapiszCsv;
    QPushButton *bbZamknij;
    TWynSaveDialog *sd;
    TWynDataSave *WynDataSave1;

    void Rysuj(const QDateTime &od, const QDateTime &doKiedy);
    void Prognozuj(const QVector<TOdczyt> &ostatnie, const QDateTime &teraz);

    THistoria &FHistoria;
    QString FKlucz;
    QString FNazwa;
    QVector<TOdczyt> FOdczyty;
    bool FZestawienieWczytane = false;
    QChart *FWykres;
    QDateTimeAxis *FOsCzasu;
    QValueAxis *FOsSalda;
    QValueAxis *FOsMinut;
    QVector<QLineSeries *> FSerieSalda; // the lines of the runs; those beyond the range hidden
    QVector<QLineSeries *> FSerieMinut;
};

// Shows the history of an account modally.
void PokazHistorie(QWidget *rodzic, const TKonto &konto, const TKonf &konf, const TMaski &maski);
