// Every figure of the performance table in one run: each row is measured beside its
// reference on the same machine and load, as the median of several runs, and printed
// with its target. Whole-process rows run this program again as the main window alone.

#include "DaneBench.h"
#include "analysis/Analiza.h"
#include "analysis/Maski.h"
#include "app/IkonyListy.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/RysujKonto.h"
#include "components/Czcionki.h"
#include "dialogs/DaneForm.h"
#include "history/BazaHistorii.h"
#include "history/Zestawienie.h"
#include "model/DaneKont.h"
#include "model/DoWyjscia.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "model/TlumaczeniaQt.h"
#include "model/ini/Pliki.h"
#include "provider/CyklCzytania.h"
#include "provider/ListaRozmow.h"
#include "support/FakeProvider.h"
#include "support/KlientPozorny.h"
#include "support/Kontrolka.h"
#include "support/OknoTestowe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Runs behind each median. The command line can raise it but main never lets it fall below 3, so
// Mediana is never given an empty list.
int gPowtorzenia = 3;

// Takes its own copy, so the caller's order is kept. Of an even number of values it returns the
// upper middle one: of four, the third smallest. The list must hold at least one value.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one run of f, the median of gPowtorzenia runs; przed runs untimed before each.
double Ms(const std::function<void()> &f, const std::function<void()> &przed = {})
{
    std::vector<double> czasy;
    for (int i = 0; i < gPowtorzenia; ++i) {
        if (przed)
            przed();
        // Started after przed has returned, which keeps the preparation out of the figure.
        QElapsedTimer t;
        t.start();
        f();
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Mediana(czasy);
}

// The same for a step too short to time alone: the mean of many runs, in microseconds.
double Us(const std::function<void()> &f, int ile)
{
    // One run of Ms is ile calls here, so the median is taken over whole batches: a batch of 200
    // calls that takes 2 ms gives 2 * 1000 / 200 = 10 us a call.
    return Ms([&] {
               for (int i = 0; i < ile; ++i)
                   f();
           })
           * 1000.0 / ile;
}

void Wiersz(const QString &figura, const QString &wynik, const QString &cel, bool spelniony)
{
    std::printf("| %s | %s | %s | %s |\n", qPrintable(figura), qPrintable(wynik), qPrintable(cel),
                spelniony ? "met" : "NOT met");
    // Pushes the row out at once, since a later group may end the program with abort, which need
    // not write out what is still buffered.
    std::fflush(stdout);
}

QString L(double v, int miejsca = 1) { return QString::number(v, 'f', miejsca); }

// ---- the main window alone, as the program starts it -----------------------------

void Przygotuj(QApplication &app)
{
    ZainstalujTlumaczeniaQt(app);
    ZarejestrujCzcionki();
    QApplication::setFont(Czcionka(Tahoma, 8));
    ZaladujIkony();
    // Windows are closed and hidden in the middle of a run, which must not end the event loop.
    // TylkoOkno leaves its loop through Zakonczono instead.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Writes "P" when the window has been painted for the first time, "F" and the longest
// gap of a 10 ms timer since then once a paint shows the stored results, then "C" right
// before it asks the window to close; przed runs between "F" and "C".
class TPierwszeMalowanie : public QObject {
public:
    TPierwszeMalowanie(TMainForm &okno, std::function<void()> przed) : FOkno(okno), FPrzed(std::move(przed))
    {
        // The timer is only set up here. It starts with the first paint, so the start-up before
        // that does not count as a gap.
        FZegar.setTimerType(Qt::PreciseTimer);
        FZegar.setInterval(10);
        QObject::connect(&FZegar, &QTimer::timeout, [this] { Tyknij(); });
    }
    // Sees every widget's paint: the list repaints itself when the results come in.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Once the figures are out, later paints pass through without another mark.
        if (e->type() != QEvent::Paint || FFigury)
            return QObject::eventFilter(o, e);
        // Qt calls the filter before the widget handles the event, so the mark carries the moment
        // the first paint begins.
        if (!FByl) {
            FByl = true;
            std::fputs("P\n", stdout);
            std::fflush(stdout);
            FCzas.start();
            FZegar.start();
        }
        // Not an else branch: if no results are pending at the first paint, that same paint writes
        // both "P" and "F".
        if (!FOkno.WynikiWTle()) {
            FFigury = true;
            // Counts the stretch since the last tick as well; a stall that lasts until this paint
            // would otherwise be missed, as the timer had no chance to fire.
            Tyknij();
            FZegar.stop();
            std::printf("F %lld\n", FPrzerwa);
            std::fflush(stdout);
            // Queued, so that the read cycle and the close run from the event loop after this
            // paint is over and not nested inside it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Runs before "C" is written, so the time of the read cycle is not taken for
                    // closing time.
                    if (FPrzed)
                        FPrzed();
                    std::fputs("C\n", stdout);
                    std::fflush(stdout);
                    FOkno.close();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    // Keeps the longest distance between two calls: ticks at 10, 20 and 75 ms leave 55 in
    // FPrzerwa. FOstatni begins at 0, the moment FCzas starts.
    void Tyknij()
    {
        FPrzerwa = std::max(FPrzerwa, FCzas.elapsed() - FOstatni);
        FOstatni = FCzas.elapsed();
    }

    TMainForm &FOkno;
    std::function<void()> FPrzed;
    QTimer FZegar;
    QElapsedTimer FCzas;
    qint64 FOstatni = 0;
    qint64 FPrzerwa = 0;
    bool FByl = false;
    bool FFigury = false;
};

// With cykl, a read cycle of every account runs before the close, each account's call
// list of 1,000 rows served at once from this process.
int TylkoOkno(int argc, char **argv, bool cykl)
{
    QApplication app(argc, argv);
    Przygotuj(app);
    TMainForm okno;
    TSerwerPozorny serwer;
    // The answer function below refers to this text, so it has to live until app.exec() returns.
    QString strona;
    if (cykl) {
        strona = StronaBench(1000);
        // Just the call list address gets a page; every other request is answered with an empty
        // text.
        serwer.Odpowiedz = [&](const TZadanie &z) { return z.Adres.contains(u"calls.php") ? strona : QString(); };
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
    }
    TPierwszeMalowanie malowanie(okno, cykl ? std::function<void()>([&okno] {
                                     okno.CzytajDane(false);
                                     for (const TKontoSts &s : std::as_const(okno).Dane().KontaSts())
                                         if (s.CzytSts != csOdczytano || s.Pol.size() != 1000)
                                             std::fprintf(stderr, "the cycle did not read every account\n");
                                 })
                                            : std::function<void()>());
    app.installEventFilter(&malowanie);
    // Quitting with the last window is switched off in Przygotuj, so this connection is what ends
    // app.exec(). It is queued, so the emitting code finishes first.
    QObject::connect(&okno, &TMainForm::Zakonczono, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    okno.show();
    const int kod = app.exec();
    ZostawDoWyjscia(okno.Dane().OddajStatusy());
    return kod;
}

// One run of the window as its parent sees it. The times are read from the parent's clock when a
// mark arrives through the pipe; przerwa alone is measured by the child. A start or figury left at
// 0 means that the mark never came.
struct TProces {
    double start = 0;      // ms from fork to the first paint
    double figury = 0;     // ms from fork to the paint that shows the stored results
    double przerwa = 0;    // ms, the timer's longest gap in between
    double zamkniecie = 0; // ms from the close request to the process's end
    double pamiec = 0;     // peak resident MB
};

// The window run in a copy of the data directory wzor, or in wzor itself.
TProces UruchomOkno(const QString &wzor, bool wMiejscu = false, bool cykl = false)
{
    // On a copy, nothing the run writes reaches wzor, so every run starts from the same files. In
    // place, what it writes stays for later runs. The copy is removed on return, after the child
    // has been waited for.
    QTemporaryDir kopia;
    const QString katalog = wMiejscu ? wzor : kopia.path();
    // Copies plain files of the top level only; subdirectories are left out.
    if (!wMiejscu)
        for (const QString &plik : QDir(wzor).entryList(QDir::Files))
            QFile::copy(wzor + u'/' + plik, katalog + u'/' + plik);
    int rura[2];
    if (pipe(rura) != 0)
        std::abort();
    // Started after the copying and before the fork, so start includes the fork, the exec and the
    // loading of the program.
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe, and this carries over the exec.
        dup2(rura[1], 1);
        close(rura[0]);
        // Set in the child alone; the parent's own data directory stays as it was.
        setenv("KESTROVA_DIR", qPrintable(katalog), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // /proc/self/exe is this very program, and main goes straight to TylkoOkno when it sees
        // the argument.
        execl("/proc/self/exe", "bench_tabela", cykl ? "--okno-cykl" : "--okno", nullptr);
        // Reached only if the exec failed. _exit skips destructors and buffered output, both of
        // which belong to the parent.
        _exit(127);
    }
    // Without this the parent would hold a writing end itself, and the read loop below would never
    // see the end of the pipe.
    close(rura[1]);
    TProces w;
    double zamykanie = 0;
    char c;
    QByteArray wiersz;
    // Reads byte by byte, so that each line is stamped as soon as its newline arrives. The loop
    // ends when the child exits and its end of the pipe closes.
    while (read(rura[0], &c, 1) == 1) {
        if (c != '\n') {
            wiersz += c;
            continue;
        }
        const double teraz = double(t.nsecsElapsed()) / 1e6;
        if (wiersz == "P")
            w.start = teraz;
        if (wiersz.startsWith("F ")) {
            w.figury = teraz;
            // The number behind the "F " prefix: "F 37" gives 37.
            w.przerwa = wiersz.mid(2).toDouble();
        }
        if (wiersz == "C")
            zamykanie = teraz;
        wiersz.clear();
    }
    int status = 0;
    rusage zuzycie{};
    // Reports the resource use of this one child, where getrusage would mix in the children before
    // it.
    wait4(pid, &status, 0, &zuzycie);
    // Runs from the "C" mark until the child has been reaped, so the system's release of its
    // memory is included.
    w.zamkniecie = double(t.nsecsElapsed()) / 1e6 - zamykanie;
    // Linux gives ru_maxrss in kilobytes.
    w.pamiec = double(zuzycie.ru_maxrss) / 1024.0;
    close(rura[0]);
    // A failed run is only reported on stderr; its values are still returned and enter the
    // medians.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || w.start == 0 || w.figury == 0)
        std::fprintf(stderr, "the window's run failed (status %d)\n", status);
    return w;
}

// Each field gets a median of its own, so the five values returned may stem from different runs.
TProces MedianaOkna(const QString &wzor, bool cykl = false)
{
    std::vector<double> s, f, g, z, p;
    for (int i = 0; i < gPowtorzenia; ++i) {
        const TProces w = UruchomOkno(wzor, false, cykl);
        s.push_back(w.start);
        f.push_back(w.figury);
        g.push_back(w.przerwa);
        z.push_back(w.zamkniecie);
        p.push_back(w.pamiec);
    }
    // Filled by position: the order must follow the fields of TProces.
    return {Mediana(s), Mediana(f), Mediana(g), Mediana(z), Mediana(p)};
}

// Holds mb megabytes in blocks of a call number's size, then tells the time and ends:
// what the system's own end of a process costs for the memory it holds.
int TylkoBloki(int mb)
{
    // A 48-byte block takes 64 bytes of the heap with its header, hence the divisor: 16 MB make
    // 262,144 blocks. Writing to them makes their pages resident. None is freed, as the cost of
    // giving them back at the process's end is what is wanted.
    for (qsizetype n = (qsizetype(mb) << 20) / 64; n > 0; --n)
        std::memset(std::malloc(48), 1, 48);
    timespec t{};
    // The monotonic clock is the same for all processes, so KoniecProcesu can subtract this time
    // from its own.
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("%lld %ld\n", static_cast<long long>(t.tv_sec), t.tv_nsec);
    std::fflush(stdout);
    // Ends without destructors or exit handlers, which leaves the system's work alone in the
    // figure.
    _exit(0);
}

// Milliseconds from such a process's last word to its parent's wait, the median.
double KoniecProcesu(int mb)
{
    std::vector<double> czasy;
    for (int i = 0; i < gPowtorzenia; ++i) {
        int rura[2];
        if (pipe(rura) != 0)
            std::abort();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(rura[1], 1);
            close(rura[0]);
            execl("/proc/self/exe", "bench_tabela", "--bloki", qPrintable(QString::number(mb)), nullptr);
            _exit(127);
        }
        close(rura[1]);
        char bufor[64] = {};
        // One read is enough, as the child flushes its short line in one go. The last byte of
        // bufor is left zero to end the string for sscanf.
        const ssize_t n = read(rura[0], bufor, sizeof bufor - 1);
        waitpid(pid, nullptr, 0);
        timespec k{};
        clock_gettime(CLOCK_MONOTONIC, &k);
        close(rura[0]);
        long long s = 0;
        long ns = 0;
        if (n <= 0 || std::sscanf(bufor, "%lld %ld", &s, &ns) != 2)
            std::fprintf(stderr, "the process holding %d MB did not answer\n", mb);
        // The nanosecond part may be negative and still adds up: from 5 s 900,000,000 ns to 6 s
        // 100,000,000 ns is 1000 - 800 = 200 ms.
        czasy.push_back(double(k.tv_sec - s) * 1e3 + double(k.tv_nsec - ns) / 1e6);
    }
    return Mediana(czasy);
}

// A data directory with the accounts and their status records.
void ZapiszKatalog(const QString &katalog, int konta, int rozmowy)
{
    // The variable must point at the directory before anything is saved, and it stays set after
    // the return.
    qputenv("KESTROVA_DIR", QFile::encodeName(katalog));
    TDaneKont dane;
    dane.UstawKonta(KontaBench(konta));
    dane.UstawStatusy(StanyKont(konta, rozmowy));
    TBrakKomunikatu komunikat;
    dane.ZapiszKonta();
    dane.ZapiszStanKont(komunikat);
}

void WierszeOkna()
{
    QTemporaryDir pusty, pelny;
    ZapiszKatalog(pelny.path(), 100, 1000);
    // One run first, so that every run measured closes with nothing changed since the
    // last write, its settings file included.
    UruchomOkno(pusty.path(), true);
    // Run in place, not on a copy, so that what this run writes is kept in the directory the
    // measured runs are copied from.
    UruchomOkno(pelny.path(), true);
    const TProces p0 = MedianaOkna(pusty.path());
    const TProces p1 = MedianaOkna(pelny.path());
    const double s = p1.start / p0.start;
    Wiersz(u"start-up to the first painted window, 100 accounts x 1,000 calls vs an empty data directory"_qs,
           u"%1x (%2 s vs %3 s)"_qs.arg(L(s)).arg(L(p1.start / 1000, 3)).arg(L(p0.start / 1000, 3)), u"at most 1.3x"_qs,
           s <= 1.3);
    // The paint with the results counts here, not the first one. The row is met only if the ratio
    // and the timer's gap both keep their limits.
    const double f = p1.figury / p0.figury;
    Wiersz(
        u"start-up until every figure of every account is on screen, same data; a 10 ms timer's largest gap meanwhile"_qs,
        u"%1x (%2 s vs %3 s); %4 ms"_qs.arg(L(f))
            .arg(L(p1.figury / 1000, 3))
            .arg(L(p0.figury / 1000, 3))
            .arg(L(p1.przerwa, 0)),
        u"at most 2x; under 50 ms"_qs, f <= 2 && p1.przerwa < 50);
    const double z = p1.zamkniecie / p0.zamkniecie;
    // The system's share: a process that holds 16 MB more in small blocks, as the
    // records' call numbers are, ends that much later whatever it does.
    const double bloki = KoniecProcesu(16) - KoniecProcesu(0);
    Wiersz(
        u"close (from the close request to exit) with nothing changed since the last write, that file vs an empty directory; the system's own end of a process holding 16 MB more in small blocks"_qs,
        u"%1x (%2 s vs %3 s); +%4 ms"_qs.arg(L(z))
            .arg(L(p1.zamkniecie / 1000, 3))
            .arg(L(p0.zamkniecie / 1000, 3))
            .arg(L(bloki, 1)),
        u"at most 1.5x"_qs, z <= 1.5);
    // The same directory, with the read cycle run before the close. The reference is still the
    // plain close of the empty directory.
    const TProces p2 = MedianaOkna(pelny.path(), true);
    const double c = p2.zamkniecie / p0.zamkniecie;
    Wiersz(
        u"close after a read cycle of all 100 accounts (its results written at the cycle's end) vs that empty directory"_qs,
        u"%1x (%2 s vs %3 s)"_qs.arg(L(c)).arg(L(p2.zamkniecie / 1000, 3)).arg(L(p0.zamkniecie / 1000, 3)),
        u"at most 2x"_qs, c <= 2);
    Wiersz(u"peak resident memory over a start and close with that file"_qs,
           u"%1 MB (empty: %2 MB)"_qs.arg(L(p1.pamiec, 0)).arg(L(p0.pamiec, 0)), u"under 100 MB"_qs, p1.pamiec < 100);
}

// ---- the program itself, started with /C ---------------------------------------------

// Milliseconds from the fork of the program with /C on a copy of `wzor` to the first
// connection its cycle opens to the listening socket, which stands in for the provider.
double PierwszeZadanie(const QString &wzor, int gniazdo)
{
    QTemporaryDir katalog;
    for (const QString &plik : QDir(wzor).entryList(QDir::Files))
        QFile::copy(wzor + u'/' + plik, katalog.path() + u'/' + plik);
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output would otherwise land in the middle of the table.
        const int nic = open("/dev/null", O_WRONLY);
        dup2(nic, 1);
        dup2(nic, 2);
        setenv("KESTROVA_DIR", qPrintable(katalog.path()), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(KESTROVA_EXE, "kestrova", "/C", nullptr);
        _exit(127);
    }
    // A pending connection makes the listening socket readable, so the moment is caught without
    // accepting first. The wait is limited to a minute.
    pollfd czekaj{gniazdo, POLLIN, 0};
    double ms = 0;
    if (poll(&czekaj, 1, 60000) == 1) {
        ms = double(t.nsecsElapsed()) / 1e6;
        // Takes the connection off the queue, or the next run's poll would return at once because
        // of it.
        close(accept(gniazdo, nullptr, nullptr));
    } else {
        std::fprintf(stderr, "the program made no request\n");
    }
    // Closes as at logging off, so that nothing is left running.
    kill(pid, SIGTERM);
    int status = 0;
    // Waits for the exit before the temporary directory is removed from under the program.
    waitpid(pid, &status, 0);
    return ms;
}

void WierszStartuC()
{
    const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    // Port 0 lets the system choose a free one, and getsockname then writes it back into adres.
    // Listening must begin before the first program starts.
    if (bind(gniazdo, reinterpret_cast<sockaddr *>(&adres), dlugosc) != 0 || listen(gniazdo, 16) != 0
        || getsockname(gniazdo, reinterpret_cast<sockaddr *>(&adres), &dlugosc) != 0)
        std::abort();
    const QString dostawca = u"acme.localhost:%1"_qs.arg(ntohs(adres.sin_port));
    // The same accounts, with and without their stored calls and the masks.
    QTemporaryDir pusty, pelny;
    for (const QString &k : {pusty.path(), pelny.path()}) {
        qputenv("KESTROVA_DIR", QFile::encodeName(k));
        TDaneKont dane;
        TKonta konta = KontaBench(100);
        // Points every account at the listening socket, so whichever is read first makes the
        // connection PierwszeZadanie waits for.
        for (TKonto &konto : konta)
            konto.Betamax = dostawca;
        dane.UstawKonta(konta);
        dane.ZapiszKonta();
        // The plain directory ends here with its accounts; only the other one goes on to get calls
        // and masks.
        if (k != pelny.path())
            continue;
        dane.UstawStatusy(StanyKont(100, 1000));
        TBrakKomunikatu komunikat;
        dane.ZapiszStanKont(komunikat);
        ZapiszMaski(MaskiBench(1000));
    }
    std::vector<double> bez, z;
    // The two kinds alternate, so a change in the machine's load during the measurement falls on
    // both.
    for (int i = 0; i < gPowtorzenia; ++i) {
        bez.push_back(PierwszeZadanie(pusty.path(), gniazdo));
        z.push_back(PierwszeZadanie(pelny.path(), gniazdo));
    }
    close(gniazdo);
    const double r = Mediana(z) - Mediana(bez);
    // PierwszeZadanie returns 0 when no connection came, so a median of 0 for the plain accounts
    // must not count as met.
    Wiersz(
        u"black-box: a start with 100 x 1,000 stored calls and 1,000 masks, to its first request with /C, vs the same accounts alone"_qs,
        u"%1 ms (%2 s vs %3 s)"_qs.arg(L(r, 0), L(Mediana(z) / 1000, 3), L(Mediana(bez) / 1000, 3)),
        u"+50 ms at most"_qs, r <= 50 && Mediana(bez) > 0);
}

// ---- the status file -----------------------------------------------------------------

void WierszeStanu()
{
    QTemporaryDir katalog;
    qputenv("KESTROVA_DIR", QFile::encodeName(katalog.path()));
    TBrakKomunikatu komunikat;
    // Written again with the records as they were (copied through from the last write),
    // and written first by a fresh owner, every record formatted.
    auto zapis = [&](int rozmowy, bool pierwszy) {
        // Held by pointer because the preparation below swaps in a new owner between timed runs.
        auto dane = std::make_unique<TDaneKont>();
        dane->UstawStatusy(StanyKont(100, rozmowy));
        dane->ZapiszStanKont(komunikat);
        // The write above has already been made, so with pierwszy false the timed run repeats it
        // with unchanged records.
        return Ms([&] { dane->ZapiszStanKont(komunikat); },
                  [&] {
                      if (pierwszy) {
                          // Copied before the old owner is destroyed on the next line. The new
                          // owner has written nothing yet, so it has no earlier write to copy
                          // from.
                          const TKontaSts sts = dane->KontaSts();
                          dane = std::make_unique<TDaneKont>();
                          dane->UstawStatusy(sts);
                      }
                  });
    };
    const double maly = zapis(1000, false);
    const double duzy = zapis(10000, false);
    const double pierwszy = zapis(1000, true);
    // The bytes alone, without the disk: every record formatted, and every one copied.
    const TKontaSts sts = StanyKont(100, 1000);
    TBajtyStanu pamiec;
    const double formatowanie = Ms([&] { StanDoBajtow(sts, komunikat); });
    // The untimed call fills pamiec and the timed one finds the same records in it. The figure
    // above passes no such memory, so it formats every record each time.
    const double kopia =
        Ms([&] { StanDoBajtow(sts, komunikat, &pamiec); }, [&] { StanDoBajtow(sts, komunikat, &pamiec); });
    Wiersz(u"status file write, 100 x 1,000 calls; 100 x 10,000 vs it (a first write, every record formatted: %1 ms; "
           "the bytes alone: %2 ms formatted, %3 ms copied)"_qs.arg(L(pierwszy, 0))
               .arg(L(formatowanie, 0))
               .arg(L(kopia, 1)),
           u"%1 ms; %2x (%3 s)"_qs.arg(L(maly, 0)).arg(L(duzy / maly)).arg(L(duzy / 1000, 2)),
           u"under 100 ms; at most 11x"_qs, duzy / maly <= 11 && maly < 100);

    auto odczyt = [&](int rozmowy) {
        TDaneKont dane;
        dane.UstawStatusy(StanyKont(100, rozmowy));
        // Written once, then read by the same owner in every timed run.
        dane.ZapiszStanKont(komunikat);
        return Ms([&] { dane.WczytajStanKont(komunikat); });
    };
    const double omaly = odczyt(1000);
    const double oduzy = odczyt(10000);
    Wiersz(u"status file read, 100 x 10,000 calls vs 100 x 1,000"_qs,
           u"%1x (%2 s vs %3 ms)"_qs.arg(L(oduzy / omaly)).arg(L(oduzy / 1000, 2)).arg(L(omaly, 0)),
           u"linear: at most 11x"_qs, oduzy / omaly <= 11);
}

// ---- reading an account ------------------------------------------------------------

// The longest gap of a 10 ms timer while one account whose call list has `wiersze` rows
// is read through the whole session, the window turning its event loop where it may.
double PrzerwaCzytania(int wiersze)
{
    // Rendered before any timer starts, so that building the page is not taken for a stall.
    const QString strona = StronaBench(wiersze);
    TDaneKont dane;
    dane.UstawKonta(KontaBench(1));
    const TMaski maski = MaskiBench(1000);
    TOknoTestowe okno;
    okno.PetlaZdarzen = true;
    TCyklCzytania cykl(dane, maski, okno);
    TSerwerPozorny serwer;
    // Only the call list is served; logging in and out get empty answers.
    serwer.Odpowiedz = [&](const TZadanie &z) { return z.Adres.contains(u"calls.php") ? strona : QString(); };
    cykl.UstawFabrykeKlienta(serwer.Fabryka());
    std::vector<double> przerwy;
    for (int i = 0; i < gPowtorzenia; ++i) {
        QElapsedTimer czas;
        qint64 poprzednie = 0;
        qint64 najdluzsza = 0;
        // A new timer and clock for each pass, so that the time between passes never counts as a
        // gap.
        QTimer zegar;
        zegar.setTimerType(Qt::PreciseTimer);
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [&] {
            najdluzsza = std::max(najdluzsza, czas.elapsed() - poprzednie);
            poprzednie = czas.elapsed();
        });
        czas.start();
        zegar.start();
        cykl.CzytajDane(false);
        // Adds the stretch from the last tick to the end of the read. If the loop never turned,
        // the timer never fired and this is the whole duration.
        najdluzsza = std::max(najdluzsza, czas.elapsed() - poprzednie);
        if (dane.Sts(0).Pol.size() != wiersze)
            std::fprintf(stderr, "the read lost rows: %lld of %d\n", qlonglong(dane.Sts(0).Pol.size()), wiersze);
        przerwy.push_back(double(najdluzsza));
    }
    return Mediana(przerwy);
}

void WierszeCzytania()
{
    const double maly = PrzerwaCzytania(10000);
    const double duzy = PrzerwaCzytania(100000);
    Wiersz(
        u"longest event-loop stall while an account with a 100,000-row call list is read (a 10 ms timer's largest gap)"_qs,
        u"%1 ms (10,000 rows: %2 ms)"_qs.arg(L(duzy, 0)).arg(L(maly, 0)), u"under 50 ms at 100,000 rows"_qs, duzy < 50);

    const QString s10 = StronaBench(10000);
    const QString s100 = StronaBench(100000);
    // Shared by both figures below: the check for 100,000 rows relies on the larger page being
    // read last.
    TPolKonta lista;
    const double r10 = Ms([&] { CzytajListeRozmow(lista, s10); });
    const double r100 = Ms([&] { CzytajListeRozmow(lista, s100); });
    qsizetype wierszy = 0;
    const double skan = Ms([&] {
        // Reset in each run, as Ms repeats the whole function and the count would add up.
        wierszy = 0;
        for (qsizetype i = s100.indexOf(u"<tr>"); i >= 0; i = s100.indexOf(u"<tr>", i + 4))
            ++wierszy;
    });
    // The page has one row marker more than it has calls, hence 100001. Cp1250 uses one byte a
    // character, so the text's length divided by the rows is also the page's bytes a row.
    Wiersz(u"call list page reader, 100,000 rows (%1 bytes a row) vs 10,000; vs a plain scan for the row marker"_qs.arg(
               s100.size() / 100000),
           u"%1x of 10,000; %2x the scan (%3 ms)"_qs.arg(L(r100 / r10)).arg(L(r100 / skan)).arg(L(r100, 0)),
           u"linear: about 10x"_qs, r100 / r10 <= 11 && lista.size() == 100000 && wierszy == 100001);
}

// Fifty accounts read through the whole cycle from the fake provider, against libcurl
// alone making the same requests over the same connections.
void WierszCzytania50()
{
    constexpr int ile = 50;
    // The JSON is put together by hand: a comma goes before each element but the first, and 1 + j
    // % 9 stays a single digit, so the day is always two characters wide.
    QByteArray fixture = "{\"accounts\":[";
    for (int i = 0; i < ile; ++i) {
        fixture += QByteArray(i ? "," : "") + "{\"domain\":\"acme" + QByteArray::number(i)
                   + ".localhost\",\"login\":\"jan\",\"password\":\"tajne\",\"balance\":\"12.34\",\"freeDays\":\"27\","
                     "\"calls\":[";
        for (int j = 0; j < 20; ++j)
            fixture +=
                QByteArray(j ? "," : "") + "{\"date\":\"24-03-0" + QByteArray::number(1 + j % 9)
                + "\",\"time\":\"10:00:00\",\"number\":\"0048221234567\",\"duration\":\"00:01:30\",\"cost\":\"0.29\"}";
        fixture += "]}";
    }
    fixture += "]}";
    FakeProvider fp(fixture);
    if (!fp.started()) {
        std::fprintf(stderr, "the fake provider did not start: %s\n", qPrintable(fp.error()));
        return;
    }
    TKonta konta;
    for (int i = 0; i < ile; ++i) {
        // Accounts must use the name the provider gives for the domain, not the one in the
        // fixture. Both parts of the comparison read it from the account.
        const QString domena = fp.domain(u"acme%1.localhost"_qs.arg(i));
        konta.append(TKonto{domena, KodujTekst(u"jan"_qs), KodujTekst(u"tajne"_qs), domena, true});
    }
    TDaneKont dane;
    dane.UstawKonta(konta);
    const TMaski maski;
    TOknoTestowe okno;
    okno.PetlaZdarzen = true;
    TCyklCzytania cykl(dane, maski, okno);
    // Stays true only if every account in every run was read with its 20 calls; one failure makes
    // the row not met.
    bool wszystkie = true;
    const double nasz = Ms([&] {
        cykl.CzytajDane(false);
        for (const TKontoSts &s : dane.KontaSts())
            wszystkie &= s.CzytSts == csOdczytano && s.Pol.size() == 20;
    });

    const QByteArray ca = qgetenv("KESTROVA_CA_FILE");
    const double sam = Ms([&] {
        for (const TKonto &k : dane.Konta()) {
            // One handle serves all three requests of an account, which lets curl reuse the
            // connection; the next account starts anew.
            CURL *c = curl_easy_init();
            std::string tresc;
            curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
            // An empty name switches curl's cookie handling on without reading a file, so the
            // cookies set at the login go with the later requests.
            curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
            // The plus turns the lambda into a plain function pointer. curl_easy_setopt takes
            // variable arguments and could not convert it by itself.
            curl_easy_setopt(
                c, CURLOPT_WRITEFUNCTION, +[](char *p, size_t r, size_t n, void *u) {
                    static_cast<std::string *>(u)->append(p, r * n);
                    // Any other number would make curl treat the write as failed and stop the
                    // transfer.
                    return r * n;
                });
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &tresc);
            const QByteArray baza = "https://myaccount." + k.Betamax.toUtf8() + "/clx/";
            // curl keeps only the pointer to the form's data, so this must outlive the request.
            // The address strings are copied by curl and may be temporaries.
            const QByteArray formularz = FormularzLogowania(u"jan"_qs, u"tajne"_qs);
            curl_easy_setopt(c, CURLOPT_URL, (baza + "index.php").constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, formularz.constData());
            curl_easy_perform(c);
            // Puts the handle back to GET; otherwise the next request would be a POST again.
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(c, CURLOPT_URL, (baza + "calls.php").constData());
            curl_easy_perform(c);
            curl_easy_setopt(c, CURLOPT_URL, (baza + "index.php?part=logoff").constData());
            curl_easy_perform(c);
            curl_easy_cleanup(c);
        }
    });
    Wiersz(u"50-account read through the read cycle vs libcurl alone making the same requests"_qs,
           u"%1x (%2 s vs %3 s)"_qs.arg(L(nasz / sam, 2)).arg(L(nasz / 1000, 3)).arg(L(sam / 1000, 3)),
           u"close to 1x"_qs, wszystkie && nasz / sam < 1.5);
}

// ---- masks and the analysis --------------------------------------------------------

void WierszeMasek()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const TKonf konf;
    TKontaSts sts = StanyKont(100, 1000);
    // The records are built once and analysed again in every run, here without masks as the base
    // figure.
    const double bez = Ms([&] { PrzeliczWszystkie(sts, konf, TMaski{}); });
    // The masks are built inside the timed function, so their making counts in both mask figures.
    const double m1 = Ms([&] { PrzeliczWszystkie(sts, konf, MaskiBench(1000)); });
    const double m10 = Ms([&] { PrzeliczWszystkie(sts, konf, MaskiBench(10000)); });
    Wiersz(u"analysis of 100k calls with 1,000 masks in NrLista.kes; with 10,000 masks (no masks: %1 s)"_qs.arg(
               L(bez / 1000, 3)),
           u"%1 s; %2 s"_qs.arg(L(m1 / 1000, 3)).arg(L(m10 / 1000, 3)), u"under 0.3 s; under 0.5 s"_qs,
           m1 < 300 && m10 < 500);

    // All zeros against a mask that ends in 1: there is no match, but each star offers many places
    // to split.
    const QString numer(255, u'0');
    const QString zla = QStringLiteral("*0*0*0*0*0*0*0*0*0*0*1");
    const QString zwykla = QStringLiteral("+4870?????*");
    const QString krotki = QStringLiteral("+48701234567");
    // Uses the results, so the calls have a visible effect. Both counts of calls are even, so
    // steady answers cancel out and b ends false, which the row requires.
    bool b = false;
    const double najgorsza = Us([&] { b ^= PasujeDoMaski(numer, zla); }, 200);
    const double zwykle = Us([&] { b ^= PasujeDoMaski(krotki, zwykla); }, 20000);
    Wiersz(u"worst mask (ten stars, a 255-digit number) vs a usual mask and number"_qs,
           u"%1 us vs %2 us"_qs.arg(L(najgorsza, 2)).arg(L(zwykle, 3)), u"bounded: no blow-up"_qs,
           najgorsza < 100 && !b);
}

