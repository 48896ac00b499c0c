// A provider's customer pages on loopback, for the tests and the demo.
// Usage: fake_provider --fixture F --cert C --key K --log L [--port N]
// Prints "PORT <n>" once it listens.

#include "Dziennik.h"
#include "Fixture.h"
#include "Strony.h"
#include "model/ini/Cp1250.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <csignal>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {

const std::string gTypHtml = "text/html; charset=windows-1250";
const std::string gCiastko = "PHPSESSID";
// The end of a response written by hand: no body, and the connection closes.
const std::string gKoniecSurowej = "Content-Length: 0\r\nConnection: close\r\n\r\n";

// Answers requests on several httplib worker threads at once. FKonta does not change after
// construction and is read without a lock, while the sessions and use counts do change and are
// touched only under FMutex. The registered handlers capture this, so the object must outlive the
// server they are registered with.
class TDostawca {
public:
    TDostawca(QList<TFakeKonto> konta, TDziennik &dziennik) : FKonta(std::move(konta)), FDziennik(dziennik) {}

    void Zarejestruj(httplib::Server &srv)
    {
        // The pointer to member picks which of the account's scripted behaviours applies; Zaloguj
        // runs only when the script's next answer is Ok, so other answers open no session.
        srv.Post("/clx/index.php", [this](const httplib::Request &req, httplib::Response &res) {
            Obsluz(
                req, res, &TFakeKonto::logowanie,
                [this](const TFakeKonto &k, const httplib::Request &rq, httplib::Response &rs) { Zaloguj(k, rq, rs); });
        });
        srv.Get("/clx/index.php", [this](const httplib::Request &req, httplib::Response &res) {
            // A missing "part" reads as an empty string and falls through to the login page, which
            // passes nullptr: it has no script of its own and counts no uses.
            if (req.get_param_value("part") == "logoff")
                Obsluz(
                    req, res, &TFakeKonto::wylogowanie,
                    [this](const TFakeKonto &, const httplib::Request &rq, httplib::Response &rs) { Wyloguj(rq, rs); });
            else
                Obsluz(req, res, nullptr, [](const TFakeKonto &, const httplib::Request &, httplib::Response &rs) {
                    Strona(rs, StronaLogowania());
                });
        });
        srv.Get("/clx/calls.php", [this](const httplib::Request &req, httplib::Response &res) {
            Obsluz(
                req, res, &TFakeKonto::lista,
                [this](const TFakeKonto &k, const httplib::Request &rq, httplib::Response &rs) { Lista(k, rq, rs); });
        });
    }

private:
    // Common path of every request: log it, find the account by host, wait, then act out the next
    // scripted answer. The request is logged first, so one for an unknown host is recorded too
    // before its 404.
    template <typename F>
    void Obsluz(const httplib::Request &req, httplib::Response &res, TOdpowiedzStrony TFakeKonto::*zachowanie, F strona)
    {
        FDziennik.Zapisz(req);
        const TFakeKonto *konto = KontoHosta(req.get_header_value("Host"));
        if (!konto) {
            res.status = 404;
            return;
        }
        // This is a copy, good for reading the delay and the answers. The use counter is keyed by
        // address, so the call below passes the member inside the account instead; the address of
        // the copy would not identify the page.
        const TOdpowiedzStrony odp = zachowanie ? konto->*zachowanie : TOdpowiedzStrony{};
        // Only this worker thread sleeps. FMutex is not held here, so other requests go on
        // meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(odp.opoznienieMs));
        switch (KolejnaOdpowiedz(zachowanie ? &(konto->*zachowanie) : nullptr, odp)) {
        case EOdpowiedz::Ok:
            strona(*konto, req, res);
            break;
        case EOdpowiedz::Przekierowanie:
            res.status = 302;
            // The target comes back to the GET handler above, which serves the login page, as its
            // "part" is not "logoff".
            res.set_header("Location", "/clx/index.php?error=1");
            Strona(res, StronaLogowania());
            break;
        case EOdpowiedz::Blad500:
            res.status = 500;
            break;
        case EOdpowiedz::Zerwanie:
            // Close the TCP connection under the TLS layer before any answer.
            shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
            break;
        case EOdpowiedz::Cisza:
            CzekajNaRozlaczenie(SSL_get_fd(req.ssl));
            break;
        case EOdpowiedz::BezKonca:
            // Chunked, so no length is announced. The provider does not call sink.done(), so the
            // body goes on until a write fails.
            res.set_chunked_content_provider(gTypHtml, [](size_t, httplib::DataSink &sink) {
                return sink.write(WierszeStrony().data(), WierszeStrony().size());
            });
            break;
        case EOdpowiedz::Kapanie: {
            const int gniazdo = SSL_get_fd(req.ssl);
            // Sends one byte about every second: the wait for a hang-up doubles as the pacing. The
            // provider runs after this handler has returned, hence the descriptor captured by
            // value. The offset counts bytes sent, and the modulo starts the rows again at the
            // end.
            res.set_chunked_content_provider(gTypHtml, [gniazdo](size_t offset, httplib::DataSink &sink) {
                return !Rozlaczony(gniazdo, 1000) && sink.write(&WierszeStrony()[offset % WierszeStrony().size()], 1);
            });
            break;
        }
        case EOdpowiedz::Powod:
            // Written raw so that the account's own reason phrase reaches the client in the status
            // line.
            Surowa(req, "HTTP/1.1 503 " + konto->powod.toStdString() + "\r\n" + gKoniecSurowej);
            break;
        case EOdpowiedz::OgromnyNaglowek:
            Surowa(req, "HTTP/1.1 200 OK\r\nX-Wypelnienie: " + std::string(20'000'000, 'a') + "\r\n" + gKoniecSurowej);
            break;
        case EOdpowiedz::MasaCiastek: {
            std::string naglowki = "HTTP/1.1 200 OK\r\n";
            for (int i = 0; i < 5000; ++i)
                naglowki += "Set-Cookie: c" + std::to_string(i) + "=v; path=/\r\n";
            Surowa(req, naglowki + gKoniecSurowej);
            break;
        }
        case EOdpowiedz::OgromnaDlugosc:
            // Declares a terabyte and sends the page's rows for as long as the client takes them.
            res.set_content_provider(size_t(1) << 40, gTypHtml, [](size_t, size_t, httplib::DataSink &sink) {
                return sink.write(WierszeStrony().data(), WierszeStrony().size());
            });
            break;
        }
    }

