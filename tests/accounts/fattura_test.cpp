// The invoice form driven as a user drives it, from the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "accounts/fattura.h"
#include "accounts/stampa_fattura.h"
#include "platform/text.h"
#include "records/percorsi.h"
#include "records/proprietari.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga::test {
namespace {

using Righe = std::vector<std::string>;
using plat::Answer;

// Sixteen characters, so the form treats the code as a fiscal code and ticks Check1 for its
// holder. ROSSI MARIO (client 0001) carries it. The regime test uses it to see Check2 and Check3
// refused.
const std::string kCf = "RSSMRA80A01H501U";  // 16 characters: a person
// Eleven characters, so its holder gets Check2 and regime 2. BIANCHI ANNA as a client and VERDI
// LUCA as an owner carry it. The printed code line must end with it exactly.
const std::string kPiva = "01234567890";     // 11 characters: a VAT number

// VERDI LUCA's figures from the fixture's journal: the gross of his
// movements (300,00 + 900,50), the commission (10% of it), its VAT (22%)
// and the invoice's total.
const std::string kLordo = "1.200,50";
// Worked through: 1.200,50 × 10% = 120,05. VAT is 120,05 × 22% = 26,411, which shows as 26,41. The
// total is 120,05 + 26,41 = 146,46. The total is the sum of the two shown figures, not a rounding
// of the exact sum.
const std::string kProvvigione = "120,05";
const std::string kIvaProvvigione = "26,41";
const std::string kTotaleProvvigione = "146,46";

// A booking of the year: apartment, client, dates, rent; open unless closed.
std::string prenotazione(const std::string& cliente, const std::string& affitto,
                         const std::string& chiusura = "0.00.00", const std::string& link = "") {
    // Every booking is for apartment 0012 with the same stay, extras and flags. Only the client,
    // the rent, the closing field and the linked movement vary. The default closing "0.00.00" and
    // the empty link mark an open booking. A closing date and a link, as in the fixture's fourth
    // row, mark a revoked one.
    return test::riga_prenotazione({{pren::appartamento, "0012"},
                                    {pren::cliente, cliente},
                                    {pren::arrivo, "01/07/2026"},
                                    {pren::partenza, "15/07/2026"},
                                    {pren::affitto, affitto},
                                    {pren::acconto, "300,00"},
                                    {pren::diritti, "100,00"},
                                    {pren::pulizia, "50,00"},
                                    {pren::cauzione, "200,00"},
                                    {pren::chiusura, chiusura},
                                    {pren::movimento, link},
                                    {pren::periodo, "3"},
                                    {pren::letti, "0"},
                                    {pren::consumi, "0"},
                                    {pren::energia, "0"},
                                    {pren::lenzuola, "0"}});
}

// Each test gets a fresh bench whose data files SetUp writes before any form opens. The helpers
// below drive the form only through the app's click, pick, type and leave calls. Every expectation
// is therefore what a user would meet by the same steps.
class Fattura : public ::testing::Test {
protected:
    // The data files are written after prepara_dati and before the single app.run call at the end.
    // Whatever that call and the menu read later finds the fixture's clients, owners, apartment,
    // bookings and movements.
    void SetUp() override {
        b.prepara_dati();
        // The same value is set again on each restarted app in the year test. Every App the tests
        // open the menu on has it.
        s.primo_accesso_menu = "1";
        // Every expected VAT is worked from this rate: 22% of 1.000,00 is 220,00. The printed
        // label reads "I.V.A. 22%" when the stored VAT matches it.
        s.percentuale_iva = "22";
        // The agency name is printed at row 1, column 2 of every invoice page, as the full-page
        // comparison in the printing test shows.
        s.agenzia_nome = "AGENZIA MARE";
        // Four clients. 0001 and 0003 both begin with "ROSSI MARIO", so searching that prefix
        // shows a list. 0002 has an 11-character code and a booking of 700,00. 0004 has no fiscal
        // code at all, which makes the form ask for one.
        b.scrivi(dati("clienti.dat"),
                 {test::riga_cliente({{cliente::codice, "0001"},
                                      {cliente::nome, "ROSSI MARIO"},
                                      {cliente::via, "VIA ROMA 1"},
                                      {cliente::cap, "33054"},
                                      {cliente::citta, "LIGNANO"},
                                      {cliente::telefono, "0431"},
                                      {cliente::provincia, "UD"},
                                      {cliente::codice_fiscale, kCf}}),
                  test::riga_cliente({{cliente::codice, "0002"},
                                      {cliente::nome, "BIANCHI ANNA"},
                                      {cliente::via, "VIA MARE 2"},
                                      {cliente::cap, "30020"},
                                      {cliente::citta, "BIBIONE"},
                                      {cliente::telefono, "0431"},
                                      {cliente::provincia, "VE"},
                                      {cliente::codice_fiscale, kPiva}}),
                  test::riga_cliente({{cliente::codice, "0003"},
                                      {cliente::nome, "ROSSI MARIO LUIGI"},
                                      {cliente::via, "VIA PO 3"},
                                      {cliente::cap, "00100"},
                                      {cliente::citta, "ROMA"},
                                      {cliente::telefono, "06"},
                                      {cliente::provincia, "RM"},
                                      {cliente::codice_fiscale, "RSSMRL70A01H501Z"}}),
                  test::riga_cliente({{cliente::codice, "0004"},
                                      {cliente::nome, "NERI PIA"},
                                      {cliente::via, "VIA LAGO 4"},
                                      {cliente::cap, "22100"},
                                      {cliente::citta, "COMO"},
                                      {cliente::telefono, "031"},
                                      {cliente::provincia, "CO"}})});
        // Three owners. VERDI LUCA (PROVV, VAT number) owns the one apartment, so the commission
        // is his. BIANCHI ANNA is under contract (CONTR) and shares her name with a client. GIALLI
        // EVA (PROVV) has no code and no apartment, so her commission is 0,00.
        b.scrivi(dati("proprietari.IND"),
                 {test::riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                           {proprietario::via, "VIA SOLE 3"},
                                           {proprietario::citta, "LECCE"},
                                           {proprietario::provincia, "LE"},
                                           {proprietario::cap, "73100"},
                                           {proprietario::telefono, "0832"},
                                           {proprietario::codice, "0001"},
                                           {proprietario::codice_fiscale, kPiva},
                                           {proprietario::rapporto, "PROVV"}}),
                  test::riga_proprietario({{proprietario::nome, "BIANCHI ANNA"},
                                           {proprietario::via, "VIA MARE 2"},
                                           {proprietario::citta, "BARI"},
                                           {proprietario::provincia, "BA"},
                                           {proprietario::cap, "70100"},
                                           {proprietario::telefono, "080"},
                                           {proprietario::codice, "0002"},
                                           {proprietario::rapporto, "CONTR"}}),
                  test::riga_proprietario({{proprietario::nome, "GIALLI EVA"},
                                           {proprietario::via, "VIA LAGO 5"},
                                           {proprietario::citta, "COMO"},
                                           {proprietario::provincia, "CO"},
                                           {proprietario::cap, "22100"},
                                           {proprietario::telefono, "031"},
                                           {proprietario::codice, "0003"},
                                           {proprietario::rapporto, "PROVV"}})});
        // A single apartment, 0012, owned by owner 0001. Every booking and movement in the fixture
        // is on it, so they all count for VERDI LUCA and for nobody else.
        b.scrivi(dati("appartamenti.ind"),
                 {test::riga_appartamento({{appartamento::codice_proprietario, "0001"},
                                           {appartamento::codice_via, "001"},
                                           {appartamento::civico, "5"},
                                           {appartamento::tipo, "BIL"},
                                           {appartamento::soggiorno, "SI"},
                                           {appartamento::bagni, "1"},
                                           {appartamento::giardino, "NO"},
                                           {appartamento::piano, "1"},
                                           {appartamento::posti_letto, "4"},
                                           {appartamento::periodicita, "ESTIVO"},
                                           {appartamento::codice, "0012"}})});
        b.scrivi(dati("Vie.dat"), {"0001**VIA DEL MARE"});
        // Client 0001 has three bookings: 1.200,50 + 800,99 + a revoked 0,00, giving 2.001,49 over
        // a count of 3. Client 0002 has one booking of 700,00. Client 0003 has none, so its search
        // shows 0,00.
        b.scrivi(dati("prenotazioni2026.dat"),
                 {prenotazione("0001", "1.200,50"), prenotazione("0002", "700,00"),
                  prenotazione("0001", "800,99"),
                  prenotazione("0001", "0,00", "10/06/2026", "REVOC001")});
        // The advance, then the balance, of booking 1 of the owner's apartment.
        b.scrivi(dati("saldi2026.dat"),
                 {test::riga_movimento({{movimento::data, "01/06/2026"},
                                        {movimento::parte, "0001"},
                                        {movimento::acconto, "300,00"},
                                        {movimento::saldo, "100,00"},
                                        {movimento::importo, "0"},
                                        {movimento::pulizia, "50,00"},
                                        {movimento::cauzione, "200,00"},
                                        {movimento::numero, "1"},
                                        {movimento::appartamento, "0012"}}),
                  test::riga_movimento({{movimento::data, "15/07/2026"},
                                        {movimento::parte, "0001"},
                                        {movimento::acconto, "0"},
                                        {movimento::saldo, "900,50"},
                                        {movimento::importo, "0"},
                                        {movimento::pulizia, "0"},
                                        {movimento::cauzione, "0"},
                                        {movimento::numero, "1"},
                                        {movimento::appartamento, "0012"}})});
        // The value is set through app.run like every other form action, before any test opens the
        // menu.
        app.run([&] { app.imposta("zeltra", "Text9", "10"); });
    }

    // Every data file path is the bench's data folder plus the bare file name, so SetUp and the
    // tests point at the same files.
    std::string dati(const std::string& nome) const { return b.cartella_dati() + nome; }
    // The register file name carries the fixture's management year. The year test reaches other
    // years only by restarting the app.
    std::string registro() const { return dati("fatture2026.dat"); }
    // Builds the exact bytes expected of a register file, each line ended with CR LF, for
    // comparison with b.byte. An empty list gives an empty string.
    static std::string crlf(const Righe& righe) {
        std::string out;
        for (const auto& r : righe) out += r + "\r\n";
        return out;
    }

    // Opens the invoice form as the main menu does.
    fattura& dal_menu(const char* chi) {
        // Only the exact string "CLIENTI" takes the clients path. Any other string, such as
        // "PROPRIETARI", opens the owner invoice.
        const bool clienti = std::string(chi) == "CLIENTI";
        // The menu is shown before the clicks, because the buttons and lists are reached through
        // the menu form.
        app.run([&] { app.form("MENU")->show(); });
        app.click(app.campo("MENU", clienti ? "client" : "proprietar"));
        // Item 2 of List4 and item 5 of List3 are the entries the tests rely on to open the
        // invoice form from each path.
        app.pick(app.campo("MENU", clienti ? "List4" : "List3"), clienti ? 2 : 5);
        return f();
    }
    // The same form object is returned each time. A reference taken before ESCI is still the form
    // after dal_menu reopens it, as the first test shows.
    fattura& f() { return app.form<fattura>(); }
    // Typing alone only triggers the as-you-type updates. The leave call then fires the box's exit
    // handling: the name search, the amount formatting and the date checks all happen there.
    void scrivi(plat::Control& box, const std::string& testo) {
        app.type(box, testo);
        app.leave(box);
    }
    // Items come in the order the control holds them, so expectations also check the order of
    // matches.
    std::vector<std::string> voci(plat::Control& lista) {
        std::vector<std::string> out;
        for (int i = 0; i < lista.list_count(); ++i) out.push_back(lista.item(i));
        return out;
    }

    // The bench is declared first so that it is built before app and s, whose references are taken
    // from it. After b.riavvia the year test takes b.app() afresh instead of using this reference.
    Banco b;
    App& app = b.app();
    Stato& s = app.s;
};

