#include "Zasobnik.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QIcon IkonaWariantu(TIkonaZasobnika ikona)
{
    return QIcon(QStringLiteral(":/ikony/zasobnik%1.png").arg(int(ikona)));
}

} // namespace

TZasobnik::TZasobnik(QObject *rodzic)
    : QObject(rodzic), Ikona(new QSystemTrayIcon(this)), Menu(new QMenu)
{
    Menu->setObjectName(QStringLiteral("MenuZasobnika"));
    CzytajDane = Menu->addAction(tr("Czytaj dane"));
    CzytajDane->setObjectName(QStringLiteral("ZasobnikCzytajDane"));
    PokazOkno = Menu->addAction(tr("Pokaż okno"));
    PokazOkno->setObjectName(QStringLiteral("ZasobnikPokazOkno"));
    Menu->addSeparator();
    Zakoncz = Menu->addAction(tr("Zakończ"));
    Zakoncz->setObjectName(QStringLiteral("ZasobnikZakoncz"));
    Ikona->setContextMenu(Menu);
    Ikona->setIcon(IkonaWariantu(FObraz));
    Ikona->setToolTip(QStringLiteral("Kestrova"));
    connect(Ikona, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason powod) {
        if (powod == QSystemTrayIcon::Trigger)
            emit Klikniecie();
    });
}

// The menu has no parent widget: the tray icon is no widget to own it.
TZasobnik::~TZasobnik()
{
    delete Menu;
}

void TZasobnik::Ustaw(TIkonaZasobnika ikona, const QString &podpowiedz)
{
    if (ikona != FObraz) {
        FObraz = ikona;
        Ikona->setIcon(IkonaWariantu(ikona));
    }
    Ikona->setToolTip(podpowiedz);
}
