/*
 * Builds the settings dialog from controls placed at fixed coordinates and carries two records,
 * TKonf and TObserwacja, between the caller and those controls. EdytujKonf sets the order of
 * calls: the Pokaz methods fill the controls, exec runs the dialog, and only after OK do the
 * Pobierz methods read them back. Each Pobierz method starts from the old record, so a field whose
 * text does not parse keeps its former value. While the user types, PokazOdstep recomputes a note
 * about the reading interval from two of the number fields.
 */
#include "dialogs/KonfForm.h"

#include "components/Nazwany.h"
#include "components/WynDataSave.h"
#include "components/WynLabel.h"
#include "dialogs/KonfFormKwota.h"
#include "dialogs/KonfFormSekcja.h"
#include "dialogs/PodgladKlawiszy.h"
#include "model/ini/Liczby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int SzerokoscPanelu = 425;
constexpr int WysokoscPanelu = 565;
constexpr int WysokoscWiersza = 21;
constexpr int LewaKolumna = 8;
// The columns share the 425-pixel panel: the left one spans 8 to 289, the right one 296 to 417,
// which leaves 8 on either side. A row that has no field on the right passes 409 instead, the
// panel less both margins.
constexpr int SzerokoscLewej = 281;
constexpr int PrawaKolumna = 296;
constexpr int SzerokoscPrawej = 121;
constexpr int Obramowanie = 1;

// The panel owns the new label as its parent, so the pointer need not be kept. NowaSekcja leaves
// the geometry to its caller, and here the band takes the whole panel width.
void Sekcja(QWidget *panel, int y, const QString &tytul)
{
    NowaSekcja(panel, tytul)->setGeometry(0, y, SzerokoscPanelu, 18);
}

QCheckBox *Pole(QWidget *panel, int y, const QString &tekst, const char *nazwa, int szerokosc = SzerokoscLewej)
{
    auto *c = Nazwany(new QCheckBox(tekst, panel), nazwa);
    c->setGeometry(LewaKolumna, y, szerokosc, WysokoscWiersza);
    return c;
}

QLabel *Etykieta(QWidget *panel, int y, const QString &tekst, int szerokosc = SzerokoscLewej)
{
    auto *l = new QLabel(tekst, panel);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setGeometry(LewaKolumna, y, szerokosc, WysokoscWiersza);
    return l;
}

// A number field, named for assistive technology by the text of its row.
QLineEdit *Edycja(QWidget *panel, int y, const char *nazwa, const QString &opis)
{
    auto *e = Nazwany(new QLineEdit(panel), nazwa);
    e->setAccessibleName(opis);
    e->setGeometry(PrawaKolumna, y, SzerokoscPrawej, WysokoscWiersza);
    return e;
}

// Not editable, so the current index alone tells which entry was chosen. The caller adds the
// entries, in an order that must match how the record is read and written.
QComboBox *Lista(QWidget *panel, int y, const char *nazwa)
{
    auto *c = Nazwany(new QComboBox(panel), nazwa);
    c->setEditable(false);
    c->setGeometry(PrawaKolumna, y, SzerokoscPrawej, WysokoscWiersza);
    return c;
}

