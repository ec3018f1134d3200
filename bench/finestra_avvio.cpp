// The program's start window ("VERIFICA DATI AGENZIA") built directly in Qt
// Widgets, with nothing of the program linked: the same caption and size,
// the same widgets where the program puts them (a scroll area holding the
// page, group boxes for the frames, locked line edits, buttons, labels, the
// agency's logo from the program folder), the same fonts and style, and the
// texts the program shows on the benchmark's archive. What the program takes
// beyond this to map its start window is the program's own work.
//
//   finestra_avvio PROGRAM/FOLDER/
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>

#include <pwd.h>
#include <unistd.h>

namespace {

// Builds a caption as a plain-text QLabel owned by `in`, so text such as "<" is shown literally
// and never read as markup. The height defaults to 19 for the 8-point captions, and callers with
// bigger fonts pass their own. The label is returned so that a call can chain setFont or
// setAlignment.
QLabel* etichetta(QWidget* in, const QString& testo, int x, int y, int w, int h = 19) {
    auto* l = new QLabel(testo, in);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, h);
    return l;
}

// The box is read-only and takes focus only when clicked, never by Tab. Vertical centring is
// always added, so callers choose only the horizontal side; the amount boxes pass Qt::AlignRight.
QLineEdit* casella(QWidget* in, const QString& testo, int x, int y, int w, int h,
                   Qt::Alignment a = Qt::AlignLeft) {
    auto* e = new QLineEdit(testo, in);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setAlignment(a | Qt::AlignVCenter);
    e->setGeometry(x, y, w, h);
    return e;
}

// Widgets placed inside the group box take coordinates relative to the box. That is why each row
// in the frame loops starts at x 12 rather than at the page position.
QGroupBox* riquadro(QWidget* in, const QString& titolo, int x, int y, int w, int h) {
    auto* g = new QGroupBox(titolo, in);
    g->setGeometry(x, y, w, h);
    return g;
}

// Auto-default is turned off, so the button never becomes the default when it gets focus. The word
// it stands for is shown only as a tooltip and as a separate label beside it.
void pulsante(QWidget* in, const QString& testo, const QString& suggerimento, int x, int y, int w,
              int h) {
    auto* b = new QPushButton(testo, in);
    b->setAutoDefault(false);
    b->setToolTip(suggerimento);
    b->setGeometry(x, y, w, h);
}

