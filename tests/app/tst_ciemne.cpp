// Every text of the windows stays readable with a dark desktop palette.
#include "analysis/Maski.h"
#include "app/AboutForm.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "components/Kolory.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"

#include "support/Katalog.h"
#include "support/PaletaCiemna.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QtTest>
#include <functional>
#include <memory>

// The table of okna() stores a factory in each row, and QtTest passes column values through the
// metatype system.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

namespace {

// What a widget's text is drawn in, on what: labels on their window, fields on their base.
QStringList Nieczytelne(QWidget *okno)
{
    QStringList zle;
    // Compares two palette roles, not painted pixels, and collects every failure with the widget's
    // name, class and ratio, so one run lists them all.
    auto sprawdz = [&zle](QWidget *w, QPalette::ColorRole tekst, QPalette::ColorRole tlo) {
        const double k = Kontrast(w->palette().color(tekst), w->palette().color(tlo));
        if (k < 3)
            zle << QStringLiteral("%1 (%2): %3").arg(w->objectName(), w->metaObject()->className()).arg(k, 0, 'f', 2);
    };
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        // The window is never shown here, so isVisible() would be false for every child;
        // isVisibleTo() asks whether the child would appear together with the window.
        if (!w->isVisibleTo(okno))
            continue;
        if (qobject_cast<QLabel *>(w))
            sprawdz(w, w->foregroundRole(), w->backgroundRole());
        else if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QLineEdit *>(w)
                 || qobject_cast<QAbstractItemView *>(w))
            sprawdz(w, QPalette::Text, QPalette::Base);
    }
    return zle;
}

} // namespace

class TestCiemne : public QObject {
    Q_OBJECT

    std::unique_ptr<TKatalogTestu> FKatalog;
    // A member and not a local of okna_data(), because the lambda that uses it runs later, in
    // okna().
    TMaski FMaski;

private slots:
    void initTestCase()
    {
        FKatalog = std::make_unique<TKatalogTestu>();
        // Fusion draws from the application palette, which a native style may partly ignore.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(PaletaCiemna());
    }

    void okna_data()
    {
        // The rows hold factories instead of windows, so each window is built in its own run of
        // okna(), after the dark palette is set.
        QTest::addColumn<std::function<QWidget *()>>("utworz");
        QTest::newRow("main window") << std::function<QWidget *()>([] { return new TMainForm; });
        QTest::newRow("configuration") << std::function<QWidget *()>([] { return new TKonfForm; });
        QTest::newRow("masks") << std::function<QWidget *()>([this] { return new TNumeryForm(FMaski); });
        QTest::newRow("billing") << std::function<QWidget *()>([] { return new TDaneForm; });
        QTest::newRow("accounts") << std::function<QWidget *()>([] { return new TKontaForm; });
        QTest::newRow("account") << std::function<QWidget *()>([] { return new TKontoEditForm; });
        QTest::newRow("update check") << std::function<QWidget *()>([] { return new TNewWerForm; });
        QTest::newRow("about") << std::function<QWidget *()>([] { return new TAboutForm; });
    }

    void okna()
    {
        QFETCH(std::function<QWidget *()>, utworz);
        const std::unique_ptr<QWidget> okno(utworz());
        const QStringList zle = Nieczytelne(okno.get());
        QVERIFY2(zle.isEmpty(), qPrintable(zle.join(u"; ")));
    }

    // The items are drawn in the colours of a light list box, so the list stays light.
    void listaKont()
    {
        TListaRysowana lista;
        // The dark application palette is still in force here, yet navy must reach 7 on the list's
        // background.
        QVERIFY(Kontrast(lista.Tlo(), QColor(0, 0, 128)) >= 7);
        QPalette jasna = lista.viewport()->palette();
        jasna.setColor(QPalette::Base, QColor(255, 251, 240));
        lista.viewport()->setPalette(jasna);
        // A Base that is already light is returned exactly as set.
        QCOMPARE(lista.Tlo(), QColor(255, 251, 240));
    }

    void kolory()
    {
        const QColor granat(0, 0, 128), szary(128, 128, 128);
        // Unchanged where it reads well, as on the windows' light greys.
        QCOMPARE(CzytelnyNa(granat, {szary, QColor(240, 240, 240)}), granat);
        const QColor ciemne(53, 53, 53);
        // By the usual luminance ratio navy has about 4.0 on the mid grey but only about 1.3 on
        // 53,53,53, so it must change. To reach 3 on both it has to become lighter than the grey.
        const QColor naCiemnym = CzytelnyNa(granat, {szary, ciemne});
        QVERIFY(Kontrast(naCiemnym, szary) >= 3 && Kontrast(naCiemnym, ciemne) >= 3);
        QVERIFY(naCiemnym.blue() > naCiemnym.red()); // still a blue
        QCOMPARE(TekstNaTle(QColor(192, 192, 192)), QColor(Qt::black));
        QCOMPARE(TekstNaTle(ciemne), QColor(Qt::white));
        // The top of the scale: (1 + 0.05) / (0 + 0.05) = 21.
        QCOMPARE(Kontrast(Qt::black, Qt::white), 21.0);
    }
};

QTEST_MAIN(TestCiemne)
#include "tst_ciemne.moc"
