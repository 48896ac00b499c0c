#include "app/ZamykanieSystemowe.h"

#include "components/RaportBledu.h"
#include "components/UstepujaceOkna.h"
#include "model/Dziennik.h"
#include "model/SygnalyKonca.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>

namespace {

bool gDoDziennika = true;

} // namespace

void ZglaszajDoDziennika(bool wolno) { gDoDziennika = wolno; }

void ZglosBezOkna(const QString &tekst)
{
    const QByteArray linia = (TytulProgramu() + QStringLiteral(": ") + tekst + u'\n').toLocal8Bit();
    std::fwrite(linia.constData(), 1, size_t(linia.size()), stderr);
    std::fflush(stderr);
    if (gDoDziennika)
        DopiszDoDziennika(tekst);
}

TZamykanieSystemowe::TZamykanieSystemowe(QApplication &app) : FOkna(new TUstepujaceOkna(ZglosBezOkna, this))
{
    connect(new TSygnalyKonca(this), &TSygnalyKonca::Odebrano, this, &TZamykanieSystemowe::Odebrano);
    // Direct: the session may end as soon as the request returns.
    connect(
        &app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { Odebrano(); },
        Qt::DirectConnection);
}

TZamykanieSystemowe::~TZamykanieSystemowe() { UstawRaportBezOkna({}); }

void TZamykanieSystemowe::Odebrano()
{
    FZadane = true;
    // No person asked for this close and none may be left to click: errors of the
    // saves that follow go to standard error and the log.
    UstawRaportBezOkna(ZglosBezOkna);
    FOkna->Ustap();
    emit Zamknij();
}