    // Rows of a call table, 64 KiB of them, for the bodies that never end.
    static const std::string &WierszeStrony()
    {
        // Built once, on first use; C++ makes that initialisation thread-safe, and the text is
        // only read afterwards.
        static const std::string wiersze = [] {
            const std::string wiersz = "<tr><td>07-03-15</td><td>&nbsp;</td><td>14:05:09</td><td>&nbsp;</td>"
                                       "<td>0048221234567</td><td>&nbsp;</td><td>00:01:30</td><td>&nbsp;</td>"
                                       "<td>&euro;&nbsp;0.29</td></tr>\r\n";
            std::string w;
            // Whole rows only: a row is 169 bytes, so the loop stops after 388 of them, at 65,572
            // bytes, and repeating the block keeps the table rows intact.
            while (w.size() < 65536)
                w += wiersz;
            return w;
        }();
        return wiersze;
    }

    // Sends a response of its own making, bytes as they are, and closes the connection
    // under the TLS layer: httplib's own answer after it reaches nobody.
    static void Surowa(const httplib::Request &req, const std::string &odpowiedz)
    {
        // httplib hands the connection out as const; writing to it is what this answer is for.
        SSL *ssl = const_cast<SSL *>(req.ssl);
        // SSL_write takes an int length and may accept less than offered, so the loop advances by
        // what was really written.
        for (std::size_t wyslane = 0; wyslane < odpowiedz.size();) {
            const int n = SSL_write(ssl, odpowiedz.data() + wyslane,
                                    int(std::min<std::size_t>(odpowiedz.size() - wyslane, 65536)));
            if (n <= 0)
                break; // the client hung up
            wyslane += std::size_t(n);
        }
        shutdown(SSL_get_fd(ssl), SHUT_RDWR);
    }

