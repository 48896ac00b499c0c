#include "app/MainForm.h"

#include "analysis/Analiza.h"
#include "analysis/NajlepszeKonto.h"
#include "app/AboutForm.h"
#include "app/ArgumentyStartu.h"
#include "app/Autor.h"
#include "app/BitBtnWithColor.h"
#include "app/HistoriaForm.h"
#include "app/IkonyListy.h"
#include "app/ListaRysowana.h"
#include "app/OpisKonta.h"
#include "app/PasekBledow.h"
#include "app/PlikCzytaj.h"
#include "app/PowiadomieniaDBus.h"
#include "app/PustaLista.h"
#include "app/RysujKonto.h"
#include "app/ZamykanieSystemowe.h"
#include "app/Zasobnik.h"
#include "app/ZeZrodel.h"
#include "app/obserwacja/Autostart.h"
#include "app/obserwacja/PlanCzytania.h"
#include "app/obserwacja/Powiadomienia.h"
#include "components/Czcionki.h"
#include "components/Kolory.h"
#include "components/KomunikatForm.h"
#include "components/Nazwany.h"
#include "components/Potwierdz.h"
#include "components/RaportBledu.h"
#include "components/VerInfo.h"
#include "components/WynAkcja.h"
#include "components/WynDataSave.h"
#include "components/WynLabel.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"
#include "history/Prognoza.h"
#include "history/ZapisHistorii.h"
#include "model/Bezpieczenstwo.h"
#include "model/Dziennik.h"
#include "model/Hasla.h"
#include "model/KonfIni.h"
#include "model/Zegar.h"
#include "model/ini/Blad.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "model/ini/PrawaPlikow.h"
#include "provider/NowaWersjaPlik.h"
#include "provider/StartDanych.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

template <typename F> void ZRaportem(QWidget *okno, F &&krok)
{
    try {
        krok();
    } catch (const std::exception &e) {
        PokazBlad(e, okno);
    }
}

// A left click, or Return, Enter or Space, works the label as a button.
bool Uruchamia(const QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton;
    if (zdarzenie->type() == QEvent::KeyPress)
        return QList{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(
            static_cast<const QKeyEvent *>(zdarzenie)->key());
    return false;
}

} // namespace

TMainForm::TMainForm(QWidget *rodzic) : QMainWindow(rodzic), FCykl(FDane, FMaski, *this)
{
    // The stored results are read while the window is built; the settings decide what
    // comes of them.
    FWynikiWTle.Czytaj();
    ZaladujIkony();
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Czcionka(Tahoma, 8));
    resize(208, 491);
    setContentsMargins(1, 1, 1, 1); // the form's inner border
    ZbudujMenu();
    ZbudujPanele();
    ZbudujMenuKont();

    TimerParam = new QTimer(this);
    TimerParam->setObjectName(QStringLiteral("TimerParam"));
    TimerParam->setInterval(1000);
    connect(TimerParam, &QTimer::timeout, this, &TMainForm::TimerParamTimer);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->Wlasciwosci() << QStringLiteral("Pozakoczeniupokabilling1.Checked");
    WynDataSave1->UstawOnCzytajZmienne([this](TWynDataSave &, TIniPlik &ini) {
        TDateTime lastCzyt = FDane.LastCzyt();
        CzytajUstawienia(ini, FDane.Konf(), lastCzyt);
        FDane.UstawLastCzyt(lastCzyt);
        CzytajObserwacje(ini, FObserwacja);
        CzytajBezpieczenstwo(ini, FDane.Konf(), FDane.Portfel());
    });
    WynDataSave1->UstawOnZapiszZmienne([this](TWynDataSave &, TIniPlik &ini) { ZapiszZmienne(ini); });
    WynDataSave1->UstawAfterCzytajWsz([this](TWynDataSave &) { WynDataSave1AfterCzytajWsz(); });

    FPlan = new TPlanCzytania(FDane, FObserwacja, this);
    FPlan->UstawZajete([this] { return Zajete(); });
    FPlan->UstawCzytaj([this] { CzytajBezOsoby(); });
    FPowiadomienia = new TPowiadomieniaDBus(QDBusConnection::sessionBus(), this);
    connect(FPowiadomienia, &TPowiadomieniaDBus::Kliknieto, this, &TMainForm::PokazKonto);
    FZasobnikDostepny = &QSystemTrayIcon::isSystemTrayAvailable;
    ZbudujZasobnik();

    connect(&FDane, &TDaneKont::ListaZmieniona, this, [this] { OdswiezListe(); });
    FDane.UstawPortfel(&FPortfelSystemowy);
    FHistoria.UstawKomunikat([this](const QString &tekst) { PokazBlad(EBlad(tekst), this); });
    // Told from inside a save, possibly on a worker thread: the box comes afterwards.
    UstawZgloszenieBrakuPraw([this](const QString &tekst) {
        QMetaObject::invokeMethod(
            this, [this, tekst] { PokazBlad(EBlad(tekst), this); }, Qt::QueuedConnection);
    });
    FormCreate();
}

