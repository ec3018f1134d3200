// The periods file: its loader, and the writer through which the apartment
// card, a booking and a revocation change periods (byte-exact file contents
// after every write).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/form.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/periodi.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga {
namespace {

using test::Banco;

// The bytes of a file of these lines (CR LF ends, Windows-1252).
std::string crlf(const std::vector<std::string>& righe) {
    // Each line gets CR LF, the last one too, and no lines give an empty string. Nothing is
    // converted to Windows-1252 here: period lines are plain ASCII, and booking lines, which hold
    // Ò, go through plat::utf8_to_cp1252 where they are compared.
    std::string out;
    for (const auto& r : righe) out += r + "\r\n";
    return out;
}

// Each test starts from the data folder Banco prepares, with an apartments file holding 0012 and
// 0013. The helpers below fill the forms the writer reads, run the writer, and compare file bytes.
class Periodi : public ::testing::Test {
protected:
    // The card writes periods of apartments on file only.
    void SetUp() override {
        // prepara_dati runs first, before any file is written into the data folder.
        b.prepara_dati();
        b.scrivi(b.cartella_dati() + "appartamenti.ind",
                 {test::riga_appartamento({{appartamento::codice, "0012"}}),
                  test::riga_appartamento({{appartamento::codice, "0013"}})});
    }

    App& app() { return b.app(); }
    // These paths are references into the app state; a test may point the bookings path elsewhere,
    // as the last test does.
    const std::string& file_periodi() { return app().s.percorso_periodi; }
    const std::string& file_prenotazioni() { return app().s.percorso_prenotazioni; }
    // Returns the text of control nome on form forma; the counts are read back this way.
    std::string box(const char* forma, const char* nome) { return app().testo(forma, nome); }

    // The periods file is written and then loaded into the table, so the writer starts from a
    // table that matches the file.
    void con_periodi(const std::vector<std::string>& righe) {
        app().form("appartament")->load();  // the card, loaded before its periods are read
        b.scrivi(file_periodi(), righe);
        carica_periodi(app());
    }
    // s.operazione tells aggiorna_periodi which change to make: PRENOTAZIONE, REVOCA or
    // APPARTAMENTO. The writer runs inside app().run, and its result is captured by reference and
    // returned; it is false on a refusal.
    bool esegui(const std::string& operazione) {
        app().s.operazione = operazione;
        bool ok = true;
        app().run([&] { ok = aggiorna_periodi(app()); });
        return ok;
    }
    // The booking form takes arrival, departure, period number and apartment code. Codes may be
    // given padded or not: "12" and "0012" both reach the period lines of 0012.
    bool prenota(const char* dal, const char* al, const char* periodo, const char* codice) {
        app().imposta("prenotazione", "Text5", dal);
        app().imposta("prenotazione", "Text6", al);
        app().imposta("prenotazione", "Text28", periodo);
        app().imposta("prenotazione", "Text7", codice);
        return esegui("PRENOTAZIONE");
    }
    // The revocation form's period as shown, the apartment code it was given.
    bool revoca(const std::string& riga, const std::string& appartamento, const char* periodo) {
        app().imposta("REVOCAPREN", "Text6", riga);
        app().imposta("REVOCAPREN", "Text12", appartamento);
        app().imposta("VisuPrenotCliente", "Text15", periodo);
        return esegui("REVOCA");
    }
    // The card's row: start picker n, end picker n + 1, price box m, state box m + 18.
    bool dalla_scheda(const char* modo, const char* codice, const char* periodo, int n, int m,
                      const char* dal, const char* al, const char* prezzo, const char* stato) {
        // modo goes to azione_corrente, which picks the card's action; n and m tell the writer
        // which pickers and boxes hold the row.
        App& a = app();
        a.s.azione_corrente = modo;
        a.s.indice_calendario = std::to_string(n);
        a.s.indice_riga = std::to_string(m);
        a.imposta("appartament", "Text44", codice);
        a.imposta("appartament", "Text40", periodo);
        // control() returns null for a picker that does not exist. That date is then left unset
        // and the writer refuses the row, as with n = 32 below, where picker 33 is missing.
        plat::Form& scheda = *a.form("appartament");
        // A row past the grid has no pickers: nothing to set there.
        if (auto* c = scheda.control("DTPICKER" + std::to_string(n)))
            c->set_date(plat::Date::parse_or_zero(dal));
        if (auto* c = scheda.control("DTPICKER" + std::to_string(n + 1)))
            c->set_date(plat::Date::parse_or_zero(al));
        // For n = 3 and m = 11 this means pickers 3 and 4, box prez11 and box situ29.
        a.imposta("appartament", "prez" + std::to_string(m), prezzo);
        a.imposta("appartament", "situ" + std::to_string(m + 18), stato);
        return esegui("APPARTAMENTO");
    }
    bool cancella(const char* periodo) {
        // The cancella action deletes the period whose number is in Text40.
        app().s.azione_corrente = "cancella";
        app().imposta("appartament", "Text40", periodo);
        return esegui("APPARTAMENTO");
    }
    // Only the message boxes since the last call; the file must be as before.
    void rifiutato(const std::string& prima, const std::string& parola) {
        // nuovi_messaggi returns the messages since its last call, so tests call it once before a
        // refusal to drop earlier ones.
        const auto m = b.nuovi_messaggi();
        // An ASSERT here ends only this helper; the calling test goes on to its next case.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(plat::contains(m[0], parola)) << m[0];
        EXPECT_TRUE(plat::contains(m[0], "NON E' STATO MODIFICATO")) << m[0];
        // prima holds the file's bytes before the attempt, and a refusal must write nothing.
        EXPECT_EQ(b.byte(file_periodi()), prima);
    }

