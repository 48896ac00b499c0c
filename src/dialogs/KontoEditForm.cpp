#include "dialogs/KontoEditForm.h"

#include "components/Czcionki.h"
#include "components/WynDataSave.h"
#include "dialogs/KontaFormWyglad.h"
#include "dialogs/PodgladKlawiszy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int SzerokoscKlienta = 313;
constexpr int WysokoscKlienta = 154;
constexpr int Obramowanie = 1;
constexpr int WysokoscPanelu = 114;
constexpr int PierwszyWiersz = 8;
constexpr int OdstepWierszy = 24;
constexpr int xEtykiety = 8;
constexpr int SzerokoscEtykiety = 137;
constexpr int xPola = 152;
constexpr int SzerokoscPola = 153;
constexpr int WysokoscPola = 22;
constexpr int SzerokoscPrzycisku = 97;
constexpr int WysokoscPrzycisku = 25;
constexpr int OdstepPrzyciskow = 8; // between the buttons and from the right edge
constexpr int OdstepPodPanelem = 6;

QLabel *Wiersz(QWidget *panel, int nr, const QString &etykieta, QWidget *pole)
{
    const int y = PierwszyWiersz + nr * OdstepWierszy;
    auto *l = new QLabel(etykieta, panel);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setGeometry(xEtykiety, y, SzerokoscEtykiety, WysokoscPola);
    l->setBuddy(pole);
    pole->setGeometry(xPola, y, SzerokoscPola, WysokoscPola);
    pole->setFont(Czcionka(CourierNew, 8));
    return l;
}

} // namespace

const QStringList TKontoEditForm::Domeny{
    QStringLiteral("12voip.com"),      QStringLiteral("internetcalls.com"), QStringLiteral("justvoip.com"),
    QStringLiteral("lowratevoip.com"), QStringLiteral("nonoh.net"),         QStringLiteral("poivy.com"),
    QStringLiteral("sipdiscount.com"), QStringLiteral("smsdiscount.com"),   QStringLiteral("voipbuster.com"),
    QStringLiteral("voipcheap.com"),   QStringLiteral("voipdiscount.com"),  QStringLiteral("voipstunt.com"),
};

TKontoEditForm::TKontoEditForm(QWidget *rodzic)
    : TWynDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KontoEditForm"));
    setWindowTitle(tr("Edycja konta"));
    setFont(Czcionka(Tahoma, 8));
    setFixedSize(SzerokoscKlienta + 2 * Obramowanie, WysokoscKlienta + 2 * Obramowanie);

    Panel1 = Nazwany(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(Obramowanie, Obramowanie, SzerokoscKlienta, WysokoscPanelu);

    eNazwa = Nazwany(new QLineEdit(Panel1), "eNazwa");
    Wiersz(Panel1, 0, tr("Nazwa konta:"), eNazwa);

    cbBetamax = Nazwany(new QComboBox(Panel1), "cbBetamax");
    cbBetamax->setEditable(true);
    cbBetamax->setInsertPolicy(QComboBox::NoInsert); // a typed domain is taken, not added to the list
    cbBetamax->addItems(Domeny);
    // The typed part is the field a reader lands in: it takes the row's name too.
    cbBetamax->lineEdit()->setAccessibleName(Wiersz(Panel1, 1, tr("Betamax: (np poivy.com)"), cbBetamax)->text());

    eLogin = Nazwany(new QLineEdit(Panel1), "eLogin");
    Wiersz(Panel1, 2, tr("Login:"), eLogin);

    ePass = Nazwany(new QLineEdit(Panel1), "ePass");
    ePass->setEchoMode(QLineEdit::Password);
    ePass->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Wiersz(Panel1, 3, tr("Hasło:"), ePass);

    // Created in tab order: the fields, then OK, then Anuluj.
    const int yPrzyciskow = Obramowanie + WysokoscPanelu + OdstepPodPanelem;
    const int xAnuluj = width() - Obramowanie - OdstepPrzyciskow - SzerokoscPrzycisku;
    bbOK = Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this), "bbOK");
    bbOK->setGeometry(xAnuluj - OdstepPrzyciskow - SzerokoscPrzycisku, yPrzyciskow, SzerokoscPrzycisku,
                      WysokoscPrzycisku);
    bbAnuluj =
        Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Anuluj"), this), "bbAnuluj");
    bbAnuluj->setGeometry(xAnuluj, yPrzyciskow, SzerokoscPrzycisku, WysokoscPrzycisku);
    bbOK->setDefault(true);
    // Tab goes left to right: OK stands before Anuluj.
    setTabOrder(bbOK, bbAnuluj);
    connect(bbOK, &QPushButton::clicked, this, &TKontoEditForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TKontoEditForm::bbAnulujClick);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->UstawZachowajSizeFormy(false);

    PodgladKlawiszy(this, [this](int klawisz) { return FormKeyDown(klawisz); });
    eNazwa->setFocus();
}

void TKontoEditForm::PokazKonto(const TKonto &konto)
{
    eNazwa->setText(konto.Nazwa);
    cbBetamax->setEditText(konto.Betamax);
    eLogin->setText(DekodujTekst(konto.login));
    ePass->setText(DekodujTekst(konto.pass));
}

void TKontoEditForm::PobierzKonto(TKonto &konto) const
{
    konto.Nazwa = eNazwa->text();
    konto.Betamax = cbBetamax->currentText();
    konto.login = KodujTekst(eLogin->text());
    konto.pass = KodujTekst(ePass->text());
}
