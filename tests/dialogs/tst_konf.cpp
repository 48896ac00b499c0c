/*
 * Drives the settings dialog through its real controls and checks what comes out on the other
 * side: the TKonf and TObserwacja records, the settings file and the window itself. Tests that run
 * the whole dialog first hand PoOtwarciu an action that fills in controls and closes the window,
 * then call EdytujKonf, directly or through Edytuj, and compare the records. Other tests build
 * TKonfForm themselves, fill it with PokazKonf or PokazObserwacje and look at the controls. The
 * amount parser and formatter behind the euro field are tested without a window. Polish texts and
 * the decimal comma are expected unless a test switches the language or locale.
 */
#include "components/WynLabel.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KonfFormKwota.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "model/ini/Liczby.h"
#include "model/ini/Pliki.h"
#include "support/Angielski.h"
#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"
#include "support/TestZKatalogiem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Lets a whole record be a column of a test table: QTest keeps row values by metatype, so
// addColumn and QFETCH would not compile for TKonf without this.
Q_DECLARE_METATYPE(TKonf)

namespace {

// Every field away from its default.
TKonf Odwrotna()
{
    // Portfel is not set here, and Wpisz does not touch its check box either, so the round trips
    // leave it as it was; portfelWOknie covers it.
    TKonf k;
    k.OstrzMinEuro = true;
    // Amounts are whole cents, so this one is 2,53 euro in the field.
    k.OstrzMinEuroWart = 253;
    k.OstrzMinDni = true;
    k.OstrzMinDniWart = 3;
    k.ZapisujLogPoCzyt = true;
    k.ZapisujStanKont = false;
    k.IloscProbCzytD = 0;
    k.OstrzCzCzyt = false;
    k.OstrzCzCzytWart = 120;
    k.FormatCzasu = 0;
    k.PokDateKon = false;
    k.PokSumeMinWyg = false;
    k.NaliczanieMin = false;
    return k;
}

// Puts a record into the controls the way a user would: check marks, texts, list entries.
void Wpisz(TKonfForm &f, const TKonf &k)
{
    Kontrolka<QCheckBox>(f, "czOstrzCzyt")->setChecked(k.OstrzCzCzyt);
    Kontrolka<QLineEdit>(f, "eOstrzCzytWart")->setText(QString::number(k.OstrzCzCzytWart));
    Kontrolka<QLineEdit>(f, "eIleProbCzyt")->setText(QString::number(k.IloscProbCzytD));
    Kontrolka<QCheckBox>(f, "cbZapBillingi")->setChecked(k.ZapisujLogPoCzyt);
    // On a list that can't be edited, setCurrentText selects the entry with exactly this text and
    // does nothing when there is none. Wpisz therefore needs the Polish window; the language test
    // picks entries by index instead.
    Kontrolka<QComboBox>(f, "cbNaliczanie")
        ->setCurrentText(k.NaliczanieMin ? QStringLiteral("minutowe") : QStringLiteral("sekundowe"));
    Kontrolka<QComboBox>(f, "cbFormatCzasu")->setCurrentIndex(k.FormatCzasu);
    Kontrolka<QCheckBox>(f, "cbPokDoIleKnt")->setChecked(k.PokDateKon);
    Kontrolka<QCheckBox>(f, "chPokSumeMinWyg")->setChecked(k.PokSumeMinWyg);
    Kontrolka<QCheckBox>(f, "cbOstrzEuro")->setChecked(k.OstrzMinEuro);
    // The text has to be in the form the dialog reads back. An amount it can't read would leave
    // the old value in place, and the comparison after OK would fail.
    Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->setText(TekstKwoty(k.OstrzMinEuroWart));
    Kontrolka<QCheckBox>(f, "cbOstrzDni")->setChecked(k.OstrzMinDni);
    Kontrolka<QLineEdit>(f, "eOstrzDniWart")->setText(QString::number(k.OstrzMinDniWart));
    Kontrolka<QCheckBox>(f, "cbZapStanKont")->setChecked(k.ZapisujStanKont);
}

// The dialog on a settings record alone, the watching's settings at their defaults.
bool Edytuj(TKonf &k)
{
    // Whatever the dialog writes to this record is dropped on return, so tests of that section
    // call EdytujKonf themselves. The result is true after OK and false after Cancel, Escape or
    // closing the window.
    TObserwacja obs;
    return EdytujKonf(nullptr, k, obs);
}

// Finds a plain label by its position, x = 8 and the given y, instead of by object name. Section
// headings are skipped by their type, since they are labels too. With no match the result is an
// empty string, which fails the comparison in the caller.
QString TekstEtykiety(const TKonfForm &f, int y)
{
    for (const QLabel *l : Kontrolka<QFrame>(f, "Panel1")->findChildren<QLabel *>())
        if (l->y() == y && l->x() == 8 && !qobject_cast<const TWynLabel *>(l))
            return l->text();
    return {};
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot whose name ends in _data
// only fills the table, and the slot of the same name without the ending then runs once for each
// row.
class TstKonf : public TTestZKatalogiem {
    Q_OBJECT

private slots:
    void wygladOkna()
    {
        TKonfForm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Konfiguracja"));
        QCOMPARE(f.objectName(), QStringLiteral("KonfForm"));
        // Equal minimum and maximum sizes mean the user can't resize the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(Kontrolka<QFrame>(f, "Panel1")->size(), QSize(425, 565));
        // findChildren follows the order of the child list, so the comparison below checks the
        // order of the headings as well as their texts.
        QStringList sekcje;
        for (const TWynLabel *l : Kontrolka<QFrame>(f, "Panel1")->findChildren<TWynLabel *>()) {
            sekcje << l->text();
            QCOMPARE(l->geometry().size(), QSize(425, 18));
            QVERIFY(l->font().bold());
        }
        QCOMPARE(sekcje, QStringList({"Pobieranie danych", "Analiza/liczenie", "Widok", "Inne", "Obserwacja"}));
        QCOMPARE(TekstEtykiety(f, 48), QStringLiteral("Ilość dodatkowych prób czytania danych (0..8):"));
        QCOMPARE(TekstEtykiety(f, 120), QStringLiteral("Naliczanie:"));
        QCOMPARE(TekstEtykiety(f, 168), QStringLiteral("Format pokazywania czasów:"));
        QCOMPARE(Kontrolka<QCheckBox>(f, "czOstrzCzyt")->text(),
                 QStringLiteral("Ostrzegaj gdy dane będą ściagane częściej niż (min):"));
        QCOMPARE(Kontrolka<QCheckBox>(f, "cbOstrzEuro")->text(),
                 QStringLiteral("Ostrzegaj gdy na koncie pozostanie mniej niż [€]:"));
        QCOMPARE(Kontrolka<QCheckBox>(f, "cbOstrzDni")->text(),
                 QStringLiteral("Ostrzegaj gdy ważność konta spadnie poniżej [dni]:"));
        QCOMPARE(Kontrolka<QCheckBox>(f, "cbPokDoIleKnt")->width(), 409);
        QCOMPARE(Kontrolka<QCheckBox>(f, "cbPortfel")->text(),
                 QStringLiteral("Przechowuj hasła w systemowym portfelu"));
        QCOMPARE(Kontrolka<QCheckBox>(f, "cbPortfel")->y(), 340);
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->geometry(), QRect(296, 268, 121, 21));
        QVERIFY(!Kontrolka<QComboBox>(f, "cbNaliczanie")->isEditable());
        QVERIFY(!Kontrolka<QComboBox>(f, "cbFormatCzasu")->isEditable());
        QStringList formaty;
        for (int i = 0; i < Kontrolka<QComboBox>(f, "cbFormatCzasu")->count(); ++i)
            formaty << Kontrolka<QComboBox>(f, "cbFormatCzasu")->itemText(i);
        QCOMPARE(formaty, QStringList({"HH:NN:SS", "X min", "HH:NN:SS (X min)"}));
        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->size(), QSize(97, 25));
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->isDefault());
        // 97 is the width of OK checked above: its right edge has to end before Cancel begins.
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->x() + 97 < Kontrolka<QPushButton>(f, "bbAnuluj")->x());
        QVERIFY(Kontrolka<QPushButton>(f, "bbAnuluj")->geometry().right() < f.width());
        // QRect::bottom() is the last row inside the rectangle, not the one after it, so a button
        // starting exactly on that row still passes.
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->y() >= Kontrolka<QFrame>(f, "Panel1")->geometry().bottom());
    }

    // The keyring setting goes both ways and leaves every other setting alone.
    void portfelWOknie()
    {
        // PobierzKonf gets a base record to start from. Each call here is given a base with the
        // opposite Portfel value: off while the box is checked, then on while it is cleared. A
        // result that merely repeated the base would fail both times.
        TKonfForm f;
        TKonf k = KonfDomyslna;
        k.Portfel = true;
        f.PokazKonf(k);
        QVERIFY(Kontrolka<QCheckBox>(f, "cbPortfel")->isChecked());
        QCOMPARE(f.PobierzKonf(KonfDomyslna), k);
        Kontrolka<QCheckBox>(f, "cbPortfel")->setChecked(false);
        QCOMPARE(f.PobierzKonf(k), KonfDomyslna);
    }

    void domyslneUstawieniaWOknie()
    {
        TKonfForm f;
        f.PokazKonf(KonfDomyslna);
        QVERIFY(Kontrolka<QCheckBox>(f, "czOstrzCzyt")->isChecked());
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzCzytWart")->text(), QStringLiteral("15"));
        QCOMPARE(Kontrolka<QLineEdit>(f, "eIleProbCzyt")->text(), QStringLiteral("5"));
        QVERIFY(!Kontrolka<QCheckBox>(f, "cbZapBillingi")->isChecked());
        QCOMPARE(Kontrolka<QComboBox>(f, "cbNaliczanie")->currentText(), QStringLiteral("minutowe"));
        QCOMPARE(Kontrolka<QComboBox>(f, "cbFormatCzasu")->currentText(), QStringLiteral("HH:NN:SS (X min)"));
        QVERIFY(Kontrolka<QCheckBox>(f, "cbPokDoIleKnt")->isChecked());
        QVERIFY(Kontrolka<QCheckBox>(f, "chPokSumeMinWyg")->isChecked());
        QVERIFY(!Kontrolka<QCheckBox>(f, "cbOstrzEuro")->isChecked());
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->text(), QStringLiteral("1,00"));
        QVERIFY(!Kontrolka<QCheckBox>(f, "cbOstrzDni")->isChecked());
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzDniWart")->text(), QStringLiteral("10"));
        QVERIFY(Kontrolka<QCheckBox>(f, "cbZapStanKont")->isChecked());

        // The default locale holds for the whole process, and PokazKonf has to follow it at the
        // time of the call, not at the time the form was built. Later tests type amounts with a
        // comma, so it must be Polish again before they run.
        QLocale::setDefault(Angielski());
        f.PokazKonf(KonfDomyslna);
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->text(), QStringLiteral("1.00"));
    }

    void ustawieniaPrzezOkno_data()
    {
        QTest::addColumn<TKonf>("poczatek");
        QTest::addColumn<TKonf>("cel");
        // Mixes edge values with defaults: the last entry but one of the time formats, the highest
        // number of attempts, a limit of zero and negative numbers that must come back with their
        // sign.
        TKonf mieszana = KonfDomyslna;
        mieszana.FormatCzasu = 1;
        mieszana.OstrzMinEuro = true;
        // Less than one euro below zero: the whole part is 0, so the minus can't be carried by the
        // euros alone.
        mieszana.OstrzMinEuroWart = -7;
        mieszana.OstrzMinDniWart = -3; // stays as typed
        mieszana.IloscProbCzytD = 8;
        mieszana.OstrzCzCzytWart = 0;
        QTest::newRow("domyslna -> odwrotna") << KonfDomyslna << Odwrotna();
        QTest::newRow("odwrotna -> domyslna") << Odwrotna() << TKonf(KonfDomyslna);
        QTest::newRow("odwrotna -> mieszana") << Odwrotna() << mieszana;
    }

    // Each setting reaches its control and comes back from it, both unchanged and edited.
    void ustawieniaPrzezOkno()
    {
        QFETCH(TKonf, poczatek);
        QFETCH(TKonf, cel);

        TKonf k = poczatek;
        // Edytuj returns only when the dialog is closed, so the action has to be registered before
        // the call. This first pass presses OK without editing, which must not change a single
        // field.
        PoOtwarciu<TKonfForm>([](TKonfForm &f) { Kontrolka<QPushButton>(f, "bbOK")->click(); });
        QVERIFY(Edytuj(k));
        QCOMPARE(k, poczatek);

        // cel is captured by value because the action runs later, inside Edytuj. This pass starts
        // from the untouched record and must end exactly at cel.
        PoOtwarciu<TKonfForm>([cel](TKonfForm &f) {
            Wpisz(f, cel);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(Edytuj(k));
        QCOMPARE(k, cel);
    }

    void anulowanieNicNieZmienia_data()
    {
        QTest::addColumn<int>("sposob");
        QTest::newRow("Anuluj") << 0;
        QTest::newRow("Escape w polu") << 1;
        QTest::newRow("przycisk zamkniecia okna") << 2;
    }

    void anulowanieNicNieZmienia()
    {
        QFETCH(int, sposob);
        TKonf k = KonfDomyslna;
        PoOtwarciu<TKonfForm>([sposob](TKonfForm &f) {
            // The controls are changed before each way out, so a dialog that wrote its fields back
            // on cancelling would be noticed.
            Wpisz(f, Odwrotna());
            if (sposob == 0)
                Kontrolka<QPushButton>(f, "bbAnuluj")->click();
            else if (sposob == 1)
                QTest::keyClick(Kontrolka<QLineEdit>(f, "eIleProbCzyt"), Qt::Key_Escape);
            else
                f.close();
        });
        QVERIFY(!Edytuj(k));
        QCOMPARE(k, KonfDomyslna);
    }

    // The window sees Enter before its controls, whichever has the focus.
    void enterKonczyJakOK_data()
    {
        // Cancel is in the table because a focused push button in a dialog normally takes Enter as
        // its own click; here Enter must still accept.
        QTest::addColumn<QString>("kontrolka");
        QTest::newRow("pole") << "eOstrzDniWart";
        QTest::newRow("lista") << "cbNaliczanie";
        QTest::newRow("pole wyboru") << "cbZapStanKont";
        QTest::newRow("Anuluj") << "bbAnuluj";
    }

    void enterKonczyJakOK()
    {
        QFETCH(QString, kontrolka);
        TKonf k = KonfDomyslna;
        PoOtwarciu<TKonfForm>([kontrolka](TKonfForm &f) {
            // The default is 10, so finding 4 afterwards proves that Enter stored the fields and
            // did not just close the window.
            Kontrolka<QLineEdit>(f, "eOstrzDniWart")->setText(QStringLiteral("4"));
            // The rows name controls of different classes, so the search is for a plain QWidget.
            // The key goes straight to that widget, with no need to focus it first.
            QTest::keyClick(f.findChild<QWidget *>(kontrolka), Qt::Key_Return);
        });
        QVERIFY(Edytuj(k));
        QCOMPARE(k.OstrzMinDniWart, 4);
    }

    void kwotaNaGrosze_data()
    {
        QTest::addColumn<QLocale>("lokalizacja");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("grosze"); // -1: not an amount

        // Each row carries its own locale, so the results don't depend on the default one. Since
        // -1 marks a refused text, an amount of minus one cent can't be a row here; the round trip
        // over a range of amounts includes it.
        const QLocale pl = Polski(), en = Angielski();
        QTest::newRow("1,00") << pl << "1,00" << 100;
        QTest::newRow("0,53") << pl << "0,53" << 53;
        QTest::newRow("1,239 drops the rest") << pl << "1,239" << 123;
        // As a double, 0.29 * 100 is 28.999999999999996, and cutting off the fraction would give
        // 28. The next row is the same trap: 4.35 * 100 comes out just under 435.
        QTest::newRow("0,29 exactly") << pl << "0,29" << 29;
        QTest::newRow("4,35 exactly") << pl << "4,35" << 435;
        QTest::newRow("whole euro") << pl << "2" << 200;
        QTest::newRow("one decimal") << pl << "0,5" << 50;
        QTest::newRow("blanks around") << pl << " 3,07 " << 307;
        QTest::newRow("no integer digits") << pl << ",75" << 75;
        // Surplus decimals are cut toward zero, not rounded or floored: -50.9 cents become -50,
        // not -51.
        QTest::newRow("negative toward zero") << pl << "-0,509" << -50;
        QTest::newRow("tiny negative is 0") << pl << "-0,001" << 0;
        // Exponents are accepted: 1,5E1 is 15 euro, so 1500 cents, and 123e-2 below is 1,23 euro.
        QTest::newRow("exponent") << pl << "1,5E1" << 1500;
        QTest::newRow("negative exponent") << pl << "123e-2" << 123;
        // The largest 32-bit value in cents. One cent more, in a row further down, must be
        // refused, not wrapped to a negative amount.
        QTest::newRow("largest") << pl << "21474836,47" << 2147483647;
        QTest::newRow("English point") << en << "0.53" << 53;
        // The comma separates groups in English. Ignoring it would turn 0,53 into 53 euro, so the
        // text is refused.
        QTest::newRow("English comma") << en << "0,53" << -1;
        QTest::newRow("point under Polish") << pl << "1.00" << -1;
        QTest::newRow("grouping") << pl << "1 000,00" << -1;
        QTest::newRow("letters") << pl << "abc" << -1;
        QTest::newRow("empty") << pl << "" << -1;
        QTest::newRow("sign alone") << pl << "-" << -1;
        QTest::newRow("two separators") << pl << "1,2,3" << -1;
        QTest::newRow("bare exponent") << pl << "1e" << -1;
        QTest::newRow("past 32 bits") << pl << "21474836,48" << -1;
        QTest::newRow("huge exponent") << pl << "1e999999999999" << -1;
        // An enormous exponent is refused only when the number really grows past the range; zero
        // stays zero whatever the exponent.
        QTest::newRow("zero, huge exponent") << pl << "0e999999999999" << 0;
    }

    void kwotaNaGrosze()
    {
        QFETCH(QLocale, lokalizacja);
        QFETCH(QString, tekst);
        QFETCH(int, grosze);
        const auto v = GroszeZKwoty(tekst, lokalizacja);
        if (grosze == -1)
            QVERIFY(!v);
        else
            QCOMPARE(v, std::optional<std::int32_t>(grosze));
    }

    // Every amount shown with two decimals reads back as the same cents.
    void pokazanaKwotaWracaBezZmian()
    {
        // Covers -200,00 to 2000,00 euro, cent by cent, in both locales. The parser returns an
        // optional, and an empty one differs from any number, so a refused text fails here just
        // like a wrong amount.
        for (const QLocale &lok : {Polski(), Angielski()})
            for (std::int32_t g = -20000; g <= 200000; ++g)
                if (GroszeZKwoty(TekstKwoty(g, lok), lok) != g)
                    QFAIL(qPrintable(TekstKwoty(g, lok)));
    }

    void kwotaWpisanaZKlawiatury()
    {
        TKonf k = KonfDomyslna;
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            // The field already shows the default amount, and the typed keys would be added to it.
            // Unlike setText, keyClicks passes through the field's key handling and any validator.
            Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->clear();
            QTest::keyClicks(Kontrolka<QLineEdit>(f, "eOstrzEuroWart"), QStringLiteral("0,53"));
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(Edytuj(k));
        QCOMPARE(k.OstrzMinEuroWart, 53);

        // A fresh form shows the stored cents again, which closes the circle from keys to record
        // to text.
        TKonfForm f;
        f.PokazKonf(k);
        QCOMPARE(Kontrolka<QLineEdit>(f, "eOstrzEuroWart")->text(), QStringLiteral("0,53"));
    }

    void tekstyNieBedaceLiczbami_data()
    {
        QTest::addColumn<QString>("tekst");
        // Each text must be unreadable both as a whole number and as a Polish amount, because the
        // same one goes into all four fields. The last is one above the largest 32-bit integer.
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("point under Polish") << "2.5";
        QTest::newRow("past 32 bits") << "2147483648";
    }

    // A text that is no number keeps that setting as it was; the others are still taken.
    void tekstyNieBedaceLiczbami()
    {
        QFETCH(QString, tekst);
        // Starting away from the defaults tells a kept value from a reset one: the minute limit
        // must stay 120, not go back to 15.
        const TKonf poczatek = Odwrotna();
        TKonf k = poczatek;
        PoOtwarciu<TKonfForm>([tekst](TKonfForm &f) {
            for (QLineEdit *e : {Kontrolka<QLineEdit>(f, "eOstrzCzytWart"), Kontrolka<QLineEdit>(f, "eIleProbCzyt"),
                                 Kontrolka<QLineEdit>(f, "eOstrzEuroWart"), Kontrolka<QLineEdit>(f, "eOstrzDniWart")})
                e->setText(tekst);
            // This flag is false in the starting record, so the change shows that OK still took
            // the readable settings.
            Kontrolka<QCheckBox>(f, "cbZapStanKont")->setChecked(true);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(Edytuj(k));
        TKonf oczekiwana = poczatek;
        oczekiwana.ZapisujStanKont = true;
        QCOMPARE(k, oczekiwana);
    }

    void wartosciPoprawiane_data()
    {
        QTest::addColumn<QString>("proby");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("probyPo");
        QTest::addColumn<int>("limitPo");
        // OK corrects two values: attempts above 8 become 8, and a negative limit loses its sign,
        // so 12 and -5 are stored as 8 and 5. Negative attempts are left as they are.
        QTest::newRow("12 attempts, -5 minutes") << "12"
                                                 << "-5" << 8 << 5;
        QTest::newRow("8 attempts, 0 minutes") << "8"
                                               << "0" << 8 << 0;
        QTest::newRow("negative attempts stay") << "-2"
                                                << "+30" << -2 << 30;
        // -2147483648 has no positive counterpart in 32 bits, so the limit becomes the largest
        // value instead.
        QTest::newRow("smallest limit") << "0"
                                        << "-2147483648" << 0 << 2147483647;
    }

    void wartosciPoprawiane()
    {
        QFETCH(QString, proby);
        QFETCH(QString, limit);
        QFETCH(int, probyPo);
        QFETCH(int, limitPo);
        TKonf k = KonfDomyslna;
        PoOtwarciu<TKonfForm>([proby, limit](TKonfForm &f) {
            Kontrolka<QLineEdit>(f, "eIleProbCzyt")->setText(proby);
            Kontrolka<QLineEdit>(f, "eOstrzCzytWart")->setText(limit);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(Edytuj(k));
        QCOMPARE(k.IloscProbCzytD, probyPo);
        QCOMPARE(k.OstrzCzCzytWart, limitPo);
    }

    // A time format from the file outside the list shows no entry and stays outside it.
    void formatSpozaListy()
    {
        TKonf k = KonfDomyslna;
        // The list has entries 0 to 2. With none selected its index is -1, and OK must keep the 7
        // from the record instead of storing that index.
        k.FormatCzasu = 7;
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            QCOMPARE(Kontrolka<QComboBox>(f, "cbFormatCzasu")->currentIndex(), -1);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(Edytuj(k));
        QCOMPARE(k.FormatCzasu, 7);
    }

    // The watching's section: shown, taken back, a bad number kept, Cancel untouched.
    void sekcjaObserwacji()
    {
        TKonfForm f;
        f.PokazObserwacje(TObserwacja{});
        QCOMPARE(Kontrolka<QLineEdit>(f, "eCoIleMinut")->text(), QStringLiteral("0"));
        QVERIFY(Kontrolka<QCheckBox>(f, "cbPowiadomienia")->isChecked());
        QVERIFY(Kontrolka<QCheckBox>(f, "cbZasobnik")->isChecked());
        QVERIFY(!Kontrolka<QCheckBox>(f, "cbZamykanieDoZasobnika")->isChecked());
        QVERIFY(Kontrolka<QCheckBox>(f, "cbHistoria")->isChecked());
        QCOMPARE(Kontrolka<QLineEdit>(f, "eCoIleMinut")->geometry(), QRect(296, 392, 121, 21));
        // A widget's geometry is relative to its parent, so it can be compared with the panel's
        // own rectangle. A control sticking out would be clipped; its object name goes into the
        // failure message.
        for (const QWidget *w : Kontrolka<QFrame>(f, "Panel1")->findChildren<QWidget *>())
            QVERIFY2(Kontrolka<QFrame>(f, "Panel1")->rect().contains(w->geometry()), qPrintable(w->objectName()));

        const TObserwacja poczatek{45, true, true, false};
        // Runs the same edits twice, once with a readable number of minutes and once without. With
        // "abc" the interval stays 45, yet the five check boxes are taken in both runs.
        for (const QString &minuty : {QStringLiteral("20"), QStringLiteral("abc")}) {
            TKonf k = KonfDomyslna;
            TObserwacja obs = poczatek;
            PoOtwarciu<TKonfForm>([minuty](TKonfForm &okno) {
                QCOMPARE(Kontrolka<QLineEdit>(okno, "eCoIleMinut")->text(), QStringLiteral("45"));
                Kontrolka<QLineEdit>(okno, "eCoIleMinut")->setText(minuty);
                Kontrolka<QCheckBox>(okno, "cbPowiadomienia")->setChecked(false);
                Kontrolka<QCheckBox>(okno, "cbZasobnik")->setChecked(false);
                Kontrolka<QCheckBox>(okno, "cbZamykanieDoZasobnika")->setChecked(true);
                Kontrolka<QCheckBox>(okno, "cbAutostart")->setChecked(true);
                Kontrolka<QCheckBox>(okno, "cbHistoria")->setChecked(false);
                Kontrolka<QPushButton>(okno, "bbOK")->click();
            });
            QVERIFY(EdytujKonf(nullptr, k, obs));
            QCOMPARE(obs, (TObserwacja{minuty == u"abc" ? 45 : 20, false, false, true, false, true}));
            // Editing this section must not leak into the other record passed to the same dialog.
            QCOMPARE(k, KonfDomyslna);
        }

        TKonf k = KonfDomyslna;
        TObserwacja obs = poczatek;
        PoOtwarciu<TKonfForm>([](TKonfForm &okno) {
            Kontrolka<QLineEdit>(okno, "eCoIleMinut")->setText(QStringLiteral("5"));
            Kontrolka<QCheckBox>(okno, "cbZasobnik")->setChecked(false);
            Kontrolka<QPushButton>(okno, "bbAnuluj")->click();
        });
        QVERIFY(!EdytujKonf(nullptr, k, obs));
        QCOMPARE(obs, poczatek);
    }

    void odstepCzytania_data()
    {
        QTest::addColumn<QString>("minuty");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("tekst");
        const QString co15 = QStringLiteral("Dane będą czytane co 15 min (limit zbyt częstego czytania)");
        // An interval of 1 is below the limit of 15, so the label announces 15. It stays empty
        // when nothing is raised: the interval reaches the limit, the schedule is off, or one of
        // the fields holds no number.
        QTest::newRow("raised") << "1"
                                << "15" << co15;
        QTest::newRow("at the limit") << "15"
                                      << "15" << QString();
        QTest::newRow("above it") << "30"
                                  << "15" << QString();
        QTest::newRow("schedule off") << "0"
                                      << "15" << QString();
        QTest::newRow("negative: off") << "-5"
                                       << "15" << QString();
        // The label has to treat -15 as 15 already while it is being typed, because that is what
        // OK will store.
        QTest::newRow("negative limit as OK stores it") << "1"
                                                        << "-15" << co15;
        QTest::newRow("interval no number") << "abc"
                                            << "15" << QString();
        QTest::newRow("limit no number") << "1"
                                         << "x" << QString();
    }

    // The interval the schedule really uses, whether or not the limit asks its
    // question, updated as either field changes.
    void odstepCzytania()
    {
        QFETCH(QString, minuty);
        QFETCH(QString, limit);
        QFETCH(QString, tekst);
        TKonfForm f;
        TKonf k = KonfDomyslna;
        // With the warning switched off the limit still raises the interval, so the label must not
        // depend on this check box.
        k.OstrzCzCzyt = false;
        f.PokazKonf(k);
        TObserwacja obs;
        obs.CoIleMinut = 1;
        f.PokazObserwacje(obs);
        const QLabel *l = Kontrolka<QLabel>(f, "lOdstepCzytania");
        // The label starts with a text, so rows expecting an empty one prove that it was really
        // cleared. In the row with limit "x" the minutes stay at 1, and only the change of the
        // limit can clear it.
        QCOMPARE(l->text(), QStringLiteral("Dane będą czytane co 15 min (limit zbyt częstego czytania)"));
        Kontrolka<QLineEdit>(f, "eCoIleMinut")->setText(minuty);
        Kontrolka<QLineEdit>(f, "eOstrzCzytWart")->setText(limit);
        QCOMPARE(l->text(), tekst);
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    }

    void ustawieniaBezZaleznosciOdJezyka_data()
    {
        QTest::addColumn<TKonf>("poczatek");
        // Index 0 is per-minute charging and 1 per-second. The index is the same in both
        // languages, while the entry texts are translated.
        QTest::addColumn<int>("naliczanie"); // the entry the user picks; -1 picks none
        QTest::addColumn<TKonf>("cel");
        TKonf sekundowe = KonfDomyslna;
        sekundowe.NaliczanieMin = false;
        QTest::newRow("bez zmian") << TKonf(KonfDomyslna) << -1 << TKonf(KonfDomyslna);
        QTest::newRow("sekundowe") << TKonf(KonfDomyslna) << 1 << sekundowe;
        QTest::newRow("minutowe") << sekundowe << 0 << TKonf(KonfDomyslna);
    }

    // The English window gives back the same settings as the Polish one, and the
    // settings file written after it holds the same bytes.
    void ustawieniaBezZaleznosciOdJezyka()
    {
        QFETCH(TKonf, poczatek);
        QFETCH(int, naliczanie);
        QFETCH(TKonf, cel);
        QByteArray pliki[2];
        for (const bool angielski : {false, true}) {
            TKatalogTestu kat;
            // Has to be in place before Edytuj builds the dialog, and lasts to the end of this
            // pass. The flag chooses between the Polish pass and the English one.
            const TAngielski tlumacz(angielski);
            QVERIFY(tlumacz.Gotowe());
            TKonf k = poczatek;
            PoOtwarciu<TKonfForm>([naliczanie](TKonfForm &f) {
                // The window position ends up in the settings file, so both passes put it in the
                // same place; otherwise the bytes could differ for a reason unrelated to language.
                f.move(70, 50);
                if (naliczanie >= 0)
                    Kontrolka<QComboBox>(f, "cbNaliczanie")->setCurrentIndex(naliczanie);
                Kontrolka<QPushButton>(f, "bbOK")->click();
            });
            QVERIFY(Edytuj(k));
            QCOMPARE(k, cel);
            // Opened only after the dialog has closed, so that the position it saved is part of
            // the contents that ZapiszUstawienia adds to.
            TIniPlik ini(PlikUstawien());
            ZapiszUstawienia(ini, k, 0);
            // The flag serves as the index: false is 0, the Polish file, and true is 1, the
            // English one.
            pliki[angielski] = ini.DoBajtow();
        }
        // Makes sure the comparison below is not between two files that both lack the window's
        // section.
        QVERIFY(pliki[0].contains("KonfForm"));
        QCOMPARE(pliki[1], pliki[0]);
    }

    // The window comes back where it was left; its size is its own.
    void polozenieOkna()
    {
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            f.move(70, 50);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        TKonf k = KonfDomyslna;
        QVERIFY(Edytuj(k));
        const TIniPlik ini(PlikUstawien());
        QVERIFY(ini.SekcjaIstnieje(QStringLiteral("KonfForm")));
        // The position is taken from the file, not assumed to be 70, 50, since the window system
        // may adjust a move. A missing key would give -1.
        const QPoint zapisane(ini.CzytajInt(QStringLiteral("KonfForm"), QStringLiteral("KonfForm.Left"), -1),
                              ini.CzytajInt(QStringLiteral("KonfForm"), QStringLiteral("KonfForm.Top"), -1));

        // Captured by reference and filled while Edytuj runs, because the form is no longer there
        // to ask once the call returns.
        QRect g;
        PoOtwarciu<TKonfForm>([&g](TKonfForm &f) {
            g = f.geometry();
            Kontrolka<QPushButton>(f, "bbAnuluj")->click();
        });
        QVERIFY(!Edytuj(k));
        QCOMPARE(g.topLeft(), zapisane);
        QCOMPARE(g.size(), QSize(427, 602));
    }
};

// Supplies a main() with the QApplication that widgets need. The class with Q_OBJECT is defined in
// a .cpp file, so the moc output has to be included here, after it.
QTEST_MAIN(TstKonf)
#include "tst_konf.moc"
