// The clients form: new clients and their codes, changes, deletions while
// browsing, the duplicate-name check, and the town and fiscal-code boxes.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/text.h"
#include "records/clienti.h"
#include "registry/insnomi.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga::test {
namespace {

using namespace cliente;

// A client as the file holds it: the fields named, the others empty.
std::string cli(Valori<Campo> valori) { return riga_cliente(valori); }

// A complete client whose fiscal code passes the check. cli leaves the fields not named empty in
// every record here.
const std::string kRossi = cli({{codice, "0001"},
                                {nome, "ROSSI MARIO"},
                                {via, "VIA ROMA 1"},
                                {cap, "00118"},
                                {citta, "ROMA"},
                                {telefono, "061234"},
                                {provincia, "RM"},
                                {codice_fiscale, "RSSMRA85T10A562S"},
                                {email, "R@X.IT"}});
// Only the street and the phone vary, so a test can build the line expected after changing either
// one. The fiscal code XXX fails the check, which lets a test show that browsed boxes go
// unchecked.
std::string bianchi(const std::string& via_, const std::string& telefono_) {
    return cli({{codice, "0002"},
                {nome, "BIANCHI ANNA"},
                {via, via_},
                {cap, "20121"},
                {citta, "MILANO"},
                {telefono, telefono_},
                {provincia, "MI"},
                {codice_fiscale, "XXX"}});
}
const std::string kBianchi = bianchi("VIA PO 2", "02555");
// Code 0003, with no fiscal code or email. As the third record, it is the one that moves up when
// the second is deleted.
const std::string kVerdi = cli({{codice, "0003"},
                                {nome, "VERDI LUCA"},
                                {via, "VIA TEVERE"},
                                {cap, "00118"},
                                {citta, "ROMA"},
                                {telefono, "063333"},
                                {provincia, "RM"}});

// app is a reference into b and is declared after it. Members are initialised in declaration
// order, so b exists before b.app() is called.
class Clienti : public ::testing::Test {
protected:
    void SetUp() override { b.prepara_dati(); }
    // The file is written before the form is shown, so the form's load reads it. The load runs
    // inside app.run, and the last call takes away the load-time messages so that each test counts
    // only its own.
    void apri(const std::vector<std::string>& righe) {
        b.scrivi(app.s.percorso_clienti, righe);
        app.run([&] { f().show(); });
        ASSERT_TRUE(f().is_visible());
        b.nuovi_messaggi();
    }
    insnomi& f() { return app.form<insnomi>(); }
    // Typing alone does not run the box's leave handling. Leaving the box is what upper-cases the
    // text, replaces line breaks and runs the checks.
    void scrivi(plat::Control& box, const std::string& testo) {
        app.type(box, testo);
        app.leave(box);
    }
    // Takes the first entry with that text, so of two clients with one name it always gets the
    // earlier. The duplicate-name test picks by index instead.
    void scegli(const std::string& nome) {
        for (int i = 0; i < f().Combo1.list_count(); ++i)
            if (f().Combo1.item(i) == nome) return app.pick(f().Combo1, i);
        FAIL() << nome << " not in the list";
    }
    // Raw bytes, so the CR LF after every record, the last one included, is part of every
    // comparison.
    std::string file() { return b.byte(app.s.percorso_clienti); }