TEST_F(Fattura, AClientInvoiceFromSearchToRegisterAndBackToTheMenu) {
    fattura& x = dal_menu("CLIENTI");
    EXPECT_TRUE(x.is_visible());
    EXPECT_FALSE(app.form("MENU")->is_visible());
    // The caption and Label16 tell a client invoice from an owner invoice. The owner test expects
    // "FATTURA AL PROPRIETARIO" by the other path.
    EXPECT_EQ(x.caption(), "FATTURA AL CLIENTE");
    EXPECT_EQ(x.Label16.caption(), "CLIENTI");
    EXPECT_EQ(x.Text5.text(), "09/12/2026");
    // Text6 counts the invoices already in the register. Text4 proposes the next number, so an
    // empty register gives 0 and 1.
    EXPECT_EQ(x.Text6.text(), "0") << "the register is created empty";
    EXPECT_EQ(x.Text4.text(), "1");

    // The search ignores case: "rossi m" finds the capitalised names.
    scrivi(x.Text8, "rossi m");
    // Two names begin so: the list is shown and the header stays empty.
    EXPECT_TRUE(x.List1.visible());
    EXPECT_EQ(voci(x.List1), (Righe{"ROSSI MARIO", "ROSSI MARIO LUIGI"}));
    EXPECT_EQ(x.Text8.text(), "");
    // Picking the shorter name is that client, not the one whose name it begins.
    app.pick(x.List1, 0);
    // Picking fills the code, the name and the town line "city cap  (prov)". It also ticks Check1,
    // because the client's code has 16 characters.
    EXPECT_EQ(x.Text14.text(), "0001");
    EXPECT_EQ(x.Text8.text(), "ROSSI MARIO");
    EXPECT_EQ(x.Text10.text(), "LIGNANO 33054  (UD)");
    EXPECT_EQ(x.Check1.value(), 1);
    // Rents 1.200,50 + 800,99 + a revoked booking's 0,00, to the cent.
    EXPECT_EQ(x.Text16.text(), "3");
    EXPECT_EQ(x.Text2.text(), "2.001,49");
    // 2.001,49 × 22% = 440,3278, which shows as 440,33. The total is 2.001,49 + 440,33 = 2.441,82.
    EXPECT_EQ(x.Text3.text(), "440,33");
    EXPECT_EQ(x.Text13.text(), "2.441,82");

    // Passing through the name box again does not search again.
    app.leave(x.Text8);
    EXPECT_FALSE(x.List1.visible());
    EXPECT_EQ(x.Text2.text(), "2.001,49");

    scrivi(x.Text1, "AFFITTO LUGLIO");
    app.click(x.SALVA);
    // The saved line holds the shown figures as text. Regime 1 is the Check1 box ticked for a
    // fiscal code, and the party goes in the client field.
    EXPECT_EQ(b.byte(registro()), crlf({test::riga_fattura({{fatt::data, "09/12/2026"},
                                                            {fatt::numero, "1"},
                                                            {fatt::cliente, "0001"},
                                                            {fatt::descrizione, "AFFITTO LUGLIO"},
                                                            {fatt::imponibile, "2.001,49"},
                                                            {fatt::iva, "440,33"},
                                                            {fatt::regime, "1"},
                                                            {fatt::totale, "2.441,82"}})}));
    // After a successful save Check5 is ticked and the register count in Text6 becomes 1. Both are
    // read again on the second SALVA.
    EXPECT_EQ(x.Check5.value(), 1);
    EXPECT_EQ(x.Text6.text(), "1");
    // Saving again writes nothing, and says why.
    app.click(x.SALVA);
    EXPECT_EQ(b.leggi(registro()).size(), 1u);
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"LA FATTURA E' GIA' STATA SALVATA."});

    // The queued answer is consumed by the print question ESCI asks when the invoice was saved but
    // not printed.
    b.messaggi().answer(Answer::No);  // not printed: leave all the same
    app.click(x.ESCI);
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"ATTENZIONE LA FATTURA NON E' STATA STAMPATA \r   VUOI STAMPARLA ORA ?  "}));
    // Whatever the answer, ESCI unloads the form and shows the menu again.
    EXPECT_FALSE(x.is_loaded());
    EXPECT_TRUE(app.form("MENU")->is_visible());

    // Opened again, the same name is a new search, and the next number is proposed.
    dal_menu("CLIENTI");
    scrivi(x.Text8, "ROSSI MARIO");
    EXPECT_EQ(x.Text14.text(), "0001");
    // Number 2 is proposed because the register now holds the invoice just saved.
    EXPECT_EQ(x.Text4.text(), "2");
}

