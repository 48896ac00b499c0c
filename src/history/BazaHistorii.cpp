#include "history/BazaHistorii.h"

#include "history/PlikBazy.h"
#include "history/WersjaBazy.h"
#include "model/DataCzas.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

// SQLite found the file no database or corrupt: it goes aside and a new one starts.
struct EUszkodzona {
    QString przyczyna;
};

// Only what SQLite says of the file's content; an open, lock or I/O error passes with
// the cycle (too many open files, a full disk) and must never cost the history.
bool Uszkodzona(const QSqlError &blad)
{
    constexpr int sqliteCorrupt = 11, sqliteNotADb = 26;
    // The driver gives the extended code; its low byte is the primary one.
    const int kod = blad.nativeErrorCode().toInt() & 0xff;
    return kod == sqliteCorrupt || kod == sqliteNotADb;
}

QString Opis(const QSqlError &blad) { return blad.databaseText().isEmpty() ? blad.text() : blad.databaseText(); }

// A null text would be stored as NULL: no name, or a failure read back as a success.
QVariant Tekst(const QString &s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

QVariant Liczba(const std::optional<std::int32_t> &v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); }

std::optional<std::int32_t> Liczba(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return std::int32_t(v.toInt());
}

// The stored "2026-12-31T08:15:02+01:00" at its own offset, which is the local time
// the reading was made at. Read by hand: the general parser and a conversion to local
// time cost more than the rest of a range together.
QDateTime Czas(const QString &tekst)
{
    const QStringView t(tekst);
    const auto liczba = [&](qsizetype od, qsizetype ile) { return t.mid(od, ile).toInt(); };
    if (t.size() != 25 || t[10] != u'T' || (t[19] != u'+' && t[19] != u'-'))
        return QDateTime::fromString(tekst, Qt::ISODate);
    const int przesuniecie = (liczba(20, 2) * 3600 + liczba(23, 2) * 60) * (t[19] == u'-' ? -1 : 1);
    return QDateTime(QDate(liczba(0, 4), liczba(5, 2), liczba(8, 2)),
                     QTime(liczba(11, 2), liczba(14, 2), liczba(17, 2)), Qt::OffsetFromUTC, przesuniecie);
}

} // namespace

QString PlikHistorii() { return KatalogProgramu() + QStringLiteral("historia.sqlite"); }

THistoria::THistoria(QString plik) : FPlik(std::move(plik))
{
    static std::atomic<int> licznik{0};
    FPolaczenie = QStringLiteral("historia-%1").arg(++licznik);
}

THistoria::~THistoria() { Zamknij(); }

QSqlDatabase THistoria::Baza() const { return QSqlDatabase::database(FPolaczenie, false); }

void THistoria::Zamknij()
{
    if (!QSqlDatabase::contains(FPolaczenie))
        return;
    Baza().close();
    QSqlDatabase::removeDatabase(FPolaczenie);
    FOtwarta = false;
}

void THistoria::Zglos(const QString &co, const QSqlError &blad)
{
    throw EBlad(QStringLiteral("%1 %2: %3").arg(co, QDir::toNativeSeparators(FPlik), Opis(blad)));
}

void THistoria::Otworz()
{
    if (FOtwarta)
        return;
    QString przyczyna;
    switch (PrzygotujPlikBazy(FPlik, przyczyna)) {
    case TStanPliku::Gotowy:
        break;
    case TStanPliku::Nieuzyteczny:
        throw EUszkodzona{przyczyna};
    case TStanPliku::Niedostepny:
        throw EBlad(QCoreApplication::translate("BazaHistorii", "Nie można otworzyć historii odczytów %1: %2")
                        .arg(QDir::toNativeSeparators(FPlik), przyczyna));
    }
    const QSqlError blad = Polacz();
    if (!blad.isValid()) {
        FOtwarta = true;
        return;
    }
    Zamknij();
    if (Uszkodzona(blad))
        throw EUszkodzona{Opis(blad)};
    Zglos(QCoreApplication::translate("BazaHistorii", "Nie można otworzyć historii odczytów"), blad);
}

