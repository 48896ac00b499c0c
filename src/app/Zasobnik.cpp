/*
 * Owns the tray icon and its three-command menu, and turns a plain click on the icon into
 * Klikniecie. The menu's actions are only created here and do nothing until someone connects them.
 * Ustaw changes the picture and the tooltip later on.
 */
#include "app/Zasobnik.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// The enum's number is part of the resource name: value 2 loads zasobnik2.png, so renumbering the
// enum needs the files renamed too.
QIcon IkonaWariantu(TIkonaZasobnika ikona) { return QIcon(QStringLiteral(":/ikony/zasobnik%1.png").arg(int(ikona))); }

} // namespace

TZasobnik::TZasobnik(QObject *rodzic) : QObject(rodzic), FIkona(new QSystemTrayIcon(this)), FMenu(new QMenu)
{
    FMenu->setObjectName(QStringLiteral("MenuZasobnika"));
    FCzytajDane = FMenu->addAction(tr("Czytaj dane"));
    FCzytajDane->setObjectName(QStringLiteral("ZasobnikCzytajDane"));
    FPokazOkno = FMenu->addAction(tr("Pokaż okno"));
    FPokazOkno->setObjectName(QStringLiteral("ZasobnikPokazOkno"));
    FMenu->addSeparator();
    FZakoncz = FMenu->addAction(tr("Zakończ"));
    FZakoncz->setObjectName(QStringLiteral("ZasobnikZakoncz"));
    FIkona->setContextMenu(FMenu);
    FIkona->setIcon(IkonaWariantu(FObraz));
    FIkona->setToolTip(QStringLiteral("Kestrova"));
    connect(FIkona, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason powod) {
        if (powod == QSystemTrayIcon::Trigger)
            emit Klikniecie();
    });
}

// The menu has no parent widget: the tray icon is no widget to own it.
TZasobnik::~TZasobnik() { delete FMenu; }

void TZasobnik::Ustaw(TIkonaZasobnika ikona, const QString &podpowiedz)
{
    // FObraz is what the icon shows now, set from the constructor on, so an unchanged picture is
    // not loaded again.
    if (ikona != FObraz) {
        FObraz = ikona;
        FIkona->setIcon(IkonaWariantu(ikona));
    }
    FIkona->setToolTip(podpowiedz);
}