TEST_F(Fattura, AnOwnerInvoiceFromTheUtilitiesCarriesTheCommissionAndGivesTheMenuBack) {
    // An older invoice numbered 1 is already in the register, so the owner invoice must come out
    // as number 2 and be appended after it.
    b.scrivi(registro(), {test::riga_fattura({{fatt::data, "01/02/2026"},
                                              {fatt::numero, "1"},
                                              {fatt::cliente, "0002"},
                                              {fatt::descrizione, "VECCHIA"},
                                              {fatt::imponibile, "100,00"},
                                              {fatt::iva, "22,00"},
                                              {fatt::regime, "1"},
                                              {fatt::totale, "122,00"}})});
    app.run([&] { app.form("MENU")->show(); });
    // This path opens the form through the utilities form's Command5 and List2 rather than the
    // menu lists. It also sets s.operazione to "PROPRIETARI".
    app.click(app.campo("MENU", "utilit"));
    app.click(app.campo("utilita", "Command5"));
    app.pick(app.campo("utilita", "List2"), 0);
    fattura& x = f();
    EXPECT_EQ(x.caption(), "FATTURA AL PROPRIETARIO");
    EXPECT_EQ(s.operazione, "PROPRIETARI");
    EXPECT_EQ(x.Text4.text(), "2");

    scrivi(x.Text8, "verdi");
    // For an owner Text14 shows the code without leading zeros ("1"), while clients keep "0001".
    EXPECT_EQ(x.Text14.text(), "1");
    EXPECT_EQ(x.Text8.text(), "VERDI LUCA");
    // SALDOPROP is shown only on owner invoices. The client tests never check it.
    EXPECT_TRUE(x.SALDOPROP.visible());

    // Gross 300,00 + 900,50; commission 10% of it.
    EXPECT_EQ(x.Check2.value(), 1) << "an 11-character code is a VAT number";
    EXPECT_EQ(x.Text15.text(), kLordo);
    EXPECT_EQ(x.Text2.text(), kProvvigione);
    EXPECT_EQ(x.Text3.text(), kIvaProvvigione);
    EXPECT_EQ(x.Text13.text(), kTotaleProvvigione);

    scrivi(x.Text1, "PROVVIGIONI 2026");
    // Answers are used in the order the questions come: first the save question, then the print
    // question.
    b.messaggi().answer(Answer::Yes);  // save it now
    b.messaggi().answer(Answer::Yes);  // and print it
    app.click(x.ESCI);
    // The new owner line goes after the existing one. The party is in the owner field and regime 2
    // follows from the VAT number ticking Check2.
    EXPECT_EQ(b.byte(registro()), crlf({test::riga_fattura({{fatt::data, "01/02/2026"},
                                                            {fatt::numero, "1"},
                                                            {fatt::cliente, "0002"},
                                                            {fatt::descrizione, "VECCHIA"},
                                                            {fatt::imponibile, "100,00"},
                                                            {fatt::iva, "22,00"},
                                                            {fatt::regime, "1"},
                                                            {fatt::totale, "122,00"}}),
                                        test::riga_fattura({{fatt::data, "09/12/2026"},
                                                            {fatt::numero, "2"},
                                                            {fatt::proprietario, "1"},
                                                            {fatt::descrizione, "PROVVIGIONI 2026"},
                                                            {fatt::imponibile, kProvvigione},
                                                            {fatt::iva, kIvaProvvigione},
                                                            {fatt::regime, "2"},
                                                            {fatt::totale, kTotaleProvvigione}})}));
    // Exactly one page is printed for the two Yes answers, and the asserts below read its cells.
    ASSERT_EQ(b.stampante().jobs.size(), 1u);
    const plat::PrintJob& job = b.stampante().jobs[0];
    // Returns "-" for any cell the page never wrote. An unwritten cell can then be told apart from
    // one written empty.
    auto cella = [&](int r, int c) {
        for (const plat::Cell& x : job.cells)
            if (x.row == r && x.column == c) return x.text;
        return std::string("-");
    };
    // Row 12, column 1 holds the number and date line.
    EXPECT_EQ(cella(12, 1), "FATTURA N° 2 DEL 09/12/2026");
    EXPECT_EQ(cella(7, 3), "VERDI LUCA");
    EXPECT_EQ(cella(21, 4), kTotaleProvvigione);
    EXPECT_EQ(cella(20, 4), "-") << "an empty withholding is not sent";
    EXPECT_FALSE(x.is_loaded());
    EXPECT_TRUE(app.form("MENU")->is_visible());
    // After an invoice opened from the utilities closes, the menu must be both visible and enabled
    // again.
    EXPECT_TRUE(app.form("MENU")->is_enabled()) << "the utilities left the menu disabled";
}

// A statement drawn on the statement form, filtered, leaves a new invoice
// empty; the owner's search then takes the whole statement's figures.
TEST_F(Fattura, ANewOwnerInvoiceStartsCleanAndTakesTheUnfilteredCommission) {
    // The owners' statement form is used and filtered to payouts, then closed. The invoice opened
    // afterwards must not inherit any of its figures.
    const char* e = "EstrattoContoPropr";
    app.run([&] { app.form(e)->show(); });
    app.pick(app.campo(e, "Combo1"), 0);
    app.click(app.campo(e, "Check4"));  // payouts only
    app.click(app.campo(e, "ESCI"));
    fattura& x = dal_menu("PROPRIETARI");
    // A fresh owner invoice shows no taxable amount, VAT, total or gross until a search fills
    // them.
    for (plat::TextBox* t : {&x.Text2, &x.Text3, &x.Text13, &x.Text15})
        EXPECT_EQ(t->text(), "") << t->name();

    // The statement form is shown and filtered again, then only hidden, so it stays loaded while
    // the owner search runs.
    app.run([&] { app.form(e)->show(); });  // left behind, still filtered
    app.pick(app.campo(e, "Combo1"), 0);
    app.click(app.campo(e, "Check4"));
    app.run([&] { app.form(e)->hide(); });
    // The gross still equals the full kLordo and the commission kProvvigione, despite the filter
    // left on the statement form.
    scrivi(x.Text8, "verdi");
    EXPECT_EQ(x.Text15.text(), kLordo);
    EXPECT_EQ(x.Text2.text(), kProvvigione);
}