    Banco b;
    App& app = b.app();
};

TEST_F(Clienti, ANewBookingPageFromTheMenuDoesNotShowTheClientLastSaved) {
    apri({kRossi});
    app.click(f().NUOVOINS);
    scrivi(f().Text1, "NERI PAOLO");
    scrivi(f().Text7, "RSSMRA85T10A562S");
    app.click(f().SALVACLI);
    // The new client is appended as 0002, one past the single stored code, with no field taken
    // from the client shown before NUOVO.
    ASSERT_EQ(
        file(),
        kRossi + "\r\n" +
            cli({{codice, "0002"}, {nome, "NERI PAOLO"}, {codice_fiscale, "RSSMRA85T10A562S"}}) +
            "\r\n");
    app.click(f().USCITA);
    plat::Control& comandi = app.campo("MENU", "List1");
    app.click(app.campo("MENU", "prenotazioni"));
    // Opening a new booking from the menu must not carry over the client just saved in the clients
    // form.
    app.pick(comandi, 0);  // INSERISCI PRENOTAZIONE
    ASSERT_TRUE(app.form("prenotazione")->is_visible());
    for (const char* box : {"Text8", "Text9", "Text25", "Text24"})
        EXPECT_EQ(app.testo("prenotazione", box), "") << box;
}

TEST_F(Clienti, ANewClientIsAppendedAndListedOnlyAfterReopening) {
    apri({});
    app.click(f().NUOVOINS);
    // On an empty file the proposed code is 0001, padded to four digits.
    EXPECT_EQ(f().Text10.text(), "0001");
    scrivi(f().Text1, "neri paolo");
    scrivi(f().Text2, "via*po");
    app.click(f().SALVACLI);
    // The separator is refused: nothing written, the typing kept, the count unchanged.
    ASSERT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(file(), "");
    EXPECT_EQ(f().Text1.text(), "NERI PAOLO");
    // Text8 is the client count, and the refused save leaves it at 0.
    EXPECT_EQ(f().Text8.text(), "0");
    // So is the program's own mark for a deletion as the name.
    scrivi(f().Text2, "via po");
    scrivi(f().Text1, "canc");
    app.click(f().SALVACLI);
    ASSERT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(file(), "");
    // And a character the register cannot hold: told on leaving the box,
    // refused again at the save, never stored as "?".
    scrivi(f().Text1, "Иван Пé");
    // é is not named, so only the Cyrillic letters are refused, each listed in typing order.
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"I CARATTERI \"И\" \"в\" \"а\" \"н\" \"П\" NON POSSONO "
                                       "ESSERE SCRITTI NEI FILE DEI DATI."});
    app.click(f().SALVACLI);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(file(), "");
    scrivi(f().Text1, "neri paolo");

    app.click(f().SALVACLI);
    // Fields never typed stay empty in the line, and the street typed in lower case was
    // upper-cased on leaving the box.
    EXPECT_EQ(file(), cli({{codice, "0001"}, {nome, "NERI PAOLO"}, {via, "VIA PO"}}) + "\r\n");
    EXPECT_EQ(f().Text8.text(), "1");
    // A save does not refresh the name list: the new client appears there only after the form is
    // loaded again.
    EXPECT_EQ(f().Combo1.list_count(), 0);

    app.click(f().USCITA);
    EXPECT_TRUE(app.form("MENU")->is_visible());
    // USCITA unloads the form rather than hiding it, so showing it again reloads the list from the
    // file.
    EXPECT_FALSE(f().is_loaded());
    app.run([&] { f().show(); });
    EXPECT_EQ(f().Combo1.item(0), "NERI PAOLO");
}

// The clients of many seasons, past the thousand the table was made for: a
// new one takes a code no client holds and is written after all of them.
TEST_F(Clienti, ANewClientAfterTwoThousandKeepsThemAllAndTakesAFreeCode) {
    std::vector<std::string> righe;
    // pad_code gives the codes 0001 to 2000 in order, so the last line holds the highest code.
    for (int i = 1; i <= 2000; ++i)
        righe.push_back(cli(
            {{codice, plat::pad_code(std::to_string(i))}, {nome, "CLIENTE " + std::to_string(i)}}));
    apri(righe);
    EXPECT_EQ(f().Text8.text(), "2000");
    app.click(f().NUOVOINS);
    // 2000 + 1, a code no line holds.
    EXPECT_EQ(f().Text10.text(), "2001");
    scrivi(f().Text1, "neri paolo");
    app.click(f().SALVACLI);
    righe.push_back(cli({{codice, "2001"}, {nome, "NERI PAOLO"}}));
    // All 2000 lines come back unchanged, with the new client after them.
    EXPECT_EQ(b.leggi(app.s.percorso_clienti), righe);
    EXPECT_EQ(f().Text8.text(), "2001");
}

