#include "analysis/Maski.h"
#include "app/AboutForm.h"
#include "app/HistoriaForm.h"
#include "app/MainForm.h"
#include "components/Czcionki.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"
#include "history/BazaHistorii.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

using TNoweOkno = std::function<QWidget *()>;

bool Interaktywny(const QAccessibleInterface &iface)
{
    static const QList<QAccessible::Role> role{
        QAccessible::List,       QAccessible::Table,        QAccessible::Tree,     QAccessible::Chart,
        QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::PushButton, QAccessible::PageTabList,  QAccessible::SpinBox,  QAccessible::Slider,
        QAccessible::Link};
    const QAccessible::State s = iface.state();
    // Lists, tables, text views and charts are all scroll areas, whatever role they take.
    return !s.invisible
           && (s.focusable || role.contains(iface.role()) || qobject_cast<QAbstractScrollArea *>(iface.object()));
}

// What assistive technology finds under the window without a name: "role (object)".
void Bez(QAccessibleInterface *iface, QStringList &bez)
{
    if (!iface || !iface->isValid())
        return;
    // A scroll area's viewport is the area itself to a reader, which is named.
    if (const auto *w = qobject_cast<const QWidget *>(iface->object())) {
        const auto *obszar = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        if (obszar && obszar->viewport() == w)
            return;
    }
    // Scroll bars are named by the toolkit's own parts and say where the view is.
    if (iface->role() == QAccessible::ScrollBar)
        return;
    if (Interaktywny(*iface) && iface->text(QAccessible::Name).trimmed().isEmpty())
        bez << QStringLiteral("%1 (%2)")
                   .arg(int(iface->role()))
                   .arg(iface->object() ? iface->object()->objectName() : QStringLiteral("?"));
    // The items of the owner-drawn lists carry the owner's texts, tested on their own.
    if (iface->role() == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Bez(iface->child(i), bez);
}

} // namespace

Q_DECLARE_METATYPE(TNoweOkno)

class TestNazwyDostepne : public QObject {
    Q_OBJECT
    // Closed before the application goes, as its database wants.
    THistoria FHistoria;

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
        if (qEnvironmentVariableIsSet("KESTROVA_ATSPI"))
            QTRY_VERIFY(QAccessible::isActive());
    }

    void okna_data()
    {
        QTest::addColumn<TNoweOkno>("okno");
        static TMaski maski;
        QTest::newRow("Kestrova") << TNoweOkno([] { return new TMainForm; });
        QTest::newRow("O programie") << TNoweOkno([] { return new TAboutForm; });
        QTest::newRow("Konfiguracja") << TNoweOkno([] { return new TKonfForm; });
        QTest::newRow("Konta") << TNoweOkno([] { return new TKontaForm; });
        QTest::newRow("Konto") << TNoweOkno([] { return new TKontoEditForm; });
        QTest::newRow("Maski") << TNoweOkno([] { return new TNumeryForm(maski); });
        // A tab bar takes the name of its tab; the window is opened only on read accounts.
        QTest::newRow("Billing") << TNoweOkno([] {
            auto *okno = new TDaneForm;
            static TDaneKont dane;
            WypelnijPrzykladowe(dane, Teraz());
            okno->UstawDane(dane.Konta(), dane.KontaSts());
            return okno;
        });
        QTest::newRow("Wersja") << TNoweOkno([] {
            auto *okno = new TNewWerForm;
            okno->show();
            okno->PokazWynik(wsNowsza);
            return okno;
        });
        QTest::newRow("Historia") << TNoweOkno([this] {
            return new THistoriaForm(FHistoria,
                                     TKonto{QStringLiteral("Dom"), {}, {}, QStringLiteral("dom.example"), true});
        });
        QTest::newRow("Historia, miesiące") << TNoweOkno([this] {
            auto *okno = new THistoriaForm(FHistoria,
                                           TKonto{QStringLiteral("Dom"), {}, {}, QStringLiteral("dom.example"), true});
            okno->findChild<QTabWidget *>(QStringLiteral("tcStrony"))->setCurrentIndex(1);
            return okno;
        });
    }

    // Every list, table, chart, field and button a reader can land on says what it is.
    void okna()
    {
        QFETCH(TNoweOkno, okno);
        TKatalogTestu kat;
        std::unique_ptr<QWidget> w(okno());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QStringList bez;
        Bez(QAccessible::queryAccessibleInterface(w.get()), bez);
        QVERIFY2(bez.isEmpty(), qPrintable(bez.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestNazwyDostepne)
#include "tst_nazwy_dostepne.moc"