TMainForm::~TMainForm()
{
    UstawZgloszenieBrakuPraw({});
    disconnect(&FDane, nullptr, this, nullptr);
}

void TMainForm::ZbudujMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    auto akcja = [this](QMenu *menu, const QString &tekst, const char *nazwa) {
        QAction *a = menu->addAction(tekst);
        a->setObjectName(QLatin1String(nazwa));
        return a;
    };
    auto separator = [](QMenu *menu, const char *nazwa) { menu->addSeparator()->setObjectName(QLatin1String(nazwa)); };

    Ustawienia1 = MainMenu1->addMenu(tr("Ustawienia"));
    Ustawienia1->setObjectName(QStringLiteral("Ustawienia1"));
    Konfiguracja1 = akcja(Ustawienia1, tr("Konfiguracja"), "Konfiguracja1");
    Konta1 = akcja(Ustawienia1, tr("Konta"), "Konta1");
    Maskinanumeryptne1 = akcja(Ustawienia1, tr("Maski na numery płatne"), "Maskinanumeryptne1");
    separator(Ustawienia1, "N1");
    Pozakoczeniupokabilling1 = new TWynAkcja(tr("Po zakończeniu pokaż billing"), Ustawienia1);
    Pozakoczeniupokabilling1->setObjectName(QStringLiteral("Pozakoczeniupokabilling1"));
    Pozakoczeniupokabilling1->setCheckable(true);
    Ustawienia1->addAction(Pozakoczeniupokabilling1);

    Pokabilling1 = MainMenu1->addAction(tr("Pokaż billing"));
    Pokabilling1->setObjectName(QStringLiteral("Pokabilling1"));

    Pomoc1 = MainMenu1->addMenu(tr("Pomoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Sprawdczyjestnowszawersja1 = akcja(Pomoc1, tr("Sprawdź czy jest nowsza wersja"), "Sprawdczyjestnowszawersja1");
    separator(Pomoc1, "N3");
    Otwrzplikczytaj1 = akcja(Pomoc1, tr("Otwórz plik \"czytaj\""), "Otwrzplikczytaj1");
    Otwrzplikczytaj1->setShortcut(QKeySequence(Qt::Key_F1));
    separator(Pomoc1, "N2");
    Oprogramie1 = akcja(Pomoc1, tr("O programie"), "Oprogramie1");

    connect(Konfiguracja1, &QAction::triggered, this, [this] { Polecenie([this] { EdytujKonfiguracje(); }); });
    connect(Konta1, &QAction::triggered, this, [this] { Polecenie([this] { EdytujKonta(); }); });
    connect(Maskinanumeryptne1, &QAction::triggered, this, [this] { Polecenie([this] { PokazMaski(); }); });
    connect(Sprawdczyjestnowszawersja1, &QAction::triggered, this,
            [this] { ZRaportem(this, [this] { SprawdzWersje(this); }); });
    connect(Pokabilling1, &QAction::triggered, this, [this] { ZRaportem(this, [this] { PokazBilling(); }); });
    connect(Otwrzplikczytaj1, &QAction::triggered, this, &TMainForm::Otwrzplikczytaj1Click);
    connect(Oprogramie1, &QAction::triggered, this, &TMainForm::PokazOProgramie);

    // The desktop's key for the menu bar, which this style does not open with Alt.
    auto *menuKlawisz = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKlawisz, &QShortcut::activated, this, [this] {
        MainMenu1->setFocus(Qt::MenuBarFocusReason);
        MainMenu1->setActiveAction(Ustawienia1->menuAction());
        // The bar opens a highlighted menu on the key that opens it from the keyboard.
        QKeyEvent otworz(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(MainMenu1, &otworz);
    });
}

// The tray's commands wait while a modal dialog is open, as the window's do.
void TMainForm::ZbudujZasobnik()
{
    FZasobnik = new TZasobnik(this);
    // The tray menu shows the keys; added to the window too, they work in it.
    FZasobnik->CzytajDane()->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    FZasobnik->Zakoncz()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addActions({FZasobnik->CzytajDane(), FZasobnik->Zakoncz()});
    // A reading under way has the button off: the key starts no second one inside it.
    connect(FZasobnik->CzytajDane(), &QAction::triggered, this, [this] {
        if (!QApplication::activeModalWidget() && bbCzytajDane->isEnabled())
            bbCzytajDaneClick();
    });
    connect(FZasobnik->PokazOkno(), &QAction::triggered, this, &TMainForm::PokazZZasobnika);
    connect(FZasobnik->Zakoncz(), &QAction::triggered, this, [this] {
        if (!QApplication::activeModalWidget())
            ZamknijNaZadanie();
    });
    connect(FZasobnik, &TZasobnik::Klikniecie, this, [this] {
        if (isVisible())
            hide();
        else
            PokazZZasobnika();
    });
}

void TMainForm::UstawZasobnik()
{
    // After every reading and every change of the selection.
    OdswiezNajlepsze();
    const bool pokaz = !FZycie.Zamknieta() && FObserwacja.Zasobnik && FZasobnikDostepny();
    if (pokaz) {
        std::function<QString(const TKonto &)> prognoza;
        if (FObserwacja.Historia)
            prognoza = [this, teraz = TZegar::Biezacy().Teraz()](const TKonto &k) {
                const QString klucz = KluczKonta(k);
                auto p = FPrognozy.constFind(klucz);
                if (p == FPrognozy.cend())
                    p = FPrognozy.insert(klucz, TekstPrognozyKonta(FHistoria, k, teraz));
                return *p;
            };
        QString podpowiedz = PodpowiedzZasobnika(FDane.Konta(), FDane.KontaSts(), FDane.Konf(), prognoza);
        if (!lNajlepsze->text().isEmpty())
            podpowiedz = lNajlepsze->text() + u'\n' + podpowiedz;
        FZasobnik->Ustaw(IkonaZasobnika(FDane.Konta(), FDane.KontaSts(), FDane.Konf()), podpowiedz);
    }
    FZasobnik->Ikona()->setVisible(pokaz);
}

void TMainForm::PokazZZasobnika()
{
    // Shown again, not opened: the settings read at start-up must not be read over.
    WynDataSave1->UstawAktywny(false);
    show();
    WynDataSave1->UstawAktywny(true);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TMainForm::PokazKonto(const QString &klucz, const QString &tokenAktywacji)
{
    if (FZycie.Zamknieta())
        return;
    // Qt's Wayland side takes the token from the environment when the window asks to
    // be activated; it must not stay there for the programs this one starts later.
    if (!tokenAktywacji.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", tokenAktywacji.toUtf8());
    PokazZZasobnika();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // An account gone or renamed since the notification leaves the selection as it is.
    const auto konto = std::find_if(FDane.Konta().cbegin(), FDane.Konta().cend(),
                                    [&](const TKonto &k) { return KluczKonta(k) == klucz; });
    if (konto != FDane.Konta().cend())
        ZaznaczPozycje(int(konto - FDane.Konta().cbegin()));
}

void TMainForm::PokazNaStarcie(bool wZasobniku)
{
    if (!wZasobniku) {
        show();
        return;
    }
    setAttribute(Qt::WA_DontShowOnScreen);
    {
        // Nobody looks at a window started in the tray: the start-up's reports wait in
        // the window's line instead of boxes that would hold the schedule back.
        const TRaportyBezOsoby raporty([this](const QString &tekst) { ZglosWLinii(tekst); });
        show();
    }
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    FWZasobnikuOdStartu = FZasobnik->Ikona()->isVisible();
    if (!FWZasobnikuOdStartu)
        PokazZZasobnika();
}

void TMainForm::ZglosWLinii(const QString &tekst)
{
    FBledyStartu << tekst;
    FPasekBledow->Pokaz(FBledyStartu);
}

bool TMainForm::DrugiStart(bool pokaz, bool czytaj)
{
    if (FZycie.Zamykane())
        return false;
    if (pokaz) {
        PokazZZasobnika();
        // A dialog open over the window stays in front of it.
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialog->raise();
            dialog->activateWindow();
        }
    }
    // Queued: the cycle's own event loops must not run inside the socket's handler.
    if (czytaj && FZycie.Cykle() == 0)
        QMetaObject::invokeMethod(FPlan, &TPlanCzytania::CzytajNaZadanie, Qt::QueuedConnection);
    return true;
}

bool TMainForm::Zajete() const
{
    // A closing window holds every tick back for good.
    return FZycie.Zamykane() || FZycie.Cykle() > 0 || FPolecenia > 0 || QApplication::activeModalWidget();
}

template <typename F> void TMainForm::Polecenie(F &&krok)
{
    DokonczStart();
    ++FPolecenia;
    ZRaportem(this, krok);
    --FPolecenia;
    FPlan->KoniecZajetosci();
}

void TMainForm::ZbudujPanele()
{
    Panel1 = Panel(this, "Panel1");
    setCentralWidget(Panel1);
    auto *uklad1 = new QVBoxLayout(Panel1);
    uklad1->setContentsMargins(0, 0, 0, 0);
    uklad1->setSpacing(0);

    Panel2 = Panel(Panel1, "Panel2");
    auto *uklad2 = new QVBoxLayout(Panel2);
    uklad2->setContentsMargins(4, 4, 4, 4);
    uklad2->setSpacing(0);

    Panel5 = Panel(Panel2, "Panel5");
    Panel5->setFixedHeight(27);
    bbCzytajDane = new QPushButton(tr("Czytaj dane"), Panel5);
    bbCzytajDane->setObjectName(QStringLiteral("bbCzytajDane"));
    bbCzytajDane->setIcon(QIcon(QStringLiteral(":/ikony/czytaj.png")));
    bbCzytajDane->setGeometry(0, 0, 200, 25);
    Panel5->installEventFilter(this);
    connect(bbCzytajDane, &QPushButton::clicked, this, &TMainForm::bbCzytajDaneClick);
    // Below the button, and next to it for the Tab key.
    FPasekBledow = new TPasekBledow(Panel2);
    connect(FPasekBledow, &TPasekBledow::Zamknieto, this, [this] { FBledyStartu.clear(); });

    lNajlepsze = new QLabel(Panel2);
    lNajlepsze->setObjectName(QStringLiteral("lNajlepsze"));
    lNajlepsze->setContentsMargins(2, 3, 2, 3);
    // A long account name takes a second line rather than widen the window.
    lNajlepsze->setWordWrap(true);
    lNajlepsze->hide();

    lbKonta = new TListaRysowana(Panel2);
    lbKonta->setObjectName(QStringLiteral("lbKonta"));
    lbKonta->UstawOnDrawItem([this](QPainter &p, int index, const QRect &r) { lbKontaDrawItem(p, index, r); });
    lbKonta->UstawOnOpisz([this](int index) { return lbKontaOpisz(index); });
    lbKonta->setAccessibleName(tr("Konta"));
    connect(lbKonta, &TListaRysowana::KeyDown, this, &TMainForm::lbKontaKeyDown);
    connect(lbKonta, &TListaRysowana::MouseDown, this, &TMainForm::lbKontaMouseDown);
    connect(new TPustaLista(lbKonta, UruchomionyZeZrodel()), &TPustaLista::DodajKonto, this,
            [this] { Polecenie([this] { EdytujKonta(); }); });

    Panel3 = Panel(Panel2, "Panel3");
    Panel3->setFixedHeight(28);
    auto *uklad3 = new QHBoxLayout(Panel3);
    uklad3->setContentsMargins(0, 0, 0, 0);
    uklad3->setSpacing(0);
    lInfo = new QLabel(Panel3);
    lInfo->setObjectName(QStringLiteral("lInfo"));
    lInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The longest step text is wider than the label beside the abort button: it takes
    // a second line rather than lose its end.
    lInfo->setWordWrap(true);
    Panel4 = Panel(Panel3, "Panel4");
    Panel4->setFixedWidth(78);
    bbPrzerwij = new TBitBtnWithColor(tr("Przerwij"), Panel4);
    bbPrzerwij->setObjectName(QStringLiteral("bbPrzerwij"));
    bbPrzerwij->setColor(QColor(255, 0, 0));
    bbPrzerwij->setFont(Czcionka(Tahoma, 8, true));
    QPalette paleta = bbPrzerwij->palette();
    paleta.setColor(QPalette::ButtonText, Qt::white);
    bbPrzerwij->setPalette(paleta);
    bbPrzerwij->setGeometry(3, 4, 75, 21);
    connect(bbPrzerwij, &QPushButton::clicked, this, &TMainForm::bbPrzerwijClick);
    // Escape stops a reading as the button does, and does nothing while the button is off.
    auto *przerwijSkrot = new QAction(this);
    przerwijSkrot->setObjectName(QStringLiteral("PrzerwijSkrot"));
    przerwijSkrot->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(przerwijSkrot);
    connect(przerwijSkrot, &QAction::triggered, this, [this] {
        if (bbPrzerwij->isEnabled())
            bbPrzerwijClick();
    });
    bbCzytajDane->setToolTip(tr("Czytaj dane (F5)"));
    bbPrzerwij->setToolTip(tr("Przerwij (Esc)"));
    uklad3->addWidget(lInfo, 1);
    uklad3->addWidget(Panel4);

    uklad2->addWidget(Panel5);
    uklad2->addWidget(FPasekBledow);
    uklad2->addWidget(lNajlepsze);
    uklad2->addWidget(lbKonta, 1);
    uklad2->addWidget(Panel3);

    WynLabel1 = new TWynLabel(Panel1);
    WynLabel1->setObjectName(QStringLiteral("WynLabel1"));
    WynLabel1->setFixedHeight(27);
    WynLabel1->setText(tr("Autor: ") + NazwaAutora());
    QPalette paletaEtykiety = WynLabel1->palette();
    paletaEtykiety.setColor(QPalette::WindowText,
                            CzytelnyNa(QColor(128, 0, 0), {paletaEtykiety.color(QPalette::Button)}));
    WynLabel1->setPalette(paletaEtykiety);
    WynLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WynLabel1->UstawGradientLiter(false);
    WynLabel1->UstawGradientTla(true);
    WynLabel1->UstawTypGradientuTla(tgPionowy);
    WynLabel1->UstawKolorTla1(palette().color(QPalette::Button));
    WynLabel1->UstawKolorTla2(QColor(128, 128, 128));
    WynLabel1->UstawPrzesTekstuX(3);
    WynLabel1->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Enter or Space, as a click opens it.
    WynLabel1->setFocusPolicy(Qt::TabFocus);
    WynLabel1->setAccessibleDescription(tr("O programie"));
    WynLabel1->installEventFilter(this);

    uklad1->addWidget(Panel2, 1);
    uklad1->addWidget(WynLabel1);
}

void TMainForm::ZbudujMenuKont()
{
    // The account list's own menu, for the item under the pointer; Ctrl+H works on the
    // list's selected item. The menu bar stays as it is.
    pmKonta = new QMenu(this);
    pmKonta->setObjectName(QStringLiteral("pmKonta"));
    Historiakonta1 = pmKonta->addAction(tr("Historia konta..."));
    Historiakonta1->setObjectName(QStringLiteral("Historiakonta1"));
    Historiakonta1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(Historiakonta1, &QAction::triggered, this, [this] { PokazHistorie(Historiakonta1->data().toInt()); });
    lbKonta->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lbKonta, &QWidget::customContextMenuRequested, this, &TMainForm::lbKontaContextPopup);
    auto *skrot = new QAction(this);
    skrot->setObjectName(QStringLiteral("HistoriaSkrot"));
    skrot->setShortcut(Historiakonta1->shortcut());
    addAction(skrot);
    connect(skrot, &QAction::triggered, this, [this] { PokazHistorie(lbKonta->ItemIndex()); });
}

void TMainForm::lbKontaContextPopup(const QPoint &punkt)
{
    const int index = lbKonta->ItemAtPos(punkt);
    if (index < 0)
        return;
    Historiakonta1->setData(index);
    pmKonta->popup(lbKonta->viewport()->mapToGlobal(punkt));
}

void TMainForm::PokazHistorie(int index)
{
    if (index < 0 || index >= FDane.Konta().size())
        return;
    ZRaportem(this, [&] { ::PokazHistorie(this, FDane.Konto(index), FDane.Konf(), FMaski); });
}

void TMainForm::FormCreate()
{
    const QString tytul = QStringLiteral("Kestrova ") + TekstWersji(true);
    setWindowTitle(tytul);
    UstawTytulProgramu(tytul);
    lInfo->clear();
    bbPrzerwij->setEnabled(false);
    Panel5Resize();
    WczytajPlikiStartu(FDane, FMaski, [this](const std::exception &e) { PokazBlad(e, this); });
    WypelnijListe();
    Pokabilling1->setEnabled(false);
    lbKonta->SetItemHeight(WysokoscPozycji);
    lInfo->setText(TekstStatusu(0));
}

void TMainForm::WynDataSave1AfterCzytajWsz()
{
    // The window answers while the stored results are read; they come in through the
    // event loop, or as soon as something needs them.
    FWynikiWTle.Rozpocznij(FDane, FMaski, [this] {
        QMetaObject::invokeMethod(
            this, [this] { DokonczStart(); }, Qt::QueuedConnection);
    });
    ZRaportem(this, [this] { ZglosPortfel(FRuchyHasel.NaStarcie().Komunikat); });
    TimerParam->start();
    FPlan->Uruchom();
    UstawZasobnik();
}

void TMainForm::DokonczStart()
{
    QStringList raporty;
    if (!FWynikiWTle.Przejmij(FDane, [&raporty](const std::exception &e) { raporty << TekstBledu(e); }))
        return;
    if (FZycie.Cykle() == 0)
        Pokabilling1->setEnabled(true);
    OdswiezListe();
    UstawZasobnik();
    FRaportyPoBoksie << raporty;
    // A box already open (a start-up report, the log of an unattended run) keeps the
    // file's report until it is answered, so that no second box comes up over it.
    if (!QApplication::activeModalWidget())
        PokazRaportyStartu();
}

void TMainForm::PokazRaportyStartu()
{
    for (const QString &tekst : std::exchange(FRaportyPoBoksie, {})) {
        // A start in the tray reports in the window's line, as it did while it started.
        if (FWZasobnikuOdStartu && !isVisible())
            ZglosWLinii(tekst);
        else
            PokazBlad(EBlad(tekst), this);
    }
}

void TMainForm::ZglosPortfel(const QString &tekst)
{
    if (!tekst.isEmpty() && !FZycie.Zamykane())
        PokazBlad(EBlad(tekst), this);
}

void TMainForm::PokazRuch(const TRuchHasel &ruch)
{
    if (ruch.ZapiszUstawienia)
        ZRaportem(this, [this] { ZapiszZmienneTeraz(); });
    if (!ruch.Komunikat.isEmpty())
        throw EBlad(ruch.Komunikat);
}

void TMainForm::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::Pokazano));
}

