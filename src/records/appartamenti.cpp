/*
 * Loads the apartments register into the state's table and writes one apartment's card back to it.
 * `carica_appartamenti` reads the file through `carica_righe`, empties the rows past the count,
 * rebuilds the by-code index, warns once of unreadable lines and sets the apartments count.
 * `registra_appartamento` checks the card, lays its boxes over the stored row, rewrites the
 * register and then reloads it, so the index and count follow every write attempt.
 */
#include "records/appartamenti.h"

#include <algorithm>

#include "platform/number.h"
#include "platform/text.h"
#include "records/archivio.h"
#include "records/caselle.h"

namespace ga {

void carica_appartamenti(App& app) {
    Stato& s = app.s;
    const int n =
        carica_righe(s.percorso_appartamenti, s.appartamenti,
                     [&](int i, std::string_view r) { metti_riga(s.appartamenti[i], r); });
    svuota_oltre(s.appartamenti, n);
    // Built only after the rows past the count are emptied, so the index matches the table as
    // loaded.
    indicizza_appartamenti(app);
    segnala_illeggibili(app, s.percorso_appartamenti, s.appartamenti);
    // Set last, once the table holds its rows: loaded forms showing this count then show n.
    app.imposta_conta(kContaAppartamenti, n);
}

void indicizza_appartamenti(App& app) {
    // Keyed by the leading number of the code field, so a code that is not a plain number still
    // gets a key.
    app.s.appartamenti_per_codice.costruisci(app.s.appartamenti, [](const RigaAppartamento& a) {
        return plat::leading_int(a[appartamento::codice]);
    });
}

bool registra_appartamento(App& app) {
    using namespace appartamento;
    Stato& s = app.s;
    const long n = app.conta(kContaAppartamenti);
    // k is the record index taken from the card's record box, read as its leading number; n is the
    // stored count.
    const long k = app.conta(kSchedaRecord);
    auto box = [&](const Casella& c) { return app.testo(c); };

    // The street code of the first street with that name. A street named
    // that the register lacks (its own save refused) is no street "000":
    // the card waits for a street that is stored.
    const std::string via = plat::trim(box(kSchedaVia));
    std::string codice_via;
    // Bounded by both the count and the table's capacity, so a count larger than the table never
    // reads past it.
    const long vie = std::min<long>(app.conta(kContaVie), s.vie.capacita());
    for (int i = 1; i <= vie; ++i) {
        if (plat::trim(s.vie[i][vie::nome]) == via) {
            codice_via = s.vie[i][vie::codice];
            break;
        }
    }
    const bool via_registrata = !plat::trim(codice_via).empty();
    // Padded only after the emptiness test, so a missing code is caught before padding gives it a
    // value.
    codice_via = plat::pad_code(codice_via, 3);

    std::string tipo;
    // Later ticks overwrite earlier ones: with several ticked the last wins, and with none ticked
    // `tipo` stays empty.
    if (app.campo(kSchedaMonolocale).value()) tipo = "MON";
    if (app.campo(kSchedaBilocale).value()) tipo = "BIL";
    if (app.campo(kSchedaTrilocale).value()) tipo = "TRI";
    if (app.campo(kSchedaQuadrilocale).value()) tipo = "QUA";

    // Also makes room in the table when k is the row after the last.
    if (!indice_ammesso(app, k, s.appartamenti)) return false;
    if (!via.empty() && !via_registrata)
        return registrazione_rifiutata(
            app, "LA VIA \"" + via + "\" NON E' TRA LE VIE REGISTRATE: SCRIVERLA DI NUOVO.");
    // The stored record with the card's boxes over it.
    RigaAppartamento r = s.appartamenti[static_cast<int>(k)];
    r[codice_proprietario] = box(kSchedaCodiceProprietario);
    r[appartamento::codice_via] = codice_via;
    r[civico] = box(kSchedaCivico);
    r[appartamento::tipo] = tipo;
    r[soggiorno] = box(kSchedaSoggiorno);
    r[bagni] = box(kSchedaBagni);
    r[giardino] = box(kSchedaGiardino);
    r[piano] = box(kSchedaPiano);
    r[posti_letto] = box(kSchedaPostiLetto);
    r[periodicita] = box(kSchedaPeriodicita);
    r[vuoto] = "";
    r[note] = box(kSchedaNote);
    r[codice] = box(kSchedaCodice);
    if (!senza_separatore(app, std::vector<std::string>(r.begin(), r.end()), kSeparatore))
        return false;

    s.appartamenti[static_cast<int>(k)] = r;
    const bool ok = riscrivi_tabella(app, s.percorso_appartamenti, s.appartamenti,
                                     limite(n, k, s.appartamenti.capacita()), kFormatoAppartamenti);
    if (ok) app.imposta(kSchedaScritta, "OK");
    // Runs whether or not the write succeeded, so the index and count come from the file again.
    carica_appartamenti(app);
    return ok;
}

}  // namespace ga