    // Waits up to ms for the client to hang up; true when it has.
    static bool Rozlaczony(int gniazdo, int ms)
    {
        // Only POLLRDHUP is requested, so unread data from the client does not end the wait.
        // POLLHUP, POLLERR and POLLNVAL are reported unasked. A timeout gives 0 and a failed poll
        // -1, and both count as still connected.
        pollfd p{gniazdo, POLLRDHUP, 0};
        return poll(&p, 1, ms) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
    }

    // Takes the next answer in the script and repeats the last one once the script runs out. With
    // two answers, uses 0, 1 and 2 give indexes 0, 1 and 1. The list must hold at least one
    // answer, or the index would be -1. Counting under the lock gives simultaneous requests
    // different places in the script.
    EOdpowiedz KolejnaOdpowiedz(const TOdpowiedzStrony *strona, const TOdpowiedzStrony &odp)
    {
        const std::lock_guard blokada(FMutex);
        const qsizetype n = strona ? FUzycia[strona]++ : 0;
        return odp.rodzaje[std::min(n, odp.rodzaje.size() - 1)];
    }

    // Answers nothing; returns once the client hangs up, so the worker thread is freed.
    static void CzekajNaRozlaczenie(int gniazdo)
    {
        while (!Rozlaczony(gniazdo, 50)) {
        }
    }

    static void Strona(httplib::Response &res, const QByteArray &html)
    {
        res.set_content(html.toStdString(), gTypHtml);
    }

    // Compares bytes with bytes: the account's texts are converted to Windows-1250, as the form's
    // values are taken undecoded from that charset. The form carries the credentials twice, under
    // two pairs of names, and both pairs must match.
    void Zaloguj(const TFakeKonto &k, const httplib::Request &req, httplib::Response &res)
    {
        const std::string login = KodujCp1250(k.login).toStdString();
        const std::string haslo = KodujCp1250(k.haslo).toStdString();
        const bool zgodne = req.get_param_value("username") == login && req.get_param_value("password") == haslo
                            && req.get_param_value("user") == login && req.get_param_value("pass") == haslo;
        // A refused login is an ordinary page without a session cookie, not an error status, so
        // the client has to read the page to notice.
        if (!zgodne) {
            Strona(res, StronaZlegoHasla(k));
            return;
        }
        // Id128 gives 32 hex digits without braces or dashes, so the value holds no ';' at which
        // Sesja would cut it.
        const std::string sesja = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        {
            const std::lock_guard blokada(FMutex);
            FSesje[sesja] = &k;
        }
        res.set_header("Set-Cookie", gCiastko + "=" + sesja + "; path=/; secure");
        Strona(res, StronaPowitalna(k));
    }

    void Lista(const TFakeKonto &k, const httplib::Request &req, httplib::Response &res)
    {
        // Compares accounts, not just the presence of a session: one opened under another
        // account's host is refused as well. Without a cookie KontoSesji returns nullptr, which
        // gives 403 too.
        if (KontoSesji(req) != &k) {
            res.status = 403;
            return;
        }
        Strona(res, StronaListy(k));
    }

    void Wyloguj(const httplib::Request &req, httplib::Response &res)
    {
        {
            const std::lock_guard blokada(FMutex);
            // Erasing an unknown or empty id does nothing, so logging out twice still gets the
            // page. The session ends only when the scripted answer is Ok; after a scripted error
            // it stays open.
            FSesje.erase(Sesja(req));
        }
        Strona(res, StronaWylogowania());
    }

