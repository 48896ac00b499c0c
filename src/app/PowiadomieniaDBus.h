#pragma once

#include "app/obserwacja/Powiadomienia.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

// Hands notifications to the freedesktop notification service (Notify) on a bus,
// without waiting for its answers. With no bus or no service nothing is shown, and
// standard error gets one line for the whole run. A click on one of its notifications
// (the default action) names the account the notification is about.
class TPowiadomieniaDBus : public QObject {
    Q_OBJECT
public:
    explicit TPowiadomieniaDBus(const QDBusConnection &magistrala, QObject *rodzic = nullptr);

    void Wyslij(const QVector<TPowiadomienie> &lista);

signals:
    // The user clicked a notification about the account of this KluczKonta; the token,
    // when the service gave one, lets the window come to the front on Wayland.
    void Kliknieto(const QString &konto, const QString &tokenAktywacji);

private slots:
    void TokenAktywacji(uint id, const QString &token);
    void AkcjaWywolana(uint id, const QString &akcja);
    void PowiadomienieZamkniete(uint id, uint powod);

private:
    void BrakUslugi(const QString &powod);

    QDBusConnection FMagistrala;
    // The accounts of this program's notifications still on the screen, by the
    // service's id; the service's signals reach every program on the bus.
    QHash<uint, QString> FKonta;
    QString FToken; // sent just before the action it is for
    bool FZgloszono = false;
};
