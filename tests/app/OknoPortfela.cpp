// The window on the data directory of KESTROVA_DIR, for the tests that kill it during
// a move of the passwords. It opens the configuration dialog, sets the keyring box as
// its argument says ("1" or "0") and the read attempts to 4, writes "KONF" on standard
// output and presses OK once a line comes on standard input; "OK" follows when the
// dialog's work is done. Then it waits to be killed.
#include "app/MainForm.h"
#include "dialogs/KonfForm.h"

#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void Napisz(const char *linia)
{
    std::puts(linia);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool portfel = argc > 1 && qstrcmp(argv[1], "1") == 0;
    TMainForm okno;
    okno.show();
    QTimer::singleShot(0, &okno, [&okno, portfel] {
        PoOtwarciu<TKonfForm>([portfel](TKonfForm &f) {
            Kontrolka<QCheckBox>(f, "cbPortfel")->setChecked(portfel);
            Kontrolka<QLineEdit>(f, "eIleProbCzyt")->setText(QStringLiteral("4"));
            Napisz("KONF");
            // The test holds the keyring, or not, before the move begins.
            std::getchar();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(okno, "Konfiguracja1")->trigger();
        Napisz("OK");
    });
    return QApplication::exec();
}
