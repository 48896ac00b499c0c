#include "dialogs/DaneForm.h"

#include "analysis/Analiza.h"
#include "analysis/Podsumowanie.h"
#include "components/Czcionki.h"
#include "components/Kolory.h"
#include "components/PasekZakladek.h"
#include "components/RaportBledu.h"
#include "components/WynDataSave.h"
#include "components/WynMemo.h"
#include "components/WynSaveDialog.h"
#include "model/DaneKont.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Pliki.h"

#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Wide enough for the longest call line the analysis writes to stand on one line: a
// 12-digit number ("+48" and 10 more), a call of ten hours charged by the second and a
// cost of three figures, 65 characters.
constexpr int SzerokoscOkna = 462;
constexpr int WysokoscOkna = 375;
constexpr int WysokoscInfo = 89;
constexpr int GruboscPodzialu = 4;

TWynMemo *Memo(QWidget *rodzic, const char *nazwa, const QColor &tlo)
{
    auto *m = new TWynMemo(rodzic);
    m->setObjectName(QLatin1String(nazwa));
    m->setReadOnly(true);
    m->setFont(Czcionka(CourierNew, 8));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A background of its own takes its text colour along, whatever the desktop's palette.
    QPalette p = m->palette();
    p.setColor(QPalette::Base, tlo);
    p.setColor(QPalette::Text, TekstNaTle(tlo));
    m->setPalette(p);
    return m;
}

} // namespace

TDaneForm::TDaneForm(QWidget *rodzic) : TWynDialog(rodzic)
{
    setObjectName(QStringLiteral("DaneForm"));
    setWindowTitle(tr("Lista rozmów"));
    setFont(Czcionka(Tahoma, 8));

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *plik = MainMenu1->addMenu(tr("Plik"));
    Zapisz1 = plik->addAction(tr("Zapisz listę rozmów"));
    Zapisz1->setObjectName(QStringLiteral("Zapisz1"));
    Zapisz1->setShortcut(QKeySequence::Save);
    connect(Zapisz1, &QAction::triggered, this, &TDaneForm::Zapisz1Click);

    tc = new TPasekZakladek(this);
    tc->setObjectName(QStringLiteral("tc"));
    connect(tc, &TPasekZakladek::currentChanged, this, &TDaneForm::tcChange);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(GruboscPodzialu);
    Splitter1->setChildrenCollapsible(false);
    MemoInfo = Memo(Splitter1, "MemoInfo", QColor(192, 192, 192));
    MemoDane = Memo(Splitter1, "MemoDane", Qt::white);
    MemoInfo->setAccessibleName(tr("Podsumowanie"));
    MemoDane->setAccessibleName(tr("Rozmowy"));
    Splitter1->addWidget(MemoInfo);
    Splitter1->addWidget(MemoDane);
    // A larger window gives its room to the call list; the summary keeps its height.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    uklad->setMenuBar(MainMenu1);
    uklad->addWidget(tc);
    uklad->addWidget(Splitter1, 1);

    sd = new TWynSaveDialog(this);
    sd->setObjectName(QStringLiteral("sd"));
    sd->UstawDefaultExt(QStringLiteral("txt"));
    sd->UstawFilter(tr("Pliki tekstowe|*.txt|Wszystkie pliki|*.*"));

    resize(SzerokoscOkna, WysokoscOkna);
    uklad->activate();
    Splitter1->setSizes({WysokoscInfo, qMax(0, Splitter1->height() - WysokoscInfo - GruboscPodzialu)});

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->UstawWlasciwosci({QStringLiteral("MemoInfo.Height"), QStringLiteral("sd.InitialDir")});
}

void TDaneForm::UstawDane(const TKonta &konta, const TKontaSts &kontaSts, const TKonf *konf, const TMaski *maski)
{
    FKonta = &konta;
    FKontaSts = &kontaSts;
    FKonf = maski ? konf : nullptr;
    FMaski = maski ? TMaskiNumerow(*maski) : TMaskiNumerow();
    ZbudujZakladki();
}

void TDaneForm::ZbudujZakladki()
{
    QStringList nazwy;
    if (FKonta && FKontaSts) {
        nazwy.reserve(FKonta->size());
        for (const TKonto &konto : *FKonta)
            nazwy << NazwaKonta(konto);
    }
    tc->UstawZakladki(nazwy);
    tcChange();
}

void TDaneForm::tcChange()
{
    PokazInfo();
    PokazDane();
}

const TKontoSts *TDaneForm::BiezaceSts() const
{
    const int i = tc->currentIndex();
    if (!FKonta || !FKontaSts || i < 0 || i >= FKontaSts->size())
        return nullptr;
    return &(*FKontaSts)[i];
}

void TDaneForm::PokazInfo()
{
    MemoInfo->clear();
    const TKontoSts *sts = BiezaceSts();
    if (!sts)
        return;
    if (sts->InfoLinie)
        MemoInfo->setPlainText(PodsumowanieNaEkranie(*sts->InfoLinie).join(u'\n'));
    else
        MemoInfo->setPlainText(sts->BladTxt);
}

std::optional<QStringList> TDaneForm::BiezaceLinie() const
{
    const TKontoSts *sts = BiezaceSts();
    if (!sts)
        return std::nullopt;
    return FKonf ? LinieRozmow(*sts, *FKonf, FMaski) : sts->DaneLinie;
}

void TDaneForm::PokazDane()
{
    MemoDane->clear();
    if (const std::optional<QStringList> linie = BiezaceLinie())
        MemoDane->setPlainText(linie->join(u'\n'));
}

void TDaneForm::Zapisz1Click()
{
    // The dialog follows the chosen folder and name; those of a file that could not be
    // written are not worth opening next time.
    if (!sd->Execute(this))
        return;
    // The file takes the record's lines, not the pane's text: what is stored stays the
    // same whatever the language of the window.
    QString tekst;
    for (const QString &linia : BiezaceLinie().value_or(QStringList()))
        tekst += linia + QStringLiteral("\r\n");
    try {
        ZapiszPlik(sd->FileName(), KodujCp1250(tekst));
    } catch (const std::exception &e) {
        sd->ZapisNieudany();
        PokazBlad(e, this);
    }
}

void PokazBilling(QWidget *rodzic, const TDaneKont &dane, const TMaski &maski)
{
    TDaneForm okno(rodzic);
    okno.UstawDane(dane.Konta(), dane.KontaSts(), &dane.Konf(), &maski);
    okno.exec();
}
