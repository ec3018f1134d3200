#include "accounts/estratto.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "accounts/EstrattoContoPropr.h"
#include "accounts/caselle.h"
#include "platform/money.h"
#include "platform/number.h"
#include "platform/text.h"
#include "records/archivio.h"

namespace ga {

namespace {

using Pezzi = std::vector<std::string>;

enum class Tipo { acconto, restituzione, saldo, versamento, spesa };

// A register's lines read from disk for one statement, held as one text and
// where each line ends: a line is a view into it. A hundred thousand
// bookings as as many strings of their own cost as many allocations, and
// the memory the machine then faults in, for the few lines a statement
// reads.
class Righe {
public:
    Righe(App& app, const std::string& percorso) {
        const bool letto = plat::read_lines_each(percorso, [&](std::string_view r) {
            testo_ += r;
            fine_.push_back(testo_.size());
            return true;
        });
        if (!letto) {  // nothing to trust: told, and read as empty
            testo_.clear();
            fine_.clear();
            avvisa_non_letto(app, percorso);
        }
    }
    std::size_t size() const { return fine_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t da = i == 0 ? 0 : fine_[i - 1];
        return std::string_view(testo_).substr(da, fine_[i] - da);
    }

private:
    std::string testo_;
    std::vector<std::size_t> fine_;
};

// Field j of a record's line ("" past its last field), read in place.
std::string_view campo(std::string_view riga, std::size_t j) {
    for (; j > 0; --j) {
        const std::size_t a = riga.find('*');
        if (a == std::string_view::npos) return {};
        riga.remove_prefix(a + 1);
    }
    return riga.substr(0, riga.find('*'));
}

// A register read from disk for one statement, with the first line (blank
// ones holding no record) holding each value of field `j`, kept only where
// that line is one of the statement's (`tiene`): the owner's own records,
// or his apartments. A movement finds its record in one step in a table of
// a few entries, which stays in the processor's cache however long the
// register; a table of every code of a long register is met at a cache
// miss or two per movement. A line's fields are read where it stands.
class Registro {
public:
    template <class Tiene>
    Registro(App& app, const std::string& percorso, std::size_t j, Tiene tiene)
        : righe_(app, percorso) {
        const auto codice = [&](std::size_t i) -> std::optional<double> {
            if (plat::trimmed(righe_[i]).empty()) return std::nullopt;
            // A blank field is no code: an unknown code must not pick the
            // first record whose code is also blank.
            const std::string_view c = campo(righe_[i], j);
            if (plat::trimmed(c).empty()) return std::nullopt;
            return plat::leading_number(c);
        };
        // The codes of the lines kept, then the first line holding each of
        // them (which may be an earlier line, not kept: that line is the
        // one a movement of that code finds, and it is none of the owner's).
        std::unordered_map<double, std::size_t> primo;
        for (std::size_t i = 0; i < righe_.size(); ++i)
            if (const auto k = codice(i); k && tiene(righe_[i])) primo.try_emplace(*k, i);
        if (primo.empty()) return;
        for (std::size_t i = 0; i < righe_.size(); ++i)
            if (const auto k = codice(i))
                if (const auto it = primo.find(*k); it != primo.end() && it->second > i)
                    it->second = i;
        for (const auto& [k, i] : primo)
            if (tiene(righe_[i])) primo_.emplace(k, i);
    }
    // The first line whose field j has the value of `chiave`, when it is
    // one kept; nullopt otherwise, and for a blank key.
    std::optional<std::string_view> cerca(const std::string& chiave) const {
        if (primo_.empty() || plat::trimmed(chiave).empty()) return std::nullopt;
        const auto it = primo_.find(plat::leading_number(chiave));
        if (it == primo_.end()) return std::nullopt;
        return righe_[it->second];
    }

private:
    Righe righe_;
    std::unordered_map<double, std::size_t> primo_;
};

// Arrival and departure of booking number n (its line number); both empty
// when the file ends before it (a blank line holds none).
class Periodi {
public:
    Periodi(App& app, const std::string& percorso) : righe_(app, percorso) {}
    std::pair<std::string, std::string> operator()(long n) const {
        if (n < 1 || n > static_cast<long>(righe_.size())) return {};
        const Pezzi c = plat::split(righe_[static_cast<std::size_t>(n - 1)], "*");
        return {campo_di(c, pren::arrivo), campo_di(c, pren::partenza)};
    }

private:
    Righe righe_;
};

// A result the statement hands another form: kept in the state, and shown
// at once in its box where that box's form is loaded (a form loaded later
// shows it from the state): drawing a statement loads no other form.
void esito(App& app, const Casella& box, std::string& valore, const std::string& testo) {
    valore = testo;
    if (app.form(box).is_loaded()) app.imposta(box, testo);
}

std::string cifra(plat::Money v) { return plat::pad_left(v.text(), 10); }

// Every amount of the statement ends in one column, the column the
// separator line above the total closes: the text before it is padded to
// this width (a longer text gives up its leading blanks first).
constexpr int kPrimaDellImporto = 75;

std::string con_importo(std::string testo, plat::Money v) {
    while (plat::length(testo) > kPrimaDellImporto && !testo.empty() && testo.front() == ' ')
        testo.erase(0, 1);
    return plat::pad_right(testo, kPrimaDellImporto) + cifra(v);
}

// The kinds a filter lets through.
std::vector<Tipo> tipi_ammessi(FiltroEstratto filtro) {
    switch (filtro) {
        case FiltroEstratto::spese: return {Tipo::spesa};
        case FiltroEstratto::versamenti: return {Tipo::versamento};
        case FiltroEstratto::saldi: return {Tipo::saldo};
        case FiltroEstratto::acconti: return {Tipo::acconto, Tipo::restituzione};
        case FiltroEstratto::tutto: break;
    }
    return {Tipo::acconto, Tipo::restituzione, Tipo::saldo, Tipo::versamento, Tipo::spesa};
}

// The filter ticked on the statement form (one at a time; should more be
// ticked, the first in this order).
FiltroEstratto filtro_spuntato(App& app) {
    auto spuntato = [&](const Casella& box) { return app.campo(box).value() == 1; };
    if (spuntato(kEstrattoSoloSpese)) return FiltroEstratto::spese;
    if (spuntato(kEstrattoSoloVersamenti)) return FiltroEstratto::versamenti;
    if (spuntato(kEstrattoSoloSaldi)) return FiltroEstratto::saldi;
    if (spuntato(kEstrattoSoloAcconti)) return FiltroEstratto::acconti;
    return FiltroEstratto::tutto;
}

// Running sums of a statement: gross (advances, their refunds, rent
// balances), payouts and expenses, and the total they leave to the owner.
// Each movement counts as its line shows it, to the cent.
struct Somme {
    plat::Money lordo, versamenti, spese, totale;
    void aggiungi(Tipo t, plat::Money somma) {
        switch (t) {
            case Tipo::versamento:
                versamenti += somma;
                totale -= somma;
                break;
            case Tipo::spesa:
                spese += somma;
                totale -= somma;
                break;
            default:
                lordo += somma;
                totale += somma;
                break;
        }
    }
};

// The agency's commission on a gross, rounded once to the cent: the line
// that shows it and every total made with it use this same figure.
plat::Money provvigione_su(double percentuale, plat::Money lordo) {
    return plat::Money::rounded(percentuale * lordo.euros() / 100);
}

// A journal movement as the statement counts it: its kind and its amount.
struct Voce {
    Tipo tipo;
    plat::Money somma;
};

// The kind of a movement and the amount it counts; none for a movement of
// no kind the statement lists. The kinds exclude one another.
std::optional<Voce> voce_di(const RigaMovimento& m) {
    // A journal cell by its Italian reading ("0,50" is fifty cents), or
    // its leading number when it has none: listing and sums use the same
    // amount, so an amount below one is listed and counted like any other.
    const plat::Money c2 = plat::Money::cell(m.campo[movimento::acconto]),
                      c3 = plat::Money::cell(m.campo[movimento::saldo]),
                      c4 = plat::Money::cell(m.campo[movimento::importo]);
    const plat::Money zero;
    const double c7 = plat::leading_number(m.campo[movimento::numero]);  // booking or expense
    if (c2 > zero) return Voce{Tipo::acconto, c2};
    if (c2 < zero) return Voce{Tipo::restituzione, c2};
    if (c3 > zero) return Voce{Tipo::saldo, c3};
    if (c3 == zero && c4 > zero && c7 == 0) return Voce{Tipo::versamento, c4};
    if (c3 == zero && c4 > zero && c7 > 0) return Voce{Tipo::spesa, c4};
    return std::nullopt;
}

// A movement's line on the statement: its date, what it was (the booking's
// period, or the expense's description) and its amount. `ap` is the
// movement's apartment code as listed.
std::string riga_di(const RigaMovimento& m, const Voce& v, const std::string& ap,
                    const Periodi& periodo, Tabella<RigaSpesa>& tabella) {
    const long numero = plat::leading_int(m.campo[movimento::numero]);  // booking or expense
    const std::string d = m.data.text();
    switch (v.tipo) {
        case Tipo::acconto:
        case Tipo::restituzione:
        case Tipo::saldo: {
            const std::string etichetta =
                v.tipo == Tipo::acconto ? plat::pad_right(" ACCONTO AFFITTO PER IL PERIODO ", 30)
                : v.tipo == Tipo::restituzione
                    ? plat::pad_right(" RESTITUZ. ACC. PER REVOCA PER. ", 30)
                    : plat::pad_right(" SALDO AFFITTO PER IL PERIODO ", 32);
            const auto [arrivo, partenza] = periodo(numero);
            return con_importo(d + " " + etichetta + " " + ap + " " + arrivo + " " + partenza,
                               v.somma);
        }
        case Tipo::versamento:
            return con_importo(
                d + " " + plat::pad_right(" SALDO / ACONTO AL PROPRIETARIO PER  BRENOSA ", 60),
                v.somma);
        case Tipo::spesa: {
            const std::string etichetta =
                numero <= tabella.capacita()
                    ? tabella[static_cast<int>(numero)][voce_spesa::descrizione]
                    : std::string();
            return con_importo(d + " " + plat::pad_right(etichetta, 55) + " " + ap, v.somma);
        }
    }
    return {};
}

// The lines that close the list, made of the lines listed: the agency's
// commission on their gross for an owner who pays one (at `percentuale`,
// typed as `scritta`), the separator, and their total when something is due.
void chiudi_elenco(std::vector<std::string>& righe, const Somme& elencato, bool dovuta,
                   double percentuale, const std::string& scritta) {
    plat::Money totale = elencato.totale;
    if (dovuta) {
        const plat::Money provvigione = provvigione_su(percentuale, elencato.lordo);
        totale -= provvigione;
        righe.push_back(con_importo(std::string(17, ' ') +
                                        "         IMPORTO PER L'AGENZIA PARI AL " + scritta +
                                        "% SU " + elencato.lordo.text() + " € ",
                                    provvigione));
    }
    righe.push_back(std::string(73, ' ') + std::string(12, '-'));
    if (totale > plat::Money())
        righe.push_back(con_importo(
            "   " + std::string(
                        "         T O T A L E   A  S A L D O  D E L  P R O P R I E T A R I O  "),
            totale));
}

// The statement shown: its lines in the statement form's list, its owner
// and its sums kept in the state and shown where the forms that show them
// are loaded.
void mostra_estratto(App& app, const EstrattoConto& e) {
    Stato& s = app.s;
    plat::Control& lista = app.campo(kEstrattoRighe);
    lista.clear();
    for (const std::string& riga : e.righe) lista.add_item(riga);
    esito(app, kVersamentoCodiceProprietario, s.estratto_codice, e.codice);
    app.imposta(kEstrattoCodiceProprietario, e.codice);
    esito(app, kVersamentoNome, s.estratto_nome, e.nome);
    esito(app, kVersamentoVia, s.estratto_via, e.via);
    esito(app, kVersamentoCitta, s.estratto_citta, e.citta);
    esito(app, kSintesiNome, s.estratto_scelto, e.scelto);

    esito(app, kSintesiLordo, s.estratto_lordo, e.somme.lordo.text());
    esito(app, kSintesiSpese, s.estratto_spese, e.somme.spese.text());
    esito(app, kSintesiVersamenti, s.estratto_versamenti, e.somme.versamenti.text());
    // An owner under contract pays no commission: the summary must not keep
    // the commission of the owner shown before.
    esito(app, kSintesiProvvigione, s.estratto_provvigione, e.somme.provvigione.text());
    const std::string residuo = e.somme.totale.text();
    esito(app, kSintesiResiduo, s.estratto_residuo, residuo);
    esito(app, kVersamentoDovuto, s.estratto_residuo, residuo);
    esito(app, kSpesaDisponibile, s.estratto_residuo, residuo);
}

}  // namespace

EstrattoConto calcola_estratto(App& app, const std::string& nome_scelto, int record,
                               FiltroEstratto filtro, const std::string& percentuale_scritta) {
    Stato& s = app.s;
    EstrattoConto e;
    // The sums of the whole statement, which the other forms are given, and
    // those of the lines the filter lets through, which close the list.
    Somme tutto, elencato;
    std::string rapporto;

    const std::string nome = plat::trim(nome_scelto);
    e.scelto = nome;
    // The chosen owner's code, when the owner's record is known: a namesake's
    // movements are not this owner's.
    std::string codice_scelto;
    if (s.proprietari.valido(record) &&
        plat::trim(s.proprietari[record][proprietario::nome]) == nome)
        codice_scelto = plat::trim(s.proprietari[record][proprietario::codice]);
    // The owner's code, name and address, until a movement names them: an
    // owner with none shows his own, never the last owner's.
    {
        int chi = codice_scelto.empty() ? 0 : record;
        const long n = std::clamp<long>(app.conta(kContaProprietari), 0, s.proprietari.capacita());
        for (int i = 1; i <= n && chi == 0 && !nome.empty(); ++i)
            if (plat::trim(s.proprietari[i][proprietario::nome]) == nome) chi = i;
        const auto campo = [&](std::size_t j) {
            return chi == 0 ? std::string() : s.proprietari[chi][j];
        };
        e.codice = plat::trim(campo(proprietario::codice));
        e.nome = chi == 0 ? nome : campo(proprietario::nome);
        e.via = campo(proprietario::via);
        e.citta = campo(proprietario::citta);
    }
    const std::vector<Tipo> ammessi = tipi_ammessi(filtro);
    auto ammesso = [&](Tipo t) {
        return std::find(ammessi.begin(), ammessi.end(), t) != ammessi.end();
    };
    // The owner's records: his name, and his code where the caller chose
    // one. A movement whose apartment or owner is none of these is no line
    // of this statement.
    const auto del_proprietario = [&](std::string_view p) {
        return plat::trimmed(campo(p, proprietario::nome)) == nome &&
               (codice_scelto.empty() ||
                stesso_codice(std::string(campo(p, proprietario::codice)), codice_scelto));
    };
    const Registro proprietari(app, s.percorso_proprietari, proprietario::codice, del_proprietario);
    const Registro appartamenti(
        app, s.percorso_appartamenti, appartamento::codice, [&](std::string_view a) {
            return proprietari.cerca(plat::trim(campo(a, appartamento::codice_proprietario)))
                .has_value();
        });
    const Periodi periodo(app, s.percorso_prenotazioni);
    Tabella<RigaSpesa>& tabella = tabella_spese(app);

    const long n = std::clamp<long>(app.conta(kContaMovimenti), 0, s.movimenti.capacita());
    for (int i = 1; i <= n; ++i) {
        const RigaMovimento& m = s.movimenti[i];
        std::string ap = plat::trim(m.campo[movimento::appartamento]);
        std::string codice;
        if (ap.empty()) {
            codice = plat::trim(m.campo[movimento::parte]);
        } else if (ap == "1000") {
            continue;
        } else {
            ap = plat::pad_code(ap);
            if (const auto a = appartamenti.cerca(ap))
                codice = plat::trim(campo(*a, appartamento::codice_proprietario));
        }
        // A movement whose apartment or owner cannot be found belongs to no
        // owner, so it is listed in nobody's statement.
        const auto p = proprietari.cerca(codice);
        if (!p || !del_proprietario(*p)) continue;
        e.codice = codice;
        e.nome = std::string(campo(*p, proprietario::nome));
        e.via = std::string(campo(*p, proprietario::via));
        e.citta = std::string(campo(*p, proprietario::citta));
        rapporto = plat::trim(campo(*p, proprietario::rapporto));

        const std::optional<Voce> v = voce_di(m);
        if (!v) continue;
        tutto.aggiungi(v->tipo, v->somma);
        // The filter chooses only what is listed.
        if (!ammesso(v->tipo)) continue;
        elencato.aggiungi(v->tipo, v->somma);
        e.righe.push_back(riga_di(m, *v, ap, periodo, tabella));
    }

    const bool dovuta = rapporto != "CONTR";
    const std::string p = plat::trim(percentuale_scritta);
    // A rate, not an amount: read as the journal's cells are, unrounded.
    const double percentuale = plat::italian_number(p).value_or(plat::leading_number(p));
    // The residue is the gross less payouts, expenses and the commission as
    // shown: the payout form is refused exactly when the summary shows 0,00.
    const plat::Money provvigione =
        dovuta ? provvigione_su(percentuale, tutto.lordo) : plat::Money();
    e.somme = {tutto.lordo, tutto.spese, tutto.versamenti, provvigione, tutto.totale - provvigione,
               dovuta};

    // The close of the list sums the lines listed.
    chiudi_elenco(e.righe, elencato, dovuta, percentuale, p);
    return e;
}

SommeEstratto estratto_conto_proprietario(App& app, const std::string& nome, int record) {
    scegli_proprietario(app, plat::trim(nome), record);
    const EstrattoConto e = calcola_estratto(app, nome, record, filtro_spuntato(app),
                                             app.testo(kAvvioPercentualeAffitto));
    mostra_estratto(app, e);
    return e.somme;
}

std::string proprietario_scelto(plat::Control& combo) {
    const int i = combo.list_index();
    if (i >= 0 && combo.text() != combo.item(i)) combo.set_text(combo.item(i));
    return combo.text();
}

int record_scelto(plat::Control& combo) {
    const int i = combo.list_index();
    if (i < 0 || combo.item(i) != combo.text()) return 0;
    return static_cast<int>(combo.item_data(i));
}

void scegli_proprietario(App& app, const std::string& nome, int record) {
    EstrattoContoPropr& f = app.form<EstrattoContoPropr>();
    f.Combo1.set_text(nome);
    f.record_proprietario = record;
    // The name shown in place of the list, once a name is picked, is the
    // owner's the statement is drawn for, whoever draws it.
    f.Text1.set_text(nome);
}

}  // namespace ga
