#include "components/KomunikatForm.h"

#include "components/Czcionki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A new window can be painted only once the window system reports it exposed, and
// the callers let no events through while they work. Take the window system's events
// for a moment, without input, timers or socket notifiers, so the text shows now.
void CzekajNaOdsloniecie(QWidget *okno)
{
    const QWindow *w = okno->windowHandle();
    QElapsedTimer czas;
    czas.start();
    while (w && !w->isExposed() && czas.elapsed() < 500)
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers, 10);
}

} // namespace

TKomunikatForm::TKomunikatForm() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(QFont(MsSansSerif, 8));

    PanelMain = new QFrame(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMain->setLineWidth(1);
    PanelMain->setFixedSize(193, 97);

    LabelMain = new QLabel(PanelMain);
    LabelMain->setObjectName(QStringLiteral("LabelMain"));
    LabelMain->setAlignment(Qt::AlignCenter);
    LabelMain->setAttribute(Qt::WA_TranslucentBackground);
    auto *wnetrze = new QVBoxLayout(PanelMain);
    wnetrze->setContentsMargins(0, 0, 0, 0);
    wnetrze->addWidget(LabelMain);

    // The window takes the panel's size.
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(PanelMain);
}

void TKomunikatForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
}

void TKomunikatForm::UstawTekst(const QString &tekst)
{
    static const QRegularExpression konceLinii(QStringLiteral("\r\n|\r|\n"));
    LabelMain->setText(tekst);
    const QFontMetrics fm = LabelMain->fontMetrics();
    int w = 0, h = 0;
    for (const QString &linia : tekst.split(konceLinii)) {
        w = qMax(w, fm.horizontalAdvance(linia));
        h += fm.height();
    }
    PanelMain->setFixedSize(w + 50, h + 40);
    adjustSize();
    repaint();
}

void TKomunikatOkno::Pokaz(const QString &tekst)
{
    if (FOkno) {
        FOkno->UstawTekst(tekst);
        return;
    }
    FOkno = new TKomunikatForm;
    FOkno->UstawTekst(tekst);
    FOkno->show();
    CzekajNaOdsloniecie(FOkno);
    FOkno->repaint();
}

void TKomunikatOkno::Odmaluj()
{
    // Called after every record of a file: a paint per record would cost more than the
    // file itself, and a few paints a second keep the popup just as visible.
    if (!FOkno || (FOdmalowane.isValid() && FOdmalowane.elapsed() < 40))
        return;
    FOkno->repaint();
    FOdmalowane.start();
}

void TKomunikatOkno::Ukryj()
{
    if (!FOkno)
        return;
    TKomunikatForm *okno = FOkno;
    FOkno = nullptr;
    okno->hide();
    okno->deleteLater();
}
