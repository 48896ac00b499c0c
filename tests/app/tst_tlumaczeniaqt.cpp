/*
 * Installs the Polish texts for Qt's own widgets and checks a sample from an edit field's menu and
 * a standard button.
 */
#include "model/TlumaczeniaQt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

// The toolkit's own texts that a user meets: the edit fields' context menu and the standard buttons.
class TestTlumaczeniaQt : public QObject {
    Q_OBJECT
private slots:
    void polskieTekstyNarzedzi()
    {
        // Must come before the menu is created, as its texts are translated at that moment.
        QVERIFY(ZainstalujTlumaczeniaQt(*QCoreApplication::instance()));
        QLineEdit pole;
        // The caller owns the menu Qt returns.
        std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
        QStringList teksty;
        // Cuts off the shortcut after the tab: "&Cofnij\tCtrl+Z" gives "&Cofnij".
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                teksty << a->text().section(u'\t', 0, 0);
        QVERIFY2(teksty.contains(u"&Cofnij"_qs), qPrintable(teksty.join(u", "_qs)));
        QVERIFY2(!teksty.contains(u"&Undo"_qs), qPrintable(teksty.join(u", "_qs)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Anuluj"_qs);
    }
};

QTEST_MAIN(TestTlumaczeniaQt)
#include "tst_tlumaczeniaqt.moc"
