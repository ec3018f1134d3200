/*
 * Tests the owner payout form by driving the test application's scripted interface. SetUp writes a
 * two-row journal for owner 0001 and a one-bank BANCHE.IND, then opens the form the way the main
 * menu does. Each test picks owners, types amounts and clicks buttons, then checks the journal
 * bytes, the ContoCorr account register files, the messages raised and the values shown in boxes.
 * The fixture's helpers wrap control lookup, amount entry (type, then leave) and the listing of
 * register files. Later tests move between the payout, statement, expense and summary forms to
 * check that each form's guard and selected owner stay consistent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/SaldoProprietario.h"
#include "conti_banco.h"
#include "records/banche.h"
#include "records/movimenti.h"
#include "support/righe.h"

namespace ga {
namespace {

using Righe = std::vector<std::string>;
namespace fs = std::filesystem;

// Rossi: advance 300,00 and balance 2.000,00; 10% commission; 2.070,00 due.
const Righe kGiornale = {test::riga_movimento({{movimento::data, "01/07/2026"},
                                               {movimento::parte, "0001"},
                                               {movimento::acconto, "300,00"},
                                               {movimento::saldo, "100,00"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "50,00"},
                                               {movimento::cauzione, "200,00"},
                                               {movimento::numero, "4"},
                                               {movimento::appartamento, "0012"}}),
                         test::riga_movimento({{movimento::data, "15/07/2026"},
                                               {movimento::parte, "0001"},
                                               {movimento::acconto, "0"},
                                               {movimento::saldo, "2000,00"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "4"},
                                               {movimento::appartamento, "0012"}})};
// Form name passed to every lookup on the payout form, so a rename only needs changing here.
constexpr const char* kF = "SaldoProprietario";

// Fixture that joins the shared test::Conti helpers with gtest, so each TEST_F starts from the
// same journal, bank file and open form.
class Saldo : public test::Conti, public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from these two Rossi rows; the expected journals below begin with them
        // byte for byte.
        b.scrivi(journal(), kGiornale);
        // A single bank line whose account field, 000123456, becomes part of the register file
        // name checked later.
        b.scrivi(b.cartella_programma() + "BANCHE.IND",
                 {"BANCA DI BARI,AGENZIA SOLE,000123456,AB,BARI,IT60,"});
        // As the main menu opens the form.
        app().run([&] {
            // The banks are loaded before the form is shown, as the menu does, so the form can
            // resolve the agency account when saving.
            carica_banche(app());
            // The owner combo is blanked first, as the menu does, so no owner is selected until a
            // test picks one.
            app().imposta(kF, "Combo1", "");
            app().form(kF)->show();
        });
    }
    // Looks up a control on the payout form by name; a shorthand for c with kF.
    plat::Control& f(const char* nome) { return c(kF, nome); }
    // Typing alone is not enough: leaving the box is what commits the amount in the form, so tests
    // that skip the leave check a different path.
    void importo(const std::string& t) {
        app().type(f("Text5"), t);
        app().leave(f("Text5"));
    }
    // Lists only the data-folder files whose names start with "ContoCorr", so a test can assert
    // that exactly one register exists, or none.
    Righe registri_conto() {
        Righe out;
        for (const auto& e : fs::directory_iterator(b.cartella_dati()))
            if (e.path().filename().string().starts_with("ContoCorr"))
                out.push_back(e.path().filename());
        return out;
    }
};

// A cheque payout appends one line to the journal and one to the agency account register, then
// refreshes the statement.
TEST_F(Saldo, ChequePayoutGoesToTheJournalAndToTheAccountRegister) {
    // The register already holds a line for another owner, so the test checks that the new line is
    // appended after it rather than replacing it.
    const std::string registro = dati("ContoCorr0001234562026.dat");
    b.scrivi(registro, {test::riga_assegno({{assegno::proprietario, "0002"},
                                            {assegno::nome, "BIANCHI ANNA"},
                                            {assegno::importo, "5,00"},
                                            {assegno::testo, "VECCHIO"}})});
    // Index 0 is ROSSI MARIO, code 0001, whose amount due comes from the two SetUp rows.
    app().pick(f("Combo1"), 0);
    EXPECT_EQ(box(kF, "Text4"), "2.070,00");
    EXPECT_EQ(box(kF, "Text8"), "0001");
    // Typed as "1000"; the journal and register lines must store it formatted as "1.000,00".
    importo("1000");
    // Option2 selects the cheque path, the only path that writes the account register and uses the
    // Text6 text.
    app().click(f("Option2"));
    app().type(f("Text6"), "ASSEGNO N. 55");
    app().click(f("SALVA"));

    // The payout row carries the amount only in the importo field; advance, balance, cleaning and
    // deposit are all "0".
    EXPECT_EQ(b.byte(journal()), crlf({kGiornale[0], kGiornale[1],
                                       test::riga_movimento({{movimento::data, "09/12/2026"},
                                                             {movimento::parte, "0001"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "1.000,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "0"}})}));
    // The register named after the agency's account, although the paths
    // were built before the account was known.
    EXPECT_EQ(b.byte(registro), crlf({test::riga_assegno({{assegno::proprietario, "0002"},
                                                          {assegno::nome, "BIANCHI ANNA"},
                                                          {assegno::importo, "5,00"},
                                                          {assegno::testo, "VECCHIO"}}),
                                      test::riga_assegno({{assegno::proprietario, "0001"},
                                                          {assegno::nome, "ROSSI MARIO"},
                                                          {assegno::importo, "1.000,00"},
                                                          {assegno::data, "09/12/2026"},
                                                          {assegno::testo, "ASSEGNO N. 55"}})}));
    // Exactly one register exists, named "ContoCorr" followed by the bank's account field and a
    // four-digit suffix.
    EXPECT_EQ(registri_conto(), (Righe{"ContoCorr0001234562026.dat"}));
    // After the cheque, the agency form's Text5 reads "2", which is also the number of lines now
    // in the register.
    EXPECT_EQ(box("COORDBANCA", "Text5"), "2");
    // The form's in-memory copy of the new register row keeps "0.00.00" in its date field, unlike
    // the line written to the file.
    EXPECT_EQ(app().form<SaldoProprietario>().registro[1][assegno::data], "0.00.00");
    // The statement is drawn again; the entry is cleared for the next payout.
    EXPECT_EQ(box(kF, "Text4"), "1.070,00");
    // Both the amount box and Check1 are reset, so the next payout starts from an empty entry.
    EXPECT_EQ(box(kF, "Text5"), "");
    EXPECT_EQ(f("Check1").value(), 0);

    // A separator typed in the cheque box: neither line is written.
    importo("10");
    app().type(f("Text6"), "N.*12");
    app().click(f("SALVA"));
    // Three journal lines (the two SetUp rows and the 1.000,00 payout) and two register lines show
    // that the rejected save wrote nothing.
    EXPECT_EQ(b.leggi(journal()).size(), 3u);
    EXPECT_EQ(b.leggi(registro).size(), 2u);
    // The rejection raises exactly one message.
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
}

// An account stored by an older version that cannot stand in a file name
// (a path, or an ordinary number with a slash) stops the cheque, saying why,
// and nothing is written anywhere.
TEST_F(Saldo, AnAccountThatCannotNameAFileStopsTheChequeWithItsReason) {
    // Target of the "/../../FUORI" account if that value were joined into a path: two folders
    // above the data folder.
    const fs::path fuori =
        fs::path(b.cartella_dati()).parent_path().parent_path() / "FUORI2026.dat";
    // Both values contain a slash; the first would climb out of the data folder and the second
    // would add a subfolder.
    for (const char* conto : {"/../../FUORI", "12/345"}) {
        b.scrivi(b.cartella_programma() + "BANCHE.IND",
                 {std::string("BANCA DI BARI,AGENZIA SOLE,") + conto + ",AB,BARI,IT60,"});
        // BANCHE.IND is rewritten on each pass, so the banks are reloaded before the owner is
        // picked.
        app().run([&] { carica_banche(app()); });
        app().pick(f("Combo1"), 0);
        importo("100");
        app().click(f("Option2"));
        app().type(f("Text6"), "A123");
        app().click(f("SALVA"));
        // Each rejected save must raise exactly one message, which names the forbidden "/".
        const Righe detti = b.nuovi_messaggi();
        ASSERT_EQ(detti.size(), 1u) << conto;
        EXPECT_NE(detti[0].find("NON PUO' CONTENERE \"/\""), std::string::npos) << detti[0];
        // The journal must still equal the two SetUp rows byte for byte: the journal line is not
        // written when the register cannot be named.
        EXPECT_EQ(b.byte(journal()), crlf(kGiornale)) << conto;
        EXPECT_TRUE(registri_conto().empty()) << conto;
        // The path outside the data folder is checked directly, since registri_conto only looks
        // inside that folder.
        EXPECT_FALSE(fs::exists(fuori));
    }
}

// Covers the rejections of the cash path (no Option2 click), then two accepted cash payouts and a
// declined out-of-year date.
TEST_F(Saldo, CashPayoutNeedsAnAmountAndAnOwner) {
    app().pick(f("Combo1"), 0);
    app().click(f("SALVA"));
    // The comparison is exact, so the trailing space in the message matters.
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"INSERIRE L'IMPORTO "}));
    // No payout, each told what is wrong with it.
    const std::pair<const char*, const char*> niente[] = {
        {"abc", "SCRIVERE L'IMPORTO COME"},
        {"12.50", "SCRIVERE L'IMPORTO COME 12,50"},
        {"0", "MAGGIORE DI ZERO"},
        {"-100", "MAGGIORE DI ZERO"}};
    // "12.50" is rejected for its dot, and the message suggests the comma form "12,50". Zero and
    // negative amounts share the same reason.
    for (const auto& [testo, motivo] : niente) {
        importo(testo);
        app().click(f("SALVA"));
        const Righe detti = b.nuovi_messaggi();
        ASSERT_EQ(detti.size(), 1u) << testo;
        EXPECT_NE(detti[0].find(motivo), std::string::npos) << detti[0];
    }
    // Changed after it was entered, without leaving the box.
    importo("10");
    app().type(f("Text5"), "0");
    app().click(f("SALVA"));
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    // After all these rejections the journal is still only the two SetUp rows.
    EXPECT_EQ(b.byte(journal()), crlf(kGiornale));

    // A double click repeats the amount due.
    app().double_click(f("Text5"));
    EXPECT_EQ(box(kF, "Text5"), "2.070,00");
    app().leave(f("Text5"));
    app().click(f("SALVA"));
    EXPECT_EQ(b.leggi(journal()).back(), test::riga_movimento({{movimento::data, "09/12/2026"},
                                                               {movimento::parte, "0001"},
                                                               {movimento::acconto, "0"},
                                                               {movimento::saldo, "0"},
                                                               {movimento::importo, "2.070,00"},
                                                               {movimento::pulizia, "0"},
                                                               {movimento::cauzione, "0"}}));
    // A cash payout writes only the journal and creates no account register.
    EXPECT_TRUE(registri_conto().empty());
    // 2.070,00 due minus the 2.070,00 paid leaves "0,00".
    EXPECT_EQ(box(kF, "Text4"), "0,00");
    app().click(f("SALVA"));  // the amount must be entered again
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"INSERIRE L'IMPORTO "}));

    // After CAMBIA an owner must be chosen.
    app().click(f("cambioprop"));
    importo("5");
    app().click(f("SALVA"));
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"SCEGLIERE IL PROPRIETARIO"}));
    // Still three lines: the two SetUp rows and the 2.070,00 payout.
    EXPECT_EQ(b.leggi(journal()).size(), 3u);
    // Picking the owner again and re-entering the amount lets the 5,00 payout through.
    app().pick(f("Combo1"), 0);
    importo("5");
    app().click(f("SALVA"));
    EXPECT_EQ(b.leggi(journal()).back(), test::riga_movimento({{movimento::data, "09/12/2026"},
                                                               {movimento::parte, "0001"},
                                                               {movimento::acconto, "0"},
                                                               {movimento::saldo, "0"},
                                                               {movimento::importo, "5,00"},
                                                               {movimento::pulizia, "0"},
                                                               {movimento::cauzione, "0"}}));

    // A date a year away is asked about: answered No, nothing is written.
    app().pick_date(f("DTPicker1"), *plat::Date::from_dmy(13, 2, 2028));
    importo("5");
    // The answer is queued before the click, so the question raised during SALVA receives No.
    b.messaggi().answer(plat::Answer::No);
    app().click(f("SALVA"));
    const Righe domanda = b.nuovi_messaggi();
    ASSERT_EQ(domanda.size(), 1u);
    EXPECT_TRUE(domanda[0].starts_with("LA DATA DEL VERSAMENTO 13/02/2028:\r- NON E' NELL'ANNO"))
        << domanda[0];
    // Four lines: two SetUp rows and the 2.070,00 and 5,00 payouts; the declined payout added
    // none.
    EXPECT_EQ(b.leggi(journal()).size(), 4u);
}

// Each form's guard is its own: an expense recorded while the payout form
// waits hidden leaves its SALVA alive, and one payout leaves the next
// opening of the expense form free to record.
TEST_F(Saldo, AnotherFormsMovementLeavesSalvaAndConfermaAlive) {
    // Statement form, reached from the payout form's RITORNA after an owner is picked.
    const char* e = "EstrattoContoPropr";
    app().pick(f("Combo1"), 0);
    app().click(f("RITORNA"));
    app().click(c(e, "insspese"));
    // Enters 10 and a note, leaving each box to commit it, then records through Command1.
    auto spesa = [&](const std::string& nota) {
        app().type(c("spese", "Text8"), "10");
        app().leave(c("spese", "Text8"));
        app().type(c("spese", "Text9"), nota);
        app().leave(c("spese", "Text9"));
        app().click(c("spese", "Command1"));
    };
    spesa("VETRO");
    // The second attempt on the same opening is refused with the message checked below.
    spesa("ANCORA");  // one expense per opening, and the form says so
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"LA SPESA E' GIA' STATA REGISTRATA.\rPER UNA NUOVA SPESA "
                                        "USCIRE E RIAPRIRE LA FINESTRA."});
    app().click(c("spese", "ESCI"));

    // The menu opens the payout form again, still loaded from before.
    app().run([&] {
        app().imposta(kF, "Combo1", "");
        app().form(kF)->show();
    });
    app().pick(f("Combo1"), 0);
    importo("100");
    // A cash payout of 100 while the expense form is closed; it must not block the expense form's
    // next opening.
    app().click(f("SALVA"));
    app().click(f("ESCI"));
    app().run([&] { app().form("spese")->show(); });
    // The expense form's owner must be picked again before PORTA can be recorded.
    app().pick(c("spese", "Combo1"), 0);
    spesa("PORTA");
    // No refusal this time: the payout did not set the expense form's guard.
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // Expense rows carry a running number (1, then 2) and the apartment 0012, while the payout row
    // between them has neither.
    EXPECT_EQ(b.byte(journal()), crlf({kGiornale[0], kGiornale[1],
                                       test::riga_movimento({{movimento::data, "09/12/2026"},
                                                             {movimento::parte, "0001"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "10,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "0"},
                                                             {movimento::numero, "1"},
                                                             {movimento::appartamento, "0012"}}),
                                       test::riga_movimento({{movimento::data, "09/12/2026"},
                                                             {movimento::parte, "0001"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "100,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "0"}}),
                                       test::riga_movimento({{movimento::data, "09/12/2026"},
                                                             {movimento::parte, "0001"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "10,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "0"},
                                                             {movimento::numero, "2"},
                                                             {movimento::appartamento, "0012"}})}));
}

// Two owners named ROSSI MARIO: the one picked is that owner, for the amount
// due, the payout's owner code, the statement and the expense's apartment.
TEST_F(Saldo, ANamesakeOwnerPickedIsThatOwner) {
    // A third row adds owner 0006 with a 400,00 advance on apartment 0060.
    b.scrivi(journal(), {kGiornale[0], kGiornale[1],
                         test::riga_movimento({{movimento::data, "16/07/2026"},
                                               {movimento::parte, "0006"},
                                               {movimento::acconto, "400,00"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "3"},
                                               {movimento::appartamento, "0060"}})});
    // The balances are reloaded so the combo and the amounts due include owner 0006.
    app().run([&] { carica_saldi(app()); });
    // Index 5 is the second ROSSI MARIO, whose code is 0006.
    app().pick(f("Combo1"), 5);
    // 400,00 advance less the 10% commission gives 360,00 due.
    EXPECT_EQ(box(kF, "Text8") + " " + box(kF, "Text4"), "0006 360,00");
    importo("360");
    app().click(f("SALVA"));
    EXPECT_EQ(b.leggi(journal()).back(), test::riga_movimento({{movimento::data, "09/12/2026"},
                                                               {movimento::parte, "0006"},
                                                               {movimento::acconto, "0"},
                                                               {movimento::saldo, "0"},
                                                               {movimento::importo, "360,00"},
                                                               {movimento::pulizia, "0"},
                                                               {movimento::cauzione, "0"}}));
    // The form is closed so the statement form can be opened the way the menu does.
    app().click(f("ESCI"));

    const char* e = "EstrattoContoPropr";
    app().run([&] { app().form(e)->show(); });
    app().pick(c(e, "Combo1"), 0);
    // Index 0 on the statement is still owner 0001, with the 2.070,00 due from the SetUp rows.
    EXPECT_EQ(app().s.estratto_codice + " " + app().s.estratto_residuo, "0001 2.070,00");
    app().click(c(e, "cambia"));
    app().pick(c(e, "Combo1"), 5);
    // Owner 0006 after the 360,00 payout: 360,00 − 360,00 = 0,00.
    EXPECT_EQ(app().s.estratto_residuo, "0,00");
    app().click(c(e, "insspese"));
    // The expense form takes both the owner code and the apartment from the 0006 journal row, not
    // from the first ROSSI MARIO.
    EXPECT_EQ(box("spese", "Text4") + " " + box("spese", "Text5"), "0006 0060");
    EXPECT_EQ(box("spese", "Text10"), "0,00");
}

// Paying the exact amount due stops the statement's SALDIPROP and the summary's SALDO; a negative
// residue still opens the payout form.
TEST_F(Saldo, AnOwnerPaidInFullIsNotOfferedThePayoutForm) {
    // Owner 0001 keeps only the first SetUp row plus a 270,00 payout, leaving 0,00 due. Owner 0002
    // has a 500,00 advance against a 650,00 payout.
    b.scrivi(journal(), {kGiornale[0],
                         test::riga_movimento({{movimento::data, "20/07/2026"},
                                               {movimento::parte, "0001"},
                                               {movimento::acconto, "0"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "270,00"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"}}),
                         test::riga_movimento({{movimento::data, "21/07/2026"},
                                               {movimento::parte, "0002"},
                                               {movimento::acconto, "500,00"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "6"},
                                               {movimento::appartamento, "0020"}}),
                         test::riga_movimento({{movimento::data, "22/07/2026"},
                                               {movimento::parte, "0002"},
                                               {movimento::acconto, "0"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "650,00"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"}})});
    // The payout form opened by SetUp is closed first, so the later check that it stays hidden is
    // meaningful.
    app().click(f("ESCI"));
    const char* e = "EstrattoContoPropr";
    app().run([&] { app().form(e)->show(); });
    app().pick(c(e, "Combo1"), 0);
    app().click(c(e, "SALDIPROP"));
    app().click(c(e, "SINTESI"));
    // SALDIPROP on the statement and SALDO on the summary are both refused, which gives two
    // messages told apart by their titles.
    app().click(c("SINTESICONTOPROP", "SALDO"));
    const auto& shown = b.messaggi().shown();
    // Exactly two messages have been raised in this test: one from the details statement and one
    // from the summary.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "IL PROPRIETARIO E' GIA' STATO LIGUIDATO !! ");
    EXPECT_EQ(shown[0].title, "DETTAGLI ESTRATTO CONTO");
    EXPECT_EQ(shown[1].title, "SINTESI ESTRATTO CONTO");
    // Neither refusal opens the payout form.
    EXPECT_FALSE(app().form(kF)->is_visible());

    // A negative residue is not "0,00": the payout form opens on the owner.
    app().click(c("SINTESICONTOPROP", "RITORNA"));
    app().click(c(e, "cambia"));
    // Index 1 is BIANCHI ANNA, code 0002, whose 650,00 payout leaves a residue of -150,00.
    app().pick(c(e, "Combo1"), 1);
    app().click(c(e, "SALDIPROP"));
    EXPECT_TRUE(app().form(kF)->is_visible());
    // Opening the payout form hides the statement form.
    EXPECT_FALSE(app().form(e)->is_visible());
    // Text1 is shown holding the owner's name, carried over from the statement.
    EXPECT_TRUE(f("Text1").visible());
    EXPECT_EQ(box(kF, "Text1"), "BIANCHI ANNA");
    EXPECT_EQ(box(kF, "Text4"), "-150,00");
}

}  // namespace
}  // namespace ga
