/*
 * Drives the expenses form through the application loop over a journal and an expenses file
 * written fresh by SetUp, and checks both files byte for byte after each confirmation. The fixture
 * opens the form the way the main menu does, then types the amount and the note as a user would:
 * click, type, then leave. Leaving is what formats and validates each box. Owners are picked by
 * their position in Combo1, and the balance in Text10 is read back after each step. The last test
 * reaches the same form from the owner statement form instead of the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conti_banco.h"
#include "support/righe.h"

namespace ga {
namespace {

using Righe = std::vector<std::string>;

// Four movements, three of them for owner 0001 and apartment 0012. Their numero values set how
// many movements exist before a test adds one.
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
                                               {movimento::appartamento, "0012"}}),
                         test::riga_movimento({{movimento::data, "16/07/2026"},
                                               {movimento::parte, "0004"},
                                               {movimento::acconto, "100,00"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "1"},
                                               {movimento::appartamento, "0007"}}),
                         test::riga_movimento({{movimento::data, "17/07/2026"},
                                               {movimento::parte, "0003"},
                                               {movimento::acconto, "200,00"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "0"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"},
                                               {movimento::numero, "2"},
                                               {movimento::appartamento, "0033"}})};
// Four expense rows, each pointing at movement 1, so the next expense confirmed in a test is the
// fifth.
const Righe kSpese = {test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                        {voce_spesa::descrizione, "A"},
                                        {voce_spesa::movimento, "1"}}),
                      test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                        {voce_spesa::descrizione, "B"},
                                        {voce_spesa::movimento, "1"}}),
                      test::riga_spesa({{voce_spesa::appartamento, "0020"},
                                        {voce_spesa::descrizione, "C"},
                                        {voce_spesa::movimento, "1"}}),
                      test::riga_spesa({{voce_spesa::appartamento, "0031"},
                                        {voce_spesa::descrizione, "D"},
                                        {voce_spesa::movimento, "1"}})};

// Combines the Conti bench with gtest. Every helper used unqualified below (app, b, c, box, righe,
// journal, expenses, crlf) comes from the two bases.
class Spese : public test::Conti, public ::testing::Test {
protected:
    // Rewrites both files before every test, so no test sees rows that an earlier test appended.
    void SetUp() override {
        b.scrivi(journal(), kGiornale);
        b.scrivi(expenses(), kSpese);
    }
    // As the main menu opens it.
    void apri() {
        // Text10 is reset to "0" before show, inside the app loop. A balance left over from an
        // earlier opening would otherwise appear before any owner is chosen.
        app().run([&] {
            app().imposta(kF, "Text10", "0");
            app().form(kF)->show();
        });
    }
    // Every control named in these tests belongs to the expenses form unless a form is given
    // explicitly, as in the last test.
    plat::Control& f(const char* nome) { return c(kF, nome); }
    // The amount box is clicked and left before the note is typed because the note stays locked
    // until an amount is entered. A note typed first is discarded, as the confirm test shows with
    // "PRIMA".
    void spesa(const std::string& importo, const std::string& nota) {
        app().click(f("Text8"));
        app().type(f("Text8"), importo);
        app().leave(f("Text8"));
        app().type(f("Text9"), nota);
        app().leave(f("Text9"));
    }
    // Form name shared by f, box and righe calls.
    static constexpr const char* kF = "spese";
};

TEST_F(Spese, TheOwnersApartmentIsTakenOrChosenFromAList) {
    apri();
    // Owner 0004's only movement is a 100,00 deposit, which gives the 90,00 checked below.
    app().pick(f("Combo1"), 3);  // one apartment, code 7
    EXPECT_FALSE(f("Combo1").visible());
    EXPECT_EQ(box(kF, "Text4"), "0004");
    EXPECT_EQ(box(kF, "Text5"), "0007");
    EXPECT_EQ(box(kF, "Text6"), "VIA ROMA");
    EXPECT_EQ(box(kF, "Text10"), "90,00");  // 100,00 less the 10% commission

    // cambioprop reopens the owner choice and empties the apartment box until a line of List1 is
    // picked.
    app().click(f("cambioprop"));
    app().pick(f("Combo1"), 2);  // three apartments
    EXPECT_EQ(righe(kF, "List1"), (Righe{"1 - 0031 - VIA ROMA                 -  3",
                                         "2 - 0032 - VIA DEL MARE             -  12",
                                         "3 - 0033 - CORSO ITALIA             - 101/A"}));
    EXPECT_TRUE(f("List1").visible());
    EXPECT_EQ(box(kF, "Text5"), "");
    app().pick(f("List1"), 1);
    EXPECT_FALSE(f("List1").visible());
    EXPECT_EQ(box(kF, "Text5"), "0032");
    // Text7 keeps the leading space that the list line carries before the civic number 12.
    EXPECT_EQ(box(kF, "Text7"), " 12");
    EXPECT_EQ(box(kF, "Text10"), "180,00");
}

TEST_F(Spese, ConfirmRecordsTheMovementAndTheExpenseOnce) {
    apri();
    app().pick(f("Combo1"), 0);
    // Owner 0001's balance before any expense; each confirmed expense lowers it by its amount.
    EXPECT_EQ(box(kF, "Text10"), "2.070,00");

    // The note stays locked until an amount is entered, and is required.
    app().type(f("Text9"), "PRIMA");
    EXPECT_EQ(box(kF, "Text9"), "");
    app().type(f("Text8"), "5");
    app().leave(f("Text8"));
    app().click(f("Command1"));
    // Amount 5 was entered but no note, so confirmation shows exactly this message and writes
    // nothing.
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"inserire la nota spese"}));

    spesa("150", "riparazione caldaia");
    // Leaving the amount box formats "150" as "150,00", and the note is stored in upper case.
    EXPECT_EQ(box(kF, "Text8"), "150,00");
    EXPECT_EQ(box(kF, "Text9"), "RIPARAZIONE CALDAIA");
    app().click(f("Command1"));

    // Four expenses already: this is the fifth, pointing at movement 5.
    const std::string movimento = test::riga_movimento({{movimento::data, "09/12/2026"},
                                                        {movimento::parte, "0001"},
                                                        {movimento::acconto, "0"},
                                                        {movimento::saldo, "0"},
                                                        {movimento::importo, "150,00"},
                                                        {movimento::pulizia, "0"},
                                                        {movimento::cauzione, "0"},
                                                        {movimento::numero, "5"},
                                                        {movimento::appartamento, "0012"}});
    Righe giornale = kGiornale;
    giornale.push_back(movimento);
    // The new movement carries only the expense amount in importo, with every other money field at
    // zero.
    EXPECT_EQ(b.byte(journal()), crlf(giornale));
    Righe spese = kSpese;
    spese.push_back(test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                      {voce_spesa::descrizione, "RIPARAZIONE CALDAIA"},
                                      {voce_spesa::movimento, "5"}}));
    EXPECT_EQ(b.byte(expenses()), crlf(spese));
    // 2.070,00 less the 150,00 expense gives 1.920,00.
    EXPECT_EQ(box(kF, "Text10"), "1.920,00");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // The statement drawn at once names the expense by its description.
    const Righe estratto = righe("EstrattoContoPropr", "List1");
    EXPECT_TRUE(std::any_of(estratto.begin(), estratto.end(), [](const std::string& r) {
        return r.starts_with("09/12/2026 RIPARAZIONE CALDAIA ");
    }));

    // A second CONFERMA on the same opening records nothing.
    app().click(f("Command1"));
    // The repeated click produces one message, and both files stay at five rows.
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.leggi(journal()).size(), 5u);
    EXPECT_EQ(b.leggi(expenses()).size(), 5u);

    // Opened again, the next expense is the sixth.
    app().click(f("ESCI"));
    EXPECT_TRUE(app().form("MENU")->is_visible());
    apri();
    app().pick(f("Combo1"), 0);
    spesa("20", "VETRO");
    app().click(f("Command1"));
    // A second opening gives movement 6, after the five rows now in the journal.
    EXPECT_EQ(b.leggi(journal()).back(), test::riga_movimento({{movimento::data, "09/12/2026"},
                                                               {movimento::parte, "0001"},
                                                               {movimento::acconto, "0"},
                                                               {movimento::saldo, "0"},
                                                               {movimento::importo, "20,00"},
                                                               {movimento::pulizia, "0"},
                                                               {movimento::cauzione, "0"},
                                                               {movimento::numero, "6"},
                                                               {movimento::appartamento, "0012"}}));
    EXPECT_EQ(b.leggi(expenses()).back(), test::riga_spesa({{voce_spesa::appartamento, "0012"},
                                                            {voce_spesa::descrizione, "VETRO"},
                                                            {voce_spesa::movimento, "6"}}));
}

TEST_F(Spese, NoExpenseWithoutAnAmount) {
    apri();
    app().pick(f("Combo1"), 0);
    // Each told what is wrong with it.
    const std::pair<const char*, const char*> niente[] = {{"", "INSERIRE L'IMPORTO"},
                                                          {"ABC", "SCRIVERE L'IMPORTO COME"},
                                                          {"0", "MAGGIORE DI ZERO"},
                                                          {"-5,00", "MAGGIORE DI ZERO"},
                                                          {"12,345", "SCRIVERE L'IMPORTO COME"}};
    // The note is valid each time, so only the amount explains the refusal.
    for (const auto& [importo, motivo] : niente) {
        spesa(importo, "NOTA");
        app().click(f("Command1"));
        const Righe detti = b.nuovi_messaggi();
        ASSERT_EQ(detti.size(), 1u) << importo;
        EXPECT_NE(detti[0].find(motivo), std::string::npos) << detti[0];
    }
    // After five refusals both files still match the SetUp data byte for byte.
    EXPECT_EQ(b.byte(journal()), crlf(kGiornale));
    EXPECT_EQ(b.byte(expenses()), crlf(kSpese));
}

TEST_F(Spese, NoExpenseWithoutAnApartmentOrWithASeparatorInTheNote) {
    apri();
    // Owner 0005 has no apartments, so Text5 stays empty and confirmation asks for owner and
    // apartment.
    app().pick(f("Combo1"), 4);  // an owner without apartments
    EXPECT_EQ(box(kF, "Text4"), "0005");
    EXPECT_EQ(box(kF, "Text5"), "");
    spesa("10", "X");
    app().click(f("Command1"));
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"SCEGLIERE IL PROPRIETARIO E L'APPARTAMENTO DELLA SPESA"}));

    // CAMBIA leaves nothing of the owner shown before.
    app().click(f("cambioprop"));
    EXPECT_EQ(box(kF, "Text4"), "");
    // CAMBIA clears the owner code and sets the balance back to "0".
    EXPECT_EQ(box(kF, "Text10"), "0");
    app().pick(f("Combo1"), 0);
    // A note containing '*' is refused with one message, and neither file changes.
    spesa("10", "VETRO * 2");
    app().click(f("Command1"));
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(journal()), crlf(kGiornale));
    EXPECT_EQ(b.byte(expenses()), crlf(kSpese));
}

TEST_F(Spese, TheStatementsSpeseButtonOpensTheFormOnItsOwner) {
    const char* e = "EstrattoContoPropr";
    // The statement form is shown directly, without the menu, and its own Combo1 picks owner 0001.
    app().run([&] { app().form(e)->show(); });
    app().pick(c(e, "Combo1"), 0);
    app().click(c(e, "insspese"));
    // The insspese button shows the expenses form with the owner already chosen. Combo1 is hidden,
    // and the apartment and balance match a direct pick of the first owner.
    EXPECT_TRUE(app().form(kF)->is_visible());
    EXPECT_FALSE(f("Combo1").visible());
    EXPECT_EQ(box(kF, "Text5"), "0012");
    EXPECT_EQ(box(kF, "Text10"), "2.070,00");
}

}  // namespace
}  // namespace ga
