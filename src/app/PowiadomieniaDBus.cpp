#include "PowiadomieniaDBus.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>
#include <cstdio>

namespace {

const QString gUsluga = QStringLiteral("org.freedesktop.Notifications");

// The "image-data" hint, (iiibiiay): the program's icon for servers that do not know
// its name, as in a copy run from where it was built.
struct TObrazPowiadomienia {
    QImage obraz;
};

QDBusArgument &operator<<(QDBusArgument &arg, const TObrazPowiadomienia &o)
{
    const QImage rgba = o.obraz.convertToFormat(QImage::Format_RGBA8888);
    arg.beginStructure();
    arg << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, TObrazPowiadomienia &)
{
    return arg; // only ever sent
}

} // namespace

Q_DECLARE_METATYPE(TObrazPowiadomienia)

TPowiadomieniaDBus::TPowiadomieniaDBus(const QDBusConnection &magistrala, QObject *rodzic)
    : QObject(rodzic), FMagistrala(magistrala)
{
    qDBusRegisterMetaType<TObrazPowiadomienia>();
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
    for (const TPowiadomienie &p : lista) {
        QDBusMessage m = QDBusMessage::createMethodCall(gUsluga, QStringLiteral("/org/freedesktop/Notifications"),
                                                        gUsluga, QStringLiteral("Notify"));
        m << QStringLiteral("Kestrova") << 0u << QStringLiteral("kestrova") << p.Tytul << p.Tresc << QStringList()
          << wskazowki << -1;
        auto *czekanie = new QDBusPendingCallWatcher(FMagistrala.asyncCall(m), this);
        connect(czekanie, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            if (w->isError())
                BrakUslugi(w->error().message());
            w->deleteLater();
        });
    }
}

void TPowiadomieniaDBus::BrakUslugi(const QString &powod)
{
    if (FZgloszono)
        return;
    FZgloszono = true;
    const QString tekst = tr("Kestrova: powiadomienia nie zostały wysłane (%1: %2)").arg(gUsluga, powod);
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
}
