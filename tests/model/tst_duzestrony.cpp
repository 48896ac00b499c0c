/*
 * Checks that DoradzDuzeStrony marks a large buffer for transparent huge pages and leaves small
 * and empty ones alone. The proof comes from the kernel: the helpers find the buffer's mapping in
 * the process's own memory map and look for the "hg" flag there.
 */
#include "model/ini/DuzeStrony.h"

#include <QFile>
#include <QTest>

#include <cstdint>

namespace {

// The VmFlags of the mapping that holds adres, from the process's own map.
QByteArray FlagiMapowania(const void *adres)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto a = reinterpret_cast<std::uintptr_t>(adres);
    // Remembers whether the last header line covered the address, since the VmFlags line comes
    // later in the same mapping's block.
    bool tutaj = false;
    for (const QByteArray &wiersz : smaps.readAll().split('\n')) {
        if (wiersz.startsWith("VmFlags:")) {
            if (tutaj)
                return wiersz.mid(8).trimmed();
            continue;
        }
        // A mapping's first line: "start-end perms ...", both in hex.
        const QByteArray zakres = wiersz.left(wiersz.indexOf(' '));
        const qsizetype kreska = zakres.indexOf('-');
        bool ok1 = false, ok2 = false;
        const auto od = zakres.left(kreska).toULongLong(&ok1, 16);
        const auto do_ = zakres.mid(kreska + 1).toULongLong(&ok2, 16);
        // Detail lines such as "Rss:" don't parse as a hex range and leave tutaj as it was. The
        // end address is not part of the mapping.
        if (kreska > 0 && ok1 && ok2)
            tutaj = a >= od && a < do_;
    }
    return {};
}

bool MaDuzeStrony(const QByteArray &b)
{
    // The middle of the buffer: its ends may share a mapping with other blocks.
    return FlagiMapowania(b.constData() + b.size() / 2).split(' ').contains("hg");
}

} // namespace

class TestDuzeStrony : public QObject {
    Q_OBJECT
private slots:
    void duzyBuforDostajeRade()
    {
        if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
            QSKIP("the kernel has no transparent huge pages");
        QByteArray duzy(qsizetype{16} << 20, Qt::Uninitialized);
        // The flag must be missing before the call, or finding it afterwards would prove nothing.
        QVERIFY(!MaDuzeStrony(duzy));
        DoradzDuzeStrony(duzy);
        QVERIFY2(MaDuzeStrony(duzy), FlagiMapowania(duzy.constData() + duzy.size() / 2).constData());
        duzy.fill('x');
        QCOMPARE(duzy.count('x'), duzy.size());
    }

    void malyBuforBezZmian()
    {
        QByteArray maly(qsizetype{1} << 20, Qt::Uninitialized);
        DoradzDuzeStrony(maly);
        QVERIFY(!MaDuzeStrony(maly));
        QByteArray pusty;
        DoradzDuzeStrony(pusty);
        QVERIFY(pusty.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDuzeStrony)
#include "tst_duzestrony.moc"