TEST_F(Clienti, APastedLineBreakBecomesABlankAndNeverSplitsTheRecord) {
    apri({kRossi});
    app.click(f().NUOVOINS);
    // A CR LF pair becomes one blank (NERI PAOLO B). A lone CR or a lone LF also becomes one blank
    // each (VIA PO 1 2).
    scrivi(f().Text1, "NERI PAOLO\r\nB");
    scrivi(f().Text2, "VIA PO\r1\n2");
    EXPECT_EQ(f().Text1.text(), "NERI PAOLO B");
    EXPECT_EQ(f().Text2.text(), "VIA PO 1 2");
    app.click(f().SALVACLI);
    EXPECT_EQ(file(), kRossi + "\r\n" +
                          cli({{codice, "0002"}, {nome, "NERI PAOLO B"}, {via, "VIA PO 1 2"}}) +
                          "\r\n");
}

TEST_F(Clienti, DeletingAndNewCodes) {
    apri({kRossi, kBianchi, kVerdi});
    // After NUOVO the record number still names the client shown before.
    app.click(f().MODICLI);
    scegli("BIANCHI ANNA");
    app.click(f().NUOVOINS);
    scrivi(f().Text1, "ALTRO");
    app.click(f().CESTO);
    // The delete is refused with one message, even though the record number still names a stored
    // client.
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);

    // Browsing: the shown client's boxes are locked and not checked when left
    // ("XXX" is no valid fiscal code, but nobody typed it).
    app.click(f().VEDI);
    app.scroll(f().HScroll1, 2);
    EXPECT_EQ(f().Text1.text(), "BIANCHI ANNA");
    app.leave(f().Text7);
    EXPECT_EQ(f().Text7.text(), "XXX");
    // answer queues a reply for the next question only.
    b.messaggi().answer(plat::Answer::No);
    app.click(f().CESTO);
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"Sei sicuro di cancellare \rBIANCHI ANNA"});
    EXPECT_EQ(file(), kRossi + "\r\n" + kBianchi + "\r\n" + kVerdi + "\r\n");
    app.click(f().CESTO);  // Yes
    EXPECT_EQ(file(), kRossi + "\r\n" + kVerdi + "\r\n");
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    // The count drops from 3 to 2.
    EXPECT_EQ(f().Text8.text(), "2");
    app.click(f().NUOVOINS);
    // Codes 0001 and 0003 remain. The count plus one, 3, would repeat a held code, while the last
    // code plus one gives 0004.
    EXPECT_EQ(f().Text10.text(), "0004");

    // The last record's code + 1 is taken already: the highest + 1.
    app.click(f().USCITA);
    apri({kRossi, kVerdi, kBianchi});
    app.click(f().NUOVOINS);
    // Order 0001, 0003, 0002: the last code plus one is 0003, which is held, and 0004 follows.
    EXPECT_EQ(f().Text10.text(), "0004");
}

// A client another register names, in this year's files or an older
// year's, is not deleted; nor does a new client take his code.
struct Nomina {
    // File name inside the data folder for the other register.
    const char* file;
    // The single line written to that file, naming the client with code 0002.
    std::string riga;
    // The refusal that must be the only message shown by the delete.
    const char* messaggio;
};

// Named after its file in the test's output.
void PrintTo(const Nomina& n, std::ostream* os) { *os << n.file << ": " << n.riga; }

class ClienteNominato : public Clienti, public ::testing::WithParamInterface<Nomina> {};

TEST_P(ClienteNominato, IsNotDeletedAndHisCodeIsNotGivenAgain) {
    // The other register is on disk before the clients form opens.
    b.scrivi(b.cartella_dati() + GetParam().file, {GetParam().riga});
    apri({kRossi, kBianchi});
    app.click(f().VEDI);
    app.scroll(f().HScroll1, 2);
    app.click(f().CESTO);
    // No confirmation question is asked, and the refusal is the only message.
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{GetParam().messaggio});
    EXPECT_EQ(file(), kRossi + "\r\n" + kBianchi + "\r\n");

    // Left by an older program without him: his code stays his bookings'.
    app.click(f().USCITA);
    apri({kRossi});
    app.click(f().NUOVOINS);
    // With only 0001 on file, 0002 is still named by the other register, so 0003 is proposed.
    EXPECT_EQ(f().Text10.text(), "0003");
}

