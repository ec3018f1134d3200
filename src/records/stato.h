// The application state: one record, created empty at start and never saved
// as a whole, through which the forms and the shared procedures talk. Texts
// start as "", numbers as 0. Record tables are numbered from 1; their counts
// live here too (`Conteggio`), and the boxes of forms that show a count show
// it from here when their form is loaded.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/date.h"
#include "platform/large_memory.h"
#include "platform/services.h"
#include "platform/word_hash.h"
#include "records/appartamenti_campi.h"
#include "records/banche_campi.h"
#include "records/campi.h"
#include "records/clienti_campi.h"
#include "records/fatture_campi.h"
#include "records/movimenti_campi.h"
#include "records/note_campi.h"
#include "records/periodi_campi.h"
#include "records/prenotazioni_campi.h"
#include "records/proprietari_campi.h"
#include "records/vie_campi.h"

namespace ga {

// The print of a row a load made (`Tabella::Letta::firma`): rows that differ
// give different prints but for a chance of about one in 2^64 (each field's
// length and text, eight bytes at a time, chained through steps that carry
// any one differing word through to the print). Declared for every row a
// table holds.
namespace firma_di {
inline std::uint64_t passo(std::uint64_t h, std::uint64_t v) { return plat::hash_word(h, v); }
// A text after its length: a text that differs in one word always changes
// the print.
inline std::uint64_t testo(std::uint64_t h, const std::string& t) {
    return plat::hash_words(passo(h, t.size()), t);
}
}  // namespace firma_di
template <std::size_t N>
std::uint64_t firma(const Campi<N>& r) {
    std::uint64_t h = N;
    for (const std::string& t : r) h = firma_di::testo(h, t);
    return h;
}
struct RigaFattura;
struct RigaPeriodo;
struct RigaPrenotazione;
struct RigaMovimento;
inline std::uint64_t firma(const RigaFattura& r);
inline std::uint64_t firma(const RigaPeriodo& r);
inline std::uint64_t firma(const RigaPrenotazione& r);
inline std::uint64_t firma(const RigaMovimento& r);

// A register's file as a table's load found it before reading it: which file,
// its size and times (`leggi_tabella`). `certo` is false when a later change
// might not show in them (a file changed just before the read,
// whose time of change a write in the same tick of the clock would repeat).
struct FileLetto {
    std::string percorso;
    std::uint64_t dispositivo = 0, nodo = 0, dimensione = 0;
    std::int64_t modifica_s = 0, modifica_ns = 0, cambio_s = 0, cambio_ns = 0;
    bool certo = false;
    bool operator==(const FileLetto&) const = default;
};

// A record table: rows 1 to its capacity; row 0 exists but is never used.
// A table is made with the number of records the program is sized and timed
// for, and grows past it: a loader makes room for every line of its file and
// a writer for the record after the last row, so that a rewrite from the
// table never leaves out a record the file holds.
//
// The rows are made when a row is first reached, not with the table: the
// tables at capacity hold some fifty thousand empty texts (megabytes that
// the start, which reads only the banks, would fill before its first window
// shows).
template <class Row>
class Tabella {
public:
    explicit Tabella(int capacity) : capacita_(capacity) {}
    // The rows held now: the records it was made for, or more.
    int capacita() const { return capacita_; }
    bool valido(int i) const { return i >= 1 && i <= capacita(); }
    // Whether record i may be written: a row held, or the one after the
    // last, which `allarga` makes room for. A number further on names no
    // record (and would have the table grow without bound).
    bool ammesso(long i) const { return i >= 1 && i <= capacita() + 1L; }
    // Room for rows up to n, made at once, the rows held unchanged: a load
    // of a long register then grows the table without moving it again and
    // again.
    void riserva(std::size_t n) {
        rows_.reserve(n + 1);
        lette_.reserve(n);
    }
    // Rows up to n, the new ones empty.
    void allarga(int n) {
        if (n <= capacita_) return;
        capacita_ = n;
        if (!rows_.empty()) rows_.resize(static_cast<std::size_t>(n) + 1);
    }
    Row& operator[](int i) {
        if (i < 0 || i > capacita())
            throw std::out_of_range("RIGA " + std::to_string(i) + " FUORI DALLA TABELLA");
        if (rows_.empty()) rows_.resize(static_cast<std::size_t>(capacita_) + 1);
        return rows_[static_cast<std::size_t>(i)];
    }

