// Copy of the data folder's files to a folder the user picks, and their
// restore: which files the year and extension boxes choose, what reaches the
// other folder byte for byte, and what is refused or reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/save_unit.h"
#include "platform/text.h"
#include "records/archivio.h"
#include "records/clienti.h"
#include "records/percorsi.h"
#include "records/salvataggio.h"
#include "shell/Dest_arch.h"
#include "shell/Rec_arch.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga::test {
namespace {

namespace fs = std::filesystem;
using Nomi = std::vector<std::string>;

// Each test starts from the prepared data folder with 2025 and 2026 registers, year-less files, a
// file with an empty extension, a hidden file and a folder whose name fits a year pattern, plus an
// empty "chiavetta" folder that serves as the copy destination or the restore source.
class ArchiviTest : public ::testing::Test {
protected:
    ArchiviTest() {
        b.prepara_dati();
        // The destination is built two levels above the data folder, so it never appears among the
        // data folder's files.
        fs::create_directories(chiavetta);
        // The 2025 and 2026 period registers have the same layout and differ only in the year, so
        // only the year box decides which of them is chosen.
        b.scrivi(dati("periodi2026.ind"), {test::riga_periodo({{periodo::codice, "0003"},
                                                               {periodo::dal, "15/06/2026"},
                                                               {periodo::al, "30/06/2026"},
                                                               {periodo::prezzo, "850,00"},
                                                               {periodo::stato, "AFF"}})});
        b.scrivi(dati("periodi2025.ind"), {test::riga_periodo({{periodo::codice, "0003"},
                                                               {periodo::dal, "15/06/2025"},
                                                               {periodo::al, "30/06/2025"},
                                                               {periodo::prezzo, "800,00"},
                                                               {periodo::stato, "LIB"}})});
        b.scrivi(dati("prenotazioni2026.dat"), {"1*ROSSI"});
        // The accented letter checks the byte-for-byte copy: the copy is later expected to hold
        // one byte for it and a CR LF line end, so both the source and the copy are in that form.
        b.scrivi(dati("noteaff2026.dat"), {"NOTA È UNA"});
        b.scrivi(dati("clienti.dat"), {"ROSSI*MARIO"});
        b.scrivi(dati("Vie.dat"), {"001*VIA ROMA* $$"});
        // These files have to be skipped by the year patterns for different reasons: another
        // extension, an empty extension ("strano."), a leading dot, and a directory whose name
        // fits "*2026.DAT" but is not a file.
        b.scrivi(dati("leggimi.txt"), {"x"});
        b.scrivi(dati("strano."), {"y"});
        b.scrivi(dati(".nascosto2026.dat"), {"z"});
        fs::create_directories(dati("sotto2026.dat"));
    }
    // The name is appended straight onto cartella_dati, so that folder's string must already end
    // in a separator.
    std::string dati(const std::string& nome) { return b.cartella_dati() + nome; }
    std::string chiave(const std::string& nome) { return (chiavetta / nome).string(); }
    // The form named by F::kName is shown inside app.run, so its load handlers have run before the
    // typed instance is returned.
    template <class F>
    F& apri() {
        app.run([&] { app.form(F::kName).show(); });
        return app.form<F>();
    }
    // Titles of every message shown so far, in order; the tests read the last one to check which
    // form spoke.
    std::vector<std::string> titoli() {
        std::vector<std::string> t;
        for (const auto& m : b.messaggi().shown()) t.push_back(m.title);
        return t;
    }