// Leaves pole alone when the text does not convert. PobierzKonf and PobierzObserwacje rely on
// this: pole already holds the old value there, so an empty or mistyped field cannot reset a
// setting.
void Liczba(std::int32_t &pole, const QLineEdit *e)
{
    if (const auto v = LiczbaInt32(e->text()))
        pole = *v;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the parts listed with it are
// asked for: the title, the system menu and the close button.
TKonfForm::TKonfForm(QWidget *rodzic)
    : TWynDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KonfForm"));
    setWindowTitle(tr("Konfiguracja"));
    // 427 by 602: the panel with a 1-pixel border on every side, and 35 pixels below it for the
    // buttons.
    setFixedSize(SzerokoscPanelu + 2 * Obramowanie, WysokoscPanelu + 35 + 2 * Obramowanie);

    Panel1 = Nazwany(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(Obramowanie, Obramowanie, SzerokoscPanelu, WysokoscPanelu);
    // The rows are children of the panel, so their y values count from its top edge. A row moved
    // or added means shifting those below it by hand, as no layout does it; the last one ends at
    // 536 + 21 = 557 of 565.
    QWidget *p = Panel1;

    Sekcja(p, 0, tr("Pobieranie danych"));
    czOstrzCzyt = Pole(p, 24, tr("Ostrzegaj gdy dane będą ściagane częściej niż (min):"), "czOstrzCzyt");
    eOstrzCzytWart = Edycja(p, 24, "eOstrzCzytWart", czOstrzCzyt->text());
    QLabel *lIleProb = Etykieta(p, 48, tr("Ilość dodatkowych prób czytania danych (0..8):"));
    eIleProbCzyt = Edycja(p, 48, "eIleProbCzyt", lIleProb->text());
    // A plain label needs a buddy to be tied to its field. Rows that begin with a check box have
    // none, since the check box carries the text itself.
    lIleProb->setBuddy(eIleProbCzyt);
    cbZapBillingi = Pole(p, 72, tr("Zapisuj wszystkie billingi po przeczytaniu danych"), "cbZapBillingi");

    Sekcja(p, 100, tr("Analiza/liczenie"));
    QLabel *lNaliczanie = Etykieta(p, 120, tr("Naliczanie:"));
    cbNaliczanie = Lista(p, 120, "cbNaliczanie");
    lNaliczanie->setBuddy(cbNaliczanie);
    // The order is fixed by PokazKonf and PobierzKonf, which take position 0 as NaliczanieMin set
    // and position 1 as not set.
    cbNaliczanie->addItems({tr("minutowe"), tr("sekundowe")});

    Sekcja(p, 148, tr("Widok"));
    QLabel *lFormat = Etykieta(p, 168, tr("Format pokazywania czasów:"));
    cbFormatCzasu = Lista(p, 168, "cbFormatCzasu");
    lFormat->setBuddy(cbFormatCzasu);
    cbPokDoIleKnt = Pole(p, 192, tr("Pokazuj datę, do której będą działać darmowe rozmowy"), "cbPokDoIleKnt", 409);
    chPokSumeMinWyg = Pole(p, 216, tr("Pokazuj sumę wygadanych minut"), "chPokSumeMinWyg", 409);

    Sekcja(p, 244, tr("Inne"));
    cbOstrzEuro = Pole(p, 268, tr("Ostrzegaj gdy na koncie pozostanie mniej niż [€]:"), "cbOstrzEuro");
    eOstrzEuroWart = Edycja(p, 268, "eOstrzEuroWart", cbOstrzEuro->text());
    cbOstrzDni = Pole(p, 292, tr("Ostrzegaj gdy ważność konta spadnie poniżej [dni]:"), "cbOstrzDni");
    eOstrzDniWart = Edycja(p, 292, "eOstrzDniWart", cbOstrzDni->text());
    cbZapStanKont = Pole(p, 316, tr("Pamiętaj stan kont"), "cbZapStanKont");
    cbPortfel = Pole(p, 340, tr("Przechowuj hasła w systemowym portfelu"), "cbPortfel", 409);

    Sekcja(p, 368, tr("Obserwacja"));
    QLabel *lCoIle = Etykieta(p, 392, tr("Czytaj dane co (min, 0 = nie czytaj samodzielnie):"));
    eCoIleMinut = Edycja(p, 392, "eCoIleMinut", lCoIle->text());
    lCoIle->setBuddy(eCoIleMinut);
    // Starts empty; PokazOdstep fills it and clears it again.
    lOdstepCzytania = Nazwany(Etykieta(p, 416, {}, 409), "lOdstepCzytania");
    cbPowiadomienia = Pole(p, 440, tr("Powiadamiaj o błędach i ostrzeżeniach"), "cbPowiadomienia", 409);
    cbZasobnik = Pole(p, 464, tr("Pokazuj ikonę w zasobniku systemowym"), "cbZasobnik", 409);
    cbZamykanieDoZasobnika = Pole(p, 488, tr("Zamknięcie okna chowa je do zasobnika"), "cbZamykanieDoZasobnika", 409);
    cbAutostart = Pole(p, 512, tr("Uruchamiaj przy logowaniu"), "cbAutostart", 409);
    cbHistoria = Pole(p, 536, tr("Zapisuj odczyty i rozmowy w historii"), "cbHistoria", 409);
    // textChanged also fires when setText changes the text, so filling the dialog refreshes the
    // note without a call of its own. Both fields are connected because the note depends on both.
    connect(eCoIleMinut, &QLineEdit::textChanged, this, &TKonfForm::PokazOdstep);
    connect(eOstrzCzytWart, &QLineEdit::textChanged, this, &TKonfForm::PokazOdstep);

    // The buttons are children of the dialog, not of the panel, so the border and the panel's
    // height are added: 1 + 565 + 6 = 572.
    const int yPrzyciskow = Obramowanie + WysokoscPanelu + 6;
    bbAnuluj =
        Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Anuluj"), this), "bbAnuluj");
    bbAnuluj->setGeometry(width() - Obramowanie - 4 - 97, yPrzyciskow, 97, 25);
    bbOK = Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this), "bbOK");
    // Placed leftwards from bbAnuluj, which therefore has to be created and positioned first: 325
    // - 8 - 97 = 220.
    bbOK->setGeometry(bbAnuluj->x() - 8 - 97, yPrzyciskow, 97, 25);
    bbOK->setDefault(true);
    // By default the tab order is the order of creation, which would reach Cancel before OK. The
    // last calls of this group put bbOK after the last check box and bbAnuluj behind it.
    setTabOrder(cbZapStanKont, cbPortfel);
    setTabOrder(cbPortfel, eCoIleMinut);
    setTabOrder(cbZamykanieDoZasobnika, cbAutostart);
    setTabOrder(cbAutostart, cbHistoria);
    setTabOrder(cbHistoria, bbOK);
    setTabOrder(bbOK, bbAnuluj);
    // Both click slots and FormKeyDown are inherited, as this class declares none of them.
    connect(bbOK, &QPushButton::clicked, this, &TKonfForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TKonfForm::bbAnulujClick);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->UstawZachowajSizeFormy(false);

    // FormCreate
    cbFormatCzasu->addItems({tr("HH:NN:SS"), tr("X min"), tr("HH:NN:SS (X min)")});

    // Every key the preview reports goes to FormKeyDown here, whereas TKontaForm passes on Escape
    // alone.
    PodgladKlawiszy(this, [this](int klawisz) { return FormKeyDown(klawisz); });
}