    // What the last load read for a row: the line as it stood in the file,
    // the print of the row the loader made of it, and whether the program
    // could read it as a record at all. A rewrite gives back the line of
    // every row the operation left as it was read, byte for byte. The print
    // stands in for a copy of the row, which every load of a long register
    // would make (a third of the tables' memory, and a quarter of a load's
    // work) for the one save in many loads that compares it; the lines are
    // kept end to end in one text, not each in a block of its own.
    struct Letta {
        std::string_view testo;
        std::uint64_t firma = 0;
        bool leggibile = true;
    };
    // A load starts: nothing read yet. What the load before read stays at
    // hand until `finisci_lettura`, for `come_prima`.
    void inizia_lettura() {
        prima_lette_.swap(lette_);
        prima_testi_.swap(testi_);
        lette_.clear();
        testi_.clear();
        illeggibili_ = 0;
        prima_illeggibile_ = 0;
    }
    // Row i (the next after those read) was loaded from `testo`.
    void ricorda(int i, std::string_view testo, bool leggibile) {
        aggiungi(i, testo, firma((*this)[i]), leggibile);
    }
    // Whether line i, read now as `testo`, is byte for byte the line the
    // load before read there, and row i is still as that load left it: the
    // row is then what its loader would make of the line again (a rewrite
    // changes one line of ten thousand, and a save reads its registers back).
    // When it is, the line is remembered as read into the row as it stands.
    bool come_prima(int i, std::string_view testo) {
        const auto k = static_cast<std::size_t>(i) - 1;
        if (k >= prima_lette_.size() || rows_.empty() || i > capacita()) return false;
        const Voce& v = prima_lette_[k];
        const std::size_t da = k == 0 ? 0 : prima_lette_[k - 1].fine;
        if (std::string_view(prima_testi_).substr(da, v.fine - da) != testo ||
            firma(rows_[static_cast<std::size_t>(i)]) != v.firma)
            return false;
        aggiungi(i, testo, v.firma, v.leggibile);
        return true;
    }
    // The load has ended: what the load before read goes.
    void finisci_lettura() {
        std::vector<Voce>().swap(prima_lette_);
        std::string().swap(prima_testi_);
    }
    // The lines the last load read, rows 1 to that number.
    int righe_lette() const { return static_cast<int>(lette_.size()); }
    // Line i as the last load read it; valid until the next load.
    Letta letta(int i) const {
        const auto k = static_cast<std::size_t>(i) - 1;
        const Voce& v = lette_.at(k);
        const std::size_t da = k == 0 ? 0 : lette_[k - 1].fine;
        return {std::string_view(testi_).substr(da, v.fine - da), v.firma, v.leggibile};
    }
    // Whether `r` is the row the last load made of line i (one it read).
    bool come_letta(int i, const Row& r) const {
        return firma(r) == lette_.at(static_cast<std::size_t>(i) - 1).firma;
    }
    // The lines the program could not read, and the first of them (0: none).
    int illeggibili() const { return illeggibili_; }
    int prima_illeggibile() const { return prima_illeggibile_; }

