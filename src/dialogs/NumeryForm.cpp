#include "dialogs/NumeryForm.h"

#include "components/Czcionki.h"
#include "components/Kolory.h"
#include "components/Nazwany.h"
#include "components/RaportBledu.h"
#include "components/WynDataSave.h"
#include "components/WynLabel.h"
#include "dialogs/KonfFormSekcja.h"
#include "model/ini/Cp1250.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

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

// The height that shows every line of a text area as it is laid out at its present
// width: the lines below the top margin, and the margin and one pixel below them, as
// the text area counts them before it offers to scroll.
int WysokoscCalosci(const QPlainTextEdit *memo)
{
    const QTextDocument *dokument = memo->document();
    int wysokosc = 0;
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        wysokosc += int(dokument->documentLayout()->blockBoundingRect(b).height());
    return wysokosc + 2 * int(std::ceil(dokument->documentMargin())) + 1;
}

} // namespace

TNumeryForm::TNumeryForm(TMaski &maski, QWidget *rodzic)
    : TWynDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      FMaski(maski)
{
    setObjectName(QStringLiteral("NumeryForm"));
    setWindowTitle(tr("Lista numerów"));
    resize(425 + 2, 403 + 2); // the client area inside a one-pixel border

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);

    PanelMain = Panel(this, "PanelMain");
    auto *ukladMain = new QVBoxLayout(PanelMain);
    ukladMain->setContentsMargins(0, 0, 0, 0);
    ukladMain->setSpacing(0);

    WynLabel1 = NowaSekcja(PanelMain, tr("Maski na numery płatne"));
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
    Memo2->setAccessibleName(tr("Znaki specjalne"));
    Memo2->setFocusPolicy(Qt::ClickFocus);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The last help line is wider than the window: it wraps, and the help grows to show
    // all of it when the window is first shown.
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setFixedHeight(73);
    Memo2->setPlainText(tr("Znaki specjalne:\n"
                           "\"*\" - oznacza dowolny ciąg znaków\n"
                           "\"?\" - oznacza jeden dowolny znak\n"
                           "\";\" na początku linii oznacza komentarz.\n"
                           "Wszystkie numery należy pisać tak jak występują w billingu "
                           "(ze znakiem \"+\", kodem kraju, itp)."));
    ukladMain2->addWidget(Memo2);

    mListaMasek = Tekst(PanelMain2, "mListaMasek", QColor(255, 251, 240));
    QFont staloszerokosciowa = font(); // the window's size, a fixed pitch for the columns
    staloszerokosciowa.setFamily(CourierNew);
    staloszerokosciowa.setStyleHint(QFont::TypeWriter);
    mListaMasek->setFont(staloszerokosciowa);
    mListaMasek->setAccessibleName(WynLabel1->text());
    mListaMasek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListaMasek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ukladMain2->addWidget(mListaMasek, 1);

    PanelBtm = Panel(this, "PanelBtm");
    PanelBtm->setFixedHeight(35);
    bbOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), PanelBtm);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry(0, 6, 97, 25);
    bbOK->setDefault(true);
    bbAnuluj = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Anuluj"), PanelBtm);
    bbAnuluj->setObjectName(QStringLiteral("bbAnuluj"));
    bbAnuluj->setGeometry(0, 6, 97, 25);
    connect(bbOK, &QPushButton::clicked, this, &TNumeryForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TNumeryForm::bbAnulujClick);
    PanelBtm->installEventFilter(this);

    uklad->addWidget(PanelMain, 1);
    uklad->addWidget(PanelBtm);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->UstawAfterCzytajWsz([this](TWynDataSave &) { PanelBtmResize(); });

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

QString TNumeryForm::BladKodowania(const QStringList &linie)
{
    for (qsizetype nr = 0; nr < linie.size(); ++nr) {
        const QString &linia = linie[nr];
        const qsizetype i = ZnakSpozaCp1250(linia);
        if (i < 0)
            continue;
        const bool para = linia[i].isHighSurrogate() && i + 1 < linia.size() && linia[i + 1].isLowSurrogate();
        const char32_t kod = para ? QChar::surrogateToUcs4(linia[i], linia[i + 1]) : linia[i].unicode();
        return tr("Linia %1 zawiera znak \"%2\" (U+%3), którego nie można zapisać w pliku NrLista.kes: "
                  "zmieniłby się w \"?\", który w masce oznacza jeden dowolny znak.")
            .arg(nr + 1)
            .arg(linia.mid(i, para ? 2 : 1))
            .arg(QString::number(kod, 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

void TNumeryForm::bbOKClick()
{
    const QStringList linie = Linie();
    const QString blad = BladKodowania(linie);
    if (!blad.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), blad);
        mListaMasek->setFocus();
        return;
    }
    FMaski = linie;
    done(Accepted);
}

void TNumeryForm::PanelBtmResize()
{
    bbAnuluj->move(PanelBtm->width() - bbAnuluj->width(), bbAnuluj->y());
    bbOK->move(bbAnuluj->x() - bbOK->width() - 8, bbOK->y());
}

void TNumeryForm::ZamknijPytajac()
{
    if (Linie() == FMaski) {
        bbAnulujClick();
        return;
    }
    QMessageBox pytanie(QMessageBox::Question, windowTitle(), tr("Zapisać zmiany w liście numerów?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    pytanie.button(QMessageBox::Yes)->setText(tr("Tak"));
    pytanie.button(QMessageBox::No)->setText(tr("Nie"));
    pytanie.button(QMessageBox::Cancel)->setText(tr("Anuluj"));
    pytanie.setDefaultButton(QMessageBox::Yes);
    pytanie.setEscapeButton(QMessageBox::Cancel);
    switch (pytanie.exec()) {
    case QMessageBox::Yes:
        bbOKClick();
        break;
    case QMessageBox::No:
        bbAnulujClick();
        break;
    default:
        break;
    }
}

void TNumeryForm::showEvent(QShowEvent *e)
{
    TWynDialog::showEvent(e);
    // The children have their sizes by now, so the help is laid out at its width.
    Memo2->setFixedHeight(qMax(73, WysokoscCalosci(Memo2)));
}

// Escape, not reject(): a system shutdown ends the dialog through reject() and must not
// be held up by a question.
void TNumeryForm::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        ZamknijPytajac();
        return;
    }
    TWynDialog::keyPressEvent(e);
}

void TNumeryForm::closeEvent(QCloseEvent *e)
{
    // Only the window system's close (the close box) asks; the dialog's own endings pass.
    if (e->spontaneous()) {
        e->ignore();
        ZamknijPytajac();
        return;
    }
    TWynDialog::closeEvent(e);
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
