#include "components/Potwierdz.h"
#include "components/UstepujaceOkna.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TstUstepujaceOkna : public QObject {
    Q_OBJECT

private slots:
    // A question open in a dialog open in a window: both give way, and so does the box
    // the code after them opens, each box's text reported, nothing waiting for a click.
    void zagniezdzone()
    {
        QStringList raport;
        TUstepujaceOkna okna([&](const QString &t) { raport << t; });
        QWidget okno;
        okno.show();
        QDialog dialog(&okno);
        bool pytanie = true;
        int poPytaniu = -1;
        QTimer::singleShot(0, &dialog, [&] {
            pytanie = Potwierdz(QStringLiteral("Na pewno?"), &dialog);
            poPytaniu = QMessageBox::critical(&dialog, QStringLiteral("Błąd"), QStringLiteral("Nie udało się"));
        });
        // A timer does not fire again inside its own handler: the watch is another one.
        QTimer czujka;
        czujka.setInterval(5);
        connect(&czujka, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                box && box->text() == u"Na pewno?") {
                czujka.stop();
                okna.Ustap();
            }
        });
        czujka.start();
        QElapsedTimer czas;
        czas.start();
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(czas.elapsed() < 10000);
        QVERIFY(!pytanie);
        QVERIFY(poPytaniu != QMessageBox::Ok);
        QCOMPARE(raport, QStringList({QStringLiteral("Na pewno?"), QStringLiteral("Nie udało się")}));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(okno.isVisible()); // only the modal ones give way
    }

    // Before Ustap() every box waits for its answer, as it always has.
    void przedUstapieniem()
    {
        QStringList raport;
        const TUstepujaceOkna okna([&](const QString &t) { raport << t; });
        QTimer::singleShot(0, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(Potwierdz(QStringLiteral("Na pewno?")));
        QCOMPARE(raport, QStringList());
    }
};

QTEST_MAIN(TstUstepujaceOkna)
#include "tst_ustepujace_okna.moc"
