/*
 * Turns the command line into a TOpcje and supplies the texts of the help and of usage errors.
 * Both CzytajWierszPolecen overloads end in one parse, and its parser gets its options from Opcje,
 * as does the one in TekstPomocy, so parsing and help share one option table. The outcome is
 * settled in a fixed order: help, version, window, usage errors, then a valid check. Nothing is
 * printed here; an error leaves as source text that TekstBleduOpcji translates later.
 */
#include "check/WierszPolecen.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Each option by its Polish and its English name; either works on the command line.
struct TNazwy {
    // Also the name the parser is asked by: isSet finds an option under any of its names, so
    // --check answers to "sprawdz".
    QString Polska;
    QString Angielska;
};
const TNazwy gSprawdz{QStringLiteral("sprawdz"), QStringLiteral("check")};
const TNazwy gKonto{QStringLiteral("konto"), QStringLiteral("account")};
const TNazwy gRaport{QStringLiteral("raport"), QStringLiteral("report")};
const TNazwy gWymus{QStringLiteral("wymus"), QStringLiteral("force")};
const TNazwy gJson{QStringLiteral("json"), QStringLiteral("json")};
const TNazwy gCicho{QStringLiteral("cicho"), QStringLiteral("quiet")};
const TNazwy gWtyczka{QStringLiteral("wtyczka"), QStringLiteral("plugin")};
const TNazwy gZasobnik{QStringLiteral("zasobnik"), QStringLiteral("tray")};
const QString gPomoc = QStringLiteral("help");
const QString gWersja = QStringLiteral("version");

// The order returned is the order the help shows. Equal names, as for json, give one entry, so the
// help does not list the name twice.
QStringList Nazwy(const TNazwy &n, bool poAngielsku)
{
    if (n.Polska == n.Angielska)
        return {n.Polska};
    return poAngielsku ? QStringList{n.Angielska, n.Polska} : QStringList{n.Polska, n.Angielska};
}

// The language flag changes only the order of the names in the help, so a parser made for reading
// arguments can leave it at its default.
void Opcje(QCommandLineParser &p, bool poAngielsku = false)
{
    // "-platform offscreen" is one option of the toolkit's, not eight letters of ours.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QCoreApplication::translate(
        "WierszPolecen", "Stan kont VoIP. Bez opcji otwiera okno; /C czyta konta zaraz po starcie.\n"
                         "Drugie uruchomienie z tym samym katalogiem danych pokazuje okno pierwszego.\n"
                         "Z --sprawdz czyta zaznaczone konta bez okna i wypisuje raport.\n"
                         "Kod wyjścia: 0 wszystko dobrze, 1 ostrzeżenie, 2 błąd czytania konta,\n"
                         "3 sprawdzenie nie mogło się odbyć."));
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup happens here,
    // in the translation installed at the time of the call.
    const auto tekst = [](const char *zrodlo) { return QCoreApplication::translate("WierszPolecen", zrodlo); };
    // For options that take no value. --konto is built by hand below because it also needs a value
    // name, which is what makes the parser expect a value.
    const auto opcja = [&](const TNazwy &n, const char *opis) {
        return QCommandLineOption(Nazwy(n, poAngielsku), tekst(opis));
    };
    p.addOptions({
        opcja(gSprawdz, QT_TRANSLATE_NOOP("WierszPolecen", "Czyta zaznaczone konta bez okna i wypisuje raport.")),
        {Nazwy(gKonto, poAngielsku),
         tekst(QT_TRANSLATE_NOOP("WierszPolecen",
                                 "Czyta tylko konto o tej nazwie i tylko o nim mówi (opcję można powtórzyć).")),
         tekst(QT_TRANSLATE_NOOP("WierszPolecen", "nazwa"))},
        opcja(gRaport, QT_TRANSLATE_NOOP("WierszPolecen", "Nic nie czyta, wypisuje zapisane wyniki.")),
        opcja(gWymus,
              QT_TRANSLATE_NOOP("WierszPolecen", "Czyta nawet wtedy, gdy ostatnie czytanie było zbyt niedawno.")),
        opcja(gJson, QT_TRANSLATE_NOOP("WierszPolecen", "Raport w formacie JSON.")),
        opcja(gCicho,
              QT_TRANSLATE_NOOP("WierszPolecen",
                                "Nic nie wypisuje, gdy wszystko w porządku (kod 0); inaczej wypisuje to, co bez "
                                "tej opcji.")),
        opcja(gWtyczka,
              QT_TRANSLATE_NOOP("WierszPolecen", "Raport wtyczki monitorowania (Nagios, Icinga): wiersz stanu z danymi "
                                                 "wydajności, pod nim raport tekstowy.")),
        opcja(gZasobnik, QT_TRANSLATE_NOOP("WierszPolecen",
                                           "Otwiera okno schowane w zasobniku, gdy ikona zasobnika jest widoczna.")),
        {{QStringLiteral("h"), gPomoc}, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Pokazuje tę pomoc."))},
        {{QStringLiteral("v"), gWersja}, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Pokazuje wersję programu."))},
    });
}

TOpcje Tryb(TTryb tryb)
{
    TOpcje o;
    o.Tryb = tryb;
    return o;
}

// A usage error keeps the report's format options, so a monitor still gets its line.
TOpcje Blad(TOpcje o, const char *tekst, const QString &co = {})
{
    o.Tryb = TTryb::Blad;
    // Only the pointer is kept, so the text must outlive the result; the string literals passed
    // below do.
    o.Blad = tekst;
    o.BladCo = co;
    return o;
}

} // namespace