// ---- the call archive ----------------------------------------------------------------

// Ten years of 11 calls a day for each of 50 accounts (2,007,500 rows), a dozen numbers,
// one call in four paid.
void WierszArchiwum()
{
    QTemporaryDir katalog;
    // Opened on a path of its own, apart from the data directory in the environment.
    THistoria historia(katalog.filePath(QStringLiteral("historia.sqlite")));
    const QDateTime poczatek(QDate(2017, 1, 1), QTime(8, 0));
    constexpr int kont = 50, dni = 3650, naDzien = 11;
    QElapsedTimer zapis;
    zapis.start();
    for (int k = 0; k < kont; ++k) {
        QVector<TRozmowa> rozmowy;
        rozmowy.reserve(qsizetype(dni) * naDzien);
        const QString klucz = u"k%1.example/jan"_qs.arg(k);
        for (int d = 0; d < dni; ++d)
            for (int i = 0; i < naDzien; ++i) {
                const int n = d * naDzien + i;
                // Calls lie 50 minutes apart from 8:00, so the eleventh is at 16:20 and a day's
                // calls stay on their date.
                rozmowy.append({klucz, poczatek.addDays(d).addSecs(i * 3000).toString(u"yyyy-MM-dd HH:mm:ss"_qs),
                                u"4822%1"_qs.arg(n % 12, 7, 10, QLatin1Char('0')), 30 + n % 900,
                                n % 4 == 0 ? n % 50 : 0});
            }
        // One account's calls at a time, 40,150 of them, with no readings.
        historia.Dopisz({}, rozmowy);
    }
    const double wpisanie = double(zapis.elapsed()) / 1000;
    const QString klucz = u"k7.example/jan"_qs;
    qsizetype miesiecy = 0, wierszy = 0;
    // Includes reading the calls from the archive, which the next figure measures alone; the
    // difference is the cost of the statements.
    const double widok =
        Ms([&] { miesiecy = ZestawienieMiesieczne(historia.Rozmowy(klucz), TKonf{}, TMaski{}).size(); });
    const double odczyt = Ms([&] { wierszy = historia.Rozmowy(klucz).size(); });
    Wiersz(
        u"monthly statements of one account, %1 of %2 archived calls in %3 months (written in %4 s); vs reading its calls alone"_qs
            .arg(wierszy)
            .arg(kont * dni * naDzien)
            .arg(miesiecy)
            .arg(L(wpisanie, 1)),
        u"%1 ms vs %2 ms"_qs.arg(L(widok, 0)).arg(L(odczyt, 0)), u"under 300 ms"_qs, widok < 300);
}

