/*
 * Tests the frameless message popup and the yes-or-no question. TKomunikatOkno owns a
 * TKomunikatForm: Pokaz makes or reuses it, Okno hands it out, and Ukryj lets go of it, leaving
 * its destruction to a deferred deletion that the test delivers by hand. The question blocks its
 * caller, so its answer is queued through TOdpowiedz before Potwierdz is called.
 */
#include "components/KomunikatForm.h"
#include "components/Potwierdz.h"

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
    // The zero timer cannot fire until an event loop turns, which first happens inside the box
    // opened afterwards. Call this just before Potwierdz, and keep the object alive until the key
    // is sent, because the lambda writes into it.
    void Nacisnij(QObject *kontekst, Qt::Key klawisz)
    {
        QTimer::singleShot(0, kontekst, [this, klawisz] {
            auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no message box on top, no key is sent and both strings keep their old values.
            if (!m)
                return;
            // The caption and button are read before the key, which closes the box.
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
        // CR LF counts as one break, so this makes three lines, and the CR adds nothing to their
        // width.
        QTest::newRow("CR LF") << "a\r\nbb\r\nccc" << QStringList{"a", "bb", "ccc"};
    }
    void rozmiarDoTekstu()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, linie);
        TKomunikatOkno komunikat;
        komunikat.Pokaz(tekst);
        TKomunikatForm *k = komunikat.Okno();
        QVERIFY(k);
        const auto *etykieta = k->findChild<QLabel *>(QStringLiteral("LabelMain"));
        const auto *panel = k->findChild<QFrame *>(QStringLiteral("PanelMain"));
        QVERIFY(etykieta && panel);
        const QFontMetrics fm = etykieta->fontMetrics();
        int w = 0;
        for (const QString &l : linie)
            w = qMax(w, fm.horizontalAdvance(l));
        // The widest line plus 50 across, and one font height per line plus 40 down: three lines
        // at a height of 13 make 3 * 13 + 40 = 79.
        const QSize oczekiwany(w + 50, int(linie.size()) * fm.height() + 40);
        QCOMPARE(panel->size(), oczekiwany);
        QCOMPARE(k->size(), oczekiwany); // the window follows its panel
        QCOMPARE(etykieta->text(), tekst);
        QVERIFY(k->isVisible());
        QVERIFY(!k->isModal());
        QVERIFY(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(k->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(k->geometry().center(), k->screen()->geometry().center());
    }

    void malowanyOdRazu()
    {
        // The callers let no events through: the text must be on the screen as soon as
        // the popup is shown, and none of the program's timers may run meanwhile.
        QTimer czasomierz;
        czasomierz.setSingleShot(true);
        czasomierz.start(1);
        // Sleeping past the 1 ms deadline without turning the event loop leaves the timer due but
        // still active. If Pokaz let timers run, the single shot would fire and isActive would
        // turn false.
        const QDeadlineTimer nalezny(2);
        while (!nalezny.hasExpired())
            QThread::usleep(100);
        TKomunikatOkno komunikat;
        komunikat.Pokaz(QStringLiteral("Czytam dane..."));
        const TKomunikatForm *k = komunikat.Okno();
        QVERIFY(czasomierz.isActive()); // due, yet not run
        const QImage ekran = k->screen()->grabWindow(0, k->x(), k->y(), k->width(), k->height()).toImage();
        // The alpha byte is masked off here and in the loop, so only the colours are compared.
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
    }

    // One popup for every text; hidden, it is destroyed once the event loop turns, and
    // the owner's end destroys a popup left shown.
    void powiadomienie()
    {
        // Goes null by itself when the popup is destroyed, which lets the test tell a hidden popup
        // from a deleted one.
        QPointer<TKomunikatForm> pierwsze;
        {
            TKomunikatOkno komunikat;
            IKomunikat &i = komunikat;
            i.Odmaluj(); // nothing shown yet
            i.Ukryj();
            QVERIFY(!komunikat.Okno());
            i.Pokaz(QStringLiteral("Czytam dane..."));
            pierwsze = komunikat.Okno();
            QVERIFY(pierwsze && pierwsze->isVisible());
            i.Pokaz(QStringLiteral("Zapisuje dane..."));
            QCOMPARE(komunikat.Okno(), pierwsze.data());
            QCOMPARE(pierwsze->findChild<QLabel *>(QStringLiteral("LabelMain"))->text(),
                     QStringLiteral("Zapisuje dane..."));
            i.Odmaluj();
            i.Ukryj();
            // The owner drops its pointer at once, while the hidden popup lives on until its
            // deferred deletion is delivered.
            QVERIFY(!komunikat.Okno());
            QVERIFY(pierwsze && !pierwsze->isVisible());
            // No event loop turns between these steps, so the deletion has to be delivered
            // explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(pierwsze.isNull());
            // A second Ukryj finds no popup, and the next Pokaz still has to make a new one.
            i.Ukryj();

            i.Pokaz(QStringLiteral("Czytam dane..."));
            pierwsze = komunikat.Okno();
            QVERIFY(pierwsze);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pierwsze.isNull());
    }

    void potwierdzEnterToTak()
    {
        TOdpowiedz o;
        o.Nacisnij(this, Qt::Key_Return);
        QVERIFY(Potwierdz(QStringLiteral("Czy chcesz kontynuować?")));
        QCOMPARE(o.tytul, QStringLiteral("Potwierdzenie"));
        // The ampersand marks the mnemonic and is part of the button's text.
        QCOMPARE(o.domyslny, QStringLiteral("&Tak"));
    }

    void potwierdzNie()
    {
        TOdpowiedz o;
        o.Nacisnij(this, Qt::Key_Escape);
        // The third argument replaces the default caption seen in the test above.
        QVERIFY(!Potwierdz(QStringLiteral("Czy chcesz kontynuować?"), nullptr, QStringLiteral("Kestrova")));
        QCOMPARE(o.tytul, QStringLiteral("Kestrova"));
    }
};

QTEST_MAIN(TstKomunikat)
#include "tst_komunikat.moc"