TEST_F(Fattura, TotalsByRegimeToTheCent) {
    fattura& x = dal_menu("CLIENTI");
    // Leaving the box formats "1000" as "1.000,00". VAT is 22% = 220,00 and the total 1.220,00.
    scrivi(x.Text2, "1000");
    EXPECT_EQ(x.Text2.text(), "1.000,00");
    EXPECT_EQ(x.Text3.text(), "220,00");
    EXPECT_EQ(x.Text13.text(), "1.220,00");

    // Check4 is the exemption: VAT empties and the total equals the taxable amount.
    app.click(x.Check4);
    EXPECT_EQ(x.Text3.text(), "");
    EXPECT_EQ(x.Text13.text(), "1.000,00");

    app.click(x.Check3);  // unticks the exemption
    EXPECT_EQ(x.Check4.value(), 0);
    EXPECT_TRUE(x.ritenuta.visible());
    // Not exempt: VAT is charged, and the withholding deducted from the total.
    EXPECT_EQ(x.Text3.text(), "220,00");
    // With Check3 the withholding is 23% of 50% of the taxable amount: 1.000 × 0,5 × 0,23 =
    // 115,00. The total is 1.000 + 220 − 115 = 1.105,00.
    EXPECT_EQ(x.Text12.text(), "115,00");
    EXPECT_EQ(x.Text13.text(), "1.105,00");
    scrivi(x.Text2, "1.900");
    // 1.900 × 22% = 418,00. 1.900 × 0,5 × 0,23 = 218,50. 1.900 + 418 − 218,50 = 2.099,50.
    EXPECT_EQ(x.Text3.text(), "418,00");
    EXPECT_EQ(x.Text12.text(), "218,50");
    EXPECT_EQ(x.Text13.text(), "2.099,50");
    // The amount is set back to 1.000 so the return to plain VAT below has known figures.
    scrivi(x.Text2, "1.000");

    // Back to VAT: the withholding must not stay on the invoice.
    app.click(x.Check3);
    EXPECT_FALSE(x.ritenuta.visible());
    EXPECT_EQ(x.Text12.text(), "");
    EXPECT_EQ(x.Text3.text(), "220,00");
    EXPECT_EQ(x.Text13.text(), "1.220,00");

    // Half a cent rounds away from zero, and the total is the sum of what shows.
    app.click(x.Check3);
    scrivi(x.Text2, "1");
    // The withholding is 1 × 0,5 × 0,23 = 0,115, shown as 0,12. VAT is 0,22, so the total 1 + 0,22
    // − 0,12 = 1,10 uses the shown figures.
    EXPECT_EQ(x.Text12.text(), "0,12");
    EXPECT_EQ(x.Text13.text(), "1,10");
    // Check3 is unticked again, back to the plain VAT regime for the next half-cent case.
    app.click(x.Check3);
    scrivi(x.Text2, "0,25");
    // 0,25 × 22% = 0,055, which shows as 0,06. The total is 0,25 + 0,06 = 0,31.
    EXPECT_EQ(x.Text3.text(), "0,06");
    EXPECT_EQ(x.Text13.text(), "0,31");

    // A rate with decimals is the rate it says, however it was typed.
    x.Label5.set_caption("22,5");
    scrivi(x.Text2, "1.000");
    EXPECT_EQ(x.Text3.text(), "225,00");

    // While typing the amount is left as typed; leaving the box formats it.
    app.type(x.Text2, "15");
    EXPECT_EQ(x.Text2.text(), "15");
    // The totals follow each keystroke even though the box keeps "15" unformatted. 15 × 22,5% =
    // 3,375, shown as 3,38, and 15 + 3,38 = 18,38.
    EXPECT_EQ(x.Text13.text(), "18,38");
    // An empty amount clears VAT and total without any message box.
    app.type(x.Text2, "");
    EXPECT_EQ(x.Text3.text(), "");
    EXPECT_EQ(x.Text13.text(), "") << "no taxable amount, nothing to invoice";
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

TEST_F(Fattura, TheRegimeMustSuitTheKindOfTaxCode) {
    fattura& x = dal_menu("CLIENTI");
    // set_text puts the code straight into Text11 without a leave. The ticks below are checked
    // against it as it stands.
    x.Text11.set_text(kCf);
    // A 16-character code refuses both Check2 and Check3. Each refusal leaves the box unticked and
    // shows a message.
    app.click(x.Check2);
    EXPECT_EQ(x.Check2.value(), 0);
    app.click(x.Check3);
    EXPECT_EQ(x.Check3.value(), 0);
    EXPECT_FALSE(x.ritenuta.visible());
    app.click(x.Check1);
    EXPECT_EQ(x.Check1.value(), 1);
    // There are two messages so far: one for each refused tick. The accepted Check1 adds none.
    const auto& box = b.messaggi().shown();
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0].text, "AL CLIENTE E' STATO INSERITO IL CODICE FISCALE");
    EXPECT_EQ(box[0].title, "CONTROLLO I.V.A.");

    x.Text11.set_text(kPiva);
    // Ticking Check4 clears Check1, so only one regime box is ticked at a time.
    app.click(x.Check4);  // a VAT number suits the exemption; it unticks the fiscal code
    EXPECT_EQ(x.Check4.value(), 1);
    EXPECT_EQ(x.Check1.value(), 0);
    // With an 11-character code Check1 is refused. The message title names the fiscal-code check.
    app.click(x.Check1);
    EXPECT_EQ(x.Check1.value(), 0);
    EXPECT_EQ(x.Check4.value(), 1) << "a refused tick changes nothing else";
    EXPECT_EQ(b.messaggi().shown().back().text, "AL CLIENTE E' STATO INSERITA LA PARTITA IVA");
    EXPECT_EQ(b.messaggi().shown().back().title, "CONTROLLO C.F.");

    // With Text11 empty every regime box is accepted. The message count stays at 3, proving no new
    // box was shown.
    x.Text11.set_text("");  // no code: any box passes
    app.click(x.Check3);
    EXPECT_EQ(x.Check3.value(), 1);
    EXPECT_EQ(b.messaggi().shown().size(), 3u);
}

TEST_F(Fattura, PickingANamesakeFromTheListTicksTheRegimeOfItsCode) {
    // Three clients with the same name and codes of 16, 11 and 12 characters. The third fits
    // neither length.
    b.scrivi(dati("clienti.dat"),
             {test::riga_cliente({{cliente::codice, "0001"},
                                  {cliente::nome, "ROSSI MARIO"},
                                  {cliente::via, "VIA A"},
                                  {cliente::cap, "1"},
                                  {cliente::citta, "A"},
                                  {cliente::telefono, "0"},
                                  {cliente::provincia, "AA"},
                                  {cliente::codice_fiscale, kCf}}),
              test::riga_cliente({{cliente::codice, "0002"},
                                  {cliente::nome, "ROSSI MARIO"},
                                  {cliente::via, "VIA B"},
                                  {cliente::cap, "2"},
                                  {cliente::citta, "B"},
                                  {cliente::telefono, "0"},
                                  {cliente::provincia, "BB"},
                                  {cliente::codice_fiscale, kPiva}}),
              test::riga_cliente({{cliente::codice, "0003"},
                                  {cliente::nome, "ROSSI MARIO"},
                                  {cliente::via, "VIA C"},
                                  {cliente::cap, "3"},
                                  {cliente::citta, "C"},
                                  {cliente::telefono, "0"},
                                  {cliente::provincia, "CC"},
                                  {cliente::codice_fiscale, "123456789012"}})});
    fattura& x = dal_menu("CLIENTI");
    scrivi(x.Text8, "ROSSI");
    // All three share the typed prefix, so the list holds three items.
    EXPECT_EQ(x.List1.list_count(), 3);
    // Index 1 is the second namesake, client 0002. Its VAT number ticks Check2, and its booking
    // gives 700,00.
    app.pick(x.List1, 1);
    EXPECT_EQ(x.Text14.text(), "0002");
    EXPECT_EQ(x.Text9.text(), "VIA B");
    EXPECT_EQ(x.Check2.value(), 1);
    EXPECT_EQ(x.Check1.value(), 0) << "the first match's regime goes with it";
    EXPECT_EQ(x.Text2.text(), "700,00");
    // ritorno shows the list again and clears the name and the amount, so nothing of the picked
    // client stays.
    app.click(x.ritorno);
    EXPECT_TRUE(x.List1.visible());
    EXPECT_EQ(x.Text8.text(), "");
    EXPECT_EQ(x.Text2.text(), "");
    // A 12-character code matches neither kind, so no regime box is ticked.
    app.pick(x.List1, 2);
    EXPECT_EQ(x.Text9.text(), "VIA C");
    for (plat::CheckBox* c : {&x.Check1, &x.Check2, &x.Check3, &x.Check4}) EXPECT_EQ(c->value(), 0);
}

TEST_F(Fattura, AMissingTaxCodeAsksAndLeavesNoAmountOfAnotherParty) {
    fattura& x = dal_menu("CLIENTI");
    // The prefix matches only ROSSI MARIO LUIGI, so no list appears. Client 0003 has no bookings,
    // so the amount is 0,00.
    scrivi(x.Text8, "ROSSI MARIO L");
    EXPECT_EQ(x.Text2.text(), "0,00") << "a client without bookings this year";
    scrivi(x.Text8, "BIANCHI");
    EXPECT_EQ(x.Text2.text(), "700,00");
    // A client without a fiscal code: the question ends the search there.
    b.messaggi().answer(Answer::Yes);
    scrivi(x.Text8, "NERI");
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"IL CODICE FISCALE E' ASSENTE\r   VUOI INSERIRLO ADESSO    "}));
    EXPECT_EQ(b.messaggi().shown().back().title, " FATTURAZIONE AI PROPRIETARI");
    EXPECT_EQ(x.Text8.text(), "NERI PIA");
    EXPECT_EQ(x.Text14.text(), "0004");
    // Text11 gets this back colour to mark the code box as waiting to be filled.
    EXPECT_EQ(x.Text11.back_color(), 0xC0FFFF);
    // The amount is cleared rather than keeping BIANCHI's 700,00.
    EXPECT_EQ(x.Text2.text(), "") << "not the amount of the client before";
    EXPECT_EQ(x.Check2.value(), 0);
    EXPECT_FALSE(x.cambia.visible());

    // A name nothing matches leaves no party behind to save the invoice to.
    scrivi(x.Text8, "ZORRO");
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"NON E' STATO TROVATO NESSUN CLIENTE !! \r CON IL NOMINATIVO INSERITO "}));
    // After a failed search the code box goes back to the default colour. The earlier party is
    // dropped too, so SALVA refuses for lack of a name.
    EXPECT_EQ(x.Text11.back_color(), plat::kDefaultColor);
    scrivi(x.Text1, "X");
    scrivi(x.Text2, "100");
    app.click(x.SALVA);
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"ATTENZIONE!!! NESSUN NOMINATIVO INSERITO "}));
    EXPECT_TRUE(b.leggi(registro()).empty());
}

