/*
 * Implements the steps every register shares: reading, checking values and writing. Reads go
 * through the platform's line reader, and the user is warned when a file cannot be read and, once
 * per register, of lines it cannot parse. `file_da_leggere` records a file's identity, size and
 * times so that a table can tell whether the file changed. Each writer first checks the path and
 * its values (line breaks, the separator, characters outside Windows-1252). `scrivi` then either
 * hands the content to an open `SaveUnit`, or finishes any half-done save and writes the file
 * alone, reporting the outcome through `esito_scrittura`.
 */
#include "records/archivio.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/number.h"
#include "platform/record_file.h"
#include "platform/save_unit.h"
#include "platform/text.h"
#include "records/percorsi.h"
#include "records/salvataggio.h"

namespace ga {

std::string campo_di(const std::vector<std::string>& campi, std::size_t j) {
    return j < campi.size() ? campi[j] : std::string();
}

std::optional<std::vector<std::string>> leggi_righe(const std::string& percorso) {
    return plat::read_lines(percorso);
}

void avvisa_non_letto(App& app, const std::string& percorso) {
    app.msgbox("IMPOSSIBILE LEGGERE IL FILE " + percorso +
                   ".\rQUELLO CHE CONTIENE NON PUO' ESSERE MOSTRATO NE' USATO.",
               plat::Buttons::Ok, "AVVISO ERRORE", plat::Icon::Critical);
}

std::optional<std::vector<std::string>> leggi_righe_o_avvisa(App& app,
                                                             const std::string& percorso) {
    auto righe = leggi_righe(percorso);
    if (!righe) avvisa_non_letto(app, percorso);
    return righe;
}

// A failed read may be transient, so the register's loader runs once more before the user is told.
bool registro_letto(App& app, const std::string& percorso) {
    if (!plat::read_failed(percorso)) return true;
    // Read again first: the fault may have passed.
    app.ricarica_registri({percorso});
    if (!plat::read_failed(percorso)) return true;
    avvisa_non_letto(app, percorso);
    return false;
}

bool registro_letto(App& app, const Conta& conta) {
    // Reads the register first if its count was never read, so the failure check below reflects an
    // actual read.
    app.conta(conta);
    return registro_letto(app, app.s.*conta.percorso);
}

FileLetto file_da_leggere(const std::string& percorso) {
    FileLetto f;
    f.percorso = percorso;
    // A path the open save holds new content for gets only its path, with no identity or times
    // taken from disk.
    if (const plat::SaveUnit* u = plat::SaveUnit::open_unit(); u && u->pending(percorso)) return f;
    struct stat st {};
    timespec ora{};
    // A missing or non-regular file, or a failing clock, also returns with only the path set.
    if (::stat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::clock_gettime(CLOCK_REALTIME, &ora) != 0)
        return f;
    f.dispositivo = st.st_dev;
    f.nodo = st.st_ino;
    f.dimensione = static_cast<std::uint64_t>(st.st_size);
    f.modifica_s = st.st_mtim.tv_sec;
    f.modifica_ns = st.st_mtim.tv_nsec;
    f.cambio_s = st.st_ctim.tv_sec;
    f.cambio_ns = st.st_ctim.tv_nsec;
    // A file changed within the last tenth of a second could change again
    // within the same tick of the kernel's clock (a few milliseconds; a
    // stick's two seconds excepted) without its times showing it: it is read
    // again next time, until a read finds it older.
    constexpr std::int64_t kMargineNs = 100'000'000;
    const std::int64_t cambio =
        std::int64_t{st.st_ctim.tv_sec} * 1'000'000'000 + st.st_ctim.tv_nsec;
    // Example: last change at 10.00 s, now 10.05 s: 10.00 + 0.1 is not below 10.05, so the result
    // is not certain; a read at 10.2 s makes it certain.
    f.certo = cambio + kMargineNs < std::int64_t{ora.tv_sec} * 1'000'000'000 + ora.tv_nsec;
    return f;
}

bool riga_leggibile(std::string_view testo, std::string_view separatore, bool un_campo_basta) {
    if (plat::trimmed(testo).empty()) return false;
    return un_campo_basta || plat::contains(testo, separatore);
}

void segnala_illeggibili(App& app, const std::string& percorso, int quante, int prima) {
    // A false `second` means this path was already reported in this session; zero lines never
    // produce a message.
    if (quante == 0 || !app.illeggibili_segnalati.insert(percorso).second) return;
    app.msgbox("IL FILE " + percorso + " HA " + std::to_string(quante) +
                   (quante == 1 ? " RIGA CHE IL PROGRAMMA NON SA LEGGERE (LA RIGA "
                                : " RIGHE CHE IL PROGRAMMA NON SA LEGGERE (LA PRIMA E' LA RIGA ") +
                   std::to_string(prima) +
                   ").\rSONO LASCIATE COME SONO: IL PROGRAMMA NON LE MOSTRA E NON LE MODIFICA.",
               plat::Buttons::Ok, "AVVISO", plat::Icon::Exclamation);
}

// Example: "a*b*c*d" with two fields finds "*" at 1, then at 3, and returns "*c*d"; "a*b" finds no
// second "*" and returns "".
std::string_view campi_oltre(std::string_view riga, std::string_view separatore,
                             std::size_t campi) {
    if (separatore.empty() || campi == 0) return {};
    std::size_t da = 0;
    for (std::size_t j = 0; j < campi; ++j) {
        const std::size_t at = riga.find(separatore, da);
        if (at == std::string_view::npos) return {};
        if (j + 1 == campi) return riga.substr(at);
        da = at + separatore.size();
    }
    return {};
}

namespace {

// The one message for a value that would break its record: the separator
// splits the record, a line break splits the line.
bool rifiuta_valore(App& app, const std::string& motivo, const std::string& valore) {
    // The value is shown on one line so the message itself cannot be split; it returns false so
    // callers can return it directly.
    app.msgbox(motivo + "\rCORREGGERE: " + plat::single_line(valore), plat::Buttons::Ok,
               "DATI NON VALIDI", plat::Icon::Exclamation);
    return false;
}

constexpr const char* kACapo = "UN TESTO NON PUO' ANDARE A CAPO NEI DATI.";

// A value with characters the register cannot hold, refused.
bool caratteri_registrabili(App& app, std::string_view valore) {
    const std::string motivo = motivo_caratteri(valore);
    return motivo.empty() || rifiuta_valore(app, motivo, std::string(valore));
}

// The last guard of every writer: a line that holds a line break would be
// read back as two records, a character the code page lacks as "?".
bool righe_intere(App& app, const std::vector<std::string>& righe) {
    for (const std::string& r : righe) {
        // Line breaks are tested before characters, so a value holding both is refused as a line
        // break.
        if (plat::has_line_break(r)) return rifiuta_valore(app, kACapo, r);
        if (!caratteri_registrabili(app, r)) return false;
    }
    return true;
}

// The same for lines already joined: the text holds `righe` lines, each
// ended by CR LF, and no other line break.
bool testo_intero(App& app, std::string_view testo, std::size_t righe) {
    // fini counts the lines ended by LF; da is where the next line starts.
    std::size_t fini = 0, da = 0;
    for (std::size_t lf; (lf = testo.find('\n', da)) != std::string_view::npos;
         da = lf + 1, ++fini) {
        const std::string_view riga = testo.substr(da, lf - da);
        // Each line must end in exactly one CR directly before its LF. Example: "ab\r\ncd\r\n"
        // with two lines passes; "ab\r\ncd" ends with fini 1 and refuses "cd".
        if (riga.empty() || riga.back() != '\r' || riga.find('\r') != riga.size() - 1)
            return rifiuta_valore(app, kACapo, std::string(riga));
    }
    if (!caratteri_registrabili(app, testo)) return false;
    if (fini == righe && da == testo.size()) return true;
    return rifiuta_valore(app, kACapo, std::string(testo.substr(da)));
}

// A register's new content into the open save, or written on its own (after
// any save left half done is finished); the user is told of a failure.
template <class NellaUnita, class DaSolo>
bool scrivi(App& app, const std::string& percorso, NellaUnita nella_unita, DaSolo da_solo) {
    if (plat::SaveUnit* unita = plat::SaveUnit::open_unit()) {
        nella_unita(*unita);
        return true;
    }
    // Without a unit, a save left half done must be finished first; if it cannot be, nothing is
    // written.
    if (!salvataggi_completati(app)) return false;
    // The writer fills in the outcome, and `esito_scrittura` turns it into the result and any
    // message.
    plat::Outcome esito = plat::Outcome::not_written;
    da_solo(&esito);
    return esito_scrittura(app, percorso, esito, "LE MODIFICHE NON SONO STATE REGISTRATE.");
}

}  // namespace

bool scrivi_registro(App& app, const std::string& percorso, const std::vector<std::string>& righe) {
    // Refused paths or lines stop the write before any file is touched.
    if (!percorso_ammesso(app, percorso) || !righe_intere(app, righe)) return false;
    return scrivi(
        app, percorso, [&](plat::SaveUnit& u) { u.rewrite(percorso, righe); },
        [&](plat::Outcome* esito) { return plat::rewrite_lines(percorso, righe, esito); });
}

bool scrivi_testo_registro(App& app, const std::string& percorso, std::string_view testo,
                           std::size_t righe) {
    if (!percorso_ammesso(app, percorso) || !testo_intero(app, testo, righe)) return false;
    return scrivi(
        app, percorso, [&](plat::SaveUnit& u) { u.rewrite_text(percorso, testo); },
        [&](plat::Outcome* esito) { return plat::rewrite_record_text(percorso, testo, esito); });
}

bool aggiungi_riga(App& app, const std::string& percorso, std::string_view riga) {
    if (!percorso_ammesso(app, percorso) || !righe_intere(app, {std::string(riga)})) return false;
    plat::SaveUnit* unita = plat::SaveUnit::open_unit();
    if (!unita && !salvataggi_completati(app)) return false;
    plat::Outcome esito = plat::Outcome::not_written;
    if (unita) {
        if (unita->append(percorso, riga)) return true;
        // The register could not be read whole: the line has nothing to go after.
        esito = plat::Outcome::unread;
    } else {
        // Its return value is not used: success is judged only from `esito`.
        plat::append_line(percorso, riga, &esito);
    }
    return esito_scrittura(app, percorso, esito, "LA REGISTRAZIONE NON E' STATA FATTA.");
}

bool senza_separatore(App& app, const std::vector<std::string>& valori,
                      std::string_view separatore) {
    // For each value the separator is checked, then line breaks, then characters; the first value
    // that fails is refused and the rest are not checked.
    for (const std::string& v : valori) {
        if (plat::contains(v, separatore))
            return rifiuta_valore(
                app,
                "IL CARATTERE \"" + std::string(separatore) + "\" NON PUO' ESSERE USATO NEI DATI.",
                v);
        if (plat::has_line_break(v)) return rifiuta_valore(app, kACapo, v);
        if (!caratteri_registrabili(app, v)) return false;
    }
    return true;
}

std::string motivo_caratteri(std::string_view valore) {
    const std::vector<std::string> fuori = plat::outside_cp1252(valore);
    if (fuori.empty()) return {};
    std::string elenco;
    // Example: two unwritable characters x and y give "I CARATTERI "x" "y" NON POSSONO ESSERE
    // SCRITTI NEI FILE DEI DATI."
    for (const std::string& c : fuori) elenco += (elenco.empty() ? "\"" : " \"") + c + "\"";
    const bool uno = fuori.size() == 1;
    return (uno ? "IL CARATTERE " : "I CARATTERI ") + elenco +
           (uno ? " NON PUO' ESSERE SCRITTO" : " NON POSSONO ESSERE SCRITTI") +
           " NEI FILE DEI DATI.";
}

bool nome_non_riservato(App& app, std::string_view nome, std::string_view cosa) {
    // Compared after trimming and upper-casing, so " canc " is refused as well.
    if (plat::upper(plat::trimmed(nome)) != "CANC") return true;
    return registrazione_rifiutata(app, std::string(cosa) +
                                            " NON PUO' CHIAMARSI \"CANC\": E' IL SEGNO CON CUI "
                                            "IL PROGRAMMA CANCELLA UNA REGISTRAZIONE.");
}

bool stesso_codice(const std::string& a, const std::string& b) {
    const std::string x = plat::trim(a), y = plat::trim(b);
    // Two blank codes do not match either.
    if (x.empty() || y.empty()) return false;
    // Example: "10" and "0010" are both all digits with equal numbers, so they match; "A1" and
    // "a1" are compared as text and differ.
    if (plat::all_digits(x) && plat::all_digits(y))
        return plat::leading_int(x) == plat::leading_int(y);
    return x == y;
}

bool scritta_come_data(std::string_view campo) {
    // Only the shape is checked: "99/99/9999" passes.
    if (campo.size() != 10 || campo[2] != '/' || campo[5] != '/') return false;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (campo[i] < '0' || campo[i] > '9') return false;
    return true;
}

std::string motivo_riga_illeggibile(long k) {
    return "LA RIGA N. " + std::to_string(k) +
           " DEL FILE NON SI PUO' LEGGERE: RESTA COM'E' E NON SI PUO' MODIFICARE.";
}

bool registrazione_rifiutata(App& app, const std::string& motivo) {
    app.msgbox(motivo + "\rLA REGISTRAZIONE NON E' STATA FATTA.", plat::Buttons::Ok,
               "AVVISO ERRORE", plat::Icon::Exclamation);
    return false;
}

std::optional<plat::Date> data_registrabile(App& app, std::string_view testo,
                                            std::string_view cosa) {
    // Parsed after trimming; the message quotes the text as typed.
    if (auto d = plat::Date::parse(plat::trim(testo))) return d;
    registrazione_rifiutata(app,
                            std::string(cosa) + " NON E' VALIDA: \"" + std::string(testo) + "\".");
    return std::nullopt;
}

bool valori_registrabili(App& app, const std::vector<std::string>& valori) {
    return senza_separatore(app, valori, kSeparatore);
}

}  // namespace ga
