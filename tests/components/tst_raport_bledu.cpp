#include "components/RaportBledu.h"
#include "model/ini/Blad.h"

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

    // Work that no person started reports without a box, scopes nesting; a close's
    // report comes first, and a report that waited for its window goes where the
    // reports go when it comes.
    void bezOsoby()
    {
        TObserwator obserwator;
        QStringList zewnetrzne;
        QStringList wewnetrzne;
        QStringList zamkniecie;
        TOkno okno;
        PokazBlad(EBlad(QStringLiteral("czeka")), &okno);
        {
            const TRaportyBezOsoby zewnetrzny([&](const QString &t) { zewnetrzne << t; });
            okno.show();
            {
                const TRaportyBezOsoby wewnetrzny([&](const QString &t) { wewnetrzne << t; });
                PokazBlad(EBlad(QStringLiteral("w środku")), &okno);
                UstawRaportBezOkna([&](const QString &t) { zamkniecie << t; });
                PokazBlad(EBlad(QStringLiteral("przy zamknięciu")));
                UstawRaportBezOkna({});
            }
            PokazBlad(EBlad(QStringLiteral("na zewnątrz")), &okno);
        }
        QCOMPARE(zewnetrzne, QStringList({QStringLiteral("czeka"), QStringLiteral("na zewnątrz")}));
        QCOMPARE(wewnetrzne, QStringList{QStringLiteral("w środku")});
        QCOMPARE(zamkniecie, QStringList{QStringLiteral("przy zamknięciu")});
        QCOMPARE(obserwator.Teksty, QStringList());
        PokazBlad(EBlad(QStringLiteral("z osobą")), &okno);
        QCOMPARE(obserwator.Teksty, QStringList{QStringLiteral("z osobą")});
    }
};

QTEST_MAIN(TstRaportBledu)
#include "tst_raport_bledu.moc"
