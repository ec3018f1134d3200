// The balance form: the agency residual and the waiving of items, the check
// of the amount paid, a payment recorded end to end from the client's
// bookings (journal, notes and bookings byte for byte), and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/number.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga {
namespace {

using Righe = std::vector<std::string>;

// Joins the rows as the data files hold them, each ended by "\r\n", with the optional extra row
// appended last; the rows are taken by value so the caller's constants stay as they are. For
// example crlf({"a"}, "b") gives "a\r\nb\r\n", and an empty extra row adds nothing.
std::string crlf(Righe righe, const std::string& aggiunta = "") {
    if (!aggiunta.empty()) righe.push_back(aggiunta);
    std::string out;
    for (const auto& r : righe) out += r + "\r\n";
    return out;
}

// Booking 1: no note, its agency items still to collect. Booking 2: note 2,
// agency fee and cleaning not due.
const std::string kP1 = test::riga_prenotazione({{pren::appartamento, "0010"},
                                                 {pren::cliente, "0001"},
                                                 {pren::arrivo, "01/07/2026"},
                                                 {pren::partenza, "15/07/2026"},
                                                 {pren::affitto, "1.000,00"},
                                                 {pren::acconto, "300,00"},
                                                 {pren::diritti, "0,00"},
                                                 {pren::pulizia, "0,00"},
                                                 {pren::cauzione, "0,00"},
                                                 {pren::chiusura, "0.00.00"},
                                                 {pren::periodo, "1"}});
// Its note number 2 points at the "CON CANE" row of kNote, and "ND" in fee and cleaning is what
// the residual checks below treat as not due.
const std::string kP2 = test::riga_prenotazione({{pren::appartamento, "0010"},
                                                 {pren::cliente, "0001"},
                                                 {pren::arrivo, "01/08/2026"},
                                                 {pren::partenza, "15/08/2026"},
                                                 {pren::affitto, "1.200,00"},
                                                 {pren::acconto, "200,00"},
                                                 {pren::diritti, "ND"},
                                                 {pren::pulizia, "ND"},
                                                 {pren::cauzione, "0,00"},
                                                 {pren::chiusura, "0.00.00"},
                                                 {pren::nota, "2"},
                                                 {pren::periodo, "2"}});
// Two notes already stand, the first for another booking and apartment, so a note written by a
// payment is appended as the third row and the booking then names note 3.
const Righe kNote = {
    test::riga_nota(
        {{nota::testo, "PRIMA NOTA"}, {nota::prenotazione, "5"}, {nota::appartamento, "0011"}}),
    test::riga_nota(
        {{nota::testo, "CON CANE"}, {nota::prenotazione, "2"}, {nota::appartamento, "0010"}})};
// The journal already holds one movement per booking, so the first payment recorded becomes
// movement 3 and a second one movement 4.
const Righe kSaldi = {test::riga_movimento({{movimento::data, "01/06/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "300,00"},
                                            {movimento::saldo, "0,00"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "0,00"},
                                            {movimento::cauzione, "0,00"},
                                            {movimento::numero, "1"},
                                            {movimento::appartamento, "0010"}}),
                      test::riga_movimento({{movimento::data, "02/06/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "200,00"},
                                            {movimento::saldo, "ND"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "ND"},
                                            {movimento::cauzione, "0,00"},
                                            {movimento::numero, "2"},
                                            {movimento::appartamento, "0010"}})};

// Every test starts from the same data folder: the agency's settings and the six files that SetUp
// writes afresh.
class Saldo : public ::testing::Test {
protected:
    // The agency fee 50,00, the final cleaning 30,00 and the deposit 200,00 seen in the movements
    // all start from these settings, and they make up the 280,00 agency residual of booking 1.
    void SetUp() override {
        b.prepara_dati();
        Stato& s = b.app().s;
        s.diritti_agenzia = "50,00";
        s.pulizia_finale = "30,00";
        s.deposito_minimo = "200,00";
        s.percentuale_cauzione = "10";
        b.scrivi(dati("proprietari.IND"), {test::proprietario_rossi()});
        b.scrivi(dati("appartamenti.ind"), {test::appartamento_di_rossi()});
        b.scrivi(dati("clienti.dat"), {test::cliente_bianchi()});
        b.scrivi(dati("prenotazioni2026.dat"), {kP1, kP2});
        b.scrivi(dati("noteaff2026.dat"), kNote);
        b.scrivi(dati("saldi2026.dat"), kSaldi);
    }
    std::string dati(const std::string& f) const { return b.cartella_dati() + f; }
    // Raw bytes, so the CRLF endings and the padded numbers are compared exactly and not as parsed
    // rows.
    std::string byte(const char* f) { return b.byte(dati(f)); }
    // All three files a payment writes, taken together so that one comparison proves a refused
    // confirmation touched none of them.
    std::string file() {
        return byte("prenotazioni2026.dat") + byte("noteaff2026.dat") + byte("saldi2026.dat");
    }
    // Controls are looked up on each form by name, so the tests drive the forms only through their
    // boxes and buttons.
    plat::Control& visu(const char* nome) { return app.campo("VisuPrenotCliente", nome); }
    plat::Control& saldo(const char* nome) { return app.campo("saldoaff", nome); }
    std::string testo(const char* nome) { return saldo(nome).text(); }

    // The menu's "SALDO PRENOTAZIONE", the client found by name, the
    // booking picked, SALDO.
    void apri_saldo(int riga) {
        // The operation is set before the list form shows, as the menu does, so the form opens for
        // a balance.
        app.run([&] {
            app.s.operazione = "SALDO";
            app.form("VisuPrenotCliente")->show();
        });
        // Leaving the name box runs the search; the list then shows this client's bookings, row 0
        // booking 1 and row 1 booking 2 in the tests below.
        app.type(visu("Text1"), "BIANCHI");
        app.leave(visu("Text1"));
        app.pick(visu("List1"), riga);
        app.click(visu("SALDO"));
        // Drops any message shown while opening, so each check that follows sees only the messages
        // of its own step.
        b.nuovi_messaggi();
    }
    // The form as the client's bookings fill it: rent 1.000,00, advance
    // 300,00 and the three items booked and to collect.
    void apri_voci(const Righe& voci) {
        // Unloading first gives every case a fresh form, with no tick, amount or date left over
        // from the case before.
        app.run([&] {
            if (app.form("saldoaff")->is_loaded()) app.form("saldoaff")->unload();
            // Text7 and Text8 take the rent and the advance, so the rent residual is 700,00 in
            // every case below.
            app.imposta("saldoaff", "Text7", "1.000,00");
            app.imposta("saldoaff", "Text8", "300,00");
            // Text11 to Text13 take the three booked items and Text18 to Text20 their amounts, in
            // the same order as the checks Check1 to Check3.
            const char* box[] = {"Text11", "Text12", "Text13", "Text18", "Text19", "Text20"};
            // The caller must pass at least six values, in the order the boxes are listed.
            for (std::size_t i = 0; i < 6; ++i) app.imposta("saldoaff", box[i], voci[i]);
            app.form("saldoaff")->show();
        });
    }
    // Leaving the box is what runs the check of the amount; typing alone does not, as the refused
    // confirmations show.
    void digita(const std::string& importo) {
        app.type(saldo("Text14"), importo);
        app.leave(saldo("Text14"));
    }

    // The bench owns the application, and app is declared after b so that b is constructed before
    // the reference is bound to it.
    test::Banco b;
    App& app = b.app();
};

TEST_F(Saldo, BalanceWithTheAgencyItemsIsRecordedEndToEnd) {
    // Row 0 is booking 1: rent 1.000,00, advance 300,00 and all three agency items still to
    // collect.
    apri_saldo(0);
    // While the balance form is open, the list of bookings is disabled.
    EXPECT_FALSE(app.form("VisuPrenotCliente")->is_enabled());
    EXPECT_EQ(testo("Text9"), "0,00");
    // The rent residual: 1.000,00 less the 300,00 advance gives 700,00.
    EXPECT_EQ(testo("Text10"), "700,00");
    // The agency residual: fee 50,00 plus cleaning 30,00 plus deposit 200,00 gives 280,00.
    EXPECT_EQ(testo("Text2"), "280,00");
    // A double click fills in all that is due, 700,00 of rent plus 280,00 of agency items, so
    // 980,00.
    app.double_click(saldo("Text14"));
    EXPECT_EQ(testo("Text14"), "980,00");
    app.type(saldo("Text15"), "9/12/26");  // stored, in the note too, as the date read
    app.click(saldo("Command1"));

    // A balance accepted in full shows no message at all.
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // The movement splits the payment: 700,00 as balance, 50,00, 30,00 and 200,00 as the agency
    // items, and the booking number padded as the journal writes it.
    EXPECT_EQ(byte("saldi2026.dat"),
              crlf(kSaldi, test::riga_movimento({{movimento::data, "09/12/2026"},
                                                 {movimento::parte, "0001"},
                                                 {movimento::acconto, "0"},
                                                 {movimento::saldo, "700,00"},
                                                 {movimento::importo, "50,00"},
                                                 {movimento::pulizia, "30,00"},
                                                 {movimento::cauzione, "200,00"},
                                                 {movimento::numero, "    1 "},
                                                 {movimento::appartamento, "0010"}})));
    // Booking 1 had no note, so a new third note is appended that holds only the closing text.
    EXPECT_EQ(byte("noteaff2026.dat"),
              crlf(kNote, test::riga_nota({{nota::testo, " - SALDATO IL  09/12/2026"},
                                           {nota::prenotazione, "    1 "},
                                           {nota::appartamento, "0010"}})));
    // Booking 1 gets the closing date and the numbers of its new note and movement, both 3;
    // booking 2 is written back byte for byte unchanged.
    EXPECT_EQ(byte("prenotazioni2026.dat"),
              crlf({test::riga_prenotazione({{pren::appartamento, "0010"},
                                             {pren::cliente, "0001"},
                                             {pren::arrivo, "01/07/2026"},
                                             {pren::partenza, "15/07/2026"},
                                             {pren::affitto, "1.000,00"},
                                             {pren::acconto, "300,00"},
                                             {pren::diritti, "0,00"},
                                             {pren::pulizia, "0,00"},
                                             {pren::cauzione, "0,00"},
                                             {pren::chiusura, "09/12/2026"},
                                             {pren::nota, "3"},
                                             {pren::movimento, "3"},
                                             {pren::periodo, "1"}}),
                    kP2}));
    // Closed, and the client's bookings show the booking paid.
    EXPECT_FALSE(app.form("saldoaff")->is_visible());
    // Closing the balance form enables the list again and refreshes it: 700,00 now paid and
    // nothing due.
    EXPECT_TRUE(app.form("VisuPrenotCliente")->is_enabled());
    EXPECT_EQ(visu("Text9").text(), "700,00");
    EXPECT_EQ(visu("Text10").text(), "0,00");
}

// From booking 10000 on the row's columns shift: the movement and the note
// still name the booking's own apartment, taken from its record.
TEST_F(Saldo, ABalancePastBooking9999NamesTheBookingsApartment) {
    // 9999 bookings of another client and apartment come first, so booking 1's record is the
    // 10000th in the file.
    Righe prenotazioni(9999, test::riga_prenotazione({{pren::appartamento, "0011"},
                                                      {pren::cliente, "0002"},
                                                      {pren::arrivo, "01/07/2026"},
                                                      {pren::partenza, "15/07/2026"},
                                                      {pren::affitto, "500,00"},
                                                      {pren::acconto, "0"},
                                                      {pren::diritti, "0"},
                                                      {pren::pulizia, "0"},
                                                      {pren::cauzione, "0"},
                                                      {pren::chiusura, "0.00.00"}}));
    prenotazioni.push_back(kP1);
    b.scrivi(dati("prenotazioni2026.dat"), prenotazioni);
    // Only client 0001's bookings are listed, so row 0 is the booking numbered 10000.
    apri_saldo(0);
    // Text17 and Text16 show the apartment and client from the booking's own record, not those of
    // the 9999 rows before it.
    EXPECT_EQ(testo("Text17") + "|" + testo("Text16"), "0010|0001");
    // No date is typed here, yet the movement below carries the same 09/12/2026 as the other
    // tests.
    app.double_click(saldo("Text14"));
    app.click(saldo("Command1"));
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // The five-digit number is written with one leading space, " 10000 ", where the small numbers
    // above have four.
    EXPECT_EQ(b.leggi(dati("saldi2026.dat")).back(),
              test::riga_movimento({{movimento::data, "09/12/2026"},
                                    {movimento::parte, "0001"},
                                    {movimento::acconto, "0"},
                                    {movimento::saldo, "700,00"},
                                    {movimento::importo, "50,00"},
                                    {movimento::pulizia, "30,00"},
                                    {movimento::cauzione, "200,00"},
                                    {movimento::numero, " 10000 "},
                                    {movimento::appartamento, "0010"}}));
    EXPECT_EQ(b.leggi(dati("noteaff2026.dat")).back(),
              test::riga_nota({{nota::testo, " - SALDATO IL  09/12/2026"},
                               {nota::prenotazione, " 10000 "},
                               {nota::appartamento, "0010"}}));
}

TEST_F(Saldo, PaymentBelowTheResidualIsAFurtherAdvanceWithANewNote) {
    // Row 1 is booking 2: rent 1.200,00 and advance 200,00, so 1.000,00 of rent is still due.
    apri_saldo(1);
    // Fee and cleaning are not due: nothing is collected for them.
    EXPECT_EQ(testo("Text18") + "|" + testo("Text19") + "|" + testo("Text20"), "||200,00");
    // With fee and cleaning not due, the agency residual is the deposit alone.
    EXPECT_EQ(testo("Text2"), "200,00");
    // 500 is less than the 1.000,00 rent residual, so the payment is recorded as a further advance
    // and not as a balance.
    digita("500");
    EXPECT_EQ(testo("Text14"), "500,00");
    app.click(saldo("Command1"));

    // The operation switches from "SALDO" to "ACCON".
    EXPECT_EQ(app.s.operazione, "ACCON");
    // The advance puts 500,00 in the advance column only; balance and agency items are written as
    // bare "0".
    EXPECT_EQ(byte("saldi2026.dat"),
              crlf(kSaldi, test::riga_movimento({{movimento::data, "09/12/2026"},
                                                 {movimento::parte, "0001"},
                                                 {movimento::acconto, "500,00"},
                                                 {movimento::saldo, "0"},
                                                 {movimento::importo, "0"},
                                                 {movimento::pulizia, "0"},
                                                 {movimento::cauzione, "0"},
                                                 {movimento::numero, "    2 "},
                                                 {movimento::appartamento, "0010"}})));
    // The old note 2 stays as it is; its text "CON CANE" is carried into a new third note followed
    // by the advance mark and date.
    EXPECT_EQ(
        byte("noteaff2026.dat"),
        crlf(kNote, test::riga_nota({{nota::testo, "CON CANE - Versato ACCONTO IL 09/12/2026"},
                                     {nota::prenotazione, "    2 "},
                                     {nota::appartamento, "0010"}})));
    // The advance becomes 200 plus 500, written "700" with no cents; the booking stays open, with
    // no closing date, and now names note 3.
    EXPECT_EQ(byte("prenotazioni2026.dat"),
              crlf({kP1, test::riga_prenotazione({{pren::appartamento, "0010"},
                                                  {pren::cliente, "0001"},
                                                  {pren::arrivo, "01/08/2026"},
                                                  {pren::partenza, "15/08/2026"},
                                                  {pren::affitto, "1.200,00"},
                                                  {pren::acconto, "700"},
                                                  {pren::diritti, "ND"},
                                                  {pren::pulizia, "ND"},
                                                  {pren::cauzione, "0,00"},
                                                  {pren::chiusura, "0.00.00"},
                                                  {pren::nota, "3"},
                                                  {pren::periodo, "2"}})}));
}

// A further advance that leaves half a euro due: SALDO is still offered, and
// opens on the booking's figures, so that the balance closes the booking.
TEST_F(Saldo, AfterAFurtherAdvanceTheBalanceIsOfferedAndFilledFromTheBooking) {
    // Booking 1 owes 700,00 of rent, so 699,50 is an advance that leaves 0,50 due.
    apri_saldo(0);
    digita("699,50");
    app.click(saldo("Command1"));
    EXPECT_EQ(app.s.operazione, "ACCON");
    // The list shows the half euro still due.
    EXPECT_EQ(visu("Text10").text(), "0,50");
    // The test stops here if SALDO is hidden, since clicking it would then test nothing.
    ASSERT_TRUE(visu("SALDO").visible());

    app.click(visu("SALDO"));
    // The form reads the booking's figures after the advance: advance 999,50, rent residual 0,50
    // and the full 280,00 of agency items.
    EXPECT_EQ(testo("Text7") + " " + testo("Text8") + " " + testo("Text10") + " " + testo("Text2"),
              "1.000,00 999,50 0,50 280,00");
    // The double click fills 0,50 plus 280,00, so this payment closes the booking.
    app.double_click(saldo("Text14"));
    app.click(saldo("Command1"));
    // The balance column holds only the half euro left, and the agency items are recorded in full.
    EXPECT_EQ(b.leggi(dati("saldi2026.dat")).back(),
              test::riga_movimento({{movimento::data, "09/12/2026"},
                                    {movimento::parte, "0001"},
                                    {movimento::acconto, "0"},
                                    {movimento::saldo, "0,50"},
                                    {movimento::importo, "50,00"},
                                    {movimento::pulizia, "30,00"},
                                    {movimento::cauzione, "200,00"},
                                    {movimento::numero, "    1 "},
                                    {movimento::appartamento, "0010"}}));
    // The advance is written back as "999,5"; the note stays 3, the one the advance wrote, and the
    // movement is 4 because the advance already took 3.
    EXPECT_EQ(b.leggi(dati("prenotazioni2026.dat"))[0],
              test::riga_prenotazione({{pren::appartamento, "0010"},
                                       {pren::cliente, "0001"},
                                       {pren::arrivo, "01/07/2026"},
                                       {pren::partenza, "15/07/2026"},
                                       {pren::affitto, "1.000,00"},
                                       {pren::acconto, "999,5"},
                                       {pren::diritti, "0,00"},
                                       {pren::pulizia, "0,00"},
                                       {pren::cauzione, "0,00"},
                                       {pren::chiusura, "09/12/2026"},
                                       {pren::nota, "3"},
                                       {pren::movimento, "4"},
                                       {pren::periodo, "1"}}));
    // Nothing is left due, so the list no longer offers SALDO.
    EXPECT_EQ(visu("Text10").text(), "0,00");
    EXPECT_FALSE(visu("SALDO").visible());
}

TEST_F(Saldo, AgencyResidualCountsTheItemsDueAndNotWaived) {
    // One form filling, the ticks clicked on it and the agency residual expected before and after
    // them.
    struct Caso {
        Righe voci;  // booked items 1-3, then their amounts
        std::vector<const char*> spunte;
        const char* prima;
        const char* dopo;
    };
    // Case 1 waives the fee, 280 less 50 gives 230. In case 2 the fee is "ND", so Check1 does not
    // stand and Check2 waives the cleaning: 230 less 30 gives 200. Case 3 waives cleaning and
    // deposit: 230 less 30 less 200 gives 0. Case 4 counts the deposit alone, 200, and waives it.
    // In case 5 nothing is due.
    const Caso casi[] = {
        {{"0,00", "0,00", "0,00", "50,00", "30,00", "200,00"}, {"Check1"}, "280,00", "230,00"},
        {{"ND", "0,00", "0,00", "50,00", "30,00", "200,00"},
         {"Check1", "Check2"},
         "230,00",
         "200,00"},
        {{"ND", "0,00", "0,00", "50,00", "30,00", "200,00"},
         {"Check2", "Check3"},
         "230,00",
         "0,00"},
        {{"ND", "ND", "0,00", "50,00", "30,00", "200,00"}, {"Check3"}, "200,00", "0,00"},
        {{"ND", "ND", "ND", "50,00", "30,00", "200,00"}, {}, "0,00", "0,00"},
        // Collected with the booking: an amount an earlier pick left in its
        // box is not asked again, and the item cannot be waived.
        {{"50,00", "0,00", "0,00", "50,00", "30,00", "200,00"}, {"Check1"}, "230,00", "230,00"},
        // Thousands and cents both count.
        {{"0,00", "0,00", "ND", "1.200,00", "30,25", ""}, {}, "1.230,25", "1.230,25"},
    };
    for (const Caso& c : casi) {
        // The three booked items, joined, name the case in any failure message.
        const std::string nome = c.voci[0] + c.voci[1] + c.voci[2];
        apri_voci(c.voci);
        EXPECT_EQ(testo("Text2"), c.prima) << nome;
        // The amount is typed but not confirmed, so a tick that stands must clear it.
        app.type(saldo("Text14"), "100");
        for (const char* spunta : c.spunte) app.click(saldo(spunta));
        EXPECT_EQ(testo("Text2"), c.dopo) << nome;
        // A tick that stands empties the amount and date; one undone does not.
        for (const char* spunta : c.spunte) {
            // spunta[5] is the digit after "Check": '1' gives index 0, the fee. A tick is expected
            // to stand only when its booked item reads "0,00", still to collect.
            const bool ammessa = c.voci[static_cast<std::size_t>(spunta[5] - '1')] == "0,00";
            EXPECT_EQ(saldo(spunta).value(), ammessa ? 1 : 0) << nome << spunta;
            if (ammessa) {
                // Both the amount and the date are emptied, so they are checked together as one
                // joined string.
                EXPECT_EQ(testo("Text14") + testo("Text15"), "") << nome;
            }
        }
    }
}

TEST_F(Saldo, AmountPaidIsPartOfTheResidualOrAllThatIsDue) {
    // With the fee not due and the cleaning and deposit to collect, the agency residual is 230,00
    // on a rent residual of 700,00.
    apri_voci({"ND", "0,00", "0,00", "", "30,00", "200,00"});
    app.double_click(saldo("Text14"));
    // All that is due: 700,00 plus 230,00.
    EXPECT_EQ(testo("Text14"), "930,00");
    // Accepted: any part of the 700,00 rent residual (500, 0,50), the rent residual exactly, all
    // of the 930,00 due, or an empty box.
    for (const char* ammesso : {"500", "930", "700", "0,50", ""}) {
        digita(ammesso);
        // An accepted amount is shown in the platform's amount format, and an empty one stays
        // empty.
        EXPECT_EQ(testo("Text14"), *ammesso ? plat::format_amount(std::string_view(ammesso)) : "");
    }
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // Refused: more than the rent residual but less than the 930,00 (800), more than all that is
    // due (1.000 and 930,01, one cent over), and zero.
    for (const char* rifiutato : {"800", "1.000", "930,01", "0"}) {
        digita(rifiutato);
        EXPECT_EQ(testo("Text14"), "") << rifiutato;
        // Each refusal empties the box and shows exactly one message.
        EXPECT_EQ(b.nuovi_messaggi(), Righe{" IL VALORE DIGITATO NON PUO' ESSERE VALIDO "})
            << rifiutato;
    }
    // Not an amount as it is written here: refused, left or confirmed, with
    // the box named and the shape it wants, never read as another amount.
    const std::pair<const char*, const char*> storti[] = {{"12.50", "12,50"},
                                                          {"1.2.3", "1.500,00"},
                                                          {"700,004", "1.500,00"},
                                                          {"abc", "1.500,00"},
                                                          {"-100", "1.500,00"}};
    // Each malformed entry is tried twice: once by leaving the box, and once by typing it again
    // and confirming.
    for (const auto& [storto, forma] : storti) {
        // When confirming, the refusal on leaving and the one on confirming are two messages, so
        // two are expected.
        for (bool conferma : {false, true}) {
            app.type(saldo("Text14"), storto);
            app.leave(saldo("Text14"));
            if (conferma) {
                app.type(saldo("Text14"), storto);
                app.click(saldo("Command1"));
            }
            EXPECT_EQ(testo("Text14"), "") << storto;
            const Righe m = b.nuovi_messaggi();
            ASSERT_EQ(m.size(), conferma ? 2u : 1u) << storto;
            // The message quotes exactly what was typed, so the user sees which input was
            // rejected.
            EXPECT_NE(m.back().find("IMPORTO VERSATO: \"" + std::string(storto)),
                      std::string::npos);
            // For "12.50" the hint is its comma form 12,50; for the other entries it is the sample
            // 1.500,00.
            EXPECT_NE(m.back().find(std::string("SCRIVERE L'IMPORTO COME ") + forma),
                      std::string::npos)
                << m.back();
        }
    }
}

TEST_F(Saldo, RefusedConfirmationsWriteNothingAndAnUnwritableBookingKeepsTheMovementBack) {
    apri_saldo(0);
    // Every refused step below is checked against this snapshot of the three files.
    const std::string prima = file();
    // Confirming with an empty amount only asks for one.
    app.click(saldo("Command1"));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"INSERISCI L'IMPORTO A SALDO "});
    // Confirmed without leaving the box, the amount is checked all the same.
    app.type(saldo("Text14"), "800");
    app.click(saldo("Command1"));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{" IL VALORE DIGITATO NON PUO' ESSERE VALIDO "});
    // A booking the file does not hold; a payment date that is no date.
    app.run([&] { saldo("Text3").set_text("   99 "); });
    digita("700");
    app.click(saldo("Command1"));
    // The booking number is set back to booking 1, so only the invalid date is refused.
    app.run([&] { saldo("Text3").set_text("    1 "); });
    app.type(saldo("Text15"), "31/02/2026");
    app.click(saldo("Command1"));
    // The unknown booking and the impossible date each give one message.
    EXPECT_EQ(b.nuovi_messaggi().size(), 2u);
    EXPECT_EQ(file(), prima);
    // After each refusal CONFERMA stays visible, so the user can try again.
    EXPECT_TRUE(saldo("Command1").visible());

