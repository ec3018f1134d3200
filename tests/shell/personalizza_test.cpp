// The agency settings form: what it shows, what leaving its boxes does, and
// what SALVA writes into the settings and bank files.
#include <gtest/gtest.h>

#include "program/programma.h"
#include "shell/PersonalizzaAgenzia.h"
#include "shell/zeltra.h"
#include "support/banco.h"

namespace ga::test {
namespace {

// One settings line, its 28 fields separated by '*'. The load test reads its 1st, 8th, 15th, 25th
// and 27th fields back from Text1, Text8, Text22, Text30 and Text31, and the save test edits its
// 9th field, 10, through Text9.
const std::string kAgenzia =
    "AGENZIA MARE*VIA DEL MARE 1*LIGNANO*0431 1234*01234567890*MARIO ROSSI*333 1234567*1.500,00*"
    "10*22*200,00*50,00*info@mare.it*30*33054*17*10*16*10*15*10*16*10*2*ROSSI*no*10,00*20,00";

// Each test starts with its own files: the app is started only after they are written, and the
// settings form is reached from the start form's MODIFICA.
class PersonalizzaTest : public ::testing::Test {
protected:
    // An empty vector leaves the file with no lines, which is how the tests open the form with no
    // settings and no bank records.
    void apri(const std::vector<std::string>& agenzia, const std::vector<std::string>& banche) {
        b.scrivi(prog("AGENZIA.IND"), agenzia);
        b.scrivi(prog("BANCHE.IND"), banche);
        avvia(app);
        app.click(app.form<zeltra>().MODIFICA);
    }
    PersonalizzaAgenzia& p() { return app.form<PersonalizzaAgenzia>(); }
    std::string prog(const std::string& nome) { return b.cartella_programma() + nome; }
    // Typing alone leaves a box's text raw; the leave is what runs the form's formatting and
    // checks, so tests that use only app.type see the text exactly as typed.
    void scrivi_e_lascia(plat::Control& box, const std::string& testo) {
        app.type(box, testo);
        app.leave(box);
    }

    // b must be declared before app: members are built in declaration order, and app is bound to
    // what b.app() returns.
    Banco b;
    App& app = b.app();
};

// The bank boxes show the first comma-separated record: Text14 its first field and Text18, masked,
// its fourth.
TEST_F(PersonalizzaTest, LoadShowsTheSettingsAndBankRecordOne) {
    apri({kAgenzia}, {"BANCA UNO,AGENZIA MARE,CC 1,ABCD,LIGNANO,IT60X0542811101000000123456,0000"});
    EXPECT_EQ(p().Text1.text(), "AGENZIA MARE");
    EXPECT_EQ(p().Text22.text(), "33054");
    EXPECT_EQ(p().Text8.text(), "1.500,00");
    EXPECT_EQ(p().Text31.text(), "10,00");
    EXPECT_EQ(p().Text14.text(), "BANCA UNO");
    EXPECT_EQ(p().Text18.text(), "ABCD");
    EXPECT_EQ(p().Text18.password_char(), "*");
    // The caption given on load is written with a lower-case c, unlike the "Mostra Carattere" the
    // masking button sets later.
    EXPECT_EQ(p().Label28.caption(), "Mostra carattere");
    // With ROSSI and no in the settings, the load selects Option2 and Option5; empty files select
    // Option1 and Option4 instead.
    EXPECT_EQ(p().Option2.value(), 1);
    EXPECT_TRUE(p().Text30.locked());
    EXPECT_EQ(p().Text30.text(), "ROSSI");
    EXPECT_EQ(p().Option5.value(), 1);
    EXPECT_TRUE(p().SALVA.visible());
}

// The payee box Text30 stays locked unless Oppure, Option3, is chosen; going back to Option1 locks
// it again.
TEST_F(PersonalizzaTest, EmptyChoicesOpenWithTheAgencyAndVatSelected) {
    apri({}, {});
    EXPECT_EQ(p().Option1.value(), 1);
    EXPECT_EQ(p().Option4.value(), 1);
    app.click(p().Option3);
    EXPECT_FALSE(p().Text30.locked()) << "Oppure opens the payee box";
    app.click(p().Option1);
    EXPECT_TRUE(p().Text30.locked());
}

TEST_F(PersonalizzaTest, LeavingBoxesFormatsChecksAndUpperCases) {
    apri({}, {});
    // An amount is written with a point every three digits and a comma before two decimals: 1234,5
    // becomes 1.234,50.
    scrivi_e_lascia(p().Text8, "1234,5");
    EXPECT_EQ(p().Text8.text(), "1.234,50");
    // Read before it is formatted: what is no amount is told, and stays.
    for (const char* errato : {"parola", "50.00", "12.50"}) {
        scrivi_e_lascia(p().Text11, errato);
        EXPECT_EQ(p().Text11.text(), errato);
        ASSERT_EQ(b.nuovi_messaggi().size(), 1u) << errato;
    }
    // Upper-casing covers accented letters too.
    scrivi_e_lascia(p().Text1, "agenzia è mare");
    EXPECT_EQ(p().Text1.text(), "AGENZIA È MARE");
    scrivi_e_lascia(p().Text20, "Info@Mare.it");
    EXPECT_EQ(p().Text20.text(), "Info@Mare.it") << "the e-mail keeps its case";

    // Text18 takes exactly four characters: fewer empty the box with a message, four are
    // upper-cased.
    scrivi_e_lascia(p().Text18, "abc");
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{"inserire quattro caratteri"});
    EXPECT_EQ(p().Text18.text(), "");
    scrivi_e_lascia(p().Text18, "abcd");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    EXPECT_EQ(p().Text18.text(), "ABCD");

