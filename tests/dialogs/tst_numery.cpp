#include "Ini.h"
#include "Katalog.h"
#include "LinieCp1250.h"
#include "NumeryForm.h"
#include "OknoModalne.h"
#include "Pliki.h"
#include "WynLabel.h"

#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

const QString NrLista = QStringLiteral("NrLista.kes");

// Closes the error box that a failed write brings up, keeping its text.
void ZamknijKomunikat(QString *tekst)
{
    QTimer::singleShot(0, qApp, [tekst] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!m) {
            ZamknijKomunikat(tekst);
            return;
        }
        *tekst = m->text();
        m->accept();
    });
}

} // namespace

class TstNumery : public QObject {
    Q_OBJECT

    std::unique_ptr<TKatalogTestu> FKatalog;

private slots:
    void init()
    {
        FKatalog = std::make_unique<TKatalogTestu>();
        QLocale::setDefault(Polski());
    }
    void cleanup() { FKatalog.reset(); }

    void wygladOkna()
    {
        TMaski maski;
        TNumeryForm f(maski);
        QCOMPARE(f.objectName(), QStringLiteral("NumeryForm"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Lista numerów"));
        QVERIFY(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.WynLabel1->text(), QStringLiteral("Maski na numery płatne"));
        QCOMPARE(f.WynLabel1->TypGradientuTla(), tgPionowy);
        QVERIFY(f.Memo2->isReadOnly());
        QCOMPARE(f.Memo2->focusPolicy() & Qt::TabFocus, 0);
        QCOMPARE(f.Memo2->toPlainText().split(u'\n'),
                 QStringList({"Znaki specjalne:", "\"*\" - oznacza dowolny ciąg znaków",
                              "\"?\" - oznacza jeden dowolny znak",
                              "\";\" na początku linii oznacza komentarz.",
                              "Wszystkie numery należy pisać tak jak występują w billingu "
                              "(ze znakiem \"+\", kodem kraju, itp).", }));
        QVERIFY(!f.mListaMasek->isReadOnly());
        QCOMPARE(f.mListaMasek->palette().color(QPalette::Base), QColor(255, 251, 240));
        QCOMPARE(f.mListaMasek->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(f.bbOK->isDefault());

        f.show();
        QCOMPARE(f.size(), QSize(427, 405));
        QCOMPARE(f.WynLabel1->height(), 18);
        QCOMPARE(f.Memo2->height(), 73);
        QCOMPARE(f.PanelBtm->height(), 35);
        QCOMPARE(f.PanelBtm->geometry().bottom(), f.height() - 2);
        QCOMPARE(f.bbOK->size(), QSize(97, 25));
        QCOMPARE(f.bbOK->y(), 6);
        f.reject();
    }

    void liniePrzezPoleEdycji_data()
    {
        QTest::addColumn<QStringList>("maski");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("one blank line") << QStringList({""});
        QTest::newRow("blank line at the end") << QStringList({"+48*", ""});
        QTest::newRow("as typed") << QStringList({"  +48* ", "; komentarz", "", "\t+4?5", "+1 ąśż"});
    }

    // The edit area shows the list line for line and gives the same lines back.
    void liniePrzezPoleEdycji()
    {
        QFETCH(QStringList, maski);
        TMaski lista = maski;
        TNumeryForm f(lista);
        QCOMPARE(f.mListaMasek->document()->blockCount(), maski.size() + 1);
        QCOMPARE(f.Linie(), maski);
    }

    void okZapisujeCp1250ZCrLf()
    {
        TMaski maski{QStringLiteral("+48*")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            f.mListaMasek->setFocus();
            QTest::keyClick(f.mListaMasek, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(f.mListaMasek, QStringLiteral(" +4?5 "));
            QTest::keyClick(f.mListaMasek, Qt::Key_Return);
            f.mListaMasek->insertPlainText(QStringLiteral(";Łódź")); // key clicks are ASCII only
            QTest::keyClick(f.mListaMasek, Qt::Key_Return);
            QTest::keyClick(f.mListaMasek, Qt::Key_Return);
            f.bbOK->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        const QStringList oczekiwane{"+48*", " +4?5 ", ";Łódź", ""};
        QCOMPARE(maski, oczekiwane);
        QCOMPARE(FKatalog->Czytaj(NrLista), LinieCp1250(oczekiwane));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray("+48*\r\n +4?5 \r\n;\xA3\xF3\x64\x9F\r\n\r\n"));
    }

    // Even an unchanged list is written again, in the program's own line ends.
    void okBezZmianZapisujePonownie()
    {
        FKatalog->Zapisz(NrLista, "+48*\n+1?\n");
        TMaski maski{QStringLiteral("+48*"), QStringLiteral("+1?")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) { f.bbOK->click(); });
        QVERIFY(EdytujMaski(nullptr, maski));
        QCOMPARE(maski, QStringList({"+48*", "+1?"}));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray("+48*\r\n+1?\r\n"));
    }

    void okZPustymPolemZapisujePustyPlik()
    {
        FKatalog->Zapisz(NrLista, "+48*\r\n");
        TMaski maski{QStringLiteral("+48*")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            f.mListaMasek->clear();
            f.bbOK->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        QVERIFY(maski.isEmpty());
        QVERIFY(QFile::exists(FKatalog->Sciezka(NrLista)));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray());
    }

    void anulowanieNicNieZmienia_data()
    {
        QTest::addColumn<int>("sposob");
        QTest::newRow("Anuluj") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("przycisk zamkniecia okna") << 2;
    }

    void anulowanieNicNieZmienia()
    {
        QFETCH(int, sposob);
        const QByteArray plik("+48*\n;stary plik\n");
        FKatalog->Zapisz(NrLista, plik);
        const TMaski przed{QStringLiteral("+48*"), QStringLiteral(";stary plik")};
        TMaski maski = przed;
        PoOtwarciu<TNumeryForm>([sposob](TNumeryForm &f) {
            f.mListaMasek->setPlainText(QStringLiteral("+1*\n"));
            if (sposob == 0)
                f.bbAnuluj->click();
            else if (sposob == 1)
                QTest::keyClick(f.mListaMasek, Qt::Key_Escape);
            else
                f.close();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QCOMPARE(maski, przed);
        QCOMPARE(FKatalog->Czytaj(NrLista), plik);
    }

    // Enter in the edit area starts a new line; it does not end the window.
    void enterWPoluNowaLinia()
    {
        TMaski maski;
        bool otwarte = false;
        PoOtwarciu<TNumeryForm>([&otwarte](TNumeryForm &f) {
            QTest::keyClicks(f.mListaMasek, QStringLiteral("+48*"));
            QTest::keyClick(f.mListaMasek, Qt::Key_Return);
            otwarte = f.isVisible();
            f.bbOK->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        QVERIFY(otwarte);
        QCOMPARE(maski, QStringList({"+48*"}));
    }

    // A failed write is shown; the edited list stays in effect, the old file stays.
    void bladZapisu()
    {
        // A directory in the file's place cannot be replaced by the file.
        QVERIFY(QDir(FKatalog->Sciezka(QString())).mkdir(NrLista));
        TMaski maski{QStringLiteral("+48*")};
        QString komunikat;
        PoOtwarciu<TNumeryForm>([&komunikat](TNumeryForm &f) {
            f.mListaMasek->setPlainText(QStringLiteral("+1*"));
            ZamknijKomunikat(&komunikat);
            f.bbOK->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QVERIFY(!komunikat.isEmpty());
        QCOMPARE(maski, QStringList({"+1*"}));
        QVERIFY(QFileInfo(FKatalog->Sciezka(NrLista)).isDir());
    }

    void przyciskiPrzyPrawejKrawedzi()
    {
        TMaski maski;
        TNumeryForm f(maski);
        f.show();
        for (const int szerokosc : {427, 700, 300}) {
            f.resize(szerokosc, f.height());
            QCoreApplication::processEvents();
            QCOMPARE(f.bbAnuluj->geometry().right(), f.PanelBtm->width() - 1);
            QCOMPARE(f.bbOK->geometry().right(), f.bbAnuluj->x() - 8 - 1);
            QCOMPARE(f.bbOK->y(), 6);
        }
        f.reject();
    }

    // Size and position come back from the settings file, the buttons following the size.
    void rozmiarIPolozenieZPliku()
    {
        TMaski maski;
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            f.setGeometry(60, 40, 610, 480);
            f.bbAnuluj->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        const TIniPlik ini(PlikUstawien());
        const QString s = QStringLiteral("NumeryForm");
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Width"), 0), 610);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Height"), 0), 480);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Left"), 0), 60);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Top"), 0), 40);

        QRect g;
        int prawaAnuluj = 0, szerokoscPanelu = 0;
        PoOtwarciu<TNumeryForm>([&](TNumeryForm &f) {
            g = f.geometry();
            prawaAnuluj = f.bbAnuluj->geometry().right();
            szerokoscPanelu = f.PanelBtm->width();
            f.bbAnuluj->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QCOMPARE(g, QRect(60, 40, 610, 480));
        QCOMPARE(prawaAnuluj, szerokoscPanelu - 1);
        QCOMPARE(szerokoscPanelu, 608);
    }
};

QTEST_MAIN(TstNumery)
#include "tst_numery.moc"