    Banco b;
};

// --- the loader ----------------------------------------------------------------

TEST_F(Periodi, EmptyOrMissingFileSetsTheThreeCountsToZero) {
    // The counts are set to non-zero values first, so that the zeros read after loading are the
    // loader's own.
    app().imposta("appartament", "Text26", "7");
    app().imposta("appartament", "Text40", "8");
    app().imposta("ModPeriodi", "Text26", "7");
    carica_periodi(app());
    EXPECT_TRUE(plat::file_exists(file_periodi())) << "a missing file is created empty";
    EXPECT_EQ(box("appartament", "Text26"), "0");
    EXPECT_EQ(box("appartament", "Text40"), "0");
    EXPECT_EQ(box("ModPeriodi", "Text26"), "0");

    // An existing but empty file gives the same three counts of zero.
    b.scrivi(file_periodi(), {});
    app().imposta("appartament", "Text26", "3");
    carica_periodi(app());
    EXPECT_EQ(box("appartament", "Text26"), "0");
}

TEST_F(Periodi, ShortBlankAndUndatedLinesLoadAndSurviveABooking) {
    // Five lines: a start date without leading zeros, a line holding only a code and a start, a
    // blank line, a line whose dates are no dates, and a free August period.
    con_periodi({"0012*1/7/2026*15/07/2026*500,00*LIB", "0012*16/07/2026", "",
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "31/02/2026"},
                                     {periodo::al, "xx"},
                                     {periodo::prezzo, "300"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/08/2026"},
                                     {periodo::al, "31/08/2026"},
                                     {periodo::stato, "LIB"}})});
    // Each line counts, the blank one included, so all three boxes show 5.
    EXPECT_EQ(box("appartament", "Text26"), "5");
    EXPECT_EQ(box("appartament", "Text40"), "5");
    EXPECT_EQ(box("ModPeriodi", "Text26"), "5");
    auto& p = app().s.periodi;
    // The table is indexed from 1 by line number, and numero holds that number as text.
    EXPECT_EQ(p[1].numero, "1");
    EXPECT_EQ(p[1].dal, "01/07/2026") << "dates held as the text of the date read";
    EXPECT_EQ(p[2].dal, "16/07/2026");
    EXPECT_EQ(p[2].al, "");
    EXPECT_EQ(p[2].stato, "");
    // The blank line loads as a period with empty fields.
    EXPECT_EQ(p[3].codice, "");
    EXPECT_EQ(p[4].dal, "31/02/2026") << "a field that is no date is kept as written";
    EXPECT_EQ(p[4].al, "xx");

    // Only the booked period's line changes: the blank line, the short and
    // the undated ones come back as they stood.
    ASSERT_TRUE(prenota("01/08/2026", "31/08/2026", "5", "12"));
    EXPECT_EQ(b.byte(file_periodi()),
              crlf({"0012*1/7/2026*15/07/2026*500,00*LIB", "0012*16/07/2026", "",
                    test::riga_periodo({{periodo::codice, "0012"},
                                        {periodo::dal, "31/02/2026"},
                                        {periodo::al, "xx"},
                                        {periodo::prezzo, "300"},
                                        {periodo::stato, "LIB"}}),
                    test::riga_periodo({{periodo::codice, "0012"},
                                        {periodo::dal, "01/08/2026"},
                                        {periodo::al, "31/08/2026"},
                                        {periodo::stato, "AFF"}})}));
    // There are still 5 periods after the write.
    EXPECT_EQ(box("appartament", "Text26"), "5");

    // The blank line 3 holds no period to book: the user is told so, and
    // nothing is written.
    b.nuovi_messaggi();
    const std::string prima = b.byte(file_periodi());
    // Period 3 is the blank line, so the booking is refused with a message naming that line.
    EXPECT_FALSE(prenota("01/07/2026", "15/07/2026", "3", "12"));
    const auto detto = b.nuovi_messaggi();
    ASSERT_EQ(detto.size(), 1u);
    EXPECT_NE(detto[0].find("LA RIGA DEL PERIODO N. 3 NEL FILE DEI PERIODI NON SI PUO' LEGGERE"),
              std::string::npos)
        << detto[0];
    EXPECT_EQ(b.byte(file_periodi()), prima);
}

