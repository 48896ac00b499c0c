#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The file save dialog of a window: a non-visual part with the folder it opens in as
// the property "InitialDir", which follows the folder of the last chosen file.
class TWynSaveDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE UstawInitialDir)
    Q_PROPERTY(QString FileName READ FileName WRITE UstawFileName)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE UstawDefaultExt)
    Q_PROPERTY(QString Filter READ Filter WRITE UstawFilter)
public:
    using QObject::QObject;

    const QString &InitialDir() const { return FInitialDir; }
    const QString &FileName() const { return FFileName; }
    const QString &DefaultExt() const { return FDefaultExt; }
    const QString &Filter() const { return FFilter; }
    void UstawInitialDir(const QString &s) { FInitialDir = s; }
    void UstawFileName(const QString &s) { FFileName = s; }
    void UstawDefaultExt(const QString &s) { FDefaultExt = s; } // without the dot: "txt"
    void UstawFilter(const QString &s) { FFilter = s; }         // "Pliki tekstowe|*.txt|Wszystkie pliki|*.*"

    // Modal; true when the user chose a file, which is then FileName(). An existing
    // file is chosen without a question. A folder of a virtual file system (/proc, /sys,
    // /dev) is never opened: the dialog starts in the home folder then.
    bool Execute(QWidget *rodzic);
    // The chosen file could not be written: the folder and the name go back to what they
    // were before Execute, so the next dialog does not open where the save failed.
    void ZapisNieudany();

    // "Name|pattern|Name|pattern" in the form of Qt's name filters.
    static QStringList FiltryQt(const QString &filtr);

private:
    QString FInitialDir;
    QString FFileName;
    QString FDefaultExt;
    QString FFilter;
    QString FPoprzedniInitialDir; // as before the last Execute
    QString FPoprzedniFileName;
};