void TMainForm::PokazDziennikZamkniecia()
{
    // A close under way reports without a box, and would only write the log again.
    if (FZycie.Zamykane())
        return;
    const QString dziennik = CzytajDziennik().trimmed();
    if (dziennik.isEmpty())
        return;
    const QString tekst = tr("Gdy program działał bez obsługi, wystąpiły błędy:\n\n") + dziennik;
    if (FWZasobnikuOdStartu && !isVisible())
        ZglosWLinii(tekst);
    else
        PokazBlad(EBlad(tekst), this);
    UsunPlik(PlikDziennika());
}

bool TMainForm::event(QEvent *e)
{
    // A modal dialog has gone: a tick it held back runs, once its command is through.
    if (e->type() == QEvent::WindowUnblocked) {
        QMetaObject::invokeMethod(FPlan, &TPlanCzytania::KoniecZajetosci, Qt::QueuedConnection);
        if (!FRaportyPoBoksie.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!QApplication::activeModalWidget())
                        PokazRaportyStartu();
                },
                Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    const bool doZasobnika = FObserwacja.ZamykanieDoZasobnika && FZasobnik->Ikona()->isVisible();
    const TKrokOkna krok =
        FZycie.Zdarzenie(doZasobnika ? TZdarzenieOkna::ZamkniecieDoZasobnika : TZdarzenieOkna::Zamkniecie);
    e->setAccepted(krok == TKrokOkna::Przyjmij);
    Wykonaj(krok);
}

