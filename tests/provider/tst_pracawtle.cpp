// Work handed to a worker thread while the calling thread's event loop keeps turning.
#include "model/ini/Blad.h"
#include "provider/PracaWTle.h"

#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

class TestPracaWTle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The work finishes only after a timer of this thread has fired: it cannot, unless
    // the loop turns meanwhile.
    void petlaObracaSie()
    {
        std::atomic<bool> zegarBil{false};
        std::thread::id watekPracy;
        QTimer::singleShot(0, [&] { zegarBil = true; });
        WykonajWTle([&] {
            watekPracy = std::this_thread::get_id();
            while (!zegarBil)
                std::this_thread::yield();
        });
        QVERIFY(zegarBil);
        QVERIFY(watekPracy != std::this_thread::get_id());
    }

    void bladPrzechodzi()
    {
        try {
            WykonajWTle([] { throw EBlad(QStringLiteral("z wątku")); });
            QFAIL("the worker's error must reach the caller");
        } catch (const EBlad &e) {
            QCOMPARE(e.Tekst(), QStringLiteral("z wątku"));
        }
    }
};

QTEST_GUILESS_MAIN(TestPracaWTle)
#include "tst_pracawtle.moc"