// --- bookings ----------------------------------------------------------------------

TEST_F(Periodi, FirstHalfBookingRentsItsPeriodAndTheWholeMonth) {
    // Periods 1 and 2 are the halves of July for 0012, period 3 is its whole July, and period 4 is
    // the whole July of 0013. All are free.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "16/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0013"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "800,00"},
                                     {periodo::stato, "LIB"}})});
    // Card state is set before the booking, to show that the writer's closing steps reset it.
    app().s.azione_corrente = "modifica";
    app().s.righe_dal[3] = "05/07/2026";
    app().imposta("appartament", "Text42", "1");

    // Booking period 1 over its own dates makes it AFF, and period 3, the whole month that holds
    // it, becomes AFF too. Period 2 stays LIB and 0013 is untouched.
    ASSERT_TRUE(prenota("01/07/2026", "15/07/2026", "1", "0012"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "LIB"}})}));
    // The writer's closing steps.
    EXPECT_EQ(box("appartament", "Text43"), "OK");
    // Text43 reads OK, and Text42 goes from 1 back to 0.
    EXPECT_EQ(box("appartament", "Text42"), "0");
    // The table is read again after the write, so period 3's new state shows here.
    EXPECT_EQ(app().s.periodi[3].stato, "AFF") << "the table is reloaded";
    // Each of these holds its reset value after a write: a blank, an empty mode, zeros, and
    // "0.00.00" for a row's start.
    EXPECT_EQ(app().s.periodi_modificati, " ");
    EXPECT_EQ(app().s.azione_corrente, "");
    EXPECT_EQ(app().s.valore_salvato, "0");
    EXPECT_EQ(app().s.indice_calendario, "0");
    EXPECT_EQ(app().s.righe_dal[3], "0.00.00");
    EXPECT_EQ(app().s.righe_prezzo[16], "0");
    // A successful write shows no message box.
    EXPECT_TRUE(b.nuovi_messaggi().empty());

    // Revoking it frees all three again: the whole month through its two free halves.
    ASSERT_TRUE(revoca("1 - 01/07/2026 - 15/07/2026 - ROSSI", "0012", "1"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "LIB"}})}));
}

TEST_F(Periodi, RevocationFreesTheWholeMonthOnlyWhenBothHalvesComeFirst) {
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "16/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}})});
    // Hyphens with no blanks around them are read the same way, and "12" matches 0012.
    ASSERT_TRUE(revoca("4-01/07/2026-15/07/2026", "12", "2"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}})}));

    // A second-half booking: the month ending on its departure is freed with it.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "16/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/08/2026"},
                                     {periodo::al, "31/08/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "OCC"}})});
    ASSERT_TRUE(revoca("4-16/07/2026-31/07/2026", " 0012 ", "2"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "OCC"}})}));
}

// The period shown ends the row: a hyphen in the street's name before it
// does not move the dates.
TEST_F(Periodi, ARevocationFindsItsDatesWhateverHyphenTheStreetHolds) {
    // A single booked half of July.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "AFF"}})});
    // The text before the dates holds a hyphen of its own; the dates are still found, and period 1
    // goes back to LIB.
    ASSERT_TRUE(revoca("A-NO - 01/07/2026 - 15/07/2026", "0012", "1"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}})}));
}