void TMainForm::hideEvent(QHideEvent *e)
{
    QMainWindow::hideEvent(e);
    // The persistence component has written the settings by now; the rest follows.
    Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::Ukryto));
}

void TMainForm::Wykonaj(TKrokOkna krok)
{
    switch (krok) {
    case TKrokOkna::Nic:
        break;
    case TKrokOkna::PokazDziennik:
        QMetaObject::invokeMethod(
            this, [this] { PokazDziennikZamkniecia(); }, Qt::QueuedConnection);
        break;
    case TKrokOkna::ZamknijPozniej:
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        break;
    case TKrokOkna::Zamknij:
        close();
        break;
    case TKrokOkna::DoZasobnika:
        hide();
        break;
    case TKrokOkna::Przyjmij:
        // FormCloseQuery: a running cycle stops at its next look at the flag, and what it
        // did not finish reading keeps its previous result.
        FCykl.ZakonczZapytanie();
        // A window in the tray gets no hide event to run the close sequence on.
        if (isHidden())
            QMetaObject::invokeMethod(
                this, [this] { Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::Ukryto)); }, Qt::QueuedConnection);
        break;
    case TKrokOkna::ZamknijOkno:
        FormClose();
        break;
    case TKrokOkna::ZamknijIZakoncz:
        FormClose();
        ZakonczZamykanie();
        break;
    case TKrokOkna::Zakoncz:
        ZakonczZamykanie();
        break;
    }
}

