// The clerk's keys on the real windows: where the first key lands, which
// box Tab reaches, what Enter on a list or a question does, and what the
// previous record leaves on screen.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "finestre.h"
#include "platform/control.h"
#include "platform/form.h"
#include "support/righe.h"

namespace {

// Shows the form from inside the app's run call, then makes its window active and waits for it, so
// the keys sent next reach that window. The ASSERTs leave only this helper on failure; callers
// that must stop check for a fatal failure afterwards, as the case loop does.
void apri(gui_test::Finestre& f, const char* form) {
    f.app().run([&] { f.app().form(form)->show(); });
    QWidget* w = f.finestra(form);
    ASSERT_NE(w, nullptr) << form;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << form;
}

// Matches the widget holding the keyboard against the widget of each of the form's controls and
// returns that control's name. It returns an empty string when nothing has focus or the focus is
// in another window, which is how a case expects a closed form.
std::string fuoco(gui_test::Finestre& f, const char* form) {
    QWidget* w = QApplication::focusWidget();
    for (plat::Control* c : f.app().form(form)->controls())
        if (w && f.desktop().widget(*c) == w) return c->name();
    return "";
}

// Both send to whatever holds the focus at the moment of the call, so they depend on the focus the
// previous step left.
void tasto(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
void scrivi(const char* testo) { QTest::keyClicks(QApplication::focusWidget(), testo); }
void a(gui_test::Finestre& f, const char* form, const char* control) {
    // Moves the focus straight to the control without any key, so the step being tested starts
    // from a known box.
    f.widget(form, control)->setFocus(Qt::OtherFocusReason);
}
// A button pressed from the keyboard: the focus on it, then Enter.
void premi(gui_test::Finestre& f, const char* form, const char* control) {
    a(f, form, control);
    tasto(Qt::Key_Return);
}

// Rossi is owner 0001 with relation PROVV. The other helpers reuse this row so his record is the
// same in every case.
std::string riga_rossi() {
    return ga::test::riga_proprietario({{ga::proprietario::nome, "ROSSI MARIO"},
                                        {ga::proprietario::citta, "ROMA"},
                                        {ga::proprietario::codice, "0001"},
                                        {ga::proprietario::rapporto, "PROVV"},
                                        {ga::proprietario::email, "r@x.it"}});
}

// Owners 0001 Rossi and 0002 Verdi (CONTR), written before the window opens. The browse cases rely
// on this order: scrolling the bar to 1 shows Rossi and to 2 shows Verdi.
void due_proprietari(gui_test::Finestre& f) {
    f.banco().prepara_dati();
    f.banco().scrivi(
        f.banco().cartella_dati() + "proprietari.IND",
        {riga_rossi(), ga::test::riga_proprietario({{ga::proprietario::nome, "VERDI LUCA"},
                                                    {ga::proprietario::codice, "0002"},
                                                    {ga::proprietario::rapporto, "CONTR"}})});
    apri(f, "PROPRIETARI");
}

// A single client, 0001 BIANCHI ANNA. Browsing cannot move past her, and the delete case expects
// the clients file to be empty once she is gone.
void un_cliente(gui_test::Finestre& f) {
    f.banco().prepara_dati();
    f.banco().scrivi(f.app().s.percorso_clienti,
                     {ga::test::riga_cliente({{ga::cliente::codice, "0001"},
                                              {ga::cliente::nome, "BIANCHI ANNA"},
                                              {ga::cliente::email, "b@x.it"}})});
    apri(f, "insnomi");
}

// The booking page with Rossi's apartment chosen and Bianchi found by her
// name: its free periods listed.
void prenotazione_aperta(gui_test::Finestre& f) {
    // Owner 0001 owns apartment 0001, a two-bed MON on street 0001. The apartment has two
    // consecutive free (LIB) periods at different prices, and Bianchi is the only client.
    ga::App& app = f.app();
    ga::test::Banco& b = f.banco();
    b.prepara_dati();
    b.scrivi(b.cartella_dati() + "proprietari.IND", {riga_rossi()});
    b.scrivi(b.cartella_dati() + "Vie.dat",
             {ga::test::riga_via({{ga::vie::codice, "0001"}, {ga::vie::nome, "VIA A"}})});
    b.scrivi(b.cartella_dati() + "appartamenti.ind",
             {ga::test::riga_appartamento({{ga::appartamento::codice_proprietario, "0001"},
                                           {ga::appartamento::codice_via, "0001"},
                                           {ga::appartamento::tipo, "MON"},
                                           {ga::appartamento::posti_letto, "2"},
                                           {ga::appartamento::codice, "0001"}})});
    b.scrivi(app.s.percorso_periodi, {ga::test::riga_periodo({{ga::periodo::codice, "0001"},
                                                              {ga::periodo::dal, "06/06/2026"},
                                                              {ga::periodo::al, "20/06/2026"},
                                                              {ga::periodo::prezzo, "1.200,00"},
                                                              {ga::periodo::stato, "LIB"}}),
                                      ga::test::riga_periodo({{ga::periodo::codice, "0001"},
                                                              {ga::periodo::dal, "20/06/2026"},
                                                              {ga::periodo::al, "04/07/2026"},
                                                              {ga::periodo::prezzo, "1.500,00"},
                                                              {ga::periodo::stato, "LIB"}})});
    b.scrivi(app.s.percorso_clienti,
             {ga::test::riga_cliente({{ga::cliente::codice, "0001"},
                                      {ga::cliente::nome, "BIANCHI ANNA"},
                                      {ga::cliente::codice_fiscale, "RSSMRA85T10A562S"}})});
    // The steps after opening use app calls rather than keys, so only what each case does next is
    // tested with the keyboard: the first apartment is picked, "bianchi" is typed into the name
    // search and left, then CONFERMA is clicked.
    apri(f, "prenotazione");
    app.pick(app.campo("prenotazione", "Combo1"), 0);
    app.type(app.campo("prenotazione", "Text8"), "bianchi");
    app.leave(app.campo("prenotazione", "Text8"));
    app.click(app.campo("prenotazione", "CONFERMA"));
}

// Tab until the focus is in `control` (or has gone round the page).
void fino_a(gui_test::Finestre& f, const char* form, const char* control) {
    // The limit of 40 Tabs ends the loop when the control is never reached. The ASSERT then
    // reports the control the focus ended on instead of hanging.
    for (int i = 0; i < 40 && fuoco(f, form) != control; ++i) tasto(Qt::Key_Tab);
    ASSERT_EQ(fuoco(f, form), control);
}

// Each case starts from a fresh set of windows, sends its keys, then has its final focus and its
// optional checks compared.
struct Caso {
    const char* nome;
    const char* form;  // where the focus is looked for
    std::function<void(gui_test::Finestre&)> tasti;
    // An empty string here means the focus is expected outside the form, for example after the
    // form has closed.
    const char* fuoco;  // the control the keyboard is in afterwards
    // Left null for cases where the final focus is the only thing checked; the loop calls it only
    // when it is set.
    std::function<void(gui_test::Finestre&)> verifica = nullptr;
};

TEST(Mani, TheKeysLandWhereTheClerkMeans) {
    // Set for each case inside the loop below. The lambdas capture it by reference, so they always
    // use the current case's app and must not run outside the loop.
    ga::App* app = nullptr;
    auto testo = [&](const char* form, const char* box) { return app->testo(form, box); };
    const Caso casi[] = {
        {"the bank form opens on the bank's name, for each owner", "COORDBANCA",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             premi(f, "PROPRIETARI", "VediForn");
             // The bank form is opened first for owner 1 and then, after USCITA, for owner 2. The
             // check that Text2 shows 0002 proves that the second opening follows the owner on
             // screen.
             app->scroll(app->campo("PROPRIETARI", "HScroll1"), 1);
             premi(f, "PROPRIETARI", "iconbanc");
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("COORDBANCA"));
             premi(f, "COORDBANCA", "USCITA");
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("PROPRIETARI"));
             app->scroll(app->campo("PROPRIETARI", "HScroll1"), 2);
             premi(f, "PROPRIETARI", "iconbanc");
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("COORDBANCA"));
             // The typed text goes wherever the focus landed when the form opened, so finding it
             // in Text14 proves that the bank's name box takes the first key.
             scrivi("banca0001");
         },
         "Text14",
         [&](gui_test::Finestre&) {
             EXPECT_EQ(testo("COORDBANCA", "Text14"), "banca0001");
             EXPECT_EQ(testo("COORDBANCA", "Text2"), "0002");
         }},
        {"the owners' towns of a shared code take the keys", "PROPRIETARI",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             premi(f, "PROPRIETARI", "nuovo");
             a(f, "PROPRIETARI", "Text9");
             // 00013 is the postal code that several towns share, so Tab leads into the town list
             // instead of the next box. Down and Enter choose the town the checks expect, FONTE
             // NUOVA in RM, and send the focus on to Text6.
             scrivi("00013");
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "PROPRIETARI"), "List1");
             tasto(Qt::Key_Down);
             tasto(Qt::Key_Return);
         },
         "Text6",
         [&](gui_test::Finestre&) {
             EXPECT_EQ(testo("PROPRIETARI", "Text4"), "FONTE NUOVA");
             EXPECT_EQ(testo("PROPRIETARI", "Text10"), "RM");
         }},
        {"the clients' towns of a shared code take the keys", "insnomi",
         [&](gui_test::Finestre& f) {
             un_cliente(f);
             // The same town list on the client form, reached from its own postal code box Text3.
             // After the town is chosen the focus goes on to Text5.
             premi(f, "insnomi", "NUOVOINS");
             a(f, "insnomi", "Text3");
             scrivi("00013");
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "insnomi"), "List1");
             tasto(Qt::Key_Down);
             tasto(Qt::Key_Return);
         },
         "Text5",
         [&](gui_test::Finestre&) { EXPECT_EQ(testo("insnomi", "Text4"), "FONTE NUOVA"); }},
        {"MODIFICA starts on the client's name, and SALVA follows the e-mail", "insnomi",
         [&](gui_test::Finestre& f) {
             un_cliente(f);
             // Without a client chosen, MODICLI first sends the focus to the client combo. Only
             // after a client is picked does a second MODICLI move to the name, Text1.
             premi(f, "insnomi", "MODICLI");
             ASSERT_EQ(fuoco(f, "insnomi"), "Combo1");
             app->pick(app->campo("insnomi", "Combo1"), 0);
             premi(f, "insnomi", "MODICLI");
             ASSERT_EQ(fuoco(f, "insnomi"), "Text1");
             a(f, "insnomi", "Text11");
             tasto(Qt::Key_Tab);
         },
         "SALVACLI"},
        {"MODIFICA starts on the owner's name; the relation is one stop, then SALVA", "PROPRIETARI",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             premi(f, "PROPRIETARI", "VediForn");
             app->scroll(app->campo("PROPRIETARI", "HScroll1"), 2);
             premi(f, "PROPRIETARI", "MODIFICA");
             ASSERT_EQ(fuoco(f, "PROPRIETARI"), "Text2");
             a(f, "PROPRIETARI", "Text11");
             // Verdi's relation is CONTR, and Tab from the e-mail lands on Option2, the ticked
             // button. Up moves within the group and ticks Option1. The final Tab leaves the whole
             // group for SalvaForn, so the group is one Tab stop.
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "PROPRIETARI"), "Option2") << "the relation chosen";
             tasto(Qt::Key_Up);
             ASSERT_EQ(fuoco(f, "PROPRIETARI"), "Option1") << "the arrows move in the group";
             EXPECT_EQ(app->campo("PROPRIETARI", "Option1").value(), 1);
             tasto(Qt::Key_Tab);
         },
         "SalvaForn"},
        {"the free periods are a Tab stop, and Space chooses one", "prenotazione",
         [&](gui_test::Finestre& f) {
             prenotazione_aperta(f);
             ASSERT_TRUE(app->campo("prenotazione", "List1").visible());
             // Backtab and then Tab return to the list only if it is a stop in the Tab chain. Two
             // Downs and Space end on index 1, the second free period.
             f.widget("prenotazione", "List1")->setFocus(Qt::OtherFocusReason);
             tasto(Qt::Key_Backtab);
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "prenotazione"), "List1");
             tasto(Qt::Key_Down);
             tasto(Qt::Key_Down);
             tasto(Qt::Key_Space);
         },
         "List1",
         [&](gui_test::Finestre&) {
             EXPECT_EQ(app->campo("prenotazione", "List1").list_index(), 1);
             EXPECT_EQ(testo("prenotazione", "Text28"), "2");
         }},
        {"Down on the last button stays there, and Up on the first", "utilita",
         [&](gui_test::Finestre& f) {
             f.banco().prepara_dati();
             apri(f, "utilita");
             a(f, "utilita", "Command1");
             // Eight presses are more than the page has buttons, so the focus stops at the edge
             // instead of wrapping to the other end.
             for (int i = 0; i < 8; ++i) tasto(Qt::Key_Down);
             ASSERT_EQ(fuoco(f, "utilita"), "Command3") << "USCITA, the last";
             for (int i = 0; i < 8; ++i) tasto(Qt::Key_Up);
         },
         "Command1"},
        {"the card opened for an owner not yet saved has no code, neither his nor the one before",
         "appartament",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             // On opening, PROPRIETARI holds the focus on NUOVO, so Enter starts a new owner and
             // the name box takes the typing.
             tasto(Qt::Key_Return);  // NUOVO
             scrivi("neri paolo");
             a(f, "PROPRIETARI", "Option1");
             tasto(Qt::Key_Space);  // saved as 0003, and handed to the card
             // Gialli is typed but never saved. The card opened for him must show neither his code
             // nor 0003, the one just given to Neri, and must refuse to start a card.
             premi(f, "PROPRIETARI", "nuovo");
             scrivi("gialli ugo");
             premi(f, "PROPRIETARI", "insappa");
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("appartament"));
         },
         "Combo1",
         [&](gui_test::Finestre& f) {
             EXPECT_EQ(testo("appartament", "Text1"), "");
             EXPECT_TRUE(app->campo("appartament", "Text2").locked()) << "no card for him";
             EXPECT_EQ(f.banco().messaggi().texts(),
                       std::vector<std::string>{" QUESTO PROPRIETARIO NON E' STATO INSERITO "});
         }},
        {"the card opened from the menu after an owner was saved names no owner, and adds nothing",
         "appartament",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             tasto(Qt::Key_Return);  // NUOVO
             scrivi("bianchi ugo");
             a(f, "PROPRIETARI", "Option1");
             tasto(Qt::Key_Space);  // saved as 0003, and handed to the card
             premi(f, "PROPRIETARI", "USCITA");
             // The first menu entry is chosen by setting List2's index inside the app's run call.
             // That opens the card without any owner selected, so AGGIUNGI answers with the
             // message and begins nothing.
             app->run([&] { app->campo("MENU", "List2").set_list_index(0); });
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("appartament"));
             gui_test::clic(f.widget("appartament", "AGGIUNGI"));
         },
         "AGGIUNGI",
         [&](gui_test::Finestre& f) {
             EXPECT_EQ(testo("appartament", "Text1"), "");
             EXPECT_TRUE(app->campo("appartament", "Text2").locked()) << "no card begun";
             EXPECT_EQ(f.banco().messaggi().texts(),
                       std::vector<std::string>{"SCEGLIERE IL PROPRIETARIO DELL'APPARTAMENTO"});
         }},
        {"the card opened for a browsed owner is his, and saves an apartment with the keys",
         "appartament",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             premi(f, "PROPRIETARI", "VediForn");
             app->scroll(app->campo("PROPRIETARI", "HScroll1"), 2);
             premi(f, "PROPRIETARI", "insappa");
             QTRY_COMPARE(QApplication::activeWindow(), f.finestra("appartament"));
             // The type is ticked with Space; the periodicity chosen saves the card.
             for (const char* v : {"12", "via a", "4", " ", "si", "1", "no", "terra", "2", ""}) {
                 scrivi(v);
                 tasto(Qt::Key_Tab);
             }
             tasto(Qt::Key_Down);
             tasto(Qt::Key_Return);
         },
         "Combo2",
         [&](gui_test::Finestre& f) {
             EXPECT_EQ(f.banco().leggi(app->s.percorso_appartamenti),
                       std::vector<std::string>{"0002*0001*4*MON*SI*1*NO*TERRA*2*ESTIVO***0012"});
         }},
        {"a client deleted leaves none of his boxes, nor his towns", "insnomi",
         [&](gui_test::Finestre& f) {
             un_cliente(f);
             premi(f, "insnomi", "MODICLI");
             app->pick(app->campo("insnomi", "Combo1"), 0);
             // The postal code is typed after the client is loaded so that the town list is also
             // on screen. The checks then prove that deleting the client hides the list too.
             a(f, "insnomi", "Text3");
             scrivi("00013");
             tasto(Qt::Key_Tab);
             ASSERT_TRUE(app->campo("insnomi", "List1").visible());
             // The answer is queued before CESTO, so the confirmation CESTO asks is answered Yes
             // without any key.
             f.banco().messaggi().answer(plat::Answer::Yes);
             premi(f, "insnomi", "CESTO");
         },
         "CESTO",
         [&](gui_test::Finestre& f) {
             for (const char* box : {"Text10", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                     "Text7", "Text11"})
                 EXPECT_EQ(testo("insnomi", box), "") << box;
             EXPECT_FALSE(app->campo("insnomi", "List1").visible());
             EXPECT_TRUE(f.banco().leggi(app->s.percorso_clienti).empty());
         }},
        {"the fee, the cleaning and the deposit are Tab stops: Delete is the click's ND, "
         "Enter or Space the double-click's default",
         "prenotazione",
         [&](gui_test::Finestre& f) {
             // The fee default is set before the form opens. Space on Text17 should show it as
             // 120,00, while Delete on Text19 puts ND.
             app->s.diritti_agenzia = "120";
             prenotazione_aperta(f);
             app->pick(app->campo("prenotazione", "List1"), 0);
             a(f, "prenotazione", "Text16");
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "prenotazione"), "Text19");
             tasto(Qt::Key_Delete);
             tasto(Qt::Key_Tab);
             tasto(Qt::Key_Tab);
             // Text19 sits on the upper row. Two Tabs from it wrap to the first box of the row
             // below, Text17.
             ASSERT_EQ(fuoco(f, "prenotazione"), "Text17") << "the row below, from its left";
             tasto(Qt::Key_Space);
         },
         "Text17",
         [&](gui_test::Finestre&) {
             EXPECT_EQ(testo("prenotazione", "Text19"), "ND");
             EXPECT_EQ(testo("prenotazione", "Text17"), "120,00");
         }},
        {"the clients form opens on NUOVO, and its buttons follow the page", "insnomi",
         [&](gui_test::Finestre& f) {
             un_cliente(f);
             // On opening, the focus is already on NUOVOINS. Each Tab must then reach the next
             // button in page order, ending on USCITA.
             for (const char* b : {"NUOVOINS", "VEDI", "MODICLI", "CESTO", "SALVACLI"}) {
                 ASSERT_EQ(fuoco(f, "insnomi"), b);
                 tasto(Qt::Key_Tab);
             }
         },
         "USCITA"},
        {"an arrow in an option group with none ticked ticks the one it moves to", "PROPRIETARI",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             tasto(Qt::Key_Return);  // NUOVO
             scrivi("neri paolo");
             a(f, "PROPRIETARI", "Option1");
             // With neither button ticked, Down from Option1 ticks Option2, and ticking a relation
             // saves the new owner. He takes code 0003 after Rossi and Verdi and is saved with
             // CONTR.
             tasto(Qt::Key_Down);
         },
         "Option2",
         [&](gui_test::Finestre& f) {
             EXPECT_EQ(f.banco().leggi(f.banco().cartella_dati() + "proprietari.IND").back(),
                       ga::test::riga_proprietario({{ga::proprietario::nome, "NERI PAOLO"},
                                                    {ga::proprietario::codice, "0003"},
                                                    {ga::proprietario::rapporto, "CONTR"}}));
         }},
        {"VISUALIZZA's browse bar is a Tab stop, and the keys move it", "PROPRIETARI",
         [&](gui_test::Finestre& f) {
             due_proprietari(f);
             premi(f, "PROPRIETARI", "VediForn");
             fino_a(f, "PROPRIETARI", "HScroll1");
             // End jumps to the last owner, Verdi, and Left steps back one to Rossi.
             tasto(Qt::Key_End);
             ASSERT_EQ(testo("PROPRIETARI", "Text2"), "VERDI LUCA");
             tasto(Qt::Key_Left);
         },
         "HScroll1",
         [&](gui_test::Finestre&) { EXPECT_EQ(testo("PROPRIETARI", "Text2"), "ROSSI MARIO"); }},
        {"VEDI CLI.'s browse bar is a Tab stop, and the keys move it", "insnomi",
         [&](gui_test::Finestre& f) {
             un_cliente(f);
             premi(f, "insnomi", "VEDI");
             fino_a(f, "insnomi", "HScroll1");
             // There is only one client, so PageDown on the bar still shows BIANCHI ANNA.
             tasto(Qt::Key_PageDown);
         },
         "HScroll1",
         [&](gui_test::Finestre&) { EXPECT_EQ(testo("insnomi", "Text1"), "BIANCHI ANNA"); }},
        {"the folder chooser opens at the data folder in use; a name typed moves to its folder, "
         "End to the last, and the box shows the folder OK takes",
         "CERCA_CART",
         [&](gui_test::Finestre& f) {
             f.banco().prepara_dati();
             // The three folders sort as alfa, beta, gamma. "be" selects beta as it is typed, and
             // End selects gamma, the last one.
             for (const char* d : {"alfa", "beta", "gamma"})
                 std::filesystem::create_directories(f.banco().cartella_dati() + d);
             apri(f, "CERCA_CART");
             ASSERT_EQ(testo("CERCA_CART", "Text1"), f.banco().cartella_dati());
             scrivi("be");
             ASSERT_EQ(testo("CERCA_CART", "Text1"), f.banco().cartella_dati() + "beta/");
             tasto(Qt::Key_End);
         },
         "Dir1",
         [&](gui_test::Finestre& f) {
             EXPECT_EQ(testo("CERCA_CART", "Text1"), f.banco().cartella_dati() + "gamma/");
         }},
        {"a path typed in the folder chooser's box is taken when it names a folder, refused with "
         "a word when not",
         "CERCA_CART",
         [&](gui_test::Finestre& f) {
             ga::test::Banco& b = f.banco();
             b.prepara_dati();
             const std::string altra = b.cartella_dati() + "altra";
             std::filesystem::create_directories(altra);
             apri(f, "CERCA_CART");
             // The missing folder comes first and must be refused with one message while leaving
             // the chooser open. The existing folder is then taken: the chooser closes, and its
             // path plus a trailing slash is written into cartella.txt in the program folder.
             for (const std::string& scritta : {altra + "/nessuna", altra}) {
                 fino_a(f, "CERCA_CART", "Text1");
                 scrivi(scritta.c_str());
                 tasto(Qt::Key_Tab);
                 ASSERT_EQ(fuoco(f, "CERCA_CART"), "OK");
                 tasto(Qt::Key_Return);
             }
         },
         "",
         [&](gui_test::Finestre& f) {
             ga::test::Banco& b = f.banco();
             const std::string altra = b.cartella_dati() + "altra";
             EXPECT_FALSE(app->form("CERCA_CART")->is_loaded());
             EXPECT_EQ(b.byte(b.cartella_programma() + "cartella.txt"), altra + "/,$$\r\n");
             ASSERT_EQ(b.messaggi().texts().size(), 1u);
             EXPECT_TRUE(b.messaggi().texts()[0].starts_with("LA CARTELLA \"" + altra +
                                                             "/nessuna\" NON ESISTE"));
         }},
        {"Enter on the arrival, as a double-click, opens its calendar", "prenotazione",
         [&](gui_test::Finestre& f) {
             prenotazione_aperta(f);
             app->pick(app->campo("prenotazione", "List1"), 0);
             a(f, "prenotazione", "Text28");
             tasto(Qt::Key_Tab);
             ASSERT_EQ(fuoco(f, "prenotazione"), "Text5");
             // Text5 is replaced by the DTPicker2 calendar, which takes the focus and shows the
             // arrival of the first free period, 06/06/2026.
             tasto(Qt::Key_Return);
         },
         "DTPicker2",
         [&](gui_test::Finestre&) {
             EXPECT_FALSE(app->campo("prenotazione", "Text5").visible());
             EXPECT_EQ(app->campo("prenotazione", "DTPicker2").date().text(), "06/06/2026");
         }},
    };
    // Each case gets its own windows. A fatal failure inside a case's keys only returns from its
    // lambda, so the loop stops there instead of checking a focus the case never reached.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        gui_test::Finestre f;
        app = &f.app();
        c.tasti(f);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(fuoco(f, c.form), c.fuoco);
        if (c.verifica) c.verifica(f);
    }
}

