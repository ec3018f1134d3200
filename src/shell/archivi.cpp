/*
 * Lists and copies archive files between two folders, and lays out the form that both copying
 * directions share. modello_archivi turns the year choice and the ticked extension into a
 * wildcard. file_corrispondenti lists the regular files of a folder that match it, leaving out the
 * program's work files. copia_archivio then copies each file, reusing any name at the target that
 * differs only in case. Before any copy, CartellaTenuta::prendi takes the target folder's lock and
 * save unit, and refuses while another program holds the folder or a save there is unfinished.
 */
#include "shell/archivi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/save_unit.h"
#include "platform/text.h"
#include "records/cartelle_in_uso.h"

namespace ga {

namespace fs = std::filesystem;

namespace {

// Red, green and blue as the program writes a colour (0x00BBGGRR).
long colore(int rosso, int verde, int blu) {
    // For example, colore(255, 0, 0) is 255, colore(0, 0, 255) is 16711680, and colore(1, 2, 3) is
    // 1 + 512 + 196608 = 197121.
    return static_cast<long>(rosso) + static_cast<long>(verde) * 256L +
           static_cast<long>(blu) * 65536L;
}

}  // namespace

// For example, ("2024", true, "DAT") gives "*2024.DAT" and ("2024", false, "*") gives "*.*". An
// empty extension, when no box is ticked, gives "*2024." or "*.".
std::string modello_archivi(std::string_view anno, bool solo_anno, std::string_view estensione) {
    std::string prefisso = "*";
    if (solo_anno) prefisso += std::string(anno);
    return prefisso + "." + std::string(estensione);
}

bool nome_corrisponde(std::string_view modello, std::string_view nome) {
    return plat::matches_pattern(modello, nome);
}

std::vector<std::string> file_corrispondenti(const std::string& cartella,
                                             std::string_view modello) {
    std::vector<std::string> nomi;
    std::error_code ec;
    // Because the error_code form is used, a folder that cannot be opened, or an error partway
    // through, ends the walk with the names gathered so far instead of throwing.
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        // This is a separate code, so a failed type check skips only that entry and does not end
        // the walk.
        std::error_code tipo;
        if (!it->is_regular_file(tipo)) continue;
        std::string nome = it->path().filename().string();
        // The lock file, the save record and the temporary files of a save
        // belong to the program holding the folder: they are neither copied
        // away nor restored over another program's.
        if (plat::is_program_work_file(nome)) continue;
        if (nome_corrisponde(modello, nome)) nomi.push_back(std::move(nome));
    }
    // Names are compared upper-cased, so "b.dat" sorts after "A.DAT". Names that differ only in
    // case have no fixed order between them, because std::sort is not stable.
    std::sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) {
        return plat::upper(a) < plat::upper(b);
    });
    return nomi;
}

bool stessa_cartella(const std::string& a, const std::string& b) {
    std::error_code ec;
    // An empty path, or any error while comparing, counts as a different folder.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}

bool cartella_esiste(const std::string& cartella) {
    std::error_code ec;
    // An empty string is answered without touching the file system, and an error counts as no
    // folder.
    return !cartella.empty() && fs::is_directory(cartella, ec);
}

// Returns the name as it is spelt in the folder, so a copy replaces a file differing only in case
// instead of adding a second one. For example, asking for "PERIODI2024.IND" where
// "Periodi2024.ind" exists gives "Periodi2024.ind". When nothing matches, the name given is
// returned.
std::string nome_nella_cartella(const std::string& cartella, const std::string& nome) {
    std::error_code ec;
    if (fs::exists(fs::path(cartella) / nome, ec)) return nome;
    // Runs only when the exact name is absent. The first case-insensitive match in directory order
    // wins, and a listing error falls back to the given name.
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string altro = it->path().filename().string();
        if (plat::iequals(altro, nome)) return altro;
    }
    return nome;
}

bool copia_archivio(const std::string& da, const std::string& a, const std::string& nome,
                    bool scrivibile, std::string* scritto) {
    const fs::path origine = fs::path(da) / nome;
    const fs::path destinazione = fs::path(a) / nome_nella_cartella(a, nome);
    std::error_code ec;
    // A missing source returns false before the target is touched.
    if (!fs::is_regular_file(origine, ec)) return false;
    if (!plat::copy_file_synced(origine.string(), destinazione.string(), scrivibile)) return false;
    // The written path is set only on success, and the pointer may be null.
    if (scritto) *scritto = destinazione.string();
    return true;
}

