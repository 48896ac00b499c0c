#include "components/RaportBledu.h"

#include "model/ini/Blad.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace {

QString &Tytul()
{
    static QString tytul;
    return tytul;
}

std::function<void(const QString &)> &RaportBezOkna()
{
    static std::function<void(const QString &)> raport;
    return raport;
}

std::function<void(const QString &)> &RaportPracyBezOsoby()
{
    static std::function<void(const QString &)> raport;
    return raport;
}

// Also for a report that waited for its window: a close or a cycle may have begun since.
void Pokaz(QWidget *okno, const QString &tekst)
{
    if (RaportBezOkna())
        RaportBezOkna()(tekst);
    else if (RaportPracyBezOsoby())
        RaportPracyBezOsoby()(tekst);
    else // Qt centres a dialog over its visible parent's window.
        QMessageBox::critical(okno, TytulProgramu(), tekst);
}

// The reports met before a window was shown, in order. ShowToParent comes after the
// window's own show handling, where it takes its place from the settings.
class TRaportyCzekajace : public QObject {
public:
    explicit TRaportyCzekajace(QWidget *okno) : QObject(okno) { okno->installEventFilter(this); }

    void Dodaj(const QString &tekst) { FTeksty << tekst; }

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::ShowToParent && obiekt == parent()) {
            obiekt->removeEventFilter(this);
            const QStringList teksty = std::exchange(FTeksty, {});
            deleteLater();
            for (const QString &tekst : teksty)
                Pokaz(static_cast<QWidget *>(obiekt), tekst);
        }
        return false;
    }

private:
    QStringList FTeksty;
};

} // namespace

void UstawTytulProgramu(const QString &tytul) { Tytul() = tytul; }

QString TytulProgramu() { return Tytul().isEmpty() ? QCoreApplication::applicationName() : Tytul(); }

void UstawRaportBezOkna(std::function<void(const QString &)> raport) { RaportBezOkna() = std::move(raport); }

TRaportyBezOsoby::TRaportyBezOsoby(std::function<void(const QString &)> raport)
    : FPoprzedni(std::exchange(RaportPracyBezOsoby(), std::move(raport)))
{
}

TRaportyBezOsoby::~TRaportyBezOsoby() { RaportPracyBezOsoby() = std::move(FPoprzedni); }

void PokazBlad(const std::exception &e, QWidget *rodzic)
{
    if (RaportBezOkna() || RaportPracyBezOsoby()) {
        Pokaz(nullptr, TekstBledu(e));
        return;
    }
    QWidget *okno = rodzic ? rodzic->window() : nullptr;
    if (okno && !okno->isVisible()) {
        // A box over a window not yet shown would stand at the screen's corner.
        TRaportyCzekajace *czekajace = nullptr;
        for (QObject *dziecko : okno->children())
            if ((czekajace = dynamic_cast<TRaportyCzekajace *>(dziecko)))
                break;
        if (!czekajace)
            czekajace = new TRaportyCzekajace(okno);
        czekajace->Dodaj(TekstBledu(e));
        return;
    }
    Pokaz(okno, TekstBledu(e));
}
