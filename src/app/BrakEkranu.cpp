/*
 * Swaps Qt's message handler for the life of a guard object, so that a display that cannot be
 * opened ends in one readable line. The guard's constructor installs Zatrzymaj(), which queues
 * ordinary messages and turns a fatal one into text and an exit. Its destructor restores the
 * earlier handler and replays the queue in order. The queue and the saved handler are globals, so
 * one guard at a time may live.
 */
#include "app/BrakEkranu.h"

#include "app/ZeZrodel.h"
#include "model/Jezyk.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVector>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace {

struct TKomunikatQt {
    QtMsgType rodzaj;
    QByteArray kategoria;
    QString tekst;
};

QVector<TKomunikatQt> zatrzymane;
QtMessageHandler poprzedni = nullptr;

void Zatrzymaj(QtMsgType rodzaj, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (rodzaj == QtFatalMsg) {
        // The application object that failed to open the display is half made, before
        // the program could install its language.
        if (QCoreApplication *app = QCoreApplication::instance())
            ZainstalujJezyk(*app, JezykInterfejsu());
        const QByteArray linia = (TekstBrakuEkranu() + u'\n').toUtf8();
        // write() and _exit() bypass stdio and run neither destructors nor exit handlers, which
        // would work on the half-made application.
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, linia.constData(), std::size_t(linia.size()));
        ::_exit(1);
    }
    // The category is copied because the context it points into need not outlive this call, while
    // the replay comes later.
    zatrzymane.append({rodzaj, kontekst.category, tekst});
}

QString Ekran()
{
    const QString platforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const auto nazwany = [](const char *rodzaj, const char *zmienna, const QString &wartosc) {
        return wartosc.isEmpty() ? QCoreApplication::translate("BrakEkranu", "ekranu %1: zmienna %2 nie jest ustawiona")
                                       .arg(QLatin1String(rodzaj), QLatin1String(zmienna))
                                 : QCoreApplication::translate("BrakEkranu", "ekranu %1 \"%2\" (%3)")
                                       .arg(QLatin1String(rodzaj), wartosc, QLatin1String(zmienna));
    };
    // Has to come before the next test, which also holds when all three are empty and would name
    // Wayland alone. With no platform set and DISPLAY=":0", the X11 branch answers even if
    // WAYLAND_DISPLAY is set too.
    if (platforma.isEmpty() && x11.isEmpty() && wayland.isEmpty())
        return QCoreApplication::translate("BrakEkranu", "ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY");
    if (platforma.startsWith(QLatin1String("wayland")) || (platforma.isEmpty() && x11.isEmpty()))
        return nazwany("Wayland", "WAYLAND_DISPLAY", wayland);
    if (platforma.isEmpty() || platforma.startsWith(QLatin1String("xcb")))
        return nazwany("X11", "DISPLAY", x11);
    return QCoreApplication::translate("BrakEkranu", "platformy \"%1\" (QT_QPA_PLATFORM)").arg(platforma);
}

} // namespace

QString TekstBrakuEkranu()
{
    QString tekst = QCoreApplication::translate(
                        "BrakEkranu", "Kestrova nie może otworzyć %1. Sprawdzenie kont bez okna: kestrova --sprawdz")
                        .arg(Ekran());
    // The demo's script exists only in the source tree.
    if (!UruchomionyZeZrodel())
        return tekst;
    return tekst
           + QCoreApplication::translate("BrakEkranu", "; pokaz programu bez ekranu: xvfb-run scripts/run --demo");
}

TStrazEkranu::TStrazEkranu() { poprzedni = qInstallMessageHandler(Zatrzymaj); }

TStrazEkranu::~TStrazEkranu()
{
    // Restored first: qt_message_output() calls the installed handler, and Zatrzymaj() would
    // append to the queue being walked here.
    qInstallMessageHandler(poprzedni);
    for (const TKomunikatQt &k : std::as_const(zatrzymane))
        qt_message_output(k.rodzaj, QMessageLogContext(nullptr, 0, nullptr, k.kategoria.constData()), k.tekst);
    zatrzymane.clear();
}
