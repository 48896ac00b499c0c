#pragma once

#include "analysis/Maski.h"
#include "history/Zestawienie.h"
#include "model/Konf.h"

#include <QVector>
#include <QWidget>

class QBarCategoryAxis;
class QBarSeries;
class QChartView;
class QPushButton;
class QTableWidget;
class QValueAxis;
class THistoria;
class TWynSaveDialog;

// The monthly statements of one account's call archive: a table of the months, a bar
// chart of the paid cost per month, their export as CSV, and the clearing of the archive.
class TZestawienieWidok : public QWidget {
    Q_OBJECT
public:
    TZestawienieWidok(THistoria &historia, QString klucz, QString nazwa, const TKonf &konf, TMaski maski,
                      QWidget *rodzic = nullptr);

    // Reads the archive and shows its months.
    void Wczytaj();
    void bbZapiszCsvClick();
    void bbWyczyscClick();

    const QVector<TMiesiac> &Miesiace() const { return FMiesiace; }

private:
    void Pokaz();

    QTableWidget *twMiesiace;
    QChartView *chKoszty;
    QPushButton *bbZapiszCsv;
    QPushButton *bbWyczysc;
    TWynSaveDialog *sd;

    THistoria &FHistoria;
    QString FKlucz;
    QString FNazwa;
    TKonf FKonf;
    TMaski FMaski;
    QVector<TMiesiac> FMiesiace;
    QBarSeries *FKoszty;
    QBarCategoryAxis *FOsMiesiecy;
    QValueAxis *FOsKosztu;
};