// ---- windows -----------------------------------------------------------------------

// Opening the billing view: created, filled and shown until its first paint.
double OtworzBilling(int konta)
{
    const TKonta k = KontaBench(konta);
    TKontaSts s = StanyKont(konta, 10);
    // The analysis is done before the timing, as the figure is for the window alone.
    PrzeliczWszystkie(s, TKonf{}, TMaski{});
    return Ms([&] {
        // Local to the timed function, so each run makes a new window, and its destruction is part
        // of the time too.
        TDaneForm okno;
        okno.UstawDane(k, s);
        okno.show();
        QApplication::processEvents();
        // Renders the window into an image, so the drawing is done within the timing.
        okno.grab();
    });
}

void WierszeOkien()
{
    const double b0 = OtworzBilling(1);
    const double b1 = OtworzBilling(1000);
    const double b10 = OtworzBilling(10000);
    Wiersz(u"billing view opened with 10,000 accounts vs 1,000 (one account: %1 s)"_qs.arg(L(b0 / 1000, 3)),
           u"%1x (%2 s vs %3 s)"_qs.arg(L(b10 / b1)).arg(L(b10 / 1000, 3)).arg(L(b1 / 1000, 3)),
           u"at most 12x (linear), 10,000 under 0.3 s"_qs, b10 / b1 <= 12 && b10 < 300);

    TMainForm okno;
    okno.show();
    okno.resize(208, 1000);
    QApplication::processEvents();
    okno.Dane().UstawKonta(KontaBench(1000));
    // No calls in the records: the list's figure should depend on its items and not on the size of
    // the call lists.
    okno.Dane().UstawStatusy(StanyKont(1000, 0));
    okno.WypelnijListe();
    QApplication::processEvents();
    const double lista = Us([&] { okno.OdswiezListe(); }, 50);
    QImage obraz(190, WysokoscPozycji, QImage::Format_ARGB32_Premultiplied);
    // References into the window's own data, so they must not be used after UstawKonta at the end.
    const TKonto &konto = okno.Dane().Konto(0);
    const TKontoSts &sts = okno.Dane().Sts(0);
    const double jedna = Us([&] { RysujKonto(obraz, {konto, sts, okno.Dane().Konf(), 2, Teraz(), Qt::white}); }, 200);
    const double widoczne = double(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport()->height()) / WysokoscPozycji;
    // Both figures are in microseconds, so the 1000 allows one extra millisecond: at 20 us an item
    // and 10 visible items the limit is 2 * 200 + 1000 = 1400 us.
    Wiersz(
        u"account list repaint, 1,000 accounts, %1 items visible, vs painting those items alone"_qs.arg(L(widoczne, 0)),
        u"%1 ms vs %2 ms"_qs.arg(L(lista / 1000, 2)).arg(L(jedna * widoczne / 1000, 2)), u"about the items' cost"_qs,
        lista < 2 * jedna * widoczne + 1000);
    okno.Dane().UstawKonta({});
    okno.hide();
}

} // namespace