void TMainForm::FormClose()
{
    TimerParam->stop();
    FPlan->Zatrzymaj();
    FZasobnik->Ikona()->hide();
    ZRaportem(this, [this] { FDane.ZapiszKonta(); });
}

void TMainForm::ZakonczZamykanie()
{
    // Only whole records are written, and no report of the start-up is left unsaid.
    DokonczStart();
    PokazRaportyStartu();
    TKomunikatOkno komunikat;
    ZRaportem(this, [&] { FDane.ZapiszZmianyStanu(komunikat); });
    // The records' lines go with the records, to the exit (see ZostawDoWyjscia).
    FMaski.clear();
    emit Zakonczono();
}

void TMainForm::ZamknijNaZadanie() { Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::Koniec)); }

void TMainForm::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    OdswiezListe();
}

bool TMainForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == Panel5 && zdarzenie->type() == QEvent::Resize)
        Panel5Resize();
    else if (obiekt == WynLabel1 && Uruchamia(zdarzenie))
        PokazOProgramie();
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TMainForm::Panel5Resize()
{
    bbCzytajDane->resize(Panel5->width() - 2 * bbCzytajDane->x(), bbCzytajDane->height());
}

void TMainForm::CzytajDane(bool zOstrzezeniem, bool powiadom)
{
    // The cycle keeps what it does not read: the stored records must be in.
    DokonczStart();
    const QVector<TStanyKonta> przed = StanyKont(FDane.KontaSts(), FDane.Konf());
    const TDateTime poprzedni = FDane.LastCzyt();
    {
        Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::CyklStart));
        const auto koniec = qScopeGuard([this] { Wykonaj(FZycie.Zdarzenie(TZdarzenieOkna::CyklKoniec)); });
        const auto zasobnik = qScopeGuard([this] { UstawZasobnik(); });
        NowyOdczytHasel(FDane);
        FCykl.CzytajDane(zOstrzezeniem);
    }
    // A closing window reports nothing more and tells the desktop nothing.
    if (FZycie.Zamykane())
        return;
    ZglosPortfel(FRuchyHasel.PoOdczycie());
    // Only a cycle that ran to its end: an abort is the user's own doing.
    const bool odbylSie = FDane.LastCzyt() != poprzedni && !Przerwano();
    if (powiadom && odbylSie && FObserwacja.Powiadomienia)
        FPowiadomienia->Wyslij(Powiadomienia(FDane.Konta(), FDane.KontaSts(), przed, FDane.Konf()));
    FPlan->KoniecZajetosci();
}

