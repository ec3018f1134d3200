// A client's bookings: the rows of the list byte for byte, the money state of
// an open, a paid and a revoked booking, the buttons each state offers, and
// what SALDO and REVOCA hand on to the balance and revocation forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "records/note.h"
#include "records/prenotazioni.h"
#include "records/vie.h"
#include "settlement/VisuPrenotCliente.h"
#include "settlement/prenotazioni_cliente.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga::test {
namespace {

using Righe = std::vector<std::string>;
// Names the form under test for caselle and box, so its boxes are read by name like those of
// "saldoaff", "RESTCAUZ" and "REVOCAPREN".
constexpr const char* kVisu = "VisuPrenotCliente";

// Builds the blank padding of the expected list rows: owner and street names fill 24 columns, so
// "ALFA" is followed by spazi(20) and "VIA MARE" by spazi(16).
std::string spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Every test starts from the data folder, settings and loaded form that SetUp prepares, and reads
// the result through the form, the other forms' boxes and the messages the bench collects.
class VisuPrenot : public ::testing::Test {
protected:
    // Files are written first and the settings set next, before the form is shown and the bookings
    // and notes are loaded, so everything the form reads already holds the data below.
    void SetUp() override {
        b.prepara_dati();
        const std::string d = b.cartella_dati();
        // Three clients: 0001 ROSSI MARIO, 0002 BIANCHI ANNA, and 0003 VERDI LUCA, who has no tax
        // code and no bookings, which the invoice-mode case relies on.
        b.scrivi(d + "clienti.dat",
                 {test::riga_cliente({{cliente::codice, "0001"},
                                      {cliente::nome, "ROSSI MARIO"},
                                      {cliente::via, "VIA ROMA 1"},
                                      {cliente::cap, "00118"},
                                      {cliente::citta, "ROMA"},
                                      {cliente::telefono, "061234"},
                                      {cliente::provincia, "RM"},
                                      {cliente::codice_fiscale, "RSSMRA85T10A562S"}}),
                  test::riga_cliente({{cliente::codice, "0002"},
                                      {cliente::nome, "BIANCHI ANNA"},
                                      {cliente::via, "VIA MARE 2"},
                                      {cliente::cap, "70100"},
                                      {cliente::citta, "BARI"},
                                      {cliente::telefono, "080"},
                                      {cliente::provincia, "BA"},
                                      {cliente::codice_fiscale, "BNCNNA80A41A662X"}}),
                  test::riga_cliente({{cliente::codice, "0003"},
                                      {cliente::nome, "VERDI LUCA"},
                                      {cliente::via, "VIA PO"},
                                      {cliente::cap, "20121"},
                                      {cliente::citta, "MILANO"},
                                      {cliente::telefono, "02"},
                                      {cliente::provincia, "MI"}})});
        // Streets 0001 VIA MARE and 0002 CORSO ITALIA, which the list rows show padded to 24
        // columns.
        b.scrivi(d + "Vie.dat",
                 {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}),
                  test::riga_via({{vie::codice, "0002"}, {vie::nome, "CORSO ITALIA"}})});
        // Owners 0003 ALFA and 0004 BETA SRL; no owner 0099 exists, so apartment 0030 gets a blank
        // owner name.
        b.scrivi(d + "proprietari.IND",
                 {test::riga_proprietario(
                      {{proprietario::nome, "ALFA"}, {proprietario::codice, "0003"}}),
                  test::riga_proprietario(
                      {{proprietario::nome, "BETA SRL"}, {proprietario::codice, "0004"}})});
        // Apartment 0012 belongs to owner 0003 on street 0001, 0020 to owner 0004 on street 0002,
        // and 0030 to the missing owner 0099; no apartment 0040 exists, though booking 4 names it.
        b.scrivi(d + "appartamenti.ind",
                 {test::riga_appartamento({{appartamento::codice_proprietario, "0003"},
                                           {appartamento::codice_via, "0001"},
                                           {appartamento::civico, "12"},
                                           {appartamento::tipo, "MON"},
                                           {appartamento::soggiorno, "SI"},
                                           {appartamento::bagni, "1"},
                                           {appartamento::giardino, "NO"},
                                           {appartamento::piano, "1"},
                                           {appartamento::posti_letto, "4"},
                                           {appartamento::periodicita, "ESTIVO"},
                                           {appartamento::codice, "0012"}}),
                  test::riga_appartamento({{appartamento::codice_proprietario, "0004"},
                                           {appartamento::codice_via, "0002"},
                                           {appartamento::civico, "3"},
                                           {appartamento::tipo, "BIL"},
                                           {appartamento::soggiorno, "NO"},
                                           {appartamento::bagni, "1"},
                                           {appartamento::giardino, "NO"},
                                           {appartamento::piano, "1"},
                                           {appartamento::posti_letto, "6"},
                                           {appartamento::periodicita, "ESTIVO"},
                                           {appartamento::codice, "0020"}}),
                  test::riga_appartamento({{appartamento::codice_proprietario, "0099"},
                                           {appartamento::codice_via, "0002"},
                                           {appartamento::civico, "5"},
                                           {appartamento::tipo, "TRI"},
                                           {appartamento::soggiorno, "NO"},
                                           {appartamento::bagni, "1"},
                                           {appartamento::giardino, "NO"},
                                           {appartamento::piano, "1"},
                                           {appartamento::posti_letto, "6"},
                                           {appartamento::periodicita, "ESTIVO"},
                                           {appartamento::codice, "0030"}})});
        b.scrivi(d + "prenotazioni2026.dat",
                 {test::riga_prenotazione({{pren::appartamento, "0020"},
                                           {pren::cliente, "0002"},
                                           {pren::arrivo, "01/06/2026"},
                                           {pren::partenza, "15/06/2026"},
                                           {pren::affitto, "800,00"},
                                           {pren::acconto, "200,00"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "ND"},
                                           {pren::cauzione, "200,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::periodo, "5"}}),
                  test::riga_prenotazione({{pren::appartamento, "0030"},
                                           {pren::cliente, "0001"},
                                           {pren::arrivo, "01/06/2026"},
                                           {pren::partenza, "08/06/2026"},
                                           {pren::affitto, "1.000,00"},
                                           {pren::acconto, "1.000,50"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "0,00"},
                                           {pren::cauzione, "200,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::periodo, "2"}}),
                  test::riga_prenotazione({{pren::appartamento, "0020"},
                                           {pren::cliente, "0002"},
                                           {pren::arrivo, "01/07/2026"},
                                           {pren::partenza, "15/07/2026"},
                                           {pren::affitto, "1.500,00"},
                                           {pren::acconto, "500,00"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "0,00"},
                                           {pren::cauzione, "0,00"},
                                           {pren::chiusura, "20/07/2026"},
                                           {pren::movimento, "4"},
                                           {pren::periodo, "6"}}),
                  test::riga_prenotazione({{pren::appartamento, "0040"},
                                           {pren::cliente, "0001"},
                                           {pren::arrivo, "01/09/2026"},
                                           {pren::partenza, "08/09/2026"},
                                           {pren::affitto, "1.000,50"},
                                           {pren::acconto, "1.000,00"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "0,00"},
                                           {pren::cauzione, "200,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::periodo, "9"}}),
                  test::riga_prenotazione({{pren::appartamento, "0012"},
                                           {pren::cliente, "0002"},
                                           {pren::arrivo, "01/08/2026"},
                                           {pren::partenza, "15/08/2026"},
                                           {pren::affitto, "0,00"},
                                           {pren::acconto, "500,00"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "50,00"},
                                           {pren::cauzione, "200,00"},
                                           {pren::chiusura, "10/08/2026"},
                                           {pren::nota, "3"},
                                           {pren::movimento, "REVOC005"},
                                           {pren::periodo, "8"}}),
                  test::riga_prenotazione({{pren::appartamento, "0020"},
                                           {pren::cliente, "0002"},
                                           {pren::arrivo, "01/10/2026"},
                                           {pren::partenza, "08/10/2026"},
                                           {pren::affitto, "700,00"},
                                           {pren::acconto, "0,00"},
                                           {pren::diritti, "50,00"},
                                           {pren::pulizia, "0,00"},
                                           {pren::cauzione, "200,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::periodo, "7"}}),
                  test::riga_prenotazione({{pren::appartamento, "0012"},
                                           {pren::cliente, "0001"},
                                           {pren::arrivo, "01/07/2026"},
                                           {pren::partenza, "15/07/2026"},
                                           {pren::affitto, "1.500,00"},
                                           {pren::acconto, "500,00"},
                                           {pren::diritti, "ND"},
                                           {pren::pulizia, "50,00"},
                                           {pren::cauzione, "0,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::nota, "1"},
                                           {pren::periodo, "3"}}),
                  "",
                  test::riga_prenotazione({{pren::appartamento, "0012"},
                                           {pren::cliente, "0001"},
                                           {pren::arrivo, "01/11/2026"},
                                           {pren::partenza, "08/11/2026"},
                                           {pren::affitto, "900,00"},
                                           {pren::acconto, "0,00"},
                                           {pren::diritti, "ND"},
                                           {pren::pulizia, "0,00"},
                                           {pren::cauzione, "0,00"},
                                           {pren::chiusura, "0.00.00"},
                                           {pren::periodo, "4"}})});
        b.scrivi(d + "saldi2026.dat", {test::riga_movimento({{movimento::data, "01/06/2026"},
                                                             {movimento::parte, "0004"},
                                                             {movimento::acconto, "200,00"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "50,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "200,00"},
                                                             {movimento::numero, "1"},
                                                             {movimento::appartamento, "0020"}}),
                                       test::riga_movimento({{movimento::data, "05/06/2026"},
                                                             {movimento::parte, "0003"},
                                                             {movimento::acconto, "500,00"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "50,00"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "0"},
                                                             {movimento::numero, "7"},
                                                             {movimento::appartamento, "0012"}}),
                                       test::riga_movimento({{movimento::data, "06/06/2026"},
                                                             {movimento::parte, "0004"},
                                                             {movimento::acconto, "500,00"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "50,00"},
                                                             {movimento::pulizia, "50,00"},
                                                             {movimento::cauzione, "200,00"},
                                                             {movimento::numero, "3"},
                                                             {movimento::appartamento, "0020"}}),
                                       test::riga_movimento({{movimento::data, "20/07/2026"},
                                                             {movimento::parte, "0004"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "1000,00"},
                                                             {movimento::importo, "0"},
                                                             {movimento::pulizia, "40,00"},
                                                             {movimento::cauzione, "1.200,00"},
                                                             {movimento::numero, "3"},
                                                             {movimento::appartamento, "0020"}}),
                                       test::riga_movimento({{movimento::data, "10/08/2026"},
                                                             {movimento::parte, "0003"},
                                                             {movimento::acconto, "-1.500,00"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "0"},
                                                             {movimento::pulizia, "-50"},
                                                             {movimento::cauzione, "-200"},
                                                             {movimento::numero, "5"},
                                                             {movimento::appartamento, "0012"}}),
                                       "",
                                       test::riga_movimento({{movimento::data, "25/07/2026"},
                                                             {movimento::parte, "0004"},
                                                             {movimento::acconto, "0"},
                                                             {movimento::saldo, "0"},
                                                             {movimento::importo, "0"},
                                                             {movimento::pulizia, "0"},
                                                             {movimento::cauzione, "-200,00"},
                                                             {movimento::numero, "3"},
                                                             {movimento::appartamento, "0020"}})});
        b.scrivi(d + "noteaff2026.dat", {test::riga_nota({{nota::testo, "CON CANE"},
                                                          {nota::prenotazione, "7"},
                                                          {nota::appartamento, "0012"}}),
                                         "",
                                         test::riga_nota({{nota::testo, "ARRIVO TARDI"},
                                                          {nota::prenotazione, "5"},
                                                          {nota::appartamento, "0012"}})});
        // Agency fee 30, final cleaning 40, deposit 20% of the rent with a floor of 200; the
        // balance form's defaults in the open-booking test are derived from these values.
        app.s.diritti_agenzia = "30";
        app.s.pulizia_finale = "40";
        app.s.percentuale_cauzione = "20";
        app.s.deposito_minimo = "200";
        // Shows the form once, so the later loads and all picks run on a form that exists.
        app.run([&] { f().show(); });
        // The empty lines of the bookings and the notes are told of once,
        // at their first load.
        app.run([&] {
            carica_prenotazioni(app);
            carica_note(app);
        });
        EXPECT_EQ(b.nuovi_messaggi().size(), 2u);
    }
    // The single instance of the form that app keeps, used by every test.
    VisuPrenotCliente& f() { return app.form<VisuPrenotCliente>(); }
    // Typing a name and leaving the box runs the client search; the tests use both "rossi" and
    // "ROSSI" and find client 0001 either way.
    void cerca(const std::string& nome) {
        app.type(f().Text1, nome);
        app.leave(f().Text1);
    }
    // Reads any box of any form by names, which lets the tests check forms that are not shown.
    std::string box(const char* forma, const char* nome) { return app.testo(forma, nome); }
    // Reads several boxes in the given order, so one Righe comparison checks them all.
    Righe caselle(const char* forma, std::initializer_list<const char*> nomi) {
        Righe out;
        for (const char* n : nomi) out.push_back(box(forma, n));
        return out;
    }
    // True only when SALDO and REVOCA are each shown exactly as asked and MODIFICA is hidden,
    // which every case expects.
    bool offerti(bool saldo, bool revoca) {
        return f().SALDO.visible() == saldo && f().REVOCA.visible() == revoca &&
               !f().MODIFICA.visible();
    }

    // b is declared before app because app is bound to b.app() at construction; reversing the two
    // would bind to a Banco not yet built.
    Banco b;
    App& app = b.app();
};

// Rows are compared as full strings, so every width and separator of the list format is checked.
TEST_F(VisuPrenot, ListsTheClientsBookingsRowByRow) {
    cerca("rossi");
    // The found client's code lands in Text5.
    EXPECT_EQ(f().Text5.text(), "0001");
    EXPECT_TRUE(f().AVANTI.visible());
    // Booking 9 lies after the empty line 8, and keeps its number.
    const Righe attese = {
        // The owner of apartment 0030 is not in the owners file: the name stays blank.
        "    2 - 0030 - 0099 - " + spazi(24) + " - CORSO ITALIA" + spazi(12) +
            " - 01/06/2026 - 08/06/2026",
        // Apartment 0040 does not exist: nothing of the row before is carried over.
        "    4 - 0040 -  - " + spazi(24) + " - " + spazi(24) + " - 01/09/2026 - 08/09/2026",
        "    7 - 0012 - 0003 - ALFA" + spazi(20) + " - VIA MARE" + spazi(16) +
            " - 01/07/2026 - 15/07/2026",
        "    9 - 0012 - 0003 - ALFA" + spazi(20) + " - VIA MARE" + spazi(16) +
            " - 01/11/2026 - 08/11/2026"};
    // Bookings 2, 4, 7 and 9 of client 0001, in file order.
    ASSERT_EQ(f().List1.list_count(), 4);
    // Each row is the booking number right-aligned in 5 columns, then apartment, owner code, owner
    // name, street, arrival and departure joined by " - ", names padded to 24.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f().List1.item(i), attese[static_cast<std::size_t>(i)]);
    // 5+3+4+3+4+3+24+3+24+3+10+3+10 = 99 columns in a full row.
    EXPECT_EQ(attese[2].size(), 99u);
    // The shared list keeps an empty first entry, so rows start at index 1.
    EXPECT_EQ(righe_prenotazioni_cliente(app),
              (Righe{"", attese[0], attese[1], attese[2], attese[3]}));
    // The invoice form is told how many bookings were listed.
    EXPECT_EQ(box("fattura", "Text16"), "4");

    // The invoice's client code is used in its mode; a client without bookings.
    app.s.modo_chiamata = "fatturaz";
    // Client 0003 has no bookings, so the list empties and the count becomes 0.
    app.imposta("fattura", "Text14", "0003");
    app.run([&] { elenca_prenotazioni_cliente(app); });
    EXPECT_EQ(f().List1.list_count(), 0);
    EXPECT_EQ(box("fattura", "Text16"), "0");
}

// A street code is compared whole: street 1000 is not street 000.
TEST_F(VisuPrenot, AnApartmentOnStreet1000ShowsItsStreet) {
    // Codes run 0001 to 1000, padded to 4 digits; street 1000 is the last line.
    Righe vie;
    for (int i = 1; i <= 1000; ++i)
        vie.push_back(test::riga_via({{vie::codice, plat::pad_code(std::to_string(i), 4)},
                                      {vie::nome, "VIA " + std::to_string(i)}}));
    // Only apartment 0012 remains, now on street 1000; its owner 0003 still resolves to ALFA.
    b.scrivi(b.cartella_dati() + "Vie.dat", vie);
    b.scrivi(b.cartella_dati() + "appartamenti.ind",
             {test::riga_appartamento({{appartamento::codice_proprietario, "0003"},
                                       {appartamento::codice_via, "1000"},
                                       {appartamento::civico, "12"},
                                       {appartamento::tipo, "MON"},
                                       {appartamento::soggiorno, "SI"},
                                       {appartamento::bagni, "1"},
                                       {appartamento::giardino, "NO"},
                                       {appartamento::piano, "1"},
                                       {appartamento::posti_letto, "4"},
                                       {appartamento::periodicita, "ESTIVO"},
                                       {appartamento::codice, "0012"}})});
    // Reloads the streets from the rewritten file before the search reads them.
    app.run([&] { carica_vie(app); });
    cerca("rossi");
    // Still four rows: booking lines do not depend on the apartments file.
    ASSERT_EQ(f().List1.list_count(), 4);
    // "VIA 1000" is 8 characters, so 16 blanks fill its 24 columns.
    EXPECT_EQ(f().List1.item(2), "    7 - 0012 - 0003 - ALFA" + spazi(20) + " - VIA 1000" +
                                     spazi(16) + " - 01/07/2026 - 15/07/2026");
}

// Covers booking 7, which is open and has a note, then the overpaid booking 2 and booking 4 with
// 0,50 due, and last the buttons each operation mode offers.
TEST_F(VisuPrenot, AnOpenBookingAndTheButtonsOfferedByMode) {
    // An empty operation offers both SALDO and REVOCA.
    app.s.operazione = "";
    cerca("ROSSI");
    // Row 2 is booking 7.
    app.pick(f().List1, 2);
    // The number is shown as in the row, 5 columns right-aligned plus the following blank.
    EXPECT_EQ(f().Text6.text(), "    7 ");
    // Rent 1.500,00, down payment 500,00, paid 0,00, due 1.500,00 - 500,00 = 1.000,00, agency fee
    // ND, cleaning 50,00, deposit 0,00, period 3.
    EXPECT_EQ(caselle(kVisu, {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                              "Text15"}),
              (Righe{"1.500,00", "500,00", "0,00", "1.000,00", "ND", "50,00", "0,00", "3"}));
    // Open: the journal is not read; the note is shown.
    EXPECT_EQ(f().Text14.text(), "CON CANE");
    EXPECT_TRUE(f().NOTA.visible() && f().Text14.visible());
    EXPECT_TRUE(offerti(true, true));
    // The note number and the apartment code, as the number 12 from "0012", are kept in the shared
    // settings for the forms that follow.
    EXPECT_EQ(app.s.numero_nota, "1");
    EXPECT_EQ(app.s.appartamento_corrente, 12);
    // The balance form: the defaults of the items not booked; the deposit is
    // 20% of the rent, above the minimum.
    EXPECT_EQ(caselle("saldoaff", {"Text7", "Text8", "Text10", "Text18", "Text19", "Text20"}),
              (Righe{"1.500,00", "500,00", "1.000,00", "30,00", "", "300,00"}));
    // The restitution form gets the note text and the note number 1.
    EXPECT_EQ(caselle("RESTCAUZ", {"Text6", "Text7"}), (Righe{"CON CANE", "1"}));
    // A minimum of 1.000,00 is a thousand, as the booking page reads it.
    app.s.deposito_minimo = "1.000,00";
    app.pick(f().List1, 2);
    EXPECT_EQ(box("saldoaff", "Text20"), "1.000,00");
    app.s.deposito_minimo = "200";

    // An overpayment of 0,50 leaves nothing due and nothing is offered; the
    // agency fee booked here leaves no default behind from the pick before.
    app.pick(f().List1, 0);
    EXPECT_EQ(f().Text10.text(), "0,00");
    EXPECT_EQ(box("saldoaff", "Text10"), "0,00");
    EXPECT_TRUE(offerti(false, false));
    // Booking 2 books its own 50,00 fee, so the 30,00 and 300,00 set by the earlier pick must be
    // cleared.
    EXPECT_EQ(box("saldoaff", "Text18"), "");
    EXPECT_EQ(box("saldoaff", "Text20"), "");
    // Booking 2 has no note, so the text of note 1 does not stay in the box.
    EXPECT_EQ(f().Text14.text(), "");
    // Half a euro still due can be paid.
    app.pick(f().List1, 1);
    EXPECT_EQ(f().Text10.text(), "0,50");
    EXPECT_TRUE(offerti(true, true));

    // Each mode is checked with a fresh pick, since the buttons are set when a row is picked.
    app.s.operazione = "SALDO";
    app.pick(f().List1, 2);
    EXPECT_TRUE(offerti(true, false));
    app.s.operazione = "REVOCA";
    app.pick(f().List1, 2);
    EXPECT_TRUE(offerti(false, true));
}

// Covers BIANCHI's booking 3, paid through its journal lines, and booking 5, revoked by its refund
// line.
TEST_F(VisuPrenot, PaidAndRevokedBookingsComeFromTheirMovements) {
    // Resets the restitution total so the value read after the pick comes from that pick.
    app.imposta("RESTCAUZ", "Label9", "0,00");
    cerca("BIANCHI");
    // Bookings 1, 3, 5 and 6 of client 0002.
    ASSERT_EQ(f().List1.list_count(), 4);
    // Paid: the movements from 4 on; the refund (7, after an empty journal
    // line) keeps the balance paid. The deposit held counts every movement
    // of the booking: 200,00 + 1.200,00 - 200,00.
    app.pick(f().List1, 1);
    EXPECT_EQ(caselle(kVisu, {"Text7", "Text8", "Text9", "Text10", "Text12", "Text13"}),
              (Righe{"1.500,00", "500,00", "1.000,00", "0,00", "0,00", "-200,00"}));
    EXPECT_EQ(box("RESTCAUZ", "Label9"), "1.200,00");
    EXPECT_TRUE(offerti(false, false));
    EXPECT_TRUE(f().NOTA.visible());
    // The refund box is shown only for a revoked booking.
    EXPECT_FALSE(f().Text16.visible());

    // Revoked: the refund line, the note (past the empty note line) with the
    // revocation date, no action.
    app.imposta("RESTCAUZ", "Label9", "0,00");
    app.pick(f().List1, 2);
    // The text of note 3 is followed by " - REVOCATO  " and the booking's closing date.
    EXPECT_EQ(f().Text14.text(), "ARRIVO TARDI - REVOCATO  10/08/2026");
    EXPECT_EQ(box("RESTCAUZ", "Text6"), "ARRIVO TARDI - REVOCATO  10/08/2026");
    EXPECT_TRUE(f().Text16.visible());
    EXPECT_EQ(f().Text16.text(), " RESTITUITO  €  1.500,00");
    EXPECT_EQ(caselle(kVisu, {"Text7", "Text9", "Text10", "Text12", "Text13"}),
              (Righe{"0,00", "0,00", "0,00", "-50,00", "-200,00"}));
    EXPECT_EQ(box("RESTCAUZ", "Label9"), "-200,00");
    EXPECT_TRUE(offerti(false, false));
}

// Revoked by movement 1000: the link is read whole, so the booking's own
// first movement (its agency fee in the balance column) is not applied.
TEST_F(VisuPrenot, ARevocationLinkIsReadWhole) {
    const std::string d = b.cartella_dati();
    Righe file = b.leggi(d + "prenotazioni2026.dat");
    file[4] = test::riga_prenotazione({{pren::appartamento, "0012"},
                                       {pren::cliente, "0002"},
                                       {pren::arrivo, "01/08/2026"},
                                       {pren::partenza, "15/08/2026"},
                                       {pren::affitto, "0,00"},
                                       {pren::acconto, "500,00"},
                                       {pren::diritti, "50,00"},
                                       {pren::pulizia, "50,00"},
                                       {pren::cauzione, "200,00"},
                                       {pren::chiusura, "10/08/2026"},
                                       {pren::nota, "3"},
                                       {pren::movimento, "REVOC1000"},
                                       {pren::periodo, "8"}});
    b.scrivi(d + "prenotazioni2026.dat", file);
    // A journal of 1000 lines, each with no booking or apartment and an importo of 1,00.
    Righe giornale(1000, test::riga_movimento({{movimento::data, "01/06/2026"},
                                               {movimento::parte, "0004"},
                                               {movimento::acconto, "0"},
                                               {movimento::saldo, "0"},
                                               {movimento::importo, "1,00"},
                                               {movimento::pulizia, "0"},
                                               {movimento::cauzione, "0"}}));
    giornale[0] = test::riga_movimento({{movimento::data, "01/06/2026"},
                                        {movimento::parte, "0003"},
                                        {movimento::acconto, "500,00"},
                                        {movimento::saldo, "50,00"},
                                        {movimento::importo, "0"},
                                        {movimento::pulizia, "50,00"},
                                        {movimento::cauzione, "200,00"},
                                        {movimento::numero, "5"},
                                        {movimento::appartamento, "0012"}});
    // The booking number as the revocation writes it, with the row's blanks.
    giornale[999] = test::riga_movimento({{movimento::data, "10/08/2026"},
                                          {movimento::parte, "0003"},
                                          {movimento::acconto, "-300,00"},
                                          {movimento::saldo, "0"},
                                          {movimento::importo, "0"},
                                          {movimento::pulizia, "-50"},
                                          {movimento::cauzione, "-200"},
                                          {movimento::numero, "    5 "},
                                          {movimento::appartamento, "0012"}});
    b.scrivi(d + "saldi2026.dat", giornale);
    cerca("BIANCHI");
    app.pick(f().List1, 2);
    EXPECT_EQ(caselle(kVisu, {"Text9", "Text12", "Text13", "Text16"}),
              (Righe{"0,00", "-50,00", "-200,00", " RESTITUITO  €  300,00"}));
}

// Covers what SALDO and REVOCA copy into their forms and how the form behaves while each of those
// forms is open.
TEST_F(VisuPrenot, SaldoAndRevocaHandTheRowOn) {
    app.s.operazione = "";
    cerca("ROSSI");
    // Pressing SALDO with no row picked only shows the message; the balance form stays hidden.
    app.run([&] { f().SALDO_Click(); });
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"SELEZIONA LA PRENOTAZIONE DA SALDARE"});
    EXPECT_FALSE(app.form("saldoaff")->is_visible());

    app.pick(f().List1, 2);
    // The picked row is the 99-column row of booking 7.
    const std::string riga = f().List1.text();
    app.click(f().SALDO);
    // Text1 takes the row's first 60 columns; Text6 takes the rest from column 69 (the last 4
    // blanks of the street field onward); then number, client name, city and apartment.
    EXPECT_EQ(caselle("saldoaff", {"Text1", "Text6", "Text3", "Text4", "Text5", "Text17"}),
              (Righe{riga.substr(0, 60), spazi(4) + " - 01/07/2026 - 15/07/2026", "    7 ",
                     "ROSSI MARIO", "ROMA", "0012"}));
    // The list form stays disabled while the balance form is open and is enabled again when that
    // form closes.
    EXPECT_FALSE(f().enabled());
    EXPECT_TRUE(app.form("saldoaff")->is_visible());
    app.close(*app.form("saldoaff"));
    ASSERT_TRUE(f().enabled());

    app.pick(f().List1, 2);
    app.click(f().REVOCA);
    // Owner 0003, apartment 0012, the row's two pieces, number, down payment 500,00, cleaning
    // 50,00, deposit 0,00.
    EXPECT_EQ(caselle("REVOCAPREN",
                      {"Text11", "Text12", "Text1", "Text6", "Text3", "Text2", "Text9", "Text10"}),
              (Righe{"0003", "0012", riga.substr(0, 60), riga.substr(69), "    7 ", "500,00",
                     "50,00", "0,00"}));
    // REVOCA sets the operation mode and hides the list form while the revocation form is shown.
    EXPECT_EQ(app.s.operazione, "REVOCA");
    EXPECT_FALSE(f().is_visible());
    EXPECT_TRUE(app.form("REVOCAPREN")->is_visible());

    // Back from the revocation, the booking is picked again as it now stands.
    Righe file = b.leggi(b.cartella_dati() + "prenotazioni2026.dat");
    file[6] = test::riga_prenotazione({{pren::appartamento, "0012"},
                                       {pren::cliente, "0001"},
                                       {pren::arrivo, "01/07/2026"},
                                       {pren::partenza, "15/07/2026"},
                                       {pren::affitto, "0,00"},
                                       {pren::acconto, "500,00"},
                                       {pren::diritti, "ND"},
                                       {pren::pulizia, "50,00"},
                                       {pren::cauzione, "0,00"},
                                       {pren::chiusura, "10/12/2026"},
                                       {pren::nota, "1"},
                                       {pren::movimento, "REVOC002"},
                                       {pren::periodo, "3"}});
    b.scrivi(b.cartella_dati() + "prenotazioni2026.dat", file);
    // Showing the form again picks booking 7 once more from the rewritten file.
    app.run([&] { f().show(); });
    EXPECT_EQ(f().Text14.text(), "CON CANE - REVOCATO  10/12/2026");
    EXPECT_EQ(f().Text7.text(), "0,00");
    // A revoked booking offers no button even with the operation mode set to REVOCA.
    EXPECT_TRUE(offerti(false, false));
}

// Covers a second search in the name box after a pick, then the exit when the form was opened by
// the arrivals check.
TEST_F(VisuPrenot, TheNameBoxAndTheExit) {
    cerca("ROSSI");
    app.pick(f().List1, 2);
    // A client is shown: leaving the name box clears the figures only.
    cerca("BIANCHI");
    // The client code stays that of ROSSI; only the booking figures and the note button are
    // cleared.
    EXPECT_EQ(f().Text5.text(), "0001");
    EXPECT_EQ(f().Text6.text(), "") << "no booking of the client before";
    EXPECT_EQ(f().Text7.text(), "");
    EXPECT_FALSE(f().NOTA.visible());

    // Opened by the arrivals check, with the menu disabled (the check has
    // run: it does not disable the menu again at its activation).
    app.s.primo_accesso_menu = "1";
    f().Text18.set_text("CONTROLLO");
    app.form("MENU")->set_enabled(false);
    // ESCI shows the menu again, enables it and unloads the form.
    app.click(f().ESCI);
    EXPECT_TRUE(app.form("MENU")->is_visible());
    EXPECT_TRUE(app.form("MENU")->is_enabled());
    EXPECT_FALSE(f().is_loaded());
}

}  // namespace
}  // namespace ga::test