    // The file the last load read whole (an empty name when it read none).
    FileLetto letto_da;
    // Whether the rows are still what the last load made of `file`: read
    // from it as it stands now, and every row as that load left it.
    bool come_file(const FileLetto& file) const {
        if (!file.certo || !(file == letto_da)) return false;
        for (int i = 1; i <= righe_lette(); ++i)
            if (rows_.empty() || !come_letta(i, rows_[static_cast<std::size_t>(i)])) return false;
        return true;
    }

private:
    int capacita_;
    // Empty until a row is reached, then rows 0 to capacita_.
    std::vector<Row, plat::LargeAllocator<Row>> rows_;
    // Per line read: where it ends in `testi_`, its row's print, whether
    // it could be read.
    struct Voce {
        std::size_t fine;
        std::uint64_t firma;
        bool leggibile;
    };
    std::vector<Voce> lette_, prima_lette_;
    std::string testi_, prima_testi_;
    void aggiungi(int i, std::string_view testo, std::uint64_t f, bool leggibile) {
        testi_ += testo;
        lette_.push_back(Voce{testi_.size(), f, leggibile});
        if (!leggibile && illeggibili_++ == 0) prima_illeggibile_ = i;
    }
    int illeggibili_ = 0, prima_illeggibile_ = 0;
};

// The first record of a table holding each code, for the lists that name a
// record by its code on every line: one step instead of a scan of the table.
// Built by the table's loader from the whole table (rows past the count
// too, as a scan bounded by a larger count would meet them); `Chiave` is
// the reading of the code that the lookups compare.
template <class Chiave>
class IndiceCodici {
public:
    template <class Row, class Lettura>
    void costruisci(Tabella<Row>& t, Lettura chiave) {
        primo_.clear();
        primo_.reserve(static_cast<std::size_t>(t.capacita()));
        for (int i = 1; i <= t.capacita(); ++i) primo_.push_back({chiave(t[i]), i});
        // Sorted by code, then by record: the first of each code is kept. One
        // block searched by halves: a list of ten thousand lines looks up
        // ten thousand codes, and a node-based map meets the memory's
        // latency at every step.
        std::sort(primo_.begin(), primo_.end());
        primo_.erase(std::unique(primo_.begin(), primo_.end(),
                                 [](const Voce& a, const Voce& b) { return a.first == b.first; }),
                     primo_.end());
    }
    // The first record, among 1 to `conta`, whose code reads `k`; 0 for none.
    int primo(Chiave k, long conta) const {
        const auto it = std::lower_bound(primo_.begin(), primo_.end(), k,
                                         [](const Voce& v, Chiave c) { return v.first < c; });
        return it != primo_.end() && it->first == k && it->second <= conta ? it->second : 0;
    }

private:
    using Voce = std::pair<Chiave, int>;
    std::vector<Voce> primo_;
};

// Invoice: the date is held as a date; the other fields as text.
struct RigaFattura {
    plat::Date data;
    Campi<fatt::kCampi> campo;  // campo[fatt::data] unused
    bool operator==(const RigaFattura&) const = default;
};

// Period: the dates are held as the text of the date read from the file.
struct RigaPeriodo {
    std::string numero, codice, dal, al, prezzo, stato;
    bool operator==(const RigaPeriodo&) const = default;
};

// Booking: its fields as text; arrival, departure and closing are also held
// as dates.
struct RigaPrenotazione {
    Campi<pren::kCampi> campo;
    plat::Date arrivo, partenza, chiusura;
    bool operator==(const RigaPrenotazione&) const = default;
};

// Money movement: the date is held as a date; the other columns as text.
struct RigaMovimento {
    plat::Date data;
    Campi<movimento::kColonne> campo;  // campo[movimento::data] unused
    bool operator==(const RigaMovimento&) const = default;
};

inline std::uint64_t firma(const RigaFattura& r) {
    return firma_di::passo(firma(r.campo), static_cast<std::uint64_t>(r.data.serial()));
}
inline std::uint64_t firma(const RigaPeriodo& r) {
    std::uint64_t h = 6;
    for (const std::string* t : {&r.numero, &r.codice, &r.dal, &r.al, &r.prezzo, &r.stato})
        h = firma_di::testo(h, *t);
    return h;
}
inline std::uint64_t firma(const RigaPrenotazione& r) {
    std::uint64_t h = firma(r.campo);
    for (const plat::Date d : {r.arrivo, r.partenza, r.chiusura})
        h = firma_di::passo(h, static_cast<std::uint64_t>(d.serial()));
    return h;
}
inline std::uint64_t firma(const RigaMovimento& r) {
    return firma_di::passo(firma(r.campo), static_cast<std::uint64_t>(r.data.serial()));
}

// A row's print names each of its members: a member added to a row and left
// out of its print would let a rewrite give back the old line for a row
// whose new member changed. These stop the build until it is added there.
namespace firma_di {
struct Fattura {
    plat::Date data;
    Campi<fatt::kCampi> campo;
};
struct Prenotazione {
    Campi<pren::kCampi> campo;
    plat::Date arrivo, partenza, chiusura;
};
struct Movimento {
    plat::Date data;
    Campi<movimento::kColonne> campo;
};
}  // namespace firma_di
static_assert(sizeof(RigaPeriodo) == 6 * sizeof(std::string),
              "a new member joins firma(RigaPeriodo)");
static_assert(sizeof(RigaFattura) == sizeof(firma_di::Fattura),
              "a new member joins firma(RigaFattura)");
static_assert(sizeof(RigaPrenotazione) == sizeof(firma_di::Prenotazione),
              "a new member joins firma(RigaPrenotazione)");
static_assert(sizeof(RigaMovimento) == sizeof(firma_di::Movimento),
              "a new member joins firma(RigaMovimento)");

// A table's count: its records are rows 1 to `n`. `da` is the file it was
// counted from: a count read before its register was read from the file
// named now (never, or before the paths changed) reads the register first.
struct Conteggio {
    long n = 0;
    std::string da;
};

struct Stato {
    // --- folders and year ---
    std::string cartella_programma, cartella_dati, anno_gestione, cartella_stampe;
    // --- file paths ---
    std::string percorso_agenzia, percorso_banche, percorso_comuni, percorso_cartella_txt,
        percorso_vie, percorso_proprietari, percorso_appartamenti, percorso_clienti,
        percorso_periodi, percorso_prenotazioni, percorso_note, percorso_saldi, percorso_spese,
        percorso_contocorr, percorso_fatture;
    // --- modes ---
    std::string operazione, modo_chiamata, azione_corrente;