TEST_F(Periodi, MidMonthBookingTakesItsDatesAndLeavesTheMonthTaken) {
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}})});
    // Period 2 takes the booking's dates, keeps its own price and becomes AFF. The whole month
    // becomes OCC rather than AFF.
    ASSERT_TRUE(prenota("05/07/2026", "20/07/2026", "2", "12"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "OCC"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "05/07/2026"},
                                                                {periodo::al, "20/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}})}));
}

TEST_F(Periodi, BookingAcrossTwoMonths) {
    // Four free lines: the whole of July, the second half of July, the first half of August, and
    // the whole of August.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "16/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/08/2026"},
                                     {periodo::al, "15/08/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/08/2026"},
                                     {periodo::al, "31/08/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "LIB"}})});
    // A stay from 16 July to 15 August on period 2. Period 2 and August's first half become AFF,
    // July's month line becomes AFF, and August's month line becomes OCC.
    ASSERT_TRUE(prenota("16/07/2026", "15/08/2026", "2", "0012"));
    // The booked period starts on the arrival and ends before the departure:
    // it keeps its own dates.
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "15/08/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "OCC"}})}));
}

TEST_F(Periodi, OwnerKeptPeriodInsideTheBookingBecomesRented) {
    // A free whole July comes first, then PROP lines: two of 0012 inside July, one of 0007 inside
    // July, and one of 0012 running into August.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::stato, "PROP"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "10/07/2026"},
                                     {periodo::al, "20/07/2026"},
                                     {periodo::stato, "PROP"}}),
                 test::riga_periodo({{periodo::codice, "0007"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::stato, "PROP"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "20/07/2026"},
                                     {periodo::al, "10/08/2026"},
                                     {periodo::stato, "PROP"}})});
    // Booking the whole of July on period 1 makes it AFF, and also the two 0012 PROP lines that
    // lie wholly inside the stay. The 0007 line and the line ending after the departure stay PROP.
    // Lines without a price are written back without one.
    ASSERT_TRUE(prenota("01/07/2026", "31/07/2026", "1", "12"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "10/07/2026"},
                                                                {periodo::al, "20/07/2026"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0007"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::stato, "PROP"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "20/07/2026"},
                                                                {periodo::al, "10/08/2026"},
                                                                {periodo::stato, "PROP"}})}));
}

TEST_F(Periodi, BadBookingInputsAreRefused) {
    // Two free halves of July; every refusal below must leave these bytes as they are.
    const std::vector<std::string> righe = {test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}})};
    con_periodi(righe);
    // b.scrivi wrote these lines with CR LF, so crlf(righe) is the file as it stands.
    const std::string prima = crlf(righe);
    b.nuovi_messaggi();

    // First a period 3 beyond the two lines, then an empty period.
    EXPECT_FALSE(prenota("01/07/2026", "15/07/2026", "3", "12"));
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");
    EXPECT_FALSE(prenota("01/07/2026", "15/07/2026", "", "12"));
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");
    // 31 June is not a date.
    EXPECT_FALSE(prenota("31/06/2026", "15/07/2026", "1", "12"));
    rifiutato(prima, "DATE DELLA PRENOTAZIONE");
    // A row with no leading number, and then an empty apartment code, are both refused as the
    // booking to revoke.
    EXPECT_FALSE(revoca("01/07/2026-15/07/2026", "12", "1"));
    rifiutato(prima, "PRENOTAZIONE DA REVOCARE");
    EXPECT_FALSE(revoca("1-01/07/2026-15/07/2026", "", "1"));
    rifiutato(prima, "PRENOTAZIONE DA REVOCARE");
    // A negative period number is refused.
    EXPECT_FALSE(revoca("1-01/07/2026-15/07/2026", "12", "-1"));
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");
    EXPECT_EQ(app().s.periodi[1].stato, "LIB") << "a refusal leaves the table as the file";
}

// --- the apartment card ----------------------------------------------------------