std::string elenco_nomi(const std::vector<std::string>& nomi) {
    // For example, 25 names give 20 lines and then "... E ALTRI 5". Each line starts with "\r", so
    // the list begins on its own line after the caller's text.
    constexpr std::size_t kMostrati = 20;
    std::string elenco;
    for (std::size_t i = 0; i < nomi.size() && i < kMostrati; ++i) elenco += "\r" + nomi[i];
    if (nomi.size() > kMostrati)
        elenco += "\r... E ALTRI " + std::to_string(nomi.size() - kMostrati);
    return elenco;
}

void avvisa_non_copiati(App& app, const std::vector<std::string>& nomi, std::string_view titolo) {
    // An empty list shows no message.
    if (nomi.empty()) return;
    app.msgbox("NON E' STATO POSSIBILE COPIARE " + std::to_string(nomi.size()) +
                   " FILE:" + elenco_nomi(nomi),
               plat::Buttons::Ok, titolo, plat::Icon::Critical);
}

bool CartellaTenuta::prendi(App& app, const std::string& cartella, std::string_view titolo,
                            std::string_view nessuno) {
    // A program holding a folder has its lock file there: none is made in
    // an archive folder that no program works on.
    const bool nostra = cartella_tenuta(app, cartella);
    // The lock is tried only on a folder that is not our own. Only a folder already held by
    // another program stops the copy at this step.
    const bool tenuta_da_altri =
        !nostra && blocco_.take(cartella, titolare(app), true) == plat::FolderLock::Result::held;
    std::string motivo;
    if (tenuta_da_altri) {
        motivo = avviso_cartella_aperta(cartella, blocco_.holder());
    } else if (!plat::folder_writable(cartella)) {
        // Read-only: no program saves there.
    } else if (salvataggio_.emplace(cartella); !salvataggio_->ok()) {
        motivo = "UN ALTRO PROGRAMMA STA SALVANDO NELLA CARTELLA " + cartella + ": RIPROVARE.";
    } else if (!nostra && fs::exists(fs::path(cartella) / plat::kSaveRecordName)) {
        // Its program finishes that save at its next start, over whatever
        // the copy put there; read now, its files are half of it.
        motivo = "UN SALVATAGGIO INTERROTTO NELLA CARTELLA " + cartella +
                 " NON E' ANCORA COMPLETATO: LO COMPLETA IL PROGRAMMA CHE USA QUELLA CARTELLA, "
                 "AL SUO AVVIO.";
    }
    // On success this object keeps the lock and the save unit it took.
    if (motivo.empty()) return true;
    // On failure, the save unit is dropped first and then the lock, so nothing stays held while
    // the message is shown.
    salvataggio_.reset();
    blocco_.release();
    app.msgbox(motivo + "\r" + std::string(nessuno), plat::Buttons::Ok, titolo,
               plat::Icon::Exclamation);
    return false;
}

// --- the form base ------------------------------------------------------------

