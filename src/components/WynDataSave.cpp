#include "components/WynDataSave.h"

#include "components/RaportBledu.h"
#include "components/WynWlasciwosc.h"
#include "model/ini/Blad.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "model/ini/Przytnij.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <optional>

namespace {

// A border the user can drag: the size is then the user's and always comes back.
bool Rozciagliwa(const QWidget *f)
{
    return f->minimumSize() != f->maximumSize() && !f->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

// The window state as the settings file keeps it.
enum class TStanOkna : int { Normalny = 0, Zminimalizowany = 1, Zmaksymalizowany = 2 };

TStanOkna StanOkna(const QWidget *f)
{
    if (f->isMinimized())
        return TStanOkna::Zminimalizowany;
    if (f->isMaximized())
        return TStanOkna::Zmaksymalizowany;
    return TStanOkna::Normalny;
}

// A stored number that names no state leaves the window as it is.
void UstawStanOkna(QWidget *f, int zapisany)
{
    const Qt::WindowStates bez = f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    switch (TStanOkna(zapisany)) {
    case TStanOkna::Normalny:
        f->setWindowState(bez);
        break;
    case TStanOkna::Zminimalizowany:
        f->setWindowState(bez | Qt::WindowMinimized);
        break;
    case TStanOkna::Zmaksymalizowany:
        f->setWindowState(bez | Qt::WindowMaximized);
        break;
    }
}

} // namespace

TWynDataSave::TWynDataSave(QWidget *forma) : QObject(forma)
{
    UstawAutoNazwePlikuIni(true);
    UstawAutoSekcjeIni(true);
    if (forma && forma->isWindow())
        forma->installEventFilter(this);
}

QWidget *TWynDataSave::Forma() const { return qobject_cast<QWidget *>(parent()); }

QString TWynDataSave::NazwaWlasciciela() const { return parent() ? parent()->objectName() : QString(); }

void TWynDataSave::UstawAutoNazwePlikuIni(bool v)
{
    FAutoNazwaPlikuIni = v;
    if (v)
        FNazwaPlikuIni = PlikUstawien();
}

void TWynDataSave::UstawNazwePlikuIni(const QString &s) { FNazwaPlikuIni = FAutoNazwaPlikuIni ? PlikUstawien() : s; }

void TWynDataSave::UstawAutoSekcjeIni(bool v)
{
    FAutoSekcjaIni = v;
    if (v)
        FSekcjaIni = NazwaWlasciciela();
}

void TWynDataSave::UstawSekcjeIni(const QString &s) { FSekcjaIni = FAutoSekcjaIni ? NazwaWlasciciela() : s; }

void TWynDataSave::UstawTypDzialania(TTypDzialania t)
{
    FTypDzialania = t;
    if (t == tLanguage) {
        FAutoNazwaPlikuIni = false;
        FZachowajPozFormy = false;
        FZachowajSizeFormy = false;
        FAktywny = false;
    }
}

bool TWynDataSave::OdswiezNazwy()
{
    UstawNazwePlikuIni(FNazwaPlikuIni);
    UstawSekcjeIni(FSekcjaIni);
    return !FSekcjaIni.isEmpty();
}

// Creates and removes a file of its own in the settings file's folder. The names
// tried are bounded, so a folder full of them answers "no" instead of searching on.
bool TWynDataSave::KatalogZapisywalny() const
{
    constexpr int IleNazw = 1000;
    const QString katalog = QFileInfo(FNazwaPlikuIni).absolutePath();
    for (int n = 0; n < IleNazw; ++n) {
        QFile plik(katalog + QStringLiteral("/Temp%1.tmp").arg(n));
        // New only, so a link of that name is never followed; private like every file there.
        if (plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            plik.close();
            plik.remove();
            return true;
        }
        if (!plik.exists())
            return false;
    }
    return false;
}

void TWynDataSave::PrzywrocPolozenie(const TIniPlik &ini)
{
    QWidget *f = Forma();
    if (!f || !ini.SekcjaIstnieje(FSekcjaIni) || !(FZachowajPozFormy || FZachowajSizeFormy))
        return;
    const QString n = f->objectName();
    if (FZachowajSizeFormy || Rozciagliwa(f)) {
        const int w = ini.CzytajInt(FSekcjaIni, n + QStringLiteral(".Width"), f->width());
        f->resize(w, f->height());
        const int h = ini.CzytajInt(FSekcjaIni, n + QStringLiteral(".Height"), f->height());
        f->resize(f->width(), h);
    }
    if (FZachowajPozFormy) {
        // Client-area coordinates both ways, as normalGeometry() gives them.
        QRect g = f->geometry();
        g.moveTop(ini.CzytajInt(FSekcjaIni, n + QStringLiteral(".Top"), g.top()));
        f->setGeometry(g);
        g.moveLeft(ini.CzytajInt(FSekcjaIni, n + QStringLiteral(".Left"), g.left()));
        f->setGeometry(g);
        UstawStanOkna(f, ini.CzytajInt(FSekcjaIni, n + QStringLiteral(".State"), int(StanOkna(f))));
    }
}

void TWynDataSave::ZapiszPolozenie(TIniPlik &ini)
{
    QWidget *f = Forma();
    if (!f)
        return;
    const QString n = f->objectName();
    const QRect g = f->normalGeometry();
    ini.ZapiszInt(FSekcjaIni, n + QStringLiteral(".Width"), g.width());
    ini.ZapiszInt(FSekcjaIni, n + QStringLiteral(".Height"), g.height());
    ini.ZapiszInt(FSekcjaIni, n + QStringLiteral(".Top"), g.top());
    ini.ZapiszInt(FSekcjaIni, n + QStringLiteral(".Left"), g.left());
    ini.ZapiszInt(FSekcjaIni, n + QStringLiteral(".State"), int(StanOkna(f)));
}

void TWynDataSave::CzytajWsz()
{
    if (FBeforeCzytajWsz)
        FBeforeCzytajWsz(*this);
    if (OdswiezNazwy()) {
        TIniPlik ini(FNazwaPlikuIni);
        if (parent() && QFileInfo::exists(FNazwaPlikuIni))
            CzytajFormeIWlasciwosci(ini);
        if (FOnCzytajZmienne)
            FOnCzytajZmienne(*this, ini);
    }
    if (FAfterCzytajWsz)
        FAfterCzytajWsz(*this);
}

void TWynDataSave::CzytajFormeIWlasciwosci(const TIniPlik &ini)
{
    PrzywrocPolozenie(ini);
    if (!ini.SekcjaIstnieje(FSekcjaIni))
        return;
    const QStringList klucze = ini.Klucze(FSekcjaIni);
    for (const QString &wpis : std::as_const(FWlasciwosci)) {
        const auto w = ZnajdzWlasciwosc(parent(), wpis);
        if (!w)
            continue;
        const QString klucz = KluczWlasciwosci(*w);
        for (const QString &k : klucze)
            if (k.compare(klucz, Qt::CaseInsensitive) == 0) {
                UstawWlasciwosc(*w, Przytnij(ini.CzytajTekst(FSekcjaIni, k)).toString());
                break;
            }
    }
}

void TWynDataSave::ZapiszWsz()
{
    if (FBeforeZapiszWsz)
        FBeforeZapiszWsz(*this);
    if (OdswiezNazwy() && KatalogZapisywalny()) {
        TIniPlik ini(FNazwaPlikuIni);
        bool zmiany = parent() && ZapiszFormeIWlasciwosci(ini);
        if (FOnZapiszZmienne) {
            FOnZapiszZmienne(*this, ini);
            zmiany = true;
        }
        // Every close gets here: a form that stands as it stood writes nothing.
        if (zmiany)
            ZapiszPlikGdyInny(ini.Nazwa(), ini.DoBajtow());
    }
    if (FAfterZapiszWsz)
        FAfterZapiszWsz(*this);
}

bool TWynDataSave::ZapiszFormeIWlasciwosci(TIniPlik &ini)
{
    bool zmiany = false;
    if (FZachowajPozFormy || FZachowajSizeFormy) {
        ZapiszPolozenie(ini);
        zmiany = Forma() != nullptr;
    }
    for (const QString &wpis : std::as_const(FWlasciwosci)) {
        const auto w = ZnajdzWlasciwosc(parent(), wpis);
        if (!w)
            continue;
        if (const auto tekst = TekstWlasciwosci(*w)) {
            ini.ZapiszTekst(FSekcjaIni, KluczWlasciwosci(*w), *tekst);
            zmiany = true;
        }
    }
    return zmiany;
}

bool TWynDataSave::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt != parent())
        return false;
    // The form's own handlers are called from here, so that they run after the read
    // and before the write; QObject::event is public where QWidget's is not.
    QObject *forma = obiekt;
    if (zdarzenie->type() == QEvent::Show && !zdarzenie->spontaneous()) {
        // The report waits until the form has handled its show.
        std::optional<EBlad> blad;
        if (FAktywny) {
            try {
                CzytajWsz();
            } catch (const std::exception &e) {
                blad.emplace(TekstBledu(e));
            }
        }
        forma->event(zdarzenie);
        if (blad)
            PokazBlad(*blad, Forma());
        return true;
    }
    if (zdarzenie->type() == QEvent::Close) {
        forma->event(zdarzenie);
        if (zdarzenie->isAccepted() && FAktywny) {
            try {
                ZapiszWsz();
            } catch (const std::exception &e) {
                PokazBlad(e, Forma());
            }
        }
        return true;
    }
    return false;
}
