/*
 * Sends desktop notifications over D-Bus and turns a click on one into a signal that carries its
 * account. Calls are asynchronous: the id in each reply is stored in FKonta with the account, and
 * the service's later signals are matched against that map until the notification closes. An
 * activation token is held in FToken between its own signal and the click that uses it. Failures
 * go to stderr once per object.
 */
#include "app/PowiadomieniaDBus.h"

#include "app/WpisPulpitu.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>
#include <cstdio>
#include <utility>

namespace {

const QString gUsluga = QStringLiteral("org.freedesktop.Notifications");
const QString gSciezka = QStringLiteral("/org/freedesktop/Notifications");
const QString gAkcjaDomyslna = QStringLiteral("default");

// The "image-data" hint, (iiibiiay): the program's icon for servers that do not know
// its name, as in a copy run from where it was built.
struct TObrazPowiadomienia {
    QImage obraz;
};

QDBusArgument &operator<<(QDBusArgument &arg, const TObrazPowiadomienia &o)
{
    // The fixed RGBA byte order matches what the hint expects on any machine. The fields must keep
    // the signature's order: a 64 by 64 icon gives a row of 256 bytes and 16384 bytes in all.
    const QImage rgba = o.obraz.convertToFormat(QImage::Format_RGBA8888);
    arg.beginStructure();
    arg << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    arg.endStructure();
    return arg;
}

// qDBusRegisterMetaType requires a reading operator beside the writing one.
const QDBusArgument &operator>>(const QDBusArgument &arg, TObrazPowiadomienia &)
{
    return arg; // only ever sent
}

} // namespace

Q_DECLARE_METATYPE(TObrazPowiadomienia)

TPowiadomieniaDBus::TPowiadomieniaDBus(const QDBusConnection &magistrala, QObject *rodzic)
    : QObject(rodzic), FMagistrala(magistrala)
{
    // Must run before the first send, or the image cannot be marshalled inside the hints.
    qDBusRegisterMetaType<TObrazPowiadomienia>();
    FMagistrala.connect(gUsluga, gSciezka, gUsluga, QStringLiteral("ActivationToken"), this,
                        SLOT(TokenAktywacji(uint, QString)));
    FMagistrala.connect(gUsluga, gSciezka, gUsluga, QStringLiteral("ActionInvoked"), this,
                        SLOT(AkcjaWywolana(uint, QString)));
    FMagistrala.connect(gUsluga, gSciezka, gUsluga, QStringLiteral("NotificationClosed"), this,
                        SLOT(PowiadomienieZamkniete(uint, uint)));
}

void TPowiadomieniaDBus::Wyslij(const QVector<TPowiadomienie> &lista)
{
    if (lista.isEmpty())
        return;
    if (!FMagistrala.isConnected()) {
        BrakUslugi(tr("brak magistrali sesji D-Bus"));
        return;
    }
    QVariantMap wskazowki;
    wskazowki.insert(QStringLiteral("image-data"),
                     QVariant::fromValue(TObrazPowiadomienia{QImage(QStringLiteral(":/ikony/kestrova.png"))}));
    // Lets the desktop group the notifications under the program and find its settings.
    wskazowki.insert(QStringLiteral("desktop-entry"), WpisPulpitu());
    // Actions go as pairs of key and label; the key comes back in ActionInvoked.
    const QStringList akcje{gAkcjaDomyslna, tr("Pokaż konto")};
    for (const TPowiadomienie &p : lista) {
        QDBusMessage m = QDBusMessage::createMethodCall(gUsluga, gSciezka, gUsluga, QStringLiteral("Notify"));
        // Order and types must match Notify's signature, hence the unsigned 0, which asks for a
        // new notification instead of replacing one; -1 leaves the display time to the server.
        m << QStringLiteral("Kestrova") << 0u << QStringLiteral("kestrova") << p.Tytul << p.Tresc << akcje << wskazowki
          << -1;
        auto *czekanie = new QDBusPendingCallWatcher(FMagistrala.asyncCall(m), this);
        connect(czekanie, &QDBusPendingCallWatcher::finished, this,
                [this, konto = p.Konto](QDBusPendingCallWatcher *w) {
                    const QDBusPendingReply<uint> odpowiedz = *w;
                    if (odpowiedz.isError())
                        BrakUslugi(odpowiedz.error().message());
                    else
                        FKonta.insert(odpowiedz.value(), konto);
                    w->deleteLater();
                });
    }
}

void TPowiadomieniaDBus::TokenAktywacji(uint id, const QString &token)
{
    // The service's signals also report other programs' notifications, so ids not in the map are
    // ignored.
    if (FKonta.contains(id))
        FToken = token;
}

void TPowiadomieniaDBus::AkcjaWywolana(uint id, const QString &akcja)
{
    // Taken out whatever the action or id, so that a token cannot linger and go with a later
    // click.
    const QString token = std::exchange(FToken, QString());
    const auto p = FKonta.constFind(id);
    if (akcja == gAkcjaDomyslna && p != FKonta.cend())
        emit Kliknieto(*p, token);
}

void TPowiadomieniaDBus::PowiadomienieZamkniete(uint id, uint) { FKonta.remove(id); }

void TPowiadomieniaDBus::BrakUslugi(const QString &powod)
{
    // A list of five that all fail gives one line, not five.
    if (FZgloszono)
        return;
    FZgloszono = true;
    // Both values go into one arg call, so a "%1" within the reason is not replaced in turn.
    const QString tekst = tr("Kestrova: powiadomienia nie zostały wysłane (%1: %2)").arg(gUsluga, powod);
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
}