FormaArchivi::FormaArchivi(App& app, plat::FormName name) : Forma(app, std::move(name)) {
    metti(ICONAAGENZIA, 16, 12, 100, 76).design().stretch = true;
    etichetta("CARTELLA ORIGINE", 132, 18, 170);
    metti(Label2, 306, 18, 456, 20).design().bold = true;
    etichetta("CARTELLA DESTINAZIONE", 132, 44, 170);
    metti(Label3, 306, 44, 456, 20).design().bold = true;
    metti(Label1, 132, 72, 520, 22).design().text = "Scegli la cartella dove copiare gli archivi ";
    Label1.design().bold = true;
    Label1.design().font_size = 11;

    metti(Frame1, 16, 108, 360, 400);
    metti(Drive1, 12, 26, 336, 26, &Frame1);
    metti(Dir1, 12, 60, 336, 326, &Frame1);
    Drive1.design().path = "/";
    const char* home = std::getenv("HOME");
    // The folder list starts at HOME, or at the root when HOME is unset or empty.
    Dir1.design().path = home && *home ? home : "/";

    metti(Frame2, 392, 108, 370, 150).design().text = "SCEGLI L'ARCHIVI DA COPIARE";
    metti(gest_attuale, 12, 24, 340, 22, &Frame2).design().text = " SOLO ANNO CORRENTE ";
    metti(gest_preced, 12, 50, 340, 22, &Frame2).design().text = " TUTTI GLI ANNI ";
    metti(Check1, 12, 86, 160, 22, &Frame2).design().text = "   * . IND";
    metti(Check2, 186, 86, 160, 22, &Frame2).design().text = "   * . DAT";
    metti(Check3, 12, 114, 160, 22, &Frame2).design().text = "   * . TXT";
    metti(Check4, 186, 114, 160, 22, &Frame2).design().text = "    * . *";

    metti(Frame3, 392, 266, 370, 242);
    metti(File1, 12, 26, 346, 170, &Frame3);
    // List1 sits exactly over File1 and starts hidden.
    metti(List1, 12, 26, 346, 170, &Frame3).design().visible = false;
    etichetta("FILES COPIATI", 12, 210, 110, &Frame3);
    metti(Label4, 126, 210, 80, 20, &Frame3).design().bold = true;

    metti(Command1, 16, 524, 130, 40).design().text = "CONFERMA";
    metti(USCITA, 162, 524, 130, 40).design().text = "USCITA";
    metti(Text1, 0, 0, 60, 24).design().visible = false;  // a store, never shown
    // The timer fires every 500 ms, so Label1 changes colour twice a second while it runs.
    Timer1.design().interval = 500;

    gest_attuale.on_click = [this] { gest_attuale_Click(); };
    gest_preced.on_click = [this] { gest_preced_Click(); };
    // Each closure keeps its own k, so one handler serves all four boxes.
    for (int k = 1; k <= 4; ++k) estensione(k).on_click = [this, k] { Check_Click(k); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    USCITA.on_click = [this] { USCITA_Click(); };
}

// Any k other than 1, 2 or 3 gives Check4.
plat::CheckBox& FormaArchivi::estensione(int k) {
    switch (k) {
        case 1: return Check1;
        case 2: return Check2;
        case 3: return Check3;
        default: return Check4;
    }
}

// The last ticked box wins. If none is ticked, the extension is empty.
std::string FormaArchivi::modello() {
    static constexpr const char* kEstensioni[] = {"IND", "DAT", "TXT", "*"};
    std::string estensione_scelta;
    for (int k = 1; k <= 4; ++k)
        if (estensione(k).value() == 1) estensione_scelta = kEstensioni[k - 1];
    return modello_archivi(s.anno_gestione, gest_attuale.value() == 1, estensione_scelta);
}

void FormaArchivi::prepara_comune() {
    ICONAAGENZIA.set_picture(s.percorso_logo);
    gest_attuale.set_caption(" SOLO ANNO CORRENTE " + s.anno_gestione);
    gest_preced.set_caption(" TUTTI GLI ANNI ");
    Drive1.refresh();
    Dir1.refresh();
}

void FormaArchivi::gest_attuale_Click() {
    // The two year boxes act as a pair: unticking the ticked one ticks the other again.
    if (gest_attuale.value() == 1) {
        gest_preced.set_value(0);
        List1.clear();
        Command1.set_enabled(true);
        dopo_scelta();
    } else {
        // One year box is always ticked.
        gest_preced.set_value(1);
    }
}

void FormaArchivi::gest_preced_Click() {
    if (gest_preced.value() == 1) {
        gest_attuale.set_value(0);
        List1.clear();
        Command1.set_enabled(true);
        dopo_scelta();
    } else {
        gest_attuale.set_value(1);
    }
}

void FormaArchivi::Check_Click(int k) {
    // Unticking a box changes nothing else, so all four can end up unticked.
    if (estensione(k).value() != 1) return;
    for (int altro = 1; altro <= 4; ++altro)
        if (altro != k) estensione(altro).set_value(0);
    // A new choice clears the previous list and enables confirm again before dopo_scelta runs.
    List1.clear();
    Command1.set_enabled(true);
    dopo_scelta();
}

void FormaArchivi::Drive1_Change() {
    // A drive that cannot be read leaves the folder list where it was.
    if (cartella_esiste(Drive1.path())) Dir1.set_path(Drive1.path());
}

void FormaArchivi::Timer1_Timer() {
    std::uniform_real_distribution<double> frazione(0.0, 1.0);
    // The distribution draws from [0, 1), so 255 comes only from rounding, once the product
    // reaches 254.5. For example, a draw of 0.5 gives lround(127.5) = 128.
    const auto parte = [&] { return static_cast<int>(std::lround(frazione(caso_) * 255.0)); };
    const int rosso = parte(), verde = parte(), blu = parte();
    Label1.set_fore_color(colore(rosso, verde, blu));
}

void FormaArchivi::USCITA_Click() {
    plat::Form* utilita = &app.form(forme::utilita);
    // Before this form unloads, the utilities form is enabled again, but only when it is loaded.
    if (utilita && utilita->is_loaded()) utilita->set_enabled(true);
    unload();
}

}  // namespace ga
