/*
 * Reads the bookings and periods files of the years on either side of the management year and
 * answers questions over them; the shown code only reads these files. anno_di_gestione turns the
 * year setting into a number, the per-year readers build records line by line, and the "vicini"
 * functions join the year before and then the year after, so callers meet the earlier year's
 * entries first. PeriodiPerAppartamento indexes a vector owned by the caller by apartment code, so
 * that repeated overlap checks scan one apartment's periods and still find the same period as the
 * linear search.
 */
#include "records/anni_vicini.h"

#include <algorithm>

#include "platform/number.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/archivio.h"

namespace ga {

int anno_di_gestione(const Stato& s) {
    const std::string& y = s.anno_gestione;
    // Exactly four ASCII digits are required, so std::stoi below cannot throw: "2026" gives 2026,
    // while "26" or "2O26" give 0.
    if (y.size() != 4 ||
        !std::all_of(y.begin(), y.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(y);
}

std::vector<PrenotazioneDiAltroAnno> prenotazioni_dell_anno(const Stato& s, int anno) {
    std::vector<PrenotazioneDiAltroAnno> out;
    // Folder and name are joined with no separator added, so the data folder must already end with
    // one; year 2025 gives "prenotazioni2025.dat" after it.
    const std::string percorso = s.cartella_dati + "prenotazioni" + std::to_string(anno) + ".dat";
    // Read only when it is there: a year never used keeps no file.
    if (anno <= 0 || s.cartella_dati.empty() || !plat::file_exists(percorso)) return out;
    int n = 0;
    plat::read_lines_each(percorso, [&](std::string_view testo) {
        // Returning false ends the read at the first empty line, so lines after it are never taken
        // as bookings.
        if (testo.empty()) return false;
        PrenotazioneDiAltroAnno b;
        b.anno = anno;
        // The number is the 1-based position of the line, so the third line read gets 3.
        b.numero = ++n;
        metti_riga(b.p.campo, testo);
        b.p.arrivo = plat::Date::parse_or_zero(b.p.campo[pren::arrivo]);
        b.p.partenza = plat::Date::parse_or_zero(b.p.campo[pren::partenza]);
        b.p.chiusura = plat::Date::parse_or_zero(b.p.campo[pren::chiusura]);
        out.push_back(std::move(b));
        return true;
    });
    return out;
}

std::vector<PrenotazioneDiAltroAnno> prenotazioni_degli_anni_vicini(const Stato& s) {
    const int y = anno_di_gestione(s);
    // With no valid year there are no neighbouring years to read.
    if (y == 0) return {};
    auto out = prenotazioni_dell_anno(s, y - 1);
    auto dopo = prenotazioni_dell_anno(s, y + 1);
    // The later year's bookings go after the earlier ones; anno_con_prenotazioni_del_cliente
    // relies on this order to report the year before first.
    out.insert(out.end(), std::make_move_iterator(dopo.begin()),
               std::make_move_iterator(dopo.end()));
    return out;
}

int anno_con_prenotazioni_del_cliente(const Stato& s, double codice) {
    for (const PrenotazioneDiAltroAnno& v : prenotazioni_degli_anni_vicini(s)) {
        const std::string& appartamento = v.p.campo[pren::appartamento];
        // A booking with no apartment, or a cancelled one, does not count as the client's.
        if (appartamento.empty() || appartamento == "CANC") continue;
        // The client field is trimmed and its leading number compared with the code; the first
        // match gives its year.
        if (plat::leading_number(plat::trimmed(v.p.campo[pren::cliente])) == codice) return v.anno;
    }
    return 0;
}

std::vector<PeriodoDiAltroAnno> periodi_dell_anno(const Stato& s, int anno) {
    std::vector<PeriodoDiAltroAnno> out;
    const std::string percorso = s.cartella_dati + "periodi" + std::to_string(anno) + ".ind";
    if (anno <= 0 || s.cartella_dati.empty() || !plat::file_exists(percorso)) return out;
    plat::read_lines_each(percorso, [&](std::string_view testo) {
        // An empty line does not stop this read: it fails the date test below and is skipped.
        Campi<periodo::kCampi> c;
        metti_riga(c, testo);
        const auto dal = plat::Date::parse(plat::trimmed(c[periodo::dal]));
        const auto al = plat::Date::parse(plat::trimmed(c[periodo::al]));
        const std::string codice = plat::trim(c[periodo::codice]);
        // Both dates must parse and the code must be present and not "CANC"; any other line is
        // skipped without a message.
        if (dal && al && !codice.empty() && codice != "CANC")
            out.push_back({anno, codice, *dal, *al, plat::trim(c[periodo::stato])});
        return true;
    });
    return out;
}

std::vector<PeriodoDiAltroAnno> periodi_degli_anni_vicini(const Stato& s) {
    const int y = anno_di_gestione(s);
    if (y == 0) return {};
    auto out = periodi_dell_anno(s, y - 1);
    auto dopo = periodi_dell_anno(s, y + 1);
    out.insert(out.end(), std::make_move_iterator(dopo.begin()),
               std::make_move_iterator(dopo.end()));
    return out;
}

const PeriodoDiAltroAnno* periodo_con_notti_in_comune(
    const std::vector<PeriodoDiAltroAnno>& periodi, double codice, plat::Date dal, plat::Date al) {
    for (const PeriodoDiAltroAnno& q : periodi)
        if (plat::leading_number(q.codice) == codice && dal < q.al && q.dal < al) return &q;
    return nullptr;
}

PeriodiPerAppartamento::PeriodiPerAppartamento(const std::vector<PeriodoDiAltroAnno>& periodi)
    : periodi_(periodi) {
    // One (code, position) pair per period; sorting the pairs puts each apartment's periods
    // together, ordered by their place in periodi.
    per_codice_.reserve(periodi.size());
    for (std::size_t i = 0; i < periodi.size(); ++i)
        per_codice_.emplace_back(plat::leading_number(periodi[i].codice), i);
    std::sort(per_codice_.begin(), per_codice_.end());
}

const PeriodoDiAltroAnno* PeriodiPerAppartamento::con_notti_in_comune(double codice, plat::Date dal,
                                                                      plat::Date al) const {
    // The apartment's periods in their order in `periodi`: the first that
    // shares a night is the one `periodo_con_notti_in_comune` finds.
    auto it = std::lower_bound(per_codice_.begin(), per_codice_.end(),
                               std::pair<double, std::size_t>{codice, 0});
    for (; it != per_codice_.end() && it->first == codice; ++it) {
        const PeriodoDiAltroAnno& q = periodi_[it->second];
        if (dal < q.al && q.dal < al) return &q;
    }
    return nullptr;
}

std::string cambiare_anno(int anno) {
    return "CAMBIARE L'ANNO DI GESTIONE IN " + std::to_string(anno);
}

}  // namespace ga