    Banco b;
    App& app = b.app();
    // Declared after b, so b is built first, since members are initialised in declaration order;
    // app and chiavetta both read from it.
    const fs::path chiavetta =
        fs::path(b.cartella_dati()).parent_path().parent_path() / "chiavetta";
};

// With the year ticked the pattern is "*<year>.<ext>", without it "*.<ext>". An empty extension
// leaves the pattern ending in a dot, and "*" stands for any extension.
TEST_F(ArchiviTest, FilesAreChosenByYearAndExtension) {
    EXPECT_EQ(modello_archivi("2026", true, "DAT"), "*2026.DAT");
    EXPECT_EQ(modello_archivi("2026", false, "*"), "*.*");
    EXPECT_EQ(modello_archivi("2026", true, ""), "*2026.");

    // Matching ignores case, since "DAT" picks the lower-case .dat names. The names are expected
    // in byte order, so the hidden name comes first.
    EXPECT_EQ(file_corrispondenti(b.cartella_dati(), "*2026.DAT"),
              (Nomi{".nascosto2026.dat", "noteaff2026.dat", "prenotazioni2026.dat"}))
        << "the year's files, hidden ones included; clienti.dat and folders are not";
    EXPECT_EQ(file_corrispondenti(b.cartella_dati(), "*.IND"),
              (Nomi{"periodi2025.ind", "periodi2026.ind"}));
    EXPECT_EQ(file_corrispondenti(b.cartella_dati(), "*.").size(), 1u) << "only strano.";
    // Nine is the number of regular files the constructor writes; the sotto2026.dat directory is
    // not counted.
    EXPECT_EQ(file_corrispondenti(b.cartella_dati(), "*.*").size(), 9u);
    // A folder that does not exist yields an empty list instead of an error.
    EXPECT_TRUE(file_corrispondenti(b.cartella_dati() + "manca/", "*.*").empty());
}

// Dest_arch opens with previous years and all extensions ticked, so File1 lists the same nine
// files as "*.*".
TEST_F(ArchiviTest, CopyOfTheYearsDatFilesReplacesOldCopiesByteForByte) {
    Dest_arch& d = apri<Dest_arch>();
    EXPECT_EQ(d.gest_preced.value(), 1);
    EXPECT_EQ(d.Check4.value(), 1);
    EXPECT_EQ(d.gest_attuale.caption(), " SOLO ANNO CORRENTE 2026");
    EXPECT_EQ(d.Label2.caption(), b.cartella_dati());
    EXPECT_EQ(d.File1.state().items.size(), 9u);
    EXPECT_TRUE(d.Label1.visible()) << "the hint shows while no destination is chosen";

    // Copying before a destination is chosen is refused with a message titled "COPIA ARCHIVI", and
    // nothing reaches the destination.
    app.click(d.Command1);
    EXPECT_EQ(b.nuovi_messaggi(), Nomi{"Non è stato scelto l'indirizzo di destinazione !!!"});
    EXPECT_EQ(titoli().back(), "COPIA ARCHIVI");
    EXPECT_TRUE(fs::is_empty(chiavetta));

    // Choosing a folder in Dir1 puts it, with a trailing "/", into Text1 and Label3, and hides the
    // hint.
    app.navigate(d.Dir1, chiavetta.string());
    EXPECT_EQ(d.Text1.text(), chiavetta.string() + "/");
    EXPECT_EQ(d.Label3.caption(), d.Text1.text());
    EXPECT_FALSE(d.Label1.visible());

    // The year boxes work as a pair and so do the extension boxes: ticking one clears the other.
    // This narrows the list to the 2026 .dat files.
    app.click(d.gest_attuale);
    EXPECT_EQ(d.gest_preced.value(), 0);
    app.click(d.Check2);
    EXPECT_EQ(d.Check4.value(), 0);
    EXPECT_EQ(d.File1.state().items,
              (Nomi{".nascosto2026.dat", "noteaff2026.dat", "prenotazioni2026.dat"}));

    // An older copy, read-only, is replaced.
    b.scrivi(chiave("prenotazioni2026.dat"), {"VECCHIA"});
    // The old copy at the destination is made read-only, yet the copy must still replace it
    // without a message.
    fs::permissions(chiave("prenotazioni2026.dat"), fs::perms::owner_read);
    app.click(d.Command1);
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // After a copy, List1 takes File1's place and shows the names copied, and Label4 gives their
    // count.
    EXPECT_EQ(d.List1.state().items,
              (Nomi{".nascosto2026.dat", "noteaff2026.dat", "prenotazioni2026.dat"}));
    EXPECT_TRUE(d.List1.visible());
    EXPECT_FALSE(d.File1.visible());
    EXPECT_EQ(d.Label4.caption(), "3");
    for (const auto& nome : d.List1.state().items)
        EXPECT_EQ(b.byte(chiave(nome)), b.byte(dati(nome)));
    EXPECT_EQ(b.byte(chiave("noteaff2026.dat")), "NOTA \xC8 UNA\r\n");
    // clienti.dat has no year in its name, so it is neither listed nor copied.
    EXPECT_FALSE(fs::exists(chiave("clienti.dat")));

    // No second copy until a box is ticked again.
    EXPECT_FALSE(d.Command1.enabled());
    app.click(d.Check2);
    EXPECT_FALSE(d.Command1.enabled()) << "unticking is not a new choice";
    app.click(d.Check2);
    EXPECT_TRUE(d.Command1.enabled());
    EXPECT_TRUE(d.List1.state().items.empty());
}

TEST_F(ArchiviTest, AllYearsAndAllFilesCopyEverythingAlsoUnderARootWithTwoSeparators) {
    // Vie.dat gets unusual permissions so that the check below can tell whether the copy carried
    // them over.
    fs::permissions(dati("Vie.dat"), fs::perms::owner_read | fs::perms::group_read);
    // A save's record and temporary file are the program's, as the lock is.
    b.scrivi(dati("SALVATAGGIO_IN_CORSO.LOG"), {"SALVATAGGIO 1"});
    const std::string provvisorio = "clienti.dat.GA-SALVA-0123456789abcdef-0.tmp";
    b.scrivi(dati(provvisorio), {"ROSSI"});
    // This partial temporary file at the destination is expected to be gone after the copy, as the
    // loop at the end checks.
    b.scrivi(chiave(provvisorio), {"ROS"});  // left by a copy cut short
    Dest_arch& d = apri<Dest_arch>();
    ASSERT_FALSE(d.File1.state().items.empty());
    // The save record and the temporary file must not be offered for copying.
    EXPECT_EQ(std::count_if(d.File1.state().items.begin(), d.File1.state().items.end(),
                            [](const std::string& n) {
                                return n.find("SALVATAGGIO") != n.npos || n.find(".GA-") != n.npos;
                            }),
              0);
    // Passing the folder with a trailing "/" makes Text1 end in "//". The copy must still land in
    // chiavetta.
    app.navigate(d.Dir1, chiavetta.string() + "/");
    EXPECT_EQ(d.Text1.text(), chiavetta.string() + "//");
    app.click(d.Command1);
    // Nine files are copied, as "*.*" matched before; the save record, the temporary file and the
    // lock add none.
    EXPECT_EQ(d.Label4.caption(), "9");
    for (const auto& nome : file_corrispondenti(b.cartella_dati(), "*.*"))
        EXPECT_EQ(b.byte(chiave(nome)), b.byte(dati(nome))) << nome;
    EXPECT_EQ(fs::status(chiave("Vie.dat")).permissions(),
              fs::status(dati("Vie.dat")).permissions())
        << "the copy keeps the source's attributes";
    // A directory that matches the pattern is not recreated at the destination.
    EXPECT_FALSE(fs::exists(chiave("sotto2026.dat")));
    // The lock of the data folder in use is this program's, not the agency's.
    for (const std::string& nome :
         {std::string("IN_USO.LCK"), std::string("SALVATAGGIO_IN_CORSO.LOG"), provvisorio}) {
        EXPECT_TRUE(fs::exists(dati(nome)));
        EXPECT_FALSE(fs::exists(chiave(nome))) << nome;
    }
}

// Choosing the data folder itself as the destination is refused before any file is touched, and
// Command1 stays on for another try.
TEST_F(ArchiviTest, AFailedCopyIsReportedAndNotCountedAndTheDataFolderIsNoDestination) {
    Dest_arch& d = apri<Dest_arch>();
    app.navigate(d.Dir1, b.cartella_dati());
    app.click(d.Command1);
    EXPECT_EQ(b.nuovi_messaggi(),
              Nomi{"LA CARTELLA DI DESTINAZIONE E' LA CARTELLA DEI DATI.\rSCEGLIERE UN'ALTRA "
                   "CARTELLA.\rNESSUN FILE E' STATO COPIATO."});
    EXPECT_EQ(b.leggi(dati("clienti.dat")), Nomi{"ROSSI*MARIO"});
    EXPECT_TRUE(d.Command1.enabled());

    // A directory named like a source file sits in its way at the destination, so this copy has to
    // fail.
    fs::create_directories(chiave("clienti.dat"));  // the copy cannot replace a folder
    app.navigate(d.Dir1, chiavetta.string());
    // A source whose read ends early is no copy.
    plat::set_file_call_hook([](std::string_view call, const std::string& percorso) {
        return call == "read" && percorso.ends_with("/Vie.dat") ? plat::kReadEndsEarly : 0;
    });
    app.click(d.Command1);
    // The hook is cleared at once so that later file calls in the test run normally.
    plat::set_file_call_hook({});
    // The message gives the number of failures, then each failed name after a "\r". The two
    // failures leave 9 - 2 = 7 files counted and listed.
    EXPECT_EQ(b.nuovi_messaggi(),
              Nomi{"NON E' STATO POSSIBILE COPIARE 2 FILE:\rclienti.dat\rVie.dat"});
    EXPECT_EQ(d.Label4.caption(), "7");
    EXPECT_EQ(d.List1.state().items.size(), 7u);
    // A source that was read short leaves no partial file at the destination.
    EXPECT_FALSE(fs::exists(chiave("Vie.dat")));
    EXPECT_TRUE(fs::is_directory(chiave("clienti.dat")));
    EXPECT_EQ(b.leggi(dati("clienti.dat")), Nomi{"ROSSI*MARIO"});
}

// A copy is an archive only when all of it lasts: a save left half done is
// finished before anything is copied, and a destination folder that cannot
// be synced makes no file count as copied.
TEST_F(ArchiviTest, TheCopyFinishesAHalfDoneSaveFirstAndCountsOnlyWhatLasts) {
    {
        // Both registers are written through one save. Its rename of Vie.dat fails with EIO, so
        // the save is left half done when it goes out of scope.
        Salvataggio salvataggio(app);
        scrivi_registro(app, dati("clienti.dat"), {"ROSSI*MARIA"});
        scrivi_registro(app, dati("Vie.dat"), {"002*VIA MARE* $$"});
        plat::set_file_call_hook([](std::string_view call, const std::string& percorso) {
            return call == "rename" && percorso.ends_with("/Vie.dat") ? EIO : 0;
        });
        salvataggio.conferma();
        plat::set_file_call_hook({});
    }
    // The messages from the failed save are drained so the counts below start from zero.
    b.nuovi_messaggi();
    Dest_arch& d = apri<Dest_arch>();
    app.navigate(d.Dir1, chiavetta.string());
    // The first click copies nothing and shows one message. The second click copies both registers
    // with the values the save wrote, so the save was completed in between.
    app.click(d.Command1);
    EXPECT_TRUE(fs::is_empty(chiavetta));
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    app.click(d.Command1);
    EXPECT_EQ(b.leggi(chiave("Vie.dat")), Nomi{"002*VIA MARE* $$"});
    EXPECT_EQ(b.leggi(chiave("clienti.dat")), Nomi{"ROSSI*MARIA"});

    // A key pulled out before its folder is synced.
    const fs::path altra = chiavetta / "altra";
    fs::create_directories(altra);
    // The first form is unloaded so that apri shows a fresh Dest_arch.
    app.run([&] { d.unload(); });
    Dest_arch& e = apri<Dest_arch>();
    app.navigate(e.Dir1, altra.string());
    // fs::equivalent is given an error_code, so a path that cannot be compared counts as no match
    // instead of throwing inside the hook.
    plat::set_file_call_hook([&](std::string_view call, const std::string& percorso) {
        std::error_code ec;
        return call == "fsync" && fs::equivalent(percorso, altra, ec) ? EIO : 0;
    });
    app.click(e.Command1);
    plat::set_file_call_hook({});
    // A folder that cannot be synced makes every file count as not copied: the count is zero, the
    // list is empty, and one failure message is shown.
    EXPECT_EQ(e.Label4.caption(), "0");
    EXPECT_TRUE(e.List1.state().items.empty());
    const Nomi detti = b.nuovi_messaggi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_TRUE(plat::starts_with(detti[0], "NON E' STATO POSSIBILE COPIARE ")) << detti[0];
}

TEST_F(ArchiviTest, UntickingTheExtensionLeavesOnlyNamesWithAnEmptyExtension) {
    Dest_arch& d = apri<Dest_arch>();
    app.navigate(d.Dir1, chiavetta.string());
    // Unticking the only ticked year box ticks the other one, so one of the two always stays
    // ticked.
    app.click(d.gest_preced);
    EXPECT_EQ(d.gest_attuale.value(), 1) << "one year box is always ticked";
    app.click(d.gest_preced);
    EXPECT_EQ(d.gest_attuale.value(), 0);
    // Clearing the all-extensions box leaves the pattern "*.", which matches only names that end
    // in a dot.
    app.click(d.Check4);
    EXPECT_EQ(d.modello(), "*.");
    app.click(d.Command1);
    EXPECT_EQ(d.List1.state().items, Nomi{"strano."});
}

TEST_F(ArchiviTest, RestoreOfTheYearAsksBeforeReplacingTheDataAndKeepsThemWritable) {
    // The source copy differs from the data register in dates and price, and it is made read-only
    // to check what the restore leaves writable.
    b.scrivi(chiave("periodi2026.ind"), {test::riga_periodo({{periodo::codice, "0003"},
                                                             {periodo::dal, "01/07/2026"},
                                                             {periodo::al, "15/07/2026"},
                                                             {periodo::prezzo, "900,00"},
                                                             {periodo::stato, "LIB"}})});
    b.scrivi(chiave("clienti.dat"), {"BIANCHI*LUCA"});
    fs::permissions(chiave("periodi2026.ind"), fs::perms::owner_read);
    Rec_arch& r = apri<Rec_arch>();
    // Rec_arch opens with the current year, all extensions and Option1 ticked. Label9 stays empty
    // until a source folder is chosen.
    EXPECT_EQ(r.gest_attuale.value(), 1);
    EXPECT_EQ(r.Check4.value(), 1);
    EXPECT_EQ(r.Option1.value(), 1);
    EXPECT_EQ(r.Label9.caption(), "");
    EXPECT_EQ(r.Label3.caption(), b.cartella_dati());
    EXPECT_FALSE(r.List1.visible());

    app.click(r.Command1);
    EXPECT_EQ(b.nuovi_messaggi(), Nomi{"Non è stato scelto nessun File da Recuperare !!!"});
    EXPECT_EQ(titoli().back(), "COPIA ARCHIVI");

    app.navigate(r.Dir1, chiavetta.string());
    // With a source chosen, Label9 shows the pattern "*2026.*", so File1 lists only the year's
    // file and not clienti.dat.
    EXPECT_EQ(r.Label9.caption(), "*2026.*");
    EXPECT_EQ(r.Label2.caption(), chiavetta.string() + "/");
    EXPECT_EQ(r.File1.state().items, Nomi{"periodi2026.ind"});

    const std::string prima = b.byte(dati("periodi2026.ind"));
    // The answer is queued before the click; "No" leaves the data register byte for byte as before
    // and keeps Command1 on.
    b.messaggi().answer(plat::Answer::No);
    app.click(r.Command1);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(b.byte(dati("periodi2026.ind")), prima) << "the user said no";
    EXPECT_TRUE(r.Command1.enabled());

    b.messaggi().answer(plat::Answer::Yes);
    app.click(r.Command1);
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    // After "Yes" the data register equals the source. It keeps the owner's write permission,
    // although the source was read-only.
    EXPECT_EQ(b.byte(dati("periodi2026.ind")), b.byte(chiave("periodi2026.ind")));
    EXPECT_NE(fs::status(dati("periodi2026.ind")).permissions() & fs::perms::owner_write,
              fs::perms::none)
        << "a restored register stays writable by the program";
    EXPECT_EQ(b.leggi(dati("clienti.dat")), Nomi{"ROSSI*MARIO"}) << "not a file of the year";
    // One file restored. The form then goes back to File1, with List1 hidden and empty and
    // Command1 off.
    EXPECT_EQ(r.Label4.caption(), "1");
    EXPECT_FALSE(r.List1.visible());
    EXPECT_TRUE(r.List1.state().items.empty());
    EXPECT_TRUE(r.File1.visible());
    EXPECT_FALSE(r.Command1.enabled());
}

TEST_F(ArchiviTest, RestoreOfOneFileReplacesItsNameInAnyCaseAndReloadsItsTable) {
    b.scrivi(chiave("CLIENTI.DAT"), {"BIANCHI*LUCA"});
    // The clients table is loaded before the restore, so the test can see afterwards whether it
    // was reloaded from the new file.
    app.run([&] { carica_clienti(app); });
    ASSERT_EQ(app.s.clienti[1][cliente::codice], "ROSSI");

    Rec_arch& r = apri<Rec_arch>();
    // The data folder without its closing "/" is still recognised as the data folder and refused
    // as the source.
    app.navigate(r.Dir1, b.cartella_dati().substr(0, b.cartella_dati().size() - 1));
    app.click(r.Command1);
    EXPECT_EQ(b.nuovi_messaggi().back(),
              "LA CARTELLA SORGENTE E' LA CARTELLA DEI DATI.\rSCEGLIERE UN'ALTRA CARTELLA.\r"
              "NESSUN FILE E' STATO RECUPERATO.");

    app.navigate(r.Dir1, chiavetta.string());
    // Previous years plus Option2 selects a single-file restore, which needs a picked row; Label9
    // stays empty until then.
    app.click(r.gest_preced);
    app.click(r.Option2);
    EXPECT_EQ(r.Label9.caption(), "");
    app.click(r.Command1);
    EXPECT_EQ(b.nuovi_messaggi(), Nomi{"Non è stato scelto nessun File da Recuperare !!!"});

    // Picking a row puts its name, in the source's own case, into Label9.
    app.pick(r.File1, 0);
    EXPECT_EQ(r.Label9.caption(), "CLIENTI.DAT");
    app.click(r.Command1);  // the question is answered yes
    EXPECT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(r.Label4.caption(), "1");
    EXPECT_EQ(b.leggi(dati("clienti.dat")), Nomi{"BIANCHI*LUCA"});
    // The restore writes over the existing lower-case name, so no upper-case twin appears beside
    // it.
    EXPECT_FALSE(fs::exists(dati("CLIENTI.DAT")));
    EXPECT_EQ(app.s.clienti[1][cliente::codice], "BIANCHI")
        << "a writer must not rewrite the old table";
}

// Another program works on folder X (clients BIANCHI and VERDI): this one
// neither copies its archives over X nor restores from it, naming who holds
// it, and copies into X once that program has left it, holding X's save
// lock all the while. A save another program left to finish in a folder
// keeps the copy out too.
TEST_F(ArchiviTest, AFolderAnotherProgramWorksOnIsNeitherCopiedOverNorRestoredFrom) {
    // A second bench with its own data folder X stands for the other program. Its clients differ
    // from ours, so any copy over X would show.
    Banco altro;
    altro.prepara_dati();
    const std::string x = altro.cartella_dati();
    altro.scrivi(x + "clienti.dat", {cliente_bianchi(), cliente_verdi()});
    altro.scrivi(x + "prenotazioni2026.dat", {"1*BIANCHI"});
    const std::string clienti = altro.byte(x + "clienti.dat");
    const std::string prenotazioni = altro.byte(x + "prenotazioni2026.dat");
    const std::string nostri = b.byte(dati("clienti.dat"));

    // rifiuta points the given form at X and clicks it. It expects exactly one message naming the
    // computer, the user and the form's own closing line, checks that neither side's files
    // changed, and unloads the form so the next one can open.
    const auto rifiuta = [&](auto& forma, const char* nessuno) {
        app.navigate(forma.Dir1, x);
        app.click(forma.Command1);
        const Nomi detti = b.nuovi_messaggi();
        ASSERT_EQ(detti.size(), 1u);
        for (std::string_view parte :
             {"SONO GIA' APERTI DA UN ALTRO PROGRAMMA", "UTENTE: mario", nessuno})
            EXPECT_NE(detti[0].find(parte), std::string::npos) << parte << " in " << detti[0];
        EXPECT_NE(detti[0].find("COMPUTER: " + plat::host_name()), std::string::npos);
        EXPECT_EQ(altro.byte(x + "clienti.dat"), clienti);
        EXPECT_EQ(altro.byte(x + "prenotazioni2026.dat"), prenotazioni);
        EXPECT_EQ(b.byte(dati("clienti.dat")), nostri);
        app.run([&] { forma.unload(); });
    };
    rifiuta(apri<Dest_arch>(), "NESSUN FILE E' STATO COPIATO.");
    rifiuta(apri<Rec_arch>(), "NESSUN FILE E' STATO RECUPERATO.");

    // The other program moves on; its save left to finish stays behind.
    const std::string altrove = x + "altrove/";
    fs::create_directories(altrove);
    // The other program moves its data folder elsewhere and so leaves X. The save record written
    // into X afterwards must still keep the copy out, without changing X.
    altro.app().run([&] {
        altro.app().imposta("MENU", "Text1", altrove);
        imposta_percorsi_dati(altro.app());
    });
    altro.scrivi(x + "SALVATAGGIO_IN_CORSO.LOG", {"SALVATAGGIO 1"});
    Dest_arch& d = apri<Dest_arch>();
    app.navigate(d.Dir1, x);
    app.click(d.Command1);
    ASSERT_EQ(b.nuovi_messaggi().size(), 1u);
    EXPECT_EQ(altro.byte(x + "clienti.dat"), clienti);

    fs::remove(x + "SALVATAGGIO_IN_CORSO.LOG");
    bool tenuta = true;
    // At each rename into X the hook opens X's SALVATAGGIO.LCK afresh and tries a non-blocking
    // exclusive flock. flock locks belong to open file descriptions, so this attempt fails only
    // while the copy holds the lock.
    plat::set_file_call_hook([&](std::string_view call, const std::string& percorso) {
        if (call == "rename" && percorso.starts_with(x)) {
            const int fd = ::open((x + "SALVATAGGIO.LCK").c_str(), O_RDWR);
            // tenuta turns false if the lock file cannot be opened or if the lock could be taken,
            // at any rename during the copy.
            tenuta = tenuta && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
        }
        return 0;
    });
    app.click(d.Command1);
    plat::set_file_call_hook({});
    EXPECT_TRUE(b.nuovi_messaggi().empty());
    // Once X is free, the copy writes our clienti.dat over X's.
    EXPECT_EQ(altro.byte(x + "clienti.dat"), nostri);
    EXPECT_TRUE(tenuta) << "another program could save into the folder during the copy";
}

TEST_F(ArchiviTest, EachExitGivesTheUtilitiesMenuBack) {
    plat::Form& utilita = *app.form("utilita");
    // Each form comes with the control that closes it. Trasferisciper uses Command3 instead of
    // USCITA.
    for (auto [nome, uscita] : {std::pair{"Dest_arch", "USCITA"},
                                {"Rec_arch", "USCITA"},
                                {"Trasferisciper", "Command3"}}) {
        // The utilities menu is shown and disabled before the form opens, so re-enabling it can
        // only come from the form's exit.
        app.run([&] {
            utilita.show();
            utilita.set_enabled(false);
            app.form(nome)->show();
        });
        app.click(*app.form(nome)->control(uscita));
        EXPECT_FALSE(app.form(nome)->is_loaded()) << nome;
        EXPECT_TRUE(utilita.is_enabled()) << nome;
    }
}

}  // namespace
}  // namespace ga::test