    // The account names the cheques' register: nothing that leads a file
    // name out of its folder, told on leaving and at SALVA.
    scrivi_e_lascia(p().Text16, "/../../fuori");
    // The message quotes the account number already upper-cased.
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"IL NUMERO DI CONTO CORRENTE \"/../../FUORI\" NON PUO' "
                                       "CONTENERE \"/\", \"..\": FA PARTE DEL NOME DI UN FILE "
                                       "DEI DATI."});
    // The same check stops SALVA with one message, so the bank file is still empty.
    app.click(p().SALVA);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(prog("BANCHE.IND")), "");

    // This number differs from the valid one only by its last two digits swapped, which the IBAN
    // check digits catch. The box is emptied.
    scrivi_e_lascia(p().Text17, "it60x0542811101000000123465");
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{"CODICE IBAN ERRATO"});
    EXPECT_EQ(p().Text17.text(), "");
    scrivi_e_lascia(p().Text17, "it60x0542811101000000123456");
    EXPECT_EQ(p().Text17.text(), "IT60X0542811101000000123456");
}

// Each click swaps the mask, the caption and the button's colour, and a second click restores all
// three.
TEST_F(PersonalizzaTest, TheMaskingButtonTogglesAndComesBack) {
    apri({}, {});
    app.click(p().Command1);
    EXPECT_EQ(p().Text18.password_char(), "");
    EXPECT_EQ(p().Label28.caption(), "Nascondi Carattere");
    EXPECT_EQ(p().Command1.back_color(), 32768);
    app.click(p().Command1);
    EXPECT_EQ(p().Text18.password_char(), "*");
    EXPECT_EQ(p().Label28.caption(), "Mostra Carattere");
    EXPECT_EQ(p().Command1.back_color(), 192);
}

TEST_F(PersonalizzaTest, SalvaNeedsFeeCommissionAndVat) {
    apri({}, {});
    app.type(p().Text1, "AGENZIA MARE");
    app.type(p().Text8, "100");
    app.type(p().Text10, "22");
    // Text9 was left empty, so SALVA stops with the message naming the required fields and neither
    // file is written.
    app.click(p().SALVA);
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"ATTENZIONE !!! I CAMPI (diritti agenzia - perc.brenosa - "
                                       "perc. iva) DEVONO ESSERE VALORIZZATI"});
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), "");
    EXPECT_EQ(b.byte(prog("BANCHE.IND")), "");
    EXPECT_TRUE(p().SALVA.visible());

    // The amounts the bookings compute with are amounts, or nothing.
    app.type(p().Text9, "10");
    // A negative amount is refused with one message, and nothing is written.
    app.type(p().Text12, "-50");
    app.click(p().SALVA);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), "");
    // An empty Text12 is accepted, and the save goes through.
    app.type(p().Text12, "");
    app.click(p().SALVA);
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    EXPECT_NE(b.byte(prog("AGENZIA.IND")), "");
}

TEST_F(PersonalizzaTest, SalvaWritesBothFilesKeepingTheOwnersBankRecords) {
    apri({kAgenzia},
         {"VECCHIA,AGENZIA,CC 0,WXYZ,UDINE,,0000", "BANCA DUE,BIANCHI,CC 2,,UDINE,,0002",
          "BANCA TRE,VERDI,CC 3,,GORIZIA,,0003"});
    app.type(p().Text14, "BANCA NUOVA");
    app.type(p().Text9, "12");
    app.click(p().SALVA);
    EXPECT_TRUE(b.nuovi_messaggi().empty()) << "a save gives no message";
    EXPECT_FALSE(p().SALVA.visible());
    // Only the 9th field, 10, becomes 12. Every line is ended with CR LF.
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")),
              "AGENZIA MARE*VIA DEL MARE 1*LIGNANO*0431 1234*01234567890*MARIO ROSSI*333 1234567*"
              "1.500,00*12*22*200,00*50,00*info@mare.it*30*33054*17*10*16*10*15*10*16*10*2*ROSSI*"
              "no*10,00*20,00\r\n");
    // Only the first record's first field changes; the owners' records that follow are rewritten
    // as they were.
    EXPECT_EQ(b.byte(prog("BANCHE.IND")),
              "BANCA NUOVA,AGENZIA,CC 0,WXYZ,UDINE,,0000\r\nBANCA DUE,BIANCHI,CC 2,,UDINE,,0002\r\n"
              "BANCA TRE,VERDI,CC 3,,GORIZIA,,0003\r\n");
    EXPECT_EQ(app.s.percentuale_affitto, "12") << "the settings are reloaded";
    EXPECT_EQ(app.testo("COORDBANCA", "Text19"), "3");
}