void TMainForm::bbCzytajDaneClick()
{
    const TDateTime poprzedni = FDane.LastCzyt();
    ZRaportem(this, [this] { CzytajDane(true); });
    KoniecCyklu(poprzedni);
}

void TMainForm::CzytajBezOsoby()
{
    const TDateTime poprzedni = FDane.LastCzyt();
    FBledyBezOsoby.emplace();
    {
        const TRaportyBezOsoby raporty([this](const QString &tekst) {
            ZglosBezOkna(tekst);
            FBledyBezOsoby->append(tekst);
            FPasekBledow->Pokaz(*FBledyBezOsoby);
        });
        ZRaportem(this, [this] { CzytajDane(false, true); });
    }
    const QStringList bledy = *std::exchange(FBledyBezOsoby, std::nullopt);
    if (!bledy.isEmpty() && FObserwacja.Powiadomienia)
        FPowiadomienia->Wyslij({PowiadomienieOBledach(bledy)});
    KoniecCyklu(poprzedni, !bledy.isEmpty());
}

void TMainForm::KoniecCyklu(TDateTime poprzedni, bool zBledami)
{
    if (zBledami || FDane.LastCzyt() == poprzedni || Przerwano())
        return;
    // What a start in the tray reported stays until it is dismissed.
    if (FBledyStartu.isEmpty())
        FPasekBledow->hide();
    else
        FPasekBledow->Pokaz(FBledyStartu);
}