    // A booking whose note number (a hand-edited file) names no note the
    // notes file could hold.
    app.s.numero_nota = "5000";
    app.type(saldo("Text15"), "09/12/2026");
    app.click(saldo("Command1"));
    EXPECT_NE(b.nuovi_messaggi().at(0).find("NUMERO DELLA NOTA NON E' VALIDO"), std::string::npos);
    EXPECT_EQ(file(), prima);
    // Reset so that the next step uses the booking's own note again.
    app.s.numero_nota = "";

    // A booking that cannot be written: the movement is not written either,
    // the user is told, and CONFERMA stays for another try.
    std::filesystem::remove(dati("prenotazioni2026.dat"));
    std::filesystem::create_directory(dati("prenotazioni2026.dat"));
    // The journal is taken before the attempt, so it can be shown to be the same afterwards.
    const std::string giornale = b.byte(dati("saldi2026.dat"));
    app.click(saldo("Command1"));
    EXPECT_NE(b.nuovi_messaggi().back().find("LE MODIFICHE NON SONO STATE REGISTRATE"),
              std::string::npos);
    EXPECT_EQ(b.byte(dati("saldi2026.dat")), giornale);
    // The notes file still holds only its two original rows.
    EXPECT_EQ(b.byte(dati("noteaff2026.dat")), crlf(kNote));
    EXPECT_TRUE(app.form("saldoaff")->visible());
    EXPECT_TRUE(saldo("Command1").visible());
    // Closing the form by hand unloads it and enables the list again.
    app.close(*app.form("saldoaff"));
    EXPECT_FALSE(app.form("saldoaff")->is_loaded());
    EXPECT_TRUE(app.form("VisuPrenotCliente")->is_enabled());
}

}  // namespace
}  // namespace ga