int main(int argc, char **argv)
{
    // The child modes come first, before the temporary directory and the QApplication below:
    // TylkoOkno makes its own application and keeps the directory its parent set.
    if (argc > 1 && qstrcmp(argv[1], "--okno") == 0)
        return TylkoOkno(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--okno-cykl") == 0)
        return TylkoOkno(argc, argv, true);
    if (argc > 2 && qstrcmp(argv[1], "--bloki") == 0)
        return TylkoBloki(atoi(argv[2]));
    // Optional: the number of runs, then the groups of rows to measure (all by default).
    QStringList grupy;
    // A positive number sets the runs, with 3 as the least, and anything else names a group: "7
    // okno" measures the window rows with 7 runs, while "1" still gives 3.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).toInt() > 0)
            gPowtorzenia = std::max(3, atoi(argv[i]));
        else
            grupy << QString::fromLocal8Bit(argv[i]);
    }
    // No names at all select every group. A name that matches none of those below prints no rows.
    auto grupa = [&](const char *nazwa) { return grupy.isEmpty() || grupy.contains(QLatin1String(nazwa)); };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir katalog;
    // Set before the application and the first window exist, so nothing here touches the user's
    // own data directory.
    qputenv("KESTROVA_DIR", QFile::encodeName(katalog.path()));
    QApplication app(argc, argv);
    Przygotuj(app);
    // The heading of a Markdown table, whose four columns Wiersz fills.
    std::printf("%ld cores, medians of %d runs\n\n| figure | measured | target | |\n|---|---|---|---|\n",
                sysconf(_SC_NPROCESSORS_ONLN), gPowtorzenia);
    if (grupa("okno"))
        WierszeOkna();
    if (grupa("startc"))
        WierszStartuC();
    if (grupa("stan"))
        WierszeStanu();
    if (grupa("czytanie"))
        WierszeCzytania();
    if (grupa("czytanie50"))
        WierszCzytania50();
    if (grupa("maski"))
        WierszeMasek();
    if (grupa("archiwum"))
        WierszArchiwum();
    if (grupa("okna"))
        WierszeOkien();
    return 0;
}