TEST_F(Periodi, CardWritesItsRowIntoAPeriodOrAppendsANewOne) {
    // Two free periods: a half of July for 0012 and the whole of July for 0013.
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0013"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "800,00"},
                                     {periodo::stato, "LIB"}})});
    // Row 2 of the grid: pickers 3 and 4, price box 11, state box 29.
    ASSERT_TRUE(
        dalla_scheda("modifica", "12", "1", 3, 11, "02/07/2026", "16/07/2026", "550,00", "LIB"));
    // Period 1 takes the row's new dates and price in place; the other line stays as it was.
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "02/07/2026"},
                                                                {periodo::al, "16/07/2026"},
                                                                {periodo::prezzo, "550,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "LIB"}})}));

    // With an empty mode, code 0013 and period 3 while two lines exist, the line is appended, and
    // the empty price leaves the price field out. The row uses pickers 31 and 32 and boxes prez25
    // and situ43.
    ASSERT_TRUE(dalla_scheda("", "0013", "3", 31, 25, "01/08/2026", "31/08/2026", "", "PROP"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "02/07/2026"},
                                                                {periodo::al, "16/07/2026"},
                                                                {periodo::prezzo, "550,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::stato, "PROP"}})}));
    // All three counts follow the appended line.
    EXPECT_EQ(box("appartament", "Text26"), "3");
    EXPECT_EQ(box("appartament", "Text40"), "3");
    EXPECT_EQ(box("ModPeriodi", "Text26"), "3");

    // Any other mode of the grid changes nothing and writes the file as it
    // stood.
    b.scrivi(file_periodi(), {"12*1/7/2026*15/7/2026*500,00*LIB"});
    carica_periodi(app());
    // AZZERA is not one of the card's writing modes: the line comes back byte for byte and no
    // message shows.
    ASSERT_TRUE(dalla_scheda("AZZERA", "12", "1", 1, 10, "01/01/2026", "02/01/2026", "1", "LIB"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({"12*1/7/2026*15/7/2026*500,00*LIB"}));
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

TEST_F(Periodi, BadCardRowsAreRefused) {
    // A single period line; each attempt below is refused and leaves it untouched.
    const std::vector<std::string> righe = {test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}})};
    con_periodi(righe);
    const std::string prima = crlf(righe);
    b.nuovi_messaggi();

    // First period 3 when only one line is on file, then period 0.
    EXPECT_FALSE(dalla_scheda("modifica", "12", "3", 1, 10, "01/08/2026", "15/08/2026", "1", "LIB"))
        << "only the next new period may be appended";
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");
    EXPECT_FALSE(
        dalla_scheda("modifica", "12", "0", 1, 10, "01/08/2026", "15/08/2026", "1", "LIB"));
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");
    // An empty start date.
    EXPECT_FALSE(dalla_scheda("modifica", "12", "1", 1, 10, "", "15/08/2026", "1", "LIB"));
    rifiutato(prima, "DATE DEL PERIODO");
    // Picker 33 does not exist, so the row's end date is never set.
    EXPECT_FALSE(
        dalla_scheda("modifica", "12", "1", 32, 10, "01/08/2026", "15/08/2026", "1", "LIB"))
        << "no picker 33";
    rifiutato(prima, "RIGA DEL PERIODO");
    // Deleting period 2, which does not exist.
    EXPECT_FALSE(cancella("2"));
    rifiutato(prima, "NUMERO DI PERIODO NON VALIDO");

    // The price holds *, the character that separates the file's fields, as the raw lines above
    // show. The result is one message and no write.
    EXPECT_FALSE(
        dalla_scheda("modifica", "12", "1", 1, 10, "01/08/2026", "15/08/2026", "5*0", "LIB"));
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(file_periodi()), prima);
}

// --- deleting a period, and the bookings that point at periods ---------------------

// A booking line, full width, whose period field is `periodo`.
std::string prenotazione(const std::string& cliente, const std::string& periodo) {
    // Every field is filled, and the note holds a non-ASCII letter, so comparisons of the bookings
    // file must go through Windows-1252.
    return test::riga_prenotazione({{pren::appartamento, "0012"},
                                    {pren::cliente, cliente},
                                    {pren::arrivo, "01/07/2026"},
                                    {pren::partenza, "15/07/2026"},
                                    {pren::affitto, "1.000,00"},
                                    {pren::acconto, "200,00"},
                                    {pren::diritti, "0"},
                                    {pren::pulizia, "0"},
                                    {pren::cauzione, "0"},
                                    {pren::chiusura, "0.00.00"},
                                    {pren::nota, "NICOLÒ"},
                                    {pren::movimento, " "},
                                    {pren::periodo, periodo},
                                    {pren::letti, "a"},
                                    {pren::consumi, "b"},
                                    {pren::energia, "c"},
                                    {pren::lenzuola, "d"}});
}