    // "myaccount.<domain>[:port]" names the account.
    const TFakeKonto *KontoHosta(const std::string &host) const
    {
        // Cuts the port and ignores case: for the domain "a.test", "MyAccount.a.test:4433"
        // matches.
        QString h = QString::fromStdString(host);
        const qsizetype dwukropek = h.lastIndexOf(u':');
        if (dwukropek >= 0)
            h.truncate(dwukropek);
        for (const auto &k : FKonta)
            if (h.compare(u"myaccount."_qs + k.domena, Qt::CaseInsensitive) == 0)
                return &k;
        return nullptr;
    }

    static std::string Sesja(const httplib::Request &req)
    {
        const std::string naglowek = req.get_header_value("Cookie");
        const std::string szukane = gCiastko + "=";
        std::size_t p = 0;
        // Accepts the name only at the start of a cookie. In "XPHPSESSID=1; PHPSESSID=ab" the
        // first hit follows an 'X' and is skipped, the second follows a space and yields "ab".
        // With no closing ';' the count is huge and substr stops at the end of the header.
        while ((p = naglowek.find(szukane, p)) != std::string::npos) {
            if (p == 0 || naglowek[p - 1] == ' ' || naglowek[p - 1] == ';') {
                const std::size_t od = p + szukane.size();
                return naglowek.substr(od, naglowek.find(';', od) - od);
            }
            p += szukane.size();
        }
        return {};
    }

    // Locks FMutex itself, and std::mutex is not recursive, so call it without the lock held.
    const TFakeKonto *KontoSesji(const httplib::Request &req)
    {
        const std::lock_guard blokada(FMutex);
        const auto it = FSesje.find(Sesja(req));
        return it == FSesje.end() ? nullptr : it->second;
    }

    // Must stay const: FSesje and FUzycia keep addresses of and inside these elements, which a
    // change to the list could move.
    const QList<TFakeKonto> FKonta;
    TDziennik &FDziennik;
    std::mutex FMutex;
    std::map<std::string, const TFakeKonto *> FSesje;
    std::map<const TOdpowiedzStrony *, qsizetype> FUzycia; // requests so far, per account and page
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A client that hangs up mid-answer must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    QCommandLineParser args;
    args.addOptions({{u"fixture"_qs, u"accounts (JSON)"_qs, u"file"_qs},
                     {u"cert"_qs, u"server certificate chain (PEM)"_qs, u"file"_qs},
                     {u"key"_qs, u"server key (PEM)"_qs, u"file"_qs},
                     {u"log"_qs, u"request log"_qs, u"file"_qs},
                     {u"port"_qs, u"port, 0 for any free one"_qs, u"n"_qs, u"0"_qs}});
    args.addHelpOption();
    args.process(app);
    // A missing option exits with 2, later failures with 1.
    for (const auto &opcja : {u"fixture"_qs, u"cert"_qs, u"key"_qs, u"log"_qs})
        if (!args.isSet(opcja)) {
            std::fprintf(stderr, "--%s is required\n", qPrintable(opcja));
            return 2;
        }
    try {
        // The order of declaration matters: the log, the provider and the server are destroyed in
        // reverse, so the server goes before what its handlers use.
        TDziennik dziennik(args.value(u"log"_qs));
        TDostawca dostawca(WczytajFixture(args.value(u"fixture"_qs)), dziennik);
        httplib::SSLServer srv(args.value(u"cert"_qs).toLocal8Bit().constData(),
                               args.value(u"key"_qs).toLocal8Bit().constData());
        if (!srv.is_valid()) {
            std::fprintf(stderr, "cannot load the certificate or key\n");
            return 1;
        }
        dostawca.Zarejestruj(srv);
        // Text that is not a number becomes 0 as well, which means any free port.
        const int zadany = args.value(u"port"_qs).toInt();
        const int port =
            zadany == 0 ? srv.bind_to_any_port("127.0.0.1") : (srv.bind_to_port("127.0.0.1", zadany) ? zadany : -1);
        if (port < 0) {
            std::fprintf(stderr, "cannot listen\n");
            return 1;
        }
        std::printf("PORT %d\n", port);
        // Needed because stdout to a pipe is buffered and the next call blocks: unflushed, the
        // port would not reach the waiting program.
        std::fflush(stdout);
        return srv.listen_after_bind() ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
