#pragma once

#include "Powiadomienia.h"

#include <QDBusConnection>
#include <QObject>

// Hands notifications to the freedesktop notification service (Notify) on a bus,
// without waiting for its answers. With no bus or no service nothing is shown, and
// standard error gets one line for the whole run.
class TPowiadomieniaDBus : public QObject {
    Q_OBJECT
public:
    explicit TPowiadomieniaDBus(const QDBusConnection &magistrala, QObject *rodzic = nullptr);

    void Wyslij(const QVector<TPowiadomienie> &lista);

private:
    void BrakUslugi(const QString &powod);

    QDBusConnection FMagistrala;
    bool FZgloszono = false;
};