void TMainForm::bbPrzerwijClick()
{
    bbPrzerwij->setEnabled(false);
    FCykl.Przerwij();
}

void TMainForm::TimerParamTimer()
{
    TimerParam->stop();
    if (CzytajNaStarcie(QCoreApplication::arguments().mid(1)))
        CzytajBezOsoby();
}

void TMainForm::WypelnijListe()
{
    lbKonta->SetCount(0);
    lbKonta->SetCount(int(FDane.Konta().size()));
    // Also part of the construction, where only this class's repaint can run.
    TMainForm::OdswiezListe();
}

void TMainForm::ZmienWybor(int index)
{
    if (index < 0 || index >= FDane.Konta().size())
        return;
    FDane.Konto(index).Wybrane = !FDane.Konto(index).Wybrane;
    OdswiezListe();
    lbKonta->ZmienionoZaznaczenie(index);
    UstawZasobnik();
}

void TMainForm::lbKontaDrawItem(QPainter &p, int Index, const QRect &Rect)
{
    if (Index < 0 || Index >= FDane.Konta().size())
        return;
    // Drawn in the screen's own pixels, so a scaled screen shows it sharp.
    const qreal skala = lbKonta->viewport()->devicePixelRatioF();
    if (FBitmapa.deviceIndependentSize() != QSizeF(Rect.size()) || FBitmapa.devicePixelRatio() != skala) {
        FBitmapa = QImage(Rect.size() * skala, QImage::Format_ARGB32_Premultiplied);
        FBitmapa.setDevicePixelRatio(skala);
    }
    const TParaKonta para = FDane.Para(Index);
    RysujKonto(FBitmapa, {para.Konto, para.Sts, FDane.Konf(), FCykl.Proba(), Teraz(), lbKonta->Tlo()});
    p.drawImage(Rect.topLeft(), FBitmapa);
    if (Index == lbKonta->Count() - 1) {
        const int dol = lbKonta->viewport()->height();
        if (Rect.bottom() + 1 < dol)
            p.fillRect(QRect(Rect.left(), Rect.bottom() + 1, Rect.width(), dol - Rect.bottom() - 1), lbKonta->Tlo());
    }
}

TOpisPozycji TMainForm::lbKontaOpisz(int index) const
{
    if (index < 0 || index >= FDane.Konta().size())
        return {};
    const TParaKonta para = FDane.Para(index);
    return {NazwaKonta(para.Konto), OpisKonta({para.Konto, para.Sts, FDane.Konf(), FCykl.Proba(), Teraz()}),
            para.Konto.Wybrane};
}

void TMainForm::lbKontaKeyDown(int klawisz, Qt::KeyboardModifiers)
{
    if (klawisz == Qt::Key_Space)
        ZmienWybor(lbKonta->ItemIndex());
}

void TMainForm::lbKontaMouseDown(Qt::MouseButton przycisk, Qt::KeyboardModifiers, const QPoint &punkt)
{
    if (przycisk != Qt::LeftButton)
        return;
    const int index = lbKonta->ItemAtPos(punkt);
    if (index < 0)
        return;
    const QRect pole = PoleWyboru().translated(lbKonta->ItemRect(index).topLeft());
    if (pole.contains(punkt))
        ZmienWybor(index);
}

void TMainForm::PokazOProgramie()
{
    ZRaportem(this, [this] { ::PokazOProgramie(this); });
}