TEST_F(Fattura, OwnerSearchesAndPicks) {
    fattura& x = dal_menu("PROPRIETARI");
    // A single match without a tax code, answered Yes: yellow box, no
    // regime, no "cambia", and the commission is worked out all the same.
    b.messaggi().answer(Answer::Yes);
    // GIALLI EVA is the single match and has no code, so the Yes answer leads straight to the
    // yellow code box.
    scrivi(x.Text8, "GIALLI");
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"IL CODICE FISCALE E' ASSENTE\r   VUOI INSERIRLO ADESSO    "}));
    EXPECT_EQ(x.Text14.text(), "3");
    EXPECT_EQ(x.Text11.back_color(), 0xC0FFFF);
    EXPECT_FALSE(x.cambia.visible());
    for (plat::CheckBox* c : {&x.Check1, &x.Check2, &x.Check3, &x.Check4}) EXPECT_EQ(c->value(), 0);
    // She owns no apartment, so the commission and the total are 0,00, not empty.
    EXPECT_EQ(x.Text2.text(), "0,00");
    EXPECT_EQ(x.Text13.text(), "0,00");

    // "B" and "V" both begin names: the list; a contract owner picked does nothing.
    b.scrivi(dati("proprietari.IND"),
             {test::riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                       {proprietario::via, "VIA SOLE 3"},
                                       {proprietario::citta, "LECCE"},
                                       {proprietario::provincia, "LE"},
                                       {proprietario::cap, "73100"},
                                       {proprietario::telefono, "0832"},
                                       {proprietario::codice, "0001"},
                                       {proprietario::codice_fiscale, kPiva},
                                       {proprietario::rapporto, "PROVV"}}),
              test::riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                       {proprietario::via, "VIA MONTE 9"},
                                       {proprietario::citta, "BARI"},
                                       {proprietario::provincia, "BA"},
                                       {proprietario::cap, "70100"},
                                       {proprietario::telefono, "080"},
                                       {proprietario::codice, "0002"},
                                       {proprietario::codice_fiscale, kCf},
                                       {proprietario::rapporto, "CONTR"}}),
              test::riga_proprietario({{proprietario::nome, "VERDI ANNA"},
                                       {proprietario::via, "VIA LAGO 5"},
                                       {proprietario::citta, "COMO"},
                                       {proprietario::provincia, "CO"},
                                       {proprietario::cap, "22100"},
                                       {proprietario::telefono, "031"},
                                       {proprietario::codice, "0003"},
                                       {proprietario::codice_fiscale, kCf},
                                       {proprietario::rapporto, "PROVV"}})});
    app.run([&] { carica_proprietari(app); });  // the owners table read again
    scrivi(x.Text8, "VERDI");
    EXPECT_TRUE(x.List1.visible());
    EXPECT_EQ(voci(x.List1), (Righe{"VERDI LUCA", "VERDI LUCA", "VERDI ANNA"}));
    EXPECT_EQ(x.Text8.text(), "");
    // While the list is shown, the gross already reflects the first match, VERDI LUCA.
    EXPECT_EQ(x.Text15.text(), kLordo) << "the first match's statement";
    // Picking the contract owner leaves the list up, the name empty and no amount.
    app.pick(x.List1, 1);
    EXPECT_EQ(x.Text8.text(), "");
    EXPECT_TRUE(x.List1.visible());
    EXPECT_EQ(x.Text2.text(), "") << "no amount stays for a party not shown";
    app.pick(x.List1, 2);
    EXPECT_EQ(x.Text14.text(), "3");
    // An owner's town line is "cap city prov", unlike a client's "city cap  (prov)". Check1 is
    // ticked by kCf.
    EXPECT_EQ(x.Text10.text(), "22100 COMO CO");
    EXPECT_EQ(x.Check1.value(), 1);
    EXPECT_EQ(x.Text2.text(), "0,00") << "no rents for this owner";
    app.click(x.ritorno);
    // After ritorno, index 0 is VERDI LUCA again, with his commission kProvvigione.
    app.pick(x.List1, 0);
    EXPECT_EQ(x.Text14.text(), "1");
    EXPECT_EQ(x.Text2.text(), kProvvigione);
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

TEST_F(Fattura, AReopenedInvoiceShowsWhatWasStoredAndIsNotSavedAgain) {
    // Four invoices plus a fifth line built with riga_movimento. The combo lists five entries and
    // the form proposes 6.
    const Righe registro_ = {
        test::riga_fattura({{fatt::data, "02/01/2026"},
                            {fatt::numero, "1"},
                            {fatt::cliente, "0001"},
                            {fatt::descrizione, "A"},
                            {fatt::imponibile, "10,00"},
                            {fatt::iva, "2,20"},
                            {fatt::regime, "1"},
                            {fatt::totale, "12,20"}}),
        test::riga_fattura({{fatt::data, "03/01/2026"},
                            {fatt::numero, "2"},
                            {fatt::cliente, "0002"},
                            {fatt::descrizione, "B"},
                            {fatt::imponibile, "20,00"},
                            {fatt::iva, "4,40"},
                            {fatt::regime, "2"},
                            {fatt::totale, "24,40"}}),
        test::riga_fattura({{fatt::data, "04/01/2026"},
                            {fatt::numero, "3"},
                            {fatt::cliente, "0002"},
                            {fatt::descrizione, "AFFITTO AGOSTO"},
                            {fatt::imponibile, "1.000,00"},
                            {fatt::iva, "999,99"},
                            {fatt::regime, "2"},
                            {fatt::totale, "1.999,99"}}),
        test::riga_fattura({{fatt::data, "05/01/2026"},
                            {fatt::numero, "4"},
                            {fatt::proprietario, "1"},
                            {fatt::descrizione, "PROVVIGIONI"},
                            {fatt::imponibile, "500,00"},
                            {fatt::regime, "3"},
                            {fatt::ritenuta, "57,50"},
                            {fatt::totale, "442,50"}}),
        test::riga_movimento({{movimento::data, "06/01/2026"},
                              {movimento::parte, "5"},
                              {movimento::acconto, "0001"},
                              {movimento::importo, "E"},
                              {movimento::pulizia, "50,00"},
                              {movimento::appartamento, "50,00"}}),
    };
    b.scrivi(registro(), registro_);
    fattura& x = dal_menu("CLIENTI");
    EXPECT_EQ(x.Text4.text(), "6");
    // cerca swaps Text4 for Combo1 so a stored invoice can be chosen by its number.
    app.click(x.cerca);
    EXPECT_FALSE(x.Text4.visible());
    EXPECT_TRUE(x.Combo1.visible());
    EXPECT_EQ(voci(x.Combo1), (Righe{"1", "2", "3", "4", "5"}));

    // Index 2 reopens invoice 3. Every box is filled from the stored line, with regime 2 ticking
    // Check2 and Check5 marking it as saved.
    app.pick(x.Combo1, 2);
    EXPECT_EQ(x.Text4.text(), "3");
    EXPECT_EQ(x.Text5.text(), "04/01/2026");
    EXPECT_EQ(x.Text14.text(), "0002");
    EXPECT_EQ(x.Text8.text(), "BIANCHI ANNA");
    EXPECT_EQ(x.Text10.text(), "BIBIONE 30020  (VE)");
    EXPECT_EQ(x.Check2.value(), 1);
    EXPECT_EQ(x.Check5.value(), 1);
    EXPECT_EQ(x.Text1.text(), "AFFITTO AGOSTO");
    EXPECT_EQ(x.Text2.text(), "1.000,00");
    EXPECT_EQ(x.Text3.text(), "999,99") << "stored, not recomputed";
    EXPECT_EQ(x.Text13.text(), "1.999,99");

    // An owner invoice with withholding, reopened from the same list.
    app.click(x.cerca);
    app.pick(x.Combo1, 3);
    EXPECT_EQ(x.Text14.text(), "1");
    // Regime 3 ticks Check3 and shows the stored withholding and total as written.
    EXPECT_EQ(x.Check3.value(), 1);
    EXPECT_EQ(x.Check2.value(), 0);
    EXPECT_EQ(x.Text12.text(), "57,50");
    EXPECT_EQ(x.Text13.text(), "442,50");

    // SALVA on a reopened invoice writes nothing, so the register's bytes are unchanged.
    app.click(x.SALVA);
    EXPECT_EQ(b.byte(registro()), crlf(registro_));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"LA FATTURA E' GIA' STATA SALVATA."});
}