TEST_F(Periodi, DeletingABookedPeriodIsRefused) {
    // Periods 1 to 3 belong to 0012, and period 2 is AFF.
    const std::vector<std::string> righe = {test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "LIB"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "16/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "LIB"}})};
    con_periodi(righe);
    // Booking 1 points at period 3, and booking 2 points at period 2, written as "002".
    const std::vector<std::string> pren = {prenotazione("0001", "3"), prenotazione("0002", "002")};
    b.scrivi(file_prenotazioni(), pren);
    b.nuovi_messaggi();

    // Deleting period 2 is refused with a message naming booking 2, whose "002" is read as period
    // 2. Neither file changes.
    EXPECT_FALSE(cancella("2"));
    rifiutato(crlf(righe), "PRENOTAZIONE N. 2");
    EXPECT_EQ(b.byte(file_prenotazioni()), plat::utf8_to_cp1252(crlf(pren)));

    // Typing "CANC" as the code of a period is a deletion too.
    EXPECT_FALSE(
        dalla_scheda("modifica", "CANC", "3", 1, 10, "01/08/2026", "31/08/2026", "", "LIB"));
    // Period 3 is held by booking 1, so the CANC deletion is refused in the same way.
    rifiutato(crlf(righe), "PRENOTAZIONE N. 1");
    EXPECT_EQ(b.byte(file_prenotazioni()), plat::utf8_to_cp1252(crlf(pren)));
}

TEST_F(Periodi, DeletingAPeriodRenumbersTheLaterBookings) {
    // The periods are the first half of July (AFF), the second half (LIB), August (AFF), and the
    // whole of July for 0013 (AFF).
    con_periodi({test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "15/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "16/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "500,00"},
                                     {periodo::stato, "LIB"}}),
                 test::riga_periodo({{periodo::codice, "0012"},
                                     {periodo::dal, "01/08/2026"},
                                     {periodo::al, "31/08/2026"},
                                     {periodo::prezzo, "900,00"},
                                     {periodo::stato, "AFF"}}),
                 test::riga_periodo({{periodo::codice, "0013"},
                                     {periodo::dal, "01/07/2026"},
                                     {periodo::al, "31/07/2026"},
                                     {periodo::prezzo, "800,00"},
                                     {periodo::stato, "AFF"}})});
    // Eight lines: bookings pointing at periods 1, 3, "004" and 10, a short line, a booking
    // pointing at " 4 ", an empty line, and a booking pointing at 4.
    b.scrivi(file_prenotazioni(),
             {prenotazione("0001", "1"), prenotazione("0002", "3"), prenotazione("0003", "004"),
              prenotazione("0004", "10"), "0012*0005*corta", prenotazione("0006", " 4 "), "",
              prenotazione("0007", "4")});
    b.nuovi_messaggi();

    // No booking points at period 2, so it can be deleted, and the lines after it move up one.
    // Booking numbers above 2 drop by one, keeping their width and blanks: 3 becomes 2, "004"
    // becomes "003", 10 becomes 9, " 4 " becomes " 3 ", 4 becomes 3, and 1 stays. The short line
    // is kept as it was.
    ASSERT_TRUE(cancella("2"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "15/07/2026"},
                                                                {periodo::prezzo, "500,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "AFF"}})}));
    // Only field 12 changes, in the style it was written; the empty line
    // holds no booking and stays, and the booking after it follows its
    // period too.
    EXPECT_EQ(b.byte(file_prenotazioni()),
              plat::utf8_to_cp1252(
                  crlf({prenotazione("0001", "1"), prenotazione("0002", "2"),
                        prenotazione("0003", "003"), prenotazione("0004", "9"), "0012*0005*corta",
                        prenotazione("0006", " 3 "), "", prenotazione("0007", "3")})));
    // The one word said: the bookings file has a line the program cannot read.
    const auto messaggi = b.nuovi_messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].find("LA RIGA 7"), std::string::npos) << messaggi[0];
    // Both tables are reloaded.
    EXPECT_EQ(box("appartament", "Text26"), "3");
    // Text21 counts all 8 lines of the bookings file, the empty and short ones included.
    EXPECT_EQ(box("prenotazione", "Text21"), "8");
    // The third booking, read again from the file, holds "003".
    EXPECT_EQ(app().s.prenotazioni[3].campo[pren::periodo], "003");

    // A "CANC" code typed for the first period drops it just the same.
    EXPECT_FALSE(
        dalla_scheda("modifica", "CANC", "1", 1, 10, "01/07/2026", "15/07/2026", "", "LIB"))
        << "booking 1 still points at period 1";
    // Drops the refusal's message.
    b.nuovi_messaggi();
    // The bookings file is replaced without the program's knowledge: two bookings, pointing at
    // periods 2 and "003".
    b.scrivi(file_prenotazioni(), {prenotazione("0002", "2"), prenotazione("0003", "003")});
    // Written by another hand since the program read it: refused and read
    // again, then done.
    const std::string altrui = b.byte(file_prenotazioni());
    // The first attempt finds the file changed since it was read, so nothing is written and the
    // message asks for the operation to be repeated.
    EXPECT_FALSE(
        dalla_scheda("modifica", "CANC", "1", 1, 10, "01/07/2026", "15/07/2026", "", "LIB"));
    EXPECT_EQ(b.byte(file_prenotazioni()), altrui);
    EXPECT_NE(plat::join(b.nuovi_messaggi(), "|").find("RIPETERLA"), std::string::npos);
    // The second attempt works from the file as read again. Period 1 is removed and the bookings
    // follow: 2 becomes 1 and "003" becomes "002".
    ASSERT_TRUE(
        dalla_scheda("modifica", "CANC", "1", 1, 10, "01/07/2026", "15/07/2026", "", "LIB"));
    EXPECT_EQ(b.byte(file_periodi()), crlf({test::riga_periodo({{periodo::codice, "0012"},
                                                                {periodo::dal, "01/08/2026"},
                                                                {periodo::al, "31/08/2026"},
                                                                {periodo::prezzo, "900,00"},
                                                                {periodo::stato, "AFF"}}),
                                            test::riga_periodo({{periodo::codice, "0013"},
                                                                {periodo::dal, "01/07/2026"},
                                                                {periodo::al, "31/07/2026"},
                                                                {periodo::prezzo, "800,00"},
                                                                {periodo::stato, "AFF"}})}));
    EXPECT_EQ(b.byte(file_prenotazioni()),
              plat::utf8_to_cp1252(crlf({prenotazione("0002", "1"), prenotazione("0003", "002")})));
}

