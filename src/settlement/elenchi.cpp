#include "settlement/elenchi.h"

#include <algorithm>
#include <array>

#include "platform/money.h"
#include "platform/number.h"
#include "platform/text.h"
#include "records/appartamenti.h"
#include "records/caselle.h"
#include "records/clienti.h"
#include "records/periodi.h"
#include "records/proprietari.h"
#include "records/vie.h"

namespace ga {

namespace {

constexpr std::array<const char*, 13> kMesi = {
    "TUTTI I MESI", "GENNAIO", "FEBBRAIO",  "MARZO",   "APRILE",   "MAGGIO",  "GIUGNO",
    "LUGLIO",       "AGOSTO",  "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
const DocumentoStampa kDisponibilita{"LA DISPONIBILITA' E' STATA SALVATA",
                                     "LA DISPONIBILITA' NON E' STATA STAMPATA.",
                                     "STAMPA DISPONIBILITA'", "DISPONIBILITA'", true};
const DocumentoStampa kElenco{"L'ELENCO E' STATO SALVATO", "L'ELENCO NON E' STATO STAMPATO.",
                              "STAMPA ELENCHI", "ELENCO", false};

// A count store, kept within its table.
long conteggio(App& app, const Conta& conta, int capacita) {
    return std::clamp<long>(app.conta(conta), 0, capacita);
}

// A text in a column of its own: padded with blanks to the width; one too
// long for it is cut and ends in "…", so that the reader sees it is not whole.
std::string colonna(const std::string& t, int larghezza) {
    if (plat::length(t) <= larghezza) return plat::pad_right(t, larghezza);
    return plat::left(t, larghezza - 1) + "…";
}

// "47921 RIMINI (RN)" in a column: a long town is cut (with its mark)
// before its province, which stays.
std::string localita(const std::string& cap, const std::string& citta, const std::string& provincia,
                     int larghezza) {
    const std::string prov = " (" + provincia + ")";
    const std::string testo = cap + " " + citta;
    if (plat::length(testo + prov) <= larghezza) return testo + prov;
    return colonna(testo, std::max(larghezza - plat::length(prov), 1)) + prov;
}

// A text in a column of its own, written on at the end of `out`.
void aggiungi_colonna(std::string& out, std::string_view t, int larghezza) {
    if (plat::length(t) <= larghezza) {
        plat::append_padded_right(out, t, larghezza);
        return;
    }
    out += plat::left(t, larghezza - 1);
    out += "…";
}

// A column of a register's printed list: its heading, its width and its
// text for a record (given the width, for a text that cuts itself to fit).
// The heading and every row are made from one list of these.
template <class Riga>
struct Colonna {
    std::string_view intestazione;
    int larghezza;
    std::string (*testo)(App& app, const Riga& r, int larghezza);
};

// A field's own text, trimmed.
template <class Riga, std::size_t campo>
std::string il_campo(App&, const Riga& r, int) {
    return plat::trim(r[campo]);
}

// The characters a line of these columns takes, two blanks apart.
template <class Riga, std::size_t N>
constexpr int larghezza_di(const Colonna<Riga> (&colonne)[N]) {
    int l = 2 * (static_cast<int>(N) - 1);
    for (const Colonna<Riga>& c : colonne) l += c.larghezza;
    return l;
}

// The heading and a line per record, 1 to `n`, of table `t`.
template <class Riga, std::size_t N>
void metti_colonne(App& app, Elenco& e, const Colonna<Riga> (&colonne)[N], Tabella<Riga>& t,
                   long n) {
    std::string riga;
    const auto chiudi = [&] {
        riga.resize(riga.find_last_not_of(' ') + 1);  // npos + 1: all blank, none kept
        return std::move(riga);
    };
    for (const Colonna<Riga>& c : colonne) {
        if (!riga.empty()) riga += "  ";
        aggiungi_colonna(riga, c.intestazione, c.larghezza);
    }
    e.intestazione = chiudi();
    for (int i = 1; i <= n; ++i) {
        riga.clear();
        for (std::size_t k = 0; k < N; ++k) {
            if (k) riga += "  ";
            aggiungi_colonna(riga, colonne[k].testo(app, t[i], colonne[k].larghezza),
                             colonne[k].larghezza);
        }
        e.righe.push_back(chiudi());
    }
}

template <class Riga, std::size_t cap, std::size_t citta, std::size_t provincia>
std::string la_localita(App&, const Riga& r, int larghezza) {
    return localita(plat::trim(r[cap]), plat::trim(r[citta]), plat::trim(r[provincia]), larghezza);
}

using RP = RigaProprietario;
constexpr Colonna<RP> kColonneProprietari[] = {
    {"CODICE", 6, il_campo<RP, proprietario::codice>},
    {"NOMINATIVO", 30, il_campo<RP, proprietario::nome>},
    {"VIA", 30, il_campo<RP, proprietario::via>},
    {"CITTA'", 34,
     la_localita<RP, proprietario::cap, proprietario::citta, proprietario::provincia>},
    {"TELEFONO", 14, il_campo<RP, proprietario::telefono>},
    {"C.F. / P. IVA", 16, il_campo<RP, proprietario::codice_fiscale>},
    {"RAPPORTO", 8, il_campo<RP, proprietario::rapporto>}};
static_assert(larghezza_di(kColonneProprietari) <= kLarghezzaElenco);

using RC = RigaCliente;
constexpr Colonna<RC> kColonneClienti[] = {
    {"CODICE", 6, il_campo<RC, cliente::codice>},
    {"NOMINATIVO", 30, il_campo<RC, cliente::nome>},
    {"VIA", 30, il_campo<RC, cliente::via>},
    {"CITTA'", 34, la_localita<RC, cliente::cap, cliente::citta, cliente::provincia>},
    {"TELEFONO", 14, il_campo<RC, cliente::telefono>},
    {"CODICE FISCALE", 16, il_campo<RC, cliente::codice_fiscale>}};
static_assert(larghezza_di(kColonneClienti) <= kLarghezzaElenco);

// The name of street record `codice` (read as a number); "" when none.
std::string nome_via(App& app, const std::string& codice) {
    const long k = plat::leading_int(codice);
    return k >= 1 && k <= app.s.vie.capacita() ? app.s.vie[static_cast<int>(k)][vie::nome] : "";
}

// The name of the first owner whose code is `codice`, both read as numbers
// (through the owners' index, built by their loader); "" when none.
std::string nome_proprietario(App& app, const std::string& codice) {
    const long n = conteggio(app, kContaProprietari, app.s.proprietari.capacita());
    const int k = app.s.proprietari_per_codice.primo(plat::leading_int(codice), n);
    return k ? app.s.proprietari[k][proprietario::nome] : "";
}

}  // namespace

std::vector<int> periodi_del_mese(Stato& s, std::vector<int> periodi, int mese) {
    if (mese < 1 || mese > 12) return {};
    // The month of the management year; a year that cannot be read leaves
    // each period's own start year to decide.
    const int anno_gestione = plat::leading_int(s.anno_gestione);
    const auto inizio = [&](int i) { return plat::Date::parse(s.periodi[i].dal); };
    std::erase_if(periodi, [&](int i) {
        const auto dal = inizio(i);
        const auto al = plat::Date::parse(s.periodi[i].al);
        if (!dal) return true;
        const int anno = anno_gestione >= 1900 ? anno_gestione : dal->year();
        const plat::Date primo = plat::Date::from_dmy_lenient(1, mese, anno);
        const plat::Date dopo = plat::Date::from_dmy_lenient(1, mese + 1, anno);
        // A period without a night (no end, or an end not after its start)
        // is listed under the month it starts in, as it always was.
        if (!al || !(*dal < *al)) return !(primo <= *dal && *dal < dopo);
        return !(*dal < dopo && primo < *al);
    });
    std::stable_sort(periodi.begin(), periodi.end(),
                     [&](int a, int b) { return *inizio(a) < *inizio(b); });
    return periodi;
}

std::string riga_disponibile(std::string_view numero, std::string_view codice,
                             std::string_view proprietario, std::string_view via,
                             std::string_view dal, std::string_view al, std::string_view prezzo) {
    // Built in place: the view lists thousands of these lines.
    std::string r;
    r.reserve(128);
    for (const std::string_view parte : {std::string_view(" | "), numero, std::string_view(" - "),
                                         codice, std::string_view(" - ")})
        r += parte;
    aggiungi_colonna(r, proprietario, 24);
    r += " - ";
    aggiungi_colonna(r, via, 24);
    for (const std::string_view parte :
         {std::string_view(" - "), dal, std::string_view(" - "), al, std::string_view(" - ")})
        r += parte;
    plat::append_padded_left(r, prezzo, 8);
    r += " |";
    return r;
}

Elenco elenco_disponibilita(App& app, int mese) {
    Stato& s = app.s;
    carica_periodi(app);
    carica_appartamenti(app);
    carica_proprietari(app);
    carica_vie(app);
    Elenco e;
    e.titolo = "DISPONIBILITA' - " + s.anno_gestione;
    if (mese >= 1 && mese <= 12)
        e.titolo += " - " + std::string(kMesi[static_cast<std::size_t>(mese)]);
    e.intestazione = riga_disponibile("N. ", "APP.", "PROPRIETARIO", "VIA DELL'APPARTAMENTO",
                                      colonna("DAL", 10), colonna("AL", 10), "AFFITTO");
    e.file_pdf = mese >= 1 && mese <= 12
                     ? "disponibilita_" + plat::pad_code(std::to_string(mese), 2) + ".pdf"
                     : "disponibilita.pdf";
    e.documento = kDisponibilita;
    e.vuoto = "NON E' STATA TROVATA NESSUNA DISPONIBILITA' !! ";

    const long n = conteggio(app, kContaPeriodi, s.periodi.capacita());
    const long appartamenti = conteggio(app, kContaAppartamenti, s.appartamenti.capacita());
    std::vector<int> liberi;
    for (int i = 1; i <= n; ++i)
        if (plat::trim(s.periodi[i].stato) == "LIB") liberi.push_back(i);
    if (mese >= 1) liberi = periodi_del_mese(s, std::move(liberi), mese);
    for (const int i : liberi) {
        const RigaPeriodo& p = s.periodi[i];
        std::string proprietario, via;
        // The period's apartment: the first with its code.
        const long codice = plat::leading_int(p.codice);
        if (const int j = s.appartamenti_per_codice.primo(codice, appartamenti)) {
            const RigaAppartamento& a = s.appartamenti[j];
            proprietario = nome_proprietario(app, a[appartamento::codice_proprietario]);
            via = nome_via(app, a[appartamento::codice_via]);
        }
        e.righe.push_back(riga_disponibile(plat::pad_left(std::to_string(i), 3, '0'), p.codice,
                                           proprietario, via, p.dal, p.al,
                                           plat::Money::whole_units_of(p.prezzo).text()));
    }
    return e;
}

namespace {

using RA = RigaAppartamento;
constexpr Colonna<RA> kColonneAppartamenti[] = {
    {"CODICE", 6,
     [](App&, const RA& a, int) { return plat::pad_code(plat::trim(a[appartamento::codice]), 4); }},
    {"PROPRIETARIO", 24,
     [](App& app, const RA& a, int) {
         return nome_proprietario(app, a[appartamento::codice_proprietario]);
     }},
    {"VIA", 30,
     [](App& app, const RA& a, int) {
         return plat::trim(nome_via(app, a[appartamento::codice_via]));
     }},
    {"N.C.", 6, il_campo<RA, appartamento::civico>},
    {"TIPO", 12,
     [](App&, const RA& a, int) {
         std::string tipo = plat::trim(a[appartamento::tipo]);
         if (tipo == "MON") return std::string("MONOLOCALE");
         if (tipo == "BIL") return std::string("BILOCALE");
         if (tipo == "TRI") return std::string("TRILOCALE");
         if (tipo == "QUA") return std::string("QUADRILOCALE");
         return tipo;
     }},
    {"LETTI", 5, il_campo<RA, appartamento::posti_letto>},
    {"GIARDINO", 8, il_campo<RA, appartamento::giardino>},
    {"PIANO", 5, il_campo<RA, appartamento::piano>},
    {"PERIODO", 7, il_campo<RA, appartamento::periodicita>}};
static_assert(larghezza_di(kColonneAppartamenti) <= kLarghezzaElenco);

}  // namespace

Elenco elenco_appartamenti(App& app) {
    Stato& s = app.s;
    carica_appartamenti(app);
    carica_proprietari(app);
    carica_vie(app);
    Elenco e;
    e.titolo = "ELENCO DEGLI APPARTAMENTI";
    e.file_pdf = "elenco_appartamenti.pdf";
    e.documento = kElenco;
    e.vuoto = "NESSUN APPARTAMENTO DA STAMPARE.";
    metti_colonne(app, e, kColonneAppartamenti, s.appartamenti,
                  conteggio(app, kContaAppartamenti, s.appartamenti.capacita()));
    return e;
}

Elenco elenco_clienti(App& app) {
    Stato& s = app.s;
    carica_clienti(app);
    Elenco e;
    e.titolo = "ELENCO DEI CLIENTI";
    e.file_pdf = "elenco_clienti.pdf";
    e.documento = kElenco;
    e.vuoto = "NESSUN CLIENTE DA STAMPARE.";
    metti_colonne(app, e, kColonneClienti, s.clienti,
                  conteggio(app, kContaClienti, s.clienti.capacita()));
    return e;
}

Elenco elenco_proprietari(App& app) {
    Stato& s = app.s;
    carica_proprietari(app);
    Elenco e;
    e.titolo = "ELENCO DEI PROPRIETARI";
    e.file_pdf = "elenco_proprietari.pdf";
    e.documento = kElenco;
    e.vuoto = "NESSUN PROPRIETARIO DA STAMPARE.";
    metti_colonne(app, e, kColonneProprietari, s.proprietari,
                  conteggio(app, kContaProprietari, s.proprietari.capacita()));
    return e;
}

bool stampa_elenco(App& app, Elenco elenco) {
    Stato& s = app.s;
    if (elenco.righe.empty()) {
        app.msgbox(elenco.vuoto, plat::Buttons::Ok, elenco.documento.titolo);
        return false;
    }
    plat::PrintJob job;
    job.template_path = s.cartella_stampe + "elenco.xls";
    job.sheet = "Foglio1";
    job.cells = {{1, 1, elenco.titolo}, {2, 1, s.agenzia_nome}, {3, 1, elenco.intestazione}};
    job.cells.erase(std::remove_if(job.cells.begin(), job.cells.end(),
                                   [](const plat::Cell& c) { return c.text.empty(); }),
                    job.cells.end());
    const std::size_t per_pagina = kRigheElencoPerPagina;
    const std::size_t pagine = (elenco.righe.size() + per_pagina - 1) / per_pagina;
    for (std::size_t p = 0; p < pagine; ++p) {
        std::vector<plat::Cell> pagina;
        for (std::size_t r = 0; r < per_pagina && p * per_pagina + r < elenco.righe.size(); ++r)
            pagina.push_back(
                {4 + static_cast<int>(r), 1, std::move(elenco.righe[p * per_pagina + r])});
        pagina.push_back({4 + kRigheElencoPerPagina, 1,
                          "PAGINA " + std::to_string(p + 1) + " DI " + std::to_string(pagine)});
        job.pages.push_back(std::move(pagina));
    }
    job.copies = 1;
    job.pdf_path = s.cartella_dati + elenco.file_pdf;
    return stampa_documento(app, job, elenco.documento);
}

}  // namespace ga
