#include "model/DaneKont.h"
#include "model/OchronaProcesu.h"
#include "model/ini/Blad.h"

#include "support/Dziecko.h"
#include "support/Katalog.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TKonta Konta(int ile)
{
    TKonta konta;
    for (int i = 0; i < ile; ++i)
        konta.append(TKonto{QStringLiteral("Konto %1").arg(i), KodujTekst(QStringLiteral("jan")),
                            KodujTekst(QStringLiteral("tajne")), QStringLiteral("example.com"), true});
    return konta;
}

} // namespace

class TestOchronaProcesu : public QObject {
    Q_OBJECT

private slots:
    // A process that starts dumpable, with core files allowed as far as its hard
    // limit goes and SIGXFSZ at its default, ends up with none of that.
    void rdzenISygnal()
    {
        const TDziecko d = WDziecku([] {
            ::prctl(PR_SET_DUMPABLE, 1);
            rlimit rdzen{};
            ::getrlimit(RLIMIT_CORE, &rdzen);
            rdzen.rlim_cur = rdzen.rlim_max;
            ::setrlimit(RLIMIT_CORE, &rdzen);
            ::signal(SIGXFSZ, SIG_DFL);

            ZabezpieczProces();

            ::getrlimit(RLIMIT_CORE, &rdzen);
            struct sigaction xfsz = {};
            ::sigaction(SIGXFSZ, nullptr, &xfsz);
            return QByteArray("dumpable=") + QByteArray::number(::prctl(PR_GET_DUMPABLE))
                   + " core=" + QByteArray::number(qulonglong(rdzen.rlim_cur))
                   + " SIGXFSZ ignored=" + QByteArray::number(xfsz.sa_handler == SIG_IGN);
        });
        QVERIFY(WIFEXITED(d.status));
        QCOMPARE(d.wyjscie, QByteArray("dumpable=0 core=0 SIGXFSZ ignored=1"));
    }

    // Under a file size limit the save fails with a message naming the file and the
    // reason; the process lives on, the old file stays and no temporary is left.
    void zapisPonadLimitRozmiaru()
    {
        TKatalogTestu kat;
        TDaneKont stare;
        stare.UstawKonta(Konta(1));
        stare.ZapiszKonta();
        const QByteArray przed = kat.Czytaj(QStringLiteral("Konta.kes"));
        QVERIFY(!przed.isEmpty());

        const TDziecko d = WDziecku([&] {
            ZabezpieczProces();
            const rlimit limit{rlim_t(przed.size()), rlim_t(przed.size())};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            TDaneKont nowe;
            nowe.UstawKonta(Konta(100));
            try {
                nowe.ZapiszKonta();
            } catch (const EBlad &e) {
                return e.Tekst().toUtf8();
            }
            return QByteArray();
        });
        QVERIFY2(WIFEXITED(d.status), qPrintable(QStringLiteral("status %1").arg(d.status)));
        const QString blad = QString::fromUtf8(d.wyjscie);
        QVERIFY2(blad.contains(kat.Sciezka(QStringLiteral("Konta.kes"))), qPrintable(blad));
        QVERIFY2(blad.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(blad));
        QCOMPARE(kat.Czytaj(QStringLiteral("Konta.kes")), przed);
        QCOMPARE(QDir(kat.Sciezka(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"Konta.kes"});
    }
};

QTEST_GUILESS_MAIN(TestOchronaProcesu)
#include "tst_ochronaprocesu.moc"
