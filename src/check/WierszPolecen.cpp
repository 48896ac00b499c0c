#include "WierszPolecen.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString gSprawdz = QStringLiteral("sprawdz");
const QString gKonto = QStringLiteral("konto");
const QString gRaport = QStringLiteral("raport");
const QString gWymus = QStringLiteral("wymus");
const QString gJson = QStringLiteral("json");
const QString gZasobnik = QStringLiteral("zasobnik");
const QString gPomoc = QStringLiteral("help");
const QString gWersja = QStringLiteral("version");

void Opcje(QCommandLineParser &p)
{
    // "-platform offscreen" is one option of the toolkit's, not eight letters of ours.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QCoreApplication::translate(
        "WierszPolecen",
        "Stan kont VoIP. Bez opcji otwiera okno; /C czyta konta zaraz po starcie.\n"
        "Drugie uruchomienie z tym samym katalogiem danych pokazuje okno pierwszego.\n"
        "Z --sprawdz czyta zaznaczone konta bez okna i wypisuje raport.\n"
        "Kod wyjścia: 0 wszystko dobrze, 1 ostrzeżenie, 2 błąd czytania konta,\n"
        "3 sprawdzenie nie mogło się odbyć."));
    const auto tekst = [](const char *zrodlo) { return QCoreApplication::translate("WierszPolecen", zrodlo); };
    p.addOptions({
        {gSprawdz, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Czyta zaznaczone konta bez okna i wypisuje raport."))},
        {gKonto, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Czyta tylko konto o tej nazwie (opcję można powtórzyć).")),
         tekst(QT_TRANSLATE_NOOP("WierszPolecen", "nazwa"))},
        {gRaport, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Nic nie czyta, wypisuje zapisane wyniki."))},
        {gWymus,
         tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Czyta nawet wtedy, gdy ostatnie czytanie było zbyt niedawno."))},
        {gJson, tekst(QT_TRANSLATE_NOOP("WierszPolecen", "Raport w formacie JSON."))},
        {gZasobnik, tekst(QT_TRANSLATE_NOOP("WierszPolecen",
                                            "Otwiera okno schowane w zasobniku, gdy ikona zasobnika jest widoczna."))},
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

TOpcje Blad(const char *tekst, const QString &co = {})
{
    TOpcje o = Tryb(TTryb::Blad);
    o.Blad = tekst;
    o.BladCo = co;
    return o;
}

} // namespace

TOpcje CzytajWierszPolecen(const QStringList &argumenty)
{
    QCommandLineParser p;
    Opcje(p);
    const bool poprawny = p.parse(argumenty);
    if (p.isSet(gPomoc))
        return Tryb(TTryb::Pomoc);
    if (p.isSet(gWersja))
        return Tryb(TTryb::Wersja);
    const bool opcjeSprawdzenia = p.isSet(gKonto) || p.isSet(gRaport) || p.isSet(gWymus) || p.isSet(gJson);
    // An unknown option alone belongs to the window; a missing value is always ours.
    if (!p.isSet(gSprawdz) && !opcjeSprawdzenia && (poprawny || !p.unknownOptionNames().isEmpty())) {
        TOpcje o;
        o.Zasobnik = p.isSet(gZasobnik);
        return o;
    }
    if (!p.unknownOptionNames().isEmpty())
        return Blad(QT_TRANSLATE_NOOP("WierszPolecen", "nieznana opcja: %1"),
                    p.unknownOptionNames().join(QStringLiteral(", ")));
    if (!poprawny)
        return Blad(QT_TRANSLATE_NOOP("WierszPolecen", "opcja --konto wymaga nazwy konta"));
    if (!p.isSet(gSprawdz))
        return Blad(
            QT_TRANSLATE_NOOP("WierszPolecen", "--konto, --raport, --wymus i --json działają tylko z --sprawdz"));
    if (!p.positionalArguments().isEmpty())
        return Blad(QT_TRANSLATE_NOOP("WierszPolecen", "nieoczekiwany argument: %1"),
                    p.positionalArguments().constFirst());
    if (p.isSet(gZasobnik))
        return Blad(QT_TRANSLATE_NOOP("WierszPolecen", "--zasobnik działa tylko z oknem, nie z --sprawdz"));
    if (p.isSet(gRaport) && p.isSet(gWymus))
        return Blad(QT_TRANSLATE_NOOP("WierszPolecen", "--raport nic nie czyta, więc nie łączy się z --wymus"));
    TOpcje o;
    o.Tryb = TTryb::Sprawdzenie;
    o.Konta = p.values(gKonto);
    o.Raport = p.isSet(gRaport);
    o.Wymus = p.isSet(gWymus);
    o.Json = p.isSet(gJson);
    return o;
}

TOpcje CzytajWierszPolecen(int argc, char **argv)
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    return CzytajWierszPolecen(argumenty);
}

QString TekstBleduOpcji(const TOpcje &opcje)
{
    const QString tekst = QCoreApplication::translate("WierszPolecen", opcje.Blad);
    return opcje.BladCo.isEmpty() ? tekst : tekst.arg(opcje.BladCo);
}

QString TekstPomocy()
{
    QCommandLineParser p;
    Opcje(p);
    return p.helpText();
}