// The older year's booking names the client as an unpadded 2 and still counts as client 0002.
// Invoices are searched as well as bookings.
INSTANTIATE_TEST_SUITE_P(
    Registri, ClienteNominato,
    ::testing::Values(Nomina{"prenotazioni2026.dat",
                             test::riga_prenotazione({{pren::appartamento, "0010"},
                                                      {pren::cliente, "0002"},
                                                      {pren::arrivo, "01/07/2026"},
                                                      {pren::partenza, "15/07/2026"},
                                                      {pren::affitto, "1.000,00"},
                                                      {pren::acconto, "300,00"},
                                                      {pren::diritti, "0,00"},
                                                      {pren::pulizia, "0,00"},
                                                      {pren::cauzione, "0,00"},
                                                      {pren::chiusura, "0.00.00"},
                                                      {pren::periodo, "1"}}),
                             "IL CLIENTE HA DELLE PRENOTAZIONI: NON PUO' ESSERE CANCELLATO"},
                      Nomina{"prenotazioni2025.dat",
                             test::riga_prenotazione({{pren::appartamento, "0010"},
                                                      {pren::cliente, "2"},
                                                      {pren::arrivo, "01/07/2025"},
                                                      {pren::partenza, "15/07/2025"},
                                                      {pren::affitto, "1.000,00"},
                                                      {pren::acconto, "300,00"},
                                                      {pren::diritti, "0,00"},
                                                      {pren::pulizia, "0,00"},
                                                      {pren::cauzione, "0,00"},
                                                      {pren::chiusura, "0.00.00"},
                                                      {pren::periodo, "1"}}),
                             "IL CLIENTE HA DELLE PRENOTAZIONI: NON PUO' ESSERE CANCELLATO"},
                      Nomina{"fatture2024.dat",
                             test::riga_fattura({{fatt::data, "01/02/2024"},
                                                 {fatt::numero, "1"},
                                                 {fatt::cliente, "0002"},
                                                 {fatt::descrizione, "AFFITTO"},
                                                 {fatt::imponibile, "100"},
                                                 {fatt::iva, "22"},
                                                 {fatt::regime, "1"},
                                                 {fatt::ritenuta, "0"},
                                                 {fatt::totale, "122"}}),
                             "IL CLIENTE HA DELLE FATTURE: NON PUO' ESSERE CANCELLATO"}));

// Codes are never cut: past 9999 a new client takes the next code whole.
TEST_F(Clienti, PastCode9999TheNextCodeIsKeptWhole) {
    apri({kRossi, cli({{codice, "9999"}, {nome, "ULTIMO"}})});
    app.click(f().NUOVOINS);
    // 9999 + 1 gives five digits, and all five are kept.
    EXPECT_EQ(f().Text10.text(), "10000");
    scrivi(f().Text1, "NERI PAOLO");
    app.click(f().SALVACLI);
    // The new line comes last, carrying the five-digit code.
    EXPECT_EQ(b.leggi(app.s.percorso_clienti).back(),
              cli({{codice, "10000"}, {nome, "NERI PAOLO"}}));
}

TEST_F(Clienti, AfterADeletionOrASaveNoClientIsWrittenOver) {
    const std::vector<std::string> rifiuto = {
        "NESSUN CLIENTE REGISTRATO E' VISUALIZZATO.\rSCEGLIERE IL CLIENTE DA MODIFICARE O PREMERE "
        "NUOVO."};
    apri({kRossi, kBianchi, kVerdi});
    app.click(f().MODICLI);
    scegli("BIANCHI ANNA");
    // With no answer queued, the deletion goes ahead.
    app.click(f().CESTO);
    EXPECT_EQ(b.nuovi_messaggi(),
              std::vector<std::string>{"Sei sicuro di cancellare \rBIANCHI ANNA"});
    // After the deletion the boxes stay locked until a mode button is pressed.
    EXPECT_TRUE(f().Text1.locked());
    // VERDI LUCA has moved up into the deleted line: a name typed now is
    // no change of his.
    app.click(f().MODICLI);
    scrivi(f().Text1, "NUOVO");
    app.click(f().SALVACLI);
    EXPECT_EQ(b.nuovi_messaggi(), rifiuto);
    // Nothing is written, and the file keeps the two remaining clients.
    EXPECT_EQ(file(), kRossi + "\r\n" + kVerdi + "\r\n");

    // Nor is the client just saved, once the boxes are cleared.
    app.click(f().VEDI);
    app.scroll(f().HScroll1, 1);
    app.click(f().MODICLI);
    scrivi(f().Text5, "0611");
    app.click(f().SALVACLI);
    const std::string salvato = file();
    // The changed phone is written in place, between separators.
    EXPECT_NE(salvato.find("*0611*"), std::string::npos);
    app.click(f().MODICLI);
    scrivi(f().Text1, "ALTRO");
    app.click(f().SALVACLI);
    EXPECT_EQ(b.nuovi_messaggi(), rifiuto);
    // The file is byte for byte what the previous save wrote.
    EXPECT_EQ(file(), salvato);
}