// Needs the entries of both combo boxes in place, which the constructor sees to. The controls are
// set unconditionally, so a second call replaces whatever was entered.
void TKonfForm::PokazKonf(const TKonf &konf)
{
    czOstrzCzyt->setChecked(konf.OstrzCzCzyt);
    eOstrzCzytWart->setText(QString::number(konf.OstrzCzCzytWart));
    eIleProbCzyt->setText(QString::number(konf.IloscProbCzytD));
    cbZapBillingi->setChecked(konf.ZapisujLogPoCzyt);
    cbNaliczanie->setCurrentIndex(konf.NaliczanieMin ? 0 : 1);
    // A value past the end of the list selects nothing: with three entries, 2 picks the last one
    // and 3 gives -1. PobierzKonf recognises that state and keeps the stored value.
    cbFormatCzasu->setCurrentIndex(konf.FormatCzasu < cbFormatCzasu->count() ? konf.FormatCzasu : -1);
    cbPokDoIleKnt->setChecked(konf.PokDateKon);
    chPokSumeMinWyg->setChecked(konf.PokSumeMinWyg);
    cbOstrzEuro->setChecked(konf.OstrzMinEuro);
    // The record holds whole cents while the field shows an amount in euro; GroszeZKwoty turns the
    // text back into cents.
    eOstrzEuroWart->setText(TekstKwoty(konf.OstrzMinEuroWart));
    cbOstrzDni->setChecked(konf.OstrzMinDni);
    eOstrzDniWart->setText(QString::number(konf.OstrzMinDniWart));
    cbZapStanKont->setChecked(konf.ZapisujStanKont);
    cbPortfel->setChecked(konf.Portfel);
}