// The SansSerif style hint lets Qt fall back to another sans-serif family on a system that has no
// Arial.
QFont carattere(int punti, bool grassetto) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The folder is joined to file names as it stands, so it must end with a separator: "/opt/ga/"
    // gives "/opt/ga/ICONA.BMP". With no argument the string is empty, the logo is looked up in
    // the working directory, and the path box stays blank.
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The page and the window have the same fixed size and the frame is removed, so the viewport
    // matches the page and no scroll bars appear.
    QScrollArea finestra;
    finestra.setWindowTitle(QStringLiteral("VERIFICA DATI AGENZIA"));
    finestra.setFont(carattere(8, false));
    finestra.setFrameShape(QFrame::NoFrame);
    finestra.setBackgroundRole(QPalette::Window);
    auto* p = new QWidget;
    p->setFixedSize(1143, 560);
    // The scroll area takes ownership of the page, and the page in turn owns every widget created
    // with it as parent.
    finestra.setWidget(p);
    finestra.setFixedSize(1143, 560);

    auto* logo = new QLabel(p);
    // A file that cannot be loaded gives a null pixmap, and the label then shows nothing. A loaded
    // bitmap is stretched to 120×90.
    logo->setPixmap(QPixmap(cartella + QStringLiteral("ICONA.BMP")));
    logo->setScaledContents(true);
    logo->setGeometry(16, 12, 120, 90);
    etichetta(p, QStringLiteral("AGENZIA DEL SOLE"), 152, 14, 560, 30)
        ->setFont(carattere(16, true));
    etichetta(p, QStringLiteral("ANNO DI GESTIONE %1").arg(QDate::currentDate().year()), 152, 52,
              300, 20)
        ->setFont(carattere(8, true));
    etichetta(p, QStringLiteral("VERIFICA DATI AGENZIA"), 760, 18, 360)
        ->setFont(carattere(12, false));
    etichetta(p, QStringLiteral("Vers. 07_O1/11"), 1000, 530, 130)
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    etichetta(p, QStringLiteral("UTENTE"), 152, 84, 70);
    // getpwuid can return null, and the user label is then left empty.
    const passwd* utente = getpwuid(getuid());
    etichetta(p, QString::fromLocal8Bit(utente ? utente->pw_name : "").toUpper(), 222, 84, 200, 20)
        ->setFont(carattere(8, true));
    etichetta(p, QStringLiteral("PERCORSO"), 440, 84, 80);
    casella(p, cartella, 520, 80, 600, 24);

    QGroupBox* f1 = riquadro(p, QStringLiteral("ANAGRAFICA"), 16, 120, 540, 312);
    const char* nomi1[] = {"AGENZIA",     "VIA",          "CITTA'",        "TELEFONO",
                           "PARTITA IVA", "RESPONSABILE", "TEL. RESPONS.", "EMAIL"};
    const char* valori1[] = {"AGENZIA DEL SOLE", "VIA DEL MARE 1", "33054  LIGNANO",
                             "0431 1234",        "01234567890",    "MARIO ROSSI",
                             "333 1234567",      "info@sole.it"};
    for (int i = 0; i < 8; ++i) {
        // Each row steps down 34 px. The label sits 4 px below its 26-px box so that the two texts
        // line up; in row 2 the label is at y 98 and the box at y 94.
        etichetta(f1, QString::fromLatin1(nomi1[i]), 12, 30 + i * 34, 124);
        casella(f1, QString::fromLatin1(valori1[i]), 140, 26 + i * 34, 384, 26);
    }

    QGroupBox* f2 = riquadro(p, QStringLiteral("CONTABILITA'"), 572, 120, 276, 244);
    const char* nomi2[] = {"DIRITTI AGENZIA",  "PERCENT. BRENOSA",  "PERCENT. IVA",
                           "DEPOSITO CAUZIO.", "DEPOS. PUL. FINAL", "PERCENT.  CAUZIONE "};
    const char* valori2[] = {"100,00", "10", "22", "200,00", "50,00", "30"};
    for (int i = 0; i < 6; ++i) {
        etichetta(f2, QString::fromLatin1(nomi2[i]), 12, 30 + i * 34, 150);
        casella(f2, QString::fromLatin1(valori2[i]), 164, 26 + i * 34, 100, 26, Qt::AlignRight);
    }

    QGroupBox* f3 = riquadro(p, QStringLiteral("CONTO CORRENTE"), 864, 120, 264, 312);
    const char* nomi3[] = {"NUMERO CONT. CORR,", "DENOMINAZIONE BANCA", "INTESTATARIO ", "IBAN",
                           "CITTA'"};
    const char* valori3[] = {"000100037", "BANCA DI ROMA", "AGENZIA 1",
                             "IT60X0542811101000000007919", "ROMA"};
    for (int i = 0; i < 5; ++i) {
        // Here the label sits above its box rather than beside it: the label is at 24 + 56·i and
        // the box 20 px lower, so each pair takes 56 px.
        etichetta(f3, QString::fromLatin1(nomi3[i]), 12, 24 + i * 56, 240);
        casella(f3, QString::fromLatin1(valori3[i]), 12, 44 + i * 56, 240, 26);
    }

    QGroupBox* cartella_dati = riquadro(p, QStringLiteral("CARTELLA DATI"), 572, 372, 276, 60);
    pulsante(cartella_dati, QStringLiteral("..."), QStringLiteral("SCEGLI CARTELLA DATI"), 12, 22,
             40, 30);
    etichetta(cartella_dati, QStringLiteral("SCEGLI CARTELLA DATI"), 62, 28, 200);

    // The three bottom buttons are 56 px wide. Each caption starts 8 px to the right of its button
    // and 12 px lower, level with the button's middle.
    pulsante(p, QStringLiteral(">>"), QStringLiteral("AVANTI"), 16, 456, 56, 44);
    etichetta(p, QStringLiteral("AVANTI"), 80, 468, 100);
    pulsante(p, QStringLiteral("..."), QStringLiteral("PERSONALIZZA"), 200, 456, 56, 44);
    etichetta(p, QStringLiteral("PERSONALIZZA"), 264, 468, 120);
    pulsante(p, QStringLiteral("X"), QStringLiteral("ESCI"), 420, 456, 56, 44);
    etichetta(p, QStringLiteral("ESCI"), 484, 468, 80);

    finestra.show();
    // exec runs the event loop. It returns when the last window is closed, and its result becomes
    // the exit code.
    return qapp.exec();
}
