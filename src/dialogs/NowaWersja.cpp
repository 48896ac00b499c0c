#include "dialogs/NowaWersja.h"

#include "components/Czcionki.h"
#include "components/Kolory.h"
#include "components/VerInfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int Szerokosc = 241;
constexpr int Wysokosc = 81;
constexpr int Obramowanie = 1;

QFont Tahoma8(bool pogrubiona = false, bool podkreslona = false)
{
    QFont f = Czcionka(Tahoma, 8, pogrubiona);
    f.setUnderline(podkreslona);
    return f;
}

QString TekstWyniku(TWynikSprawdzenia wynik)
{
    switch (wynik) {
    case wsNowsza:
        return QCoreApplication::translate("TNewWerForm", "Jest dostepna nowa wersja programu.");
    case wsAktualna:
        return QCoreApplication::translate("TNewWerForm", "Masz najnowszą wersje programu.");
    case wsBrakSerwera:
        return QCoreApplication::translate("TNewWerForm",
                                           "Nie ustawiono serwera aktualizacji (kestrova.ini, [Aktualizacja] Serwer).");
    case wsBlad:
        break;
    }
    return QCoreApplication::translate("TNewWerForm", "Wystąpił błąd podczas pobierania informacji.");
}

} // namespace

TNewWerForm::TNewWerForm(QWidget *rodzic, std::unique_ptr<IPobieranieHttp> pobieranie)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      HTTPGet1(pobieranie ? std::move(pobieranie) : NowePobieranieHttp())
{
    setObjectName(QStringLiteral("NewWerForm"));
    setWindowTitle(tr("Sprawdzanie aktualizacji"));
    setFont(Tahoma8());
    setFixedSize(Szerokosc, Wysokosc);

    PanelMain = new QLabel(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setGeometry(0, 0, Szerokosc, Wysokosc);
    PanelMain->setAlignment(Qt::AlignCenter);
    PanelMain->setContentsMargins(Obramowanie, Obramowanie, Obramowanie, Obramowanie);
    PanelMain->setAutoFillBackground(true);

    lSts = new QLabel(PanelMain);
    lSts->setObjectName(QStringLiteral("lSts"));
    lSts->setGeometry(Obramowanie, Obramowanie + 4, Szerokosc - 2 * Obramowanie, 24);
    lSts->setAlignment(Qt::AlignCenter);
    lSts->setWordWrap(true);

    lPrzejdz = new QLabel(tr("Przejdź na stronę programu"), PanelMain);
    lPrzejdz->setObjectName(QStringLiteral("lPrzejdz"));
    lPrzejdz->setFont(Tahoma8(true, true));
    QPalette p = lPrzejdz->palette();
    p.setColor(QPalette::WindowText, CzytelnyNa(QColor(0, 0, 128), {p.color(QPalette::Window)}));
    lPrzejdz->setPalette(p);
    lPrzejdz->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and followed with Enter or Space, as a link in a browser; the dotted
    // frame shows where the keyboard is.
    lPrzejdz->setFocusPolicy(Qt::TabFocus);
    lPrzejdz->setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; }"
                                           "QLabel:focus { border: 1px dotted palette(window-text); }"));
    lPrzejdz->setAlignment(Qt::AlignCenter);
    lPrzejdz->adjustSize();
    lPrzejdz->move((Szerokosc - lPrzejdz->width()) / 2, Obramowanie + 28);
    lPrzejdz->installEventFilter(this);

    bbOK = new QPushButton(tr("Zamknij"), PanelMain);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry((Szerokosc - 75) / 2, Wysokosc - 25 - 6, 75, 25);
    bbOK->setDefault(true);
    connect(bbOK, &QPushButton::clicked, this, &TNewWerForm::bbOKClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TNewWerForm::Timer1Timer);

    bbOK->hide();
    lSts->hide();
    lPrzejdz->hide();
    if (const QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    Timer1->start();
}

void TNewWerForm::Timer1Timer()
{
    Timer1->stop();
    const QString adres = AdresPlikuWersji();
    if (adres.isEmpty()) {
        PokazWynik(wsBrakSerwera);
        return;
    }
    PanelMain->setText(tr("Sprawdzam czy jest nowa wersja..."));
    HTTPGet1->Start(
        adres, [this](const QByteArray &tresc) { HTTPGet1Done(tresc); }, [this] { HTTPGet1Error(); });
}

void TNewWerForm::HTTPGet1Done(const QByteArray &tresc)
{
    const TPlikWersji plik = OcenPlikWersji(tresc, TekstWersji(false));
    FAdres = plik.Adres;
    PokazWynik(plik.Wynik);
}

void TNewWerForm::HTTPGet1Error() { PokazWynik(wsBlad); }

void TNewWerForm::PokazWynik(TWynikSprawdzenia wynik)
{
    PanelMain->clear();
    lSts->setText(TekstWyniku(wynik));
    // A text wider than the window wraps, and the window grows to hold its lines.
    const int wzrost = qMax(0, lSts->heightForWidth(lSts->width()) - lSts->height());
    if (wzrost > 0) {
        lSts->resize(lSts->width(), lSts->height() + wzrost);
        lPrzejdz->move(lPrzejdz->x(), lPrzejdz->y() + wzrost);
        bbOK->move(bbOK->x(), bbOK->y() + wzrost);
        PanelMain->resize(PanelMain->width(), PanelMain->height() + wzrost);
        setFixedSize(width(), height() + wzrost);
    }
    lPrzejdz->setVisible(wynik == wsNowsza);
    lSts->show();
    bbOK->show();
    bbOK->setFocus();
}

void TNewWerForm::bbOKClick() { accept(); }

void TNewWerForm::lPrzejdzClick()
{
    if (AdresWww(FAdres))
        QDesktopServices::openUrl(QUrl(FAdres));
    bbOKClick();
}

bool TNewWerForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    const bool klik = zdarzenie->type() == QEvent::MouseButtonRelease
                      && static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton;
    const bool klawisz =
        zdarzenie->type() == QEvent::KeyPress
        && QList{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(static_cast<QKeyEvent *>(zdarzenie)->key());
    if (obiekt == lPrzejdz && (klik || klawisz)) {
        lPrzejdzClick();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TNewWerForm::keyPressEvent(QKeyEvent *e)
{
    // No cancel button: Escape does not end the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNewWerForm::closeEvent(QCloseEvent *e)
{
    // The title bar has no close box; a close the program asks for itself still ends it.
    if (e->spontaneous())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void SprawdzWersje(QWidget *rodzic)
{
    TNewWerForm okno(rodzic);
    okno.exec();
}