TEST_F(Fattura, AReopenedClientOrOwnerInvoicePrintsThePartyTheFormShowsInOneTownLayout) {
    // Registers edited by hand, with blanks around the party's fields.
    b.scrivi(dati("clienti.dat"), {test::riga_cliente({{cliente::codice, "0001"},
                                                       {cliente::nome, " ROSSI MARIO "},
                                                       {cliente::via, "VIA ROMA 1 "},
                                                       {cliente::cap, "33054"},
                                                       {cliente::citta, "LIGNANO"},
                                                       {cliente::telefono, "0431"},
                                                       {cliente::provincia, "UD"},
                                                       {cliente::codice_fiscale, kCf + " "}})});
    b.scrivi(dati("proprietari.IND"),
             {test::riga_proprietario({{proprietario::nome, "VERDI LUCA "},
                                       {proprietario::via, "VIA SOLE 3 "},
                                       {proprietario::citta, "LECCE"},
                                       {proprietario::provincia, "LE"},
                                       {proprietario::cap, "73100"},
                                       {proprietario::telefono, "0832"},
                                       {proprietario::codice, "0001"},
                                       {proprietario::codice_fiscale, " " + kPiva},
                                       {proprietario::rapporto, "PROVV"}})});
    b.scrivi(registro(), {test::riga_fattura({{fatt::data, "05/01/2026"},
                                              {fatt::numero, "1"},
                                              {fatt::cliente, "0001"},
                                              {fatt::descrizione, "AFFITTO"},
                                              {fatt::imponibile, "100,00"},
                                              {fatt::iva, "22,00"},
                                              {fatt::regime, "1"},
                                              {fatt::totale, "122,00"}}),
                          test::riga_fattura({{fatt::data, "06/01/2026"},
                                              {fatt::numero, "2"},
                                              {fatt::proprietario, "1"},
                                              {fatt::descrizione, "PROVVIGIONI"},
                                              {fatt::imponibile, "100,00"},
                                              {fatt::iva, "22,00"},
                                              {fatt::regime, "2"},
                                              {fatt::totale, "122,00"}})});
    fattura& x = dal_menu("CLIENTI");
    // Index 0 is the client invoice and index 1 the owner invoice. Each STAMPA must add exactly
    // one print job.
    for (int riga : {0, 1}) {
        app.click(x.cerca);
        app.pick(x.Combo1, riga);
        app.click(x.STAMPA);
        ASSERT_EQ(b.stampante().jobs.size(), static_cast<std::size_t>(riga + 1));
        std::map<std::pair<int, int>, std::string> celle;
        for (const plat::Cell& c : b.stampante().jobs.back().cells)
            celle[{c.row, c.column}] = c.text;
        // Rows 7, 8 and 10 of column 3 must match Text8, Text9 and the code line built from
        // Text11.
        const std::vector<std::string> stampata = {celle[{7, 3}], celle[{8, 3}], celle[{10, 3}]};
        EXPECT_EQ(stampata,
                  (Righe{x.Text8.text(), x.Text9.text(), "C.F. / P. IVA " + x.Text11.text()}))
            << "invoice " << x.Text4.text();
        // The town line is written one way for a client and an owner.
        const std::string localita = riga == 0 ? "33054 LIGNANO (UD)" : "73100 LECCE (LE)";
        EXPECT_EQ((celle[{9, 3}]), localita);
    }
}

