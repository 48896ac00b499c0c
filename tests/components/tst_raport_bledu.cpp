#include "Blad.h"
#include "RaportBledu.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// A window that, like the program's, takes its place from the settings as it is shown.
class TOkno : public QWidget {
public:
    QPoint FMiejsce{320, 160};

protected:
    void showEvent(QShowEvent *e) override
    {
        move(FMiejsce);
        QWidget::showEvent(e);
    }
};

// Notes every error box that opens, with its place, and closes it.
class TObserwator : public QObject {
public:
    TObserwator()
    {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                Teksty << m->text();
                Srodki << m->frameGeometry().center();
                m->accept();
            }
        });
        FTimer.start();
    }
    QStringList Teksty;
    QList<QPoint> Srodki;

private:
    QTimer FTimer;
};

} // namespace

class TstRaportBledu : public QObject {
    Q_OBJECT

private slots:
    void nadWidocznymOknem()
    {
        TOkno okno;
        okno.resize(300, 320);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        TObserwator obserwator;
        PokazBlad(EBlad(QStringLiteral("Błąd")), &okno);
        QCOMPARE(obserwator.Teksty, QStringList{QStringLiteral("Błąd")});
        QVERIFY((obserwator.Srodki[0] - okno.frameGeometry().center()).manhattanLength() <= 2);
    }

    // Errors met while the window is being built wait until it stands at its place,
    // and then come in the order they were met.
    void przedPokazaniemOkna()
    {
        TOkno okno;
        okno.resize(300, 320);
        TObserwator obserwator;
        PokazBlad(EBlad(QStringLiteral("pierwszy")), &okno);
        PokazBlad(EBlad(QStringLiteral("drugi")), &okno);
        QCoreApplication::processEvents();
        QCOMPARE(obserwator.Teksty, QStringList());
        okno.show();
        QCOMPARE(obserwator.Teksty, QStringList({QStringLiteral("pierwszy"), QStringLiteral("drugi")}));
        QCOMPARE(okno.pos(), okno.FMiejsce);
        for (const QPoint &srodek : std::as_const(obserwator.Srodki))
            QVERIFY((srodek - okno.frameGeometry().center()).manhattanLength() <= 2);
        // Shown once; a later error is reported at once.
        okno.hide();
        okno.show();
        QCOMPARE(obserwator.Teksty.size(), 2);
    }
};

QTEST_MAIN(TstRaportBledu)
#include "tst_raport_bledu.moc"