void TMainForm::Otwrzplikczytaj1Click()
{
    // What the shell makes of it is not looked at: a missing file gives no message.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(PlikCzytaj(QCoreApplication::applicationDirPath(), JezykInterfejsu())));
}

void TMainForm::UstawInfo(const QString &tekst) { lInfo->setText(tekst); }

void TMainForm::PrzetworzKomunikaty() { QCoreApplication::processEvents(); }

void TMainForm::OdswiezListe()
{
    OdswiezNajlepsze();
    lbKonta->viewport()->repaint();
}

void TMainForm::OdswiezNajlepsze()
{
    const QString najlepsze =
        TekstNajlepszego(FDane.Konta(), FDane.KontaSts(), NajlepszeKonto(FDane.Konta(), FDane.KontaSts(), Teraz()));
    lNajlepsze->setText(najlepsze);
    lNajlepsze->setVisible(!najlepsze.isEmpty());
}

void TMainForm::UstawKontrolki(const TKontrolki &k)
{
    Ustawienia1->setEnabled(k.Ustawienia1);
    bbCzytajDane->setEnabled(Ustawienia1->isEnabled());
    Pokabilling1->setEnabled(k.Pokabilling1);
    bbPrzerwij->setEnabled(k.bbPrzerwij);
}

int TMainForm::ZaznaczonaPozycja() const { return lbKonta->ItemIndex(); }

void TMainForm::ZaznaczPozycje(int index) { lbKonta->SetItemIndex(index); }

bool TMainForm::Potwierdz(const QString &pytanie) { return ::Potwierdz(pytanie, this); }

bool TMainForm::BillingPoZakonczeniu() const
{
    // After the window has closed there is nothing left to show the view over, and a
    // cycle no click started opens no dialog that would hold the next one back.
    return Pozakoczeniupokabilling1->isChecked() && !FZycie.Zamykane() && !FBledyBezOsoby;
}

void TMainForm::PokazBilling()
{
    DokonczStart();
    ::PokazBilling(this, FDane, FMaski);
}

void TMainForm::CyklZakonczony(const QVector<qsizetype> &czytane)
{
    // The rows are lost, the cycle and the results are not.
    if (FObserwacja.Historia)
        ZRaportem(this, [&] { ZapiszCykl(FHistoria, FDane, FMaski, czytane); });
    FPrognozy.clear();
    // What was read is on disk now, so a crash loses none of it; the close tries a
    // failed write again.
    ZRaportem(this, [this] { FDane.ZapiszPoCyklu(); });
}

void TMainForm::EdytujKonta()
{
    const TKonta stare = FDane.Konta();
    TKonta konta = stare;
    if (!::EdytujKonta(this, konta))
        return;
    FDane.UstawKonta(konta);
    // The records and the list follow the new accounts even when the file cannot be
    // written; the error is reported after that.
    std::exception_ptr blad;
    TRuchHasel ruch;
    try {
        ruch = FRuchyHasel.PoEdycji(stare);
    } catch (...) {
        blad = std::current_exception();
    }
    FDane.DopasujStatusy(false);
    WypelnijListe();
    UstawZasobnik();
    if (blad)
        std::rethrow_exception(blad);
    PokazRuch(ruch);
}

void TMainForm::ZapiszZmienne(TIniPlik &ini) const
{
    ZapiszUstawienia(ini, FDane.Konf(), FDane.LastCzyt());
    ZapiszObserwacje(ini, FObserwacja);
    ZapiszBezpieczenstwo(ini, FDane.Konf());
    UzupelnijUstawieniaAktualizacji(ini);
}

void TMainForm::ZapiszZmienneTeraz() const
{
    TIniPlik ini(PlikUstawien());
    ZapiszZmienne(ini);
    ini.Zapisz();
}

void TMainForm::EdytujKonfiguracje()
{
    const bool portfel = FDane.Konf().Portfel;
    if (!EdytujKonf(this, FDane.Konf(), FObserwacja))
        return;
    PrzeliczWszystkie(FDane, FMaski);
    OdswiezListe();
    FPlan->Uruchom();
    UstawZasobnik();
    // Reported on its own, so that the passwords below follow their setting all the same.
    ZRaportem(this, [this] {
        try {
            UstawAutostart(FObserwacja.Autostart);
        } catch (...) {
            // The setting says what is on the disk.
            FObserwacja.Autostart = QFile::exists(PlikAutostartu());
            throw;
        }
    });
    // What was confirmed is on disk now, and the keyring setting is there before any
    // password moves.
    PokazRuch(FRuchyHasel.PoKonfiguracji(portfel, [this] { ZapiszZmienneTeraz(); }));
}

void TMainForm::PokazMaski()
{
    // The editor writes the masks file itself; a failed write returns false.
    if (!EdytujMaski(this, FMaski))
        return;
    PrzeliczWszystkie(FDane, FMaski);
    OdswiezListe();
    UstawZasobnik();
}
