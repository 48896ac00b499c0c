#include "components/WynSaveDialog.h"

#include "components/KatalogWirtualny.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QStringList TWynSaveDialog::FiltryQt(const QString &filtr)
{
    const QStringList czesci = filtr.split(u'|');
    QStringList wynik;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2)
        wynik.append(czesci[i] + QStringLiteral(" (") + QString(czesci[i + 1]).replace(u';', u' ') + u')');
    return wynik;
}

bool TWynSaveDialog::Execute(QWidget *rodzic)
{
    QFileDialog d(rodzic);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setDefaultSuffix(FDefaultExt);
    d.setNameFilters(FiltryQt(FFilter));
    // A file name with a folder opens that folder, so both are judged.
    const QFileInfo plik(FFileName);
    if (KatalogWirtualny(FInitialDir) || (!FFileName.isEmpty() && KatalogWirtualny(plik.absolutePath()))) {
        d.setDirectory(QDir::homePath());
        if (!FFileName.isEmpty())
            d.selectFile(plik.fileName());
    } else {
        if (!FInitialDir.isEmpty())
            d.setDirectory(FInitialDir);
        if (!FFileName.isEmpty())
            d.selectFile(FFileName);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    FPoprzedniInitialDir = FInitialDir;
    FPoprzedniFileName = FFileName;
    FFileName = d.selectedFiles().constFirst();
    FInitialDir = QFileInfo(FFileName).absolutePath();
    return true;
}

void TWynSaveDialog::ZapisNieudany()
{
    FInitialDir = FPoprzedniInitialDir;
    FFileName = FPoprzedniFileName;
}
