/*
 * Lays a label and a button over the viewport of an account list that has no items. The widget is
 * a child of the viewport, but no layout sizes it: an event filter on the viewport copies its
 * rectangle at each resize. The list's item-count signal shows or hides the widget, and a click on
 * the button is passed on as DodajKonto.
 */
#include "app/PustaLista.h"

#include "app/ListaRysowana.h"
#include "components/Kolory.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPustaLista::TPustaLista(TListaRysowana *lista, bool zeZrodel) : QWidget(lista->viewport()), FLista(lista)
{
    setObjectName(QStringLiteral("PustaLista"));
    // The list stays light on a dark palette: its texts take the colour that reads on it.
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, TekstNaTle(lista->Tlo()));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->addStretch(1);
    FOpis = new QLabel(tr("Nie ma jeszcze żadnego konta. Dodaj konto operatora, a program pokaże "
                          "jego saldo i darmowe minuty."),
                       this);
    FOpis->setObjectName(QStringLiteral("lPustaLista"));
    FOpis->setWordWrap(true);
    FOpis->setAlignment(Qt::AlignCenter);
    FOpis->setPalette(paleta);
    uklad->addWidget(FOpis);
    FDodaj = new QPushButton(tr("Dodaj pierwsze konto…"), this);
    FDodaj->setObjectName(QStringLiteral("bbDodajPierwsze"));
    uklad->addWidget(FDodaj, 0, Qt::AlignHCenter);
    if (zeZrodel) {
        auto *demo = new QLabel(tr("Bez konta: scripts/run --demo w katalogu źródeł pokazuje program na "
                                   "przykładowych kontach."),
                                this);
        demo->setObjectName(QStringLiteral("lPustaListaDemo"));
        demo->setWordWrap(true);
        demo->setAlignment(Qt::AlignCenter);
        demo->setPalette(paleta);
        demo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        uklad->addSpacing(8);
        uklad->addWidget(demo);
    }
    // Together with the stretch at the top this keeps the texts and the button in the middle of
    // the height.
    uklad->addStretch(1);
    connect(FDodaj, &QPushButton::clicked, this, &TPustaLista::DodajKonto);
    connect(lista, &TListaRysowana::IloscZmieniona, this, [this](int ile) { setVisible(ile == 0); });
    lista->viewport()->installEventFilter(this);
    // The signal tells only of later changes, so the present count is looked at once here. The
    // same goes for the size, which the filter follows only from now on.
    setVisible(lista->Count() == 0);
    Dopasuj();
}

bool TPustaLista::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::Resize)
        Dopasuj();
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TPustaLista::Dopasuj() { setGeometry(FLista->viewport()->rect()); }