// A new client, then a new owner with his bank coordinates, then a booking
// for that client, entered with the keys alone, as the files keep them.
TEST(Mani, AClientAnOwnerWithHisBankAndABookingEnteredWithTheKeysAlone) {
    gui_test::Finestre f;
    ga::test::Banco& b = f.banco();
    ga::App& app = f.app();
    b.prepara_dati();
    const std::string dati = b.cartella_dati();
    b.scrivi(dati + "proprietari.IND", {ga::test::proprietario_rossi()});
    b.scrivi(dati + "Vie.dat",
             {ga::test::riga_via({{ga::vie::codice, "0001"}, {ga::vie::nome, "VIA A"}})});
    b.scrivi(dati + "appartamenti.ind", {ga::test::appartamento_di_rossi()});
    // Rossi's apartment, free in June, is what the booking takes.
    auto giugno = [](const char* stato) {
        // The June period with its status left as a parameter. It is written as LIB, and the same
        // row with AFF is what the booking must leave in the file.
        return std::vector<std::string>{ga::test::riga_periodo({{ga::periodo::codice, "0010"},
                                                                {ga::periodo::dal, "06/06/2026"},
                                                                {ga::periodo::al, "20/06/2026"},
                                                                {ga::periodo::prezzo, "1.200,00"},
                                                                {ga::periodo::stato, stato}})};
    };
    b.scrivi(app.s.percorso_periodi, giugno("LIB"));
    b.scrivi(app.s.percorso_clienti, {ga::test::cliente_bianchi()});
    // These defaults are set before any form opens. The booking's fee, final cleaning and deposit
    // take them when Enter is pressed on their boxes; the deposit is 20% of 1.200,00, which gives
    // 240,00.
    app.s.diritti_agenzia = "150";
    app.s.pulizia_finale = "50";
    app.s.percentuale_cauzione = "20";
    apri(f, "insnomi");
    tasto(Qt::Key_Return);  // NUOVO
    // Each box in turn, Tab to the next; the town chosen from the list.
    for (const char* valore : {"verdi anna", "via mare 1", "00013"}) {
        scrivi(valore);
        tasto(Qt::Key_Tab);
    }
    ASSERT_EQ(fuoco(f, "insnomi"), "List1");
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Return);
    // The empty string skips one box. The saved client has the tax code and the e-mail
    // upper-cased, and has the next code, 0002.
    for (const char* valore : {"080123", "", "rssmra85t10a562s", "v@x.it"}) {
        scrivi(valore);
        tasto(Qt::Key_Tab);
    }
    ASSERT_EQ(fuoco(f, "insnomi"), "SALVACLI");
    tasto(Qt::Key_Return);
    EXPECT_EQ(b.leggi(app.s.percorso_clienti).back(),
              ga::test::riga_cliente({{ga::cliente::codice, "0002"},
                                      {ga::cliente::nome, "VERDI ANNA"},
                                      {ga::cliente::via, "VIA MARE 1"},
                                      {ga::cliente::cap, "00013"},
                                      {ga::cliente::citta, "FONTE NUOVA"},
                                      {ga::cliente::telefono, "080123"},
                                      {ga::cliente::provincia, "RM"},
                                      {ga::cliente::codice_fiscale, "RSSMRA85T10A562S"},
                                      {ga::cliente::email, "V@X.IT"}}));

    apri(f, "PROPRIETARI");
    tasto(Qt::Key_Return);  // NUOVO
    for (const char* valore : {"neri paolo", "via b 2", "", "00013"}) {
        scrivi(valore);
        tasto(Qt::Key_Tab);
    }
    ASSERT_EQ(fuoco(f, "PROPRIETARI"), "List1");
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Return);
    // After the e-mail the focus reaches Option1 of the relation group. Unlike the client's, the
    // owner's e-mail is kept in lower case in the expected row.
    for (const char* valore : {"06 5", "", "", "n@x.it"}) {
        scrivi(valore);
        tasto(Qt::Key_Tab);
    }
    // The relation ticked with Space saves the new owner.
    ASSERT_EQ(fuoco(f, "PROPRIETARI"), "Option1");
    tasto(Qt::Key_Space);
    EXPECT_EQ(b.leggi(b.cartella_dati() + "proprietari.IND").back(),
              ga::test::riga_proprietario({{ga::proprietario::nome, "NERI PAOLO"},
                                           {ga::proprietario::via, "VIA B 2"},
                                           {ga::proprietario::citta, "FONTE NUOVA"},
                                           {ga::proprietario::provincia, "RM"},
                                           {ga::proprietario::cap, "00013"},
                                           {ga::proprietario::telefono, "06 5"},
                                           {ga::proprietario::codice, "0002"},
                                           {ga::proprietario::rapporto, "PROVV"},
                                           {ga::proprietario::email, "n@x.it"}}));
    // Saving clears the group, so the next new owner starts with no relation ticked.
    EXPECT_EQ(app.campo("PROPRIETARI", "Option1").value(), 0) << "the next owner starts bare";

    // Browsed back to by the keys: the bar's End is the last owner, he.
    premi(f, "PROPRIETARI", "VediForn");
    fino_a(f, "PROPRIETARI", "HScroll1");
    tasto(Qt::Key_End);
    ASSERT_EQ(app.testo("PROPRIETARI", "Text2"), "NERI PAOLO");
    premi(f, "PROPRIETARI", "iconbanc");
    QTRY_COMPARE(QApplication::activeWindow(), f.finestra("COORDBANCA"));
    // The bank form opens on the bank's name for the owner just browsed to, Neri.
    ASSERT_EQ(fuoco(f, "COORDBANCA"), "Text14");
    // The record number is the program's: Tab goes from the IBAN to REGISTRA.
    for (const char* valore : {"banca uno", "neri paolo", "123", "", "roma", ""}) {
        scrivi(valore);
        tasto(Qt::Key_Tab);
    }
    ASSERT_EQ(fuoco(f, "COORDBANCA"), "SalvaForn");
    tasto(Qt::Key_Return);
    // The typed fields are joined by commas with the empty boxes left empty. The owner's code 0002
    // comes last, from the form rather than from the keys.
    EXPECT_EQ(b.leggi(app.s.percorso_banche).back(), "BANCA UNO,NERI PAOLO,123,,ROMA,,0002");
    premi(f, "COORDBANCA", "USCITA");

    // The booking: the apartment from its list, the client by his name,
    // the period from the free ones, SALVA.
    apri(f, "prenotazione");
    // The booking form opens on the apartment combo. Down and Enter choose Rossi's apartment,
    // whose code 0010 then appears in Text7.
    ASSERT_EQ(fuoco(f, "prenotazione"), "Combo1");
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Return);
    ASSERT_EQ(app.testo("prenotazione", "Text7"), "0010");
    fino_a(f, "prenotazione", "Text8");
    scrivi("verdi");
    // CONFERMA looks up the client typed as "verdi", and the free periods list then becomes
    // reachable with Tab. Down and Enter choose June.
    fino_a(f, "prenotazione", "CONFERMA");
    tasto(Qt::Key_Return);
    fino_a(f, "prenotazione", "List1");
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Return);
    // The cleaning, the deposit and the fee take their default from Enter.
    for (const char* voce : {"Text18", "Text19", "Text17"}) {
        fino_a(f, "prenotazione", voce);
        tasto(Qt::Key_Return);
    }
    fino_a(f, "prenotazione", "SALVA");
    tasto(Qt::Key_Return);
    EXPECT_EQ(
        b.leggi(app.s.percorso_prenotazioni),
        std::vector<std::string>{ga::test::riga_prenotazione({{ga::pren::appartamento, "0010"},
                                                              {ga::pren::cliente, "0002"},
                                                              {ga::pren::arrivo, "06/06/2026"},
                                                              {ga::pren::partenza, "20/06/2026"},
                                                              {ga::pren::affitto, "1.200,00"},
                                                              {ga::pren::acconto, "396,00"},
                                                              {ga::pren::diritti, "150,00"},
                                                              {ga::pren::pulizia, "50,00"},
                                                              {ga::pren::cauzione, "240,00"},
                                                              {ga::pren::chiusura, "0.00.00"},
                                                              {ga::pren::periodo, "1"}})});
    // The movement row's date is the clock's, 09/12/2026, and it carries the same deposit,
    // cleaning and down payment as the booking.
    EXPECT_EQ(b.leggi(app.s.percorso_saldi), std::vector<std::string>{ga::test::riga_movimento(
                                                 {{ga::movimento::data, "09/12/2026"},
                                                  {ga::movimento::parte, "0001"},
                                                  {ga::movimento::acconto, "396,00"},
                                                  {ga::movimento::saldo, "150,00"},
                                                  {ga::movimento::importo, "0"},
                                                  {ga::movimento::pulizia, "50,00"},
                                                  {ga::movimento::cauzione, "240,00"},
                                                  {ga::movimento::numero, "1"},
                                                  {ga::movimento::appartamento, "0010"}})});
    EXPECT_EQ(b.leggi(app.s.percorso_periodi), giugno("AFF"));
    EXPECT_TRUE(b.messaggi().texts().empty()) << "nothing to answer on the way";
}

