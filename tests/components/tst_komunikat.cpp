#include "KomunikatForm.h"
#include "Potwierdz.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Answers the next message box with a key, after noting its caption and default button.
struct TOdpowiedz {
    QString tytul;
    QString domyslny;
    void Nacisnij(QObject *kontekst, Qt::Key klawisz)
    {
        QTimer::singleShot(0, kontekst, [this, klawisz] {
            auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!m)
                return;
            tytul = m->windowTitle();
            domyslny = m->defaultButton() ? m->defaultButton()->text() : QString();
            QTest::keyClick(m, klawisz);
        });
    }
};

} // namespace

class TstKomunikat : public QObject {
    Q_OBJECT

private slots:
    void rozmiarDoTekstu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("one line") << "Czytam dane..." << QStringList{"Czytam dane..."};
        QTest::newRow("two lines") << "Zapisuje dane...\nproszę czekać, to potrwa dłużej"
                                   << QStringList{"Zapisuje dane...", "proszę czekać, to potrwa dłużej"};
        QTest::newRow("CR LF") << "a\r\nbb\r\nccc" << QStringList{"a", "bb", "ccc"};
    }
    void rozmiarDoTekstu()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, linie);
        TKomunikatForm *k = nullptr;
        PokazKomunikat(k, tekst);
        QVERIFY(k);
        const QFontMetrics fm = k->LabelMain->fontMetrics();
        int w = 0;
        for (const QString &l : linie)
            w = qMax(w, fm.horizontalAdvance(l));
        const QSize oczekiwany(w + 50, int(linie.size()) * fm.height() + 40);
        QCOMPARE(k->PanelMain->size(), oczekiwany);
        QCOMPARE(k->size(), oczekiwany); // the window follows its panel
        QCOMPARE(k->LabelMain->text(), tekst);
        QVERIFY(k->isVisible());
        QVERIFY(!k->isModal());
        QVERIFY(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(k->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(k->geometry().center(), k->screen()->geometry().center());
        UkryjKomunikat(k);
        QVERIFY(!k);
    }

    void malowanyOdRazu()
    {
        // The callers let no events through: the text must be on the screen as soon as
        // the popup is shown, and none of the program's timers may run meanwhile.
        QTimer czasomierz;
        czasomierz.setSingleShot(true);
        czasomierz.start(1);
        const QDeadlineTimer nalezny(2);
        while (!nalezny.hasExpired())
            QThread::usleep(100);
        TKomunikatForm *k = nullptr;
        PokazKomunikat(k, QStringLiteral("Czytam dane..."));
        QVERIFY(czasomierz.isActive()); // due, yet not run
        const QImage ekran = k->screen()->grabWindow(0, k->x(), k->y(), k->width(), k->height()).toImage();
        const QRgb twarz = k->palette().color(QPalette::Button).rgb() & 0xFFFFFF;
        int pikseleTwarzy = 0, pikseleTekstu = 0;
        for (int y = 0; y < ekran.height(); ++y)
            for (int x = 0; x < ekran.width(); ++x) {
                const QRgb c = ekran.pixel(x, y) & 0xFFFFFF;
                pikseleTwarzy += c == twarz;
                pikseleTekstu += qGray(c) < 100; // dark letters on the light face
            }
        QVERIFY2(pikseleTwarzy > ekran.width() * ekran.height() / 2, "the face is not painted");
        QVERIFY2(pikseleTekstu > 10, "the text is not painted");
        UkryjKomunikat(k);
    }

    void ustawBezOkna()
    {
        UstawKomunikat(nullptr, QStringLiteral("nic"));
        TKomunikatForm *k = nullptr;
        UkryjKomunikat(k); // nothing to hide
        QVERIFY(!k);
    }

    void ukryjDwaRazy()
    {
        TKomunikatForm *k = nullptr;
        PokazKomunikat(k, QStringLiteral("Czytam dane..."));
        QPointer<TKomunikatForm> okno = k;
        UkryjKomunikat(k);
        QVERIFY(!k);
        QVERIFY(okno.isNull()); // destroyed, not just hidden
        UkryjKomunikat(k);
        QVERIFY(!k);
    }

    void powiadomienie()
    {
        TKomunikatOkno komunikat;
        IKomunikat &i = komunikat;
        i.Pokaz(QStringLiteral("Czytam dane..."));
        TKomunikatForm *pierwsze = komunikat.Okno();
        QVERIFY(pierwsze && pierwsze->isVisible());
        i.Pokaz(QStringLiteral("Zapisuje dane..."));
        QCOMPARE(komunikat.Okno(), pierwsze);
        QCOMPARE(pierwsze->LabelMain->text(), QStringLiteral("Zapisuje dane..."));
        i.Odmaluj();
        i.Ukryj();
        QVERIFY(!komunikat.Okno());
        i.Ukryj();
    }

    void potwierdzEnterToTak()
    {
        TOdpowiedz o;
        o.Nacisnij(this, Qt::Key_Return);
        QVERIFY(Potwierdz(QStringLiteral("Czy chcesz kontynuować?")));
        QCOMPARE(o.tytul, QStringLiteral("Potwierdzenie"));
        QCOMPARE(o.domyslny, QStringLiteral("&Tak"));
    }

    void potwierdzNie()
    {
        TOdpowiedz o;
        o.Nacisnij(this, Qt::Key_Escape);
        QVERIFY(!Potwierdz(QStringLiteral("Czy chcesz kontynuować?"), nullptr, QStringLiteral("Kestrova")));
        QCOMPARE(o.tytul, QStringLiteral("Kestrova"));
    }
};

QTEST_MAIN(TstKomunikat)
#include "tst_komunikat.moc"
