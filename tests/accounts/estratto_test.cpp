/*
 * Checks an owner's statement of account: the lines drawn into List1 of EstrattoContoPropr, the
 * figures shown on SINTESICONTOPROP and kept in the state, the calculation run on its own,
 * commission rounding to the cent, the filter boxes, the expenses file, and the rule that decides
 * whose movement is whose. SetUp writes one journal and two expense records, and each test may
 * rewrite either file before drawing. disegna draws the statement for every record of a name, and
 * lista reads the list back, so whole lines are compared, padding included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "accounts/estratto.h"
#include "conti_banco.h"
#include "platform/number.h"
#include "platform/text.h"
#include "records/movimenti.h"
#include "records/proprietari.h"
#include "support/righe.h"

namespace ga {
namespace {

using Righe = std::vector<std::string>;
// Builds n spaces, the padding between the fields of an expected line. The counts are chosen so
// that each amount ends at column 85.
std::string blank(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The owner with code 0001 is the one drawn as ROSSI MARIO and 0002 is BIANCHI ANNA. Rows count
// from 1, so the expense records point at rows 8 and 10. The blank row, the rows on apartments
// 9999 and 1000 and the payout to 0099 appear in no statement. Of row 1 only the advance is
// listed: its balance, cleaning and deposit figures enter neither the lines nor the gross of
// 2.050,00.
const Righe kGiornale = {
    test::riga_movimento({{movimento::data, "01/07/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "300,00"},
                          {movimento::saldo, "100,00"},
                          {movimento::importo, "0"},
                          {movimento::pulizia, "50,00"},
                          {movimento::cauzione, "200,00"},
                          {movimento::numero, "4"},
                          {movimento::appartamento, "0012"}}),  // advance, booking 4
    test::riga_movimento({{movimento::data, "15/07/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "2000,00"},
                          {movimento::importo, "0"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "4"},
                          {movimento::appartamento, "0012"}}),  // rent balance
    test::riga_movimento({{movimento::data, "20/07/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "-300,00"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "0"},
                          {movimento::numero, "5"},
                          {movimento::appartamento, "0012"}}),  // refund at a revocation
    test::riga_movimento({{movimento::data, "21/07/2026"},
                          {movimento::parte, "0002"},
                          {movimento::acconto, "500,00"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "0"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "6"},
                          {movimento::appartamento, "0020"}}),  // another owner's apartment
    test::riga_movimento({{movimento::data, "22/07/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "700,00"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "0"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "7"},
                          {movimento::appartamento, "9999"}}),  // apartment nobody has
    test::riga_movimento({{movimento::data, "23/07/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "700,00"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "0"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "7"},
                          {movimento::appartamento, "1000"}}),  // never listed
    test::riga_movimento({{movimento::data, "01/08/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "1.000,00"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"}}),  // payout
    test::riga_movimento({{movimento::data, "02/08/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "150,00"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "1"},
                          {movimento::appartamento, "0012"}}),  // expense 1
    test::riga_movimento(
        {{movimento::data, "03/08/2026"},
         {movimento::parte, "0001"},
         {movimento::acconto, "0"},
         {movimento::saldo, "50,00"},
         {movimento::importo, "0"},
         {movimento::pulizia, "0"},
         {movimento::cauzione, "0"},
         {movimento::numero, "6"},
         {movimento::appartamento, "0012"}}),  // new booking: fee only, no booking 6
    test::riga_movimento({{movimento::data, "04/08/2026"},
                          {movimento::parte, "0001"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "0,50"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"},
                          {movimento::numero, "2"},
                          {movimento::appartamento, "0012"}}),  // expense 2, below one euro
    test::riga_movimento({{movimento::data, "05/08/2026"},
                          {movimento::parte, "0099"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "80,00"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"}}),  // payout to an unknown owner
    "",
    test::riga_movimento({{movimento::data, "06/08/2026"},
                          {movimento::parte, "0002"},
                          {movimento::acconto, "0"},
                          {movimento::saldo, "0"},
                          {movimento::importo, "650,00"},
                          {movimento::pulizia, "0"},
                          {movimento::cauzione, "0"}}),  // payout to the contract owner
};

// Every amount ends in column 85, where the separator above the total ends.
const std::string kAcconto =
    "01/07/2026  ACCONTO AFFITTO PER IL PERIODO  0012 01/08/2026 15/08/2026" + blank(9) + "300,00";
// The period is not in the journal row, so it is found by booking number. Rows 1 and 2, both
// booking 4, share 01/08 to 15/08, while the revocation row for booking 5 shows 16/08 to 31/08.
const std::string kSaldo =
    "15/07/2026  SALDO AFFITTO PER IL PERIODO    0012 01/08/2026 15/08/2026" + blank(7) +
    "2.000,00";
const std::string kRestituzione =
    "20/07/2026  RESTITUZ. ACC. PER REVOCA PER.  0012 16/08/2026 31/08/2026" + blank(8) + "-300,00";
// The 21 blanks bring 1.000,00 to column 85. A shorter amount needs more blanks, as the 650,00
// payout below takes 15 and 8.
const std::string kVersamento =
    "01/08/2026  SALDO / ACONTO AL PROPRIETARIO PER  BRENOSA " + blank(15) + blank(6) + "1.000,00";
// The description comes from the expense record that points at journal row 8. It is padded so that
// the apartment code ends at column 71, and the amount ends at 85.
const std::string kSpesa1 =
    "02/08/2026 RIPARAZIONE CALDAIA" + blank(36) + " 0012" + blank(8) + "150,00";
// Booking 6 has no booking record, so where the advance line prints two dates this line has
// blanks. The 50,00 still counts in the gross.
const std::string kDiritti =
    "03/08/2026  SALDO AFFITTO PER IL PERIODO    0012" + blank(32) + "50,00";
const std::string kSpesa2 = "04/08/2026 LAMPADINA" + blank(46) + " 0012" + blank(10) + "0,50";
// Twelve dashes ending at column 85 close every statement, whether or not a total line follows.
const std::string kSeparatore = blank(73) + "------------";

class Estratto : public test::Conti, public ::testing::Test {
protected:
    // Both records are for apartment 0012. Their third field points at journal rows 8 and 10, the
    // 150,00 and 0,50 rows, and gives those rows their descriptions.
    void SetUp() override {
        b.scrivi(journal(), kGiornale);
        b.scrivi(expenses(), {test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                {voce_spesa::descrizione, "RIPARAZIONE CALDAIA"},
                                                {voce_spesa::movimento, "8"}}),
                              test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                {voce_spesa::descrizione, "LAMPADINA"},
                                                {voce_spesa::movimento, "10"}})});
    }
    void disegna(const std::string& nome) {
        // Record 0 asks for every owner record of the name, as the last test's cases show.
        app().run([&] { estratto_conto_proprietario(app(), nome, 0); });
    }
    Righe lista() { return righe("EstrattoContoPropr", "List1"); }
    // Keeps the first n lines, or all of them when there are fewer, so a short list fails the
    // comparison instead of being padded.
    Righe primi(std::size_t n) {
        Righe l = lista();
        l.resize(std::min(n, l.size()));
        return l;
    }
};

TEST_F(Estratto, CommissionOwnerStatementListsTheOwnersMovementsAndItsSums) {
    disegna("ROSSI MARIO");
    const std::string provvigione =
        blank(17) + "         IMPORTO PER L'AGENZIA PARI AL 10% SU 2.050,00 €      205,00";
    const std::string totale = blank(12) +
                               "T O T A L E   A  S A L D O  D E L  P R O P R I E T A R I O" +
                               blank(9) + "694,50";
    EXPECT_EQ(lista(), (Righe{kAcconto, kSaldo, kRestituzione, kVersamento, kSpesa1, kDiritti,
                              kSpesa2, provvigione, kSeparatore, totale}));

    // gross 300 + 2000 - 300 + 50; commission 10%; residue 2050 - 1000 - 150,50 - 205.
    EXPECT_EQ(box("SINTESICONTOPROP", "Text4"), "2.050,00");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text5"), "150,50");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text6"), "1.000,00");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text7"), "205,00");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text8"), "694,50");
    // What the payout and expense forms take when they show it.
    EXPECT_EQ(app().s.estratto_residuo, "694,50");
    EXPECT_EQ(box("EstrattoContoPropr", "Text4"), "0001");
    EXPECT_EQ(app().s.estratto_codice, "0001");
    EXPECT_EQ(app().s.estratto_nome, "ROSSI MARIO");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

// The calculation alone loads no form, and gives the lines and the sums the
// drawn statement shows.
TEST_F(Estratto, TheCalculationAloneGivesWhatTheStatementShows) {
    // The rate is passed as text, "10", the same rate the drawn statement uses.
    // FiltroEstratto::tutto asks for every kind of line.
    EstrattoConto e;
    app().run([&] {
        // Balances and expenses are loaded first, because the calculation reads the tables these
        // loads fill.
        carica_saldi(app());
        carica_spese(app());
        e = calcola_estratto(app(), "ROSSI MARIO", 0, FiltroEstratto::tutto, "10");
    });
    // None of the four forms that the drawn statement fills is loaded by the calculation alone.
    for (const char* f : {"EstrattoContoPropr", "SINTESICONTOPROP", "SaldoProprietario", "spese"})
        EXPECT_FALSE(app().form(f)->is_loaded()) << f;
    disegna("ROSSI MARIO");
    EXPECT_EQ(e.righe, lista());
    // Code, name and total are compared as one string, so a failure shows all three together.
    EXPECT_EQ(e.codice + " " + e.nome + " " + e.somme.totale.text(),
              box("EstrattoContoPropr", "Text4") + " " + app().s.estratto_nome + " " +
                  box("SINTESICONTOPROP", "Text8"));
}

TEST_F(Estratto, ContractOwnerPaysNoCommissionAndNoTotalLineWhenNothingIsDue) {
    // ROSSI MARIO is drawn first so that the checks below also show that nothing of his statement
    // carries over.
    disegna("ROSSI MARIO");
    disegna("BIANCHI ANNA");
    // There is no commission line, because this owner's relationship takes none. There is no total
    // line either: the residue of 500 - 650 is negative. GIALLI EVA's zero residue below gets none
    // as well, so only a positive residue such as 694,50 is printed.
    EXPECT_EQ(lista(),
              (Righe{"21/07/2026  ACCONTO AFFITTO PER IL PERIODO  0020" + blank(31) + "500,00",
                     "06/08/2026  SALDO / ACONTO AL PROPRIETARIO PER  BRENOSA " + blank(15) +
                         blank(8) + "650,00",
                     kSeparatore}));
    EXPECT_EQ(box("SINTESICONTOPROP", "Text4"), "500,00");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text8"), "-150,00");
    // The summary does not keep the commission of the owner drawn before.
    EXPECT_EQ(box("SINTESICONTOPROP", "Text7"), "0,00");

    // An owner without movements: only the commission line on a gross of nothing.
    disegna("GIALLI EVA");
    // The rate is worked on a gross of 0,00, and the commission shows as 0,00.
    EXPECT_EQ(lista(), (Righe{blank(17) + "         IMPORTO PER L'AGENZIA PARI AL 10% SU 0,00 €" +
                                  blank(12) + "0,00",
                              kSeparatore}));
    EXPECT_EQ(box("SINTESICONTOPROP", "Text8"), "0,00");
}

TEST_F(Estratto, ResidueOfRoundingErrorsIsNoResidue) {
    // 0,10 + 0,20 - 0,30 is not 0 in binary; the owner is paid in full.
    b.scrivi(journal(), {test::riga_movimento({{movimento::data, "01/07/2026"},
                                               {movimento::parte, "0002"},
                                               {movimento::acconto, "0,10"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "1"},
                                               {movimento::appartamento, "0020"}}),
                         test::riga_movimento({{movimento::data, "02/07/2026"},
                                               {movimento::parte, "0002"},
                                               {movimento::acconto, "0,20"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "2"},
                                               {movimento::appartamento, "0020"}}),
                         test::riga_movimento({{movimento::data, "03/07/2026"},
                                               {movimento::parte, "0002"},
                                               {movimento::acconto, "0"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0,30"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"}})});
    disegna("BIANCHI ANNA");
    // The residue shows as 0,00 and counts as none, so no total line follows and the separator
    // stays last.
    EXPECT_EQ(box("SINTESICONTOPROP", "Text8"), "0,00");
    EXPECT_EQ(lista().back(), kSeparatore);
}

// Over many grosses and rates, the commission shown and the total shown add
// up to the gross shown, to the cent, in the list and in the summary.
TEST_F(Estratto, TheStatementsLinesAddUpToTheCent) {
    // Each rate is paired with its value in hundredths of a percent: 12,5 is 1250, so rate times
    // gross in cents, divided by 10000, is the exact commission in cents.
    const char* aliquote[] = {"10", "7", "12,5", "15", "18", "20", "22,5"};
    const long long centesimi_di_aliquota[] = {1000, 700, 1250, 1500, 1800, 2000, 2250};
    // A fixed seed makes the 300 grosses the same on every run.
    std::uint32_t seme = 12345;
    // Reads the last 10 characters of a line as an Italian amount and returns it in cents. The
    // nearest whole cent is taken, so a binary value just under 205 still gives 20500.
    auto cifre = [](const std::string& riga) {
        return static_cast<long long>(
            std::llround(plat::italian_or_zero(plat::trim(riga.substr(riga.size() - 10))) * 100));
    };
    for (int caso = 0; caso < 300; ++caso) {
        // Linear congruential step. The unsigned 32-bit arithmetic wraps modulo 2^32, which the
        // language defines.
        seme = seme * 1664525u + 1013904223u;
        // Ranges from 1 to 10000000 cents, so no case has a zero gross.
        const long long lordo = 1 + seme % 10000000;  // cents, up to 100.000,00
        const std::string aliquota = aliquote[caso % 7];
        // Each case replaces the journal with a single balance row of that gross.
        b.scrivi(journal(),
                 {test::riga_movimento({{movimento::data, "01/07/2026"},
                                        {movimento::parte, "0001"},
                                        {movimento::acconto, "0"},
                                        {movimento::saldo, plat::format_amount(lordo / 100.0)},
                                        {movimento::importo, "0"},
                                        {movimento::numero, "4"},
                                        {movimento::appartamento, "0012"}})});
        app().run([&] {
            // The rate is set in the start form's PERCENT. BRENOSA box, and the balances are
            // reloaded after it.
            app().imposta("zeltra", "Text9", aliquota);
            carica_saldi(app());
        });
        disegna("ROSSI MARIO");
        const Righe l = lista();
        // The lines are balance, commission, separator and total, so l[1] is the commission and
        // l[3] the total.
        ASSERT_EQ(l.size(), 4u);
        const std::string nome = aliquota + "% di " + plat::format_amount(lordo / 100.0);
        EXPECT_EQ(cifre(l[1]) + cifre(l[3]), lordo) << nome;
        auto cent = [&](const char* box) {
            // The boxes hold the bare amount. Padding it to 10 lets cifre take the last 10
            // characters as it does for a line; a shorter string would make substr throw.
            return cifre(plat::pad_left(this->box("SINTESICONTOPROP", box), 10));
        };
        EXPECT_EQ(cent("Text7") + cent("Text8"), lordo) << nome;
        EXPECT_EQ(cent("Text7"), cifre(l[1])) << nome;
        // Rounded once, half away from zero: within half a cent of the rate.
        const long long scarto = cifre(l[1]) * 10000 - centesimi_di_aliquota[caso % 7] * lordo;
        EXPECT_TRUE(scarto > -5000 && scarto <= 5000) << nome;
    }
}

TEST_F(Estratto, FiltersOfTheStatementFormListOneKindAtATime) {
    App& a = app();
    a.run([&] { a.form("EstrattoContoPropr")->show(); });
    plat::Control& sintesi = c("EstrattoContoPropr", "SINTESI");
    // Item 0 of Combo1 is the owner whose figures follow, ROSSI MARIO with 694,50.
    a.pick(c("EstrattoContoPropr", "Combo1"), 0);
    // Payouts only: the list closes on what it lists (no gross, a
    // commission of 0,00, nothing due)...
    a.click(c("EstrattoContoPropr", "Check4"));
    EXPECT_EQ(lista(), (Righe{kVersamento,
                              blank(17) + "         IMPORTO PER L'AGENZIA PARI AL 10% SU 0,00 €" +
                                  blank(12) + "0,00",
                              kSeparatore}));
    // The summary frame stays hidden while a filter is ticked.
    EXPECT_FALSE(sintesi.visible());
    // ...but the figures the other forms take stay those of the whole statement.
    EXPECT_EQ(box("SINTESICONTOPROP", "Text8"), "694,50");
    EXPECT_EQ(a.s.estratto_residuo, "694,50");
    EXPECT_EQ(box("SINTESICONTOPROP", "Text4") + " " + box("SINTESICONTOPROP", "Text7"),
              "2.050,00 205,00");
    // Ticking the advances unticks the payouts.
    a.click(c("EstrattoContoPropr", "Check2"));
    EXPECT_EQ(c("EstrattoContoPropr", "Check4").value(), 0);
    EXPECT_FALSE(sintesi.visible());
    // The advances filter also lists the revocation's refund, a negative advance. The 4 lines are
    // these two, the commission and the separator.
    EXPECT_EQ(primi(2), (Righe{kAcconto, kRestituzione}));
    EXPECT_EQ(lista().size(), 4u);
    // Ticking the expenses unticks the advances in turn, which is why the next click leaves no
    // filter ticked.
    a.click(c("EstrattoContoPropr", "Check3"));
    EXPECT_EQ(primi(2), (Righe{kSpesa1, kSpesa2}));
    // Unticking the only filter gives the whole statement and the summary back.
    a.click(c("EstrattoContoPropr", "Check3"));
    EXPECT_TRUE(sintesi.visible());
    // Ten lines: the whole statement with its total, as the first test draws it by name.
    EXPECT_EQ(lista().size(), 10u);
}

// --- the expenses file --------------------------------------------------------------

TEST_F(Estratto, ExpensesLoadEveryLineAndAppendOneByteExact) {
    // Four lines: a full record, a line with two fields and no movement, a blank line and another
    // record. The asterisk separates the fields.
    b.scrivi(expenses(), {test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                            {voce_spesa::descrizione, "RIPARAZIONE"},
                                            {voce_spesa::movimento, "1"}}),
                          "0020*PULIZIA", "",
                          test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                            {voce_spesa::descrizione, "VETRO"},
                                            {voce_spesa::movimento, "4"}})});
    app().run([&] { carica_spese(app()); });
    Tabella<Campi<3>>& t = tabella_spese(app());
    // Text1 counts every line, the blank one included.
    EXPECT_EQ(box("spese", "Text1"), "4");
    // The table is indexed from 1, with line n at t[n], and a missing field loads as empty text.
    EXPECT_EQ(t[2], (Campi<3>{"0020", "PULIZIA", ""}));
    // A blank line is kept as a record of empty fields rather than dropped.
    EXPECT_EQ(t[3], (Campi<3>{}));
    EXPECT_EQ(t[4], (Campi<3>{"0012", "VETRO", "4"}));

    // Fills the apartment, description and journal-row boxes of spese and registers the expense.
    // The result tells whether a line was written.
    auto registra = [&](const std::string& nota) {
        bool ok = false;
        app().run([&] {
            app().imposta("spese", "Text5", "0031");
            app().imposta("spese", "Text9", nota);
            app().imposta("spese", "Text2", "14");
            ok = registra_spesa(app());
        });
        return ok;
    };
    EXPECT_TRUE(registra("TINTEGGIATURA"));
    // The file is expected byte for byte: every line ends in CRLF, the earlier lines stay exactly
    // as they were (the short and blank lines too), and the new record comes last.
    const std::string scritto = crlf({test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                        {voce_spesa::descrizione, "RIPARAZIONE"},
                                                        {voce_spesa::movimento, "1"}}),
                                      "0020*PULIZIA", "",
                                      test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                        {voce_spesa::descrizione, "VETRO"},
                                                        {voce_spesa::movimento, "4"}}),
                                      test::riga_spesa({{voce_spesa::appartamento, "0031"},
                                                        {voce_spesa::descrizione, "TINTEGGIATURA"},
                                                        {voce_spesa::movimento, "14"}})});
    EXPECT_EQ(b.byte(expenses()), scritto);
    EXPECT_EQ(c("spese", "Check2").value(), 1);
    // A separator in the description would split the line: nothing is written.
    EXPECT_FALSE(registra("VETRO * 2"));
    EXPECT_EQ(b.byte(expenses()), scritto);

    // A missing file is created empty and the program goes on.
    std::filesystem::remove(expenses());
    app().run([&] { carica_spese(app()); });
    EXPECT_FALSE(app().ended());
    EXPECT_TRUE(std::filesystem::exists(expenses()));

    // Past the hundred expenses the table was made for, the next one is
    // line 101, and loaded as expense 101.
    b.scrivi(expenses(), Righe(100, test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                      {voce_spesa::descrizione, "SPESA"},
                                                      {voce_spesa::movimento, "1"}})));
    app().run([&] { carica_spese(app()); });
    EXPECT_TRUE(registra("ALTRA"));
    app().run([&] { carica_spese(app()); });
    EXPECT_EQ(box("spese", "Text1"), "101");
    EXPECT_EQ(t[101], (Campi<3>{"0031", "ALTRA", "14"}));
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
}

// --- whose movement it is -----------------------------------------------------------

// A movement is the owner's of the first record holding its apartment's code
// (or, without an apartment, its own owner code), that owner being the first
// record holding that code; codes are read by their number, a blank code is
// nobody's. Each case draws one owner's statement and names the movements,
// by their dates, that it lists.
TEST_F(Estratto, AMovementIsTheOwnersOfTheFirstRecordHoldingItsCode) {
    // Only name and code vary. Every record has the PROVV relationship, so all six are drawn the
    // same way.
    const auto proprietario = [](const char* nome, const char* codice) {
        return test::riga_proprietario({{proprietario::nome, nome},
                                        {proprietario::via, "VIA ROMA 1"},
                                        {proprietario::citta, "BARI"},
                                        {proprietario::codice, codice},
                                        {proprietario::rapporto, "PROVV"}});
    };
    // ROSSI MARIO holds records 1, 4, 5 and 6, with codes 0001, 9, blank and 0006. Codes 0009 and
    // 9 are the same number, so NERI PIA at record 3 comes before record 4.
    b.scrivi(dati("proprietari.IND"),
             {proprietario("ROSSI MARIO", "0001"), proprietario("VERDI LUCA", "0003"),
              proprietario("NERI PIA", "0009"), proprietario("ROSSI MARIO", "9"),
              proprietario("ROSSI MARIO", ""), proprietario("ROSSI MARIO", "0006")});
    // Each apartment is given as owner code first and apartment code last. 0077 and 77 are the
    // same number, so the first of them, VERDI LUCA's, wins. 0088 has a blank owner, and 0012 has
    // owner 1, which is read as 0001.
    b.scrivi(dati("appartamenti.ind"), {test::appartamento("0003", "001", "1", "0077"),
                                        test::appartamento("0001", "001", "2", "77"),
                                        test::appartamento("", "001", "3", "0088"),
                                        test::appartamento("1", "001", "4", "0012"),
                                        test::appartamento("0006", "001", "5", "0060"),
                                        test::appartamento("0009", "001", "6", "0090")});
    // An advance on an apartment, or a payout to an owner code.
    const auto acconto = [](const char* data, const char* ap) {
        return test::riga_movimento({{movimento::data, data},
                                     {movimento::parte, "0001"},
                                     {movimento::acconto, "100,00"},
                                     {movimento::saldo, "0"},
                                     {movimento::importo, "0"},
                                     {movimento::numero, "1"},
                                     {movimento::appartamento, ap}});
    };
    const auto versamento = [](const char* data, const char* parte) {
        return test::riga_movimento({{movimento::data, data},
                                     {movimento::parte, parte},
                                     {movimento::acconto, "0"},
                                     {movimento::saldo, "0"},
                                     {movimento::importo, "100,00"}});
    };
    // Traced: 01/09 on 0077 goes to VERDI LUCA. The 02/09 payout to 0009 goes to NERI PIA, the
    // first record holding 9. 03/09 on 0088 is nobody's. 04/09 on 12 is apartment 0012, owner 1,
    // so record 1. 05/09 on 0060 goes to record 6, the 06/09 payout to 1 goes to record 1, 07/09
    // on 0090 goes to NERI PIA, and the blank 08/09 is nobody's.
    b.scrivi(journal(), {acconto("01/09/2026", "0077"), versamento("02/09/2026", "0009"),
                         acconto("03/09/2026", "0088"), acconto("04/09/2026", "12"),
                         acconto("05/09/2026", "0060"), versamento("06/09/2026", "1"),
                         acconto("07/09/2026", "0090"), versamento("08/09/2026", "")});
    app().run([&] {
        carica_proprietari(app());
        carica_saldi(app());
    });
    struct Caso {
        const char* nome;
        int record;  // 0: every owner of that name
        Righe date;
    };
    const Caso casi[] = {
        {"ROSSI MARIO", 1, {"04/09/2026", "06/09/2026"}},
        {"ROSSI MARIO", 6, {"05/09/2026"}},
        {"ROSSI MARIO", 0, {"04/09/2026", "05/09/2026", "06/09/2026"}},
        {"VERDI LUCA", 0, {"01/09/2026"}},
        {"NERI PIA", 0, {"02/09/2026", "07/09/2026"}},
    };
    for (const Caso& k : casi) {
        // Draws with the case's record number, whereas disegna always passes 0.
        app().run([&] { estratto_conto_proprietario(app(), k.nome, k.record); });
        Righe date;
        for (const std::string& r : lista())
            if (r.size() > 10 && r.substr(2, 8) == "/09/2026") date.push_back(r.substr(0, 10));
        EXPECT_EQ(date, k.date) << k.nome << " " << k.record;
    }
}

}  // namespace
}  // namespace ga
