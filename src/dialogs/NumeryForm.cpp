#include "NumeryForm.h"

#include "Kolory.h"
#include "KonfFormSekcja.h"
#include "Nazwany.h"
#include "RaportBledu.h"
#include "WynDataSave.h"
#include "WynLabel.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *Tekst(QWidget *rodzic, const char *nazwa, const QColor &tlo)
{
    auto *m = new QPlainTextEdit(rodzic);
    m->setObjectName(QLatin1String(nazwa));
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setTabChangesFocus(true);
    // A background of its own takes its text colour along, whatever the desktop's palette.
    QPalette p = m->palette();
    p.setColor(QPalette::Base, tlo);
    p.setColor(QPalette::Text, TekstNaTle(tlo));
    m->setPalette(p);
    return m;
}

const QString Pomoc = QStringLiteral("Znaki specjalne:\n"
                                     "\"*\" - oznacza dowolny ciąg znaków\n"
                                     "\"?\" - oznacza jeden dowolny znak\n"
                                     "\";\" na początku linii oznacza komentarz.\n"
                                     "Wszystkie numery należy pisać tak jak występują w billingu "
                                     "(ze znakiem \"+\", kodem kraju, itp).");

} // namespace

TNumeryForm::TNumeryForm(TMaski &maski, QWidget *rodzic)
    : TWynDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      FMaski(maski)
{
    setObjectName(QStringLiteral("NumeryForm"));
    setWindowTitle(QStringLiteral("Lista numerów"));
    resize(425 + 2, 403 + 2); // the client area inside a one-pixel border

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);

    PanelMain = Panel(this, "PanelMain");
    auto *ukladMain = new QVBoxLayout(PanelMain);
    ukladMain->setContentsMargins(0, 0, 0, 0);
    ukladMain->setSpacing(0);

    WynLabel1 = NowaSekcja(PanelMain, QStringLiteral("Maski na numery płatne"));
    WynLabel1->setObjectName(QStringLiteral("WynLabel1"));
    WynLabel1->setFixedHeight(18);
    ukladMain->addWidget(WynLabel1);

    PanelMain2 = Panel(PanelMain, "PanelMain2");
    auto *ukladMain2 = new QVBoxLayout(PanelMain2);
    ukladMain2->setContentsMargins(0, 0, 0, 0);
    ukladMain2->setSpacing(0);
    ukladMain->addWidget(PanelMain2, 1);

    Memo2 = Tekst(PanelMain2, "Memo2", palette().color(QPalette::Button));
    Memo2->setReadOnly(true);
    Memo2->setFocusPolicy(Qt::ClickFocus);
    Memo2->setFixedHeight(73);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setPlainText(Pomoc);
    ukladMain2->addWidget(Memo2);

    mListaMasek = Tekst(PanelMain2, "mListaMasek", QColor(255, 251, 240));
    QFont staloszerokosciowa = font(); // the window's size, a fixed pitch for the columns
    staloszerokosciowa.setFamily(QStringLiteral("Courier New"));
    staloszerokosciowa.setStyleHint(QFont::TypeWriter);
    mListaMasek->setFont(staloszerokosciowa);
    mListaMasek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListaMasek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ukladMain2->addWidget(mListaMasek, 1);

    PanelBtm = Panel(this, "PanelBtm");
    PanelBtm->setFixedHeight(35);
    bbOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), PanelBtm);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry(0, 6, 97, 25);
    bbOK->setDefault(true);
    bbAnuluj = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"),
                               PanelBtm);
    bbAnuluj->setObjectName(QStringLiteral("bbAnuluj"));
    bbAnuluj->setGeometry(0, 6, 97, 25);
    connect(bbOK, &QPushButton::clicked, this, &TNumeryForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TNumeryForm::bbAnulujClick);
    PanelBtm->installEventFilter(this);

    uklad->addWidget(PanelMain, 1);
    uklad->addWidget(PanelBtm);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->AfterCzytajWsz = [this](TWynDataSave &) { PanelBtmResize(); };

    // FormCreate: a line end after every line, so that reading back gives the same lines.
    QString tekst;
    for (const QString &linia : std::as_const(FMaski))
        tekst += linia + u'\n';
    mListaMasek->setPlainText(tekst);
    mListaMasek->setFocus();
}

QStringList TNumeryForm::Linie() const
{
    QStringList linie;
    for (QTextBlock b = mListaMasek->document()->begin(); b.isValid(); b = b.next())
        linie += b.text().split(QChar::LineSeparator);
    if (!linie.isEmpty() && linie.constLast().isEmpty())
        linie.removeLast();
    return linie;
}

void TNumeryForm::bbOKClick()
{
    FMaski = Linie();
    done(Accepted);
}

void TNumeryForm::bbAnulujClick() { done(Rejected); }

void TNumeryForm::PanelBtmResize()
{
    bbAnuluj->move(PanelBtm->width() - bbAnuluj->width(), bbAnuluj->y());
    bbOK->move(bbAnuluj->x() - bbOK->width() - 8, bbOK->y());
}

bool TNumeryForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == PanelBtm && zdarzenie->type() == QEvent::Resize)
        PanelBtmResize();
    return TWynDialog::eventFilter(obiekt, zdarzenie);
}

bool EdytujMaski(QWidget *rodzic, TMaski &maski)
{
    {
        TNumeryForm okno(maski, rodzic);
        if (okno.exec() != QDialog::Accepted)
            return false;
    }
    try {
        ZapiszMaski(maski);
    } catch (const std::exception &e) {
        PokazBlad(e, rodzic);
        return false;
    }
    return true;
}