TEST_F(Periodi, ADeletionWhoseBookingsCannotFollowWritesNeitherFile) {
    // Period 2 is held by the one booking below, which would have to become period 1.
    const std::vector<std::string> periodi = {test::riga_periodo({{periodo::codice, "0012"},
                                                                  {periodo::dal, "01/07/2026"},
                                                                  {periodo::al, "15/07/2026"},
                                                                  {periodo::prezzo, "500,00"},
                                                                  {periodo::stato, "LIB"}}),
                                              test::riga_periodo({{periodo::codice, "0012"},
                                                                  {periodo::dal, "16/07/2026"},
                                                                  {periodo::al, "31/07/2026"},
                                                                  {periodo::prezzo, "500,00"},
                                                                  {periodo::stato, "AFF"}})};
    con_periodi(periodi);
    // A file name so long that no temporary file can be made beside it:
    // it reads, but cannot be replaced.
    const std::string percorso = b.cartella_dati() + std::string(245, 'p') + ".dat";
    const std::vector<std::string> pren = {prenotazione("0001", "2")};
    b.scrivi(percorso, pren);
    // The app's bookings path is pointed at this file directly, and the writer reads it at the
    // deletion.
    app().s.percorso_prenotazioni = percorso;
    b.nuovi_messaggi();

    // The bookings file cannot be replaced, so the period deletion is not written either.
    EXPECT_FALSE(cancella("1"));
    EXPECT_EQ(b.byte(file_periodi()), crlf(periodi));
    const auto m = b.nuovi_messaggi();
    ASSERT_EQ(m.size(), 1u);
    // The one message names the file that could not be written.
    EXPECT_TRUE(plat::contains(m[0], "IMPOSSIBILE SCRIVERE IL FILE " + percorso)) << m[0];
    EXPECT_EQ(b.byte(percorso), plat::utf8_to_cp1252(crlf(pren)));
    EXPECT_EQ(box("appartament", "Text26"), "2") << "the periods table follows its file";
}

}  // namespace
}  // namespace ga
