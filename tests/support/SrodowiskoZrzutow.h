#pragma once

#include "components/Czcionki.h"
#include "support/PaletaCiemna.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

// What every picture tool sets up, once its QApplication exists: the output folder
// from its command line, a throwaway KESTROVA_DIR for the files the windows write
// (unless one is given), Polish regional settings and the layout's fonts. A second
// argument "--ciemny" pictures the windows in a dark Fusion palette.
class TSrodowiskoZrzutow {
public:
    TSrodowiskoZrzutow(int argc, char **argv)
    {
        if (argc < 2) {
            std::fprintf(stderr, "uzycie: %s <katalog>\n", argv[0]);
            return;
        }
        FCel = QDir(QString::fromLocal8Bit(argv[1]));
        FGotowe = true;
        if (qEnvironmentVariableIsEmpty("KESTROVA_DIR"))
            qputenv("KESTROVA_DIR", FKatalog.path().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ZarejestrujCzcionki();
        QApplication::setFont(Czcionka(Tahoma, 8));
        if (argc > 2 && QByteArray(argv[2]) == "--ciemny") {
            QApplication::setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(PaletaCiemna());
        }
    }

    bool Gotowe() const { return FGotowe; }
    const QDir &Cel() const { return FCel; }

private:
    QTemporaryDir FKatalog;
    QDir FCel;
    bool FGotowe = false;
};
