#include "history/WersjaBazy.h"

#include "history/PlikBazy.h"
#include "model/ini/Kopie.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace {

// The tables as the first history had them: version 0.
const QStringList gPoczatek = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS odczyty ("
                   "id INTEGER PRIMARY KEY, konto TEXT NOT NULL, nazwa TEXT NOT NULL, czas TEXT NOT NULL, "
                   "saldo INTEGER, dni INTEGER, sek_pozostalo INTEGER, sek_7dni INTEGER, koszt_7dni INTEGER, "
                   "blad TEXT)"),
};

// Step n takes version n to n + 1; a step once released never changes.
const QVector<QStringList> gKroki = {
    // The local text "...+02:00" sorts the repeated hour of the autumn clock change
    // before the hour it repeats: order and compare by the UTC instant in seconds, keep
    // the text for the local time shown.
    {
        QStringLiteral("ALTER TABLE odczyty ADD COLUMN utc INTEGER"),
        QStringLiteral("UPDATE odczyty SET utc = CAST(strftime('%s', czas) AS INTEGER)"),
        QStringLiteral("DROP INDEX IF EXISTS odczyty_konto_czas"),
        QStringLiteral("CREATE INDEX odczyty_konto_utc ON odczyty (konto, utc)"),
    },
    // The call archive: every call a reading saw, once; a call the archive holds is left
    // out by the insert, and the index also serves an account's calls.
    {
        QStringLiteral("CREATE TABLE rozmowy ("
                       "id INTEGER PRIMARY KEY, konto TEXT NOT NULL, czas TEXT NOT NULL, numer TEXT NOT NULL, "
                       "sek INTEGER NOT NULL, koszt INTEGER NOT NULL)"),
        QStringLiteral("CREATE UNIQUE INDEX rozmowy_jedna ON rozmowy (konto, czas, numer, sek, koszt)"),
    },
};

std::optional<int> Liczba(QSqlQuery &q, const QString &pytanie)
{
    if (!q.exec(pytanie) || !q.next())
        return std::nullopt;
    const int w = q.value(0).toInt();
    q.finish();
    return w;
}

// A consistent copy, write-ahead log included, into a private file of its own.
QSqlError Kopia(QSqlQuery &q, const QString &plik)
{
    const QString kopia = NowaKopia(plik);
    QString przyczyna;
    if (PrzygotujPlikBazy(kopia, przyczyna) != TStanPliku::Gotowy)
        return QSqlError(QString(), przyczyna + QStringLiteral(" (%1)").arg(kopia), QSqlError::UnknownError);
    q.prepare(QStringLiteral("VACUUM INTO ?"));
    q.bindValue(0, kopia);
    if (q.exec())
        return {};
    QSqlError blad = q.lastError();
    QFile::remove(kopia);
    return blad;
}

} // namespace

QSqlError PrzygotujSchemat(QSqlDatabase &baza, const QString &plik)
{
    QSqlQuery q(baza);
    const std::optional<int> wersja = Liczba(q, QStringLiteral("PRAGMA user_version"));
    const std::optional<int> tabele =
        Liczba(q, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    if (!wersja || !tabele)
        return q.lastError();
    if (*wersja >= gKroki.size())
        return {};
    if (*tabele > 0) {
        QSqlError blad = Kopia(q, plik);
        if (blad.isValid())
            return blad;
    }
    // IMMEDIATE: a second program converting at the same time waits and then finds the
    // version it left.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return q.lastError();
    const auto nieudane = [&] {
        QSqlError blad = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return blad;
    };
    const std::optional<int> teraz = Liczba(q, QStringLiteral("PRAGMA user_version"));
    if (!teraz)
        return nieudane();
    QStringList polecenia = gPoczatek;
    for (qsizetype k = *teraz; k < gKroki.size(); ++k)
        polecenia += gKroki[k];
    polecenia += QStringLiteral("PRAGMA user_version = %1").arg(gKroki.size());
    for (const QString &p : polecenia)
        if (!q.exec(p))
            return nieudane();
    if (!q.exec(QStringLiteral("COMMIT")))
        return nieudane();
    return {};
}