TEST_F(Clienti, OfTwoClientsWithOneNameThePickedOneIsShown) {
    apri({kRossi, kBianchi,
          cli({{codice, "0003"},
               {nome, "BIANCHI ANNA"},
               {via, "VIA TEVERE"},
               {cap, "00118"},
               {citta, "ROMA"},
               {telefono, "063333"},
               {provincia, "RM"}})});
    app.click(f().MODICLI);
    // Index 2 is the later of the two clients with one name, which scegli would never pick. Text9
    // shows its record number, 3.
    app.pick(f().Combo1, 2);
    EXPECT_EQ(f().Text10.text() + "|" + f().Text2.text() + "|" + f().Text9.text(),
              "0003|VIA TEVERE|3");
}

TEST_F(Clienti, AStoredNameShowsTheStoredClientWhichASaveChanges) {
    apri({kRossi, kBianchi});
    app.click(f().NUOVOINS);
    // Blanks at the ends and lower case are dropped before the comparison, so this matches the
    // stored client. The message is given and that client's boxes are filled in.
    scrivi(f().Text1, "  rossi mario ");
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{"NOMINATIVO GIA' INSERITO "});
    EXPECT_EQ(f().Text2.text(), "VIA ROMA 1");
    scrivi(f().Text5, "999");
    app.click(f().SALVACLI);
    // The save rewrites that client in place with the new phone: nothing is appended, and the file
    // still has two lines.
    EXPECT_EQ(b.leggi(app.s.percorso_clienti),
              (std::vector<std::string>{cli({{codice, "0001"},
                                             {nome, "ROSSI MARIO"},
                                             {via, "VIA ROMA 1"},
                                             {cap, "00118"},
                                             {citta, "ROMA"},
                                             {telefono, "999"},
                                             {provincia, "RM"},
                                             {codice_fiscale, "RSSMRA85T10A562S"},
                                             {email, "R@X.IT"}}),
                                        kBianchi}));

    // A client picked while NUOVO's mode lasts is changed, not copied; its own
    // unchanged name is no duplicate.
    app.click(f().NUOVOINS);
    app.click(f().MODICLI);
    scegli("BIANCHI ANNA");
    scrivi(f().Text2, "via po 3");
    scrivi(f().Text1, "BIANCHI ANNA");
    app.click(f().SALVACLI);
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // The changed street replaces the client's own line, which is the last one.
    EXPECT_EQ(b.leggi(app.s.percorso_clienti).back(), bianchi("VIA PO 3", "02555"));
}

TEST_F(Clienti, TownsAndFiscalCode) {
    // Town file lines are number, town, postal code and province separated by *, and all three
    // towns share 11020.
    b.scrivi(b.cartella_programma() + "cittaita.ind",
             {"1*ALFA*11020*AO", "2*BETA*11020*AO", "3*GAMMA*11020*AO"});
    apri({});
    app.click(f().NUOVOINS);
    scrivi(f().Text3, "11020");
    // A postal code shared by several towns shows the list and leaves town, code and province
    // empty until a pick.
    ASSERT_TRUE(f().List1.visible());
    EXPECT_EQ(f().Text4.text() + f().Text3.text() + f().Text6.text(), "");
    app.pick(f().List1, 1);
    // Picking the second entry fills all three boxes from its line and hides the list.
    EXPECT_EQ(f().Text4.text() + "|" + f().Text3.text() + "|" + f().Text6.text(), "BETA|11020|AO");
    EXPECT_FALSE(f().List1.visible());

    // Upper-cased on leaving before the check, this differs from a valid code in one digit, so the
    // box is cleared after the message.
    scrivi(f().Text7, "rssmra85t10a563s");
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{"CODICE FISCALE NON VALIDO"});
    EXPECT_EQ(f().Text7.text(), "");
}

