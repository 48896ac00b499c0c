// The guide in both languages: the same sections in the same order, and every picture and
// link resolving where the guide lies (the sources, the build, an install).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

namespace {

QString Czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Wszystkie(const QString &tekst, const QString &wzor)
{
    QStringList wynik;
    auto it = QRegularExpression(wzor).globalMatch(tekst);
    while (it.hasNext())
        wynik << it.next().captured(1);
    return wynik;
}

// The anchors of the sections, in order; a section without one counts as "".
QStringList Sekcje(const QString &html)
{
    QStringList sekcje;
    for (const QString &naglowek : Wszystkie(html, QStringLiteral("<h2([^>]*)>")))
        sekcje << QRegularExpression(QStringLiteral("id=\"([^\"]*)\"")).match(naglowek).captured(1);
    return sekcje;
}

// The folders to look in: KESTROVA_PRZEWODNIK (an install's, separated by ':'), else the
// sources' and the build's.
QStringList Katalogi()
{
    const QString zmienna = qEnvironmentVariable("KESTROVA_PRZEWODNIK");
    if (!zmienna.isEmpty())
        return zmienna.split(u':');
    return {QStringLiteral(KESTROVA_DOCS), QStringLiteral(KESTROVA_OBOK_PROGRAMU)};
}

} // namespace

class TestPrzewodnik : public QObject {
    Q_OBJECT

private slots:
    void przewodnik_data()
    {
        QTest::addColumn<QString>("plik");
        for (const QString &katalog : Katalogi())
            for (const char *nazwa : {"czytaj.html", "en/czytaj.html"})
                QTest::newRow(qPrintable(katalog + u'/' + QLatin1String(nazwa)))
                    << QDir(katalog).filePath(QLatin1String(nazwa));
    }

    // Every picture has words for who cannot see it, is there at scale 1, and its 2x
    // variant is there at twice its size; every link inside and beside the guide leads somewhere.
    void przewodnik()
    {
        QFETCH(QString, plik);
        const QString html = Czytaj(plik);
        QVERIFY2(!html.isEmpty(), qPrintable(plik));
        const QDir katalog = QFileInfo(plik).dir();
        const QStringList obrazki = Wszystkie(html, QStringLiteral("(<img [^>]*>)"));
        QVERIFY(obrazki.size() >= 10);
        for (const QString &img : obrazki) {
            QVERIFY2(img.contains(QStringLiteral(" alt=\"")), qPrintable(img));
            const QString src = QRegularExpression(QStringLiteral(" src=\"([^\"]+)\"")).match(img).captured(1);
            const QString srcset = QRegularExpression(QStringLiteral(" srcset=\"([^\"]+) 2x\"")).match(img).captured(1);
            QVERIFY2(!src.isEmpty() && !srcset.isEmpty(), qPrintable(img));
            const QSize jeden = QImageReader(katalog.filePath(src)).size();
            const QSize dwa = QImageReader(katalog.filePath(srcset)).size();
            QVERIFY2(jeden.isValid(), qPrintable(katalog.filePath(src)));
            QVERIFY2(dwa == jeden * 2, qPrintable(QStringLiteral("%1: %2x%3 beside %4x%5")
                                                      .arg(srcset)
                                                      .arg(dwa.width())
                                                      .arg(dwa.height())
                                                      .arg(jeden.width())
                                                      .arg(jeden.height())));
        }
        const QStringList kotwice = Wszystkie(html, QStringLiteral(" id=\"([^\"]+)\""));
        for (const QString &cel : Wszystkie(html, QStringLiteral(" href=\"([^\"]+)\""))) {
            if (cel.startsWith(u'#'))
                QVERIFY2(kotwice.contains(cel.mid(1)), qPrintable(cel));
            else if (QUrl(cel).isRelative())
                QVERIFY2(QFileInfo::exists(katalog.filePath(cel)), qPrintable(cel));
        }
    }

    // The two languages have the same sections, in the same order, each with its anchor.
    void wParze_data()
    {
        QTest::addColumn<QString>("katalog");
        for (const QString &katalog : Katalogi())
            QTest::newRow(qPrintable(katalog)) << katalog;
    }

    void wParze()
    {
        QFETCH(QString, katalog);
        const QStringList polskie = Sekcje(Czytaj(QDir(katalog).filePath(QStringLiteral("czytaj.html"))));
        const QStringList angielskie = Sekcje(Czytaj(QDir(katalog).filePath(QStringLiteral("en/czytaj.html"))));
        QVERIFY(polskie.size() >= 15);
        QVERIFY2(!polskie.contains(QString()), qPrintable(polskie.join(u',')));
        QCOMPARE(angielskie, polskie);
    }
};

QTEST_GUILESS_MAIN(TestPrzewodnik)
#include "tst_przewodnik.moc"