TOpcje CzytajWierszPolecen(const QStringList &argumenty)
{
    QCommandLineParser p;
    Opcje(p);
    // parse reports failure by its result and neither prints nor exits. The options it recognised
    // can still be asked for, so --help wins even beside an unknown option.
    const bool poprawny = p.parse(argumenty);
    if (p.isSet(gPomoc))
        return Tryb(TTryb::Pomoc);
    if (p.isSet(gWersja))
        return Tryb(TTryb::Wersja);
    const bool opcjeSprawdzenia = p.isSet(gKonto.Polska) || p.isSet(gRaport.Polska) || p.isSet(gWymus.Polska)
                                  || p.isSet(gJson.Polska) || p.isSet(gCicho.Polska) || p.isSet(gWtyczka.Polska);
    // An unknown option alone belongs to the window; a missing value is always ours.
    TOpcje o;
    // "-platform offscreen" fails the parse, but through an unknown name, so the window still
    // opens. "--json --foo" holds one of the check's options and goes on to the errors below.
    if (!p.isSet(gSprawdz.Polska) && !opcjeSprawdzenia && (poprawny || !p.unknownOptionNames().isEmpty())) {
        o.Zasobnik = p.isSet(gZasobnik.Polska);
        return o;
    }
    // Set before the first error return, because Blad passes them on. The remaining fields are
    // filled only once every test has passed.
    o.Cicho = p.isSet(gCicho.Polska);
    o.Wtyczka = p.isSet(gWtyczka.Polska);
    // Comes before the general parse failure, which unknown options cause too, so that the message
    // can name all of them.
    if (!p.unknownOptionNames().isEmpty())
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "nieznana opcja: %1"),
                    p.unknownOptionNames().join(QStringLiteral(", ")));
    // Reached, for instance, when --konto is the last argument and no name follows it.
    if (!poprawny)
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "opcja --konto wymaga nazwy konta"));
    // --json alone lands here: it asks for a report, so opening the window instead would hide the
    // mistake.
    if (!p.isSet(gSprawdz.Polska))
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen",
                                         "--konto, --raport, --wymus, --json, --cicho i --wtyczka działają tylko z "
                                         "--sprawdz"));
    // An account name typed without --konto, or /C beside --sprawdz, is refused rather than
    // ignored; the message names the first such argument.
    if (!p.positionalArguments().isEmpty())
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "nieoczekiwany argument: %1"),
                    p.positionalArguments().constFirst());
    if (p.isSet(gZasobnik.Polska))
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "--zasobnik działa tylko z oknem, nie z --sprawdz"));
    if (p.isSet(gRaport.Polska) && p.isSet(gWymus.Polska))
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "--raport nic nie czyta, więc nie łączy się z --wymus"));
    if (p.isSet(gJson.Polska) && o.Wtyczka)
        return Blad(o, QT_TRANSLATE_NOOP("WierszPolecen", "--json i --wtyczka to dwa różne raporty: wybierz jeden"));
    o.Tryb = TTryb::Sprawdzenie;
    // One entry for each --konto, repeats included; empty when the option was not given.
    o.Konta = p.values(gKonto.Polska);
    o.Raport = p.isSet(gRaport.Polska);
    o.Wymus = p.isSet(gWymus.Polska);
    o.Json = p.isSet(gJson.Polska);
    return o;
}

TOpcje CzytajWierszPolecen(int argc, char **argv)
{
    // argv[0] stays in the list, because parse skips the first element as the program's name.
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    return CzytajWierszPolecen(argumenty);
}

QString TekstBleduOpcji(const TOpcje &opcje)
{
    const QString tekst = QCoreApplication::translate("WierszPolecen", opcje.Blad);
    // The placeholder is filled only when there is something to name: texts without %1 would make
    // arg log a warning. "--foo" gives "nieznana opcja: foo" before translation.
    return opcje.BladCo.isEmpty() ? tekst : tekst.arg(opcje.BladCo);
}

QString TekstPomocy(bool poAngielsku)
{
    // A fresh parser, not the one that read the arguments, so the descriptions pass through the
    // translation installed by now and the names come in the requested order.
    QCommandLineParser p;
    Opcje(p, poAngielsku);
    return p.helpText();
}