// Each caption is its box's buddy, so that the box has its name for the
// screen reader; the caption shows as before.
TEST(Mani, EachBoxIsNamedByItsCaption) {
    // Each row names a form, the caption text as it appears on screen, and the box that caption
    // must label.
    struct Riga {
        const char* form;
        const char* caption;
        const char* box;
    };
    const Riga righe[] = {{"COORDBANCA", "DENOMINAZIONE BANCA", "Text14"},
                          {"COORDBANCA", "CODICE PROPR.", "Text2"},
                          {"PROPRIETARI", "CAP", "Text9"},
                          {"PROPRIETARI", "E-MAIL", "Text11"},
                          {"insnomi", "CITTA'", "Text4"},
                          {"insnomi", "CLIENTI INSERITI", "Text8"}};
    gui_test::Finestre f;
    f.banco().prepara_dati();
    for (const Riga& r : righe) {
        apri(f, r.form);
        const QLabel* caption = nullptr;
        // When several labels have the same text, the last one found is the one checked.
        for (const QLabel* l : f.finestra(r.form)->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(r.caption)) caption = l;
        ASSERT_NE(caption, nullptr) << r.form << " " << r.caption;
        // The ASSERT above ends the whole test at the first caption that is missing, while a wrong
        // buddy is only reported and the loop goes on.
        EXPECT_EQ(caption->buddy(), f.widget(r.form, r.box)) << r.form << " " << r.caption;
    }
}

