/*
 * Exercises the record registers for streets, owners, apartments, clients and banks through a test
 * bench that prepares a data folder and an App whose forms hold text boxes and options. Each test
 * writes record files, runs loaders and writers as events through app().run, and then checks the
 * file bytes, the boxes and the tables in app().s. The tests cover the first start, reading a
 * register again only when its file or table changed, deletion with "CANC" or an empty name moving
 * later records up, and the refusal of separators, line breaks and record numbers that name no
 * row. They also cover the folder locks that let one program at a time hold a data folder or a
 * program folder. Tests that install a file-call hook clear it before they end, so later tests see
 * plain file calls.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/folder_lock.h"
#include "platform/number.h"
#include "platform/save_unit.h"
#include "records/appartamenti.h"
#include "records/archivio.h"
#include "records/banche.h"
#include "records/caselle.h"
#include "records/clienti.h"
#include "records/percorsi.h"
#include "records/proprietari.h"
#include "records/vie.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga {
namespace {

namespace fs = std::filesystem;
using Righe = std::vector<std::string>;

// The bytes of a record file holding these lines.
std::string crlf(const Righe& righe) {
    std::string out;
    // Every line, the last one included, ends in "\r\n": {"A","B"} gives "A\r\nB\r\n", and no
    // lines give an empty string.
    for (const auto& r : righe) out += r + "\r\n";
    return out;
}

// Fixture shared by the register tests. Each test gets its own bench, and the helpers reach a box
// by its form name and control name.
class Registri : public ::testing::Test {
protected:
    // The data folder is prepared before any test body runs. Tests that build a second bench call
    // prepara_dati on it themselves.
    void SetUp() override { b.prepara_dati(); }

    // Every helper acts on the bench's own App, so boxes, state and messages all belong to one
    // program.
    App& app() { return b.app(); }
    // Joins the data folder and the file name by plain concatenation, with no separator added
    // between them.
    std::string dati(const std::string& nome) const { return b.cartella_dati() + nome; }
    // Reads a box's text. The client tests also read a box on purpose, so that its form is loaded
    // before a loader runs.
    std::string box(const char* form, const char* nome) { return app().testo(form, nome); }
    // Sets a box's text directly, outside any event, the way a user's typing would leave it before
    // a button runs a writer.
    void metti(const char* form, const char* nome, const std::string& testo) {
        app().imposta(form, nome, testo);
    }
    // Runs a writer as an event, returning what it returned.
    template <class F>
    bool esegui(F writer) {
        // Starts false, so a writer whose event never assigns the result counts as a refusal.
        bool esito = false;
        // The writer runs inside an event, as a button press would, and its result is captured by
        // reference.
        app().run([&] { esito = writer(app()); });
        return esito;
    }

    // The bench holds the data folder, the program folder, the App and the messages it has shown.
    test::Banco b;
};

// --- first start ------------------------------------------------------------

TEST_F(Registri, FirstStartCreatesEveryRegisterEmptyWithCountsZero) {
    // All four loaders run in one event on a data folder that holds no register yet.
    app().run([&] {
        carica_vie(app());
        carica_proprietari(app());
        carica_appartamenti(app());
        carica_clienti(app());
    });
    // Each loader creates its file, and the file holds zero bytes.
    for (const char* f : {"Vie.dat", "proprietari.IND", "appartamenti.ind", "clienti.dat"}) {
        ASSERT_TRUE(fs::exists(dati(f))) << f;
        EXPECT_EQ(b.byte(dati(f)), "") << f;
    }
    // Each count lives in a box of its own form: Text45 on appartament counts streets, Text1 on
    // PROPRIETARI counts owners, Text23 counts apartments and Text22 on prenotazione counts
    // clients.
    EXPECT_EQ(box("appartament", "Text45"), "0");
    EXPECT_EQ(box("PROPRIETARI", "Text1"), "0");
    EXPECT_EQ(box("appartament", "Text23"), "0");
    EXPECT_EQ(box("prenotazione", "Text22"), "0");
    // A first start on an empty folder raises no message at all.
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

// Every register's loader, and a count read before its register, load no
// form: the counts are the program's state, which a form shows as it loads.
TEST_F(Registri, NoLoadOfARegisterLoadsAForm) {
    // One street is on disk, so any count read for streets must come out as 1.
    b.scrivi(dati("Vie.dat"), {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}})});
    app().run([&] {
        // Reading the street count inside the event loads the streets register first, so it gives
        // 1 for the single line written.
        EXPECT_EQ(app().conta(kContaVie), 1);
        // Reloads every register whose path the state holds, in one call.
        app().ricarica_registri(
            {app().s.percorso_vie, app().s.percorso_proprietari, app().s.percorso_appartamenti,
             app().s.percorso_clienti, app().s.percorso_fatture, app().s.percorso_prenotazioni,
             app().s.percorso_periodi, app().s.percorso_note, app().s.percorso_saldi,
             app().s.percorso_spese, app().s.percorso_contocorr, app().s.percorso_agenzia,
             app().s.percorso_banche});
    });
    // After all those loads, any loaded form other than zeltra and MENU fails the test, and its
    // name is reported.
    for (const plat::Form* f : app().forms())
        EXPECT_TRUE(!f->is_loaded() || f->name() == "zeltra" || f->name() == "MENU") << f->name();
    // Reading the box loads appartament only now, and the form shows the count already kept in
    // state.
    EXPECT_EQ(box("appartament", "Text45"), "1");
}

// A register is read once: again only when its file changed on disk (here in
// place, to the same size) or its table in memory.
TEST_F(Registri, ARegisterIsReadAgainOnlyWhenItsFileOrItsTableChanged) {
    const std::string vie = dati("Vie.dat");
    b.scrivi(vie, {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}})});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // older than a tenth of a second
    // Counts the platform's "load" calls on the streets file only; calls on other files are
    // ignored.
    int letture = 0;
    // The hook sees every file call with its name and path. Returning 0 lets the call go ahead;
    // the lock test below returns EIO to make a call fail.
    plat::set_file_call_hook([&](std::string_view call, const std::string& p) {
        if (call == "load" && p == vie) ++letture;
        return 0;
    });
    // Loads the streets in an event, then checks the running total of reads and the name of street
    // 1.
    const auto carica = [&](int volte, const char* nome) {
        app().run([&] { carica_vie(app()); });
        EXPECT_EQ(letture, volte);
        EXPECT_EQ(app().s.vie[1][vie::nome], nome);
    };
    // The first load reads the file once.
    carica(1, "VIA MARE");
    // Nothing has changed since, so the second load does not touch the file and the total stays 1.
    carica(1, "VIA MARE");
    app().s.vie[1][vie::nome] = "VIA MONTE";  // changed in memory, not saved
    // Only the table changed, yet the file is read again (total 2), and street 1 goes back to "VIA
    // MARE" from disk.
    carica(2, "VIA MARE");
    const auto bosco = test::riga_via({{vie::codice, "0002"}, {vie::nome, "VIA BOSCO"}});
    // The file now holds two lines and street 1 is renamed. The fourth load reads it (total 3) and
    // picks up "VIA LAGO".
    b.scrivi(vie, {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA LAGO"}}), bosco});
    carica(3, "VIA LAGO");
    // A line read again as it was, whose row changed in memory, is made again.
    app().s.vie[2][vie::nome] = "VIA MONTE";
    // Street 1 changes on disk while street 2's line stays as it was. Its row in memory differs
    // from that line, so the fifth read must rebuild it as "VIA BOSCO".
    b.scrivi(vie, {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA FIUME"}}), bosco});
    carica(4, "VIA FIUME");
    EXPECT_EQ(app().s.vie[2][vie::nome], "VIA BOSCO");
    // Clears the hook so that no later test's file calls reach this counter.
    plat::set_file_call_hook({});
}

// --- streets ------------------------------------------------------------------

TEST_F(Registri, NewStreetIsRecordCountPlusOneWithPaddedCode) {
    // Three streets with codes "0001" to "0003" give a count of 3.
    b.scrivi(dati("Vie.dat"),
             {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}),
              test::riga_via({{vie::codice, "0002"}, {vie::nome, "CORSO ITALIA"}}),
              test::riga_via({{vie::codice, "0003"}, {vie::nome, "PIAZZA DUOMO"}})});
    app().run([&] { carica_vie(app()); });
    // The loader puts the record count in the apartment card's street box.
    ASSERT_EQ(box("appartament", "Text45"), "3");

    // The apartment card raises the count and the index before saving.
    metti("appartament", "Text45", "4");
    // Text46 names the street row to write. Here it is the new fourth row, one past the three
    // loaded.
    metti("appartament", "Text46", "4");
    // The padding spaces are trimmed away when the street is written.
    metti("appartament", "Text2", "  VIA ROMA ");
    // The writer returns true once it has written the file.
    EXPECT_TRUE(esegui(registra_via));

    // The new street's code is the raised count padded to four digits: count 4 gives "0004". The
    // three earlier lines come back byte for byte.
    EXPECT_EQ(b.byte(dati("Vie.dat")),
              crlf({test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}),
                    test::riga_via({{vie::codice, "0002"}, {vie::nome, "CORSO ITALIA"}}),
                    test::riga_via({{vie::codice, "0003"}, {vie::nome, "PIAZZA DUOMO"}}),
                    test::riga_via({{vie::codice, "0004"}, {vie::nome, "VIA ROMA"}})}));
    EXPECT_EQ(box("appartament", "Text45"), "4");
    // Row 4 in memory holds the code, an empty second field and the trimmed name.
    EXPECT_EQ(app().s.vie[4], (RigaVia{"0004", "", "VIA ROMA"}));
}

TEST_F(Registri, StreetsLoaderSkipsLinesWithoutSeparatorAndRewriteDropsOnlyTheCancelledOne) {
    // The file mixes good lines, a line with no "*" and a line "0004**" whose fields after the
    // code are empty.
    b.scrivi(
        dati("Vie.dat"),
        {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}), "RIGA SENZA SEPARATORE",
         test::riga_via({{vie::codice, "0003"}, {vie::nome, "VIA LAGO"}}), "0004**"});
    app().run([&] { carica_vie(app()); });
    // The line without "*" holds no street but keeps its line number.
    EXPECT_EQ(box("appartament", "Text45"), "4");
    // The line with no separator leaves row 2 as an empty record.
    EXPECT_EQ(app().s.vie[2], (RigaVia{}));
    // The row after the skipped line still gets its own line number, 3.
    EXPECT_EQ(app().s.vie[3], (RigaVia{"0003", "", "VIA LAGO"}));

    // Street 3 deleted: it vanishes and street 4 moves up; every other line
    // stays as it stood.
    metti("appartament", "Text46", "3");
    metti("appartament", "Text2", "CANC");
    EXPECT_TRUE(esegui(registra_via));
    EXPECT_EQ(b.byte(dati("Vie.dat")),
              crlf({test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}),
                    "RIGA SENZA SEPARATORE", "0004**"}));
    // The count falls by one, from 4 to 3.
    EXPECT_EQ(box("appartament", "Text45"), "3");
}

// --- owners -------------------------------------------------------------------

class RegistroProprietari : public Registri {
protected:
    // Every owner test starts from three owners on disk, loaded in an event. Owner 1 has the
    // relation "PROVV" and owners 2 and 3 have "CONTR".
    void SetUp() override {
        Registri::SetUp();
        b.scrivi(dati("proprietari.IND"),
                 {test::riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                                           {proprietario::via, "VIA ROMA 1"},
                                           {proprietario::citta, "LECCE"},
                                           {proprietario::provincia, "LE"},
                                           {proprietario::cap, "73100"},
                                           {proprietario::telefono, "0832111"},
                                           {proprietario::codice, "0001"},
                                           {proprietario::codice_fiscale, "RSSMRA"},
                                           {proprietario::rapporto, "PROVV"},
                                           {proprietario::email, "r@x.it"}}),
                  test::riga_proprietario({{proprietario::nome, "BIANCHI ANNA"},
                                           {proprietario::via, "VIA MARE 2"},
                                           {proprietario::citta, "BARI"},
                                           {proprietario::provincia, "BA"},
                                           {proprietario::cap, "70100"},
                                           {proprietario::telefono, "080222"},
                                           {proprietario::codice, "0002"},
                                           {proprietario::codice_fiscale, "BNCNNA"},
                                           {proprietario::rapporto, "CONTR"},
                                           {proprietario::email, "b@x.it"}}),
                  test::riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                           {proprietario::via, "VIA LAGO 3"},
                                           {proprietario::citta, "OTRANTO"},
                                           {proprietario::provincia, "LE"},
                                           {proprietario::cap, "73028"},
                                           {proprietario::telefono, "0836333"},
                                           {proprietario::codice, "0003"},
                                           {proprietario::codice_fiscale, "VRDLCU"},
                                           {proprietario::rapporto, "CONTR"},
                                           {proprietario::email, "v@x.it"}})});
        // Loading inside an event sets the owners' count box Text1 to 3.
        app().run([&] { carica_proprietari(app()); });
    }
    // Text8 holds the record number to show, and vedi_proprietario copies that record into the
    // owner card's boxes and options.
    void mostra(int k) {
        metti("PROPRIETARI", "Text8", std::to_string(k));
        app().run([&] { vedi_proprietario(app()); });
    }
};

TEST_F(RegistroProprietari, ShowPutsEachFieldInItsBox) {
    // The loader's count of the three owners is checked before anything is shown.
    ASSERT_EQ(box("PROPRIETARI", "Text1"), "3");
    mostra(2);
    EXPECT_EQ(box("PROPRIETARI", "Text2"), "BIANCHI ANNA");
    EXPECT_EQ(box("PROPRIETARI", "Text3"), "VIA MARE 2");
    EXPECT_EQ(box("PROPRIETARI", "Text4"), "BARI");
    EXPECT_EQ(box("PROPRIETARI", "Text10"), "BA");
    EXPECT_EQ(box("PROPRIETARI", "Text9"), "70100");
    EXPECT_EQ(box("PROPRIETARI", "Text6"), "080222");
    EXPECT_EQ(box("PROPRIETARI", "Text7"), "0002");
    EXPECT_EQ(box("PROPRIETARI", "Text5"), "BNCNNA");
    EXPECT_EQ(box("PROPRIETARI", "Text11"), "b@x.it");
    // Owner 2's relation "CONTR" ticks Option2 and leaves Option1 clear.
    EXPECT_EQ(app().campo("PROPRIETARI", "Option1").value(), 0);
    EXPECT_EQ(app().campo("PROPRIETARI", "Option2").value(), 1);

    mostra(1);
    // Owner 1's relation "PROVV" ticks Option1 instead.
    EXPECT_EQ(app().campo("PROPRIETARI", "Option1").value(), 1);
    EXPECT_EQ(app().campo("PROPRIETARI", "Option2").value(), 0);

    // Position 0 (and anything outside the table) is the empty record.
    mostra(0);
    EXPECT_EQ(box("PROPRIETARI", "Text2"), "");
    EXPECT_EQ(app().campo("PROPRIETARI", "Option1").value(), 0);
    EXPECT_EQ(app().campo("PROPRIETARI", "Option2").value(), 0);
    // A number far past the table's end also shows the empty record, with no failure.
    mostra(5000);
    EXPECT_EQ(box("PROPRIETARI", "Text2"), "");
}

TEST_F(RegistroProprietari, DeletingOwnerTwoMovesOwnerThreeUp) {
    // Owner 2 is shown first, so the writer's record number points at it.
    mostra(2);
    // "CANC" as the name asks the writer to delete the record shown.
    metti("PROPRIETARI", "Text2", "CANC");
    EXPECT_TRUE(esegui(registra_proprietari));
    // The file keeps owners 1 and 3 only, with owner 3's line unchanged.
    EXPECT_EQ(b.byte(dati("proprietari.IND")),
              crlf({test::riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                                             {proprietario::via, "VIA ROMA 1"},
                                             {proprietario::citta, "LECCE"},
                                             {proprietario::provincia, "LE"},
                                             {proprietario::cap, "73100"},
                                             {proprietario::telefono, "0832111"},
                                             {proprietario::codice, "0001"},
                                             {proprietario::codice_fiscale, "RSSMRA"},
                                             {proprietario::rapporto, "PROVV"},
                                             {proprietario::email, "r@x.it"}}),
                    test::riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                             {proprietario::via, "VIA LAGO 3"},
                                             {proprietario::citta, "OTRANTO"},
                                             {proprietario::provincia, "LE"},
                                             {proprietario::cap, "73028"},
                                             {proprietario::telefono, "0836333"},
                                             {proprietario::codice, "0003"},
                                             {proprietario::codice_fiscale, "VRDLCU"},
                                             {proprietario::rapporto, "CONTR"},
                                             {proprietario::email, "v@x.it"}})}));
    // The count drops to 2, and row 2 in memory now holds the owner that moved up.
    EXPECT_EQ(box("PROPRIETARI", "Text1"), "2");
    EXPECT_EQ(app().s.proprietari[2][proprietario::nome], "VERDI LUCA");
}

TEST_F(RegistroProprietari, EmptyNameIsDroppedAtTheRewrite) {
    mostra(1);
    // An empty name marks the record to be left out when the file is rewritten.
    metti("PROPRIETARI", "Text2", "");
    EXPECT_TRUE(esegui(registra_proprietari));
    const Righe righe = b.leggi(dati("proprietari.IND"));
    ASSERT_EQ(righe.size(), 2u);
    // The name is the line's first field, so BIANCHI ANNA's line now comes first in the file.
    EXPECT_EQ(righe[0].substr(0, 12), "BIANCHI ANNA");
    EXPECT_EQ(box("PROPRIETARI", "Text1"), "2");
}

TEST_F(RegistroProprietari, RelationFollowsTheOptionsOrStaysWhenNoneIsTicked) {
    // Neither option ticked: owner 1 keeps "PROVV".
    mostra(1);
    // Both options are cleared before the save, so the writer has no tick to read a relation from.
    app().campo("PROPRIETARI", "Option1").set_value(0);
    app().campo("PROPRIETARI", "Option2").set_value(0);
    // A new phone number makes the rewritten line differ, so the test can see the record was
    // written.
    metti("PROPRIETARI", "Text6", "0832999");
    EXPECT_TRUE(esegui(registra_proprietari));
    // The relation stays at owner 1's stored "PROVV", because no option said otherwise.
    EXPECT_EQ(b.leggi(dati("proprietari.IND"))[0],
              test::riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                                       {proprietario::via, "VIA ROMA 1"},
                                       {proprietario::citta, "LECCE"},
                                       {proprietario::provincia, "LE"},
                                       {proprietario::cap, "73100"},
                                       {proprietario::telefono, "0832999"},
                                       {proprietario::codice, "0001"},
                                       {proprietario::codice_fiscale, "RSSMRA"},
                                       {proprietario::rapporto, "PROVV"},
                                       {proprietario::email, "r@x.it"}}));

    // Showing owner 1 again refills the card from the saved record before Option2 is ticked.
    mostra(1);
    app().campo("PROPRIETARI", "Option2").set_value(1);
    EXPECT_TRUE(esegui(registra_proprietari));
    // With Option2 ticked, the written relation is "CONTR".
    EXPECT_EQ(app().s.proprietari[1][proprietario::rapporto], "CONTR");
}

// A line written before the e-mail was a field loads with no e-mail, and a
// save of another owner gives it back as it stood.
TEST_F(RegistroProprietari, AnOlderLineLoadsAndIsGivenBackAsItStood) {
    // Builds a line in the format that has no e-mail field.
    const std::string vecchia = test::riga_proprietario_precedente(
        {{proprietario::nome, "NERI PIA"}, {proprietario::codice, "0004"}});
    Righe righe = b.leggi(dati("proprietari.IND"));
    righe.push_back(vecchia);
    b.scrivi(dati("proprietari.IND"), righe);
    app().run([&] { carica_proprietari(app()); });
    // Owner 1 is shown first, so the e-mail box holds a value that showing owner 4 must clear.
    mostra(1);
    mostra(4);
    EXPECT_EQ(box("PROPRIETARI", "Text2"), "NERI PIA");
    // The older line has no e-mail, so the box must come out empty rather than keep owner 1's
    // value.
    EXPECT_EQ(box("PROPRIETARI", "Text11"), "") << "owner 1's e-mail stayed";
    mostra(1);
    metti("PROPRIETARI", "Text6", "0832999");
    // Saving owner 1 rewrites the whole file, so the older line goes through the writer too.
    EXPECT_TRUE(esegui(registra_proprietari));
    // The fourth line, the older one, comes back byte for byte.
    EXPECT_EQ(b.leggi(dati("proprietari.IND"))[3], vecchia);
}

TEST_F(RegistroProprietari, NewOwnerWithNoOptionHasNoRelationEvenAfterADeletion) {
    // Owner 3 ("CONTR") deleted: the table row 3 must not lend its relation
    // to the next new owner saved at that index.
    mostra(3);
    metti("PROPRIETARI", "Text2", "CANC");
    ASSERT_TRUE(esegui(registra_proprietari));
    // After the deletion the count is 2, and table row 3 may still hold the deleted owner's
    // values.
    ASSERT_EQ(box("PROPRIETARI", "Text1"), "2");

    // Showing record 0 empties the card and clears both options.
    mostra(0);
    // The count is raised to 3 and record 3 is chosen, so the new owner is saved at the row the
    // deleted owner held.
    metti("PROPRIETARI", "Text1", "3");
    metti("PROPRIETARI", "Text8", "3");
    metti("PROPRIETARI", "Text2", "NERI PIA");
    metti("PROPRIETARI", "Text7", "0004");
    EXPECT_TRUE(esegui(registra_proprietari));
    // The line holds only the name and code typed in, and its relation field stays empty.
    EXPECT_EQ(b.leggi(dati("proprietari.IND"))[2],
              test::riga_proprietario(
                  {{proprietario::nome, "NERI PIA"}, {proprietario::codice, "0004"}}));
    EXPECT_EQ(box("PROPRIETARI", "Text1"), "3");
}

TEST_F(RegistroProprietari, OwnersFileLongerThanTheTableLoadsEveryOwnerWithoutAWord) {
    Righe righe;
    // 201 owners, each a short name followed by empty fields.
    for (int i = 1; i <= 201; ++i) righe.push_back("P" + std::to_string(i) + "*********");
    b.scrivi(dati("proprietari.IND"), righe);
    // Drains any earlier messages, so the check below sees only what the loads raise.
    b.nuovi_messaggi();
    app().run([&] { carica_proprietari(app()); });
    // A second load of the same file must also pass without a word.
    app().run([&] { carica_proprietari(app()); });
    EXPECT_EQ(box("PROPRIETARI", "Text1"), "201");
    EXPECT_EQ(app().s.proprietari[201][proprietario::nome], "P201");
    // Neither load shows a message or ends the program, and every owner is counted and kept.
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    EXPECT_FALSE(app().ended());
}

// --- the registers kept in one table of their fields ------------------------------

template <class Riga>
struct RegistroATabella {
    // Each entry ties a field index to a box, and for an option also to the value that option
    // stands for.
    TabellaCampi campi;
    // Builds a record's line from its fields. It is held by reference.
    const Formato<Riga>& formato;
    // Pointer to the Stato member that holds this register's file path, read as app.s.*percorso.
    std::string Stato::*percorso;
    // Loads the register's file into the app's table.
    void (*carica)(App&);
    // Record k into the form's boxes; the form's boxes written as record k.
    void (*vedi)(App&, long k);
    bool (*registra)(App&, long k);
    // The record shown and written; the records before it hold the same line.
    long record = 1;
};

// Every field of a record set apart ("V0", "V1" ...; a field shown by options
// holds the first option's value): the viewer puts each in the box the table
// gives it, and the writer puts each box back at its field's place.
template <class Riga>
void controlla_tabella(test::Banco& b, const RegistroATabella<Riga>& g) {
    App& app = b.app();
    // prima is the record as written to disk, and dopo is the record the writer is expected to
    // write back.
    Riga prima{}, dopo{};
    // Every field starts as "V" and its index in both records, so field 3 is "V3". A field that no
    // box shows must come back unchanged.
    for (std::size_t i = 0; i < prima.size(); ++i) prima[i] = dopo[i] = "V" + std::to_string(i);
    // Marks the fields already met through one of their options.
    std::vector<bool> opzione_vista(prima.size());
    for (const CampoInCasella& c : g.campi) {
        // A text box's field is changed afterwards to "W" and its index, so field 5 becomes "W5".
        // Its box must carry the change to the file.
        if (!c.opzione()) {
            dopo[c.campo] = "W" + std::to_string(c.campo);
            continue;
        }
        // The first option of a field sets the stored value. With options "PROVV" then "CONTR",
        // prima holds "PROVV".
        if (!opzione_vista[c.campo]) prima[c.campo] = std::string(c.valore);
        opzione_vista[c.campo] = true;
        // After the loop, dopo holds the value of each field's last option, so the writer has to
        // turn a tick back into that value.
        dopo[c.campo] = std::string(c.valore);  // the last option, ticked
    }
    std::string riga;
    g.formato.scrivi(riga, prima);
    // g.record copies of the same line. For banks, record 2 means two lines, with the first
    // standing for the agency's record.
    Righe righe(static_cast<std::size_t>(g.record), riga);
    b.scrivi(app.s.*g.percorso, righe);
    // The register is loaded and the chosen record shown, each in its own event.
    app.run([&] { g.carica(app); });
    app.run([&] { g.vedi(app, g.record); });
    for (const CampoInCasella& c : g.campi) {
        // An option must be ticked exactly when its value is the field's stored value.
        if (c.opzione())
            EXPECT_EQ(app.campo(c.casella).value(), prima[c.campo] == c.valore ? 1 : 0)
                << c.casella.controllo;
        else
            EXPECT_EQ(app.testo(c.casella), prima[c.campo]) << c.casella.controllo;
    }
    // Text boxes take the new values. Only the option whose value is the field's new value is
    // ticked, which is the last option of each field.
    for (const CampoInCasella& c : g.campi) {
        if (!c.opzione()) app.imposta(c.casella, dopo[c.campo]);
        else
            app.campo(c.casella).set_value(dopo[c.campo] == c.valore ? 1 : 0);
    }
    bool scritto = false;
    // The writer runs on the same record number the viewer showed.
    app.run([&] { scritto = g.registra(app, g.record); });
    EXPECT_TRUE(scritto);
    // Only the last line should change, rebuilt from dopo. The copies before it must stay exactly
    // as written.
    righe.back().clear();
    g.formato.scrivi(righe.back(), dopo);
    EXPECT_EQ(b.leggi(app.s.*g.percorso), righe);
}

TEST_F(Registri, EachRegisterShowsAndWritesItsFieldsAsItsTableSays) {
    controlla_tabella(
        b, RegistroATabella<RigaProprietario>{kCampiProprietari, kFormatoProprietari,
                                              &Stato::percorso_proprietari, carica_proprietari,
                                              [](App& a, long k) {
                                                  // The owners' viewer and writer take the record
                                                  // number from a box rather than an argument, so k is
                                                  // put there first.
                                                  a.imposta(kPropRecord, std::to_string(k));
                                                  vedi_proprietario(a);
                                              },
                                              [](App& a, long k) {
                                                  a.imposta(kPropRecord, std::to_string(k));
                                                  return registra_proprietari(a);
                                              }});
    controlla_tabella(b, RegistroATabella<RigaCliente>{
                             kCampiClienti, kFormatoClienti, &Stato::percorso_clienti,
                             carica_clienti, vedi_cliente, [](App& a, long k) {
                                 // The clients' writer takes its record from values read out of
                                 // the boxes for record k.
                                 return registra_cliente(a, k, cliente_dalle_caselle(a, k));
                             }});
    // Record 1 is the agency's: an owner's bank is record 2.
    controlla_tabella(
        b, RegistroATabella<RigaBanca>{kCampiBanche, kFormatoBanche, &Stato::percorso_banche,
                                       carica_banche, vedi_banca,
                                       [](App& a, long k) {
                                           // The banks' writer runs with this operation set in
                                           // state, and with its record number placed in its box.
                                           a.s.operazione = "coordbanca";
                                           a.imposta(kBancaRecord, std::to_string(k));
                                           return registra_banche(a);
                                       },
                                       2});
}

// A loader reads its file to the end, past the records its table was made
// for: here a pipe, whose writer closes it only after the last line.
TEST_F(Registri, LoadersReadTheirFileToTheEnd) {
    box("prenotazione", "Text22");  // the count store's form, loaded before
    // The clients file is replaced by a named pipe, and mkfifo returns 0 when it creates one.
    const std::string tubo = dati("clienti.dat");
    fs::remove(tubo);
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    // Opening a pipe to write waits until the loader opens it to read. The writer then sends 2001
    // lines of code, "*" and name.
    std::thread scrittore([&] {
        std::ofstream out(tubo, std::ios::binary);
        for (int i = 1; i <= 2001; ++i) out << i << "*CLIENTE " << i << "\r\n";
    });
    // The loader sees the end of the file only when the thread's stream closes, after its last
    // line.
    app().run([&] { carica_clienti(app()); });
    // Joining after the load is done makes sure the writer has finished before any check runs.
    scrittore.join();
    EXPECT_EQ(box("prenotazione", "Text22"), "2001");
    // The code comes first and the name after the separator, so client 2001's name is "CLIENTE
    // 2001".
    EXPECT_EQ(app().s.clienti[2001][cliente::nome], "CLIENTE 2001");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

// --- the data-folder check -------------------------------------------------------

TEST_F(Registri, MissingDataFolderShowsTheWarningAndEndsWithoutCreatingAnything) {
    // A folder inside the data folder that does not exist.
    const std::string assente = b.cartella_dati() + "non_esiste/";
    // MENU's Text1 holds the data folder path that the loaders build their file paths from.
    metti("MENU", "Text1", assente);
    bool dopo = false;
    // dopo is set only if the loader returns to this event. It stays false, so the program ends
    // inside the loader.
    app().run([&] {
        carica_proprietari(app());
        dopo = true;
    });
    EXPECT_FALSE(dopo);
    EXPECT_TRUE(app().ended());
    // Exactly one message, with this text, this title and only an Ok button. The answer is
    // recorded in state.
    ASSERT_EQ(b.messaggi().shown().size(), 1u);
    const auto& m = b.messaggi().shown()[0];
    EXPECT_EQ(m.text,
              "ATTENZIONE IL PERCORSO DEI DATI NON VALIDO\r"
              "         IDENTIFICA IL PERCORSO DEI DATI  \r"
              "              -IL PROGRAMMA SARA' CHIUSO- ");
    EXPECT_EQ(m.title, "AVVISO ERRORE");
    EXPECT_EQ(m.buttons, plat::Buttons::Ok);
    EXPECT_EQ(app().s.risposta, plat::Answer::Ok);
    // The missing folder is not created.
    EXPECT_FALSE(fs::exists(assente));
    // Only the lock file of the folder used before.
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(b.cartella_dati()))
        nomi.push_back(e.path().filename());
    EXPECT_EQ(nomi, std::vector<std::string>{"IN_USO.LCK"});
}

// Two programs on one data folder would each rewrite the registers from
// their own tables and lose the other's records: the second is told who
// holds the folder and ends before writing anything.
TEST_F(Registri, OneProgramAtATimeOnADataFolder) {
    // The first program's clients file. Its bytes are saved to prove that the second program
    // leaves it alone.
    b.scrivi(dati("clienti.dat"),
             {test::riga_cliente({{cliente::codice, "0001"}, {cliente::nome, "ROSSI"}})});
    const std::string clienti = b.byte(dati("clienti.dat"));

    // A second bench is a second program with its own App and its own messages.
    test::Banco secondo;
    secondo.prepara_dati();
    App& altro = secondo.app();
    bool dopo = false;
    // The second program points its data folder at the first program's folder and tries to load
    // owners there.
    altro.run([&] {
        altro.imposta("MENU", "Text1", b.cartella_dati());
        carica_proprietari(altro);
        dopo = true;
    });
    EXPECT_FALSE(dopo);
    EXPECT_TRUE(altro.ended());
    ASSERT_EQ(secondo.messaggi().shown().size(), 1u);
    const std::string testo = secondo.messaggi().shown()[0].text;
    // The message names the folder, the user and computer holding it, and the fact that the
    // program will close.
    for (const std::string& parte :
         std::vector<std::string>{b.cartella_dati(), "ALTRO PROGRAMMA", "UTENTE: mario",
                                  "COMPUTER: " + plat::host_name(), "SARA' CHIUSO"})
        EXPECT_NE(testo.find(parte), std::string::npos) << parte << " in " << testo;
    EXPECT_EQ(b.byte(dati("clienti.dat")), clienti);
    // No owners file is created in the held folder.
    EXPECT_FALSE(fs::exists(dati("proprietari.IND")));

    // The first program moves to another folder: this one is free again.
    const std::string altra = b.cartella_dati() + "altra/";
    fs::create_directories(altra);
    metti("MENU", "Text1", altra);
    // The first program moves to another folder, which gives up the lock on the old one.
    app().run([&] { imposta_percorsi_dati(app()); });
    test::Banco terzo;
    terzo.prepara_dati();
    terzo.app().run([&] {
        terzo.app().imposta("MENU", "Text1", b.cartella_dati());
        imposta_percorsi_dati(terzo.app());
    });
    // A third program now takes the old folder with no message and keeps running.
    EXPECT_FALSE(terzo.app().ended());
    EXPECT_TRUE(terzo.messaggi().shown().empty());
    // A program that ends frees its folder.
    auto prende = [&](test::Banco& banco, const std::string& cartella) {
        banco.prepara_dati();
        banco.app().run([&] {
            banco.app().imposta("MENU", "Text1", cartella);
            imposta_percorsi_dati(banco.app());
        });
        return !banco.app().ended();
    };
    const std::string breve = b.cartella_dati() + "breve/";
    fs::create_directories(breve);
    {
        // The fourth program takes breve.
        test::Banco quarto;
        ASSERT_TRUE(prende(quarto, breve));
        test::Banco quinto;
        // While the fourth program lives, a fifth is refused the same folder.
        EXPECT_FALSE(prende(quinto, breve));
    }
    test::Banco sesto;
    // Both benches were destroyed at the end of the block, so breve is free again for a sixth.
    EXPECT_TRUE(prende(sesto, breve));
}

// Two programs on one program folder (two windows of one user, each on its
// own data folder) would each rewrite the agency settings and the bank
// coordinates from their own tables, dropping the other's new bank records:
// the second is told who holds the folder and ends before reading them. A
// program whose data folder is its program folder holds it once.
TEST_F(Registri, OneProgramAtATimeOnAProgramFolder) {
    const std::string programma = b.cartella_programma();
    // The banks file in the program folder holds the agency's record 1 and an owner's bank as
    // record 2.
    b.scrivi(programma + "BANCHE.IND",
             {"AGENZIA,BANCA,1,,IT00,,0000", "ROSSI,BANCA,2,,IT01,,0001"});
    const std::vector<std::string> files = {"BANCHE.IND", "AGENZIA.IND", "cartella.txt"};
    std::vector<std::string> prima;
    // Records the bytes of each program-folder file, to prove the refused program changes none of
    // them.
    for (const std::string& f : files) prima.push_back(b.byte(programma + f));

    // This bench is not given a data folder. It only tries to take the program folder the first
    // program already holds.
    test::Banco secondo;
    App& altro = secondo.app();
    bool dopo = false;
    altro.run([&] {
        // zeltra's Text17 holds the program folder path.
        altro.imposta("zeltra", "Text17", programma);
        imposta_percorsi_programma(altro);
        carica_banche(altro);
        dopo = true;
    });
    EXPECT_FALSE(dopo);
    EXPECT_TRUE(altro.ended());
    ASSERT_EQ(secondo.messaggi().shown().size(), 1u);
    const std::string testo = secondo.messaggi().shown()[0].text;
    for (const std::string& parte :
         std::vector<std::string>{programma, "ALTRO PROGRAMMA", "UTENTE: mario",
                                  "COMPUTER: " + plat::host_name(), "SARA' CHIUSO"})
        EXPECT_NE(testo.find(parte), std::string::npos) << parte << " in " << testo;
    // None of the program folder's files has changed.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(b.byte(programma + files[i]), prima[i]) << files[i];

    // The first program points its data folder at its own program folder. It already holds that
    // folder, so it is neither refused nor ended.
    metti("MENU", "Text1", programma);
    app().run([&] { imposta_percorsi_dati(app()); });
    EXPECT_FALSE(app().ended());
    EXPECT_TRUE(b.messaggi().shown().empty());
}

// A program folder whose lock file cannot be opened (a disk error, a file
// of another user) might be another program's at the same time: the start
// says so and ends before reading the agency's files, as for a data folder.
TEST_F(Registri, AFolderWhoseLockCannotBeOpenedIsToldAndTheProgramEnds) {
    // The same check runs once for a program folder and once for a data folder.
    for (const bool programma : {true, false}) {
        test::Banco banco;
        banco.prepara_dati();
        App& a = banco.app();
        // A folder the program has not taken yet.
        const std::string cartella = banco.cartella_dati() + (programma ? "agenzia/" : "dati/");
        fs::create_directories(cartella);
        // Every call on this folder's lock file fails with EIO, and calls on any other path go
        // ahead.
        plat::set_file_call_hook([&](std::string_view, const std::string& percorso) {
            return percorso == cartella + "IN_USO.LCK" ? EIO : 0;
        });
        bool dopo = false;
        a.run([&] {
            if (programma) {
                a.imposta("zeltra", "Text17", cartella);
                imposta_percorsi_programma(a);
            } else {
                a.imposta("MENU", "Text1", cartella);
                imposta_percorsi_dati(a);
            }
            dopo = true;
        });
        // The hook is cleared before the assertions, so an ASSERT that stops the test early cannot
        // leave it set for later tests.
        plat::set_file_call_hook({});
        EXPECT_FALSE(dopo) << cartella;
        EXPECT_TRUE(a.ended());
        ASSERT_EQ(banco.messaggi().shown().size(), 1u);
        const std::string testo = banco.messaggi().shown()[0].text;
        // The message names the lock file that could not be opened, by its full path.
        EXPECT_NE(testo.find("IMPOSSIBILE APRIRE IL FILE " + cartella + "IN_USO.LCK"),
                  std::string::npos)
            << testo;
        EXPECT_NE(testo.find("SARA' CHIUSO"), std::string::npos) << testo;
    }
}

TEST_F(Registri, EmptyDataFolderCreatesNoOwnersFileInTheWorkingFolder) {
    const fs::path prima = fs::current_path();
    const fs::path qui = fs::path(b.cartella_dati()) / "lavoro";
    fs::create_directories(qui);
    // The working folder is an empty one, so a file made from a relative path would land there.
    fs::current_path(qui);
    // The data folder path is empty.
    metti("MENU", "Text1", "");
    app().run([&] { carica_proprietari(app()); });
    // The working folder is restored before the checks, so a failed check cannot leave the process
    // elsewhere.
    fs::current_path(prima);
    EXPECT_TRUE(app().ended());
    // Nothing is created in the working folder, and the program ends with an error warning.
    EXPECT_TRUE(fs::is_empty(qui));
    ASSERT_EQ(b.messaggi().shown().size(), 1u);
    EXPECT_EQ(b.messaggi().shown()[0].title, "AVVISO ERRORE");
}

TEST_F(Registri, OwnersLoadRebuildsTheDataPathsFromTheMenu) {
    const std::string altra = b.cartella_dati() + "altra/";
    fs::create_directories(altra);
    metti("MENU", "Text1", altra);
    // Loading owners rebuilds every data path from MENU's Text1, not just the owners' path.
    app().run([&] { carica_proprietari(app()); });
    EXPECT_FALSE(app().ended());
    // The clients' path follows the new folder, although only owners were loaded.
    EXPECT_EQ(app().s.percorso_clienti, altra + "clienti.dat");
    EXPECT_TRUE(fs::exists(altra + "proprietari.IND"));
}

// --- apartments -------------------------------------------------------------------

class RegistroAppartamenti : public Registri {
protected:
    void SetUp() override {
        Registri::SetUp();
        // Streets 2 and 3 have the same name once trimmed. Street 2's code is the unpadded "7".
        b.scrivi(dati("Vie.dat"),
                 {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}}),
                  test::riga_via({{vie::codice, "7"}, {vie::nome, "VIA ROMA"}}),
                  test::riga_via({{vie::codice, "0003"}, {vie::nome, "VIA ROMA "}})});
        // One apartment is already on disk, so a new one goes in as record 2.
        b.scrivi(dati("appartamenti.ind"),
                 {test::riga_appartamento({{appartamento::codice_proprietario, "0001"},
                                           {appartamento::codice_via, "0001"},
                                           {appartamento::civico, "12"},
                                           {appartamento::tipo, "MON"},
                                           {appartamento::soggiorno, "SI"},
                                           {appartamento::bagni, "1"},
                                           {appartamento::giardino, "NO"},
                                           {appartamento::piano, "1"},
                                           {appartamento::posti_letto, "2"},
                                           {appartamento::periodicita, "ESTIVO"},
                                           {appartamento::note, "VISTA MARE"},
                                           {appartamento::codice, "0010"}})});
        app().run([&] {
            carica_vie(app());
            carica_appartamenti(app());
        });
    }
    void nuovo(const std::string& via) {
        // Text27 holds the apartment record number, and the other boxes hold its fields. The
        // period is picked from Combo2.
        metti("appartament", "Text27", "2");
        metti("appartament", "Text1", "0002");
        metti("appartament", "Text2", via);
        metti("appartament", "Text3", "5");
        metti("appartament", "Text4", "SI");
        metti("appartament", "Text5", "2");
        metti("appartament", "Text6", "SI");
        metti("appartament", "Text7", "T");
        metti("appartament", "Text8", "4");
        metti("appartament", "Text9", "");
        metti("appartament", "Text44", "0020");
        app().imposta("appartament", "Combo2", "ANNUALE");
    }
};

TEST_F(RegistroAppartamenti, StreetCodeIsTheFirstMatchPaddedToThreeAndTypeFromTheOptions) {
    nuovo(" VIA ROMA");
    // Option3 sets the apartment type to "TRI".
    app().campo("appartament", "Option3").set_value(1);
    EXPECT_TRUE(esegui(registra_appartamento));
    // Streets 2 and 3 share the trimmed name: the first wins; its code "7"
    // is padded to three characters.
    EXPECT_EQ(b.byte(dati("appartamenti.ind")),
              crlf({test::riga_appartamento({{appartamento::codice_proprietario, "0001"},
                                             {appartamento::codice_via, "0001"},
                                             {appartamento::civico, "12"},
                                             {appartamento::tipo, "MON"},
                                             {appartamento::soggiorno, "SI"},
                                             {appartamento::bagni, "1"},
                                             {appartamento::giardino, "NO"},
                                             {appartamento::piano, "1"},
                                             {appartamento::posti_letto, "2"},
                                             {appartamento::periodicita, "ESTIVO"},
                                             {appartamento::note, "VISTA MARE"},
                                             {appartamento::codice, "0010"}}),
                    test::riga_appartamento({{appartamento::codice_proprietario, "0002"},
                                             {appartamento::codice_via, "007"},
                                             {appartamento::civico, "5"},
                                             {appartamento::tipo, "TRI"},
                                             {appartamento::soggiorno, "SI"},
                                             {appartamento::bagni, "2"},
                                             {appartamento::giardino, "SI"},
                                             {appartamento::piano, "T"},
                                             {appartamento::posti_letto, "4"},
                                             {appartamento::periodicita, "ANNUALE"},
                                             {appartamento::codice, "0020"}})}));
    // The card reports "OK" after a save, and the apartment count rises to 2.
    EXPECT_EQ(box("appartament", "Text25"), "OK");
    EXPECT_EQ(box("appartament", "Text23"), "2");
}

// A street the register lacks is refused: stored as "000" it would name no
// street on any list or receipt.
TEST_F(RegistroAppartamenti, UnknownStreetIsRefusedAndNoOptionGivesNoType) {
    nuovo("VIA CHE NON C'E'");
    // All type options are cleared, so the apartment will have no type.
    for (const char* o : {"Option1", "Option2", "Option3", "Option4"})
        app().campo("appartament", o).set_value(0);
    // The file's bytes are kept to show that a refused save leaves it unchanged.
    const std::string prima = b.byte(dati("appartamenti.ind"));
    // A street name that matches no street is refused before anything is written.
    EXPECT_FALSE(esegui(registra_appartamento));
    EXPECT_EQ(b.byte(dati("appartamenti.ind")), prima);
    // With a known street the same card saves, and its line has an empty type field.
    metti("appartament", "Text2", "VIA ROMA");
    EXPECT_TRUE(esegui(registra_appartamento));
    EXPECT_EQ(b.leggi(dati("appartamenti.ind"))[1],
              test::riga_appartamento({{appartamento::codice_proprietario, "0002"},
                                       {appartamento::codice_via, "007"},
                                       {appartamento::civico, "5"},
                                       {appartamento::soggiorno, "SI"},
                                       {appartamento::bagni, "2"},
                                       {appartamento::giardino, "SI"},
                                       {appartamento::piano, "T"},
                                       {appartamento::posti_letto, "4"},
                                       {appartamento::periodicita, "ANNUALE"},
                                       {appartamento::codice, "0020"}}));
    EXPECT_EQ(app().s.appartamenti[2][appartamento::tipo], "");
}

TEST_F(RegistroAppartamenti, ShortLineLoadsWhatItHas) {
    // A line with only three fields stands in for a whole apartment line.
    b.scrivi(dati("appartamenti.ind"), {test::riga_nota({{nota::testo, "0001"},
                                                         {nota::prenotazione, "0001"},
                                                         {nota::appartamento, "12"}})});
    app().run([&] { carica_appartamenti(app()); });
    EXPECT_EQ(box("appartament", "Text23"), "1");
    // The fields the short line holds land in their places, and the fields it lacks, such as the
    // code, stay empty.
    EXPECT_EQ(app().s.appartamenti[1][appartamento::civico], "12");
    EXPECT_EQ(app().s.appartamenti[1][appartamento::codice], "");
}

// --- clients ---------------------------------------------------------------------

class RegistroClienti : public Registri {
protected:
    void SetUp() override {
        Registri::SetUp();
        box("prenotazione", "Text22");  // the booking page, loaded before its clients are read
        // Three clients, and only the first has an e-mail.
        b.scrivi(dati("clienti.dat"),
                 {test::riga_cliente({{cliente::codice, "0001"},
                                      {cliente::nome, "ROSSI MARIO"},
                                      {cliente::via, "VIA ROMA 1"},
                                      {cliente::cap, "73100"},
                                      {cliente::citta, "LECCE"},
                                      {cliente::telefono, "0832"},
                                      {cliente::provincia, "LE"},
                                      {cliente::codice_fiscale, "RSSMRA80A01E506X"},
                                      {cliente::email, "r@x.it"}}),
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
                                      {cliente::via, "VIA LAGO 3"},
                                      {cliente::cap, "73028"},
                                      {cliente::citta, "OTRANTO"},
                                      {cliente::telefono, "0836"},
                                      {cliente::provincia, "LE"},
                                      {cliente::codice_fiscale, "VRDLCU80A01G188X"}})});
        // The clients are loaded after the booking form, so its count box shows 3.
        app().run([&] { carica_clienti(app()); });
    }
    // Fills the booking card's client boxes for record k: Text24 holds the record number and
    // Text25 the code.
    void cliente(int k, const std::string& nome) {
        metti("prenotazione", "Text24", std::to_string(k));
        metti("prenotazione", "Text25", "0004");
        metti("prenotazione", "Text8", nome);
        metti("prenotazione", "Text10", "VIA NUOVA 9");
        metti("prenotazione", "Text11", "73040");
        metti("prenotazione", "Text12", "CASTRO");
        metti("prenotazione", "Text13", "0836444");
        metti("prenotazione", "Text14", "LE");
        metti("prenotazione", "Text9", "NRENPA80A41C336X");
        metti("prenotazione", "Text30", "n@x.it");
    }
};

TEST_F(RegistroClienti, NewClientGoesAfterTheLastWithPostalCodeBeforeTownAndTicksTheForm) {
    ASSERT_EQ(box("prenotazione", "Text22"), "3");
    // Check1 is cleared so the test can see the writer tick it.
    app().campo("prenotazione", "Check1").set_value(0);
    cliente(4, "NERI PIA");
    EXPECT_TRUE(esegui(test::registra_cliente_del_blocco));
    const Righe righe = b.leggi(dati("clienti.dat"));
    ASSERT_EQ(righe.size(), 4u);
    // The new client is the fourth line, with the postal code written before the town.
    EXPECT_EQ(righe[3], test::riga_cliente({{cliente::codice, "0004"},
                                            {cliente::nome, "NERI PIA"},
                                            {cliente::via, "VIA NUOVA 9"},
                                            {cliente::cap, "73040"},
                                            {cliente::citta, "CASTRO"},
                                            {cliente::telefono, "0836444"},
                                            {cliente::provincia, "LE"},
                                            {cliente::codice_fiscale, "NRENPA80A41C336X"},
                                            {cliente::email, "n@x.it"}}));
    EXPECT_EQ(box("prenotazione", "Text22"), "4");
    // A successful save ticks the booking form's Check1.
    EXPECT_EQ(app().campo("prenotazione", "Check1").value(), 1);
    EXPECT_EQ(app().s.clienti[4][cliente::cap], "73040");
    EXPECT_EQ(app().s.clienti[4][cliente::citta], "CASTRO");
}

TEST_F(RegistroClienti, CancAndEmptyNamesAreDroppedAndLaterClientsMoveUp) {
    // Client 1's name is emptied only in memory, which is enough to leave it out of the rewrite.
    app().s.clienti[1][cliente::nome] = "";
    // Client 2 is marked for deletion with "CANC".
    cliente(2, "CANC");
    EXPECT_TRUE(esegui(test::registra_cliente_del_blocco));
    // Only client 3 is left, now on the first line.
    EXPECT_EQ(b.byte(dati("clienti.dat")),
              crlf({test::riga_cliente({{cliente::codice, "0003"},
                                        {cliente::nome, "VERDI LUCA"},
                                        {cliente::via, "VIA LAGO 3"},
                                        {cliente::cap, "73028"},
                                        {cliente::citta, "OTRANTO"},
                                        {cliente::telefono, "0836"},
                                        {cliente::provincia, "LE"},
                                        {cliente::codice_fiscale, "VRDLCU80A01G188X"}})}));
    // The count drops from 3 to 1, and row 1 now holds the client that moved up.
    EXPECT_EQ(box("prenotazione", "Text22"), "1");
    EXPECT_EQ(app().s.clienti[1][cliente::nome], "VERDI LUCA");
    // The rows the file no longer holds are empty, not left-overs.
    EXPECT_EQ(app().s.clienti[2], (RigaCliente{}));
}

// --- refusals of every writer ---------------------------------------------------------

TEST_F(RegistroClienti, ValueWithTheSeparatorIsRefusedAndNothingIsWritten) {
    // The file's bytes are kept to prove that the refusal writes nothing.
    const std::string prima = b.byte(dati("clienti.dat"));
    app().campo("prenotazione", "Check1").set_value(0);
    // A name holding the "*" separator would split the line into extra fields.
    cliente(4, "NERI*PIA");
    b.nuovi_messaggi();
    // The writer refuses the client, and the tick, the count and the row in memory all stay as
    // they were.
    EXPECT_FALSE(esegui(test::registra_cliente_del_blocco));
    EXPECT_EQ(b.byte(dati("clienti.dat")), prima);
    EXPECT_EQ(app().campo("prenotazione", "Check1").value(), 0);
    EXPECT_EQ(box("prenotazione", "Text22"), "3");
    EXPECT_EQ(app().s.clienti[4][cliente::nome], "");
    const auto messaggi = b.nuovi_messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    // The single message quotes the refused value.
    EXPECT_NE(messaggi[0].find("NERI*PIA"), std::string::npos);
}

TEST_F(Registri, EveryWriterRefusesTheSeparatorAndLineBreaksBeforeWriting) {
    b.scrivi(dati("Vie.dat"), {test::riga_via({{vie::codice, "0001"}, {vie::nome, "VIA MARE"}})});
    b.scrivi(dati("proprietari.IND"), {test::riga_proprietario({{proprietario::nome, "ROSSI"}})});
    b.scrivi(dati("appartamenti.ind"),
             {test::riga_appartamento({{appartamento::codice_proprietario, "0001"},
                                       {appartamento::codice_via, "0001"},
                                       {appartamento::civico, "1"},
                                       {appartamento::codice, "0010"}})});
    b.scrivi(dati("clienti.dat"),
             {test::riga_cliente({{cliente::codice, "0001"}, {cliente::nome, "ROSSI"}})});
    // Every register has one record loaded, so each writer has a row to work on.
    app().run([&] {
        carica_vie(app());
        carica_proprietari(app());
        carica_appartamenti(app());
        carica_clienti(app());
    });
    const std::string vie = b.byte(dati("Vie.dat"));
    const std::string prop = b.byte(dati("proprietari.IND"));
    const std::string app_ = b.byte(dati("appartamenti.ind"));
    const std::string cli = b.byte(dati("clienti.dat"));
    // Drains the messages from the loads.
    b.nuovi_messaggi();

    // Each writer, once with the separator and once with a line break,
    // which would make a second record of what follows it.
    for (const std::string rottura : {"*", "\r\n", "\r", "\n"}) {
        // The street writer gets street row 2, with the count raised to match.
        metti("appartament", "Text45", "2");
        metti("appartament", "Text46", "2");
        metti("appartament", "Text2", "VIA" + rottura + "ROMA");
        EXPECT_FALSE(esegui(registra_via));

        // Owner 1 keeps a plain name, and the break is put in the e-mail.
        metti("PROPRIETARI", "Text8", "1");
        metti("PROPRIETARI", "Text2", "ROSSI");
        metti("PROPRIETARI", "Text11", "a" + rottura + "b@x.it");
        EXPECT_FALSE(esegui(registra_proprietari));

        // Apartment 1 with a known street, and the break is put in its notes.
        metti("appartament", "Text27", "1");
        metti("appartament", "Text2", "VIA MARE");
        metti("appartament", "Text9", "NOTE " + rottura + " VARIE");
        EXPECT_FALSE(esegui(registra_appartamento));

        // Client 2, and the break is put in the name.
        metti("prenotazione", "Text24", "2");
        metti("prenotazione", "Text25", "0002");
        metti("prenotazione", "Text8", "NERI PAOLO" + rottura + "B");
        EXPECT_FALSE(esegui(test::registra_cliente_del_blocco));

        const auto messaggi = b.nuovi_messaggi();
        // Each of the four writers shows exactly one message.
        ASSERT_EQ(messaggi.size(), 4u) << rottura;
        // A separator is reported as a value that cannot be used, and any line ending as a line
        // break.
        const std::string motivo = rottura == "*" ? "NON PUO' ESSERE USATO" : "A CAPO";
        for (const auto& m : messaggi) EXPECT_NE(m.find(motivo), std::string::npos) << m;
    }
    // Not one byte of any register changed.
    EXPECT_EQ(b.byte(dati("Vie.dat")), vie);
    EXPECT_EQ(b.byte(dati("proprietari.IND")), prop);
    EXPECT_EQ(b.byte(dati("appartamenti.ind")), app_);
    EXPECT_EQ(b.byte(dati("clienti.dat")), cli);
    // The apartment card never reports "OK", and the rows in memory were not updated with the
    // refused values.
    EXPECT_EQ(box("appartament", "Text25"), "");
    EXPECT_EQ(app().s.proprietari[1][proprietario::email], "");
    EXPECT_EQ(app().s.clienti[2][cliente::nome], "");

    // A register written as one text refuses a line break inside a line,
    // and lines that are not the count it was given.
    for (const auto& [testo, righe] : std::vector<std::pair<std::string, std::size_t>>{
             {"A\nB\r\n", 1}, {"A\rB\r\n", 1}, {"A\r\nB\r\n", 1}, {"A\r\nB", 2}}) {
        bool ok = true;
        app().run([&] { ok = scrivi_testo_registro(app(), dati("Vie.dat"), testo, righe); });
        EXPECT_FALSE(ok) << testo;
    }
    // Each refusal of the text writer shows one message.
    EXPECT_EQ(b.nuovi_messaggi().size(), 4u);
    EXPECT_EQ(b.byte(dati("Vie.dat")), vie);

    // A writer without values of its own (the data-folder pointer) refuses
    // the line as a whole.
    const std::string cartella = b.byte(b.cartella_programma() + "cartella.txt");
    // A path with a line break inside it.
    metti("MENU", "Text1", "/tmp/a\nb/");
    app().run([&] { scrivi_cartella_dati(app()); });
    // The pointer file is unchanged, and one message was shown.
    EXPECT_EQ(b.byte(b.cartella_programma() + "cartella.txt"), cartella);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
}

// A record number is a row of the table or the one after it: any other
// names no record, and would leave a run of empty ones before it.
TEST_F(Registri, WritersRefuseARecordNumberThatNamesNoRow) {
    // One client, so the writable rows are 1 and 2.
    b.scrivi(dati("clienti.dat"),
             {test::riga_cliente({{cliente::codice, "0001"}, {cliente::nome, "ROSSI"}})});
    app().run([&] { carica_clienti(app()); });
    const std::string prima = b.byte(dati("clienti.dat"));
    b.nuovi_messaggi();

    // Record 1002 with one client on file names no row.
    metti("prenotazione", "Text24", "1002");
    metti("prenotazione", "Text8", "NERI PIA");
    EXPECT_FALSE(esegui(test::registra_cliente_del_blocco));
    // Owner 202 is refused even with the count box raised to match it.
    metti("PROPRIETARI", "Text1", "202");
    metti("PROPRIETARI", "Text8", "202");
    metti("PROPRIETARI", "Text2", "NERI PIA");
    EXPECT_FALSE(esegui(registra_proprietari));
    // Apartment 502 and street 502 also name no row.
    metti("appartament", "Text27", "502");
    EXPECT_FALSE(esegui(registra_appartamento));
    metti("appartament", "Text46", "502");
    metti("appartament", "Text2", "VIA NUOVA");
    EXPECT_FALSE(esegui(registra_via));

    const auto messaggi = b.nuovi_messaggi();
    ASSERT_EQ(messaggi.size(), 4u);
    // All four writers show a message saying the number is not valid.
    for (const auto& m : messaggi) EXPECT_NE(m.find("NON E' VALIDO"), std::string::npos) << m;
    EXPECT_EQ(b.byte(dati("clienti.dat")), prima);
    // The streets file was created empty by the data folder's preparation, and it stays empty.
    EXPECT_EQ(b.byte(dati("Vie.dat")), "") << "the refused street is not written";
    // The refused apartment record leaves row 1 as an empty record.
    EXPECT_EQ(app().s.appartamenti[1], (RigaAppartamento{}));
    // A refusal does not end the program.
    EXPECT_FALSE(app().ended());

    // A record number of 0 (nothing chosen) is refused too, not lost.
    metti("prenotazione", "Text24", "0");
    EXPECT_FALSE(esegui(test::registra_cliente_del_blocco));
    EXPECT_EQ(b.byte(dati("clienti.dat")), prima);
}

}  // namespace
}  // namespace ga
