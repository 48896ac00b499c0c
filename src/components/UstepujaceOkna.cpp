#include "components/UstepujaceOkna.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <utility>

TUstepujaceOkna::TUstepujaceOkna(std::function<void(const QString &)> raport, QObject *rodzic)
    : QObject(rodzic), FRaport(std::move(raport))
{
}

TUstepujaceOkna::~TUstepujaceOkna()
{
    if (FUstepuja)
        qApp->removeEventFilter(this);
}

void TUstepujaceOkna::Ustap()
{
    if (!FUstepuja) {
        FUstepuja = true;
        qApp->installEventFilter(this);
    }
    QList<QPointer<QDialog>> dialogi;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->isModal())
            dialogi.append(d);
    // Each one's loop is running: rejecting it ends that loop once control is back there.
    for (const QPointer<QDialog> &d : dialogi)
        if (d) {
            Zglos(*d);
            d->reject();
        }
}

bool TUstepujaceOkna::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::Show && obiekt->isWidgetType()) {
        auto *d = qobject_cast<QDialog *>(obiekt);
        if (d && d->isWindow() && d->isModal()) {
            Zglos(*d);
            // Shown from exec(), whose loop starts after the show: a rejection now would
            // come before the loop and leave it running with no window.
            QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void TUstepujaceOkna::Zglos(const QDialog &dialog)
{
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    if (!box || !FRaport)
        return;
    QString tekst = box->text();
    if (!box->informativeText().isEmpty())
        tekst += u'\n' + box->informativeText();
    FRaport(tekst);
}