QSqlError THistoria::Polacz()
{
    QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FPolaczenie);
    baza.setDatabaseName(FPlik);
    // Another program holding the database waits this long before a write gives up.
    baza.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (!baza.open())
        return baza.lastError();
    QSqlQuery q(baza);
    // The mode is the first statement that reads the file, so a file that is no
    // database shows here. WAL with NORMAL syncing keeps the database whole on a
    // crash and makes a commit cheap.
    for (const QString &polecenie :
         QStringList{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")})
        if (!q.exec(polecenie))
            return q.lastError();
    return PrzygotujSchemat(baza, FPlik);
}

void THistoria::OdlozUszkodzona(const QString &przyczyna)
{
    const QString kopia = OdlozBaze(FPlik);
    if (kopia.isEmpty())
        throw EBlad(QCoreApplication::translate("BazaHistorii",
                                                "Nie można otworzyć historii odczytów %1 (%2) ani przenieść jej na bok")
                        .arg(QDir::toNativeSeparators(FPlik), przyczyna));
    if (FKomunikat)
        FKomunikat(
            QCoreApplication::translate(
                "BazaHistorii", "Historii odczytów %1 nie dało się użyć (%2). Przeniesiono ją do %3 i założono nową.")
                .arg(QDir::toNativeSeparators(FPlik), przyczyna, QDir::toNativeSeparators(kopia)));
}

template <typename F> auto THistoria::Wykonaj(F &&krok)
{
    try {
        Otworz();
        return krok();
    } catch (const EUszkodzona &u) {
        Zamknij();
        OdlozUszkodzona(u.przyczyna);
    }
    try {
        Otworz();
        return krok();
    } catch (const EUszkodzona &u) {
        Zamknij();
        throw EBlad(QCoreApplication::translate("BazaHistorii", "Nie można założyć nowej historii odczytów %1: %2")
                        .arg(QDir::toNativeSeparators(FPlik), u.przyczyna));
    }
}

void THistoria::Dopisz(const QVector<TOdczyt> &odczyty, const QVector<TRozmowa> &rozmowy)
{
    if (odczyty.isEmpty() && rozmowy.isEmpty())
        return;
    Wykonaj([&] {
        QSqlDatabase baza = Baza();
        const auto nieudane = [&](const QSqlError &blad) {
            baza.rollback();
            if (Uszkodzona(blad))
                throw EUszkodzona{Opis(blad)};
            Zglos(QCoreApplication::translate("BazaHistorii", "Nie można zapisać historii odczytów"), blad);
        };
        if (!baza.transaction())
            nieudane(baza.lastError());
        QSqlQuery q(baza);
        if (!q.prepare(QStringLiteral("INSERT INTO odczyty (konto, nazwa, czas, saldo, dni, sek_pozostalo, sek_7dni, "
                                      "koszt_7dni, blad, utc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            nieudane(q.lastError());
        for (const TOdczyt &o : odczyty) {
            q.bindValue(0, Tekst(o.Konto));
            q.bindValue(1, Tekst(o.Nazwa));
            q.bindValue(2, CzasIso(o.Czas));
            q.bindValue(3, Liczba(o.Saldo));
            q.bindValue(4, Liczba(o.Dni));
            q.bindValue(5, Liczba(o.SekPozostalo));
            q.bindValue(6, Liczba(o.Sek7Dni));
            q.bindValue(7, Liczba(o.Koszt7Dni));
            q.bindValue(8, o.Blad ? Tekst(*o.Blad) : QVariant(QMetaType(QMetaType::QString)));
            q.bindValue(9, o.Czas.toSecsSinceEpoch());
            if (!q.exec())
                nieudane(q.lastError());
        }
        QSqlQuery r(baza);
        if (!r.prepare(QStringLiteral(
                "INSERT OR IGNORE INTO rozmowy (konto, czas, numer, sek, koszt) VALUES (?, ?, ?, ?, ?)")))
            nieudane(r.lastError());
        for (const TRozmowa &p : rozmowy) {
            r.bindValue(0, Tekst(p.Konto));
            r.bindValue(1, Tekst(p.Czas));
            r.bindValue(2, Tekst(p.Numer));
            r.bindValue(3, p.Sek);
            r.bindValue(4, p.Koszt);
            if (!r.exec())
                nieudane(r.lastError());
        }
        if (!baza.commit())
            nieudane(baza.lastError());
        // The rows go into the database file and to the disk now, at the cycle's end, not
        // at the close. A reader elsewhere may keep that from finishing: the close then does.
        QSqlQuery(baza).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    });
}

QVector<TOdczyt> THistoria::Odczyty(const QString &konto, const QDateTime &od)
{
    return Wykonaj([&] {
        QSqlQuery q(Baza());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT nazwa, czas, saldo, dni, sek_pozostalo, sek_7dni, koszt_7dni, blad "
                                 "FROM odczyty WHERE konto = ?%1 ORDER BY utc, id")
                      .arg(od.isValid() ? QStringLiteral(" AND utc >= ?") : QString()));
        q.bindValue(0, konto);
        if (od.isValid())
            q.bindValue(1, od.toSecsSinceEpoch());
        const auto nieudane = [&] {
            if (Uszkodzona(q.lastError()))
                throw EUszkodzona{Opis(q.lastError())};
            Zglos(QCoreApplication::translate("BazaHistorii", "Nie można odczytać historii odczytów"), q.lastError());
        };
        if (!q.exec())
            nieudane();
        QVector<TOdczyt> wynik;
        while (q.next()) {
            TOdczyt o;
            o.Konto = konto;
            o.Nazwa = q.value(0).toString();
            o.Czas = Czas(q.value(1).toString());
            o.Saldo = Liczba(q.value(2));
            o.Dni = Liczba(q.value(3));
            o.SekPozostalo = Liczba(q.value(4));
            o.Sek7Dni = Liczba(q.value(5));
            o.Koszt7Dni = Liczba(q.value(6));
            if (!q.value(7).isNull())
                o.Blad = q.value(7).toString();
            wynik.append(std::move(o));
        }
        // A page found corrupt while stepping ends the rows early.
        if (q.lastError().isValid())
            nieudane();
        return wynik;
    });
}

QVector<TRozmowa> THistoria::Rozmowy(const QString &konto)
{
    return Wykonaj([&] {
        QSqlQuery q(Baza());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT czas, numer, sek, koszt FROM rozmowy WHERE konto = ? ORDER BY czas, id"));
        q.bindValue(0, konto);
        const auto nieudane = [&] {
            if (Uszkodzona(q.lastError()))
                throw EUszkodzona{Opis(q.lastError())};
            Zglos(QCoreApplication::translate("BazaHistorii", "Nie można odczytać archiwum rozmów"), q.lastError());
        };
        if (!q.exec())
            nieudane();
        QVector<TRozmowa> wynik;
        while (q.next())
            wynik.append({konto, q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt()});
        if (q.lastError().isValid())
            nieudane();
        return wynik;
    });
}

void THistoria::UsunRozmowy(const QString &konto)
{
    Wykonaj([&] {
        QSqlQuery q(Baza());
        q.prepare(QStringLiteral("DELETE FROM rozmowy WHERE konto = ?"));
        q.bindValue(0, konto);
        if (q.exec())
            return;
        if (Uszkodzona(q.lastError()))
            throw EUszkodzona{Opis(q.lastError())};
        Zglos(QCoreApplication::translate("BazaHistorii", "Nie można usunąć archiwum rozmów"), q.lastError());
    });
}
