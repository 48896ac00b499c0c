#pragma once

#include "history/Odczyt.h"
#include "history/Rozmowa.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <utility>

class QSqlDatabase;
class QSqlError;

// historia.sqlite in the program's directory.
QString PlikHistorii();

// The reading history: table odczyty, and the call archive rozmowy, in an SQLite database
// in WAL mode (readings in the order of their UTC instant, shown at the local time they
// were read at), opened at the
// first use. A database SQLite finds no database or corrupt, or a link or no regular file
// in its place, is moved aside as a new <name>.bak (an older copy stays), the user is told
// through FKomunikat, and a new one is started; any other failure (too many open files, a
// lock held too long, a full disk) raises EBlad and leaves the file as it was.
// One object is one connection: use it on one thread.
class THistoria {
public:
    explicit THistoria(QString plik = PlikHistorii());
    ~THistoria();
    THistoria(const THistoria &) = delete;
    THistoria &operator=(const THistoria &) = delete;

    using TKomunikat = std::function<void(const QString &tekst)>;
    void UstawKomunikat(TKomunikat komunikat) { FKomunikat = std::move(komunikat); }

    // All rows, and the calls the archive does not hold yet, in one transaction: all of
    // them are kept or none.
    void Dopisz(const QVector<TOdczyt> &odczyty, const QVector<TRozmowa> &rozmowy = {});

    // The account's archived calls, oldest first.
    QVector<TRozmowa> Rozmowy(const QString &konto);
    // Empties the account's call archive; its readings stay.
    void UsunRozmowy(const QString &konto);

    // The account's rows from `od` on (all when `od` is invalid), oldest first.
    QVector<TOdczyt> Odczyty(const QString &konto, const QDateTime &od = {});

private:
    void Otworz();
    QSqlError Polacz(); // opens and sets up the connection; an invalid error when it worked
    void Zamknij();
    // Runs `krok` on the open database; a corrupt one is moved aside and `krok` runs
    // once more on the new one.
    template <typename F> auto Wykonaj(F &&krok);
    [[noreturn]] void Zglos(const QString &co, const QSqlError &blad);
    void OdlozUszkodzona(const QString &przyczyna);
    QSqlDatabase Baza() const;

    TKomunikat FKomunikat;
    QString FPlik;
    QString FPolaczenie;
    bool FOtwarta = false;
};