    // --- agency settings, one per field of "AGENZIA.IND" ---
    std::string agenzia_nome, agenzia_via, agenzia_citta, agenzia_telefono, partita_iva,
        agenzia_titolare, telefono_responsabile, diritti_agenzia, percentuale_affitto,
        percentuale_iva, deposito_minimo, pulizia_finale, agenzia_email, percentuale_cauzione,
        agenzia_cap, ora_ingresso_a, ora_uscita_a, ora_ingresso_b, ora_uscita_b, ora_ingresso_c,
        ora_uscita_c, ora_ingresso_d, ora_uscita_d, intestazione_assegno, intestatario_assegno,
        iva_affitto, costo_lenzuola, costo_letto;
    std::string scelta_assegno;
    int indice_banca = 0;

    // --- record tables (each made for the number of records given) ---
    Tabella<RigaBanca> banche{100};
    Tabella<RigaVia> vie{500};
    Tabella<RigaProprietario> proprietari{200};
    Tabella<RigaAppartamento> appartamenti{500};
    Tabella<RigaCliente> clienti{1000};
    // Owners and apartments by the whole number of their code, clients by
    // the number their code reads.
    IndiceCodici<long> proprietari_per_codice, appartamenti_per_codice;
    IndiceCodici<double> clienti_per_codice;
    Tabella<RigaFattura> fatture{100};
    Tabella<RigaPeriodo> periodi{1000};
    Tabella<RigaPrenotazione> prenotazioni{1000};
    // Booking note: text, booking number, apartment code.
    Tabella<RigaNota> note{1000};
    Tabella<RigaMovimento> movimenti{1000};
    // --- the tables' counts (kept by their loaders and writers) ---
    Conteggio conta_prenotazioni, conta_clienti, conta_appartamenti, conta_periodi, conta_vie,
        conta_proprietari, conta_banche, conta_fatture, conta_note, conta_movimenti, conta_spese,
        conta_conto_corrente;

    // --- check results and keys ---
    std::string cf_da_controllare, esito_cf;
    std::string carattere_controllo;
    std::string iban_da_controllare, esito_iban;
    std::string chiave_comune, comune_letto, cap_letto;
    std::string testo_ricerca;
    std::string esito_data, numero_nota, importo_acconto, prefisso_cliente, cf_digitato,
        prenotazione_scelta, cauzione_ricevuta;
    std::string conto_corrente;

    // --- work values of the forms ---
    std::string primo_accesso_menu, nome_utente, percorso_logo;
    plat::Answer risposta = plat::Answer::Ok;
    std::string periodi_modificati;
    std::string valore_salvato, indice_calendario, indice_riga;
    // Rows of the period grid (1 to 16) and of the booking form's free-period
    // list (0 to 16); the period number of each list line (0 to 1000).
    std::array<std::string, 17> righe_dal, righe_al, righe_prezzo, righe_stato;
    std::array<std::string, 1001> righe_periodo;
    int appartamento_corrente = 0;
    // The month chosen in the availability view and in the printing menu.
    std::string mese_scelto;
    // The invoice of the register the printing menu reprints (its record).
    std::string fattura_scelta;
    // --- the owner statement's results, for the forms that show them ---
    // The owner it was drawn for (code, name, street, town; the name as
    // chosen) and its sums as the summary shows them.
    std::string estratto_codice, estratto_nome, estratto_via, estratto_citta, estratto_scelto,
        estratto_lordo, estratto_spese, estratto_versamenti, estratto_provvigione, estratto_residuo;
};

}  // namespace ga
