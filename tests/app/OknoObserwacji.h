#pragma once

#include <QTimer>

#include "app/MainForm.h"
#include "app/obserwacja/PlanCzytania.h"
#include "model/ini/Blad.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/KlientPozorny.h"
#include "support/Kontrolka.h"
#include "support/StronaRozmow.h"
#include "support/ZegarTestowy.h"

#include <QFileInfo>
#include <memory>

// A provider's account: its balance and free days on the call list page, the calls
// on it, or the error its requests raise.
struct TStronaKonta {
    QString saldo = QStringLiteral("12.34");
    QString dni = QStringLiteral("27");
    QStringList wiersze;
    QString blad;
};

// The main window on accounts and settings written for the test, shown, its /C timer
// stopped, on a clock the test sets and with its provider scripted per domain
// ("<name>.example").
struct TOknoObserwacji {
    TOknoObserwacji(const TKonta &konta, const QByteArray &ustawienia, bool zasobnik = false)
    {
        TDaneKont dane;
        dane.UstawKonta(konta);
        dane.ZapiszKonta();
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(), ustawienia);
        okno = std::make_unique<TMainForm>();
        okno->UstawZasobnikDostepny([zasobnik] { return zasobnik; });
        okno->Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        serwer.Odpowiedz = [this](const TZadanie &z) {
            const TStronaKonta s = strony.value(z.Adres.section(u'.', 1, 1));
            if (!s.blad.isEmpty())
                throw EBlad(s.blad);
            return z.Adres.endsWith(u"calls.php") ? StronaRozmow(s.wiersze, s.saldo, s.dni) : QString();
        };
        okno->show();
        if (!QTest::qWaitForWindowExposed(okno.get()))
            qFatal("the window did not appear");
        Kontrolka<QTimer>(*okno, "TimerParam")->stop();
    }

    // The schedule's tick `minuty` minutes after the window was made.
    TKrokPlanu Tyknij(double minuty)
    {
        zegar.Ustaw(start + minuty / 24 / 60);
        return Skladnik<TPlanCzytania>(*okno)->Tyknij();
    }

    TKatalogTestu kat;
    TSerwerPozorny serwer;
    QHash<QString, TStronaKonta> strony;
    const TDateTime start = Teraz();
    TZegarTestowy zegar{start};
    std::unique_ptr<TMainForm> okno;
};

inline TKonto KontoObserwowane(const QString &nazwa, bool wybrane = true)
{
    return KontoTestowe(nazwa, nazwa + QStringLiteral(".example"), wybrane);
}

// Warnings on (balance 1,00, 10 days), one session per account, a reading every 30 minutes.
inline const QByteArray UstawieniaObserwacji = "[Konf]\r\nOstrzMinEuro=1\r\nOstrzMinDni=1\r\nIloscProbCzytD=0\r\n"
                                               "[Obserwacja]\r\nCoIleMinut=30\r\n";