// A date typed into the date boxes of the money forms and of the booking,
// wherever the click put the caret: the box, once left, shows what the form
// holds (the date of a picker, the text of a box). The clock says 09/12/2026.
TEST(Mani, ADateTypedIsTheDateTheClerkTyped) {
    // The click on the day, the month, the year, past the text; or past the
    // text with the text rubbed out.
    enum Dove { giorno, mese, anno, dopo, vuota };
    // A row expects the text shown in the box after Tab, and the same value held by the form.
    struct Riga {
        const char* form;
        const char* box;
        Dove dove;
        const char* tasti;
        const char* testo;
        bool rifiutata = false;  // said not to be a date
    };
    const char* P = "SaldoProprietario";
    // The day, the month or the year are taken from the clock where the keys leave them out: 11
    // typed on the month gives 09/11/2026, and 2012 typed on the year gives 09/12/2012. An
    // impossible date such as 31/02 is refused with one message and leaves 09/12/2026.
    const Riga righe[] = {
        {P, "DTPicker1", mese, "28082026", "28/08/2026"},
        {P, "DTPicker1", anno, "28082026", "28/08/2026"},
        {P, "DTPicker1", dopo, "28/08/2026", "28/08/2026"},
        {P, "DTPicker1", mese, "28/8/26", "28/08/2026"},
        {P, "DTPicker1", giorno, "28082026", "28/08/2026"},
        {P, "DTPicker1", mese, "11", "09/11/2026"},
        {P, "DTPicker1", anno, "2012", "09/12/2012"},
        {P, "DTPicker1", mese, "28082", "28/08/2002"},
        {P, "DTPicker1", giorno, "31022026", "09/12/2026", true},
        {"spese", "DTPicker1", anno, "28082026", "28/08/2026"},
        {"spese", "DTPicker1", mese, "13", "09/12/2026", true},
        {"prenotazione", "DTPicker2", mese, "10062026", "10/06/2026"},
        {"prenotazione", "DTPicker2", dopo, "2/7/26", "02/07/2026"},
        {"saldoaff", "Text15", vuota, "28082026", "28/08/2026"},
        {"saldoaff", "Text15", vuota, "28/8/26", "28/08/2026"},
        {"saldoaff", "Text15", dopo, "28082026", "09/12/202628082026", true},
        {"fattura", "Text5", vuota, "28122026", "28/12/2026"},
    };
    for (const Riga& r : righe) {
        SCOPED_TRACE(std::string(r.form) + " " + r.tasti);
        gui_test::Finestre f;
        ga::App& app = f.app();
        // The booking's arrival is picked on a period chosen, and kept in
        // the box beside its picker.
        plat::Control* tenuta = nullptr;
        // The booking's picker exists only after a period is chosen and the arrival box is
        // double-clicked, as in the calendar case. The value it keeps is then read from Text5.
        if (std::string(r.form) == "prenotazione") {
            prenotazione_aperta(f);
            app.pick(app.campo("prenotazione", "List1"), 0);
            app.double_click(app.campo("prenotazione", "Text5"));
            tenuta = &app.campo("prenotazione", "Text5");
        } else {
            f.banco().prepara_dati();
            apri(f, r.form);
        }
        plat::Control& box = app.campo(r.form, r.box);
        auto* w = static_cast<QLineEdit*>(f.widget(r.form, r.box));
        const int cifra = w->fontMetrics().horizontalAdvance("0");
        // The click's x is counted in digit widths plus 4 pixels into the ten characters of
        // 09/12/2026. 1 falls in the day, 4 in the month, 8 in the year, and 12 falls past the
        // text for both dopo and vuota.
        gui_test::clic(w, QPoint(cifra * std::array{1, 4, 8, 12, 12}[r.dove] + 4, w->height() / 2));
        // Ten backspaces, sent with the caret past the end, rub out the ten characters of the
        // date, so the typed keys fill an empty box.
        if (r.dove == vuota) QTest::keyClicks(w, std::string(10, '\b').c_str());
        QTest::keyClicks(w, r.tasti);
        QTest::keyClick(w, Qt::Key_Tab);
        EXPECT_EQ(w->text().toStdString(), r.testo);
        // The held value is read from wherever the form keeps it: the box beside the booking's
        // picker, a picker's date, or a plain box's text.
        EXPECT_EQ(tenuta                                 ? tenuta->text()
                  : box.kind() == plat::Kind::DatePicker ? box.date().text()
                                                         : box.text(),
                  r.testo);
        const std::vector<std::string> messaggi = f.banco().messaggi().texts();
        // A refused date must raise exactly one warning and an accepted one none, and any message
        // that is raised must be the invalid date warning.
        EXPECT_EQ(messaggi.size(), r.rifiutata ? 1u : 0u);
        for (const std::string& m : messaggi)
            EXPECT_TRUE(m.starts_with("ATTENZIONE !!!! LA DATA DIGITATA NON E' UNA DATA VALIDA"))
                << m;
    }
}

}  // namespace
