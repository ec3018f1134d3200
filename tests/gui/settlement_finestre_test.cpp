// The balance, revocation and deposit-refund forms in their windows, each
// opened as the program opens it, for a person to look at.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "finestre.h"
#include "platform/form.h"
#include "support/righe.h"

namespace {

// A client with a booking whose balance is paid (with a deposit) and an open
// booking, as the client's bookings and the refund form find them.
void prepara(gui_test::Finestre& f) {
    ga::App& app = f.app();
    ga::test::Banco& b = f.banco();
    b.prepara_dati();
    app.s.percorso_logo = b.cartella_programma() + "ICONA.BMP";
    app.s.agenzia_nome = "MARE BLU";
    // A chained assignment: diritti_agenzia, pulizia_finale and deposito_minimo all get "50,00".
    app.s.diritti_agenzia = app.s.pulizia_finale = app.s.deposito_minimo = "50,00";
    const std::string d = b.cartella_dati();
    b.scrivi(d + "proprietari.IND", {ga::test::proprietario_rossi()});
    b.scrivi(d + "appartamenti.ind", {ga::test::appartamento_di_rossi()});
    b.scrivi(d + "Vie.dat",
             {ga::test::riga_via({{ga::vie::codice, "0001"}, {ga::vie::nome, "VIA DEL FARO"}})});
    b.scrivi(d + "clienti.dat", {ga::test::cliente_bianchi()});
    // The note belongs to booking 1 on apartment 0010, the first booking below.
    b.scrivi(d + "noteaff2026.dat",
             {ga::test::riga_nota({{ga::nota::testo, "ARRIVO IN TARDA SERATA"},
                                   {ga::nota::prenotazione, "1"},
                                   {ga::nota::appartamento, "0010"}})});
    // Booking 0 in the lists keeps chiusura "0.00.00" and zero extras; booking 1 has a closing
    // date, a movement number 2 and a deposit of 200,00, matching the paid booking of the
    // function's comment.
    b.scrivi(d + "prenotazioni2026.dat",
             {ga::test::riga_prenotazione({{ga::pren::appartamento, "0010"},
                                           {ga::pren::cliente, "0001"},
                                           {ga::pren::arrivo, "01/07/2026"},
                                           {ga::pren::partenza, "15/07/2026"},
                                           {ga::pren::affitto, "1.000,00"},
                                           {ga::pren::acconto, "300,00"},
                                           {ga::pren::diritti, "0,00"},
                                           {ga::pren::pulizia, "0,00"},
                                           {ga::pren::cauzione, "0,00"},
                                           {ga::pren::chiusura, "0.00.00"},
                                           {ga::pren::nota, "1"},
                                           {ga::pren::periodo, "1"}}),
              ga::test::riga_prenotazione({{ga::pren::appartamento, "0010"},
                                           {ga::pren::cliente, "0001"},
                                           {ga::pren::arrivo, "01/08/2026"},
                                           {ga::pren::partenza, "15/08/2026"},
                                           {ga::pren::affitto, "1.200,00"},
                                           {ga::pren::acconto, "400,00"},
                                           {ga::pren::diritti, "ND"},
                                           {ga::pren::pulizia, "50,00"},
                                           {ga::pren::cauzione, "200,00"},
                                           {ga::pren::chiusura, "20/08/2026"},
                                           {ga::pren::movimento, "2"},
                                           {ga::pren::periodo, "2"}})});
    // The first movement is booking 1's advance of 300,00. The second is dated on booking 2's
    // closing day, with a balance of 800,00 (1.200,00 rent less 400,00 advance) and a deposit of
    // 300,00; its number is written padded with spaces.
    b.scrivi(d + "saldi2026.dat",
             {ga::test::riga_movimento({{ga::movimento::data, "01/06/2026"},
                                        {ga::movimento::parte, "0001"},
                                        {ga::movimento::acconto, "300,00"},
                                        {ga::movimento::saldo, "0,00"},
                                        {ga::movimento::importo, "0"},
                                        {ga::movimento::pulizia, "0,00"},
                                        {ga::movimento::cauzione, "0,00"},
                                        {ga::movimento::numero, "1"},
                                        {ga::movimento::appartamento, "0010"}}),
              ga::test::riga_movimento({{ga::movimento::data, "20/08/2026"},
                                        {ga::movimento::parte, "0001"},
                                        {ga::movimento::acconto, "0"},
                                        {ga::movimento::saldo, "800,00"},
                                        {ga::movimento::importo, "0"},
                                        {ga::movimento::pulizia, "0"},
                                        {ga::movimento::cauzione, "300,00"},
                                        {ga::movimento::numero, "    2 "},
                                        {ga::movimento::appartamento, "0010"}})});
}

// The client's bookings with the client found and booking `riga` picked.
void scegli(ga::App& app, const char* operazione, int riga) {
    app.run([&] {
        // operazione is set in the same run, before show, so the form's opening code already sees
        // which operation it serves.
        app.s.operazione = operazione;
        app.form("VisuPrenotCliente")->show();
    });
    plat::Control& nome = app.campo("VisuPrenotCliente", "Text1");
    // Typing the name and leaving the box runs the client search that fills List1 with the
    // client's bookings; the pick only works after that.
    app.type(nome, "BIANCHI");
    app.leave(nome);
    app.pick(app.campo("VisuPrenotCliente", "List1"), riga);
}

TEST(FinestreSaldoRevocaCauzione, BalanceFormWithTheAgencyItems) {
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    scegli(app, "SALDO", 0);
    app.click(app.campo("VisuPrenotCliente", "SALDO"));
    // Check2 is ticked and Text14 double-clicked so the picture shows the form with these items
    // filled in.
    app.click(app.campo("saldoaff", "Check2"));
    app.double_click(app.campo("saldoaff", "Text14"));
    EXPECT_TRUE(f.fotografa("saldoaff"));
    EXPECT_TRUE(f.finestra("saldoaff")->isVisible());
}

// Booking 0 has 1.000,00 rent and 300,00 paid; 100 more leaves a residual, so SALDO stays visible.
// A second real click on it must open the balance again, even though the focus has gone back to
// the name box.
TEST(FinestreSaldoRevocaCauzione, AfterAFurtherAdvanceTheFirstClickOnSaldoOpensTheBalance) {
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    scegli(app, "SALDO", 0);
    plat::Control& saldo = app.campo("VisuPrenotCliente", "SALDO");
    // gui_test::clic goes through Qt mouse events, unlike app.click, so a click swallowed by a
    // focus change shows up as a failure.
    gui_test::clic(f.desktop().widget(saldo));
    ASSERT_TRUE(app.form("saldoaff")->is_visible());
    app.type(app.campo("saldoaff", "Text14"), "100");
    app.click(app.campo("saldoaff", "Command1"));
    ASSERT_FALSE(app.form("saldoaff")->is_visible());
    ASSERT_TRUE(saldo.state().visible) << "a residual is still due";
    // The window given back puts the focus in the name box, as Qt does.
    QTest::qWait(20);
    // With the focus in Text1, the next click must both take the focus from Text1, running its
    // leave code, and still press SALDO.
    f.desktop()
        .widget(app.campo("VisuPrenotCliente", "Text1"))
        ->setFocus(Qt::ActiveWindowFocusReason);
    gui_test::clic(f.desktop().widget(saldo));
    EXPECT_TRUE(app.form("saldoaff")->is_visible()) << "the click was lost";
    // Text7 still shows 1.000,00, the first booking's rent, so the picked booking survived the
    // focus change.
    EXPECT_EQ(app.testo("VisuPrenotCliente", "Text7"), "1.000,00");
}

TEST(FinestreSaldoRevocaCauzione, RevocationWithAPartialRefund) {
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    scegli(app, "REVOCA", 0);
    // REVOCA opens REVOCAPREN; Option2 with 150 typed and the box left gives a partial refund
    // worked out before the picture.
    app.click(app.campo("VisuPrenotCliente", "REVOCA"));
    app.click(app.campo("REVOCAPREN", "Option2"));
    app.type(app.campo("REVOCAPREN", "Text7"), "150");
    app.leave(app.campo("REVOCAPREN", "Text7"));
    EXPECT_TRUE(f.fotografa("REVOCAPREN"));
    EXPECT_TRUE(f.finestra("REVOCAPREN")->isVisible());
}

TEST(FinestreSaldoRevocaCauzione, DepositRefundOfAPaidBooking) {
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    app.run([&] { app.form("RESTCAUZ")->show(); });
    plat::Control& numero = app.campo("RESTCAUZ", "NRICH");
    // Entry 1 is the paid booking with a deposit; entry 0, the open one, is used in the next test.
    app.pick(numero, 1);
    app.leave(numero);
    app.double_click(app.campo("RESTCAUZ", "Text3"));
    EXPECT_TRUE(f.fotografa("RESTCAUZ"));
    EXPECT_TRUE(f.finestra("RESTCAUZ")->isVisible());
}

// A booking with no deposit, the focus in RIMBORSO left empty: one click on
// USCITA leaves, with nothing to warn about.
TEST(FinestreSaldoRevocaCauzione, WithoutADepositOneClickOnUscitaLeaves) {
    // Entry 0 has cauzione 0,00; the click on Text3 puts the focus in the empty refund box before
    // USCITA is pressed.
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    app.run([&] { app.form("RESTCAUZ")->show(); });
    app.pick(app.campo("RESTCAUZ", "NRICH"), 0);
    app.leave(app.campo("RESTCAUZ", "NRICH"));
    gui_test::clic(f.desktop().widget(app.campo("RESTCAUZ", "Text3")));
    gui_test::clic(f.desktop().widget(app.campo("RESTCAUZ", "ESCI")));
    // is_loaded false means the form is unloaded after a single click; the empty message list
    // shows that no warning was raised on the way out.
    EXPECT_FALSE(app.form("RESTCAUZ")->is_loaded());
    EXPECT_TRUE(f.banco().messaggi().texts().empty());
}

TEST(FinestreSaldoRevocaCauzione, TheDepositRefundsNoteTakesNoTyping) {
    gui_test::Finestre f;
    prepara(f);
    ga::App& app = f.app();
    app.run([&] { app.form("RESTCAUZ")->show(); });
    app.pick(app.campo("RESTCAUZ", "NRICH"), 1);
    app.leave(app.campo("RESTCAUZ", "NRICH"));
    plat::Control& nota = app.campo("RESTCAUZ", "NOTE");
    // The text is copied before the typing so both the control and the widget can be compared
    // against it afterwards.
    const std::string prima = nota.text();
    QWidget* box = f.desktop().widget(nota);
    gui_test::clic(box);
    QTest::keyClicks(box, "PAGATO IN CONTANTI");
    EXPECT_EQ(nota.text(), prima);
    // The control and what the window shows must both still match the copy, so the typed keys
    // reached neither.
    EXPECT_EQ(box->property("text").toString().toStdString(), prima)
        << "the window shows what is kept";
    EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << "Tab passes over it";
}

}  // namespace