// A settings file edited by hand: only the settings' line (the last that
// holds any) changes, keeping its fields past the program's; the other lines
// come back as they stood.
TEST_F(PersonalizzaTest, SalvaChangesOnlyTheSettingsLineOfAFileEditedByHand) {
    // The settings line sits between blank lines and carries a 29th field that the form does not
    // show.
    apri({"VECCHIE IMPOSTAZIONI", "", kAgenzia + "*CAMPO IN PIU'", ""}, {"UNO,A,1,,X,,0000"});
    app.type(p().Text9, "12");
    app.click(p().SALVA);
    std::string attesa = kAgenzia;
    // find stops at the first "*10*22*", fields 9 and 10, and its 7 characters become "*12*22*".
    attesa.replace(attesa.find("*10*22*"), 7, "*12*22*");
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")),
              "VECCHIE IMPOSTAZIONI\r\n\r\n" + attesa + "*CAMPO IN PIU'\r\n\r\n");
}

TEST_F(PersonalizzaTest, CancDropsTheAgencyOrABankRecord) {
    apri({kAgenzia}, {"UNO,A,1,,X,,0000", "DUE,B,2,,Y,,0002", "TRE,C,3,,Z,,0003"});
    // Index 2 is the file's second record here, DUE, so a CANC name in memory drops that line at
    // SALVA.
    app.s.banche[2][banca::nome] = "CANC";
    // CANC as the agency name empties the settings file.
    app.type(p().Text1, "CANC");
    app.click(p().SALVA);
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), "");
    EXPECT_EQ(b.byte(prog("BANCHE.IND")), "UNO,A,1,,X,,0000\r\nTRE,C,3,,Z,,0003\r\n");
    EXPECT_EQ(app.s.banche[2][banca::nome], "TRE") << "later records move up after the reload";
}

// The agency's account deleted keeps its place: no owner's record moves up
// to be shown, and saved over, as the agency's. Each deletion is asked
// first, with No as the default.
TEST_F(PersonalizzaTest, CancAsksFirstAndNoOwnersAccountBecomesTheAgencys) {
    apri({kAgenzia}, {"UNO,A,1,,X,,0000", "BANCA VERDI,VERDI ANNA,111,,LECCE,,0001"});
    app.type(p().Text14, "CANC");
    // The queued No refuses the deletion, and the bank file is left exactly as it was.
    b.messaggi().answer(plat::Answer::No);
    app.click(p().SALVA);
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"CANCELLARE LE COORDINATE BANCARIE DELL'AGENZIA ?"});
    EXPECT_TRUE(b.messaggi().shown().back().no_by_default);
    EXPECT_EQ(b.byte(prog("BANCHE.IND")),
              "UNO,A,1,,X,,0000\r\nBANCA VERDI,VERDI ANNA,111,,LECCE,,0001\r\n");
    // This time the deletion goes ahead: record one loses all its fields but the last, 0000, and
    // keeps its line, so BANCA VERDI stays second.
    app.click(p().SALVA);
    EXPECT_EQ(b.byte(prog("BANCHE.IND")),
              ",,,,,,0000\r\nBANCA VERDI,VERDI ANNA,111,,LECCE,,0001\r\n");
}

TEST_F(PersonalizzaTest, ASeparatorInsideAValueIsRefusedBeforeAnythingIsWritten) {
    apri({kAgenzia}, {"UNO,A,1,,X,,0000"});
    const std::string agenzia_prima = b.byte(prog("AGENZIA.IND"));
    const std::string banche_prima = b.byte(prog("BANCHE.IND"));

    // A '*' inside a settings value would split the field on reading, so SALVA refuses it with one
    // message and the settings file is unchanged.
    app.type(p().Text2, "VIA DEL MARE * 1");
    app.click(p().SALVA);
    ASSERT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), agenzia_prima);
    EXPECT_TRUE(p().SALVA.visible());

    app.type(p().Text2, "VIA DEL MARE 1");
    // A comma in Text13 is refused in the same way, and neither file changes.
    app.type(p().Text13, "ROSSI, MARIO");
    app.click(p().SALVA);
    ASSERT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), agenzia_prima);
    EXPECT_EQ(b.byte(prog("BANCHE.IND")), banche_prima);
}

TEST_F(PersonalizzaTest, EsciWithoutSavingLeavesTheFilesAsTheyWere) {
    apri({kAgenzia}, {"UNO,A,1,,X,,0000"});
    // The typed name is dropped by ESCI: the file and the start form both keep AGENZIA MARE.
    app.type(p().Text1, "ALTRA AGENZIA");
    app.click(p().ESCI);
    EXPECT_EQ(b.byte(prog("AGENZIA.IND")), kAgenzia + "\r\n");
    EXPECT_EQ(app.form<zeltra>().Text1.text(), "AGENZIA MARE");
}

}  // namespace
}  // namespace ga::test
