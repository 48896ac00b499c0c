#include "WierszPolecen.h"

#include <QCommandLineParser>

namespace {

const QString gSprawdz = QStringLiteral("sprawdz");
const QString gKonto = QStringLiteral("konto");
const QString gRaport = QStringLiteral("raport");
const QString gWymus = QStringLiteral("wymus");
const QString gJson = QStringLiteral("json");
const QString gPomoc = QStringLiteral("help");
const QString gWersja = QStringLiteral("version");

void Opcje(QCommandLineParser &p)
{
    // "-platform offscreen" is one option of the toolkit's, not eight letters of ours.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QStringLiteral(
        "Stan kont VoIP. Bez opcji otwiera okno; /C czyta konta zaraz po starcie.\n"
        "Z --sprawdz czyta zaznaczone konta bez okna i wypisuje raport.\n"
        "Kod wyjścia: 0 wszystko dobrze, 1 ostrzeżenie, 2 błąd czytania konta,\n"
        "3 sprawdzenie nie mogło się odbyć."));
    p.addOptions({
        {gSprawdz, QStringLiteral("Czyta zaznaczone konta bez okna i wypisuje raport.")},
        {gKonto, QStringLiteral("Czyta tylko konto o tej nazwie (opcję można powtórzyć)."), QStringLiteral("nazwa")},
        {gRaport, QStringLiteral("Nic nie czyta, wypisuje zapisane wyniki.")},
        {gWymus, QStringLiteral("Czyta nawet wtedy, gdy ostatnie czytanie było zbyt niedawno.")},
        {gJson, QStringLiteral("Raport w formacie JSON.")},
        {{QStringLiteral("h"), gPomoc}, QStringLiteral("Pokazuje tę pomoc.")},
        {{QStringLiteral("v"), gWersja}, QStringLiteral("Pokazuje wersję programu.")},
    });
}

TOpcje Tryb(TTryb tryb, const QString &blad = {})
{
    TOpcje o;
    o.Tryb = tryb;
    o.Blad = blad;
    return o;
}

TOpcje Blad(const QString &tekst) { return Tryb(TTryb::Blad, tekst); }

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
    if (!p.isSet(gSprawdz) && !opcjeSprawdzenia && (poprawny || !p.unknownOptionNames().isEmpty()))
        return {};
    if (!p.unknownOptionNames().isEmpty())
        return Blad(QStringLiteral("nieznana opcja: ") + p.unknownOptionNames().join(QStringLiteral(", ")));
    if (!poprawny)
        return Blad(QStringLiteral("opcja --konto wymaga nazwy konta"));
    if (!p.isSet(gSprawdz))
        return Blad(QStringLiteral("--konto, --raport, --wymus i --json działają tylko z --sprawdz"));
    if (!p.positionalArguments().isEmpty())
        return Blad(QStringLiteral("nieoczekiwany argument: ") + p.positionalArguments().constFirst());
    if (p.isSet(gRaport) && p.isSet(gWymus))
        return Blad(QStringLiteral("--raport nic nie czyta, więc nie łączy się z --wymus"));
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

QString TekstPomocy()
{
    QCommandLineParser p;
    Opcje(p);
    return p.helpText();
}
