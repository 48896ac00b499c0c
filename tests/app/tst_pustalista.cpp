#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/PustaLista.h"
#include "app/ZeZrodel.h"
#include "dialogs/KontaForm.h"
#include "model/DaneKont.h"
#include "support/Angielski.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A label shows its whole text: the lines it wraps into fit its height.
bool CalyTekst(const QLabel &l)
{
    return l.heightForWidth(l.width()) <= l.height() && l.minimumSizeHint().width() <= l.width();
}

} // namespace

class TestPustaLista : public QObject {
    Q_OBJECT

private slots:
    // A fresh data folder: the list says what to do, its button opens the account list
    // editor, and the accounts taken there replace the hint; removing them brings it back.
    void pierwszeKonto()
    {
        TKatalogTestu kat;
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto *lista = Kontrolka<TListaRysowana>(okno, "lbKonta");
        auto *pusta = Kontrolka<TPustaLista>(okno, "PustaLista");
        auto *dodaj = Kontrolka<QPushButton>(okno, "bbDodajPierwsze");
        auto *opis = Kontrolka<QLabel>(okno, "lPustaLista");
        QVERIFY(pusta->isVisible());
        QCOMPARE(dodaj->text(), QStringLiteral("Dodaj pierwsze konto…"));
        // At the window's first size, every text whole and inside the list.
        QVERIFY2(CalyTekst(*opis), qPrintable(opis->text()));
        QVERIFY(dodaj->sizeHint().width() <= dodaj->width());
        QVERIFY(lista->viewport()->rect().contains(pusta->geometry()));
        QVERIFY(pusta->rect().contains(dodaj->geometry()));

        bool otwarte = false;
        PoOtwarciu<TKontaForm>([&](TKontaForm &f) {
            otwarte = true;
            f.UstawKonta({KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"))});
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        dodaj->click();
        QVERIFY(otwarte);
        QCOMPARE(lista->Count(), 1);
        QVERIFY(!pusta->isVisible());
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("Konta.kes"))));

        PoOtwarciu<TKontaForm>([](TKontaForm &f) {
            f.UstawKonta({});
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(okno, "Konta1")->trigger();
        QCOMPARE(lista->Count(), 0);
        QVERIFY(pusta->isVisible());
    }

    void zKontamiBezPodpowiedzi()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example"))});
        dane.ZapiszKonta();
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(!Kontrolka<TPustaLista>(okno, "PustaLista")->isVisible());
    }

    // The demo is named only where its script is: the test runs no program of the source tree.
    // With the demo's line too, every text fits the list at the window's first width, in
    // either language.
    void demo_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::newRow("pl") << false;
        QTest::newRow("en") << true;
    }

    void demo()
    {
        QFETCH(bool, angielski);
        const TAngielski tlumacz(angielski);
        QVERIFY(tlumacz.Gotowe());
        TListaRysowana lista;
        lista.resize(200, 380);
        const TPustaLista zeZrodel(&lista, true);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        const auto *tekst = zeZrodel.findChild<QLabel *>(QStringLiteral("lPustaListaDemo"));
        QVERIFY(tekst);
        QVERIFY(tekst->text().contains(QStringLiteral("scripts/run --demo")));
        for (const QLabel *l : zeZrodel.findChildren<QLabel *>()) {
            QVERIFY2(CalyTekst(*l), qPrintable(l->text()));
            QVERIFY(zeZrodel.rect().contains(l->geometry()));
        }
        QCOMPARE(zeZrodel.findChild<QPushButton *>()->text() == QStringLiteral("Add the first account…"), angielski);
        QVERIFY(!UruchomionyZeZrodel());
        TListaRysowana inna;
        const TPustaLista zainstalowany(&inna, false);
        QVERIFY(!zainstalowany.findChild<QLabel *>(QStringLiteral("lPustaListaDemo")));
    }

    void programZeZrodel()
    {
        QVERIFY(ProgramZeZrodel(QStringLiteral(KESTROVA_EXE)));
        QTemporaryDir kopia;
        const QString gdzieIndziej = kopia.filePath(QStringLiteral("kestrova"));
        QVERIFY(QFile::copy(QStringLiteral(KESTROVA_EXE), gdzieIndziej));
        QVERIFY(!ProgramZeZrodel(gdzieIndziej));
        QVERIFY(!ProgramZeZrodel(kopia.filePath(QStringLiteral("brak"))));
    }
};

QTEST_MAIN(TestPustaLista)
#include "tst_pustalista.moc"
