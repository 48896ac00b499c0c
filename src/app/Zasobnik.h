#pragma once

#include "app/obserwacja/StanZasobnika.h"

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The icon in the desktop's system tray, with its menu and a tooltip of the selected
// accounts. The window wires the actions; a click on the icon asks for Klikniecie.
class TZasobnik : public QObject {
    Q_OBJECT
public:
    explicit TZasobnik(QObject *rodzic = nullptr);
    ~TZasobnik() override;
    Q_DISABLE_COPY_MOVE(TZasobnik)

    QSystemTrayIcon *Ikona() const { return FIkona; }
    QMenu *Menu() const { return FMenu; }
    // The menu's commands.
    QAction *CzytajDane() const { return FCzytajDane; }
    QAction *PokazOkno() const { return FPokazOkno; }
    QAction *Zakoncz() const { return FZakoncz; }

    void Ustaw(TIkonaZasobnika ikona, const QString &podpowiedz);
    TIkonaZasobnika Obraz() const { return FObraz; }

signals:
    void Klikniecie();

private:
    QSystemTrayIcon *FIkona;
    QMenu *FMenu;
    QAction *FCzytajDane;
    QAction *FPokazOkno;
    QAction *FZakoncz;
    TIkonaZasobnika FObraz = izDobrze;
};