TEST_F(Fattura, WhatIsPrintedIsTheInvoiceTheRegisterHolds) {
    b.scrivi(registro(), {test::riga_fattura({{fatt::data, "05/01/2026"},
                                              {fatt::numero, "1"},
                                              {fatt::proprietario, "1"},
                                              {fatt::descrizione, "PROVVIGIONI"},
                                              {fatt::imponibile, "1.900,00"},
                                              {fatt::iva, "418,00"},
                                              {fatt::regime, "3"},
                                              {fatt::ritenuta, "218,50"},
                                              {fatt::totale, "2.099,50"}}),
                          test::riga_fattura({{fatt::data, "06/01/2026"},
                                              {fatt::numero, "2"},
                                              {fatt::cliente, "0002"},
                                              {fatt::descrizione, "AFFITTO"},
                                              {fatt::imponibile, "1.000,00"},
                                              {fatt::regime, "4"},
                                              {fatt::totale, "1.000,00"}}),
                          test::riga_fattura({{fatt::data, "07/01/2026"},
                                              {fatt::numero, "3"},
                                              {fatt::cliente, "0002"},
                                              {fatt::descrizione, "AFFITTO AGOSTO"},
                                              {fatt::imponibile, "1.000,00"},
                                              {fatt::iva, "999,99"},
                                              {fatt::regime, "2"},
                                              {fatt::totale, "1.999,99"}})});
    // These fill the agency lines of the page header at rows 2 to 4.
    s.agenzia_via = "VIA DEL PORTO 1";
    s.agenzia_citta = "LIGNANO";
    s.partita_iva = "09876543210";
    fattura& x = dal_menu("CLIENTI");
    auto pagina = [&] {
        std::map<std::pair<int, int>, std::string> celle;
        for (const plat::Cell& c : b.stampante().jobs.back().cells)
            celle[{c.row, c.column}] = c.text;
        return celle;
    };
    auto cella = [&](int r, int c) { return pagina()[{r, c}]; };
    auto stampate = [&] { return b.stampante().jobs.size(); };

    // Not saved yet: nothing leaves under a number the register does not hold.
    scrivi(x.Text8, "BIANCHI");
    scrivi(x.Text1, "AFFITTO LUGLIO");
    // STAMPA before SALVA prints nothing and explains why.
    app.click(x.STAMPA);
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"LA FATTURA NON E' ANCORA REGISTRATA:\rSALVARLA PRIMA DI STAMPARLA."}));
    EXPECT_EQ(stampate(), 0u);
    app.click(x.SALVA);
    app.click(x.STAMPA);
    ASSERT_EQ(stampate(), 1u);
    EXPECT_EQ(x.Check6.value(), 1);
    // The register already holds three invoices, so this one is number 4. VAT is 700 × 22% =
    // 154,00, and 700 + 154 = 854,00.
    EXPECT_EQ(cella(12, 1), "FATTURA N° 4 DEL 09/12/2026");
    EXPECT_EQ(cella(19, 4), "154,00");
    EXPECT_EQ(cella(21, 4), "854,00");

    // Changed after saving: the second save writes nothing, so nothing is
    // printed until the boxes hold the stored invoice again.
    const std::string salvato = b.byte(registro());
    // Exemption: VAT goes and the total becomes 700,00, which now differs from stored invoice 4.
    app.click(x.Check4);
    EXPECT_EQ(x.Text13.text(), "700,00");
    app.click(x.SALVA);
    app.click(x.STAMPA);
    EXPECT_EQ(
        b.nuovi_messaggi(),
        (Righe{
            "LA FATTURA E' GIA' STATA SALVATA.",
            "I DATI A VIDEO SONO DIVERSI DA QUELLI DELLA FATTURA N. 4 REGISTRATA: LA FATTURA NON "
            "VIENE "
            "STAMPATA.\rPER EMETTERE UNA FATTURA DIVERSA USCIRE E SALVARLA COME NUOVA FATTURA."}));
    EXPECT_EQ(stampate(), 1u);
    EXPECT_EQ(b.byte(registro()), salvato);
    // Ticking Check2 puts the boxes back to what invoice 4 stores, so printing is allowed again.
    app.click(x.Check2);
    app.click(x.STAMPA);
    EXPECT_EQ(stampate(), 2u);

    // Withholding: VAT charged and the withholding deducted, each on its line.
    app.click(x.cerca);
    app.pick(x.Combo1, 0);
    app.click(x.STAMPA);
    ASSERT_EQ(stampate(), 3u);
    EXPECT_EQ(b.stampante().jobs.back().template_path, s.cartella_stampe + "fattura.xls");
    // The whole map is compared, so no cell beyond these may be written. The withholding wording
    // names 23% of 50%.
    EXPECT_EQ(pagina(),
              (std::map<std::pair<int, int>, std::string>{
                  {{1, 2}, "AGENZIA MARE"},
                  {{2, 2}, "VIA DEL PORTO 1"},
                  {{3, 2}, "LIGNANO"},
                  {{4, 2}, "P. IVA 09876543210"},
                  {{6, 3}, "SPETT.LE"},
                  {{7, 3}, "VERDI LUCA"},
                  {{8, 3}, "VIA SOLE 3"},
                  {{9, 3}, "73100 LECCE (LE)"},
                  {{10, 3}, "C.F. / P. IVA " + kPiva},
                  {{12, 1}, "FATTURA N° 1 DEL 05/01/2026"},
                  {{14, 1}, "DESCRIZIONE DELLE PRESTAZIONI"},
                  {{15, 1}, "PROVVIGIONI"},
                  {{18, 3}, "IMPONIBILE"},
                  {{18, 4}, "1.900,00"},
                  {{19, 3}, "I.V.A. 22%"},
                  {{19, 4}, "418,00"},
                  {{20, 3}, "RITEN. D'ACC."},
                  {{20, 4}, "218,50"},
                  {{21, 3}, "TOTALE IMP."},
                  {{21, 4}, "2.099,50"},
                  {{23, 1}, "RITENUTA D'ACCONTO UGUALE AL 23% SUL 50% DELL'IMPONIBILE"}}));

    // Exempt: no VAT line at all, the exemption instead.
    app.click(x.cerca);
    app.pick(x.Combo1, 1);
    app.click(x.STAMPA);
    // The exempt invoice writes neither the VAT row nor the withholding label. Each pagina call
    // rebuilds the map from the last job.
    EXPECT_EQ(pagina().count({19, 3}) + pagina().count({19, 4}) + pagina().count({20, 3}), 0u)
        << "no VAT line, no withholding line";
    EXPECT_EQ(cella(23, 1), x.Check4.caption());
    EXPECT_EQ(cella(21, 4), "1.000,00");

    // A VAT the present rate does not give is not labelled with that rate;
    // without a printer the page is kept as a PDF and the user told where.
    b.stampante().result = {plat::PrintOutcome::SavedAsPdf, dati("fattura_2026_003.pdf"), ""};
    app.click(x.cerca);
    app.pick(x.Combo1, 2);
    app.click(x.STAMPA);
    // 999,99 is not 22% of 1.000,00, so the label carries no rate.
    EXPECT_EQ(cella(19, 3), "I.V.A.");
    EXPECT_EQ(b.stampante().jobs.back().pdf_path, dati("fattura_2026_003.pdf"));
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"NESSUNA STAMPANTE DISPONIBILE.\rLA FATTURA E' STATA SALVATA NEL FILE\r" +
                     dati("fattura_2026_003.pdf")}));

    // The VAT the form works out is named by its rate: 22% of 5,75 is
    // 1,265, which the form rounds half away from zero to 1,27.
    RigaFattura f = s.fatture[3];
    // s.fatture[3] is the fourth register line, invoice 4. It is edited and laid out with
    // pagina_fattura, with no print job involved.
    f.campo[fatt::imponibile] = "5,75";
    f.campo[fatt::iva] = "1,27";
    const std::vector<plat::Cell> celle = pagina_fattura(app, f).cells;
    EXPECT_TRUE(std::any_of(celle.begin(), celle.end(), [](const plat::Cell& c) {
        return c.row == 19 && c.column == 3 && c.text == "I.V.A. 22%";
    }));
}

TEST_F(Fattura, SavingNeedsNameDescriptionAndTotal) {
    fattura& x = dal_menu("CLIENTI");
    // The three saves are refused in turn for a missing name, a missing description and a missing
    // amount. Each refusal has its own message and title.
    app.click(x.SALVA);
    scrivi(x.Text8, "BIANCHI");
    app.click(x.SALVA);
    scrivi(x.Text1, "AFFITTO");
    scrivi(x.Text2, "");
    app.click(x.SALVA);
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"ATTENZIONE!!! NESSUN NOMINATIVO INSERITO ",
                                         "ATTENZIONE!!! MANCA LA DESCRIZIONE DELLE PRESTAZIONE ",
                                         "ATTENZIONE!!! MANCA L'IMPORTO FATTURATO "}));
    const auto& box = b.messaggi().shown();
    EXPECT_EQ(box[0].title, " SALVA LA  FATTURA");
    EXPECT_EQ(box[1].title, " EMISSIONE FATTURA");
    EXPECT_EQ(box[2].title, " EMISSIONE FATTURA");
    EXPECT_TRUE(b.leggi(registro()).empty());
    // No save went through, so Check5 stays unticked and the register stays empty.
    EXPECT_EQ(x.Check5.value(), 0);
}

TEST_F(Fattura, LeavingAnUnsavedInvoiceAsksAndKeepsItWhenTheSaveCannotBeDone) {
    fattura& x = dal_menu("CLIENTI");
    scrivi(x.Text8, "BIANCHI");
    // Cancel to the save question keeps the form open with all its boxes as they were.
    b.messaggi().answer(Answer::Cancel);
    app.click(x.ESCI);
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"ATTENZIONE LA FATTURA NON E' STATA SALVATA \r   VUOI SALVARLA ORA ?  "}));
    EXPECT_TRUE(x.is_visible());
    EXPECT_EQ(x.Text8.text(), "BIANCHI ANNA");
    EXPECT_EQ(x.Text2.text(), "700,00");

    // Yes, but the description is missing: the form stays with the invoice.
    b.messaggi().answer(Answer::Yes);
    app.click(x.ESCI);
    // Yes tries the save, which fails for the missing description. That adds a second message, and
    // the form stays.
    EXPECT_EQ(b.nuovi_messaggi().size(), 2u);
    EXPECT_TRUE(x.is_visible());
    EXPECT_FALSE(app.form("MENU")->is_visible());

    // Not saved, so not printed either: the form stays; answered No twice, it goes.
    b.messaggi().answer(Answer::No);
    b.messaggi().answer(Answer::Yes);
    app.click(x.ESCI);
    EXPECT_EQ(b.nuovi_messaggi().back(),
              "LA FATTURA NON E' ANCORA REGISTRATA:\rSALVARLA PRIMA DI STAMPARLA.");
    EXPECT_TRUE(b.stampante().jobs.empty());
    EXPECT_EQ(x.Check6.value(), 0);
    EXPECT_TRUE(x.is_visible());
    // With No to both questions ESCI unloads the form, and the register stays empty.
    b.messaggi().answer(Answer::No);
    b.messaggi().answer(Answer::No);
    app.click(x.ESCI);
    EXPECT_FALSE(x.is_loaded());
    EXPECT_TRUE(b.leggi(registro()).empty());
}