TEST_F(Clienti, TheCountFollowsClientsSavedWhileTheFormWasHidden) {
    b.scrivi(app.s.percorso_clienti, {kRossi});
    // Reading the box loads the form without showing it, and its count reflects the one client on
    // file.
    EXPECT_EQ(app.testo("insnomi", "Text8"), "1");  // loads the form hidden
    app.run([&] {
        app.imposta("prenotazione", "Text24", "2");
        app.imposta("prenotazione", "Text8", "NUOVO CLIENTE");
        app.imposta("prenotazione", "Text25", "0002");
        // The booking form registers client 0002 while the clients form is loaded but hidden.
        ASSERT_TRUE(test::registra_cliente_del_blocco(app));
        // Forms reading the count here get the count of the table.
        EXPECT_EQ(f().Text8.text(), "2");
        f().show();
    });
    EXPECT_EQ(f().Text8.text(), "2");
    app.click(f().NUOVOINS);
    // 0003 shows that the client added from the booking form is held by the data the proposal
    // reads.
    EXPECT_EQ(f().Text10.text(), "0003");
}

// A file edited by hand or written by an older program: a save gives back
// every line it did not write, byte for byte, and the user is told once of
// the lines the program cannot read.
TEST_F(Clienti, ASaveKeepsEveryLineItDidNotWriteAndAChangedClientItsExtraFields) {
    const std::vector<std::string> righe = {kRossi,
                                            "RIGA SENZA SEPARATORI",
                                            kBianchi + "*CAMPO 10*CAMPO 11",
                                            "",
                                            "0004*LUNGA*" + std::string(100000, 'L'),
                                            "0005*ENORME*" + std::string(50'000'000, 'E'),
                                            kVerdi};
    b.scrivi(app.s.percorso_clienti, righe);
    app.run([&] { f().show(); });
    const auto detto = b.nuovi_messaggi();
    ASSERT_EQ(detto.size(), 1u);
    EXPECT_NE(detto[0].find("clienti.dat HA 2 RIGHE CHE IL PROGRAMMA NON SA LEGGERE (LA PRIMA "
                            "E' LA RIGA 2)"),
              std::string::npos)
        << detto[0];
    // The file's bytes before any save, kept for comparison.
    const std::string prima = file();

    app.click(f().NUOVOINS);
    scrivi(f().Text1, "NERI PAOLO");
    app.click(f().SALVACLI);
    const std::string dopo = file();
    // The save only appends: every earlier byte is left as it was, including the unreadable lines
    // and the 50-million-character one.
    ASSERT_EQ(dopo.substr(0, prima.size()), prima);
    // The last client's 0003 + 1 = 0004 and then 0005 are held by the two long lines, so 0006 is
    // taken.
    EXPECT_EQ(dopo.substr(prima.size()), cli({{codice, "0006"}, {nome, "NERI PAOLO"}}) + "\r\n");

    app.click(f().MODICLI);
    scegli("BIANCHI ANNA");
    scrivi(f().Text5, "0611");
    app.click(f().SALVACLI);
    std::vector<std::string> attese = righe;
    // The changed client keeps the two fields beyond those the form knows, and only the phone is
    // replaced.
    attese[2] = bianchi("VIA PO 2", "0611") + "*CAMPO 10*CAMPO 11";
    attese.push_back(cli({{codice, "0006"}, {nome, "NERI PAOLO"}}));
    EXPECT_EQ(b.leggi(app.s.percorso_clienti), attese);
    EXPECT_TRUE(b.nuovi_messaggi().empty()) << "told once, not at every load";
}

}  // namespace
}  // namespace ga::test
