// The security-deposit refund: the picking lists, the deposit paid on the
// booking picked by number or by client, the refund proposed and typed, the
// refund recorded end to end (journal, notes, bookings byte for byte), and
// the refusals that write nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "records/prenotazioni.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga {
namespace {

using Righe = std::vector<std::string>;

// Takes the lines by value, so adding the extra line never touches the caller's vector (kSaldi and
// kNote are const). Every line, the last included, ends in "\r\n", and an empty extra line adds
// nothing, so crlf(x) rebuilds a file's expected bytes. Example: crlf({"A"}, "B") gives
// "A\r\nB\r\n".
std::string crlf(Righe righe, const std::string& aggiunta = "") {
    if (!aggiunta.empty()) righe.push_back(aggiunta);
    std::string out;
    for (const auto& r : righe) out += r + "\r\n";
    return out;
}

// Ten bookings of client 1, but 3 and 9 of client 2 and 5 of client 4, a
// namesake of client 2. Booking 7 (note 2) is
// paid by movement 3, which took a deposit of 300,00; booking 9 (no note) by
// movement 4, its deposit of 200,00 taken with the booking (movement 2), as
// was open booking 3's (movement 5).
Righe dieci_prenotazioni() {
    // Ten copies of an open booking of client 1, after which four rows are overwritten by
    // zero-based index. Booking numbers follow position plus one: p[2] is booking 3, p[6] is
    // booking 7, and the tests pick index 6 and read back "007".
    Righe p(10, test::riga_prenotazione({{pren::appartamento, "0010"},
                                         {pren::cliente, "0001"},
                                         {pren::arrivo, "01/07/2026"},
                                         {pren::partenza, "08/07/2026"},
                                         {pren::affitto, "700,00"},
                                         {pren::acconto, "200,00"},
                                         {pren::diritti, "ND"},
                                         {pren::pulizia, "ND"},
                                         {pren::cauzione, "200,00"},
                                         {pren::chiusura, "0.00.00"},
                                         {pren::periodo, "1"}}));
    // Booking 3, client 2, still open (same closing field as the default rows) and with no
    // movement field; its deposit row in the journal counts for nothing without a balance.
    p[2] = test::riga_prenotazione({{pren::appartamento, "0010"},
                                    {pren::cliente, "0002"},
                                    {pren::arrivo, "10/07/2026"},
                                    {pren::partenza, "17/07/2026"},
                                    {pren::affitto, "700,00"},
                                    {pren::acconto, "200,00"},
                                    {pren::diritti, "ND"},
                                    {pren::pulizia, "ND"},
                                    {pren::cauzione, "200,00"},
                                    {pren::chiusura, "0.00.00"},
                                    {pren::periodo, "1"}});
    // Booking 5 is the only one of client 4, so picking that client from the list must land on
    // number 5.
    p[4] = test::riga_prenotazione({{pren::appartamento, "0010"},
                                    {pren::cliente, "0004"},
                                    {pren::arrivo, "20/07/2026"},
                                    {pren::partenza, "27/07/2026"},
                                    {pren::affitto, "700,00"},
                                    {pren::acconto, "200,00"},
                                    {pren::diritti, "ND"},
                                    {pren::pulizia, "ND"},
                                    {pren::cauzione, "200,00"},
                                    {pren::chiusura, "0.00.00"},
                                    {pren::periodo, "1"}});
    // Booking 7 carries a deposit field of 0,00, so the 300,00 shown for it can only come from the
    // journal. Its note field 2 points at the second row of kNote.
    p[6] = test::riga_prenotazione({{pren::appartamento, "0010"},
                                    {pren::cliente, "0001"},
                                    {pren::arrivo, "01/08/2026"},
                                    {pren::partenza, "15/08/2026"},
                                    {pren::affitto, "1.000,00"},
                                    {pren::acconto, "300,00"},
                                    {pren::diritti, "ND"},
                                    {pren::pulizia, "30,00"},
                                    {pren::cauzione, "0,00"},
                                    {pren::chiusura, "20/08/2026"},
                                    {pren::nota, "2"},
                                    {pren::movimento, "3"},
                                    {pren::periodo, "1"}});
    // Booking 9 has no note field; the refund test expects this row to gain note 3 and nothing
    // else.
    p[8] = test::riga_prenotazione({{pren::appartamento, "0010"},
                                    {pren::cliente, "0002"},
                                    {pren::arrivo, "01/09/2026"},
                                    {pren::partenza, "08/09/2026"},
                                    {pren::affitto, "700,00"},
                                    {pren::acconto, "200,00"},
                                    {pren::diritti, "ND"},
                                    {pren::pulizia, "ND"},
                                    {pren::cauzione, "200,00"},
                                    {pren::chiusura, "20/09/2026"},
                                    {pren::movimento, "4"},
                                    {pren::periodo, "1"}});
    return p;
}
// Five journal rows, counted from 1 as movements. Rows 1 and 2 are the deposits taken with
// bookings 7 and 9, rows 3 and 4 their balances, and row 5 booking 3's deposit with no balance
// after it. Rows 3 and 4 write the booking number padded ("    7 "), yet the tests expect them to
// match bookings 7 and 9 just as the unpadded numbers do.
const Righe kSaldi = {test::riga_movimento({{movimento::data, "01/06/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "300,00"},
                                            {movimento::saldo, "ND"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "30,00"},
                                            {movimento::cauzione, "0,00"},
                                            {movimento::numero, "7"},
                                            {movimento::appartamento, "0010"}}),
                      test::riga_movimento({{movimento::data, "02/06/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "200,00"},
                                            {movimento::saldo, "ND"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "ND"},
                                            {movimento::cauzione, "200,00"},
                                            {movimento::numero, "9"},
                                            {movimento::appartamento, "0010"}}),
                      test::riga_movimento({{movimento::data, "20/08/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "0"},
                                            {movimento::saldo, "700,00"},
                                            {movimento::importo, "50,00"},
                                            {movimento::pulizia, "0"},
                                            {movimento::cauzione, "300,00"},
                                            {movimento::numero, "    7 "},
                                            {movimento::appartamento, "0010"}}),
                      test::riga_movimento({{movimento::data, "20/09/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "0"},
                                            {movimento::saldo, "500,00"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "0"},
                                            {movimento::cauzione, "0"},
                                            {movimento::numero, "    9 "},
                                            {movimento::appartamento, "0010"}}),
                      test::riga_movimento({{movimento::data, "03/06/2026"},
                                            {movimento::parte, "0001"},
                                            {movimento::acconto, "200,00"},
                                            {movimento::saldo, "ND"},
                                            {movimento::importo, "0"},
                                            {movimento::pulizia, "ND"},
                                            {movimento::cauzione, "200,00"},
                                            {movimento::numero, "3"},
                                            {movimento::appartamento, "0010"}})};
// Notes are numbered by position: row 1 belongs to booking 1 and row 2 to booking 7, matching
// booking 7's note field 2. A refund on a booking without a note is expected to become row 3.
const Righe kNote = {
    test::riga_nota(
        {{nota::testo, "PRIMA NOTA"}, {nota::prenotazione, "1"}, {nota::appartamento, "0010"}}),
    test::riga_nota(
        {{nota::testo, "ARRIVO TARDI"}, {nota::prenotazione, "7"}, {nota::appartamento, "0010"}})};

// Every test starts from freshly written data files, so a refund saved in one test never shows up
// in another.
class Cauzione : public ::testing::Test {
protected:
    // Writes the apartment, four clients, the bookings, the journal and the notes before the form
    // opens. Client 0003 has no booking at all, and client 0004 shares a name with another client,
    // which the picking tests rely on.
    void SetUp() override {
        b.prepara_dati();
        b.scrivi(dati("appartamenti.ind"), {test::appartamento_di_rossi()});
        b.scrivi(dati("clienti.dat"), {test::cliente_bianchi(), test::cliente_verdi(),
                                       test::riga_cliente({{cliente::codice, "0003"},
                                                           {cliente::nome, "NERI PIO"},
                                                           {cliente::via, "VIA PO 1"},
                                                           {cliente::cap, "73028"},
                                                           {cliente::citta, "OTRANTO"},
                                                           {cliente::telefono, "0836"},
                                                           {cliente::provincia, "LE"},
                                                           {cliente::codice_fiscale, "Z"}}),
                                       test::riga_cliente({{cliente::codice, "0004"},
                                                           {cliente::nome, "VERDI LUCA"},
                                                           {cliente::via, "VIA MONTE 9"},
                                                           {cliente::cap, "73100"},
                                                           {cliente::citta, "LECCE"},
                                                           {cliente::telefono, "0832"},
                                                           {cliente::provincia, "LE"},
                                                           {cliente::codice_fiscale, "W"}})});
        b.scrivi(dati("prenotazioni2026.dat"), dieci_prenotazioni());
        b.scrivi(dati("saldi2026.dat"), kSaldi);
        b.scrivi(dati("noteaff2026.dat"), kNote);
    }
    // Every data file lives in the folder reported by the bench.
    std::string dati(const std::string& f) const { return b.cartella_dati() + f; }
    std::string byte(const char* f) { return b.byte(dati(f)); }
    // Joins the bytes of the three files a refund can write, so one comparison shows whether a
    // refused step wrote anything. The apartment and client files are left out.
    std::string file() {
        return byte("prenotazioni2026.dat") + byte("saldi2026.dat") + byte("noteaff2026.dat");
    }
    // Every control used here is looked up by name on the deposit form, RESTCAUZ.
    plat::Control& cauz(const char* nome) { return app.campo("RESTCAUZ", nome); }
    std::string testo(const char* nome) { return cauz(nome).text(); }

    // The menu's "RESTITUZIONE CAUZIONE".
    void apri() {
        // Disables the menu and then shows the form inside app.run, as choosing the menu entry
        // would. Reading the messages afterwards keeps anything raised while opening out of the
        // checks that follow.
        app.run([&] {
            app.form("MENU")->set_enabled(false);
            app.form("RESTCAUZ")->show();
        });
        b.nuovi_messaggi();
    }
    // Typing alone does not trigger the box's checks; leaving the box is what runs them, and also
    // formats a typed amount or loads a typed booking or client.
    void lascia(const char* box, const std::string& testo) {
        app.type(cauz(box), testo);
        app.leave(cauz(box));
    }

    // b must be declared before app, because app is bound to the object that b.app() returns, and
    // members are initialised in declaration order.
    test::Banco b;
    App& app = b.app();
};

// With ten bookings the form lists them all, writes the last one as "010" (three digits), and
// leaves the booking box empty with nothing held, since no booking can be picked for the user.
TEST_F(Cauzione, ActivationListsBookingsAndClientsAndTakesAnOnlyBooking) {
    apri();
    EXPECT_EQ(cauz("NRICH").list_count(), 10);
    EXPECT_EQ(cauz("NRICH").item(9), "010");
    EXPECT_TRUE(cauz("NRICH").visible());
    EXPECT_EQ(testo("Text1"), "");
    EXPECT_EQ(cauz("NOCLI").item(1), "VERDI LUCA");
    EXPECT_EQ(testo("Label9"), "0,00");
    // Closing the form lets apri show it again on the one-booking data below.
    app.click(cauz("ESCI"));

    // With one booking (booking 7 alone, now number 1) it is picked at once.
    b.scrivi(dati("prenotazioni2026.dat"), {test::riga_prenotazione({{pren::appartamento, "0010"},
                                                                     {pren::cliente, "0001"},
                                                                     {pren::arrivo, "01/08/2026"},
                                                                     {pren::partenza, "15/08/2026"},
                                                                     {pren::affitto, "1.000,00"},
                                                                     {pren::acconto, "300,00"},
                                                                     {pren::diritti, "ND"},
                                                                     {pren::pulizia, "30,00"},
                                                                     {pren::cauzione, "0,00"},
                                                                     {pren::chiusura, "20/08/2026"},
                                                                     {pren::nota, "2"},
                                                                     {pren::movimento, "1"},
                                                                     {pren::periodo, "1"}})});
    // A single journal row numbered "    1 ", the balance of the lone booking, still holding the
    // deposit of 300,00.
    b.scrivi(dati("saldi2026.dat"), {test::riga_movimento({{movimento::data, "20/08/2026"},
                                                           {movimento::parte, "0001"},
                                                           {movimento::acconto, "0"},
                                                           {movimento::saldo, "700,00"},
                                                           {movimento::importo, "50,00"},
                                                           {movimento::pulizia, "0"},
                                                           {movimento::cauzione, "300,00"},
                                                           {movimento::numero, "    1 "},
                                                           {movimento::appartamento, "0010"}})});
    // The bookings are reloaded so the form sees the new file; on reopening, the only booking is
    // filled in as "001" with its 300,00 held.
    app.run([&] { carica_prenotazioni(app); });
    apri();
    EXPECT_EQ(testo("Text1"), "001");
    EXPECT_EQ(testo("Label9"), "300,00");
}

// Index 6 in the list is booking 7. Leaving the list fills in the client, the client and apartment
// codes, the stay and the deposit held.
TEST_F(Cauzione, DepositOfAPaidBookingIsProposedAndRefundedEndToEnd) {
    apri();
    app.pick(cauz("NRICH"), 6);
    app.leave(cauz("NRICH"));
    EXPECT_EQ(testo("Text1"), "007");
    EXPECT_EQ(testo("Text2"), "BIANCHI ANNA");
    EXPECT_EQ(testo("Text4") + " " + testo("Text5"), "0001 0010");
    EXPECT_EQ(testo("Label6"), "01/08/2026 - 15/08/2026");
    // Only the balance movement and later ones count.
    EXPECT_EQ(testo("Label9"), "300,00");
    // A double click proposes the whole deposit held as the refund, written as a negative amount.
    app.double_click(cauz("Text3"));
    EXPECT_EQ(testo("Text3"), "-300,00");
    // The bookings are saved before SALVA to prove they are unchanged: booking 7 already has a
    // note, so only that note's text changes.
    const std::string prenotazioni = byte("prenotazioni2026.dat");
    app.click(cauz("SALVA"));

    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // One movement is appended with every amount at 0 except the deposit, -300,00. Its number
    // field is "007", just as the booking box shows it.
    EXPECT_EQ(byte("saldi2026.dat"),
              crlf(kSaldi, test::riga_movimento({{movimento::data, "09/12/2026"},
                                                 {movimento::parte, "0001"},
                                                 {movimento::acconto, "0"},
                                                 {movimento::saldo, "0"},
                                                 {movimento::importo, "0"},
                                                 {movimento::pulizia, "0"},
                                                 {movimento::cauzione, "-300,00"},
                                                 {movimento::numero, "007"},
                                                 {movimento::appartamento, "0010"}})));
    // The refund is appended to note 2's own text after " - ", and note 1 is rewritten unchanged.
    EXPECT_EQ(
        byte("noteaff2026.dat"),
        crlf({kNote[0],
              test::riga_nota({{nota::testo, "ARRIVO TARDI - RESTITUITA CAUZIONE IL 09/12/2026"},
                               {nota::prenotazione, "7"},
                               {nota::appartamento, "0010"}})}));
    EXPECT_EQ(byte("prenotazioni2026.dat"), prenotazioni);  // its note number stays
    // The note box shows the new text, and SALVA is disabled so the same refund cannot be recorded
    // twice.
    EXPECT_EQ(testo("NOTE"), "ARRIVO TARDI - RESTITUITA CAUZIONE IL 09/12/2026");
    EXPECT_FALSE(cauz("SALVA").enabled());

    // Picked again, nothing is left to give back.
    app.leave(cauz("NRICH"));
    // Leaving the list again recounts the journal: 300,00 taken plus -300,00 given back leaves
    // 0,00.
    EXPECT_EQ(testo("Label9"), "0,00");
    // With nothing held, the double click warns instead and proposes 0,00.
    app.double_click(cauz("Text3"));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"NON E' STATA VERSATA NESSUNA CAUZIONE"});
    EXPECT_EQ(testo("Text3"), "0,00");
}

// Booking 7 is picked first, so the client pick below must replace it and the deposit shown must
// be recounted rather than kept.
TEST_F(Cauzione, PickingByClientTakesTheLastBookingAndStartsItsNote) {
    apri();
    app.pick(cauz("NRICH"), 6);
    app.leave(cauz("NRICH"));
    // Back to the client list, then the client with bookings 3 and 9: only
    // the second pick's deposit is shown.
    app.double_click(cauz("Text2"));
    // The typed name matches client 0002, the first of the two namesakes, whose last booking is 9.
    // The booking box then shows "9", not the three-digit form used by the list.
    lascia("NOCLI", "VERDI LUCA");
    EXPECT_EQ(testo("Text1"), "9");
    EXPECT_EQ(testo("Label9"), "200,00");
    // A typed 150 becomes -150,00 when the box is left; leaving it a second time must not flip the
    // sign back.
    lascia("Text3", "150");
    app.leave(cauz("Text3"));
    EXPECT_EQ(testo("Text3"), "-150,00");
    app.click(cauz("SALVA"));

    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // This movement's number is "9", copied from the booking box as it stood, while the refund in
    // the previous test wrote "007".
    EXPECT_EQ(byte("saldi2026.dat"),
              crlf(kSaldi, test::riga_movimento({{movimento::data, "09/12/2026"},
                                                 {movimento::parte, "0001"},
                                                 {movimento::acconto, "0"},
                                                 {movimento::saldo, "0"},
                                                 {movimento::importo, "0"},
                                                 {movimento::pulizia, "0"},
                                                 {movimento::cauzione, "-150,00"},
                                                 {movimento::numero, "9"},
                                                 {movimento::appartamento, "0010"}})));
    // With no earlier note, the new note's text starts with " - " and it is appended as note 3.
    EXPECT_EQ(byte("noteaff2026.dat"),
              crlf(kNote, test::riga_nota({{nota::testo, " - RESTITUITA CAUZIONE IL 09/12/2026"},
                                           {nota::prenotazione, "9"},
                                           {nota::appartamento, "0010"}})));
    // Every booking row stays byte for byte except booking 9's, which only gains note field 3.
    Righe dopo = dieci_prenotazioni();
    dopo[8] = test::riga_prenotazione({{pren::appartamento, "0010"},
                                       {pren::cliente, "0002"},
                                       {pren::arrivo, "01/09/2026"},
                                       {pren::partenza, "08/09/2026"},
                                       {pren::affitto, "700,00"},
                                       {pren::acconto, "200,00"},
                                       {pren::diritti, "ND"},
                                       {pren::pulizia, "ND"},
                                       {pren::cauzione, "200,00"},
                                       {pren::chiusura, "20/09/2026"},
                                       {pren::nota, "3"},
                                       {pren::movimento, "4"},
                                       {pren::periodo, "1"}});
    EXPECT_EQ(byte("prenotazioni2026.dat"), crlf(dopo));

    // The second of two namesakes picked from the list is that client.
    app.double_click(cauz("Text2"));
    // Index 3 of the client list is client 0004. Picking it by position, unlike typing the shared
    // name, reaches that client's only booking, 5.
    app.pick(cauz("NOCLI"), 3);
    app.leave(cauz("NOCLI"));
    EXPECT_EQ(testo("Text1"), "5");
}

// A deposit taken with the booking is held once the balance is paid, and
// can be given back; before the balance nothing counts.
TEST_F(Cauzione, ADepositTakenWithTheBookingCountsOnceTheBalanceIsPaid) {
    // Booking 3 has a deposit of 200,00 in the journal but no balance, so nothing is held. Booking
    // 9's 200,00, taken with the booking, counts once its balance (movement 4) is in the journal.
    apri();
    lascia("NRICH", "003");
    EXPECT_EQ(testo("Label9"), "0,00");
    lascia("NRICH", "009");
    EXPECT_EQ(testo("Label9"), "200,00");
    // The same double click as for booking 7 proposes the full 200,00, this time from a deposit
    // paid with the booking, and raises no warning.
    app.double_click(cauz("Text3"));
    EXPECT_EQ(testo("Text3"), "-200,00");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

// A second refund gives back at most what the first left: refused when
// saved, or when the box is left, with the deposit still held named.
TEST_F(Cauzione, ARefundNeverPassesTheDepositStillHeld) {
    // Refunding 150 out of booking 9's 200,00 leaves 50,00 held, which limits each later attempt.
    apri();
    lascia("NRICH", "009");
    lascia("Text3", "150");
    app.click(cauz("SALVA"));
    ASSERT_TRUE(b.nuovi_messaggi().empty());
    // Without picking the booking again (its shown deposit not yet redone),
    // as with picking it again, what the journal holds is the limit.
    app.run([&] { cauz("SALVA").set_enabled(true); });
    const std::string prima = file();
    const std::string trattenuta = "DELLA CAUZIONE RESTANO VERSATI 50,00 €: IL RIMBORSO DI 100,00";
    // 100 is over the 50,00 held, so both saving and leaving the box are refused; leaving also
    // empties the box.
    app.type(cauz("Text3"), "100");
    app.click(cauz("SALVA"));
    lascia("Text3", "100");
    EXPECT_EQ(testo("Text3"), "");
    const Righe m = b.nuovi_messaggi();
    ASSERT_EQ(m.size(), 2u);
    // rfind with position 0 only checks that each message begins with the shared text.
    for (const std::string& testo : m) EXPECT_EQ(testo.rfind(trattenuta, 0), 0u) << testo;
    EXPECT_EQ(file(), prima);
    // Picking 003 and then 009 again makes the form reload booking 9: 200,00 − 150,00 = 50,00 is
    // now shown.
    lascia("NRICH", "003");
    lascia("NRICH", "009");
    EXPECT_EQ(testo("Label9"), "50,00");
    // A refund equal to what is held is accepted, and the last journal row records -50,00.
    lascia("Text3", "50");
    app.click(cauz("SALVA"));
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    EXPECT_EQ(plat::split(b.leggi(dati("saldi2026.dat")).back(), "*")[movimento::cauzione],
              "-50,00");
}

TEST_F(Cauzione, RefusalsWriteNothing) {
    // The file bytes are taken once, so the final comparison covers every refusal in this test.
    apri();
    const std::string prima = file();
    // An open booking shows nothing paid; a typed refund is still taken
    // (the deposit may have come with the booking), after a warning.
    app.pick(cauz("NRICH"), 0);
    // Index 0 is booking 1, open and with no movement, so 0,00 is shown held.
    app.leave(cauz("NRICH"));
    EXPECT_EQ(testo("Label9"), "0,00");
    lascia("Text3", "100");
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"NON E' STATA VERSATA NESSUNA CAUZIONE"});
    EXPECT_EQ(testo("Text3"), "-100,00");
    // Once focus comes back to the box after the warning, leaving it again raises no second
    // warning.
    app.focus_noticed(cauz("Text3"));  // given back after the warning, then left
    app.leave(cauz("Text3"));
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // An empty box, zero and text that is not a number are all refused with the same message and
    // no write.
    for (const char* niente : {"", "0,00", "abc"}) {
        app.type(cauz("Text3"), niente);
        app.click(cauz("SALVA"));
        EXPECT_EQ(b.nuovi_messaggi(), Righe{"NON E' STATO INSERITO NESSUN IMPORTO"}) << niente;
    }

    // No booking picked: given up, past the bookings, a client without any.
    app.type(cauz("Text3"), "100");
    app.double_click(cauz("Text1"));
    app.click(cauz("SALVA"));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"SCEGLIERE PRIMA LA PRENOTAZIONE"});
    // "011" is past the ten bookings and "2000" well beyond; each must raise exactly one message,
    // whatever its text.
    for (const char* fuori : {"011", "2000"}) {
        lascia("NRICH", fuori);
        EXPECT_EQ(b.nuovi_messaggi().size(), 1u) << fuori;
    }
    // Client 0003 has no booking, so the stay stays empty and saving is refused just as with no
    // booking picked.
    lascia("NOCLI", "NERI PIO");
    EXPECT_EQ(testo("Label6"), "");
    app.type(cauz("Text3"), "100");
    app.click(cauz("SALVA"));
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"SCEGLIERE PRIMA LA PRENOTAZIONE"});
    EXPECT_EQ(file(), prima);
}

}  // namespace
}  // namespace ga