TEST_F(Fattura, TheInvoiceDateCheck) {
    fattura& x = dal_menu("CLIENTI");
    // The bench's day and any later day of the year pass without a message.
    for (const char* data : {"09/12/2026", "10/12/2026", "31/12/2026"}) scrivi(x.Text5, data);
    EXPECT_TRUE(b.nuovi_messaggi().empty()) << "today or later in the year passes silently";
    EXPECT_EQ(x.Text5.text(), "31/12/2026");

    // No to the earlier-date question puts the bench's day back in the box.
    b.messaggi().answer(Answer::No);
    scrivi(x.Text5, "08/12/2026");
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"ATTENZIONE !!!! La data digitata è inferiore alla data "
                     "odierna \r                      Continuare Comunque ? "}));
    EXPECT_EQ(b.messaggi().shown().back().title, app.title) << "no title of its own";
    EXPECT_EQ(x.Text5.text(), "09/12/2026");
    // Yes keeps the earlier date as typed.
    b.messaggi().answer(Answer::Yes);
    scrivi(x.Text5, "01/12/2026");
    EXPECT_EQ(x.Text5.text(), "01/12/2026");

    // The register keeps a date for every invoice, one somebody chose: the
    // text stays for the user to mend, the focus in it, and SALVA refuses it.
    scrivi(x.Text5, "31/02/2026");
    EXPECT_EQ(b.nuovi_messaggi().back(),
              "ATTENZIONE !!!! LA DATA DIGITATA NON E' UNA DATA VALIDA ");
    EXPECT_EQ(x.Text5.text(), "31/02/2026");
    EXPECT_EQ(app.focus_request(), &x.Text5);
    // ROSSI MARIO matches two clients, so the first is picked from the list to complete the party.
    scrivi(x.Text8, "ROSSI MARIO");
    app.pick(x.List1, 0);
    scrivi(x.Text1, "AFFITTO");
    app.click(x.SALVA);
    EXPECT_EQ(b.nuovi_messaggi().back(),
              "ATTENZIONE !!!! LA DATA DIGITATA NON E' UNA DATA VALIDA ");
    EXPECT_TRUE(b.leggi(registro()).empty());
    // A year of two digits is of the management year's century.
    scrivi(x.Text5, "1/12/30");
    // rfind at position 0 tests only that the message begins with the year warning.
    EXPECT_EQ(b.nuovi_messaggi().back().rfind("LA DATA DELLA FATTURA E' DEL 2030:", 0), 0u);
    b.messaggi().answer(Answer::Yes);
    // A two-digit year is read as the management year's century, and the saved line starts with
    // the zero-padded date and the field separator.
    scrivi(x.Text5, "1/12/26");
    app.click(x.SALVA);
    EXPECT_EQ(b.leggi(registro()).at(0).substr(0, 11), "01/12/2026*");
}

// After a save, another party starts another invoice: never "saved" for an
// invoice the register does not hold.
TEST_F(Fattura, AnotherPartyAfterASaveIsANewInvoice) {
    fattura& x = dal_menu("CLIENTI");
    scrivi(x.Text8, "BIANCHI");
    scrivi(x.Text1, "AFFITTO AGOSTO");
    app.click(x.SALVA);
    ASSERT_EQ(b.leggi(registro()).size(), 1u);
    // The Yes answers NERI's missing-code question, which leaves Text11 for the VAT number typed
    // below.
    b.messaggi().answer(Answer::Yes);  // NERI has no tax code: type it
    scrivi(x.Text8, "NERI");
    // Another party after a save starts invoice 2 with the description and amount cleared.
    EXPECT_EQ(x.Text4.text() + "|" + x.Text1.text() + "|" + x.Text2.text(), "2||");
    scrivi(x.Text11, kPiva);
    app.click(x.Check3);
    scrivi(x.Text1, "CONSULENZA");
    scrivi(x.Text2, "1000");
    // 1.000 + 220 − 115 = 1.105,00: the typed VAT number allows Check3.
    EXPECT_EQ(x.Text13.text(), "1.105,00");
    // The pending messages are drained so the check after SALVA sees only what the save itself
    // shows.
    b.nuovi_messaggi();
    app.click(x.SALVA);
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    ASSERT_EQ(b.leggi(registro()).size(), 2u);

    // The VAT number typed for NERI is the invoice's: printed, and shown and
    // printed again when the invoice is reopened.
    auto stampato = [&] {
        std::string cf;
        for (const plat::Cell& c : b.stampante().jobs.back().cells)
            if (c.row == 10) cf = c.text;
        return cf;
    };
    app.click(x.STAMPA);
    ASSERT_EQ(b.stampante().jobs.size(), 1u);
    EXPECT_EQ(stampato(), "C.F. / P. IVA " + kPiva);
    app.click(x.cerca);
    // Index 1 reopens invoice 2, and its typed VAT number comes back into Text11.
    app.pick(x.Combo1, 1);
    EXPECT_EQ(x.Text11.text(), kPiva);
    app.click(x.STAMPA);
    ASSERT_EQ(b.stampante().jobs.size(), 2u) << b.nuovi_messaggi().back();
    EXPECT_EQ(stampato(), "C.F. / P. IVA " + kPiva);
    // BIANCHI's line, whose code is on file, has no field more than before.
    EXPECT_EQ(plat::split(b.leggi(registro())[0], "*").size(), std::size_t{fatt::codice_fiscale});
}

// Invoices are numbered per calendar year of their date, each year in its
// own register: the clock set to December, then to January.
TEST_F(Fattura, AnInvoiceDatedInAnotherYearIsRefusedNamingTheYear) {
    fattura& x = dal_menu("CLIENTI");
    // A date of the next year is refused and the box goes back to the bench's day.
    scrivi(x.Text5, "1/1/2027");
    EXPECT_EQ(b.nuovi_messaggi(),
              Righe{"LA DATA DELLA FATTURA E' DEL 2027: LE FATTURE SONO NUMERATE PER ANNO.\rPER "
                    "EMETTERLA CAMBIARE L'ANNO DI GESTIONE IN 2027."});
    EXPECT_EQ(x.Text5.text(), "09/12/2026");

    // On 2 January the 2026 register is over: its invoice is dated 31/12.
    b.riavvia(*plat::Date::from_dmy(2, 1, 2027));
    App& gennaio = b.app();
    gennaio.s.primo_accesso_menu = "1";
    // The management year is set and the data paths recomputed before the menu opens, so the form
    // uses that year's register.
    gennaio.run([&] {
        gennaio.s.anno_gestione = "2026";
        imposta_percorsi_dati(gennaio);
        gennaio.form("MENU")->show();
    });
    gennaio.click(gennaio.campo("MENU", "client"));
    gennaio.pick(gennaio.campo("MENU", "List4"), 2);
    fattura& y = gennaio.form<fattura>();
    // Past the year's end the form proposes the year's last day and says so in one message.
    EXPECT_EQ(y.Text5.text(), "31/12/2026");
    EXPECT_EQ(b.nuovi_messaggi(),
              Righe{"L'ANNO DI GESTIONE 2026 E' TERMINATO: LA FATTURA E' DATATA 31/12/2026.\rPER "
                    "UNA FATTURA CON LA DATA DI OGGI CAMBIARE L'ANNO DI GESTIONE IN 2027."});
    // A date of the following year, typed and left, gets one message and leaves the year-end date
    // in place.
    gennaio.type(y.Text5, "02/01/2027");
    gennaio.leave(y.Text5);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(y.Text5.text(), "31/12/2026");

    // In December the next year's register starts on 1 January.
    b.riavvia(*plat::Date::from_dmy(9, 12, 2026));
    App& dicembre = b.app();
    dicembre.s.primo_accesso_menu = "1";
    dicembre.run([&] {
        dicembre.s.anno_gestione = "2027";
        imposta_percorsi_dati(dicembre);
        dicembre.form("MENU")->show();
    });
    dicembre.click(dicembre.campo("MENU", "client"));
    dicembre.pick(dicembre.campo("MENU", "List4"), 2);
    // Before the year has begun the form proposes its first day.
    EXPECT_EQ(dicembre.form<fattura>().Text5.text(), "01/01/2027");
    EXPECT_EQ(b.nuovi_messaggi(),
              Righe{"L'ANNO DI GESTIONE 2027 NON E' ANCORA INIZIATO: LA FATTURA E' DATATA "
                    "01/01/2027.\rPER UNA FATTURA CON LA DATA DI OGGI CAMBIARE L'ANNO DI "
                    "GESTIONE IN 2026."});
}

}  // namespace
}  // namespace ga::test