// Does not check ranges: a number that parses is taken as typed, and EdytujKonf passes the result
// through PoprawKonf. A new setting needs a line both here and in PokazKonf, or the dialog will
// not show it or will not store it.
TKonf TKonfForm::PobierzKonf(const TKonf &stara) const
{
    TKonf nowa = stara;
    nowa.OstrzCzCzyt = czOstrzCzyt->isChecked();
    Liczba(nowa.OstrzCzCzytWart, eOstrzCzytWart);
    Liczba(nowa.IloscProbCzytD, eIleProbCzyt);
    nowa.ZapisujLogPoCzyt = cbZapBillingi->isChecked();
    // By position: the entries' texts follow the language.
    nowa.NaliczanieMin = cbNaliczanie->currentIndex() == 0;
    // With no entry chosen (a value from the file outside the list) the value stays as it was.
    if (cbFormatCzasu->currentIndex() >= 0)
        nowa.FormatCzasu = std::uint8_t(cbFormatCzasu->currentIndex());
    nowa.PokDateKon = cbPokDoIleKnt->isChecked();
    nowa.PokSumeMinWyg = chPokSumeMinWyg->isChecked();
    nowa.OstrzMinEuro = cbOstrzEuro->isChecked();
    // With a decimal comma in the locale, "0,53" stores 53. Text that is no amount, or one too
    // large for 32 bits, keeps the old limit.
    if (const auto grosze = GroszeZKwoty(eOstrzEuroWart->text()))
        nowa.OstrzMinEuroWart = *grosze;
    nowa.OstrzMinDni = cbOstrzDni->isChecked();
    Liczba(nowa.OstrzMinDniWart, eOstrzDniWart);
    nowa.ZapisujStanKont = cbZapStanKont->isChecked();
    nowa.Portfel = cbPortfel->isChecked();
    return nowa;
}

void TKonfForm::PokazObserwacje(const TObserwacja &obs)
{
    eCoIleMinut->setText(QString::number(obs.CoIleMinut));
    cbPowiadomienia->setChecked(obs.Powiadomienia);
    cbZasobnik->setChecked(obs.Zasobnik);
    cbZamykanieDoZasobnika->setChecked(obs.ZamykanieDoZasobnika);
    cbAutostart->setChecked(obs.Autostart);
    cbHistoria->setChecked(obs.Historia);
}

TObserwacja TKonfForm::PobierzObserwacje(const TObserwacja &stara) const
{
    TObserwacja nowa = stara;
    Liczba(nowa.CoIleMinut, eCoIleMinut);
    nowa.Powiadomienia = cbPowiadomienia->isChecked();
    nowa.Zasobnik = cbZasobnik->isChecked();
    nowa.ZamykanieDoZasobnika = cbZamykanieDoZasobnika->isChecked();
    nowa.Autostart = cbAutostart->isChecked();
    nowa.Historia = cbHistoria->isChecked();
    return nowa;
}

// Works on temporary records that take just the two typed numbers and keep defaults elsewhere, so
// neither the caller's settings nor the other controls are touched.
void TKonfForm::PokazOdstep()
{
    QString tekst;
    const auto minuty = LiczbaInt32(eCoIleMinut->text());
    const auto limit = LiczbaInt32(eOstrzCzytWart->text());
    // While either field holds no valid number there is nothing to compare, and the note stays
    // empty.
    if (minuty && limit) {
        TObserwacja obs;
        obs.CoIleMinut = *minuty;
        TKonf konf;
        konf.OstrzCzCzytWart = *limit;
        // The limit as OK will store it.
        PoprawKonf(konf);
        // Said only where the schedule runs, but not at the interval entered.
        const std::int32_t odstep = OdstepCzytania(obs, konf);
        // If 5 is entered and OdstepCzytania returns 15, the note names 15; if it returns 5, no
        // note is shown. Zero means no automatic reading, so it gets none either.
        if (*minuty > 0 && odstep > *minuty)
            tekst = tr("Dane będą czytane co %1 min (limit zbyt częstego czytania)").arg(odstep);
    }
    // Set even when empty, so that a note which no longer applies disappears.
    lOdstepCzytania->setText(tekst);
}

bool EdytujKonf(QWidget *rodzic, TKonf &konf, TObserwacja &obs)
{
    TKonfForm okno(rodzic);
    okno.PokazKonf(konf);
    okno.PokazObserwacje(obs);
    if (okno.exec() != QDialog::Accepted)
        return false;
    // Corrected in a local copy first, so konf never holds the raw entries. The controls can still
    // be read after exec because okno lives until the function returns.
    TKonf nowa = okno.PobierzKonf(konf);
    PoprawKonf(nowa);
    konf = nowa;
    obs = okno.PobierzObserwacje(obs);
    return true;
}
